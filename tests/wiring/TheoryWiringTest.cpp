// The theoretical-mass base through the real view on the sample installation, its dialogs played
// as a user would: two theories compared on the global and regional charts, the scale, the
// driplines and the shape contour switched on and off, the masses of one nuclide in every
// theory from the information page, a missing base reported, and a saved theoretical base with
// driplines brought back after a restart through the real settings file. With
// VANTREL_WIRING_SHOTS set to a folder, the pictures are saved there in both languages and at
// two window sizes. AME2020 is compared with every model of the sample.
#include "tests/wiring/WiringFixture.h"

#include "control/MenuTables.h"
#include "data/ConfigFile.h"
#include "data/TheoryFiles.h"
#include "dialogs/CDriplineDlg.h"
#include "dialogs/CKelbrinDlg.h"
#include "dialogs/CTheoData.h"
#include "dialogs/CTheoScale.h"
#include "view/CommandIds.h"

#include <wx/listbox.h>
#include <wx/slider.h>

#include <cstdlib>
#include <filesystem>

namespace vtr::test {

namespace {

void Choose(wxDialog& dialog, int listId, int index)
{
    auto* list = dynamic_cast<wxListBox*>(dialog.FindWindow(listId));
    ASSERT_NE(list, nullptr) << listId;
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, listId);
    event.SetEventObject(list);
    event.SetInt(index);
    list->GetEventHandler()->ProcessEvent(event);
}

constexpr int kFirstList = 1077;
constexpr int kSecondList = 1081;
constexpr int kScaleSlider = 1068;
constexpr int kFrdm95 = 4;

class TheoryWiringTest : public WiringTest {
protected:
    void Shot(const std::string& name)
    {
        const char* folder = std::getenv("VANTREL_WIRING_SHOTS");
        if (folder == nullptr || *folder == '\0')
            return;
        PaintNow();
        const wxSize size = m_view->GetClientSize();
        m_view->ShownPicture().SaveFile(
            wxString::FromUTF8((std::filesystem::path(folder) /
                                (name + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png"))
                                   .string()),
            wxBITMAP_TYPE_PNG);
    }
    // The pair dialog played: the two theories chosen, then OK.
    void ComparePair(int command, int first, int second)
    {
        int opened = 0;
        ScopedModalRunner user([&](wxDialog& dialog) {
            ++opened;
            EXPECT_NE(dynamic_cast<CKelbrinDlg*>(&dialog), nullptr);
            Choose(dialog, kFirstList, first);
            Choose(dialog, kSecondList, second);
            ClickInDialog(dialog, wxID_OK);
            return static_cast<int>(wxID_OK);
        });
        MenuCommand(command);
        EXPECT_EQ(opened, 1);
    }
    // The dripline or shape dialog played.
    void PickTheory(int command, int theory, const char* caption)
    {
        int opened = 0;
        ScopedModalRunner user([&](wxDialog& dialog) {
            ++opened;
            EXPECT_NE(dynamic_cast<CDriplineDlg*>(&dialog), nullptr);
            EXPECT_EQ(std::string(dialog.GetTitle().utf8_str()), caption);
            Choose(dialog, kFirstList, theory);
            ClickInDialog(dialog, wxID_OK);
            return static_cast<int>(wxID_OK);
        });
        MenuCommand(command);
        EXPECT_EQ(opened, 1);
    }
    // The scale dialog played: the slider moved to `scale`, then OK.
    void ChooseScale(int scale)
    {
        ScopedModalRunner user([scale](wxDialog& dialog) {
            auto* slider = dynamic_cast<wxSlider*>(dialog.FindWindow(kScaleSlider));
            EXPECT_NE(slider, nullptr);
            if (slider != nullptr) {
                slider->SetValue(scale);
                wxCommandEvent moved(wxEVT_SLIDER, kScaleSlider);
                moved.SetEventObject(slider);
                moved.SetInt(scale);
                slider->GetEventHandler()->ProcessEvent(moved);
            }
            ClickInDialog(dialog, wxID_OK);
            return static_cast<int>(wxID_OK);
        });
        MenuCommand(ID_THEORY_SCALE);
    }
    // A command that must not open a dialog.
    void NoDialog(int command)
    {
        ScopedModalRunner user([](wxDialog& dialog) {
            ADD_FAILURE() << "a dialog opened: " << dialog.GetTitle();
            return static_cast<int>(wxID_CANCEL);
        });
        MenuCommand(command);
    }
    bool MenuShows(const std::string& title) const
    {
        for (const std::string& t : MenuTitlesShown())
            if (t.find(title) != std::string::npos)
                return true;
        return false;
    }
};

}  // namespace

#ifdef VANTREL_SAMPLE_FOLDER
TEST_F(TheoryWiringTest, TwoModelsComparedWithDriplinesAndShapeInBothCharts)
{
    for (const wxSize size : {wxSize(1000, 740), wxSize(1920, 1080)}) {
        SCOPED_TRACE(size.x);
        OpenOnSample(size);
        ComparePair(ID_BASE_KELBRIN, 0, kFrdm95);
        ASSERT_EQ(m_view->m_nBase, kTheoreticalBase);
        EXPECT_EQ(m_view->m_strTheory1, "AME2020");
        EXPECT_EQ(m_view->m_strTheory2, "FRDM95");
        EXPECT_EQ(m_view->m_nScale, 4);
        EXPECT_TRUE(MenuShows("Theory"));
        PaintNow();
        EXPECT_GT(m_view->m_nDisplayed, 2000);
        // Iron-56's cell has the colour of its deviation class.
        const int fe = m_view->LookUpNuclideClass({26, 30}).colourClass;
        ASSERT_GE(fe, 1);
        EXPECT_TRUE(SameColour(ShownPixel(GlobalCell(26, 30)), ClassColour(fe)));
        Shot("theory-en-ame-frdm");

        // The base command again opens no dialog.
        NoDialog(ID_BASE_KELBRIN);

        PickTheory(ID_DRIPLINES, kFrdm95, "Theorical driplines");
        EXPECT_TRUE(m_view->m_bShowDriplines);
        EXPECT_EQ(m_view->m_strDripCaption, "FRDM95");
        PickTheory(ID_SHAPE, kFrdm95, "Shape");
        EXPECT_TRUE(m_view->m_bShowShape);
        EXPECT_EQ(m_view->m_nContour, kFrdm95);
        Shot("theory-en-ame-frdm-driplines-shape");

        // Two models, on the widest scale.
        ComparePair(ID_THEORY_CHANGE, kFrdm95, 1);
        EXPECT_EQ(m_view->m_nTheory1, kFrdm95);
        EXPECT_EQ(m_view->m_nTheory2, 1);
        ChooseScale(6);
        EXPECT_EQ(m_view->m_nScale, 6);
        EXPECT_EQ(m_view->m_nDevEdges[7], 2560);
        Shot("theory-en-frdm-model1-scale6");

        // The regional chart at iron-56 in the theoretical base, then its page: the masses of
        // iron-56 in every theory.
        Hover(GlobalCell(26, 30));
        LeftClick(GlobalCell(26, 30));
        PaintNow();
        ASSERT_EQ(m_view->m_nChartKind, kRegionalChart);
        EXPECT_TRUE(MenuShows("Theory"));
        Shot("theory-en-regional-fe56");
        std::string caption;
        {
            ScopedModalRunner user([&](wxDialog& dialog) {
                EXPECT_NE(dynamic_cast<CTheoData*>(&dialog), nullptr);
                caption = std::string(dialog.GetTitle().utf8_str());
                return static_cast<int>(wxID_OK);
            });
            PressKey(WXK_RETURN);
            PaintNow();
            PumpUntil([&] { return !caption.empty(); });
        }
        EXPECT_EQ(caption, "Theoretical data for 56Fe");
        EXPECT_EQ(m_view->m_nChartKind, kRegionalChart);

        // French, then the driplines and the shape off again without a dialog.
        MenuCommand(ID_LANGUAGE_FRENCH);
        PaintNow();
        Shot("theory-fr-regional-fe56");
        MenuCommand(ID_GLOBAL_CHART);
        PaintNow();
        Shot("theory-fr-frdm-model1-scale6");
        NoDialog(ID_DRIPLINES);
        NoDialog(ID_SHAPE);
        EXPECT_FALSE(m_view->m_bShowDriplines);
        EXPECT_FALSE(m_view->m_bShowShape);
        MenuCommand(ID_LANGUAGE_ENGLISH);
        m_desktop.QueueMessageAnswer(MessageAnswer::No);  // the settings are not saved
        ASSERT_TRUE(CloseFrame());
    }
}

// AME2020 against each model of the sample looks like a model's deviations: on the widest
// scale (bins of 320 keV doubling out to 2.56 MeV) nearly every measured nuclide falls inside
// the outer bins, and both sides of zero are used; a table that lost its signs or digits paints
// nearly everything in one outer bin.
TEST_F(TheoryWiringTest, AmeAgainstEveryModelShowsAModelsDeviations)
{
    auto table = ReadTheoryFile(std::filesystem::path(VANTREL_SAMPLE_FOLDER) / "KelbrinW" / "Theo.bin");
    ASSERT_TRUE(table) << table.error().Message();
    ASSERT_GE(table->theories.size(), 2u);
    OpenOnSample(wxSize(1000, 740));
    for (int t = 1; t < static_cast<int>(table->theories.size()); ++t) {
        const std::string name = table->theories[static_cast<std::size_t>(t)].name;
        SCOPED_TRACE(name);
        ComparePair(t == 1 ? ID_BASE_KELBRIN : ID_THEORY_CHANGE, 0, t);
        ASSERT_EQ(m_view->m_nTheory2, t);
        if (t == 1)
            ChooseScale(6);
        ASSERT_EQ(m_view->m_nScale, 6);
        PaintNow();
        int compared = 0, outer = 0, below = 0, above = 0;
        for (const TheoryRecord& r : table->records) {
            if (r.masses[0] == 0 || r.masses[static_cast<std::size_t>(t)] == 0)
                continue;
            const int c = m_view->LookUpNuclideClass({r.z, r.n}).colourClass;
            if (c < 1 || c > 9)
                continue;
            ++compared;
            outer += c == 1 || c == 9;
            below += c <= 4;
            above += c >= 6;
        }
        EXPECT_GT(compared, 2000);
        EXPECT_LT(outer, compared / 10) << outer << " of " << compared << " in the outer bins";
        EXPECT_GT(below, compared / 50);
        EXPECT_GT(above, compared / 50);
        Shot("theory-en-ame-" + name);
    }
    m_desktop.QueueMessageAnswer(MessageAnswer::No);
    ASSERT_TRUE(CloseFrame());
}

TEST_F(TheoryWiringTest, ASavedTheoreticalBaseWithDriplinesComesBackAfterARestart)
{
    ConfigRecord saved;
    saved.base = kTheoreticalBase;
    saved.showDriplines = 1;
    for (const char* folder : {"TamrixW", "IFilesW", "KelbrinW"})
        std::filesystem::copy(std::filesystem::path(VANTREL_SAMPLE_FOLDER) / folder, ProgramFolder() / folder,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    WriteBytes(ProgramFolder() / "config.cfg", EncodeConfigRecord(saved));
    std::vector<std::string> asked;
    {
        ScopedModalRunner user([&](wxDialog& dialog) {
            asked.push_back(std::string(dialog.GetTitle().utf8_str()));
            if (dynamic_cast<CDriplineDlg*>(&dialog) != nullptr) {
                Choose(dialog, kFirstList, kFrdm95);
            } else {
                Choose(dialog, kFirstList, 2);
                Choose(dialog, kSecondList, kFrdm95);
            }
            ClickInDialog(dialog, wxID_OK);
            return static_cast<int>(wxID_OK);
        });
        OpenFrame();
    }
    // The dripline theory is asked first, then the pair, in the language saved (English).
    EXPECT_EQ(asked, (std::vector<std::string>{"Theorical driplines", "Theory Comparison"}));
    EXPECT_EQ(m_view->m_nBase, kTheoreticalBase);
    EXPECT_EQ(m_view->m_nTheory1, 2);
    EXPECT_EQ(m_view->m_nTheory2, kFrdm95);
    EXPECT_TRUE(m_view->m_bShowDriplines);
    EXPECT_EQ(m_view->m_strDripCaption, "FRDM95");
    EXPECT_TRUE(MenuShows("Theory"));
    ASSERT_TRUE(CloseFrame());  // saved again, as the user answers Yes

    // Cancelled at start: the evaluated base and no driplines.
    {
        ScopedModalRunner user([](wxDialog&) { return static_cast<int>(wxID_CANCEL); });
        OpenFrame();
    }
    EXPECT_EQ(m_view->m_nBase, kEvaluatedBase);
    EXPECT_FALSE(m_view->m_bShowDriplines);
}

TEST_F(TheoryWiringTest, AMissingMassIndexIsReportedAndTheBaseStays)
{
    Open();
    std::filesystem::create_directories(ProgramFolder() / "KelbrinW");
    std::filesystem::copy(std::filesystem::path(VANTREL_SAMPLE_FOLDER) / "KelbrinW" / "Theo.bin",
                          ProgramFolder() / "KelbrinW" / "Theo.bin");
    {
        ScopedModalRunner user([](wxDialog& dialog) {
            ClickInDialog(dialog, wxID_OK);
            return static_cast<int>(wxID_OK);
        });
        MenuCommand(ID_BASE_KELBRIN);
    }
    EXPECT_EQ(m_view->m_nBase, kEvaluatedBase);
    const auto messages = m_desktop.CallsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("Theofat.bin: the file is missing."), std::string::npos) << messages[0].text;

    // Without Theo.bin there is no theory to choose: OK is disabled.
    std::filesystem::remove_all(ProgramFolder() / "KelbrinW");
    ScopedModalRunner user([](wxDialog& dialog) {
        EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
        return static_cast<int>(wxID_CANCEL);
    });
    MenuCommand(ID_BASE_KELBRIN);
    EXPECT_EQ(m_view->m_nBase, kEvaluatedBase);
}
#endif

}  // namespace vtr::test
