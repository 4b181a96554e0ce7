#pragma once
// The texts in the regional chart's cells, by width class: nothing below 47 pixels; symbol and
// mass number from 47; one value line from 74; symbol with A, Z and N and four or five lines per
// state from 171. Every text is scaled to its box by measuring it first.

#include "chart/RegionalTextBuilders.h"
#include "data/NuclideTextFile.h"
#include "platform/core/Canvas.h"

#include <string>
#include <string_view>

namespace vtr {

inline constexpr const char* kRegionalNumberFace = "Impact";

// How the measured width of a text is adjusted before the font width is chosen.
enum class RegionalFit {
    GroundLine,        // lines of a ground state alone in its cell, theoretical lines: at least 25
    PartLine,          // lines of an isomer part or of a ground part beside isomers: + 3
    Symbol,            // at least 2
    MassNumberSmall,   // cells up to 170 pixels: at least 2
    MassNumberLarge,   // + 2
    NucleonNumber,     // Z and N: + 2
    ValueLine,         // at least 8
};

// The width m that the font width is computed from: measured width adjusted by kind.
int RegionalFitMeasure(RegionalFit kind, int measured);

// Draws s scaled into box: measured in a font of the box's height and width 1, then drawn with
// a nominal character width of box width / m (at least 1, so a long text stays in its box). A
// box with no height or width draws nothing. Leaves the drawing font selected.
void DrawRegionalFittedText(Canvas& canvas, std::string_view text, const Rect& box,
                            const char* face, RegionalFit kind, unsigned flags);

// Text colour of a state: white on the entries that take white text (TakesWhiteText) when
// the state is filled, black otherwise.
Rgb RegionalTextColour(int paletteIndex, bool visible);

// Texts of one state in cells of 171 pixels and more, read once from its text record.
struct RegionalStateTexts {
    std::string complementary;  // display mode 14 only
    std::string halfLife;
    std::string energy;         // mass line of a ground state, excitation line of an isomer
    RegionalDecayLines decay;
    bool star = false;          // field 14 begins with '*'
};

// Texts of a state from its record; without a record every text is empty and no '*' is set.
RegionalStateTexts BuildRegionalStateTexts(const NuclideTextRecord* record, bool groundState,
                                           std::string complementary);

// The symbol and mass number (47 pixels and more) and, above 170, Z and N, of a ground state
// in its inset cell. symbol: one or two characters.
void DrawRegionalHeading(Canvas& canvas, const Rect& cell, int cellWidth, int z, int n,
                         std::string_view symbol);

// The value line of cells of 74 to 170 pixels; cellHeight is the zoom height.
void DrawRegionalValueLine(Canvas& canvas, const Rect& cell, int cellHeight, std::string_view text);

// The lines of a state in its part (or in the bottom half of a lone ground state's cell):
// complementary text, half-life, mass or excitation, one or two decay lines. A non-empty
// complementary text is written in white on a band of bandColour; the state's text colour is
// set again after it.
void DrawRegionalStateLines(Canvas& canvas, const Rect& part, const RegionalStateTexts& texts,
                            RegionalFit kind, Rgb textColour, Rgb bandColour);

// Theoretical base, cells above 170 pixels: "<theory> : <mass> keV" for both theories in the
// bottom half of the cell.
void DrawRegionalTheoryLines(Canvas& canvas, const Rect& cell, std::string_view theory1,
                             int mass1, std::string_view theory2, int mass2);

}  // namespace vtr
