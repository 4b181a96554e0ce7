#pragma once
// Moving about the chart, for the keyboard, the mouse and every view that navigates: making a
// nuclide current with its colour class, and the switches between the charts (regional chart,
// information page, decay chain). Each changes the view state and says what the window must do.
// No wx here.

#include "control/InputOutcome.h"
#include "view/ViewTypes.h"

#include <optional>
#include <string>

namespace vtr {

class ViewState;

// The class a nuclide looked up with ViewState::LookUpNuclideClass gives m_nNuclideClass: -1
// when not found; its own, except in the unused display modes 6 to 9 of the bases other than
// the theoretical one, where the class stays as it was.
int ClassAfterLookup(const ViewState& state, const NuclideClassLookup& lookup);

// Makes `id` the current nuclide whether or not it exists, looks it up and sets its class:
// -1 when absent. Returns the status text ("Z=.. N=.. : name (symbol)" or "Ready"/"Prêt");
// nothing, and the class unchanged, when the nuclide table cannot be read.
std::optional<std::string> MoveCurrentNuclide(ViewState& state, NuclideId id);

// Makes a nuclide that the lookup found current, with its class; returns its status text.
std::string MakeFoundNuclideCurrent(ViewState& state, NuclideId id, const NuclideClassLookup& lookup);

// To the information page of the current nuclide; with swapMenus the page's menus go up.
InputOutcome OpenInformationPage(ViewState& state, bool swapMenus);
// From the information page or the decay chain back to the regional chart.
InputOutcome ReturnToRegionalChart(ViewState& state);
// To the decay chain of the current nuclide, with its menus.
InputOutcome OpenDecayChain(ViewState& state);
// From the global chart to a chart kind drawn with larger cells: the cell size it starts with.
void LeaveGlobalChart(ViewState& state, int chartKind, int cellSize);

// Z or N moved by a step, saturating instead of overflowing far off the chart.
int SaturatingAdd(int value, int step);

}  // namespace vtr
