// The frame's bars as the user meets them: the last status pane follows the lock keys set on the
// keyboard (real key strokes through the X server), and the frame goes down to its smallest size
// with every menu bar without GTK complaining that a bar was given less room than it asked for.
#include "tests/app/ShellFixture.h"

#include "app/MenuFactory.h"
#include "control/MenuTables.h"

#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace vtr::test {

namespace {

// Xlib's keyboard-extension calls, looked up in the process (GTK's X11 backend loaded libX11).
using InternAtom = unsigned long (*)(void*, const char*, int);
using SetNamedIndicator = int (*)(void*, unsigned long, int, int, int, void*);
using GetNamedIndicator = int (*)(void*, unsigned long, int*, int*, void*, int*);

bool KeyboardLight(const char* name)
{
    const auto intern = reinterpret_cast<InternAtom>(dlsym(RTLD_DEFAULT, "XInternAtom"));
    const auto get = reinterpret_cast<GetNamedIndicator>(dlsym(RTLD_DEFAULT, "XkbGetNamedIndicator"));
    void* display = wxGetDisplayInfo().dpy;
    int on = 0;
    return intern && get && get(display, intern(display, name, 0), nullptr, &on, nullptr, nullptr) && on;
}

// Scroll Lock lights nothing in the X server's default key map: its light is set as the keyboard
// would set it.
bool SetKeyboardLight(const char* name, bool on)
{
    const auto intern = reinterpret_cast<InternAtom>(dlsym(RTLD_DEFAULT, "XInternAtom"));
    const auto set = reinterpret_cast<SetNamedIndicator>(dlsym(RTLD_DEFAULT, "XkbSetNamedIndicator"));
    void* display = wxGetDisplayInfo().dpy;
    return intern && set && set(display, intern(display, name, 0), 1, on ? 1 : 0, 0, nullptr) != 0;
}

// GTK's critical messages and warnings for a scope, caught instead of printed.
class GtkComplaints {
public:
    GtkComplaints()
    {
        using SetHandler = unsigned (*)(const char*, int, void (*)(const char*, int, const char*, void*), void*);
        const auto set = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "g_log_set_handler"));
        constexpr int kCriticalOrWarning = (1 << 3) | (1 << 4);  // G_LOG_LEVEL_CRITICAL | _WARNING
        if (set != nullptr)
            m_handler = set("Gtk", kCriticalOrWarning, &GtkComplaints::Record, this);
    }
    ~GtkComplaints()
    {
        using RemoveHandler = void (*)(const char*, unsigned);
        if (const auto remove = reinterpret_cast<RemoveHandler>(dlsym(RTLD_DEFAULT, "g_log_remove_handler")))
            if (m_handler != 0)
                remove("Gtk", m_handler);
    }
    GtkComplaints(const GtkComplaints&) = delete;
    GtkComplaints& operator=(const GtkComplaints&) = delete;

    bool Listening() const { return m_handler != 0; }
    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    static void Record(const char*, int, const char* message, void* self)
    {
        static_cast<GtkComplaints*>(self)->m_messages.emplace_back(message != nullptr ? message : "");
    }

    unsigned m_handler = 0;
    std::vector<std::string> m_messages;
};

// Resizes the frame's window from outside, as a window manager does for the user's drag: GTK
// itself would not make a window smaller than its contents ask for.
void ResizeAsTheUserDoes(wxFrame& frame, int width, int height)
{
    using GetWindow = void* (*)(void*);
    using GetXid = unsigned long (*)(void*);
    using ResizeWindow = int (*)(void*, unsigned long, unsigned, unsigned);
    using Flush = int (*)(void*);
    const auto window = reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    const auto xid = reinterpret_cast<GetXid>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    const auto resize = reinterpret_cast<ResizeWindow>(dlsym(RTLD_DEFAULT, "XResizeWindow"));
    const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"));
    ASSERT_TRUE(window && xid && resize && flush);
    void* display = wxGetDisplayInfo().dpy;
    resize(display, xid(window(frame.GetHandle())), static_cast<unsigned>(width), static_cast<unsigned>(height));
    flush(display);
}

std::string LastPane(const wxFrame& frame)
{
    const wxStatusBar* bar = frame.GetStatusBar();
    return std::string(bar->GetStatusText(bar->GetFieldsCount() - 1).utf8_str());
}

}  // namespace

TEST_F(ShellTest, TheLastStatusPaneShowsTheLockKeysThatAreOn)
{
    OpenFrame();
    m_frame->Raise();
    ASSERT_FALSE(KeyboardLight("Caps Lock") || KeyboardLight("Num Lock") || KeyboardLight("Scroll Lock"));
    EXPECT_TRUE(PumpUntil([&] { return LastPane(*m_frame).empty(); }));

    wxUIActionSimulator keys;
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* shown;
    };
    const Step steps[] = {
        {"Caps Lock on", [&] { keys.Char(WXK_CAPITAL); }, "CAPS"},
        {"Num Lock on", [&] { keys.Char(WXK_NUMLOCK); }, "CAPS NUM"},
        {"Scroll Lock on", [&] { SetKeyboardLight("Scroll Lock", true); }, "CAPS NUM SCRL"},
        {"Caps Lock off", [&] { keys.Char(WXK_CAPITAL); }, "NUM SCRL"},
        {"Num Lock off", [&] { keys.Char(WXK_NUMLOCK); }, "SCRL"},
        {"Scroll Lock off", [&] { SetKeyboardLight("Scroll Lock", false); }, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_TRUE(PumpUntil([&] { return LastPane(*m_frame) == step.shown; }, std::chrono::seconds(2)))
            << "shown: \"" << LastPane(*m_frame) << "\"";
    }
    // The keyboard as it was for the tests after this one.
    if (KeyboardLight("Caps Lock"))
        keys.Char(WXK_CAPITAL);
    if (KeyboardLight("Num Lock"))
        keys.Char(WXK_NUMLOCK);
    SetKeyboardLight("Scroll Lock", false);
    Pump();
}

TEST_F(ShellTest, TheFrameShrinksToItsSmallestSizeWithEveryMenuBarWithoutGtkComplaints)
{
    OpenFrame();
    const GtkComplaints complaints;
    ASSERT_TRUE(complaints.Listening());
    for (const MenuDefinition& definition : AllMenus()) {
        for (const int menu : {definition.frenchId, definition.englishId}) {
            SCOPED_TRACE(menu);
            m_frame->SetSize(1000, 740);
            ASSERT_TRUE(PumpUntil([&] { return m_frame->GetSize() == wxSize(1000, 740); }));
            ASSERT_TRUE(SetMenuAndToolBar(m_frame, menu, kToolBarGlobal, true));
            Pump();
            for (const int width : {580, 450, kFrameMinSize}) {
                ResizeAsTheUserDoes(*m_frame, width, kFrameMinSize);
                EXPECT_TRUE(PumpUntil([&] { return m_frame->GetSize() == wxSize(width, kFrameMinSize); }))
                    << m_frame->GetSize().x << " x " << m_frame->GetSize().y;
                Pump();
            }
        }
    }
    EXPECT_TRUE(complaints.Messages().empty()) << complaints.Messages().size() << " complaints, the first: "
                                               << complaints.Messages().front();
}

}  // namespace vtr::test
