/*
 * Writes the texts of the regional cells into boxes cut from the cell by integer division.
 * DrawRegionalFittedText does the fitting for the headings and lines: it measures a text at font
 * width 1 and divides the box width by the adjusted measure. BuildRegionalStateTexts collects a
 * state's strings beforehand. DrawRegionalStateLines sets its own text colour, while the other
 * drawing functions use the one already set on the canvas.
 */
#include "chart/RegionalCellText.h"

#include "chart/RegionalGeometry.h"
#include "data/NuclideTextFields.h"
#include "view/ChartPalette.h"

#include <algorithm>
#include <array>

namespace vtr {

namespace {

constexpr unsigned kLineFlags = DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP;

// Band k of n over the part's full width, from its top down.
Rect Band(const Rect& part, int n, int k)
{
    // The division drops the remainder, so the bands are equally high and may leave rows free at
    // the bottom: a height of 83 with n = 4 gives bands of 20 and 3 spare rows.
    const int hb = (part.bottom - part.top) / n;
    return Rect{part.left, part.top + k * hb, part.right, part.top + (k + 1) * hb};
}

}  // namespace

int RegionalFitMeasure(RegionalFit kind, int measured)
{
    // A larger measure gives narrower letters, so a minimum caps the letter width of short texts:
    // in a box of 100 pixels GroundLine allows at most 100 / 25 = 4.
    switch (kind) {
    case RegionalFit::GroundLine:
        return std::max(measured, 25);
    case RegionalFit::PartLine:
        return measured + 3;
    case RegionalFit::Symbol:
    case RegionalFit::MassNumberSmall:
        return std::max(measured, 2);
    case RegionalFit::MassNumberLarge:
    case RegionalFit::NucleonNumber:
        return measured + 2;
    case RegionalFit::ValueLine:
        return std::max(measured, 8);
    }
    return std::max(measured, 1);
}

void DrawRegionalFittedText(Canvas& canvas, std::string_view text, const Rect& box,
                            const char* face, RegionalFit kind, unsigned flags)
{
    const int w = box.Width();
    const int h = box.Height();
    if (w <= 0 || h <= 0)
        return;
    // The trial font has the final height and width 1, so the measured width shows what one unit
    // of font width costs. A GroundLine text measuring 30 in a box 100 wide gets font width 3.
    canvas.SetFont(SizedFont(face, h, 1));
    Rect measured = box;
    canvas.DrawText(text, measured, DT_CALCRECT | DT_SINGLELINE | DT_NOCLIP);
    const int m = std::max(RegionalFitMeasure(kind, measured.Width()), 1);
    const int width = std::max(static_cast<int>(static_cast<float>(w) / static_cast<float>(m)), 1);
    canvas.SetFont(SizedFont(face, h, width));
    canvas.DrawText(text, box, flags);
}

Rgb RegionalTextColour(int paletteIndex, bool visible)
{
    return visible && TakesWhiteText(paletteIndex) ? kWhite : kBlack;
}

RegionalStateTexts BuildRegionalStateTexts(const NuclideTextRecord* record, bool groundState,
                                           std::string complementary)
{
    RegionalStateTexts t;
    // Set before the record is checked, so a state without a record still carries its
    // complementary text.
    t.complementary = RegionalComplementaryText(complementary);
    if (record == nullptr)
        return t;
    const NuclideTextRecord& r = *record;
    t.energy = groundState ? RegionalMassLine(r.Field(2), r.Field(3))
                           : RegionalExcitationLine(r.Field(4), r.Field(5));
    t.halfLife = RegionalHalfLifeLine(r.Field(6), r.Field(7), r.Field(9), groundState);
    t.star = ParseStateFlags(r.Field(14)).uncertainAssignment;
    t.decay = RegionalDecayModeLines(r.Field(16));
    return t;
}

void DrawRegionalHeading(Canvas& canvas, const Rect& cell, int cellWidth, int z, int n,
                         std::string_view symbol)
{
    const int L = cell.left, T = cell.top, R = cell.right, B = cell.bottom;
    const bool large = cellWidth >= kRegionalLinesWidth;
    const Rect sym = large ? Rect{L + (R - L) / 3, T, R - (R - L) / 3, B - (B - T) / 2}
                           : Rect{L + (R - L) / 2, T, R - (R - L) / 4, B - (2 * (B - T)) / 3};
    const int ws = sym.Width();
    const int hs = sym.Height();
    DrawRegionalFittedText(canvas, symbol, sym, kRegionalNumberFace, RegionalFit::Symbol,
                           DT_CENTER | DT_NOCLIP);

    const Rect mass = large ? Rect{sym.left - ws, sym.top + hs / 10, sym.left,
                                   sym.bottom - (2 * hs) / 3 + hs / 10}
                            : Rect{sym.left - ws, sym.top, sym.left, sym.bottom - hs / 3};
    DrawRegionalFittedText(canvas, RegionalMassNumberText(z + n), mass, kRegionalNumberFace,
                           large ? RegionalFit::MassNumberLarge : RegionalFit::MassNumberSmall,
                           DT_RIGHT | DT_NOCLIP);
    if (!large)
        return;

    constexpr unsigned kNumberFlags = DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP;
    Rect zBox = mass;
    // For a symbol 90 high the mass box runs from 9 to 39 below the top; the offset of 40 puts Z
    // at 49 to 79, a gap of a third of the box height.
    zBox.Offset(0, (4 * mass.Height()) / 3);
    DrawRegionalFittedText(canvas, RegionalNucleonNumberText(z), zBox, kRegionalNumberFace,
                           RegionalFit::NucleonNumber, kNumberFlags);
    // N goes right of the symbol in the font chosen for Z.
    Rect nBox = zBox;
    nBox.Offset(2 * ws, 0);
    // Same test as in DrawRegionalFittedText: for an empty box that call returns before choosing a
    // font, and N would come out in whatever font was selected earlier.
    if (zBox.Width() > 0 && zBox.Height() > 0)
        canvas.DrawText(RegionalNucleonNumberText(n), nBox, kNumberFlags);
}

void DrawRegionalValueLine(Canvas& canvas, const Rect& cell, int cellHeight, std::string_view text)
{
    Rect box = cell;
    // The height margin comes from the zoom height, not the inset cell: at zoom 90 with an inset
    // of 4, 82 rows lose 30 at top and bottom and 22 remain. A very low cell shows no value.
    box.Inflate(-(cell.Width() / 10), -(cellHeight / 3));
    DrawRegionalFittedText(canvas, text, box, kProgramFontFace, RegionalFit::ValueLine, kLineFlags);
}

void DrawRegionalStateLines(Canvas& canvas, const Rect& part, const RegionalStateTexts& texts,
                            RegionalFit kind, Rgb textColour, Rgb bandColour)
{
    // Band 0 stays reserved for the complementary text even when that is empty, and an empty line
    // keeps its band, so the other lines hold their places.
    const int n = texts.decay.second.empty() ? 4 : 5;
    if (!texts.complementary.empty()) {
        const Rect band = Band(part, n, 0);
        canvas.FillRect(band, bandColour);
        canvas.SetTextColour(kWhite);
        DrawRegionalFittedText(canvas, texts.complementary, band, kProgramFontFace, kind, kLineFlags);
    }
    canvas.SetTextColour(textColour);
    const std::array<const std::string*, 4> lines{&texts.halfLife, &texts.energy,
                                                  &texts.decay.first, &texts.decay.second};
    for (int k = 1; k < n; ++k) {
        const std::string& s = *lines[static_cast<std::size_t>(k - 1)];
        if (!s.empty())
            DrawRegionalFittedText(canvas, s, Band(part, n, k), kProgramFontFace, kind, kLineFlags);
    }
}

void DrawRegionalTheoryLines(Canvas& canvas, const Rect& cell, std::string_view theory1,
                             int mass1, std::string_view theory2, int mass2)
{
    const Rect part = RegionalBottomHalf(cell);
    // Bands 0 and 2 of four leave a free band between the two lines.
    DrawRegionalFittedText(canvas, RegionalTheoryMassLine(theory1, mass1), Band(part, 4, 0),
                           kProgramFontFace, RegionalFit::GroundLine, kLineFlags);
    DrawRegionalFittedText(canvas, RegionalTheoryMassLine(theory2, mass2), Band(part, 4, 2),
                           kProgramFontFace, RegionalFit::GroundLine, kLineFlags);
}

}  // namespace vtr
