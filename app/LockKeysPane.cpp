/*
 * Polls the keyboard's lock lights on a timer and writes their text into one status bar pane. The
 * constructor fills the pane at once and then starts the timer, whose ticks call Update again. The
 * bar is held by reference, so it must outlive this object.
 */
#include "app/LockKeysPane.h"

#include "control/StatusTexts.h"

#include <wx/statusbr.h>
#include <wx/utils.h>

#include <dlfcn.h>

namespace vtr {

namespace {

// Five reads a second: a key's change shows within about a fifth of a second.
constexpr int kReadMilliseconds = 200;

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The lights the keyboard extension names "Caps Lock", "Num Lock" and "Scroll Lock". libX11 is
// in the process already (GTK's X11 backend); its functions are looked up rather than linked.
LockKeys ReadLockKeys()
{
    LockKeys keys;
    const wxDisplayInfo display = wxGetDisplayInfo();
    // Without an X11 display, all three keys read as off.
    if (display.type != wxDisplayX11 || display.dpy == nullptr)
        return keys;
    using InternAtom = unsigned long (*)(void*, const char*, int);
    using GetNamedIndicator = int (*)(void*, unsigned long, int*, int*, void*, int*);
    static const auto intern = reinterpret_cast<InternAtom>(dlsym(RTLD_DEFAULT, "XInternAtom"));
    static const auto light = reinterpret_cast<GetNamedIndicator>(dlsym(RTLD_DEFAULT, "XkbGetNamedIndicator"));
    if (intern == nullptr || light == nullptr)
        return keys;
    const auto isOn = [&](const char* name) {
        int on = 0;
        // The 1 asks for an existing atom only: a name the server does not know gives 0, and the
        // key counts as off.
        const unsigned long atom = intern(display.dpy, name, 1);
        return atom != 0 && light(display.dpy, atom, nullptr, &on, nullptr, nullptr) != 0 && on != 0;
    };
    keys.caps = isOn("Caps Lock");
    keys.num = isOn("Num Lock");
    keys.scroll = isOn("Scroll Lock");
    return keys;
}

}  // namespace

LockKeysPane::LockKeysPane(wxStatusBar& bar, int pane) : m_bar(bar), m_pane(pane), m_timer(this)
{
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Update(); });
    Update();
    m_timer.Start(kReadMilliseconds);
}

LockKeysPane::~LockKeysPane() { m_timer.Stop(); }

void LockKeysPane::Update()
{
    // A bar with too few fields is left alone: pane 3 needs at least four.
    if (m_pane >= m_bar.GetFieldsCount())
        return;
    const LockKeys keys = ReadLockKeys();
    const wxString text = wxString::FromAscii(LockKeysText(keys.caps, keys.num, keys.scroll).c_str());
    if (m_bar.GetStatusText(m_pane) != text)
        m_bar.SetStatusText(text, m_pane);
}

}  // namespace vtr
