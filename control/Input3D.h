#pragma once
// The 3D relief view's keyboard, mouse and commands as functions on the view state: the camera
// keys, the Space pick into a decay chain, the drag that turns the camera, the wheel that changes
// its speed, the middle-button height change, the switch into and out of 3D, the display
// switches and the options. The renderer reads the state on its next frame. No wx here.

#include "control/DisplayCommands.h"
#include "control/InputOutcome.h"
#include "platform/core/Geometry.h"
#include "view3d/Relief3D.h"

#include <vector>

namespace vtr {

class ViewState;

// The start orientation: a turn of 0.62831855 rad about the up axis (0, 1, 0).
Quatf StartOrientation3D();
inline constexpr Vec3f kStartEye3D{32.0f, 122.0f, 36.0f};

// A key in 3D (keys outside 8..86 do nothing). Space picks the column under the reticle in
// `boxes` (the relief's columns) and, on a hit, leaves 3D for that nuclide's decay chain
// (left3D set, menus swapped).
InputOutcome HandleKeyDown3D(ViewState& state, int virtualKey, const std::vector<NuclideBox3D>& boxes);

// The pointer moved in 3D with exactly the left button (drag: the camera turns on the next frame,
// the first event after start only records the point) or exactly the middle button (the eye
// moves up or down by 0.5); the point is recorded in every case.
void HandleMouseMove3D(ViewState& state, Point p, bool leftOnly, bool middleOnly);

// The wheel in 3D: forward speed + 0.1 for a delta of 1 or more, else - 0.1.
void HandleMouseWheel3D(ViewState& state, int delta);

// Command 285 out of 3D: the chart shown before, with its menu (the global chart's, or the
// regional chart's for any other kind), toolbar and accelerators; the relief is reloaded on the
// next switch into 3D.
CommandOutcome Leave3D(ViewState& state);
// Command 285 into 3D, once the relief is loaded: the 3D menu with its toolbar disabled and the
// 3D accelerators.
CommandOutcome Enter3D(ViewState& state);

// Commands 292 (symbols), 293 (boxes) and 297 (reticle): the switch toggled; the 3D timer
// repaints, so nothing is invalidated.
CommandOutcome Toggle3DSwitch(ViewState& state, int id);

// Command 301 after its dialog's OK: relief mode (0..2, else 0), speed (1..99), back-buffer size
// (640 x 480, 800 x 600 or 1024 x 768, else 640 x 480); the relief is rebuilt on the next paint.
CommandOutcome ApplyOptions3D(ViewState& state, int relief, int speed, int width, int height);
// The speed the options dialog shows: the view's float speed truncated, within 1..99.
int Speed3DForDialog(const ViewState& state);

}  // namespace vtr
