/*
 * These tests drive the nuclide entry dialog without a modal loop: they fill the entry line, send
 * the OK or Enter event, then read the dialog's state directly. A first entry that names a nuclide
 * closes the dialog with a result, while a bare mass number moves it to a second phase that asks
 * for protons or symbol. A failed entry clears the line and leaves the phase as it was.
 * StdDlgFolder supplies the data files and has to exist before a dialog is made on its path.
 * Messages are caught by a RecordingDesktop, so the tests can check which ones appeared, or that
 * none did.
 */
#include "dialogs/CSautStdDlg.h"

#include "data/Cp1252.h"
#include "platform/core/RecordingDesktop.h"
#include "tests/control/ElementNamesToZinc.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <filesystem>
#include <memory>
#include <string>

namespace vtr {
namespace {

using vtr::testing::SaveShot;
using vtr::testing::SettleDisplay;

using vtr::testing::Click;
using vtr::testing::Cp;

using vtr::testing::DialogCloser;
using DialogPtr = std::unique_ptr<CSautStdDlg, DialogCloser>;

// A program folder with element names up to zinc and a small nuclide table.
class StdDlgFolder {
public:
    // Each row starts with protons, then neutrons: {26, 30} is mass 56, iron. What is left out
    // matters as much, because the not-found tests rely on it: there is no 8n, no 300fe and no
    // mass 56 with 25 protons.
    StdDlgFolder()
    {
        testing::WriteElementNamesToZinc(m_dir.path());
        fixtures::WriteNuclideTableFixture(m_dir.path(), {
            {0, 1, 0, {}}, {1, 0, 0, {}}, {7, 7, 0, {}}, {26, 30, 0, {}}, {26, 30, 1, {}}, {27, 29, 0, {}},
        });
    }
    // The path belongs to a folder that must stay alive as long as a dialog may read from it, so
    // each test declares the folder before its dialogs.
    const std::filesystem::path& path() const { return m_dir.path(); }

private:
    fixtures::TempDir m_dir;
};

// The dialog has no parent, so the returned pointer is its sole owner and DialogCloser ends its
// life. With selectNuclide false the same dialog serves the decay chain command.
DialogPtr Make(const std::filesystem::path& folder, bool english, bool selectNuclide = true)
{
    return DialogPtr(new CSautStdDlg(nullptr, StandardSelectionInput{folder, english, selectNuclide}));
}

// Gives null if the id is not found or belongs to another kind of window. TypeAndOk and
// TypeAndEnter check for that before they use the result.
wxTextCtrl* Entry(wxWindow* dialog)
{
    return dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CSautStdDlg::kEntryId));
}

wxStaticText* Prompt(wxWindow* dialog)
{
    return dynamic_cast<wxStaticText*>(dialog->FindWindow(CSautStdDlg::kPromptId));
}

// Types a text into the entry line and confirms it with the OK button.
void TypeAndOk(wxWindow* dialog, const wxString& text)
{
    wxTextCtrl* entry = Entry(dialog);
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
    // failure recorded.
    ASSERT_NE(entry, nullptr);
    entry->SetValue(text);
    Click(dialog, wxID_OK);
}

// Types a text and presses Enter in the entry line.
void TypeAndEnter(wxWindow* dialog, const wxString& text)
{
    wxTextCtrl* entry = Entry(dialog);
    ASSERT_NE(entry, nullptr);
    entry->SetValue(text);
    // The event is built by hand, so the sender and text that a real key press would carry have to
    // be filled in. As a command event it can travel from the entry line up to the dialog if the
    // line itself does not handle it.
    wxCommandEvent event(wxEVT_TEXT_ENTER, CSautStdDlg::kEntryId);
    event.SetEventObject(entry);
    event.SetString(entry->GetValue());
    entry->HandleWindowEvent(event);
}

// Language chooses prompt, Cancel label and caption, while the command changes only the caption:
// both English rows share one prompt, but differ in "Select Nuclide" and "Decay Chains".
TEST(CSautStdDlgTest, CaptionPromptAndCancelByLanguageAndCommand)
{
    StdDlgFolder folder;
    struct Case {
        bool english;
        bool selectNuclide;
        const char* caption;
        const char* prompt;
        const char* cancel;
    };
    const Case cases[] = {
        {true, true, "Select Nuclide", "Please enter the nuclide's name :", "Cancel"},
        {false, true, "Selectionner Noyau", "Entrez le nom du noyau :", "Annuler"},
        {true, false, "Decay Chains", "Please enter the nuclide's name :", "Cancel"},
        {false, false, "Filiations", "Entrez le nom du noyau :", "Annuler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        DialogPtr dialog = Make(folder.path(), c.english, c.selectNuclide);
        EXPECT_EQ(dialog->GetTitle(), Cp(c.caption));
        ASSERT_NE(Prompt(dialog.get()), nullptr);
        EXPECT_EQ(Prompt(dialog.get())->GetLabel(), Cp(c.prompt));
        EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel(), Cp(c.cancel));
        EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), "OK");
        EXPECT_EQ(dialog->SelectsNuclide(), c.selectNuclide);
        EXPECT_EQ(dialog->Phase(), StandardPhase::FirstEntry);
        EXPECT_TRUE(Entry(dialog.get())->IsEmpty());
    }
}

// Letter case and the number of spaces between mass and symbol make no difference: all four
// spellings give 26 protons and 30 neutrons.
TEST(CSautStdDlgTest, NuclideTypedInOneEntryClosesWithIt)
{
    StdDlgFolder folder;
    // The recorder is declared before the scope that uses it, so it is destroyed after it.
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    for (const char* typed : {"56fe", "56 FE", "56Fe", "56   fe"}) {
        SCOPED_TRACE(typed);
        DialogPtr dialog = Make(folder.path(), true);
        dialog->Show();
        TypeAndOk(dialog.get(), typed);
        // The dialog was shown, not run modally, so its end is seen in its visibility and return
        // code.
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        EXPECT_EQ(dialog->Result().nuclide, (NuclideId{26, 30}));
    }
    EXPECT_TRUE(desktop.Calls().empty());
}

TEST(CSautStdDlgTest, EnterInTheEntryLineRunsTheEntry)
{
    StdDlgFolder folder;
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    DialogPtr dialog = Make(folder.path(), false);
    dialog->Show();
    // N after mass 14 must be read as nitrogen, {7, 7}, although n also stands for the neutron
    // when the mass is 1.
    TypeAndEnter(dialog.get(), "14 N");
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->Result().nuclide, (NuclideId{7, 7}));
}

TEST(CSautStdDlgTest, MassNumberThenProtonsOrSymbol)
{
    StdDlgFolder folder;
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    for (const bool english : {true, false}) {
        for (const char* second : {"26", "fe", "FE"}) {
            SCOPED_TRACE(std::string(second) + (english ? " en" : " fr"));
            // A new dialog for each combination, since the previous one has closed and each run
            // has to begin in the first phase.
            DialogPtr dialog = Make(folder.path(), english);
            dialog->Show();
            TypeAndOk(dialog.get(), "56");
            EXPECT_TRUE(dialog->IsShown());
            // A mass number alone does not settle the nuclide, so the dialog stays open, keeps 56
            // and asks again with that number in the prompt. The second entry completes it: 26
            // protons leave 56 - 26 = 30 neutrons, and fe or FE leads to the same pair.
            EXPECT_EQ(dialog->Phase(), StandardPhase::ProtonsOrSymbol);
            EXPECT_EQ(dialog->MassNumber(), 56);
            EXPECT_EQ(Prompt(dialog.get())->GetLabel(), Cp(StandardSelectionProtonsPrompt(english, "56")));
            EXPECT_TRUE(Entry(dialog.get())->IsEmpty());
            EXPECT_FALSE(dialog->Result().nuclide.has_value());

            TypeAndOk(dialog.get(), second);
            EXPECT_FALSE(dialog->IsShown());
            EXPECT_EQ(dialog->Result().nuclide, (NuclideId{26, 30}));
        }
    }
    EXPECT_TRUE(desktop.Calls().empty());
}

// The mass number decides what n means, and 0 protons is treated like n. With mass 14 both give
// nitrogen {7, 7}, not a nuclide of 14 neutrons; with mass 1 both give the neutron {0, 1}.
TEST(CSautStdDlgTest, NeutronAndNitrogenAfterTheMassNumber)
{
    StdDlgFolder folder;
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    struct Case {
        const char* mass;
        const char* second;
        NuclideId expected;
    };
    const Case cases[] = {{"14", "n", {7, 7}}, {"14", "0", {7, 7}}, {"1", "n", {0, 1}}, {"1", "0", {0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mass) + " then " + c.second);
        DialogPtr dialog = Make(folder.path(), true);
        TypeAndOk(dialog.get(), c.mass);
        TypeAndOk(dialog.get(), c.second);
        EXPECT_EQ(dialog->Result().nuclide, c.expected);
    }
}

TEST(CSautStdDlgTest, EntriesNotFoundShowTheirMessageAndClearTheLine)
{
    StdDlgFolder folder;
    struct Case {
        bool english;
        const char* typed;
        const char* message;
    };
    // The messages quote the entry in lower case, so FE56 comes back as fe56, and with the mass in
    // front only the letters are blamed: 56xx reports xx. An empty entry counts as an empty
    // symbol, hence the two spaces in its message. 1000 is refused at once and never reaches the
    // second phase, unlike the 256 used for the screenshots.
    const Case cases[] = {
        {true, "56xx", "The symbol xx does not exist !"},
        {false, "FE56", "Le symbole fe56 n'existe pas !"},
        {true, "8n", "The nuclide 8n is unknown..."},
        {false, "300fe", "Le nucl\xE9ide 300fe est inconnu..."},
        {true, "", "The symbol  does not exist !"},
        {true, "1000", "This nuclide does not exist..."},
        // Cobalt's name line carries no mass number: a symbol alone is checked in the table.
        {true, "co", "The nuclide 0co is unknown..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new recorder for each case, so that the count of one message below belongs to this
        // case alone.
        RecordingDesktop desktop;
        ScopedDesktop scope(desktop);
        DialogPtr dialog = Make(folder.path(), c.english);
        dialog->Show();
        TypeAndOk(dialog.get(), Cp(c.typed));
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(dialog->Result().nuclide.has_value());
        EXPECT_TRUE(Entry(dialog.get())->IsEmpty());
        EXPECT_EQ(dialog->Phase(), StandardPhase::FirstEntry);
        const auto messages = desktop.CallsOf(DesktopCall::Kind::Message);
        // Has to stop the test here, because messages[0] does not exist if nothing was recorded.
        ASSERT_EQ(messages.size(), 1u);
        // The expected text is compared as its raw bytes, with \xE9 for the accented e, and not
        // passed through Cp as window labels are.
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].caption, "Vantrel");
        EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    }
}

TEST(CSautStdDlgTest, SecondEntryNotFoundKeepsTheMassNumber)
{
    StdDlgFolder folder;
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    DialogPtr dialog = Make(folder.path(), false);
    dialog->Show();
    TypeAndOk(dialog.get(), "56");
    // 25 protons would need 56 - 25 = 31 neutrons, a pair the fixture does not hold.
    TypeAndOk(dialog.get(), "25");
    const auto messages = desktop.CallsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Ce noyau n'existe pas...");
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->Phase(), StandardPhase::ProtonsOrSymbol);
    EXPECT_EQ(dialog->MassNumber(), 56);
    EXPECT_EQ(Prompt(dialog.get())->GetLabel(), Cp(StandardSelectionProtonsPrompt(false, "56")));
    EXPECT_TRUE(Entry(dialog.get())->IsEmpty());

    // Typing only the proton number is enough for a second try, because the mass was kept: 56 - 27
    // = 29 neutrons, which the fixture does hold.
    TypeAndOk(dialog.get(), "27");
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->Result().nuclide, (NuclideId{27, 29}));
}

// Without the element-name file a first entry shows nothing and only clears the line: no message
// says that a symbol does not exist, in either language.
TEST(CSautStdDlgTest, MissingNameFileShowsNothingAndBlamesNoTyping)
{
    StdDlgFolder folder;
    // Done after the fixture has written its files and before any dialog is made. The nuclide
    // table stays in place.
    std::filesystem::remove(folder.path() / "IFilesW" / "namfra.if0");
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        RecordingDesktop desktop;
        ScopedDesktop scope(desktop);
        DialogPtr dialog = Make(folder.path(), english);
        dialog->Show();
        // One dialog takes all six entries in turn, which works because each leaves it open in the
        // first phase. Even 56, which otherwise leads to the second phase, must not move it on.
        for (const char* typed : {"56fe", "56 Fe", "fe", "1n", "56", "xx"}) {
            SCOPED_TRACE(typed);
            TypeAndOk(dialog.get(), typed);
            EXPECT_TRUE(dialog->IsShown());
            EXPECT_FALSE(dialog->Result().nuclide.has_value());
            EXPECT_TRUE(Entry(dialog.get())->IsEmpty());
            EXPECT_EQ(dialog->Phase(), StandardPhase::FirstEntry);
            EXPECT_EQ(Prompt(dialog.get())->GetLabel(), Cp(StandardSelectionPrompt(english)));
        }
        EXPECT_TRUE(desktop.CallsOf(DesktopCall::Kind::Message).empty());
    }
}

TEST(CSautStdDlgTest, CancelGivesNothing)
{
    StdDlgFolder folder;
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    DialogPtr dialog = Make(folder.path(), true, false);
    dialog->Show();
    TypeAndOk(dialog.get(), "56");
    // This text is typed but never confirmed. Together with the kept mass it would make iron 56,
    // so an empty result shows that Cancel does not read the line.
    Entry(dialog.get())->SetValue("fe");
    Click(dialog.get(), wxID_CANCEL);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(dialog->Result().nuclide.has_value());
    EXPECT_TRUE(desktop.Calls().empty());
}

#ifdef VANTREL_SAMPLE_FOLDER
// Built only when a sample folder is configured. It repeats the entries on the full data, where a
// symbol alone can be enough: fe gives {26, 30} and n gives nitrogen, while 1n is needed for the
// neutron. Heavier cases check the subtraction, such as 238 - 92 = 146 for uranium.
TEST(CSautStdDlgTest, SampleInstallation)
{
    const std::filesystem::path sample(VANTREL_SAMPLE_FOLDER);
    ASSERT_TRUE(std::filesystem::exists(sample / "TamrixW" / "col2w.if1"));
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    struct Case {
        const char* first;
        const char* second;  // empty: one entry
        NuclideId expected;
    };
    const Case cases[] = {
        {"56fe", "", {26, 30}}, {"fe", "", {26, 30}}, {"n", "", {7, 7}},   {"1n", "", {0, 1}},
        {"14n", "", {7, 7}},    {"208 Pb", "", {82, 126}}, {"56", "26", {26, 30}}, {"14", "0", {7, 7}},
        {"1", "n", {0, 1}},     {"238", "u", {92, 146}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        DialogPtr dialog = Make(sample, true);
        TypeAndOk(dialog.get(), c.first);
        // An empty second entry must be skipped, not typed, since confirming an empty line is an
        // entry of its own.
        if (*c.second != 0)
            TypeAndOk(dialog.get(), c.second);
        EXPECT_EQ(dialog->Result().nuclide, c.expected);
    }
    EXPECT_TRUE(desktop.Calls().empty());
}
#endif

TEST(CSautStdDlgTest, Screenshots)
{
    StdDlgFolder folder;
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    for (const bool english : {true, false}) {
        const std::string language = english ? "en" : "fr";
        {
            // The inner block destroys this dialog before the next one is made. Phase and language
            // are part of the picture's name, so the four shots get different names.
            DialogPtr dialog = Make(folder.path(), english, true);
            SaveShot(*dialog, "CSautStdDlg_nuclide_" + language);
        }
        {
            DialogPtr dialog = Make(folder.path(), english, false);
            TypeAndOk(dialog.get(), "256");
            // Makes sure the picture shows the second phase. The fixture has no nuclide of mass
            // 256, yet the number is accepted as a first entry.
            ASSERT_EQ(dialog->Phase(), StandardPhase::ProtonsOrSymbol);
            SaveShot(*dialog, "CSautStdDlg_protons_" + language);
        }
    }
}

}  // namespace
}  // namespace vtr
