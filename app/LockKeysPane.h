#pragma once
// The status bar's last pane: CAPS, NUM and SCRL while Caps Lock, Num Lock and Scroll Lock are
// on. The keyboard's lights are read from the X server's keyboard extension, now and then a few
// times a second, so the pane also follows keys pressed in another program's window.

#include <wx/event.h>
#include <wx/timer.h>

class wxStatusBar;

namespace vtr {

class LockKeysPane : public wxEvtHandler {
public:
    LockKeysPane(wxStatusBar& bar, int pane);
    ~LockKeysPane() override;
    LockKeysPane(const LockKeysPane&) = delete;
    LockKeysPane& operator=(const LockKeysPane&) = delete;

    // Reads the keys and shows them.
    void Update();

private:
    wxStatusBar& m_bar;
    int m_pane;
    wxTimer m_timer;
};

}  // namespace vtr
