/*
 * Keeps weak references to opened menus, adding one on an open event and dropping it on close.
 * AnyOpen counts only those attached to the bar now on the frame. The frame must outlive this
 * object, whose destructor unbinds from it.
 */
#include "app/OpenMenus.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>

namespace vtr {

OpenMenus::OpenMenus(wxFrame& frame) : m_frame(frame)
{
    frame.Bind(wxEVT_MENU_OPEN, &OpenMenus::OnOpen, this);
    frame.Bind(wxEVT_MENU_CLOSE, &OpenMenus::OnClose, this);
}

OpenMenus::~OpenMenus()
{
    m_frame.Unbind(wxEVT_MENU_OPEN, &OpenMenus::OnOpen, this);
    m_frame.Unbind(wxEVT_MENU_CLOSE, &OpenMenus::OnClose, this);
}

bool OpenMenus::AnyOpen() const
{
    const wxMenuBar* shown = m_frame.GetMenuBar();
    return shown != nullptr && std::any_of(m_open.begin(), m_open.end(), [shown](const wxWeakRef<wxMenu>& menu) {
               return menu.get() != nullptr && menu->GetMenuBar() == shown;
           });
}

void OpenMenus::OnOpen(wxMenuEvent& event)
{
    wxMenu* menu = event.GetMenu();
    if (menu != nullptr && !event.IsPopup())
        m_open.emplace_back(menu);
    // Without Skip, the frame's other handlers of this event would not run.
    event.Skip();
}

void OpenMenus::OnClose(wxMenuEvent& event)
{
    const wxMenu* menu = event.GetMenu();
    // References whose menu has been deleted go too, whichever menu closes.
    std::erase_if(m_open, [menu](const wxWeakRef<wxMenu>& open) { return open.get() == nullptr || open.get() == menu; });
    event.Skip();
}

}  // namespace vtr
