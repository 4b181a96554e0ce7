/*
 * Opens the personal notes dialog on small files in a temporary folder and compares the text in
 * its edit control with what the entry key should select. Make hands file, language and key to the
 * constructor, and Shown reads the edit back. The text is ready as soon as the constructor
 * returns, so only the closing test calls Show, because there visibility is the thing tested. When
 * the sample folder is configured, two more tests open the sample notes and check the layout.
 */
#include "dialogs/CBasePersoDlg.h"

#include "data/Cp1252.h"
#include "data/PersonalFile.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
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

using fixtures::TempDir;

using vtr::testing::Click;
using vtr::testing::Cp;

using vtr::testing::DialogCloser;
using DialogPtr = std::unique_ptr<CBasePersoDlg, DialogCloser>;

DialogPtr Make(const std::filesystem::path& file, bool english, const std::string& key)
{
    return DialogPtr(new CBasePersoDlg(PersonalBaseInput{file, english, key}));
}

// Delivers the key straight to the dialog's handlers, so the test needs neither the keyboard focus
// nor a running event loop.
void PressEscape(wxWindow* dialog)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = WXK_ESCAPE;
    event.SetEventObject(dialog);
    dialog->HandleWindowEvent(event);
}

// The marker text makes a missing or differently typed control fail the comparison instead of
// dereferencing null.
wxString Shown(wxWindow* dialog)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CBasePersoDlg::kTextId));
    return edit ? edit->GetValue() : wxString("<no edit>");
}

// Two entries, each headed by mass number and upper case symbol. The first is ended by the next
// heading, the second by the end of the file, and the first begins with a blank so that trimming
// would show.
const std::string kNotes =
    "$T(Notes)\r\n"
    "$(56 FE)\r\n"
    " Iron-56, tightly bound.\r\n"
    "Second line\r\n"
    "$(57 FE)\r\n"
    "Iron-57 to the end\r\n"
    "last line, no end";

TEST(CBasePersoDlgTest, CaptionAndButtonInEachLanguage)
{
    TempDir dir;
    fixtures::WriteRawFile(dir / "n.per", kNotes);
    for (const bool english : {true, false}) {
        DialogPtr dialog = Make(dir / "n.per", english, "56 FE");
        // The French literal is split because a hex escape takes every hex digit after it: the "e"
        // of "es" would join E9.
        EXPECT_EQ(dialog->GetTitle(), Cp(english ? "Personal Base" : "Donn\xE9" "es Personnelles"));
        wxWindow* ok = dialog->FindWindow(wxID_OK);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetLabel(), "OK");
        auto* edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CBasePersoDlg::kTextId));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->IsMultiLine());
        EXPECT_FALSE(edit->IsEditable());
    }
}

struct ShownCase {
    const char* name;
    const char* key;
    bool english;
    std::string shown;  // code page 1252, line feeds as the edit holds them
};

TEST(CBasePersoDlgTest, TheEntryOrNoData)
{
    TempDir dir;
    fixtures::WriteRawFile(dir / "n.per", kNotes);
    // The text of 56 FE keeps the line end before the next heading, so it ends in a line feed,
    // while 57 FE ends without one, as the file does. Keys match by exact case: "56 Fe" finds
    // nothing although "56 FE" is there.
    const std::vector<ShownCase> cases = {
        {"iron-56: its lines whole, the first from its first byte", "56 FE", true,
         " Iron-56, tightly bound.\nSecond line\n"},
        {"iron-57: to the end, the last line without its end too", "57 FE", false,
         "Iron-57 to the end\nlast line, no end"},
        {"no entry, English", "58 FE", true, "No data"},
        {"no entry, French", "58 FE", false, "Pas de donn\xE9" "es"},
        {"lower case key", "56 Fe", true, "No data"},
    };
    for (const ShownCase& c : cases) {
        DialogPtr dialog = Make(dir / "n.per", c.english, c.key);
        EXPECT_EQ(Shown(dialog.get()), Cp(c.shown)) << c.name;
    }
}

TEST(CBasePersoDlgTest, AMissingFileSaysSoInTheDialog)
{
    TempDir dir;
    // Nothing creates this path, so reading fails. The dialog still opens and puts the reason
    // below the usual "No data" text.
    const auto file = dir / "PersonalW/gone.per";
    DialogPtr en = Make(file, true, "56 FE");
    EXPECT_EQ(Shown(en.get()), Cp("No data\n\nThe personal file cannot be read:\n" + file.string()));
    DialogPtr fr = Make(file, false, "56 FE");
    EXPECT_EQ(Shown(fr.get()),
              Cp("Pas de donn\xE9" "es\n\nLe fichier personnel ne peut pas \xEAtre lu :\n" + file.string()));
    // An empty path means that no file was chosen and gets its own message, without a path.
    DialogPtr none = Make({}, true, "56 FE");
    EXPECT_EQ(Shown(none.get()), "No data\n\nNo personal file has been chosen.");
}

TEST(CBasePersoDlgTest, OkEscapeAndCloseBoxCloseIt)
{
    TempDir dir;
    fixtures::WriteRawFile(dir / "n.per", kNotes);
    const std::vector<std::pair<const char*, void (*)(wxDialog*)>> ways = {
        {"OK", [](wxDialog* d) { Click(d, wxID_OK); }},
        {"Escape", [](wxDialog* d) { PressEscape(d); }},
        {"close box", [](wxDialog* d) { d->Close(); }},
    };
    for (const auto& [name, way] : ways) {
        // A new dialog for each way, since the previous one ends up closed.
        DialogPtr dialog = Make(dir / "n.per", true, "56 FE");
        dialog->Show();
        way(dialog.get());
        EXPECT_FALSE(dialog->IsShown()) << name;
    }
}

#ifdef VANTREL_SAMPLE_FOLDER
// The sample personal file, as the information page opens it for iron-56.
TEST(CBasePersoDlgTest, TheSampleNotesOfIron56)
{
    const std::filesystem::path file = std::filesystem::path(VANTREL_SAMPLE_FOLDER) / "PersonalW/mynotes.per";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // The key is built from a mixed case symbol, whereas the lookup is case sensitive, so the
    // helper's output has to agree with the headings in the file.
    DialogPtr dialog = Make(file, true, PersonalEntryKey(56, "Fe"));
    EXPECT_EQ(Shown(dialog.get()),
              " Iron-56, among the most tightly bound nuclides.\n"
              " Binding energy per nucleon 8790.356 keV   Abundance 91.754 %\n");
    DialogPtr hydrogen = Make(file, false, PersonalEntryKey(1, "H"));
    EXPECT_TRUE(Shown(hydrogen.get()).StartsWith(" Hydrogen-1, the proton."));
}

TEST(CBasePersoDlgTest, Screenshots)
{
    const std::filesystem::path file = std::filesystem::path(VANTREL_SAMPLE_FOLDER) / "PersonalW/mynotes.per";
    struct Shot {
        bool english;
        const char* key;
        const char* name;
    };
    const Shot shots[] = {
        {true, "56 FE", "CBasePersoDlg_en"},
        {false, "56 FE", "CBasePersoDlg_fr"},
        {true, "3 LI", "CBasePersoDlg_en_nodata"},
        {false, "3 LI", "CBasePersoDlg_fr_nodata"},
    };
    for (const Shot& s : shots) {
        DialogPtr dialog = Make(file, s.english, s.key);
        SaveShot(*dialog, s.name);
        // Child rectangles are relative to the parent's client area, hence the origin at 0, 0.
        const wxRect client(wxPoint(0, 0), dialog->GetClientSize());
        for (wxWindow* child : dialog->GetChildren())
            EXPECT_TRUE(client.Contains(child->GetRect())) << child->GetLabel().utf8_str().data();
    }
}
#endif

}  // namespace
}  // namespace vtr
