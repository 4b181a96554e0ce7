#pragma once
// The information page (chart kind 2): what the current data base knows of the current nuclide.
// The evaluated base draws the scientific layout, the educational base the educational one; the
// theoretical and personal bases show no page but a dialog, which the window opens after the
// paint (nothing modal runs inside a paint). A nuclide that the nuclide table does not hold
// leaves the page for the regional chart.

#include "platform/core/Canvas.h"

namespace vtr {

class ViewState;

struct InformationPageResult {
    // False when this paint leaves the window showing its previous picture.
    bool copyBack = true;
    // The chart kind went back to the regional chart: its menus and toolbar go up, and a
    // repaint follows so that the window shows what the state says.
    bool leftPage = false;
    // The dialog of the base to open once the paint is over.
    enum class Dialog { None, TheoreticalData, PersonalBaseValues };
    Dialog dialog = Dialog::None;
};

// Draws the page of view.m_pNuclide on the canvas (its surface is the client area). Without a
// current nuclide the page is left as for a nuclide that is not found.
InformationPageResult DrawNuclideInfo(Canvas& canvas, ViewState& view);

// The nuclide label: A then the symbol ("56Fe", "1H"); the personal base's key: A, a blank,
// the symbol in upper case ("56 FE").
std::string NuclideLabel(const ViewState& view, int z, int n);
std::string PersonalBaseKey(const ViewState& view, int z, int n);

}  // namespace vtr
