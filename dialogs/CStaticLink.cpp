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
    : wxGenericStaticText(parent, id, label, pos, size), m_target(std::move(target))
{
    wxFont font = GetFont();
    font.SetUnderlined(false);
    SetFont(font);
    SetForegroundColour(kUnvisitedColour);
    SetLinkCursor(*this);
    Bind(wxEVT_LEFT_UP, &CStaticLink::OnLeftUp, this);
}

void CStaticLink::SetTarget(std::string target) { m_target = std::move(target); }

void CStaticLink::MarkVisited()
{
    m_bVisited = true;
    SetForegroundColour(kVisitedColour);
    Refresh();
}

bool CStaticLink::Navigate()
{
    if (!OpenLinkTarget(m_target, ShellOpen))
        return false;
    MarkVisited();
    return true;
}

void CStaticLink::Click()
{
    // The window text is tried as it stands; the target set by the owner stays for later clicks.
    switch (ClickLink(m_target, WindowTextOf(*this), ShellOpen)) {
    case LinkAttempt::Target:
    case LinkAttempt::WindowText:
        MarkVisited();
        break;
    case LinkAttempt::None:
        TheDesktop().MessageBeep();
        break;
    }
}

void CStaticLink::OnLeftUp(wxMouseEvent& event)
{
    Click();
    event.Skip();
}

CBitmapLink::CBitmapLink(wxWindow* parent, int id, const wxBitmap& bitmap, const wxPoint& pos,
                         const wxSize& size, std::string target)
    : wxGenericStaticBitmap(parent, id, bitmap, pos, size), m_target(std::move(target))
{
    SetLinkCursor(*this);
    Bind(wxEVT_LEFT_UP, &CBitmapLink::OnLeftUp, this);
}

void CBitmapLink::SetTarget(std::string target) { m_target = std::move(target); }

bool CBitmapLink::Navigate()
{
    if (!OpenLinkTarget(m_target, ShellOpen))
        return false;
    m_bVisited = true;
    return true;
}

void CBitmapLink::Click()
{
    if (ClickLink(m_target, WindowTextOf(*this), ShellOpen) == LinkAttempt::None)
        TheDesktop().MessageBeep();
    else
        m_bVisited = true;
}

void CBitmapLink::OnLeftUp(wxMouseEvent& event)
{
    Click();
    event.Skip();
}

}  // namespace vtr
