// The references-and-comments dialog under Xvfb: the tabs of the states and of their references,
// the texts shown with one line break per line whatever the files' line ends, the ENSDF link
// opening the mass number's page through the desktop seam, and pictures of the sample's
// nuclides in both languages.
#include "dialogs/CTamrixRefDlg.h"

#include "data/Cp1252.h"
#include "data/NuclideTextFile.h"
#include "data/ReferenceFiles.h"
#include "dialogs/CStaticLink.h"
#include "platform/core/RecordingDesktop.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {
namespace {

using fixtures::NuclideRow;
using fixtures::TempDir;
using fixtures::WriteRawFile;
using vtr::testing::SaveShot;
using vtr::testing::SettleDisplay;

// Goes through UTF-8 because Utf8ToCp1252 takes that form; the result is one byte per accented
// letter, so it compares directly with expected literals such as "Isom\xE8re".
std::string Cp(const wxString& text) { return Utf8ToCp1252(std::string(text.utf8_str())); }

using vtr::testing::DialogCloser;
using DialogPtr = std::unique_ptr<CTamrixRefDlg, DialogCloser>;

// Returns the tab texts in page order, so one comparison with an expected vector checks the number
// of tabs, their texts and their order.
std::vector<std::string> TabNames(wxNotebook* book)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < book->GetPageCount(); ++i)
        names.push_back(Cp(book->GetPageText(i)));
    return names;
}

// Caesium-133 with a ground state and a first isomer (no second), caesium-134 with a ground
// state only, and reference files whose lines end as `lineEnd` says.
class TamrixRefFolder : public ::testing::Test {
protected:
    // Rows and text records run in parallel: the first record belongs to 133Cs (55 protons, 78
    // neutrons, state 0), the second to its isomer (state 1) and the third to 134Cs. Reference
    // files are left out here so that a test can also open the dialog without them.
    void SetUp() override
    {
        NuclideTextRecord ground;
        // These two digits are what the dialog turns into the link text "ENSDF 1998"; the isomer's
        // empty field leads to "No references from ENSDF" instead.
        ground.SetField(15, "98");
        NuclideTextRecord isomer;
        isomer.SetField(15, "");
        const std::vector<NuclideRow> rows = {{55, 78, 0, {}}, {55, 78, 1, {}}, {55, 79, 0, {}}};
        fixtures::WriteNuclideTableFixture(m_dir.path(), rows);
        Status s = WriteNuclideTextFiles(m_dir / kNuclideTextPath, m_dir / kNuclideTextPointerPath,
                                         {ground, isomer, NuclideTextRecord{}});
        // An exception out of SetUp fails the test and skips its body, so no dialog is opened on
        // incomplete files.
        if (!s)
            throw std::runtime_error(s.error().Message());
    }

    // Has to run before Make for the dialog to show references. A second call replaces the same
    // four files, which lets one test go through several line ends.
    void WriteReferenceFiles(std::string_view lineEnd)
    {
        // Puts the line end after each line, the last one included, so the tests also cover a file
        // whose text finishes with a break.
        auto lines = [lineEnd](std::vector<std::string_view> ls) {
            std::string s;
            for (std::string_view l : ls)
                s.append(l).append(lineEnd);
            return s;
        };
        // In "2021Kotj" the first six characters are the reference and the letters after them name
        // the updated quantities: the ground state shows "updated for T, J by 2021Ko". The 133Csm
        // line goes to the isomer alone, which therefore has one reference tab where the ground
        // state has two.
        WriteRawFile(m_dir / kUpdateReferencesPath,
                     lines({"133Cs : 2021Kotj", "133Csm : 2021Koe", "133Cs : 2021Wam"}));
        WriteRawFile(m_dir / kCommentsPath, lines({"133Cs:The only stable caesium isotope.", "133Cs:Second line."}));
        // The six-character key links a citation to the update lines, and the journal code after
        // it is replaced through the publication codes: "CHPHC 45, ..." is displayed as "Chinese
        // Physics C 45, ...".
        WriteRawFile(m_dir / kReferenceListPath,
                     lines({"2021Ko  CHPHC 45, 030001 (2021), Kondev et al.", "2021Wa  CHPHC 45, 030003 (2021)"}));
        WriteRawFile(m_dir / kPublicationCodesPath, lines({"CHPHC Chinese Physics C"}));
    }

    // The proton number is fixed at 55, so `n` and `label` must be changed together: 79 goes with
    // "134Cs" because 55 + 79 = 134. The new dialog is owned by the pointer at once, so an ASSERT
    // that leaves the test early still runs DialogCloser.
    DialogPtr Make(bool english, int n = 78, std::string label = "133Cs")
    {
        return DialogPtr(new CTamrixRefDlg(TamrixRefInput{m_dir.path(), english, 55, n, std::move(label)}));
    }

    TempDir m_dir;
};

TEST_F(TamrixRefFolder, ATabPerStateAndPerReference)
{
    WriteReferenceFiles("\r\n");
    struct Case {
        bool english;
        std::vector<std::string> states;
        std::vector<std::string> groundTabs;
        std::vector<std::string> isomerTabs;
    };
    const Case cases[] = {
        {true, {"Ground State", "First Isomeric State"}, {"Comments", "2021Ko", "2021Wa"}, {"Comments", "2021Ko"}},
        {false, {"Etat Fondamental", "Premier Isom\xE8re"}, {"Commentaires", "2021Ko", "2021Wa"},
         {"Commentaires", "2021Ko"}},
    };
    for (const Case& c : cases) {
        DialogPtr dialog = Make(c.english);
        // The French literal is split after \xE9 because a hexadecimal escape swallows every hex
        // digit that follows, and the "f" is one. "Isom\xE8re" can stay whole since "r" is not.
        EXPECT_EQ(Cp(dialog->GetTitle()), c.english ? "References and Comments" : "R\xE9" "f\xE9rences et Commentaires");
        ASSERT_EQ(TabNames(dialog->Sheet()), c.states);
        // Fatal on purpose: the lines below index both state pages.
        ASSERT_EQ(dialog->StatePages().size(), 2u);
        EXPECT_EQ(TabNames(dialog->StatePages()[0]->Sheet()), c.groundTabs);
        EXPECT_EQ(TabNames(dialog->StatePages()[1]->Sheet()), c.isomerTabs);
        // The dialog was given "133Cs"; the isomer's page adds the "m" that its lines in the
        // reference files carry.
        EXPECT_EQ(dialog->StatePages()[1]->Label(), "133Csm");
    }
}

TEST_F(TamrixRefFolder, TextsShowOneLineBreakPerLineWhateverTheFilesLineEnds)
{
    // Covers CR LF, LF alone and CR alone; the expected texts are the same for the three.
    for (std::string_view end : {"\r\n", "\n", "\r"}) {
        WriteReferenceFiles(end);
        DialogPtr dialog = Make(true);
        CIsoRefCommPage* page = dialog->StatePages()[0]->CommentsPage();
        // The two lines are joined by a single "\n" with none after the last, although the file
        // ends with a line end. The isomer's line, which stands between them in the file, is left
        // out.
        EXPECT_EQ(Cp(page->Updates()->GetValue()), "updated for T, J by 2021Ko\nupdated for M by 2021Wa");
        EXPECT_EQ(Cp(page->Comments()->GetValue()), "The only stable caesium isotope.\nSecond line.");
        // Counts the lines as the control itself sees them, so a doubled break would show up here
        // as a third line.
        EXPECT_EQ(page->Updates()->GetNumberOfLines(), 2);
        EXPECT_EQ(Cp(page->Link()->GetLabel()), "ENSDF 1998");
        const std::vector<CReferencePage*>& refs = dialog->StatePages()[0]->ReferencePages();
        ASSERT_EQ(refs.size(), 2u);
        EXPECT_EQ(Cp(refs[0]->Citation()->GetValue()), "Chinese Physics C 45, 030001 (2021), Kondev et al.");
        EXPECT_EQ(Cp(refs[1]->Citation()->GetValue()), "Chinese Physics C 45, 030003 (2021)");
    }
}

TEST_F(TamrixRefFolder, GroupTitlesAndDefaultsInBothLanguages)
{
    // No reference files: the default texts.
    struct Case {
        bool english;
        std::string_view comments, references, ensdf, updates;
    };
    const Case cases[] = {
        {true, "Comments", "References", "No references from ENSDF", "No additional references"},
        {false, "Commentaires", "R\xE9" "f\xE9rences", "Pas de r\xE9" "f\xE9rence ENSDF",
         "Pas de r\xE9" "f\xE9rence suppl\xE9mentaire"},
    };
    // The isomer's page is used because its ENSDF field is empty; with no reference files either,
    // each text on it falls back to its default and the comments tab stands alone.
    for (const Case& c : cases) {
        DialogPtr dialog = Make(c.english);
        CIsoRefCommPage* isomer = dialog->StatePages()[1]->CommentsPage();
        EXPECT_EQ(Cp(isomer->CommentsGroup()->GetLabel()), c.comments);
        EXPECT_EQ(Cp(isomer->ReferencesGroup()->GetLabel()), c.references);
        EXPECT_EQ(Cp(isomer->Link()->GetLabel()), c.ensdf);
        EXPECT_EQ(Cp(isomer->Updates()->GetValue()), c.updates);
        EXPECT_EQ(Cp(isomer->Comments()->GetValue()), "");
        EXPECT_EQ(dialog->StatePages()[1]->Sheet()->GetPageCount(), 1u);
    }
    // Written only after the loop, which needs the folder without these files. The group title
    // checked next sits on a reference page, and such a page exists only once there are
    // references.
    WriteReferenceFiles("\r\n");
    DialogPtr french = Make(false);
    EXPECT_EQ(Cp(french->StatePages()[0]->ReferencePages()[0]->Group()->GetLabel()), "R\xE9" "f\xE9rence");
    DialogPtr english = Make(true);
    EXPECT_EQ(Cp(english->StatePages()[0]->ReferencePages()[0]->Group()->GetLabel()), "Reference");
}

TEST_F(TamrixRefFolder, AClickOnTheEnsdfYearOpensThePageOfTheMassNumber)
{
    WriteReferenceFiles("\r\n");
    // Declaration order matters: locals are destroyed in reverse, so the dialog goes first, then
    // the scope that installed the recorder, then the recorder itself.
    RecordingDesktop desktop;
    ScopedDesktop scoped(desktop);
    DialogPtr dialog = Make(true);
    dialog->Show();
    SettleDisplay();
    CStaticLink* link = dialog->StatePages()[0]->CommentsPage()->Link();
    EXPECT_FALSE(link->Visited());

    // A left-button release on the link, as the mouse sends it.
    wxMouseEvent up(wxEVT_LEFT_UP);
    // A hand-made event has no sender, so the link is set as its source and the position is put
    // just inside it. HandleWindowEvent runs the handlers before it returns, so the recorded calls
    // can be read straight away.
    up.SetEventObject(link);
    up.SetPosition(wxPoint(2, 2));
    link->HandleWindowEvent(up);

    const std::vector<DesktopCall> opens = desktop.CallsOf(DesktopCall::Kind::ShellOpen);
    ASSERT_EQ(opens.size(), 1u);
    // The page name comes from the mass number, 55 + 78 = 133, hence a133.
    EXPECT_EQ(opens[0].text, "http://nuclear-data.example.org/ZOPR/ens/a133.ens");
    EXPECT_TRUE(link->Visited());
    EXPECT_TRUE(desktop.CallsOf(DesktopCall::Kind::MessageBeep).empty());
    dialog->Hide();
}

TEST_F(TamrixRefFolder, ANuclideWithoutTextRecordsGivesAnEmptySheet)
{
    WriteReferenceFiles("\r\n");
    // The table has no row for 80 neutrons, so the dialog still opens but has no state tab, even
    // though the reference files are there.
    DialogPtr absent = Make(true, 80, "135Cs");
    EXPECT_EQ(absent->Sheet()->GetPageCount(), 0u);
    // A ground state only: one state tab.
    DialogPtr single = Make(true, 79, "134Cs");
    // The text record of 134Cs is a default one, which is enough for its state to get a tab.
    EXPECT_EQ(TabNames(single->Sheet()), (std::vector<std::string>{"Ground State"}));

    // OK closes the dialog.
    single->Show();
    // The dialog is shown without being modal, so OK hides it and `single` can still be asked
    // whether it is shown.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    wxWindow* button = single->FindWindow(wxID_OK);
    ASSERT_NE(button, nullptr);
    ok.SetEventObject(button);
    button->HandleWindowEvent(ok);
    EXPECT_FALSE(single->IsShown());
}

TEST(TamrixRefMissingBase, NoEvaluatedBaseGivesAnEmptySheet)
{
    // The folder stays empty: this test does not use the fixture and so has neither nuclide table
    // nor text files.
    TempDir dir;
    DialogPtr dialog(new CTamrixRefDlg(TamrixRefInput{dir.path(), true, 26, 30, "56Fe"}));
    EXPECT_EQ(dialog->Sheet()->GetPageCount(), 0u);
}

#ifdef VANTREL_SAMPLE_FOLDER
// Every control lies inside its parent's client area and gets at least the size its text asks.
void ExpectNothingClipped(wxWindow* window, const std::string& where)
{
    // A child's rectangle is relative to its parent's client area, so the area to compare with
    // starts at (0, 0).
    const wxRect client(wxPoint(0, 0), window->GetClientSize());
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown())
            continue;
        const std::string name = where + "/" + Cp(child->GetLabel());
        // A notebook places its pages itself, so they are exempt from this test; the recursion
        // below still checks what lies on them.
        if (!dynamic_cast<wxNotebook*>(window)) {
            EXPECT_TRUE(client.Contains(child->GetRect())) << name;
        }
        if (dynamic_cast<CStaticLink*>(child) || dynamic_cast<wxButton*>(child)) {
            EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << name;
            EXPECT_GE(child->GetSize().y, child->GetBestSize().y) << name;
        }
        ExpectNothingClipped(child, name);
    }
}

TEST(TamrixRefSample, SampleNuclidesInBothLanguages)
{
    struct Shot {
        bool english;
        int z, n;
        const char* label;
        const char* name;
        std::size_t states;
    };
    const Shot shots[] = {
        {true, 73, 107, "180Ta", "CTamrixRefDlg_180Ta_en", 3},
        {false, 73, 107, "180Ta", "CTamrixRefDlg_180Ta_fr", 3},
        {true, 26, 30, "56Fe", "CTamrixRefDlg_56Fe_en", 1},
        {false, 26, 30, "56Fe", "CTamrixRefDlg_56Fe_fr", 1},
    };
    for (const Shot& s : shots) {
        DialogPtr dialog(new CTamrixRefDlg(TamrixRefInput{VANTREL_SAMPLE_FOLDER, s.english, s.z, s.n, s.label}));
        // Stops before a tab is selected if the number of states is wrong. The labels agree with
        // the numbers given: 73 + 107 = 180 and 26 + 30 = 56.
        ASSERT_EQ(dialog->Sheet()->GetPageCount(), s.states) << s.name;
        // 180Ta: show the first isomer, the one with a comment.
        if (s.states > 1)
            dialog->Sheet()->SetSelection(1);
        SaveShot(*dialog, s.name);
        dialog->Show();
        SettleDisplay();
        // Dialog units depend on the dialog's font, so the least size is converted to pixels here
        // rather than written as a pixel count.
        const wxSize templateSize = dialog->ConvertDialogToPixels(wxSize(372, 289));
        EXPECT_GE(dialog->GetClientSize().x, templateSize.x);
        EXPECT_GE(dialog->GetClientSize().y, templateSize.y);
        ExpectNothingClipped(dialog.get(), s.name);
        dialog->Hide();
    }
    // The citation tab of the evaluation, in English.
    DialogPtr dialog(new CTamrixRefDlg(TamrixRefInput{VANTREL_SAMPLE_FOLDER, true, 26, 30, "56Fe"}));
    CEtatIsoPage* ground = dialog->StatePages()[0];
    ASSERT_EQ(ground->ReferencePages().size(), 2u);
    // Tab 0 holds the comments, so tab 1 is the first reference page, index 0 in ReferencePages().
    ground->Sheet()->SetSelection(1);
    // rfind with start 0 can match only at the beginning, so a result of 0 means the citation
    // starts with this text; what follows is left open.
    EXPECT_EQ(Cp(ground->ReferencePages()[0]->Citation()->GetValue()).rfind("Chinese Physics C 45, 030001 (2021)", 0),
              0u);
    SaveShot(*dialog, "CTamrixRefDlg_56Fe_citation_en");
}
#endif

}  // namespace
}  // namespace vtr
