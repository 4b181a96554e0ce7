#pragma once
// Hyperlink statics. CStaticLink: a static text drawn as a link (blue, purple once visited, not
// underlined), the hand cursor over it, a click opening its target through the desktop seam
// (TheDesktop().ShellOpen). CBitmapLink: the same on a picture (the about box's logos), painted
// normally. Both are built on the generic, windowed statics so that GTK delivers their clicks
// and cursor (the native statics have no window of their own there).
//
// Only an http, https or mailto address, or the absolute path of an existing file, is ever
// handed to the shell (control/LinkTarget.h); anything else counts as a failed open.

#include <string>
#include <utility>

#include <wx/colour.h>
// The native statics first: the generic headers keep them out when included before them.
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/generic/statbmpg.h>
#include <wx/generic/stattextg.h>

class wxCursor;
class wxMouseEvent;

namespace vtr {

// What makes a windowed static a link: its target, the hand cursor, a left-button release that
// opens the target (or else the window text), and the visited state once something opened.
template <class Window>
class LinkWindow : public Window {
public:
    void SetTarget(std::string target) { m_target = std::move(target); }
    const std::string& Target() const { return m_target; }
    bool Visited() const { return m_bVisited; }

    // Opens Target(); true when opened (the link then turns visited).
    bool Navigate();
    // What a left-button release does: the target, else the window text (the target is kept),
    // else a beep.
    void Click();

protected:
    template <class... WindowArgs>
    explicit LinkWindow(std::string target, WindowArgs&&... args)
        : Window(std::forward<WindowArgs>(args)...), m_target(std::move(target))
    {
        BecomeLink();
    }

    // How a link shows that it was opened; nothing by default.
    virtual void ShowVisited() {}

private:
    void BecomeLink();
    void MarkVisited();
    void OnLeftUp(wxMouseEvent& event);

    std::string m_target;  // an address or a native path, code page 1252
    bool m_bVisited = false;
};

class CStaticLink : public LinkWindow<wxGenericStaticText> {
public:
    static const wxColour kUnvisitedColour;  // RGB(0,0,255)
    static const wxColour kVisitedColour;    // RGB(128,0,128)

    // The cursor over every link: the hand, made once for the program; the arrow (an invalid
    // cursor, which leaves the default) when the desktop has no hand.
    static const wxCursor& LinkCursor();

    CStaticLink(wxWindow* parent, int id, const wxString& label, const wxPoint& pos, const wxSize& size,
                std::string target = {});

private:
    void ShowVisited() override;
};

class CBitmapLink : public LinkWindow<wxGenericStaticBitmap> {
public:
    // A picture has no window text unless one was given.
    CBitmapLink(wxWindow* parent, int id, const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size,
                std::string target = {});
};

extern template class LinkWindow<wxGenericStaticText>;
extern template class LinkWindow<wxGenericStaticBitmap>;

}  // namespace vtr
