#pragma once
// Which menus of a frame's menu bar are open. While one is, the keyboard is the menu's: GTK hands
// the keys a menu does not take itself (Esc that closes it among them) to the menu bar, where wx
// would run the frame's accelerators with them.

#include <wx/weakref.h>

#include <vector>

class wxFrame;
class wxMenu;
class wxMenuEvent;

namespace vtr {

class OpenMenus {
public:
    // Follows the menus that `frame` opens and closes from now on.
    explicit OpenMenus(wxFrame& frame);
    ~OpenMenus();
    OpenMenus(const OpenMenus&) = delete;
    OpenMenus& operator=(const OpenMenus&) = delete;

    // A menu of the menu bar the frame shows now is open.
    bool AnyOpen() const;

private:
    void OnOpen(wxMenuEvent& event);
    void OnClose(wxMenuEvent& event);

    wxFrame& m_frame;
    // A bar taken off the frame, or deleted, while one of its menus was open leaves nothing open.
    std::vector<wxWeakRef<wxMenu>> m_open;
};

}  // namespace vtr
