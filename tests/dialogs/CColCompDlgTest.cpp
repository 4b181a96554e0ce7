/*
 * Drives the dialog that picks a complementary colouring file, with a recording desktop in place
 * of the real file chooser and message boxes. A test queues the chooser's answers, clicks Browse,
 * and then looks at the path and description shown, the recorded calls and, after OK, the result.
 * The result keeps two things apart: whether the dialog was accepted and whether a file had been
 * read. Installation supplies the program folder with a nuclide table, which the complementary
 * files must match in record count. Answers must be queued before the click that uses them.
 */
#include "dialogs/CColCompDlg.h"

#include "data/Cp1252.h"
#include "data/NuclideTable.h"
#include "platform/core/RecordingDesktop.h"
#include "tests/fixtures/ComplementaryFixture.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vtr {
namespace {

using vtr::testing::SaveShot;
using vtr::testing::SettleDisplay;

using fixtures::MakeComplementaryHeader;
using fixtures::TempDir;

using vtr::testing::Click;
using vtr::testing::Cp;

using vtr::testing::DialogCloser;
using DialogPtr = std::unique_ptr<CColCompDlg, DialogCloser>;

DialogPtr Make(const std::filesystem::path& programFolder, bool english)
{
    return DialogPtr(new CColCompDlg(ComplementaryDialogInput{programFolder, english}));
}

// Calls the dialog's handlers directly, so the result can be checked as soon as this returns.
void PressEscape(wxWindow* dialog)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = WXK_ESCAPE;
    event.SetEventObject(dialog);
    dialog->HandleWindowEvent(event);
}

// A marker is returned when the edit is absent, because an empty string is a valid expected value
// in these tests.
wxString TextOf(wxWindow* dialog, int id)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id));
    return edit ? edit->GetValue() : wxString("<no edit>");
}

wxString LabelOf(wxWindow* dialog, int id)
{
    wxWindow* w = dialog->FindWindow(id);
    return w ? w->GetLabel() : wxString("<no control>");
}

// A program folder with a three-state nuclide table and two complementary files.
struct Installation {
    // Must stay the first member: the initialisers of the two paths below use it, and members are
    // initialised in order of declaration.
    TempDir dir;
    std::filesystem::path first = dir / "PersonalW/first.bin";
    std::filesystem::path second = dir / "PersonalW/second.BIN";

    // The table gets three records, the third being the isomer of the second. Both complementary
    // files are therefore written for three records, and the number that starts each listed entry
    // is the record's index from zero.
    Installation()
    {
        fixtures::WriteNuclideTableFixture(dir.path(), {{1, 0, 0, {}}, {2, 2, 0, {}}, {2, 2, 1, {}}});
        fixtures::WriteComplementaryFixture(first, 3, {{0, 2, "one"}}, MakeComplementaryHeader("First"));
        // The line ends in the title and in the first legend text are there to be stripped: the
        // result is expected to hold "Second" and "Low".
        ComplementaryHeader h = MakeComplementaryHeader("Second\r\n");
        // Six description lines, some of them empty and one with an accented code page 1252
        // letter, so that lost blank lines or a wrong conversion would show in the edit.
        h.descriptions = {"Other", "", "p\xE9riode", "", "", std::string(25, 'z')};
        h.legend[0] = {"Low\r\n", 12};
        fixtures::WriteComplementaryFixture(second, 3, {{2, 7, "isomer"}}, h);
        // Too short for this table: 309 bytes plus 8 for each of the 3 records makes 333, so this
        // file lacks 24.
        fixtures::WriteRawFile(dir / "PersonalW/short.bin", std::string(309, '\0'));
    }
};

TEST(CColCompDlgTest, EachLanguageHasItsTexts)
{
    struct Texts {
        bool english;
        const char* caption;
        const char* fileGroup;
        const char* browse;
        const char* cancel;
    };
    // Only "Donn\xE9" "es" has to be split. In "compl\xE9mentaires" the letter after the escape is
    // an "m", which is no hex digit and ends the escape by itself.
    const Texts cases[] = {
        {true, "Complementary data", "File", "&Browse...", "Cancel"},
        {false, "Donn\xE9" "es compl\xE9mentaires", "Fichier", "&Parcourir...", "Annuler"},
    };
    // The folder is left without a nuclide table, so the dialog has to open without one.
    TempDir dir;
    for (const Texts& c : cases) {
        SCOPED_TRACE(c.english ? "en" : "fr");
        DialogPtr dialog = Make(dir.path(), c.english);
        EXPECT_EQ(dialog->GetTitle(), Cp(c.caption));
        EXPECT_EQ(LabelOf(dialog.get(), CColCompDlg::kFileGroupId), Cp(c.fileGroup));
        EXPECT_EQ(LabelOf(dialog.get(), CColCompDlg::kDescriptionGroupId), "Description");
        EXPECT_EQ(LabelOf(dialog.get(), CColCompDlg::kBrowseId), Cp(c.browse));
        EXPECT_EQ(LabelOf(dialog.get(), wxID_OK), "OK");
        EXPECT_EQ(LabelOf(dialog.get(), wxID_CANCEL), Cp(c.cancel));
        EXPECT_EQ(TextOf(dialog.get(), CColCompDlg::kFileId), "");
        EXPECT_EQ(TextOf(dialog.get(), CColCompDlg::kDescriptionId), "");
        EXPECT_EQ(dynamic_cast<wxStaticBox*>(dialog->FindWindow(CColCompDlg::kFileGroupId)) != nullptr, true);
    }
}

TEST(CColCompDlgTest, BrowseAsksForBinFilesOfThePersonalFolder)
{
    Installation inst;
    for (const bool english : {true, false}) {
        // A new desktop in each pass keeps the call counts per language. Desktop and scope are
        // declared before the dialog and so are destroyed after it, which keeps the recorder in
        // place while the dialog is torn down.
        RecordingDesktop desktop;
        ScopedDesktop scoped(desktop);
        // An empty choice stands for a user who cancels the file chooser.
        desktop.QueueFileChoice(std::nullopt);
        DialogPtr dialog = Make(inst.dir.path(), english);
        Click(dialog.get(), CColCompDlg::kBrowseId);
        std::vector<DesktopCall> calls = desktop.CallsOf(DesktopCall::Kind::ChooseOpen);
        ASSERT_EQ(calls.size(), 1u);
        // Refers into the local vector, which must stay unchanged while the reference is in use.
        const FileChoice& request = calls[0].choice;
        EXPECT_EQ(request.filter, english ? "Complementary files (*.bin)|*.bin;*.BIN||"
                                          : "Fichiers compl\xE9mentaires (*.bin)|*.bin;*.BIN||");
        EXPECT_EQ(request.folder, inst.dir / "PersonalW");
        EXPECT_EQ(request.defaultName, "*.bin");
        EXPECT_EQ(request.defaultExtension, "bin");
        // Cancelled: nothing shown, nothing chosen, no message.
        EXPECT_EQ(TextOf(dialog.get(), CColCompDlg::kFileId), "");
        EXPECT_TRUE(desktop.CallsOf(DesktopCall::Kind::Message).empty());
        Click(dialog.get(), wxID_OK);
        // OK without a file is still an acceptance. Callers have to test the choice as well as the
        // accepted flag.
        EXPECT_TRUE(dialog->Result().accepted);
        EXPECT_FALSE(dialog->Result().choice);
    }
}

TEST(CColCompDlgTest, BrowseShowsThePathAndTheDescriptionAndOkGivesTheColouring)
{
    Installation inst;
    RecordingDesktop desktop;
    ScopedDesktop scoped(desktop);
    desktop.QueueFileChoice(inst.second);
    DialogPtr dialog = Make(inst.dir.path(), true);
    Click(dialog.get(), CColCompDlg::kBrowseId);

    EXPECT_EQ(TextOf(dialog.get(), CColCompDlg::kFileId), wxString(inst.second.string()));
    // Every one of the six lines is followed by a line feed, the empty ones too: "Other", an empty
    // line, the accented word, two empty lines and the 25 letters.
    EXPECT_EQ(TextOf(dialog.get(), CColCompDlg::kDescriptionId),
              Cp("Other\n\np\xE9riode\n\n\n" + std::string(25, 'z') + "\n"));
    EXPECT_TRUE(desktop.CallsOf(DesktopCall::Kind::Message).empty());

    Click(dialog.get(), wxID_OK);
    const ComplementaryDialogResult r = dialog->Result();
    EXPECT_TRUE(r.accepted);
    ASSERT_TRUE(r.choice);
    EXPECT_EQ(r.choice->file, inst.second);
    EXPECT_EQ(r.choice->title, "Second");
    EXPECT_EQ(r.choice->legendTexts[0], "Low");
    // Legend indexes start at zero, so index 8 is the ninth class.
    EXPECT_EQ(r.choice->legendTexts[8], "Class 9");
    EXPECT_EQ(r.choice->colourCodes[0], 12);
    // One entry for each record of the table, not only for those the file lists.
    ASSERT_EQ(r.choice->entries.size(), 3u);
    EXPECT_EQ(r.choice->entries[2].legendClass, 7);
    // Record 0 is not listed in the second file and comes out in class 9, while the listed record
    // 2 has its class 7.
    EXPECT_EQ(r.choice->entries[0].legendClass, 9);
}

TEST(CColCompDlgTest, BrowsingTwiceKeepsOnlyTheSecondFile)
{
    Installation inst;
    RecordingDesktop desktop;
    ScopedDesktop scoped(desktop);
    // Choices are handed out in the order queued, one for each click on Browse.
    desktop.QueueFileChoice(inst.first);
    desktop.QueueFileChoice(inst.second);
    DialogPtr dialog = Make(inst.dir.path(), false);
    Click(dialog.get(), CColCompDlg::kBrowseId);
    EXPECT_EQ(TextOf(dialog.get(), CColCompDlg::kFileId), wxString(inst.first.string()));
    Click(dialog.get(), CColCompDlg::kBrowseId);
    EXPECT_EQ(TextOf(dialog.get(), CColCompDlg::kFileId), wxString(inst.second.string()));
    EXPECT_TRUE(TextOf(dialog.get(), CColCompDlg::kDescriptionId).StartsWith("Other\n"));
    Click(dialog.get(), wxID_OK);
    ASSERT_TRUE(dialog->Result().choice);
    EXPECT_EQ(dialog->Result().choice->title, "Second");
    // The first file lists only record 0, so class 7 on record 2 can come only from the second
    // file.
    EXPECT_EQ(dialog->Result().choice->entries[2].legendClass, 7);
}

TEST(CColCompDlgTest, AFileThatCannotBeUsedIsReportedAndTheEarlierOneKept)
{
    Installation inst;
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        RecordingDesktop desktop;
        ScopedDesktop scoped(desktop);
        desktop.QueueFileChoice(inst.first);
        desktop.QueueFileChoice(inst.dir / "PersonalW/short.bin");
        DialogPtr dialog = Make(inst.dir.path(), english);
        Click(dialog.get(), CColCompDlg::kBrowseId);
        // Kept for comparison after the failed second choice, which must not disturb the
        // description on show.
        const wxString description = TextOf(dialog.get(), CColCompDlg::kDescriptionId);
        Click(dialog.get(), CColCompDlg::kBrowseId);

        std::vector<DesktopCall> messages = desktop.CallsOf(DesktopCall::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        // The expected text is produced by the same formatter from a problem filled in by hand.
        // The test thus pins the kind, the path and the two sizes, 309 found and 333 needed,
        // without repeating the wording.
        ComplementaryProblem expected;
        expected.kind = ComplementaryProblem::Kind::FileTooShort;
        expected.file = inst.dir / "PersonalW/short.bin";
        expected.value = 309;
        expected.needed = 309 + 8 * 3;
        EXPECT_EQ(messages[0].text, ComplementaryProblemMessage(expected, english));
        EXPECT_EQ(messages[0].caption, english ? "Complementary data" : "Donn\xE9" "es compl\xE9mentaires");
        EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(messages[0].icon, MessageIcon::Warning);

        EXPECT_EQ(TextOf(dialog.get(), CColCompDlg::kFileId), wxString(inst.first.string()));
        EXPECT_EQ(TextOf(dialog.get(), CColCompDlg::kDescriptionId), description);
        Click(dialog.get(), wxID_OK);
        ASSERT_TRUE(dialog->Result().choice);
        // The failed read must leave the stored data of the first file intact, not just the two
        // edits.
        EXPECT_EQ(dialog->Result().choice->title, "First");
    }
}

TEST(CColCompDlgTest, AFirstFileThatCannotBeUsedLeavesNothingChosen)
{
    Installation inst;
    RecordingDesktop desktop;
    ScopedDesktop scoped(desktop);
    // No file of this name is written by the fixture. Since nothing was chosen earlier, there is
    // also nothing to fall back on, unlike in the test above.
    desktop.QueueFileChoice(inst.dir / "PersonalW/missing.bin");
    DialogPtr dialog = Make(inst.dir.path(), true);
    Click(dialog.get(), CColCompDlg::kBrowseId);
    std::vector<DesktopCall> messages = desktop.CallsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    // Only the reason is searched for, so the rest of the message may change without breaking this
    // test.
    EXPECT_NE(messages[0].text.find("The file cannot be opened or read."), std::string::npos);
    EXPECT_EQ(TextOf(dialog.get(), CColCompDlg::kFileId), "");
    Click(dialog.get(), wxID_OK);
    EXPECT_TRUE(dialog->Result().accepted);
    // The failure does not block OK: the dialog is accepted with an empty choice.
    EXPECT_FALSE(dialog->Result().choice);
}

TEST(CColCompDlgTest, CancelEscapeAndCloseBoxDiscardWhatWasRead)
{
    Installation inst;
    const std::vector<std::pair<const char*, void (*)(wxDialog*)>> ways = {
        {"Cancel", [](wxDialog* d) { Click(d, wxID_CANCEL); }},
        {"Escape", [](wxDialog* d) { PressEscape(d); }},
        {"close box", [](wxDialog* d) { d->Close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        RecordingDesktop desktop;
        ScopedDesktop scoped(desktop);
        desktop.QueueFileChoice(inst.first);
        DialogPtr dialog = Make(inst.dir.path(), true);
        dialog->Show();
        // Reads a valid file first, so that there is something to discard. Without it the empty
        // choice at the end would prove nothing.
        Click(dialog.get(), CColCompDlg::kBrowseId);
        way(dialog.get());
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_FALSE(dialog->Result().accepted);
        EXPECT_FALSE(dialog->Result().choice);
    }
}

TEST(CColCompDlgTest, TheCurrentDirectoryIsLeftAlone)
{
    Installation inst;
    // Taken before the dialog exists, so a change made at any step from construction to OK would
    // be seen.
    const std::filesystem::path before = std::filesystem::current_path();
    RecordingDesktop desktop;
    ScopedDesktop scoped(desktop);
    desktop.QueueFileChoice(inst.first);
    DialogPtr dialog = Make(inst.dir.path(), true);
    Click(dialog.get(), CColCompDlg::kBrowseId);
    Click(dialog.get(), wxID_OK);
    EXPECT_TRUE(dialog->Result().choice);
    EXPECT_EQ(std::filesystem::current_path(), before);
}

#ifdef VANTREL_SAMPLE_FOLDER
// The sample installation's colouring of the natural decay series, built from chains.cmp.
TEST(CColCompDlgTest, TheSampleColouringOfTheNaturalChains)
{
    const std::filesystem::path folder(VANTREL_SAMPLE_FOLDER);
    const std::filesystem::path file = folder / "PersonalW/chains.bin";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // Counted from the table itself, so the comparison with the number of entries below holds if
    // the sample table grows.
    Result<std::size_t> records = CountNuclideRecords(folder / "TamrixW/col2w.if1");
    ASSERT_TRUE(records);

    RecordingDesktop desktop;
    ScopedDesktop scoped(desktop);
    desktop.QueueFileChoice(file);
    DialogPtr dialog = Make(folder, true);
    Click(dialog.get(), CColCompDlg::kBrowseId);
    EXPECT_TRUE(desktop.CallsOf(DesktopCall::Kind::Message).empty());
    // The sixth description line is empty, which gives the second line feed at the end.
    EXPECT_EQ(TextOf(dialog.get(), CColCompDlg::kDescriptionId),
              "Natural radioactivity\nU-238, Th-232 and U-235\ndecay series, primordial\nradionuclides and the\n"
              "stable end of each series\n\n");
    Click(dialog.get(), wxID_OK);
    const ComplementaryDialogResult r = dialog->Result();
    ASSERT_TRUE(r.choice);
    // Refers into the local copy of the result, not into the dialog.
    const ComplementaryChoice& c = *r.choice;
    EXPECT_EQ(c.title, "Natural chains");
    EXPECT_EQ(c.legendTexts[0], "U-238 series");
    EXPECT_EQ(c.legendTexts[8], "Other nuclides");
    EXPECT_EQ(c.entries.size(), *records);
    // Each class's colour code must lie between 0 and 15, both included.
    for (int code : c.colourCodes) {
        EXPECT_GE(code, 0);
        EXPECT_LE(code, 15);
    }
}

TEST(CColCompDlgTest, Screenshots)
{
    const std::filesystem::path folder(VANTREL_SAMPLE_FOLDER);
    for (const bool english : {false, true}) {
        RecordingDesktop desktop;
        ScopedDesktop scoped(desktop);
        desktop.QueueFileChoice(folder / "PersonalW/chains.bin");
        DialogPtr dialog = Make(folder, english);
        // A file is loaded before the picture is taken, so the path and description are filled in.
        Click(dialog.get(), CColCompDlg::kBrowseId);
        SaveShot(*dialog, english ? "CColCompDlg_en" : "CColCompDlg_fr");
        const wxRect client(wxPoint(0, 0), dialog->GetClientSize());
        for (wxWindow* child : dialog->GetChildren())
            EXPECT_TRUE(client.Contains(child->GetRect())) << child->GetLabel().utf8_str().data();
    }
}
#endif

}  // namespace
}  // namespace vtr
