/*
 * Routes a key by chart kind: Enter and Space switch between pages, and other keys in the regional
 * chart become a step that is added to the current nuclide. RegionalKeyStep holds the key table
 * and changes no state; MoveCurrentNuclide carries out the move and supplies the status text.
 */
#include "control/KeyboardInput.h"

#include "control/Navigation.h"
#include "view/ViewState.h"

namespace vtr {

namespace {

constexpr int kCtrlStep = 5;

InputOutcome MoveInRegionalChart(ViewState& state, int virtualKey, bool ctrl)
{
    InputOutcome out = RedrawOutcome();
    if (!state.m_pNuclide)
        return out;  // the regional chart always has a current nuclide; nothing to move without
    NuclideId next = *state.m_pNuclide;
    // An unknown key leaves `next` at the current nuclide, which still passes through
    // MoveCurrentNuclide for its status text.
    if (std::optional<NuclideStep> step = RegionalKeyStep(virtualKey, ctrl)) {
        next.z = SaturatingAdd(next.z, step->dz);
        next.n = SaturatingAdd(next.n, step->dn);
    }
    out.statusText = MoveCurrentNuclide(state, next);
    return out;
}

}  // namespace

// Up raises Z and right raises N, so Ctrl with numeric-pad 7 gives {5, -5}.
std::optional<NuclideStep> RegionalKeyStep(int virtualKey, bool ctrl)
{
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

InputOutcome HandleKeyDown(ViewState& state, int virtualKey, bool ctrl)
{
    if (state.m_b3D)
        return {};
    const bool activate = virtualKey == kVkReturn || virtualKey == kVkSpace;
    switch (state.m_nChartKind) {
    case kRegionalChart:
        // Activation is tested before the move, since Enter and Space would otherwise count as
        // keys without a step.
        if (activate)
            return OpenInformationPage(state, state.m_nBase != kTheoreticalBase);
        return MoveInRegionalChart(state, virtualKey, ctrl);
    case kInformationPage:
    case kDecayChain:
        if (activate)
            return ReturnToRegionalChart(state);
        return RedrawOutcome();
    default:
        return RedrawOutcome();
    }
}

}  // namespace vtr
