#pragma once
// Builds the wx menus, toolbars and accelerator tables from MenuTables, and swaps them on the
// frame. Items, tools and accelerators carry WxItemId(command): the framework's standard
// commands (576xx) are beyond wx's id range; events give the command back by CommandOfWxItem.

#include <wx/accel.h>
#include <wx/bmpbndl.h>

class wxFrame;
class wxMenuBar;
class wxToolBar;

namespace vtr {

// A new menu bar for a menu resource (its language is the resource's); null for an unknown id.
// Shortcut texts are shown only where the frame's accelerator table runs that key (menus bind
// no key of their own).
wxMenuBar* BuildMenuBar(int menuId);

// Replaces the tools of `bar` by those of a toolbar resource, with their tooltips in a
// language; false (bar untouched) for an unknown id.
bool FillToolBar(wxToolBar& bar, int toolbarId, bool english);
// The bundles FillToolBar gives a tool: its 1x and 2x pictures (app/ToolBarIcons.h), and the
// greyed ones, each drawn the first time the toolbar asks for it and kept for the next filling.
// A 1x screen never needs the 2x pictures, nor an enabled tool its greyed ones.
wxBitmapBundle ToolBarBundle(int commandId);
wxBitmapBundle DisabledToolBarBundle(int commandId);
// Sets the tooltips of the tools in `bar` in a language (the language commands call this).
void ApplyToolTips(wxToolBar& bar, bool english);

// The frame's accelerator table: the letters in either case, F1 and Esc. Typed characters and
// numeric-pad keys are left to the view (KeyDownAction and CharAction, app/WxKeyTranslation.h).
wxAcceleratorTable BuildAcceleratorTable(int tableId);
// Loads an accelerator table into the frame; false for an unknown id (the frame keeps its own).
bool SetAccelerators(wxFrame* frame, int tableId);

// The one routine that swaps the frame's menu and toolbar: sets the menu of `menuId` (the bars
// it puts on a frame are kept, detached, for the next time their menu comes, and deleted with
// the frame; a bar put there by other means is deleted once the current event is over), and if
// the frame has a toolbar, loads toolbar `toolbarId` into it (tooltips in the menu's language)
// and enables or disables it. Returns false, changing nothing, for an unknown menu or toolbar id. Loading the toolbar
// deletes its tools: never call this while one of them is processing its click (the view
// applies a command's swap after the command's event).
bool SetMenuAndToolBar(wxFrame* frame, int menuId, int toolbarId, bool enabled);
// The language commands: the frame's menu alone; the toolbar keeps its tools and takes the
// menu's language for its tooltips.
bool SetFrameMenu(wxFrame* frame, int menuId);

}  // namespace vtr
