// The program on its sample installation (the one the build writes into bin/): the real tables
// behind the same wiring. With VANTREL_WIRING_SHOTS set to a folder, the pictures it shows are
// also saved there as PNG files for a person to look at.

#include "tests/wiring/WiringFixture.h"

#include "control/DataFolderCheck.h"

#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "view/CommandIds.h"

#include <cstdlib>

namespace vtr::test {

namespace {

class SampleWiringTest : public ShellTest {
protected:
    void OpenOnSample(wxSize size)
    {
        m_frame = new CMainFrame(m_app, VANTREL_SAMPLE_FOLDER);
        m_view = m_frame->GetActiveView();
        m_frame->SetClientSize(size);
        m_frame->Show();
        PumpUntil([&] { return m_view->IsShownOnScreen() && m_view->GetClientSize().x > 0; });
        PaintNow();
    }
    void Shot(const std::string& name)
    {
        const char* folder = std::getenv("VANTREL_WIRING_SHOTS");
        if (folder == nullptr || *folder == '\0')
            return;
        m_view->ShownPicture().SaveFile(wxString::FromUTF8((std::filesystem::path(folder) / (name + ".png")).string()),
                                        wxBITMAP_TYPE_PNG);
    }
    std::string Pane(int pane) const
    {
        return std::string(m_frame->GetStatusBar()->GetStatusText(pane).utf8_str());
    }
    void Send(wxEvent& event) { m_view->HandleWindowEvent(event); }
};

TEST_F(SampleWiringTest, IronFiftySixInBothChartsAndBothLanguages)
{
    ASSERT_TRUE(std::filesystem::exists(ResolveDataPath(VANTREL_SAMPLE_FOLDER, kNuclideTablePath)))
        << "build the vantrel_sample_installation target";
    OpenOnSample(wxSize(1200, 800));
    EXPECT_EQ(Pane(1), "Number of displayed nuclides : 3558");
    Shot("global-en");

    wxMouseEvent move(wxEVT_MOTION);
    move.m_x = 30 * m_view->m_nCellWidth + 1;
    move.m_y = (120 - 26) * m_view->m_nCellHeight + 1;
    Send(move);
    EXPECT_EQ(Pane(0), "Z=26   N=30 : Iron (Fe)");
    m_view->Update();
    Pump(3);
    Shot("global-en-hover-fe56");

    wxMouseEvent up(wxEVT_LEFT_UP);
    up.m_x = move.m_x;
    up.m_y = move.m_y;
    Send(up);
    PaintNow();
    EXPECT_EQ(m_view->m_nChartKind, 1);
    EXPECT_GT(m_view->m_nDisplayed, 100);
    EXPECT_EQ(Pane(1), "Number of displayed nuclides/isomers : " + std::to_string(m_view->m_nDisplayed));
    Shot("regional-en-fe56");

    wxCommandEvent french(wxEVT_MENU, ID_LANGUAGE_FRENCH);
    m_frame->HandleWindowEvent(french);
    PaintNow();
    EXPECT_EQ(Pane(1), "Nombre de nucl\xC3\xA9ides/isom\xC3\xA8res affich\xC3\xA9s : " + std::to_string(m_view->m_nDisplayed));
    Shot("regional-fr-fe56");

    // Zoomed in to the widest cells: every text line of a state.
    for (int k = 0; k < 6; ++k) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = 120;
        wheel.m_wheelDelta = 120;
        wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        Send(wheel);
    }
    PaintNow();
    EXPECT_GT(m_view->m_nCellWidth, 170);
    Shot("regional-fr-fe56-zoomed");

    wxCommandEvent global(wxEVT_MENU, ID_GLOBAL_CHART);
    m_frame->HandleWindowEvent(global);
    PaintNow();
    EXPECT_EQ(Pane(1), "Nombre de nucl\xC3\xA9ides affich\xC3\xA9s : 3558");
    Shot("global-fr");
}

}  // namespace

// The installation built with the program is sound: the start-up check says nothing about it.
TEST(SampleInstallationCheck, TheBuiltInstallationHasNoDamagedFile)
{
    const std::vector<DataFileProblem> problems = FindDataFileProblems(VANTREL_SAMPLE_FOLDER);
    for (const DataFileProblem& p : problems)
        ADD_FAILURE() << p.file << ": " << p.english;
}

}  // namespace vtr::test
