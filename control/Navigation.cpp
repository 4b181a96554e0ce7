/*
 * Applies moves and chart switches straight to the ViewState it is handed and keeps nothing of its
 * own. Both ways of making a nuclide current store the id first and then let ClassAfterLookup
 * decide the colour class; they differ in who does the lookup. The switches that return an outcome
 * start from RedrawOutcome and add the menu choice, leaving the caller to act on it.
 */
#include "control/Navigation.h"

#include "control/StatusTexts.h"
#include "view/ViewState.h"

#include <algorithm>
#include <limits>

namespace vtr {

namespace {

bool IsUnusedDisplayMode(int mode)
{
    return mode >= 6 && mode <= 9;
}

}  // namespace

int SaturatingAdd(int value, int step)
{
    // The sum is formed in long long, where two ints cannot overflow: 2147483647 + 1 is held
    // exactly and then clamped back to 2147483647.
    const long long sum = static_cast<long long>(value) + step;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int ClassAfterLookup(const ViewState& state, const NuclideClassLookup& lookup)
{
    // Absence is tested first, so a missing nuclide gives -1 even in display modes 6 to 9.
    if (!lookup.Found())
        return -1;
    if (state.m_nBase != kTheoreticalBase && IsUnusedDisplayMode(state.m_nDataType))
        return state.m_nNuclideClass;
    return lookup.colourClass;
}

std::optional<std::string> MoveCurrentNuclide(ViewState& state, NuclideId id)
{
    state.m_pNuclide = id;
    const NuclideClassLookup lookup = state.LookUpNuclideClass(id);
    // The id is already stored here, so after this return the new nuclide stands beside the
    // previous class.
    if (lookup.status == NuclideClassStatus::Unreadable)
        return std::nullopt;
    state.m_nNuclideClass = ClassAfterLookup(state, lookup);
    if (!lookup.Found())
        return ReadyStatusText(state.m_bEnglish);
    return NuclideStatusText(state, id.z, id.n);
}

std::string MakeFoundNuclideCurrent(ViewState& state, NuclideId id, const NuclideClassLookup& lookup)
{
    state.m_pNuclide = id;
    state.m_nNuclideClass = ClassAfterLookup(state, lookup);
    return NuclideStatusText(state, id.z, id.n);
}

InputOutcome OpenInformationPage(ViewState& state, bool swapMenus)
{
    InputOutcome out = RedrawOutcome();
    out.swapMenus = swapMenus;
    state.m_nChartKind = kInformationPage;
    return out;
}

InputOutcome ReturnToRegionalChart(ViewState& state)
{
    // The regional menus of the current base: the theoretical base keeps its theory menu and
    // toolbar, as the chart-switch commands do.
    InputOutcome out = RedrawOutcome();
    out.swapMenus = true;
    state.m_nChartKind = kRegionalChart;
    state.m_bChainShown = false;
    state.m_nGenerations = 0;
    return out;
}

InputOutcome OpenDecayChain(ViewState& state)
{
    InputOutcome out = RedrawOutcome();
    out.swapMenus = true;
    state.m_nChartKind = kDecayChain;
    return out;
}

void LeaveGlobalChart(ViewState& state, int chartKind, int cellSize)
{
    state.m_nChartKind = chartKind;
    state.m_nCellWidth = cellSize;
    state.m_nCellHeight = cellSize;
}

}  // namespace vtr
