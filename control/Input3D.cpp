/*
 * Turns 3D keys, mouse events and commands into changes of the ViewState fields that the renderer
 * reads. Eye moves are applied at once, while turns and speed go into the drag and velocity fields
 * for a later frame. Space is the one key that gives a filled outcome: it picks a column along the
 * viewing direction and hands over to OpenDecayChain. Entering and leaving 3D take their menus
 * from MenuStateFor and pack them through WithMenus. Options and switches just store values, after
 * bringing them into range.
 */
#include "control/Input3D.h"

#include "control/MenuTables.h"
#include "control/Navigation.h"
#include "control/StatusTexts.h"
#include "view/CommandIds.h"
#include "view/ViewState.h"
#include "view3d/Pick3D.h"

#include <algorithm>
#include <cmath>

namespace vtr {

namespace {

// A fifth of pi, that is 36 degrees.
constexpr float kStartTurn = 0.62831855f;
constexpr float kHalfTurn = 3.14159274f;

// The distance moved is |k| only when `by` has length 1; a negative k moves the other way.
void MoveEye(ViewState& s, const Vec3f& by, float k)
{
    s.m_vEye3D.x += k * by.x;
    s.m_vEye3D.y += k * by.y;
    s.m_vEye3D.z += k * by.z;
}

// normalize(up x dir); zero when they are parallel.
Vec3f SideVector(const ViewState& s)
{
    // With up (0, 1, 0) and direction (0, 0, 1) this gives (1, 0, 0).
    const Vec3f& u = s.m_vUp3D;
    const Vec3f& d = s.m_vDir3D;
    Vec3f side{u.y * d.z - u.z * d.y, u.z * d.x - u.x * d.z, u.x * d.y - u.y * d.x};
    const float length = std::sqrt(side.x * side.x + side.y * side.y + side.z * side.z);
    // Dividing by a zero length would put NaN into the eye position for good; the zero vector just
    // makes a sideways key do nothing.
    if (length <= 0.0f)
        return {};
    return {side.x / length, side.y / length, side.z / length};
}

// The menu id is chosen by the language at the time of the call.
CommandOutcome WithMenus(ViewState& state, const MenuState& menus)
{
    CommandOutcome out;
    out.handled = true;
    out.invalidate = true;
    out.menuAndToolBar = MenuSwitch{menus.Menu(state.m_bEnglish), menus.toolbar, menus.toolbarEnabled};
    out.accelerators = menus.accelerators;
    return out;
}

// A miss returns before anything is written, so the 3D view goes on unchanged.
InputOutcome PickIntoDecayChain(ViewState& state, const std::vector<NuclideBox3D>& boxes)
{
    const std::optional<NuclideId> hit = PickColumn3D(boxes, ToGlm(state.m_vEye3D), ToGlm(state.m_vDir3D));
    if (!hit)
        return {};
    // OpenDecayChain gets nothing but the state, so the nuclide and the 2D settings must be in
    // place before it is called.
    state.m_pNuclide = *hit;
    state.m_b3D = false;
    state.m_bChainShown = false;
    state.m_nCellWidth = kSelectionCellSize;
    state.m_nCellHeight = kSelectionCellSize;
    InputOutcome out = OpenDecayChain(state);
    out.statusText = NuclideStatusText(state, hit->z, hit->n);
    out.left3D = true;
    return out;
}

}  // namespace

Quatf StartOrientation3D()
{
    // A quaternion holds half the angle: sin and cos of 0.314 give about (0, 0.309, 0, 0.951), in
    // the order x, y, z, w.
    const float half = kStartTurn / 2.0f;
    return Quatf{0.0f, std::sin(half), 0.0f, std::cos(half)};
}

// Arrow and page keys assign the drag, so repeats before a frame do not add up, while up and down
// add to the velocity. Most steps grow with the speed option: at speed 10, key 33 sets a drag of
// 0.05.
InputOutcome HandleKeyDown3D(ViewState& state, int virtualKey, const std::vector<NuclideBox3D>& boxes)
{
    const float s = state.m_f3DSpeed;
    switch (virtualKey) {
    case 8: state.m_fDragX3D = kHalfTurn; break;
    // Resets place and orientation but keeps the velocity; 'F' resets the orientation alone and
    // 'S' the velocity alone.
    case 13:
        state.m_qOrient3D = StartOrientation3D();
        state.m_vEye3D = kStartEye3D;
        break;
    case 32: return PickIntoDecayChain(state, boxes);
    case 33: state.m_fDragY3D = 0.005f * s; break;
    case 34: state.m_fDragY3D = -0.005f * s; break;
    case 35: MoveEye(state, state.m_vDir3D, -200.0f); break;
    case 36: MoveEye(state, state.m_vDir3D, 200.0f); break;
    case 37: state.m_fDragX3D = -0.005f * s; break;
    case 39: state.m_fDragX3D = 0.005f * s; break;
    case 38: state.m_fVelocity3D += 0.01f * s; break;
    case 40: state.m_fVelocity3D -= 0.01f * s; break;
    case 'A': state.m_vEye3D.y -= 0.2f * s; break;
    case 'Q': state.m_vEye3D.y += 0.2f * s; break;
    case 'B': MoveEye(state, SideVector(state), 0.2f * s); break;
    case 'V': MoveEye(state, SideVector(state), -0.2f * s); break;
    case 'F': state.m_qOrient3D = StartOrientation3D(); break;
    case 'S': state.m_fVelocity3D = 0.0f; break;
    default: break;
    }
    return {};
}

void HandleMouseMove3D(ViewState& state, Point p, bool leftOnly, bool middleOnly)
{
    const MousePoint last = state.m_ptLastMouse;
    // A default point means that no position is recorded yet; a drag measured from it would make
    // the camera jump. Otherwise 25 pixels to the right give a drag of 0.25.
    if (leftOnly && last != MousePoint{}) {
        state.m_fDragX3D = static_cast<float>(p.x - last.x) / 100.0f;
        state.m_fDragY3D = static_cast<float>(p.y - last.y) / 100.0f;
    } else if (middleOnly) {
        state.m_vEye3D.y += p.y - last.y > 0 ? 0.5f : -0.5f;
    }
    state.m_ptLastMouse = MousePoint{p.x, p.y};
}

void HandleMouseWheel3D(ViewState& state, int delta)
{
    state.m_fVelocity3D += delta >= 1 ? 0.1f : -0.1f;
}

CommandOutcome Leave3D(ViewState& state)
{
    state.m_b3D = false;
    state.m_b3DLoaded = false;
    state.m_bRedraw = true;
    const int kind = state.m_nChartKind == kGlobalChart ? kGlobalChart : kRegionalChart;
    return WithMenus(state, MenuStateFor(kind, state.m_nBase, false));
}

CommandOutcome Enter3D(ViewState& state)
{
    // m_nChartKind is left alone, so Leave3D can still tell which chart to return to.
    state.m_b3D = true;
    return WithMenus(state, MenuStateFor(state.m_nChartKind, state.m_nBase, true));
}

CommandOutcome Toggle3DSwitch(ViewState& state, int id)
{
    CommandOutcome out;
    switch (id) {
    case ID_3D_SYMBOLS: state.m_b3DSymbols = !state.m_b3DSymbols; break;
    case ID_3D_BOXES: state.m_b3DBoxes = !state.m_b3DBoxes; break;
    case ID_3D_RETICLE: state.m_b3DReticle = !state.m_b3DReticle; break;
    // Any other id comes back with handled unset and no switch changed.
    default: return out;
    }
    out.handled = true;
    return out;
}

CommandOutcome ApplyOptions3D(ViewState& state, int relief, int speed, int width, int height)
{
    CommandOutcome out;
    out.handled = true;
    state.m_bRedraw = true;
    state.m_nRelief = relief >= 0 && relief <= 2 ? relief : 0;
    state.m_f3DSpeed = static_cast<float>(std::clamp(speed, 1, 99));
    // Width and height count as a pair: 1024 x 600 is unknown and gives 640 x 480.
    const bool known = (width == 640 && height == 480) || (width == 800 && height == 600) ||
                       (width == 1024 && height == 768);
    state.m_n3DWidth = known ? width : 640;
    state.m_n3DHeight = known ? height : 480;
    state.m_b3DLoaded = false;
    return out;
}

int Speed3DForDialog(const ViewState& state)
{
    const float speed = state.m_f3DSpeed;
    // Written as a negation so that NaN also gives 1; both limits are tested before the cast,
    // which would be undefined for a float outside int's range.
    if (!(speed >= 1.0f))
        return 1;
    return speed >= 99.0f ? 99 : static_cast<int>(speed);
}

}  // namespace vtr
