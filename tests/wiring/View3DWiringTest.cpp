// The 3D relief view through the real view on the sample installation: switched on behind the
// splash and off again with its menus, frames drawn by its timer, the camera keys and drag, a
// capture in two formats, the options rebuilding the relief, the Space pick into a decay chain,
// and a device that cannot be made. With VANTREL_WIRING_SHOTS set to a folder, the frames are
// saved there (the mass relief from the start camera, turned and flown in, and the E2+ relief).
#include "tests/wiring/WiringFixture.h"

#include <wx/toolbar.h>

#include "app/Relief3DCanvas.h"
#include "control/Input3D.h"
#include "control/MenuTables.h"
#include "tests/support/ToolkitMessages.h"
#include "view/CommandIds.h"

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vtr::test {

namespace {

constexpr std::uint32_t kSky = 0xD2D2D2;

class View3DWiringTest : public WiringTest {
protected:
    void OpenOnSample(wxSize size = wxSize(1000, 740))
    {
        for (const char* folder : {"TamrixW", "IFilesW"})
            std::filesystem::copy(std::filesystem::path(VANTREL_SAMPLE_FOLDER) / folder, ProgramFolder() / folder,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        OpenFrame();
        m_frame->SetClientSize(size);
        PumpUntil([&] { return m_view->GetClientSize() == size; });
        PaintNow();
    }
    // Runs the event loop until the 3D timer has drawn `frames` more frames.
    bool WaitFrames(int frames)
    {
        Relief3DCanvas* canvas = m_view->Canvas3D();
        if (canvas == nullptr)
            return false;
        const int target = canvas->FramesDrawn() + frames;
        return PumpUntil([&] { return canvas->FramesDrawn() >= target; }, std::chrono::seconds(20));
    }
    RgbImage Frame() { return m_view->Canvas3D()->ReadLastFrame(); }
    void Shot(const std::string& name)
    {
        const char* folder = std::getenv("VANTREL_WIRING_SHOTS");
        if (folder == nullptr || *folder == '\0')
            return;
        const RgbImage frame = Frame();
        wxImage image(frame.width, frame.height);
        std::copy(frame.pixels.begin(), frame.pixels.end(), image.GetData());
        image.SaveFile(wxString::FromUTF8((std::filesystem::path(folder) / (name + ".png")).string()),
                       wxBITMAP_TYPE_PNG);
    }
    static double SkyShare(const RgbImage& frame)
    {
        int sky = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                sky += frame.At(x, y) == kSky;
        return static_cast<double>(sky) / (frame.width * frame.height);
    }
    // Top-level windows on screen (a closed one may wait for the idle time to be deleted).
    static int TopLevelWindows()
    {
        int shown = 0;
        for (const wxWindow* w : wxTopLevelWindows)
            shown += w->IsShown();
        return shown;
    }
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

    // Straight above iron-56's top, looking down steeply: Space picks it.
    const NuclideBox3D* iron = nullptr;
    for (const NuclideBox3D& b : m_view->Canvas3D()->Boxes())
        if (b.z == 26 && b.n == 30)
            iron = &b;
    ASSERT_NE(iron, nullptr);
    const float top = std::max(iron->height, 0.0f);
    m_view->m_qOrient3D = Quatf{};
    m_view->m_fDragY3D = 1.5f;  // pitched down, short of vertical
    m_view->m_fVelocity3D = 0.0f;
    ASSERT_TRUE(WaitFrames(1));
    const Vec3f dir = m_view->m_vDir3D;
    ASSERT_LT(dir.y, -0.5f);
    const float t = 60.0f;
    m_view->m_vEye3D = Vec3f{8 * 30 + 4 - t * dir.x, top - t * dir.y, 8 * 26 + 4 - t * dir.z};
    PressKey(WXK_SPACE);
    EXPECT_FALSE(m_view->m_b3D);
    EXPECT_EQ(m_view->m_nChartKind, kDecayChain);
    EXPECT_EQ(m_view->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_EQ(Pane(0), "Z=26   N=30 : Iron (Fe)");  // the picked nuclide, named
    EXPECT_EQ(m_view->m_nCellWidth, 171);
    EXPECT_FALSE(m_view->Canvas3D()->IsShown());
    EXPECT_FALSE(m_view->Timer3DRunning());
    EXPECT_EQ(m_view->AcceleratorTableInForce(), kAccelChain);
}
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
