/*
 * Paints the regional chart in layers: background, magic-number lines, cells, and the red frame of
 * the current cell last. Cells come from the nuclide table or, in the theoretical base, from the
 * view's own entries. Table records are painted in table order, and m_ground and m_first keep the
 * last ground state and first isomer, because a later isomer repaints the lower part of the cell
 * they were drawn in. A nuclide's ground state must therefore precede its isomers. Frames use
 * whichever pen is selected, so code that changes the pen has to put the cell pen back.
 */
#include "chart/RegionalPainter.h"

#include "chart/ParityFilter.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "data/NuclideTextFile.h"
#include "view/ChartPalette.h"
#include "view/ViewState.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace vtr {

// Dereferences m_pNuclide, so a current nuclide is required. The layout must be declared before
// m_cW, which is read from it already clamped.
RegionalPainter::RegionalPainter(Canvas& canvas, ViewState& view, const Rect& client)
    : m_canvas(canvas),
      m_view(view),
      m_layout(client, view.m_nCellWidth, view.m_nCellHeight, view.m_pNuclide->z,
               view.m_pNuclide->n),
      m_cW(m_layout.CellWidth()),
      m_background(PaletteColour(view, kPaletteBackground)),
      m_cellPen{kBlack, 2, PenStyle::Solid, false}
{
}

// Returns the number of states inside the window, filtered ones included; the displayed ones are
// counted separately in m_nDisplayed.
int RegionalPainter::Paint()
{
    m_canvas.FillRect(m_layout.Client(), m_background);
    if (m_view.m_bMagic)
        DrawMagicLines();
    m_canvas.SetPen(m_cellPen);
    if (m_view.m_nBase == kTheoreticalBase)
        PaintTheoryCells();
    else
        PaintTableStates();
    const Rect cur = m_layout.CurrentCell();
    m_canvas.SetPen(Pen{Rgb{255, 0, 0}, 5, PenStyle::Solid, false});
    ClosedFrame(cur);
    // The canvas outlives the painter, and the legend may be drawn on it next; this takes the wide
    // red pen away.
    m_canvas.SetPen(m_cellPen);
    return m_windowCount;
}

void RegionalPainter::DrawMagicLines()
{
    // One pixel more than a twentieth of the cell, so narrow cells still get a line: 100 pixels
    // give 6, 19 give 1.
    const int width = m_cW / 20 + 1;
    const Rect& c = m_layout.Client();
    auto draw = [&](const auto& values, PenStyle style) {
        m_canvas.SetPen(Pen{kWhite, width, style, true});
        for (int m : values) {
            if (m_layout.MagicColumnVisible(m)) {
                const int x = m_layout.MagicColumnX(m);
                m_canvas.Line({x, c.top}, {x, c.bottom});
            }
            if (m_layout.MagicRowVisible(m)) {
                const int y = m_layout.MagicRowY(m);
                m_canvas.Line({c.left, y}, {c.right, y});
            }
        }
    };
    // Solid lines go second and so cover the dashes where the two cross.
    draw(kRegionalDashedMagic, PenStyle::Dash);
    draw(kRegionalSolidMagic, PenStyle::Solid);
}

void RegionalPainter::PaintTableStates()
{
    Result<SharedNuclideTable> table = ReadNuclideTableCached(ResolveDataPath(m_view.m_strFolder, kNuclideTablePath));
    if (!table)
        return;  // no table: an empty window
    const bool complementary = m_view.m_nDataType == kDisplayModeComplementary;
    // Narrower cells show no value or state lines, so the text files are not loaded for them.
    if (m_cW >= kRegionalValueWidth) {
        m_texts.LoadNuclideTexts(ResolveDataPath(m_view.m_strFolder, kNuclideTextPointerPath),
                                 ResolveDataPath(m_view.m_strFolder, kNuclideTextPath));
        if (complementary)
            m_texts.LoadComplementary(m_view.m_strCompFile, m_view.m_pCompEntries);
    }
    const ComplementaryEntries* comp =
        m_view.m_pCompEntries.empty() ? nullptr : &m_view.m_pCompEntries;
    const std::vector<NuclideRecord>& records = **table;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const NuclideRecord& r = records[i];
        if (!m_layout.InWindow(r.Z(), r.N()))
            continue;
        ++m_windowCount;
        const Rect cell = m_layout.InsetCell(r.Z(), r.N());
        const int c = NuclideColourClass(r, i, m_view.m_nDataType, comp);
        switch (r.State()) {
        case 0: PaintGround(cell, r, i, c); break;
        case 1: PaintFirstIsomer(cell, r, i, c); break;
        case 2: PaintSecondIsomer(cell, r, i, c); break;
        default:
            // A state the table's format does not define: framed, never filled or labelled.
            ClosedFrame(cell);
            break;
        }
    }
}

void RegionalPainter::PaintTheoryCells()
{
    for (const TheoryDeviationEntry& e : m_view.m_cells) {
        // An entry without both masses has no deviation to show: its place stays empty and it does
        // not count towards the window.
        if (e.mass1 == 0 || e.mass2 == 0 || !m_layout.InWindow(e.z, e.n))
            continue;
        ++m_windowCount;
        const Rect cell = m_layout.InsetCell(e.z, e.n);
        // Widened to 64 bits before the subtraction, so the difference of two masses cannot
        // overflow an int.
        const int c = DeviationBin(std::int64_t{e.mass1} - e.mass2, m_view.m_nDevEdges);
        const DrawnState s = Describe(e.z, e.n, c);
        // A hidden cell keeps the background but still gets its frame and the texts that its width
        // allows.
        if (s.visible) {
            m_canvas.FillRect(cell, s.fill);
            ++m_view.m_nDisplayed;
        }
        m_canvas.SetTextColour(s.textColour);
        if (m_cW >= kRegionalSymbolWidth)
            DrawRegionalHeading(m_canvas, cell, m_cW, e.z, e.n, m_view.SymbolText(e.z));
        if (m_cW >= kRegionalLinesWidth)
            DrawRegionalTheoryLines(m_canvas, cell, m_view.m_strTheory1, e.mass1,
                                    m_view.m_strTheory2, e.mass2);
        else if (m_cW >= kRegionalValueWidth)
            DrawRegionalValueLine(m_canvas, cell, m_layout.CellHeight(),
                                  RegionalDeviationLine(e.mass1, e.mass2));
        ClosedFrame(cell);
    }
}

// Class colour, visibility and text colour of a state; colour indexes are looked up only
// for the classes 1..9 that the filters let through.
RegionalPainter::DrawnState RegionalPainter::Describe(int z, int n, int c) const
{
    DrawnState s;
    s.valid = true;
    s.z = z;
    s.n = n;
    s.fill = m_background;
    // The range test comes first because c - 1 is the array index: class 1 reads entry 0, and a
    // class of 0 would become a huge index after the cast.
    s.visible = c >= 1 && c <= kLegendBins && ParityFilterPasses(m_view.m_nParity, z, n) &&
                m_view.m_bBinVisible[static_cast<std::size_t>(c - 1)];
    if (s.visible) {
        const int paletteIndex = m_view.ColourMap()[static_cast<std::size_t>(c - 1)];
        s.fill = PaletteColour(m_view, paletteIndex);
        s.textColour = RegionalTextColour(paletteIndex, true);
    }
    return s;
}

RegionalStateTexts RegionalPainter::ReadTexts(std::size_t index, int state) const
{
    // Narrower cells draw no state lines, so the lookup is skipped for them; ValueLine does its
    // own.
    if (m_cW < kRegionalLinesWidth)
        return {};
    const std::optional<NuclideTextRecord> record = m_texts.Record(index, state);
    std::string comp;
    if (m_view.m_nDataType == kDisplayModeComplementary)
        comp = m_texts.ComplementaryText(index);
    return BuildRegionalStateTexts(record ? &*record : nullptr, state == 0, std::move(comp));
}

std::string RegionalPainter::ValueLine(std::size_t index) const
{
    if (m_view.m_nDataType == kDisplayModeComplementary)
        return m_texts.ComplementaryText(index);
    // Reads state 0 because PaintGround is the caller: the isomer painters write no value line.
    const std::optional<NuclideTextRecord> record = m_texts.Record(index, 0);
    if (!record)
        return {};
    return RegionalValueLine(m_view.m_nDataType, [&](int k) { return record->Field(k); });
}

void RegionalPainter::PaintGround(const Rect& cell, const NuclideRecord& r, std::size_t index, int c)
{
    // Keeps colours and texts for the isomers that may follow. Clearing m_first below drops the
    // first isomer of an earlier nuclide.
    m_ground = Describe(r.Z(), r.N(), c);
    m_ground.texts = ReadTexts(index, 0);
    m_first = DrawnState{};
    if (m_ground.visible) {
        m_canvas.FillRect(cell, m_ground.fill);
        ++m_view.m_nDisplayed;
    }
    m_canvas.SetTextColour(m_ground.textColour);
    if (m_cW >= kRegionalSymbolWidth)
        DrawRegionalHeading(m_canvas, cell, m_cW, r.Z(), r.N(), m_view.SymbolText(r.Z()));
    if (m_cW >= kRegionalLinesWidth) {
        // Laid out as if the nuclide had no isomers. If one follows, it fills this bottom half
        // again and writes these lines anew in a narrower part.
        DrawRegionalStateLines(m_canvas, RegionalBottomHalf(cell), m_ground.texts,
                               RegionalFit::GroundLine, m_ground.textColour, Blue());
    } else if (m_cW >= kRegionalValueWidth) {
        DrawRegionalValueLine(m_canvas, cell, m_layout.CellHeight(), ValueLine(index));
    }
    ClosedFrame(cell);
}

// The ground state of this isomer's nuclide as last drawn, or an empty state when the
// record before it belongs to another nuclide.
RegionalPainter::DrawnState RegionalPainter::GroundOf(int z, int n) const
{
    if (m_ground.Matches(z, n))
        return m_ground;
    DrawnState none;
    none.fill = m_background;
    return none;
}

void RegionalPainter::PaintFirstIsomer(const Rect& cell, const NuclideRecord& r, std::size_t index, int c)
{
    DrawnState iso = Describe(r.Z(), r.N(), c);
    iso.texts = ReadTexts(index, 1);
    // Stored before the early returns, because PaintSecondIsomer needs its colour from 8 pixels
    // up.
    m_first = iso;
    // Too narrow for a part: the isomer is neither filled nor counted as displayed.
    if (m_cW < kRegionalIsomerWidth) {
        ClosedFrame(cell);
        return;
    }
    const Rect part = RegionalFirstIsomerPart(cell, m_cW);
    FillPart(part, iso);
    if (m_cW < kRegionalLinesWidth) {
        ClosedFrame(part);
        return;
    }
    DrawRegionalStateLines(m_canvas, part, iso.texts, RegionalFit::PartLine, iso.textColour, Blue());

    const DrawnState ground = GroundOf(r.Z(), r.N());
    const Rect gp = RegionalGroundPartBeside(part);
    m_canvas.FillRect(gp, ground.fill);
    // Redraws the bottom edge and the right edge, the latter up to one band height above the band,
    // which is about the top of the cell: a band from 80 to 160 gives 2 * 80 - 160 = 0.
    m_canvas.Polyline({Point{gp.left, gp.bottom}, Point{gp.right, gp.bottom},
                       Point{gp.right, 2 * part.top - part.bottom}});
    if (ground.texts.star) {
        // From the middle of the isomer part to the middle of the ground part: with a part from 0
        // to 81 the ends are 80 - 40 = 40 and 161 - 40 = 121.
        const int w = part.Width();
        DrawArrow(ground, (part.right - 1) - w / 2, (part.right - 1 + w) - w / 2, part.top);
    }
    DrawRegionalStateLines(m_canvas, gp, ground.texts, RegionalFit::PartLine,
                           ground.textColour, Blue());
    // Comes after the ground part's fill, which covers the isomer part's right edge.
    OpenFrame(part);
}

void RegionalPainter::PaintSecondIsomer(const Rect& cell, const NuclideRecord& r, std::size_t index, int c)
{
    DrawnState iso = Describe(r.Z(), r.N(), c);
    iso.texts = ReadTexts(index, 2);
    if (m_cW < kRegionalIsomerWidth) {
        ClosedFrame(cell);
        return;
    }
    const bool large = m_cW >= kRegionalLinesWidth;
    const DrawnState ground = GroundOf(r.Z(), r.N());
    // Starts as an empty state on the background colour, so the middle part stays blank when no
    // first isomer was drawn for this nuclide.
    DrawnState first;
    first.fill = m_background;
    if (m_first.Matches(r.Z(), r.N()))
        first = m_first;
    const RegionalThreeParts parts = RegionalSecondIsomerParts(cell, m_cW);

    // Ground state and first isomer move into thirds over what was drawn before. They are filled
    // directly, not through FillPart, which would count them as displayed a second time.
    m_canvas.FillRect(parts.ground, ground.fill);
    m_canvas.Polyline({Point{parts.ground.left, parts.ground.bottom},
                       Point{parts.ground.right, parts.ground.bottom},
                       Point{parts.ground.right, parts.ground.top}});
    if (large)
        DrawRegionalStateLines(m_canvas, parts.ground, ground.texts, RegionalFit::PartLine,
                               ground.textColour, Blue());

    m_canvas.FillRect(parts.first, first.fill);
    if (large) {
        OpenFrame(parts.first);
        DrawRegionalStateLines(m_canvas, parts.first, first.texts, RegionalFit::PartLine,
                               first.textColour, Blue());
    } else {
        ClosedFrame(parts.first);
    }

    FillPart(parts.second, iso);
    if (!large) {
        ClosedFrame(parts.second);
        return;
    }
    if (ground.texts.star) {
        // The middle of the ground part lies two and a half thirds across: with w3 = 54 and the
        // cell at 0 it is 135, and the other middles are 81 and 27. The second isomer's own '*'
        // adds the left arrow.
        const int w3 = parts.second.Width();
        const int centre = cell.left + (5 * w3) / 2;
        // Wipe the two-part arrow that the first isomer drew.
        m_canvas.FillRect(RegionalArrowRepaintBand(cell, m_cW), ground.fill);
        DrawArrow(ground, centre - w3, centre, parts.second.top);
        if (iso.texts.star)
            DrawArrow(ground, centre - 2 * w3, centre - w3, parts.second.top);
    }
    DrawRegionalStateLines(m_canvas, parts.second, iso.texts, RegionalFit::PartLine,
                           iso.textColour, Blue());
    OpenFrame(parts.second);
}

// Fills an isomer's own part: its class colour when visible (and counted), else background.
void RegionalPainter::FillPart(const Rect& part, const DrawnState& s)
{
    // Filled even when hidden, since the part lies on the ground state's cell, whose colour would
    // otherwise show through.
    m_canvas.FillRect(part, s.fill);
    if (s.visible)
        ++m_view.m_nDisplayed;
}

// The '*' double arrow above the bottom band, in white on a dark ground state.
void RegionalPainter::DrawArrow(const DrawnState& ground, int x1, int x2, int bandTop)
{
    const int p = RegionalArrowPenWidth(m_cW);
    const bool light = ground.textColour == kWhite;
    const Rgb colour = PaletteColour(m_view, light ? kPaletteWhite : kPaletteBlack);
    // Paint selects the cell pen once for the cells, so it is saved here and put back for the
    // frames that follow.
    const Pen previous = m_canvas.CurrentPen();
    m_canvas.SetPen(Pen{colour, p, PenStyle::Solid, false});
    const std::array<Point, 8> pts = RegionalDoubleArrow(x1, x2, RegionalArrowY(bandTop, m_cW), p);
    m_canvas.Polyline(std::span<const Point>(pts));
    m_canvas.SetPen(previous);
}

void RegionalPainter::ClosedFrame(const Rect& r)
{
    // A polyline does not close itself, so the first corner is repeated.
    m_canvas.Polyline({Point{r.left, r.top}, Point{r.right, r.top}, Point{r.right, r.bottom},
                       Point{r.left, r.bottom}, Point{r.left, r.top}});
}

// Left, bottom and right edges of an isomer part in a large cell.
void RegionalPainter::OpenFrame(const Rect& r)
{
    m_canvas.Polyline({Point{r.left, r.top}, Point{r.left, r.bottom}, Point{r.right, r.bottom},
                       Point{r.right, r.top}});
}

Rgb RegionalPainter::Blue() const { return PaletteColour(m_view, kPaletteDarkBlue); }

}  // namespace vtr
