// The 3D relief view through the real view on the sample installation: switched on behind the
// splash and off again with its menus, Esc that only closes an open menu, frames drawn by its
// timer, the camera keys and drag, a capture in two formats, the options rebuilding the relief,
// the Space pick into a decay chain, and a device that cannot be made. With VANTREL_WIRING_SHOTS
// set to a folder, the frames are saved there (the mass relief from the start camera, turned and
// flown in, and the E2+ relief).
#include "tests/wiring/View3DWiringFixture.h"

#include <wx/toolbar.h>

#include "app/Relief3DCanvas.h"
#include "control/Input3D.h"
#include "control/MenuTables.h"
#include "tests/support/ToolkitMessages.h"
#include "view/CommandIds.h"

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace vtr::test {

namespace {

// What GLib, GDK and GTK write to standard error while it lives (their warnings and criticals go
// there): standard error is sent to a file and put back afterwards.
class StandardErrorCapture {
public:
    explicit StandardErrorCapture(std::filesystem::path file) : m_file(std::move(file))
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int fd = ::open(m_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (m_saved >= 0 && fd >= 0)
            m_capturing = ::dup2(fd, STDERR_FILENO) >= 0;
        if (fd >= 0)
            ::close(fd);
    }
    ~StandardErrorCapture()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    bool Capturing() const { return m_capturing; }
    // The toolkit's warnings and criticals written so far ("Gtk-CRITICAL **: ...").
    std::string ToolkitWarnings() const
    {
        std::fflush(stderr);
        std::ifstream in(m_file);
        std::string line, found;
        while (std::getline(in, line))
            if (line.find("-CRITICAL **") != std::string::npos || line.find("-WARNING **") != std::string::npos)
                found += line + "\n";
        return found;
    }

private:
    std::filesystem::path m_file;
    int m_saved = -1;
    bool m_capturing = false;
};

std::string FileStart(const std::filesystem::path& file, std::size_t bytes)
{
    std::ifstream in(file, std::ios::binary);
    std::string start(bytes, '\0');
    in.read(start.data(), static_cast<std::streamsize>(bytes));
    start.resize(static_cast<std::size_t>(in.gcount()));
    return start;
}

}  // namespace

#ifdef VANTREL_SAMPLE_FOLDER
TEST_F(View3DWiringTest, TheMassReliefTurnsFliesIsCapturedAndLeavesWithItsMenus)
{
    OpenOnSample();
    const int windows = TopLevelWindows();
    MenuCommand(ID_3D_TOGGLE);
    ASSERT_TRUE(m_view->m_b3D);
    EXPECT_TRUE(m_view->m_b3DLoaded);
    EXPECT_EQ(TopLevelWindows(), windows);  // the splash is gone
    ASSERT_NE(m_view->Canvas3D(), nullptr);
    EXPECT_TRUE(m_view->Canvas3D()->IsShown());
    EXPECT_TRUE(m_view->Timer3DRunning());
    EXPECT_EQ(m_view->AcceleratorTableInForce(), kAccel3D);
    EXPECT_GT(m_view->Canvas3D()->Boxes().size(), 3000u);
    // The 3D toolbar is disabled as a whole, and every tool on it looks disabled.
    wxToolBar* bar = m_frame->GetToolBar();
    const auto toolsEnabled = [bar] {
        bar->UpdateWindowUI(wxUPDATE_UI_NONE);  // what the idle pass does
        int enabled = 0;
        for (std::size_t k = 0; k < bar->GetToolsCount(); ++k) {
            const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(k));
            enabled += !tool->IsSeparator() && tool->IsEnabled() ? 1 : 0;
        }
        return enabled;
    };
    EXPECT_FALSE(bar->IsEnabled());
    EXPECT_EQ(toolsEnabled(), 0);
    ASSERT_TRUE(WaitFrames(3));
    RgbImage frame = Frame();
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 480);
    const double startSky = SkyShare(frame);
    EXPECT_GT(startSky, 0.02);  // sky and relief both in view
    EXPECT_LT(startSky, 0.98);
    Shot("3d-mass-start");

    // A drag turns the camera; Home flies in.
    const Quatf before = m_view->m_qOrient3D;
    MouseEvent(wxEVT_MOTION, Point{300, 300});
    wxMouseEvent drag(wxEVT_MOTION);
    drag.m_x = 360;
    drag.m_y = 300;
    drag.m_leftDown = true;
    m_view->Canvas3D()->GetEventHandler()->ProcessEvent(drag);  // as the canvas receives it
    ASSERT_TRUE(WaitFrames(2));
    EXPECT_NE(m_view->m_qOrient3D, before);
    Shot("3d-mass-turned");
    const Vec3f eye = m_view->m_vEye3D;
    PressKey(WXK_HOME);
    EXPECT_NE(m_view->m_vEye3D, eye);
    ASSERT_TRUE(WaitFrames(2));
    Shot("3d-mass-flown");
    // Close to the valley around iron, looking down: the tops carry their labels.
    m_view->m_qOrient3D = Quatf{};
    m_view->m_vEye3D = Vec3f{8 * 30.0f, 70.0f, 8 * 18.0f};
    m_view->m_fDragY3D = 0.6f;
    ASSERT_TRUE(WaitFrames(2));
    Shot("3d-mass-labels");

    // Captures through the same save path as the 2D ones, by extension.
    for (const auto& [name, magic] : {std::pair{"cap.png", std::string("\x89PNG", 4)}, std::pair{"cap.bmp", std::string("BM")}}) {
        const std::filesystem::path file = ProgramFolder() / name;
        m_desktop.QueueFileChoice(file);
        MenuCommand(ID_SCREEN_CAPTURE);
        ASSERT_TRUE(WaitFrames(2));
        EXPECT_EQ(FileStart(file, magic.size()), magic) << name;
        wxImage saved(wxString::FromUTF8(file.string()));
        EXPECT_EQ(saved.GetWidth(), 640) << name;
    }

    // Esc leaves 3D for the chart shown before, with its menus; on again, the relief is reloaded.
    MenuCommand(ID_3D_TOGGLE);
    EXPECT_FALSE(m_view->m_b3D);
    EXPECT_FALSE(m_view->Canvas3D()->IsShown());
    EXPECT_FALSE(m_view->Timer3DRunning());
    EXPECT_EQ(m_view->AcceleratorTableInForce(), kAccelCharts);
    EXPECT_FALSE(m_view->m_b3DLoaded);
    EXPECT_TRUE(bar->IsEnabled());
    EXPECT_GT(toolsEnabled(), 5);
    MenuCommand(ID_3D_TOGGLE);
    EXPECT_TRUE(m_view->m_b3DLoaded);
    ASSERT_TRUE(WaitFrames(1));
}

// Real strokes through the X server (XTest): Esc that closes a menu opened on the 3D menu bar
// (by a click on its title or by F10) only closes the menu; the next Esc leaves 3D.
TEST_F(View3DWiringTest, EscThatClosesAnOpenMenuStaysIn3D)
{
    OpenOnSample();
    const StandardErrorCapture errors(ProgramFolder() / "stderr.txt");
    ASSERT_TRUE(errors.Capturing());
    MenuCommand(ID_3D_TOGGLE);
    ASSERT_TRUE(WaitFrames(1));
    // Menus of the menu bar shown; shared with the handlers, which may outlive a failed test.
    const auto open = std::make_shared<int>(0);
    m_frame->Bind(wxEVT_MENU_OPEN, [open](wxMenuEvent& event) { *open += !event.IsPopup(); event.Skip(); });
    m_frame->Bind(wxEVT_MENU_CLOSE, [open](wxMenuEvent& event) { *open -= !event.IsPopup(); event.Skip(); });
    int& menusOpen = *open;
    wxUIActionSimulator user;
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "menu opened by a click" : "menu opened by F10");
        m_frame->Raise();
        m_view->Canvas3D()->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == m_view->Canvas3D(); }));
        if (byClick) {
            const wxRect bar = m_frame->GetMenuBar()->GetScreenRect();
            user.MouseMove(bar.x + 20, bar.y + bar.height / 2);
            Pump(5);
            user.MouseClick();
        } else {
            user.Char(WXK_F10);
        }
        ASSERT_TRUE(PumpUntil([&] { return menusOpen > 0; })) << "no menu opened";
        Pump(10);
        user.Char(WXK_ESCAPE);
        EXPECT_TRUE(PumpUntil([&] { return menusOpen == 0; })) << "the menu stays open";
        Pump(20);
        EXPECT_TRUE(m_view->m_b3D);
        EXPECT_EQ(m_view->AcceleratorTableInForce(), kAccel3D);
        EXPECT_TRUE(m_view->Timer3DRunning());
        menusOpen = 0;
    }
    // With no menu open, Esc leaves 3D.
    m_view->Canvas3D()->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == m_view->Canvas3D(); }));
    user.Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !m_view->m_b3D; }));
    EXPECT_EQ(m_view->AcceleratorTableInForce(), kAccelCharts);
    // No toolkit warning on the way, nor when the frame and its menu bars go.
    m_desktop.QueueMessageAnswer(MessageAnswer::No);
    EXPECT_TRUE(CloseFrame());
    EXPECT_EQ(errors.ToolkitWarnings(), "");
}

TEST_F(View3DWiringTest, TheReliefFillsTheWindowAtEachSizeWithTheMenusOfItsLanguage)
{
    for (const wxSize size : {wxSize(1000, 740), wxSize(1920, 1080)}) {
        for (const bool english : {true, false}) {
            SCOPED_TRACE(std::to_string(size.x) + (english ? " en" : " fr"));
            OpenOnSample(size);
            MenuCommand(english ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_FRENCH);
            EXPECT_EQ(m_view->m_bEnglish, english);
            MenuCommand(ID_3D_TOGGLE);
            ASSERT_TRUE(WaitFrames(2));
            EXPECT_EQ(MenuTitlesShown().front(), "&Vantrel");
            EXPECT_EQ(MenuTitlesShown()[1], english ? "&Display" : "&Affichage");
            EXPECT_EQ(m_view->Canvas3D()->GetSize(), m_view->GetClientSize());
            EXPECT_EQ(MenuTitlesShown().size(), 4u);  // the 3D menus
            Shot("3d-mass-start-" + std::to_string(size.x));
            m_desktop.QueueMessageAnswer(MessageAnswer::No);
            ASSERT_TRUE(CloseFrame());
        }
    }
}

TEST_F(View3DWiringTest, OptionsRebuildTheReliefAndSpacePicksAColumnIntoItsChain)
{
    OpenOnSample();
    MenuCommand(ID_3D_TOGGLE);
    ASSERT_TRUE(WaitFrames(1));
    {
        ScopedModalRunner user([&](wxDialog& dialog) {
            EXPECT_TRUE(m_view->m_bModal);  // no frame behind the dialog
            EXPECT_FALSE(m_view->Timer3DRunning());
            for (const int id : {1105, 1014}) {  // E2+, 1024 x 768
                auto* radio = dynamic_cast<wxRadioButton*>(dialog.FindWindow(id));
                EXPECT_NE(radio, nullptr) << id;
                if (radio == nullptr)
                    continue;
                radio->SetValue(true);
                wxCommandEvent clicked(wxEVT_RADIOBUTTON, id);
                clicked.SetEventObject(radio);
                clicked.SetInt(1);
                radio->GetEventHandler()->ProcessEvent(clicked);
            }
            ClickInDialog(dialog, wxID_OK);
            return static_cast<int>(wxID_OK);
        });
        MenuCommand(ID_3D_SETUP);
    }
    EXPECT_EQ(m_view->m_nRelief, 2);
    EXPECT_EQ(m_view->m_n3DWidth, 1024);
    EXPECT_TRUE(m_view->Timer3DRunning());
    ASSERT_TRUE(WaitFrames(2));
    EXPECT_TRUE(m_view->m_b3DLoaded);
    EXPECT_EQ(Frame().width, 1024);
    // The E2+ relief: even-even nuclides only have a height; look at it from above the chart.
    m_view->m_vEye3D = Vec3f{8 * 60.0f, 700.0f, -300.0f};
    m_view->m_fDragY3D = 0.6f;
    ASSERT_TRUE(WaitFrames(2));
    Shot("3d-e2plus");

    PickIron();
    EXPECT_FALSE(m_view->m_b3D);
    EXPECT_EQ(m_view->m_nChartKind, kDecayChain);
    EXPECT_EQ(m_view->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_EQ(Pane(0), "Z=26   N=30 : Iron (Fe)");  // the picked nuclide, named
    EXPECT_EQ(m_view->m_nCellWidth, 171);
    EXPECT_FALSE(m_view->Canvas3D()->IsShown());
    EXPECT_FALSE(m_view->Timer3DRunning());
    EXPECT_EQ(m_view->AcceleratorTableInForce(), kAccelChain);
}

// While the relief loads, the splash keeps painting and the user can drag it.
#endif

TEST_F(View3DWiringTest, ADeviceThatCannotBeMadeLeavesTheChartWithAMessage)
{
    Open();
    const int windows = TopLevelWindows();
    m_view->InjectDeviceFailure3D(true);
    for (const bool english : {true, false}) {
        m_desktop.ClearCalls();
        MenuCommand(english ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_FRENCH);
        MenuCommand(ID_3D_TOGGLE);
        EXPECT_FALSE(m_view->m_b3D);
        EXPECT_FALSE(m_view->m_b3DLoaded);
        EXPECT_FALSE(m_view->Timer3DRunning());
        EXPECT_EQ(TopLevelWindows(), windows);  // no splash left open
        const auto messages = m_desktop.CallsOf(DesktopCall::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, english ? "Error : Cannot initialize Direct3D." : "Erreur : Impossible d'initialiser Direct3D.");
        EXPECT_EQ(m_view->AcceleratorTableInForce(), kAccelCharts);
    }
}

// The message of a context that cannot be made, as the user meets it: the splash is gone, the box
// belongs to the frame (so it stays in front of it), and the toolkit's own English box
// ("Couldn't create OpenGL context") never shows: the program's log target takes it.
TEST_F(View3DWiringTest, TheDeviceFailureMessageStandsAloneInFrontOfTheFrame)
{
    struct Snapshot {
        std::string text;
        bool splashShown = false;
        wxWindow* owner = nullptr;
    };
    class SnapshotDesktop : public RecordingDesktop {
    public:
        MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                  MessageIcon icon) override
        {
            Snapshot shot{std::string(text)};
            for (const wxWindow* w : wxTopLevelWindows)
                shot.splashShown |= w->GetName() == "VantrelSplash" && w->IsShown();
            // The window a box opened now would be modal to.
            wxMessageDialog probe(nullptr, "?");
            shot.owner = probe.GetParentForModalDialog();
            shots.push_back(shot);
            return RecordingDesktop::ShowMessage(text, caption, buttons, icon);
        }
        std::vector<Snapshot> shots;
    };

    const ModalBoxRecorder boxes;
    SnapshotDesktop desktop;
    const ScopedDesktop scope(desktop);
    Open();
    m_view->InjectDeviceFailure3D(true);
    for (const bool english : {true, false}) {
        desktop.shots.clear();
        MenuCommand(english ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_FRENCH);
        MenuCommand(ID_3D_TOGGLE);
        wxTheApp->ProcessIdle();  // where wx shows what it logged
        Pump();
        ASSERT_EQ(desktop.shots.size(), 1u);
        EXPECT_EQ(desktop.shots[0].text,
                  english ? "Error : Cannot initialize Direct3D." : "Erreur : Impossible d'initialiser Direct3D.");
        EXPECT_FALSE(desktop.shots[0].splashShown);
        EXPECT_EQ(desktop.shots[0].owner, m_frame);
        EXPECT_FALSE(m_view->m_b3D);
    }
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front();
    EXPECT_NE(m_toolkitLog.Text().find("OpenGL"), std::string::npos) << m_toolkitLog.Text();
}

}  // namespace vtr::test
