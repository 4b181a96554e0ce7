#pragma once
// The scientific layout of the information page (evaluated base): title, one block per state
// (second isomer, first isomer, ground state from the top down) with its level in the level
// scheme, the separation energies and Q values, the footnotes and the energy ladder.

#include "platform/core/Canvas.h"

namespace vtr {

class ViewState;

// Draws the page of view.m_pNuclide on the whole canvas; false, with nothing drawn, when the
// nuclide is not in the nuclide table (or the table cannot be read).
bool DrawScientificPage(Canvas& canvas, const ViewState& view);

}  // namespace vtr
