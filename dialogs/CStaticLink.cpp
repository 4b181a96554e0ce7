#include "dialogs/CStaticLink.h"

#include "control/LinkTarget.h"
#include "data/Cp1252.h"
#include "platform/core/Desktop.h"

#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/font.h>

namespace vtr {
namespace {

bool ShellOpen(const std::string& text) { return TheDesktop().ShellOpen(text); }

std::string WindowTextOf(const wxWindow& window)
{
    return Utf8ToCp1252(std::string(window.GetLabel().utf8_str()));
}

// The hand cursor where one exists, else nothing set (the arrow stays).
void SetLinkCursor(wxWindow& window)
{
    if (CStaticLink::LinkCursor().IsOk())
        window.SetCursor(CStaticLink::LinkCursor());
}

}  // namespace

template <class Window>
void LinkWindow<Window>::BecomeLink()
{
    SetLinkCursor(*this);
    this->Bind(wxEVT_LEFT_UP, &LinkWindow::OnLeftUp, this);
}

template <class Window>
void LinkWindow<Window>::MarkVisited()
{
    m_bVisited = true;
    ShowVisited();
}

template <class Window>
bool LinkWindow<Window>::Navigate()
{
    if (!OpenLinkTarget(m_target, ShellOpen))
        return false;
    MarkVisited();
    return true;
}

template <class Window>
void LinkWindow<Window>::Click()
{
    // The window text is tried as it stands; the target set by the owner stays for later clicks.
    if (ClickLink(m_target, WindowTextOf(*this), ShellOpen) == LinkAttempt::None)
        TheDesktop().MessageBeep();
    else
        MarkVisited();
}

template <class Window>
void LinkWindow<Window>::OnLeftUp(wxMouseEvent& event)
{
    Click();
    event.Skip();
}

template class LinkWindow<wxGenericStaticText>;
template class LinkWindow<wxGenericStaticBitmap>;

const wxColour CStaticLink::kUnvisitedColour(0, 0, 255);
const wxColour CStaticLink::kVisitedColour(128, 0, 128);

const wxCursor& CStaticLink::LinkCursor()
{
    // Kept for the life of the program: freeing it at exit would run after the toolkit is gone.
    static const wxCursor* cursor = new wxCursor(wxCURSOR_HAND);
    return *cursor;
}

CStaticLink::CStaticLink(wxWindow* parent, int id, const wxString& label, const wxPoint& pos,
                         const wxSize& size, std::string target)
    : LinkWindow(std::move(target), parent, id, label, pos, size)
{
    wxFont font = GetFont();
    font.SetUnderlined(false);
    SetFont(font);
    SetForegroundColour(kUnvisitedColour);
}

void CStaticLink::ShowVisited()
{
    SetForegroundColour(kVisitedColour);
    Refresh();
}

CBitmapLink::CBitmapLink(wxWindow* parent, int id, const wxBitmap& bitmap, const wxPoint& pos,
                         const wxSize& size, std::string target)
    : LinkWindow(std::move(target), parent, id, bitmap, pos, size)
{
}

}  // namespace vtr
