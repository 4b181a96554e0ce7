/*
 * Turns palette entries into drawing colours and tells which fills, black and blue, need white
 * text.
 */
#include "view/ChartPalette.h"

#include "view/ViewState.h"

namespace vtr {

Rgb PaletteColour(const ViewState& state, int index)
{
    return RgbFromColorRef(state.m_colours[index]);
}

bool TakesWhiteText(int paletteIndex)
{
    return paletteIndex == kPaletteBlack || paletteIndex == kPaletteBlue;
}

}  // namespace vtr
