#pragma once
// The display commands of the chart view as plain functions on its state: display mode, grid,
// magic-number lines, dots, legend, parity filters, zoom, the switches between charts and the
// language. Each changes the state and returns what the window must do next; the view applies
// that (menus, accelerators, invalidation). Also the check marks and the enabled rule that the
// update-UI handlers and the command gate use. No wx here.

#include "view/AppLanguage.h"

#include <optional>
#include <string>

namespace vtr {

class ViewState;

// The frame's menu and toolbar, swapped together by SetMenuAndToolBar.
struct MenuSwitch {
    int menu = 0;
    int toolbar = 0;
    bool toolbarEnabled = true;

    bool operator==(const MenuSwitch&) const = default;
};

// What the window must do after a command.
struct CommandOutcome {
    bool handled = false;     // the id was one of the commands here
    bool invalidate = false;  // repaint the whole view (with erasing)
    std::optional<MenuSwitch> menuAndToolBar;
    std::optional<int> menuOnly;      // the frame's menu alone; the toolbar stays
    std::optional<int> accelerators;  // the frame's accelerator table
    // The view's language changed: the status-bar version date follows (the toolbar tooltips
    // follow with the menu of menuOnly).
    bool languageChanged = false;
    // For pane 0 of the status bar (code page 1252): the nuclide a selection made current.
    std::optional<std::string> statusText;
};

// A command handled here that repaints the whole view.
inline CommandOutcome InvalidateOutcome()
{
    CommandOutcome out;
    out.handled = true;
    out.invalidate = true;
    return out;
}

struct ClientSize {
    int width = 0;
    int height = 0;
};

// The display mode a display-mode command selects (146 -> 0, 147 -> 1, ... 149 -> 13).
std::optional<int> DisplayModeOfCommand(int id);
// The command behind a selection code of the data-selection dialog (0..10); nothing for -1
// or any other code.
std::optional<int> CommandOfDataSelection(int code);

// The display-mode command: frees the complementary colouring, selects the mode with its
// colour-index table and legend (view's language), and in the regional chart recomputes the
// current nuclide's class from the nuclide table (-1 when it is absent or the table cannot be
// read). Every legend row becomes visible again; in 3D the relief is reloaded.
CommandOutcome SelectDisplayModeCommand(ViewState& state, int mode);

// Zoom of the regional chart (commands 166 and 167 and the mouse wheel); nothing in other
// chart kinds. Zoom + stops before a cell reaches the client's smaller side, zoom - at a cell
// width of 8.
CommandOutcome ZoomIn(ViewState& state, ClientSize client);
CommandOutcome ZoomOut(ViewState& state);

// Back to the global chart (189, 266) and to the regional chart (265).
CommandOutcome ShowGlobalChart(ViewState& state);
CommandOutcome ShowRegionalChart(ViewState& state);

// Runs any display command by id: the display modes, 178, 179, 182, 186, 135-139, 190, 166,
// 167, 189, 265, 266. `handled` is false for any other id.
CommandOutcome RunDisplayCommand(ViewState& state, int id, ClientSize client);

// The language commands 159 (French) and 160 (English): the view's and the application's
// language, the chart menu of the current chart kind and base (the toolbar stays), the legend
// title in the new language.
CommandOutcome SwitchLanguage(ViewState& state, AppLanguage& app, bool english);

// The check mark of a menu entry or toolbar button; nothing for a command without one.
std::optional<bool> IsCommandChecked(const ViewState& state, int id);

// The enabled rule of a command. `hasHandler`: whether the view or the frame binds the command.
// Entries without a handler (130, 162, 163, 305, and commands whose handlers are not in the
// program yet) are shown disabled; the state rules decide for the others (189 outside the
// global chart, 198 in the regional chart, 282/284 while driplines/shape are shown, 217
// outside the theoretical base, the language commands in the 2D charts).
bool CommandEnabledRule(const ViewState& state, int id, bool hasHandler);

}  // namespace vtr
