// The 3D relief's loading through the real view on the sample installation: the splash keeps
// painting and can be dragged while the relief loads, and a relief kept after a pick is made
// again when its colouring or base changed.
#include "tests/wiring/View3DWiringFixture.h"

#include "view/CommandIds.h"

#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/weakref.h>

#include <dlfcn.h>

#include <functional>

namespace vtr::test {

namespace {

// Pointer strokes queued at the X server (XTest) without waiting for the program to handle them,
// as a user's hand goes on while the program is busy. libXtst is there for wx's own simulator,
// which waits for each stroke to be handled instead.
class QueuedPointer {
public:
    QueuedPointer()
        : m_motion(reinterpret_cast<Motion>(dlsym(RTLD_DEFAULT, "XTestFakeMotionEvent"))),
          m_button(reinterpret_cast<Button>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"))),
          m_flush(reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"))),
          m_display(wxGetDisplay())
    {
    }
    bool Ready() const { return m_motion != nullptr && m_button != nullptr && m_flush != nullptr && m_display != nullptr; }
    void MoveTo(wxPoint p) const
    {
        m_motion(m_display, -1, p.x, p.y, 0);
        m_flush(m_display);
    }
    void LeftButton(bool down) const
    {
        m_button(m_display, 1, down ? 1 : 0, 0);
        m_flush(m_display);
    }

private:
    using Motion = int (*)(void*, int, int, int, unsigned long);
    using Button = int (*)(void*, unsigned, int, unsigned long);
    using Flush = int (*)(void*);
    Motion m_motion;
    Button m_button;
    Flush m_flush;
    void* m_display;
};

// Watches the splash while the relief loads (from the moment the 3D window exists until the
// relief is loaded): its paints and where it stands. As the loading begins it asks for a paint
// of the splash and presses the button on it; each step of the drag that the splash handles
// queues the next one (the move, then the release). Only a loading that lets the splash handle
// its events again and again paints and moves it before the end.
class SplashWatch : public wxEventFilter {
public:
    explicit SplashWatch(const CVantrelView& view) : m_view(view) { wxEvtHandler::AddFilter(this); }
    ~SplashWatch() override
    {
        wxEvtHandler::RemoveFilter(this);
        if (m_buttonDown)
            m_pointer.LeftButton(false);  // never left pressed for the tests after
    }
    SplashWatch(const SplashWatch&) = delete;
    SplashWatch& operator=(const SplashWatch&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (window == nullptr || !m_pointer.Ready())
            return Event_Skip;
        const wxEventType type = event.GetEventType();
        if (window->GetName() == "VantrelSplash") {
            m_splash = window;
            if (!m_asked || !Loading())
                return Event_Skip;
            m_paintsWhileLoading += type == wxEVT_PAINT;
            m_movedWhileLoading = m_movedWhileLoading || window->GetScreenPosition() != m_start;
            if (type == wxEVT_LEFT_DOWN) {
                m_pointer.MoveTo(m_grab + wxPoint(60, 40));
            } else if (type == wxEVT_MOTION && m_buttonDown && static_cast<wxMouseEvent&>(event).LeftIsDown()) {
                m_pointer.LeftButton(false);
                m_buttonDown = false;
            }
        } else if (!m_asked && m_splash != nullptr && Loading() && window == m_view.Canvas3D()) {
            m_asked = true;
            m_start = m_splash->GetScreenPosition();
            m_splash->Refresh();
            const wxRect r = m_splash->GetScreenRect();
            m_grab = wxPoint(r.x + r.width / 2, r.y + r.height / 2);
            m_pointer.MoveTo(m_grab);
            m_pointer.LeftButton(true);
            m_buttonDown = true;
        }
        return Event_Skip;
    }

    bool PointerReady() const { return m_pointer.Ready(); }

    bool m_asked = false;
    int m_paintsWhileLoading = 0;
    bool m_movedWhileLoading = false;

private:
    bool Loading() const { return m_view.Canvas3D() != nullptr && !m_view.m_b3DLoaded; }

    const CVantrelView& m_view;
    const QueuedPointer m_pointer;
    wxWeakRef<wxWindow> m_splash;
    wxPoint m_start;
    wxPoint m_grab;
    bool m_buttonDown = false;
};

}  // namespace

#ifdef VANTREL_SAMPLE_FOLDER
TEST_F(View3DWiringTest, TheSplashPaintsAndMovesWhileTheReliefLoads)
{
    OpenOnSample();
    SplashWatch watch(*m_view);
    MenuCommand(ID_3D_TOGGLE);
    ASSERT_TRUE(m_view->m_b3D);
    ASSERT_TRUE(watch.PointerReady());
    ASSERT_TRUE(watch.m_asked) << "no splash while the 3D window was made";
    EXPECT_GE(watch.m_paintsWhileLoading, 1);
    EXPECT_TRUE(watch.m_movedWhileLoading);
    // The frame takes clicks and keys again.
    EXPECT_TRUE(m_frame->IsEnabled());
    ASSERT_TRUE(WaitFrames(1));
}

// A Space pick leaves 3D and keeps the relief. A colouring or a base changed before 3D comes
// back makes it again: each column has the colour of its 2D cell, as a relief made afresh has.
TEST_F(View3DWiringTest, AReliefKeptByAPickIsMadeAgainForANewColouringOrBase)
{
    const auto theoreticalBase = [this] {
        ScopedModalRunner user([](wxDialog& dialog) {
            ClickInDialog(dialog, wxID_OK);  // the default pair
            return static_cast<int>(wxID_OK);
        });
        MenuCommand(ID_BASE_KELBRIN);
        ASSERT_EQ(m_view->m_nBase, kTheoreticalBase);
    };
    struct Case {
        const char* what;
        std::function<void()> before;
        int change;
    };
    const Case cases[] = {
        {"decay colouring, then half-lives", [] {}, ID_DATA_HALF_LIFE},
        {"theoretical base, then the evaluated one", theoreticalBase, ID_BASE_TAMRIX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenOnSample();
        c.before();
        MenuCommand(ID_3D_TOGGLE);
        ASSERT_TRUE(m_view->m_b3D);
        ASSERT_TRUE(WaitFrames(1));
        const auto first = ColumnColours();
        PickIron();
        ASSERT_EQ(m_view->m_nChartKind, kDecayChain);
        MenuCommand(ID_GLOBAL_CHART);
        MenuCommand(c.change);
        PaintNow();
        const Rgb ironCell = ShownPixel(GlobalCell(26, 30));

        MenuCommand(ID_3D_TOGGLE);
        ASSERT_TRUE(m_view->m_b3D);
        ASSERT_TRUE(WaitFrames(1));
        const auto shown = ColumnColours();
        EXPECT_TRUE(shown != first) << "the relief keeps the colours it had before the change";
        ASSERT_EQ(shown.count({26, 30}), 1u);
        EXPECT_TRUE(SameColour(shown.at({26, 30}), ironCell)) << "iron-56 " << ::testing::PrintToString(shown.at({26, 30}))
                                                             << ", its cell " << ::testing::PrintToString(ironCell);
        // Off (which lets the relief go) and on again: made afresh.
        MenuCommand(ID_3D_TOGGLE);
        MenuCommand(ID_3D_TOGGLE);
        ASSERT_TRUE(WaitFrames(1));
        EXPECT_TRUE(ColumnColours() == shown) << "a relief made afresh has other colours";
        m_desktop.QueueMessageAnswer(MessageAnswer::No);
        ASSERT_TRUE(CloseFrame());
    }
}
#endif

}  // namespace vtr::test
