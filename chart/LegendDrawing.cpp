/*
 * Draws the legend box and the caption boxes stacked on it, and can draw the last of these, the
 * current nuclide's, by itself. Both entry points build the same LegendGeometry from the surface
 * and the legend size in the state, so the box lands in the same place either way. Pen, brush,
 * font and text colour are selected on the canvas and carried from one step to the next, so each
 * step depends on what was selected before it; a guard puts the canvas state back at the end.
 */
#include "chart/LegendDrawing.h"

#include "platform/core/CanvasStateGuard.h"
#include "chart/LegendGeometry.h"
#include "view/ChartPalette.h"
#include "view/ViewState.h"

#include <array>
#include <cstddef>

namespace vtr {

namespace {

constexpr unsigned kCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
constexpr unsigned kTopCentred = DT_CENTER | DT_NOCLIP;
constexpr unsigned kBottomLine = DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP;
constexpr unsigned kTopLine = DT_CENTER | DT_SINGLELINE | DT_NOCLIP;

// The legend font: a height and the nominal width that the legend width implies (GTK scales
// the glyphs to that width). A height of 0 would mean the default size, so keep at least 1.
FontSpec LegendFont(int height, int width)
{
    return SizedFont(kProgramFontFace, height > 0 ? height : 1, width);
}

// Expects the caller to have selected the outline pen and the text colour; it leaves the label
// font and the last swatch's brush selected.
void DrawLegendBox(Canvas& c, const ViewState& s, const LegendGeometry& g)
{
    c.SetBrush(Brush::Solid(kWhite));
    c.Rectangle(g.Box());

    const LegendTable& legend = s.CurrentLegend();
    // The legend has a language flag of its own, separate from the m_bEnglish that the captions
    // follow.
    const bool english = s.m_pLegend.english;
    c.SetFont(LegendFont(g.RowHeight(), g.FontWidth()));
    c.DrawText(legend.Text(0, english), g.TitleBand(), kCentredLine);

    const ColourIndexTable& map = s.ColourMap();
    c.SetFont(LegendFont(g.SquareSide(), g.FontWidth()));
    for (int k = 0; k < g.Rows(); ++k) {
        const auto bin = static_cast<std::size_t>(k);
        // A bin that is switched off keeps its outlined square, filled with the background colour,
        // so there is still something to click to bring it back.
        const int colour = s.m_bBinVisible[bin] ? map[bin] : kPaletteBackground;
        c.SetBrush(Brush::Solid(PaletteColour(s, colour)));
        c.Rectangle(g.SwatchRect(k));
        const Point label = g.LabelOrigin(k);
        // Text 0 is the title, so the label of row k is text k + 1.
        c.TextOut(label.x, label.y, legend.Text(k + 1, english));
    }
}

// The current nuclide's box colour and text colour. A class outside 1..9 (a nuclide without a
// value in this display mode) has no colour index: the box takes the background colour.
void SelectNuclideColours(Canvas& c, const ViewState& s)
{
    int fill = kPaletteBackground;
    int text = kPaletteBlack;
    if (s.m_nNuclideClass >= 1 && s.m_nNuclideClass <= kLegendBins) {
        fill = s.ColourMap()[static_cast<std::size_t>(s.m_nNuclideClass - 1)];
        // The test is on the colour index taken from the map, not on the class, so the same class
        // can get black or white text as the map changes.
        if (TakesWhiteText(fill))
            text = kPaletteWhite;
    }
    c.SetBrush(Brush::Solid(PaletteColour(s, fill)));
    c.SetTextColour(PaletteColour(s, text));
}

// Class -1 means no box at all, whereas another class outside the bins, such as 0, still gets a
// box in the background colour. This test also has to come before DrawNuclideBox, which reads
// m_pNuclide without checking it.
bool HasNuclideCaption(const ViewState& s)
{
    return s.m_nNuclideClass != -1 && s.m_pNuclide.has_value();
}

// Selects its own brush and text colour, but takes the pen and font from the caller, which lets
// the box follow the version line's font.
void DrawNuclideBox(Canvas& c, const ViewState& s, const Rect& box)
{
    const NuclideId id = *s.m_pNuclide;
    SelectNuclideColours(c, s);
    c.Rectangle(box);

    const auto& names = s.m_bEnglish ? s.m_strNameEn : s.m_strNameFr;
    // A Z beyond the end of the name list gives an empty name, and the upper line then shows the
    // mass number alone.
    const bool named = id.z >= 0 && id.z < static_cast<int>(names.size());
    const std::string name = named ? names[static_cast<std::size_t>(id.z)] : std::string();
    // Both lines are given the whole box and are kept apart by their flags: this one sits at the
    // top, the next at the bottom.
    c.DrawText(std::to_string(id.A()) + " " + name, box, kTopLine);
    c.DrawText("Z : " + std::to_string(id.z) + "   N : " + std::to_string(id.n), box, kBottomLine);
}

}  // namespace

std::string ParityCaption(int parity, bool english)
{
    // The first letter stands for Z and the second for N, so index 2 is even Z with odd N. Both
    // lists must keep the same order and length: one index serves both, and a missing entry would
    // be a null pointer that cannot become a string.
    static const std::array<const char*, 5> kEnglish{
        "Parity (Z,N) : all", "Parity (Z,N) : e-e", "Parity (Z,N) : e-o",
        "Parity (Z,N) : o-e", "Parity (Z,N) : o-o"};
    static const std::array<const char*, 5> kFrench{
        "Parit\xE9 (Z,N) : tous", "Parit\xE9 (Z,N) : p-p", "Parit\xE9 (Z,N) : p-i",
        "Parit\xE9 (Z,N) : i-p", "Parit\xE9 (Z,N) : i-i"};
    if (parity < 0 || parity >= static_cast<int>(kEnglish.size()))
        return {};
    const auto i = static_cast<std::size_t>(parity);
    return english ? kEnglish[i] : kFrench[i];
}

std::string BaseCaption(const ViewState& state)
{
    switch (state.m_nBase) {
    case kEvaluatedBase: return "Base : TAMRIX";
    case kEducationalBase: return "Base : GRUVEL";
    case kTheoreticalBase: return "Base : TH : " + state.m_strTheory1 + "/" + state.m_strTheory2;
    default: return {};
    }
}

std::string DriplineCaption(const ViewState& state)
{
    return "Driplines : " + state.m_strDripCaption;
}

void DrawLegendAndCaptions(Canvas& canvas, const ViewState& state, const LegendCaptionOptions& options)
{
    CanvasStateGuard restore(canvas);
    const LegendGeometry g(canvas.SurfaceSize(), state.m_nLegendWidth, state.m_nLegendHeight,
                           LegendRowsShown(state));

    canvas.SetPen(Pen{kBlack, 2, PenStyle::Solid});
    canvas.SetTextColour(kBlack);
    DrawLegendBox(canvas, state, g);

    // The legend box has left its smaller label font and a swatch's brush selected, so font and
    // brush are both set again for the captions.
    const FontSpec captionFont = LegendFont(g.RowHeight(), g.FontWidth());
    canvas.SetFont(captionFont);
    canvas.SetBrush(Brush::Solid(PaletteColour(state, kPaletteYellow)));

    const Rect parityBox = g.CaptionBox(0);
    canvas.Rectangle(parityBox);
    const std::string parity = ParityCaption(state.m_nParity, state.m_bEnglish);
    // On the global chart the bottom of the base box belongs to the version line, so the dripline
    // caption goes into the parity box. On other charts it shares the base box.
    const bool dripsInParityBox = options.globalChart && state.m_bShowDriplines;
    if (dripsInParityBox) {
        canvas.DrawText(parity, parityBox, kTopCentred);
        canvas.DrawText(DriplineCaption(state), parityBox, kBottomLine);
    } else {
        canvas.DrawText(parity, parityBox, kCentredLine);
    }

    const Rect baseBox = g.CaptionBox(1);
    canvas.Rectangle(baseBox);
    const std::string base = BaseCaption(state);
    // Records whether the narrower version font has been selected, since the nuclide box below is
    // written in whichever font is current.
    bool versionDrawn = false;
    if (options.globalChart) {
        canvas.DrawText(base, baseBox, kTopCentred);
        if (!options.versionLine.empty()) {
            canvas.SetFont(LegendFont(g.RowHeight(), g.VersionFontWidth()));
            canvas.DrawText(options.versionLine, baseBox, kBottomLine);
            versionDrawn = true;
        }
    } else if (state.m_bShowDriplines) {
        canvas.DrawText(base, baseBox, kTopCentred);
        canvas.DrawText(DriplineCaption(state), baseBox, kBottomLine);
    } else {
        canvas.DrawText(base, baseBox, kCentredLine);
    }

    // The nuclide box comes last because it changes the brush and text colour, and so that drawing
    // it separately over a picture without it gives the same result.
    if (options.nuclideBox && HasNuclideCaption(state)) {
        // The nuclide's texts share the version line's font when there is one.
        if (!versionDrawn)
            canvas.SetFont(captionFont);
        DrawNuclideBox(canvas, state, g.CaptionBox(2));
    }
}

void DrawNuclideCaption(Canvas& canvas, const ViewState& state, const LegendCaptionOptions& options)
{
    // The legend switch is tested here, while DrawLegendAndCaptions leaves that to its caller.
    if (!state.m_bLegend || !HasNuclideCaption(state))
        return;
    CanvasStateGuard restore(canvas);
    const LegendGeometry g(canvas.SurfaceSize(), state.m_nLegendWidth, state.m_nLegendHeight,
                           LegendRowsShown(state));
    // The pen and font that the whole drawing leaves selected when it comes to the box.
    canvas.SetPen(Pen{kBlack, 2, PenStyle::Solid});
    const bool versionDrawn = options.globalChart && !options.versionLine.empty();
    // This must choose the same font as DrawLegendAndCaptions does, or the box would look
    // different over a kept picture than in a full drawing.
    canvas.SetFont(LegendFont(g.RowHeight(), versionDrawn ? g.VersionFontWidth() : g.FontWidth()));
    DrawNuclideBox(canvas, state, g.CaptionBox(2));
}

}  // namespace vtr
