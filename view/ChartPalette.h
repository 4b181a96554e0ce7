#pragma once
// The palette entries the drawings name, taken as drawing colours, and which text colour reads
// on a filled entry.

#include "platform/core/Colour.h"

namespace vtr {

class ViewState;

// Entries of the chart palette by the colour they have in the standard palette.
inline constexpr int kPaletteBackground = 0;
inline constexpr int kPaletteGreen = 5;
inline constexpr int kPaletteBlue = 7;
inline constexpr int kPaletteDarkBlue = 11;
inline constexpr int kPaletteBlack = 12;
inline constexpr int kPaletteYellow = 14;
inline constexpr int kPaletteWhite = 15;

// Entry `index` of the view's palette (entry 0 for an index outside it).
Rgb PaletteColour(const ViewState& state, int index);

// Whether text on a cell filled with this entry is written in white: on the black and the
// blue entries; black text everywhere else.
bool TakesWhiteText(int paletteIndex);

}  // namespace vtr
