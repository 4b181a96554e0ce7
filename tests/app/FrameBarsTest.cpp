// The frame's bars as the user meets them: the frame goes down to its smallest size with every
// menu bar without GTK complaining that a bar was given less room than it asked for.
#include "tests/app/ShellFixture.h"

#include "app/MenuFactory.h"
#include "control/MenuTables.h"

#include <wx/utils.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace vtr::test {

namespace {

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

}  // namespace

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
