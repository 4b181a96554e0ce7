/*
 * Applies a key press to the view's state in place and returns an InputOutcome telling the caller
 * what to refresh. HandleKeyDown chooses by chart kind: Enter and Space switch between the
 * regional chart and the information page, and lead back from the decay chain too. Other keys in
 * the regional chart become a step in Z and N, which MoveCurrentNuclide stores before it updates
 * the class and status text.
 */
#include "app/state/KeyboardInput.h"

#include "app/state/StatusTexts.h"
#include "app/state/ViewState.h"

#include <algorithm>
#include <limits>

namespace vtr {

namespace {

constexpr int kCtrlStep = 5;

bool IsUnusedDisplayMode(int mode)
{
    return mode >= 6 && mode <= 9;
}

InputOutcome Redraw()
{
    InputOutcome out;
    out.redraw = true;
    return out;
}

// A key without a step still passes the unchanged nuclide to MoveCurrentNuclide, which refreshes
// its class and status text.
InputOutcome MoveInRegionalChart(ViewState& state, int virtualKey, bool ctrl)
{
    InputOutcome out = Redraw();
    if (!state.m_pNuclide)
        return out;  // the regional chart always has a current nuclide; nothing to move without
    NuclideId next = *state.m_pNuclide;
    if (std::optional<NuclideStep> step = RegionalKeyStep(virtualKey, ctrl)) {
        next.z = SaturatingAdd(next.z, step->dz);
        next.n = SaturatingAdd(next.n, step->dn);
    }
    out.statusText = MoveCurrentNuclide(state, next);
    return out;
}

}  // namespace

int SaturatingAdd(int value, int step)
{
    // Adds in the wider type because int overflow is undefined; the largest int plus 5 stays the
    // largest int.
    const long long sum = static_cast<long long>(value) + step;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int ClassAfterLookup(const ViewState& state, const NuclideClassLookup& lookup)
{
    if (!lookup.Found())
        return -1;
    // In modes 6 to 9 outside the theoretical base a found nuclide keeps the previous class; one
    // not found has already given -1.
    if (state.m_nBase != kTheoreticalBase && IsUnusedDisplayMode(state.m_nDataType))
        return state.m_nNuclideClass;
    return lookup.colourClass;
}

std::optional<std::string> MoveCurrentNuclide(ViewState& state, NuclideId id)
{
    // Stored before the lookup, so the move stands whatever the lookup finds. An unreadable result
    // leaves the old class and gives no status text.
    state.m_pNuclide = id;
    const NuclideClassLookup lookup = state.LookUpNuclideClass(id);
    if (lookup.status == NuclideClassStatus::Unreadable)
        return std::nullopt;
    state.m_nNuclideClass = ClassAfterLookup(state, lookup);
    if (!lookup.Found())
        return ReadyStatusText(state.m_bEnglish);
    return NuclideStatusText(state, id.z, id.n);
}

std::optional<NuclideStep> RegionalKeyStep(int virtualKey, bool ctrl)
{
    // Steps are {dz, dn}: up raises Z, right raises N. Ctrl with numpad 7 gives {5, -5}, which
    // leaves A unchanged.
    const int s = ctrl ? kCtrlStep : 1;
    switch (virtualKey) {
    case kVkLeft:
    case kVkNumpad4: return NuclideStep{0, -s};
    case kVkRight:
    case kVkNumpad6: return NuclideStep{0, s};
    case kVkUp:
    case kVkNumpad8: return NuclideStep{s, 0};
    case kVkDown:
    case kVkNumpad2: return NuclideStep{-s, 0};
    case kVkNumpad1:
    case kVkDivide: return NuclideStep{-s, -s};
    case kVkNumpad3: return NuclideStep{-s, s};
    case kVkNumpad7: return NuclideStep{s, -s};
    case kVkNumpad9:
    case kVkMultiply: return NuclideStep{s, s};
    default: return std::nullopt;
    }
}

InputOutcome OpenInformationPage(ViewState& state, bool swapMenus)
{
    InputOutcome out = Redraw();
    out.swapMenus = swapMenus;
    state.m_nChartKind = kInformationPage;
    return out;
}

InputOutcome ReturnToRegionalChart(ViewState& state)
{
    // The regional menus of the current base: the theoretical base keeps its theory menu and
    // toolbar, as the chart-switch commands do.
    InputOutcome out = Redraw();
    out.swapMenus = true;
    state.m_nChartKind = kRegionalChart;
    // Drops the chain and its generations so that neither carries over into the regional chart.
    state.m_bChainShown = false;
    state.m_nGenerations = 0;
    return out;
}

InputOutcome HandleKeyDown(ViewState& state, int virtualKey, bool ctrl)
{
    // In 3D the state stays untouched and the outcome is empty, without the redraw request that
    // the other paths make.
    if (state.m_b3D)
        return {};
    const bool activate = virtualKey == kVkReturn || virtualKey == kVkSpace;
    switch (state.m_nChartKind) {
    case kRegionalChart:
        // The theoretical base opens the page without a menu swap, while the way back requests one
        // for every base.
        if (activate)
            return OpenInformationPage(state, state.m_nBase != kTheoreticalBase);
        return MoveInRegionalChart(state, virtualKey, ctrl);
    case kInformationPage:
    case kDecayChain:
        if (activate)
            return ReturnToRegionalChart(state);
        return Redraw();
    default:
        return Redraw();
    }
}

}  // namespace vtr
