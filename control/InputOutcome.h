#pragma once
// What the window must do after a key or mouse event. Nothing set: only the default processing.

#include "platform/core/Geometry.h"

#include <optional>
#include <string>

namespace vtr {

struct InputOutcome {
    bool redraw = false;                     // invalidate the whole view
    std::optional<Rect> redrawArea;          // invalidate only this rectangle (client pixels)
    std::optional<std::string> statusText;   // for pane 0 of the status bar, code page 1252
    // Put on the frame the menu, toolbar and accelerator table of the state as it now is
    // (chart kind, base, 3D), in the view's language.
    bool swapMenus = false;
    std::optional<int> command;  // run this command as its menu entry would (the wheel's zoom)
    bool left3D = false;         // the 3D view was left: its timer stops and the 2D view shows
};

// The outcome that only asks for the whole view to be drawn again.
inline InputOutcome RedrawOutcome()
{
    InputOutcome out;
    out.redraw = true;
    return out;
}

}  // namespace vtr
