/*
 * Draws the nuclide chart on a Canvas in painter's order: background, grid, cells, driplines,
 * contour, then legend and captions, each over what came before. One geometry built from the
 * surface size places the chart's parts, and the cell painter counts the filled cells into the
 * ViewState, from which the returned status text is made. The two public chart functions share one
 * routine and differ in whether it draws the current nuclide's box; that box can then be drawn
 * alone, given the version line handed out by the first part. A data file that cannot be read
 * leaves its part out and the drawing goes on.
 */
#include "chart/GlobalChart.h"

#include "platform/core/CanvasStateGuard.h"
#include "chart/GlobalChartGeometry.h"
#include "chart/LegendDrawing.h"
#include "chart/ParityFilter.h"
#include "data/ContourFile.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "data/VersionDate.h"
#include "view/ChartPalette.h"
#include "view/ViewState.h"

#include <string_view>
#include <vector>

namespace vtr {

namespace {

// N is a byte in the nuclide table; a Z or dripline value beyond this range is damaged data
// (and would overflow the pixel arithmetic), never a nuclide of the chart.
constexpr int kLargestChartNumber = 255;

Pen LinePen(Rgb colour)
{
    return Pen{colour, 2, PenStyle::Solid};
}

void DrawGrid(Canvas& c, const GlobalChartGeometry& g)
{
    constexpr unsigned kNumberFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    c.SetTextColour(kWhite);
    c.SetPen(Pen{kWhite, 2, PenStyle::Dot, true});
    // Axis numbers in the surface's own default font, as a fresh device context has it.
    c.SetFont(FontSpec{});
    for (const GlobalGridStop& stop : g.VerticalGridStops()) {
        c.DrawText(std::to_string(stop.value), stop.label, kNumberFlags);
        c.Line(stop.from, stop.to);
    }
    for (const GlobalGridStop& stop : g.HorizontalGridStops()) {
        c.DrawText(std::to_string(stop.value), stop.label, kNumberFlags);
        c.Line(stop.from, stop.to);
    }

    // The large caption font selected next would otherwise stay in use for later drawing, since
    // the caller's guard restores the canvas only at the very end.
    const FontSpec numbersFont = c.CurrentFont();
    c.SetFont(PointFont(kProgramFontFace, 250));
    const Size surface = c.SurfaceSize();
    // Both captions use this one rectangle, which starts five cells in, where the grid lines
    // begin, and runs to the surface edges. On a 1800 by 1200 surface it starts at (50, 50); the
    // second caption then moves to left 60 and top 50 + 1150 / 4 = 337.
    Rect caption{5 * g.CellWidth(), 5 * g.CellHeight(), surface.width, surface.height};
    c.DrawText("N E U T R O N S", caption, DT_CENTER | DT_NOCLIP);
    caption.left += 10;
    caption.top += caption.Height() / 4;
    // DT_SINGLELINE must stay out here, because it would make the line breaks between the letters
    // count for nothing.
    c.DrawText("P\nR\nO\nT\nO\nN\nS", caption, DT_LEFT | DT_NOCLIP);
    c.SetFont(numbersFont);
}

// Fills, outlines and counts the cells one nuclide at a time.
class CellPainter {
public:
    // Selects the pen once for the magic lines, so nothing else may select a pen while cells are
    // painted. The painter keeps references, so canvas, state and geometry must outlive it.
    CellPainter(Canvas& canvas, ViewState& state, const GlobalChartGeometry& g)
        : m_c(canvas), m_s(state), m_g(g), m_map(state.ColourMap())
    {
        m_c.SetPen(LinePen(PaletteColour(state, kPaletteBlack)));
    }

    // A nuclide reached with legend class 1..9.
    void Paint(int z, int n, int colourClass)
    {
        // Classes count from 1 and the arrays from 0: class 3 reads bin 2. A class of 0 would wrap
        // to a huge index, as the cast is to an unsigned type.
        const auto bin = static_cast<std::size_t>(colourClass - 1);
        const Rect cell = m_g.Cell(z, n);
        // Only a filled cell counts as displayed. A nuclide whose bin is switched off, or that the
        // parity filter rejects, is left out of the number in the status text.
        if (m_s.m_bBinVisible[bin] && ParityFilterPasses(m_s.m_nParity, z, n)) {
            m_c.FillRect(cell, PaletteColour(m_s, m_map[bin]));
            ++m_s.m_nDisplayed;
        }
        // Magic lines and dots mark every nuclide reached, filled or not.
        const bool magicN = IsGlobalMagicNumber(n);
        const bool magicZ = IsGlobalMagicNumber(z);
        if (m_s.m_bMagic) {
            // Each cell draws just its own stretch of the line, so a magic line shows only where
            // nuclides were reached, and the stretches of adjoining cells meet.
            if (magicN) {
                const int x = m_g.MagicColumnX(n);
                m_c.Line({x, cell.top}, {x, cell.bottom});
            }
            if (magicZ) {
                const int y = m_g.MagicRowY(z);
                m_c.Line({cell.left, y}, {cell.right, y});
            }
        }
        // A magic line takes the place of the dot in the cells it crosses. With the lines switched
        // off, N = 50 gets a dot like any other column.
        if (m_s.m_bDots && !(m_s.m_bMagic && (magicN || magicZ)))
            m_c.FillRect(m_g.Dot(z, n), kBlack);
    }

private:
    Canvas& m_c;
    ViewState& m_s;
    const GlobalChartGeometry& m_g;
    const ColourIndexTable& m_map;
};

void DrawTheoryCells(CellPainter& painter, const ViewState& s)
{
    for (const TheoryDeviationEntry& e : s.m_cells) {
        // With one mass at 0 the difference would be no deviation but the other mass itself, so
        // the entry gets no fill, no mark and no count.
        if (e.mass1 == 0 || e.mass2 == 0)
            continue;
        // Both masses are widened before the subtraction, so that narrower values cannot overflow
        // in it.
        const std::int64_t d = std::int64_t{e.mass1} - std::int64_t{e.mass2};
        painter.Paint(e.z, e.n, DeviationBin(d, s.m_nDevEdges));
    }
}

void DrawTableCells(CellPainter& painter, const ViewState& s)
{
    Result<SharedNuclideTable> table = ReadNuclideTableCached(ResolveDataPath(s.m_strFolder, kNuclideTablePath));
    if (!table)
        return;  // no table, no cells: the count shows 0
    const std::vector<NuclideRecord>& records = **table;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const NuclideRecord& r = records[i];
        if (IsLeftOutOfGlobalChart(r) || r.Z() < 0 || r.Z() > kLargestChartNumber)
            continue;
        const int cls = NuclideColourClass(r, i, s.m_nDataType, &s.m_pCompEntries);
        // A class outside the legend's bins skips the nuclide altogether: unlike one in a hidden
        // bin, it gets neither magic line nor dot.
        if (cls >= 1 && cls <= kLegendBins)
            painter.Paint(r.Z(), r.N(), cls);
    }
}

bool IsDriplineValue(std::int32_t v)
{
    return v > 0 && v <= kLargestChartNumber;  // 0 = no point in this row
}

void DrawDriplines(Canvas& c, const ViewState& s, const GlobalChartGeometry& g)
{
    std::vector<Point> neutronSide;
    std::vector<Point> protonSide;
    // The row number k plays two parts: it is Z for the first value, which is an N, and N for the
    // second, which is a Z. Row 50 holding {90, 48} gives a point at Z 50, N 90 on one line and a
    // point at Z 48, N 50 on the other.
    for (int k = 0; k < kDriplineRows; ++k) {
        const auto& pair = s.m_dripPoints[static_cast<std::size_t>(k)];
        if (IsDriplineValue(pair[0]))
            neutronSide.push_back(g.CellCentre(k, pair[0]));
        if (IsDriplineValue(pair[1]))
            protonSide.push_back(g.CellCentre(pair[1], k));
    }
    // Rows without a point are bridged: the line joins the points on either side.
    if (neutronSide.size() >= 2) {
        c.SetPen(LinePen(PaletteColour(s, kPaletteGreen)));
        c.Polyline(neutronSide);
    }
    if (protonSide.size() >= 2) {
        c.SetPen(LinePen(PaletteColour(s, kPaletteBlue)));
        c.Polyline(protonSide);
    }
}

void DrawContour(Canvas& c, const ViewState& s, const GlobalChartGeometry& g)
{
    Result<ContourShape> shape =
        ReadContourShape(ResolveDataPath(s.m_strFolder, kContourFilePath), s.m_nContour);
    if (!shape)
        return;
    std::vector<Point> first;
    std::vector<Point> second;
    // The two sides of a row are tested separately, so one list may grow without the other and
    // their ends may come from different rows.
    for (std::size_t i = 0; i < shape->rows.size(); ++i) {
        const ContourRow row = shape->rows[i];
        if (row.first != kContourNoPoint)
            first.push_back(g.ContourPoint(row.first, static_cast<int>(i)));
        if (row.second != kContourNoPoint)
            second.push_back(g.ContourPoint(row.second, static_cast<int>(i)));
    }
    c.SetPen(LinePen(PaletteColour(s, kPaletteBlack)));
    if (first.size() >= 2)
        c.Polyline(first);
    if (second.size() >= 2)
        c.Polyline(second);
    // The outline is closed across both ends; a boundary without points leaves it open.
    if (!first.empty() && !second.empty()) {
        // When the sides end in different rows these closing lines slant. A side with a single
        // point has no polyline but is still joined to the other.
        c.Line(first.back(), second.back());
        c.Line(first.front(), second.front());
    }
}

// An unreadable date gives an empty line, which makes the legend leave the version out and keep
// the ordinary caption font for the nuclide box.
std::string VersionLineOf(const ViewState& s, bool englishUI)
{
    Result<VersionDate> date = ReadVersionDate(ResolveDataPath(s.m_strFolder, kVersionDatePath));
    return date ? GlobalVersionLine(*date, englishUI) : std::string();
}

}  // namespace

std::string DisplayedCountText(int displayed, bool english)
{
    // A hex escape takes in all hex digits that follow it. Here i and s end it; a letter from a to
    // f after the accent would need a split literal.
    return (english ? "Number of displayed nuclides : " : "Nombre de nucl\xE9ides affich\xE9s : ") +
           std::to_string(displayed);
}

std::string GlobalVersionLine(const VersionDate& date, bool englishUI)
{
    return FormatVersionLine(date, englishUI, englishUI ? "Version :  " : "Version du  ");
}

namespace {

std::string DrawGlobalChartParts(Canvas& canvas, ViewState& state, bool englishUI, bool nuclideBox,
                                 std::string* versionLineOut)
{
    CanvasStateGuard restore(canvas);
    state.m_bRedraw = false;
    const Size surface = canvas.SurfaceSize();
    canvas.FillRect(Rect{0, 0, surface.width, surface.height},
                    PaletteColour(state, kPaletteBackground));

    const GlobalChartGeometry g = GlobalChartGeometry::ForSurface(surface);
    // The state receives the cell size this picture is drawn with, so readers of the state agree
    // with what is on the canvas.
    state.m_nCellWidth = g.CellWidth();
    state.m_nCellHeight = g.CellHeight();

    if (state.m_bGrid)
        DrawGrid(canvas, g);

    // The painter only adds to the count, so it must start from 0 on each run. GlobalChartCache
    // can run this drawing twice in one paint, and the numbers would otherwise add up.
    state.m_nDisplayed = 0;
    {
        CellPainter painter(canvas, state, g);
        if (state.m_nBase == kTheoreticalBase)
            DrawTheoryCells(painter, state);
        else
            DrawTableCells(painter, state);
    }

    if (state.m_bShowDriplines)
        DrawDriplines(canvas, state, g);
    if (state.m_bShowShape && state.m_nBase == kTheoreticalBase)
        DrawContour(canvas, state, g);
    if (state.m_bLegend) {
        LegendCaptionOptions options{true, VersionLineOf(state, englishUI), nuclideBox};
        DrawLegendAndCaptions(canvas, state, options);
        // Moved out only after the legend has been drawn from it; any earlier and the legend would
        // lose its version line.
        if (versionLineOut != nullptr)
            *versionLineOut = std::move(options.versionLine);
    }
    return DisplayedCountText(state.m_nDisplayed, state.m_bEnglish);
}

}  // namespace

std::string DrawGlobalChart(Canvas& canvas, ViewState& state, bool englishUI)
{
    return DrawGlobalChartParts(canvas, state, englishUI, true, nullptr);
}

std::string DrawGlobalChartWithoutNuclideBox(Canvas& canvas, ViewState& state, bool englishUI,
                                             std::string* versionLine)
{
    // The drawing writes the line only when the legend is shown, so a reused string would
    // otherwise keep the line of an earlier picture.
    if (versionLine != nullptr)
        versionLine->clear();
    return DrawGlobalChartParts(canvas, state, englishUI, false, versionLine);
}

void DrawGlobalNuclideBox(Canvas& canvas, const ViewState& state, const std::string& versionLine)
{
    // The version line is passed for its effect on the font alone: when it is not empty, the box
    // takes the narrower version font, as in the whole picture.
    DrawNuclideCaption(canvas, state, LegendCaptionOptions{true, versionLine, true});
}

}  // namespace vtr
