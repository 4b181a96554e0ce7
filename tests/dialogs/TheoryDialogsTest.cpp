// The dialogs of the theoretical base (theory pair, deviation scale, one-theory choice, masses
// of a nuclide in every theory), built under Xvfb on a small Theo.bin and driven as a user would.
#include "dialogs/CDriplineDlg.h"
#include "dialogs/CKelbrinDlg.h"
#include "dialogs/CTheoData.h"
#include "dialogs/CTheoScale.h"

#include "data/Cp1252.h"
#include "data/TheoryFiles.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vtr {
namespace {

using vtr::testing::Click;

using fixtures::TempDir;
using vtr::testing::SettleDisplay;

// Texts compared as the program's code page 1252 bytes.
std::string Cp(const wxString& text) { return Utf8ToCp1252(std::string(text.utf8_str())); }

using vtr::testing::DialogCloser;
// Gives the dialog types of these tests one owning pointer; DialogCloser runs at the end of the
// scope, also when an ASSERT leaves the test early.
template <typename Dialog>
using DialogPtr = std::unique_ptr<Dialog, DialogCloser>;

// Returns null both for a missing id and for a control of another type, and records a failure in
// either case. It cannot use ASSERT, which needs a function returning void, so a caller that must
// go on checks the pointer.
template <typename Control>
Control* Find(wxWindow* dialog, int id)
{
    auto* control = dynamic_cast<Control*>(dialog->FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// The placeholder keeps a missing edit apart from an empty one, which gives "", and lets the
// comparison fail with a readable text.
std::string TextOf(wxWindow* dialog, int id)
{
    auto* edit = Find<wxTextCtrl>(dialog, id);
    return edit ? Cp(edit->GetValue()) : "<no edit>";
}

// Works for any kind of control, since it asks for the label alone. Unlike Find it records no
// failure itself: a missing control shows up when "<no control>" is compared with the expected
// text.
std::string LabelOf(wxWindow* dialog, int id)
{
    wxWindow* w = dialog->FindWindow(id);
    return w ? Cp(w->GetLabel()) : "<no control>";
}

// What a click on a button sends: its button event, from the button.
// What a click on a list box line does: the line selected, then the list's selection event.
void SelectLine(wxWindow* dialog, int id, int index)
{
    // SetSelection changes the list without sending an event, so the selection event is built and
    // sent by hand; without it the dialog would not learn of the choice.
    auto* list = Find<wxListBox>(dialog, id);
    ASSERT_NE(list, nullptr);
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, id);
    event.SetEventObject(list);
    // A real selection event carries the line number, so a handler that reads it from the event
    // gets the same answer as one that asks the list.
    event.SetInt(index);
    list->HandleWindowEvent(event);
}

// The result is empty for a list without lines and for a missing list alike; in the second case
// Find has already failed the test.
std::vector<std::string> LinesOf(wxWindow* dialog, int id)
{
    std::vector<std::string> lines;
    if (auto* list = Find<wxListBox>(dialog, id))
        for (unsigned i = 0; i < list->GetCount(); ++i)
            lines.push_back(Cp(list->GetString(i)));
    return lines;
}

// A list with nothing selected gives wxNOT_FOUND, which is -1, so -2 keeps a missing list distinct
// from it.
int SelectionOf(wxWindow* dialog, int id)
{
    auto* list = Find<wxListBox>(dialog, id);
    return list ? list->GetSelection() : -2;
}

// Precondition: the dialog has an OK button, as the two theory choices that use this helper do.
bool OkEnabled(wxWindow* dialog) { return dialog->FindWindow(wxID_OK)->IsEnabled(); }

// Every shown control inside the client area and away from the others, each inside the group
// box it starts in, every label and button at least as large as its text and every one-line
// edit as tall as its line.
void ExpectLaidOut(wxDialog& dialog)
{
    // Child rectangles are relative to the client area, so it is taken as starting at (0, 0).
    const wxRect client(wxPoint(0, 0), dialog.GetClientSize());
    std::vector<wxWindow*> groups;
    std::vector<wxWindow*> controls;
    for (wxWindow* child : dialog.GetChildren()) {
        if (!child->IsShown())
            continue;
        const std::string name = Cp(child->GetLabel()) + " #" + std::to_string(child->GetId());
        EXPECT_TRUE(client.Contains(child->GetRect())) << name;
        // Group boxes surround other controls and would count as overlapping them, so they are set
        // aside for the containment check below, once they are known to fit the client area
        // themselves.
        if (dynamic_cast<wxStaticBox*>(child) != nullptr) {
            groups.push_back(child);
            continue;
        }
        controls.push_back(child);
        if (dynamic_cast<wxStaticText*>(child) != nullptr || dynamic_cast<wxButton*>(child) != nullptr) {
            EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << name;
            EXPECT_GE(child->GetSize().y, child->GetBestSize().y) << name;
        }
        // A one-line edit tall enough for its line.
        if (auto* edit = dynamic_cast<wxTextCtrl*>(child); edit != nullptr && !edit->IsMultiLine()) {
            EXPECT_GE(child->GetSize().y, child->GetBestSize().y) << name;
        }
    }
    // The inner loop starts at i + 1, so each pair is compared once and no control is compared
    // with itself.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->GetRect().Intersects(controls[j]->GetRect()))
                << controls[i]->GetId() << " and " << controls[j]->GetId();
        for (wxWindow* group : groups) {
            // Inside the frame, below the group's title.
            wxRect inner = group->GetRect();
            const int title = group->GetCharHeight();
            // Takes the title strip off the top and leaves the bottom edge in place: a box at y 10
            // with height 100 and a character height of 15 becomes y 25 with height 85, still
            // ending at 110.
            inner.y += title;
            inner.height -= title;
            // The full box decides whether a control belongs to the group, by its top left corner,
            // and the reduced box decides whether it fits. A control that starts on the title thus
            // counts as a member and fails, instead of being taken for one outside.
            if (group->GetRect().Contains(controls[i]->GetPosition())) {
                EXPECT_TRUE(inner.Contains(controls[i]->GetRect()))
                    << controls[i]->GetId() << " in " << group->GetId();
            }
        }
    }
}

// --- the theory files ---

TheoryHeader Header(std::string name, std::string authors, std::string description)
{
    return TheoryHeader{std::move(name), std::move(authors), std::move(description)};
}

// Five theories: a 9-byte name, a name with an inner blank, a lower-case name that byte order
// puts after the upper-case ones, an accented description and one ending in CR.
const std::vector<TheoryHeader> kFiveTheories = {
    Header("Liquid", "A. Rivet, B. Kessler", "Liquid drop with shell terms\r"),
    Header("beta", "C. Okafor", "Mod\xE8le \xE0 param\xE8tres ajust\xE9s"),
    Header("Shell1995", "D. Lindqvist et al.", "Shell model of 1995"),
    Header("Mod C", "E. Varga", "Mean field, parameter set C"),
    Header("Alpha", "F. Amsel", "Alpha clusters"),
};

// Masses in 10 keV, one per theory; 0 is no mass.
const std::vector<TheoryRecord> kFiveRecords = {
    {1, 0, {100, 110, 120, 130, 140}},
    {6, 6, {500, 0, -1234, 77, 300}},
    {6, 7, {510, 520, 530, 540, 550}},
    {8, 8, {-5, -6, -7, -8, -9}},
};

// Has the second record of kFiveRecords, which mixes ordinary masses with a 0 for theory 1 and a
// negative value for theory 2.
const NuclideId kCarbon12{6, 6};

// A program folder holding KelbrinW/Theo.bin and Theofat.bin for the given theories.
class TheoryFolder {
public:
    // The records come by value because the constructor resizes their masses and then moves them
    // into the table; the shared constants stay as they are.
    explicit TheoryFolder(const std::vector<TheoryHeader>& theories = kFiveTheories,
                          std::vector<TheoryRecord> records = kFiveRecords)
    {
        TheoryTable table;
        table.theories = theories;
        // Makes each record as long as the theory list. With two theories {500, 0, -1234, 77, 300}
        // is cut to {500, 0}; with more than five the added places would be 0, that is, no mass.
        for (TheoryRecord& r : records)
            r.masses.resize(theories.size(), 0);
        table.records = std::move(records);
        // The folder has to exist before the two files are written. Both are written from the same
        // table, so the second one fits the records of the first.
        std::filesystem::create_directories(TheoFile().parent_path());
        // A constructor cannot use ASSERT, so a failed write is recorded here and the test goes on
        // to its own checks.
        EXPECT_TRUE(WriteTheoryFile(TheoFile(), table).ok());
        EXPECT_TRUE(WriteTheoryFat(FatFile(), table).ok());
    }

    const std::filesystem::path& path() const { return m_dir.path(); }
    std::filesystem::path TheoFile() const { return m_dir / kTheoryFilePath; }
    std::filesystem::path FatFile() const { return m_dir / kTheoryFatFilePath; }

private:
    TempDir m_dir;
};

// Must keep the order of kFiveTheories: the tests use a theory's number as the index into both.
const std::vector<std::string> kFiveNames = {"Liquid", "beta", "Shell1995", "Mod C", "Alpha"};

// ================= the theory pair =================

DialogPtr<CKelbrinDlg> OpenPair(const std::filesystem::path& folder, bool english,
                                std::optional<TheoryPairSelection> initial = std::nullopt)
{
    // Without an initial pair the dialog chooses its own, theories 0 and 3 when the file has five.
    return DialogPtr<CKelbrinDlg>(new CKelbrinDlg(TheoryPairInput{folder, english, initial}));
}

using K = CKelbrinDlg;

// The theory a side shows: its list's selection and its authors and description.
void ExpectSideShows(wxWindow* dialog, int listId, int authorsId, int descriptionId, int theory)
{
    // `theory` is both the expected selection and the index into kFiveTheories, so this works for
    // folders that hold those theories or the first few of them.
    EXPECT_EQ(SelectionOf(dialog, listId), theory);
    const TheoryHeader& h = kFiveTheories[static_cast<std::size_t>(theory)];
    EXPECT_EQ(TextOf(dialog, authorsId), h.authors);
    std::string description = h.description;
    // The description of "Liquid" is stored with a final CR that the dialog must not show, so it
    // is taken off the expected text; the others are compared unchanged.
    if (!description.empty() && description.back() == '\r')
        description.pop_back();
    EXPECT_EQ(TextOf(dialog, descriptionId), description);
}

void ExpectPairShows(wxWindow* dialog, int first, int second)
{
    // Names the pair in each failure reported by the two calls below, which would otherwise give
    // no hint of the pair being checked.
    SCOPED_TRACE("pair " + std::to_string(first) + ", " + std::to_string(second));
    ExpectSideShows(dialog, K::kFirstListId, K::kFirstAuthorsId, K::kFirstDescriptionId, first);
    ExpectSideShows(dialog, K::kSecondListId, K::kSecondAuthorsId, K::kSecondDescriptionId, second);
}

TEST(CKelbrinDlgTest, EachLanguageHasItsTexts)
{
    struct Texts {
        bool english;
        const char* caption;
        const char* firstGroup;
        const char* secondGroup;
        const char* authors;
        const char* cancel;
    };
    const Texts cases[] = {
        {true, "Theory Comparison", "First Theory", "Second Theory", "Author(s)", "Cancel"},
        {false, "Comparaison de th\xE9ories", "Premi\xE8re Th\xE9orie", "Seconde Th\xE9orie", "Auteur(s)", "Annuler"},
    };
    TheoryFolder folder;
    for (const Texts& c : cases) {
        SCOPED_TRACE(c.english ? "en" : "fr");
        DialogPtr<CKelbrinDlg> dialog = OpenPair(folder.path(), c.english);
        EXPECT_EQ(Cp(dialog->GetTitle()), c.caption);
        EXPECT_EQ(LabelOf(dialog.get(), K::kFirstGroupId), c.firstGroup);
        EXPECT_EQ(LabelOf(dialog.get(), K::kSecondGroupId), c.secondGroup);
        EXPECT_EQ(LabelOf(dialog.get(), K::kFirstAuthorsLabelId), c.authors);
        EXPECT_EQ(LabelOf(dialog.get(), K::kSecondAuthorsLabelId), c.authors);
        // The two labels differ on purpose in this check: the first side has a colon and the
        // second has none, in both languages.
        EXPECT_EQ(LabelOf(dialog.get(), K::kFirstDescriptionLabelId), "Description :");
        EXPECT_EQ(LabelOf(dialog.get(), K::kSecondDescriptionLabelId), "Description");
        EXPECT_EQ(LabelOf(dialog.get(), wxID_OK), "OK");
        EXPECT_EQ(LabelOf(dialog.get(), wxID_CANCEL), c.cancel);
        // Pointer equality: the default item must be the very button that carries wxID_OK, so that
        // Enter accepts the pair.
        EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(wxID_OK));
        // The size is given in dialog units and converted with the dialog's own font, so the check
        // does not depend on the font's pixel size.
        EXPECT_EQ(dialog->GetClientSize(), dialog->ConvertDialogToPixels(wxSize(496, 174)));
        // The authors and descriptions are shown, never typed into.
        for (const int id : {K::kFirstAuthorsId, K::kSecondAuthorsId, K::kFirstDescriptionId, K::kSecondDescriptionId})
            EXPECT_FALSE(Find<wxTextCtrl>(dialog.get(), id)->IsEditable()) << id;
        EXPECT_TRUE(Find<wxTextCtrl>(dialog.get(), K::kFirstDescriptionId)->IsMultiLine());
        EXPECT_TRUE(Find<wxTextCtrl>(dialog.get(), K::kSecondDescriptionId)->IsMultiLine());
    }
}

TEST(CKelbrinDlgTest, BothListsHoldEveryNameInFileOrder)
{
    TheoryFolder folder;
    DialogPtr<CKelbrinDlg> dialog = OpenPair(folder.path(), true);
    // Trailing blanks of the name field gone, a full 9-byte name whole, an inner blank kept,
    // and no sorting by text.
    EXPECT_EQ(LinesOf(dialog.get(), K::kFirstListId), kFiveNames);
    EXPECT_EQ(LinesOf(dialog.get(), K::kSecondListId), kFiveNames);
}

TEST(CKelbrinDlgTest, OpensOnTheAskedPairWhenTheFileHasIt)
{
    struct Case {
        std::optional<TheoryPairSelection> asked;
        int first;
        int second;
    };
    // A pair is taken whole or not at all: in {1, 5} theory 1 exists, yet both sides fall back to
    // 0 and 3. The same theory on both sides, {4, 4}, is accepted.
    const Case cases[] = {
        {std::nullopt, 0, 3},
        {TheoryPairSelection{2, 4}, 2, 4},
        {TheoryPairSelection{0, 4}, 0, 4},
        {TheoryPairSelection{4, 4}, 4, 4},
        {TheoryPairSelection{1, 5}, 0, 3},   // theory 5 is not in the file
        {TheoryPairSelection{-1, 2}, 0, 3},
    };
    TheoryFolder folder;
    for (const bool english : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(english ? "en" : "fr");
            DialogPtr<CKelbrinDlg> dialog = OpenPair(folder.path(), english, c.asked);
            ExpectPairShows(dialog.get(), c.first, c.second);
            EXPECT_TRUE(OkEnabled(dialog.get()));
            // OK untouched gives the opening pair with its names.
            dialog->Show();
            // The dialog is shown just before the click, so finding it hidden afterwards proves
            // that OK closed it.
            Click(dialog.get(), wxID_OK);
            EXPECT_FALSE(dialog->IsShown());
            const TheoryPairResult result = dialog->Result();
            EXPECT_TRUE(result.accepted);
            EXPECT_EQ(result.pair.first, c.first);
            EXPECT_EQ(result.pair.second, c.second);
            EXPECT_EQ(result.pair.firstName, kFiveNames[static_cast<std::size_t>(c.first)]);
            EXPECT_EQ(result.pair.secondName, kFiveNames[static_cast<std::size_t>(c.second)]);
        }
    }
}

TEST(CKelbrinDlgTest, SelectingATheoryShowsItAndOkReturnsIt)
{
    TheoryFolder folder;
    DialogPtr<CKelbrinDlg> dialog = OpenPair(folder.path(), false);
    // Each selection changes one side and leaves the other: the opening pair 0, 3 becomes 4, 3,
    // then 4, 1, then 2, 1. Both sides are checked after each step.
    SelectLine(dialog.get(), K::kFirstListId, 4);
    ExpectPairShows(dialog.get(), 4, 3);
    SelectLine(dialog.get(), K::kSecondListId, 1);
    ExpectPairShows(dialog.get(), 4, 1);
    // The accented description comes through in its code page.
    EXPECT_EQ(TextOf(dialog.get(), K::kSecondDescriptionId), "Mod\xE8le \xE0 param\xE8tres ajust\xE9s");
    SelectLine(dialog.get(), K::kFirstListId, 2);
    ExpectPairShows(dialog.get(), 2, 1);

    // The dialog was not shown in this test; the click alone is enough to fill the result.
    Click(dialog.get(), wxID_OK);
    const TheoryPairResult result = dialog->Result();
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.pair.first, 2);
    EXPECT_EQ(result.pair.second, 1);
    EXPECT_EQ(result.pair.firstName, "Shell1995");
    EXPECT_EQ(result.pair.secondName, "beta");
}

TEST(CKelbrinDlgTest, CancelReturnsNoPair)
{
    TheoryFolder folder;
    DialogPtr<CKelbrinDlg> dialog = OpenPair(folder.path(), true, TheoryPairSelection{2, 4});
    dialog->Show();
    // Moves away from the opening pair first, so the empty names below show that neither the asked
    // pair nor the new choice comes out of a cancelled dialog.
    SelectLine(dialog.get(), K::kFirstListId, 1);
    Click(dialog.get(), wxID_CANCEL);
    EXPECT_FALSE(dialog->IsShown());
    const TheoryPairResult result = dialog->Result();
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.pair.firstName, "");
    EXPECT_EQ(result.pair.secondName, "");
}

TEST(CKelbrinDlgTest, WithoutTheoriesOnlyCancelIsPossible)
{
    struct Case {
        const char* what;
        std::optional<std::string> theoBytes;  // nothing: no Theo.bin at all
    };
    // The lengths are passed because these texts contain zero bytes, at which a plain C string
    // would end: "\x02\x00Liquid" would keep one byte instead of eight. That third case announces
    // more header data than the file holds.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"no theory", std::string("\x00\x00", 2)},
        {"cut in a header", std::string("\x02\x00Liquid", 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.theoBytes)
            fixtures::WriteRawFile(dir / kTheoryFilePath, *c.theoBytes);
        // Asks for a pair that would be valid in a fuller file, so the empty lists also show that
        // a request cannot bring up a theory the file lacks.
        DialogPtr<CKelbrinDlg> dialog = OpenPair(dir.path(), true, TheoryPairSelection{0, 1});
        EXPECT_TRUE(LinesOf(dialog.get(), K::kFirstListId).empty());
        EXPECT_TRUE(LinesOf(dialog.get(), K::kSecondListId).empty());
        EXPECT_EQ(TextOf(dialog.get(), K::kFirstAuthorsId), "");
        EXPECT_EQ(TextOf(dialog.get(), K::kSecondDescriptionId), "");
        EXPECT_FALSE(OkEnabled(dialog.get()));
        dialog->Show();
        // A click that reaches the disabled button all the same does not close the dialog.
        Click(dialog.get(), wxID_OK);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(dialog->Result().accepted);
        // Cancel has to work in the same dialog after the refused OK, since it is the one way out
        // here.
        Click(dialog.get(), wxID_CANCEL);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_FALSE(dialog->Result().accepted);
    }
}

TEST(CKelbrinDlgTest, FewerThanFourTheoriesOpenOnTheFirstAndTheLast)
{
    struct Case {
        std::size_t theories;
        int second;
    };
    // The second side opens on theory 3 or, if there are fewer, on the last one: one theory gives
    // 0, two give 1, three give 2. With a single theory both sides show the same one.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.theories);
        // Takes the first theories of the full list, so their numbers still match kFiveTheories
        // and kFiveNames in the checks below.
        const std::vector<TheoryHeader> theories(kFiveTheories.begin(),
                                                 kFiveTheories.begin() + static_cast<std::ptrdiff_t>(c.theories));
        // The default records have five masses each; TheoryFolder cuts them to the number of
        // theories before writing.
        TheoryFolder folder(theories);
        DialogPtr<CKelbrinDlg> dialog = OpenPair(folder.path(), true);
        EXPECT_EQ(LinesOf(dialog.get(), K::kSecondListId).size(), c.theories);
        ExpectPairShows(dialog.get(), 0, c.second);
        Click(dialog.get(), wxID_OK);
        EXPECT_TRUE(dialog->Result().accepted);
        EXPECT_EQ(dialog->Result().pair.second, c.second);
        EXPECT_EQ(dialog->Result().pair.secondName, kFiveNames[static_cast<std::size_t>(c.second)]);
    }
}

// ================= the deviation scale =================

DialogPtr<CTheoScale> OpenScale(bool english, int scale)
{
    // Takes no folder, unlike the other dialogs here: the scale and the language are its whole
    // input.
    return DialogPtr<CTheoScale>(new CTheoScale(TheoryScaleInput{english, scale}));
}

// Each scale doubles the one before: scale s reaches 80 times 2 to the power s - 1, so scale 3
// gives 320 and scale 6 gives 2560.
const char* const kRangesEnglish[] = {"From -80 to 80",     "From -160 to 160",   "From -320 to 320",
                                      "From -640 to 640",   "From -1280 to 1280", "From -2560 to 2560"};
const char* const kRangesFrench[] = {"De -80 \xE0 80",     "De -160 \xE0 160",   "De -320 \xE0 320",
                                     "De -640 \xE0 640",   "De -1280 \xE0 1280", "De -2560 \xE0 2560"};

// Scales count from 1 and the arrays from 0, hence the - 1; `scale` must lie between 1 and 6.
std::string Range(bool english, int scale)
{
    return (english ? kRangesEnglish : kRangesFrench)[scale - 1];
}

// The slider moved to `position` as the user moves it, reported by the event of that kind.
void MoveSlider(CTheoScale& dialog, int position, wxEventType kind)
{
    auto* slider = Find<wxSlider>(&dialog, CTheoScale::kSliderId);
    ASSERT_NE(slider, nullptr);
    // Setting the value sends no event, so the matching one is sent below. The value comes first
    // because a handler may read the position from the slider as well as from the event.
    slider->SetValue(position);
    // wxEVT_SLIDER travels as a command event and the scroll kinds as wxScrollEvent; a handler
    // bound to a kind expects the class that belongs to it.
    if (kind == wxEVT_SLIDER) {
        wxCommandEvent event(wxEVT_SLIDER, CTheoScale::kSliderId);
        event.SetEventObject(slider);
        event.SetInt(position);
        slider->HandleWindowEvent(event);
    } else {
        wxScrollEvent event(kind, CTheoScale::kSliderId, position, wxVERTICAL);
        event.SetEventObject(slider);
        slider->HandleWindowEvent(event);
    }
}

TEST(CTheoScaleTest, EachLanguageHasItsTexts)
{
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        DialogPtr<CTheoScale> dialog = OpenScale(english, 2);
        // The French literal is split because the "c" after \xE9 is a hex digit and would be read
        // as part of the escape.
        EXPECT_EQ(Cp(dialog->GetTitle()), english ? "Adjust Scale" : "Ajuster l'\xE9" "chelle");
        EXPECT_EQ(LabelOf(dialog.get(), wxID_OK), "OK");
        EXPECT_EQ(LabelOf(dialog.get(), wxID_CANCEL), english ? "Cancel" : "Annuler");
        EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(wxID_OK));
        EXPECT_EQ(dialog->GetClientSize(), dialog->ConvertDialogToPixels(wxSize(130, 102)));
        auto* slider = Find<wxSlider>(dialog.get(), CTheoScale::kSliderId);
        EXPECT_TRUE(slider->HasFlag(wxSL_VERTICAL));
        // The limits 1 and 6 are those of the six range texts, so each slider position has a text.
        EXPECT_EQ(slider->GetMin(), 1);
        EXPECT_EQ(slider->GetMax(), 6);
        EXPECT_FALSE(Find<wxTextCtrl>(dialog.get(), CTheoScale::kRangeId)->IsEditable());
    }
}

TEST(CTheoScaleTest, OpensOnTheScaleWithItsRange)
{
    for (const bool english : {true, false}) {
        for (int scale = 1; scale <= 6; ++scale) {
            SCOPED_TRACE(std::to_string(scale) + (english ? " en" : " fr"));
            DialogPtr<CTheoScale> dialog = OpenScale(english, scale);
            EXPECT_EQ(Find<wxSlider>(dialog.get(), CTheoScale::kSliderId)->GetValue(), scale);
            EXPECT_EQ(TextOf(dialog.get(), CTheoScale::kRangeId), Range(english, scale));
        }
    }
}

TEST(CTheoScaleTest, EveryKindOfSliderMoveShowsTheRangeAtOnce)
{
    // Each kind is sent alone to a fresh dialog, so a kind the dialog did not handle could not
    // hide behind another that had already updated the range.
    const wxEventType kinds[] = {wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_LINEDOWN,
                                 wxEVT_SCROLL_LINEUP,     wxEVT_SCROLL_PAGEDOWN,     wxEVT_SCROLL_PAGEUP,
                                 wxEVT_SCROLL_TOP,        wxEVT_SCROLL_BOTTOM,       wxEVT_SCROLL_CHANGED,
                                 wxEVT_SLIDER};
    for (const bool english : {true, false}) {
        for (const wxEventType kind : kinds) {
            SCOPED_TRACE(std::to_string(kind) + (english ? " en" : " fr"));
            DialogPtr<CTheoScale> dialog = OpenScale(english, 1);
            // From scale 1 to 4, where the range is 80 x 8 = 640. OK is then clicked to check that
            // the move reached the result and not just the text.
            MoveSlider(*dialog, 4, kind);
            EXPECT_EQ(TextOf(dialog.get(), CTheoScale::kRangeId), english ? "From -640 to 640" : "De -640 \xE0 640");
            Click(dialog.get(), wxID_OK);
            EXPECT_TRUE(dialog->Result().accepted);
            EXPECT_EQ(dialog->Result().scale, 4);
        }
    }
}

TEST(CTheoScaleTest, CancelKeepsTheOpeningScale)
{
    DialogPtr<CTheoScale> dialog = OpenScale(true, 2);
    dialog->Show();
    // The range text follows the slider to scale 6 before Cancel, so the 2 in the result shows
    // that what is displayed and what is returned are kept apart.
    MoveSlider(*dialog, 6, wxEVT_SCROLL_THUMBTRACK);
    EXPECT_EQ(TextOf(dialog.get(), CTheoScale::kRangeId), "From -2560 to 2560");
    Click(dialog.get(), wxID_CANCEL);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(dialog->Result().accepted);
    EXPECT_EQ(dialog->Result().scale, 2);
}

TEST(CTheoScaleTest, AScaleOutsideTheSliderShowsNoRangeUntilMoved)
{
    // One value just below the slider's limits, one just above and a negative one. In each case
    // the slider rests on its minimum, 1, while the range stays blank, because 1 is not the scale
    // that was asked for.
    for (const int scale : {0, 7, -3}) {
        SCOPED_TRACE(scale);
        DialogPtr<CTheoScale> dialog = OpenScale(true, scale);
        EXPECT_EQ(Find<wxSlider>(dialog.get(), CTheoScale::kSliderId)->GetValue(), 1);
        EXPECT_EQ(TextOf(dialog.get(), CTheoScale::kRangeId), "");
        MoveSlider(*dialog, 2, wxEVT_SCROLL_LINEDOWN);
        EXPECT_EQ(TextOf(dialog.get(), CTheoScale::kRangeId), "From -160 to 160");
        Click(dialog.get(), wxID_OK);
        EXPECT_EQ(dialog->Result().scale, 2);
    }
    // Not moved: the opening scale comes back as it was.
    DialogPtr<CTheoScale> dialog = OpenScale(true, 0);
    // OK without a move returns the 0 it was given and not the slider's 1, so merely opening and
    // accepting the dialog does not change the caller's scale.
    Click(dialog.get(), wxID_OK);
    EXPECT_TRUE(dialog->Result().accepted);
    EXPECT_EQ(dialog->Result().scale, 0);
}

TEST(CTheoScaleTest, TheSliderHasTheFocus)
{
    DialogPtr<CTheoScale> dialog = OpenScale(true, 3);
    dialog->Show();
    // The focus is settled by window events that arrive after Show, so they have to be processed
    // before it is read.
    SettleDisplay();
    EXPECT_EQ(wxWindow::FindFocus(), dialog->FindWindow(CTheoScale::kSliderId));
    dialog->Hide();
}

// ================= one theory: driplines and shape =================

DialogPtr<CDriplineDlg> OpenPick(const std::filesystem::path& folder, bool english, bool driplines)
{
    // `driplines` tells the two uses apart: the caption is "Theorical driplines" when it is true
    // and "Shape" when it is false.
    return DialogPtr<CDriplineDlg>(new CDriplineDlg(TheoryPickInput{folder, english, driplines}));
}

using D = CDriplineDlg;

TEST(CDriplineDlgTest, CaptionOfEachUseAndLanguage)
{
    struct Case {
        bool english;
        bool driplines;
        const char* caption;
        const char* group;
        const char* authors;
        const char* cancel;
    };
    const Case cases[] = {
        {true, true, "Theorical driplines", "First Theory", "Author(s)", "Cancel"},
        {false, true, "Driplines th\xE9oriques", "Premi\xE8re Th\xE9orie", "Auteur(s)", "Annuler"},
        {true, false, "Shape", "First Theory", "Author(s)", "Cancel"},
        {false, false, "Contour", "Premi\xE8re Th\xE9orie", "Auteur(s)", "Annuler"},
    };
    TheoryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        DialogPtr<CDriplineDlg> dialog = OpenPick(folder.path(), c.english, c.driplines);
        EXPECT_EQ(Cp(dialog->GetTitle()), c.caption);
        EXPECT_EQ(LabelOf(dialog.get(), D::kGroupId), c.group);
        EXPECT_EQ(LabelOf(dialog.get(), D::kAuthorsLabelId), c.authors);
        EXPECT_EQ(LabelOf(dialog.get(), D::kDescriptionLabelId), "Description :");
        EXPECT_EQ(LabelOf(dialog.get(), wxID_CANCEL), c.cancel);
        EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(wxID_OK));
        EXPECT_EQ(dialog->GetClientSize(), dialog->ConvertDialogToPixels(wxSize(247, 174)));
        // Only the first side of the pair choice.
        EXPECT_EQ(dialog->FindWindow(CKelbrinDlg::kSecondListId), nullptr);
    }
}

TEST(CDriplineDlgTest, OpensOnTheFirstTheoryAndOkReturnsTheChosenOne)
{
    TheoryFolder folder;
    for (const bool driplines : {true, false}) {
        SCOPED_TRACE(driplines ? "driplines" : "shape");
        DialogPtr<CDriplineDlg> dialog = OpenPick(folder.path(), true, driplines);
        EXPECT_EQ(LinesOf(dialog.get(), D::kListId), kFiveNames);
        ExpectSideShows(dialog.get(), D::kListId, D::kAuthorsId, D::kDescriptionId, 0);
        EXPECT_TRUE(OkEnabled(dialog.get()));
        dialog->Show();
        Click(dialog.get(), wxID_OK);
        EXPECT_FALSE(dialog->IsShown());
        // The result is copied here and fetched again after the second OK, because the later click
        // changes what the dialog returns.
        TheoryPickResult result = dialog->Result();
        EXPECT_TRUE(result.accepted);
        EXPECT_EQ(result.pick.theory, 0);
        EXPECT_EQ(result.pick.theoryCount, 5);
        EXPECT_EQ(result.pick.name, "Liquid");

        // The dialog is already hidden at this point but still exists, and it keeps answering:
        // another selection and another OK give theory 3 in place of 0.
        SelectLine(dialog.get(), D::kListId, 3);
        ExpectSideShows(dialog.get(), D::kListId, D::kAuthorsId, D::kDescriptionId, 3);
        Click(dialog.get(), wxID_OK);
        result = dialog->Result();
        EXPECT_EQ(result.pick.theory, 3);
        EXPECT_EQ(result.pick.theoryCount, 5);
        EXPECT_EQ(result.pick.name, "Mod C");
    }
}

TEST(CDriplineDlgTest, WithoutTheoriesOnlyCancelIsPossible)
{
    // An empty folder, so there is no Theo.bin. With nothing to choose, OK is disabled and the
    // click sent to it must leave the dialog open.
    TempDir dir;
    DialogPtr<CDriplineDlg> dialog = OpenPick(dir.path(), false, true);
    EXPECT_TRUE(LinesOf(dialog.get(), D::kListId).empty());
    EXPECT_FALSE(OkEnabled(dialog.get()));
    dialog->Show();
    Click(dialog.get(), wxID_OK);
    EXPECT_TRUE(dialog->IsShown());
    Click(dialog.get(), wxID_CANCEL);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(dialog->Result().accepted);
}

TEST(CDriplineDlgTest, CancelReturnsNoTheory)
{
    TheoryFolder folder;
    DialogPtr<CDriplineDlg> dialog = OpenPick(folder.path(), true, false);
    // A theory other than the opening one is selected first, so the empty name shows that the
    // choice is dropped on Cancel.
    SelectLine(dialog.get(), D::kListId, 2);
    Click(dialog.get(), wxID_CANCEL);
    EXPECT_FALSE(dialog->Result().accepted);
    EXPECT_EQ(dialog->Result().pick.name, "");
}

// ================= the masses of a nuclide =================

DialogPtr<CTheoData> OpenData(const std::filesystem::path& folder, bool english, NuclideId nuclide = kCarbon12,
                              int theory1 = 0, int theory2 = 3)
{
    // The two theories are the ones marked in red, by default "Liquid" and "Mod C". The label is
    // fixed at "12C" even when a test asks for another nuclide, so the caption is checked with the
    // default one.
    return DialogPtr<CTheoData>(
        new CTheoData(TheoryDataInput{folder, english, theory1, theory2, nuclide, "12C"}));
}

// Reads the texts from the list control from top to bottom, not from Rows(), so the comparison
// covers what is displayed, in the order in which it is displayed.
std::vector<std::string> Column(const CTheoData& dialog, int column)
{
    std::vector<std::string> texts;
    wxListCtrl* list = dialog.List();
    for (long i = 0; i < list->GetItemCount(); ++i)
        texts.push_back(Cp(list->GetItemText(i, column)));
    return texts;
}

void ClickHeader(CTheoData& dialog, int column)
{
    wxListEvent event(wxEVT_LIST_COL_CLICK, CTheoData::kListId);
    // The column number is what a header handler reads from the event. No mouse position is
    // needed, and the sort has been done when HandleWindowEvent returns.
    event.m_col = column;
    event.SetEventObject(dialog.List());
    dialog.List()->HandleWindowEvent(event);
}

TEST(CTheoDataTest, EachLanguageHasItsTexts)
{
    TheoryFolder folder;
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        DialogPtr<CTheoData> dialog = OpenData(folder.path(), english);
        EXPECT_EQ(Cp(dialog->GetTitle()),
                  english ? "Theoretical data for 12C" : "Donn\xE9" "es th\xE9oriques pour 12C");
        wxListCtrl* list = dialog->List();
        ASSERT_EQ(list, dialog->FindWindow(CTheoData::kListId));
        EXPECT_TRUE(list->InReportView());
        EXPECT_TRUE(list->HasFlag(wxLC_SINGLE_SEL));
        ASSERT_EQ(list->GetColumnCount(), 3);
        // French comes first and English second, which is why the row is chosen with english ? 1 :
        // 0 below.
        const char* const headings[2][3] = {{"Th\xE9orie", "Auteur(s)", "Masse"}, {"Theory", "Author(s)", "Mass"}};
        int widths = 0;
        for (int c = 0; c < 3; ++c) {
            wxListItem item;
            // GetColumn fills in just what the mask asks for, so without this the heading would
            // come back empty.
            item.SetMask(wxLIST_MASK_TEXT);
            ASSERT_TRUE(list->GetColumn(c, item));
            EXPECT_EQ(Cp(item.GetText()), headings[english ? 1 : 0][c]);
            EXPECT_GT(list->GetColumnWidth(c), 0);
            widths += list->GetColumnWidth(c);
        }
        // The three columns fit across the list.
        EXPECT_LE(widths, list->GetClientSize().x);
        // Together with the check above, the columns must take more than nine tenths of the list
        // and no more than all of it: in a list 600 pixels wide, between 541 and 600.
        EXPECT_GT(widths, list->GetClientSize().x * 9 / 10);
        EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(wxID_OK));
        // The table is only for reading, so OK is its sole way out and there is no Cancel button.
        EXPECT_EQ(dialog->FindWindow(wxID_CANCEL), nullptr);
        EXPECT_EQ(dialog->GetClientSize(), dialog->ConvertDialogToPixels(wxSize(375, 228)));
    }
}

TEST(CTheoDataTest, OneRowPerTheoryInFileOrderWithItsMass)
{
    TheoryFolder folder;
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        DialogPtr<CTheoData> dialog = OpenData(folder.path(), english);
        EXPECT_EQ(Column(*dialog, 0), kFiveNames);
        EXPECT_EQ(Column(*dialog, 1), (std::vector<std::string>{"A. Rivet, B. Kessler", "C. Okafor",
                                                                 "D. Lindqvist et al.", "E. Varga", "F. Amsel"}));
        // Stored in 10 keV, shown in keV; a stored 0 is no mass.
        const std::string none = english ? "No Mass" : "Pas de masse";
        // The record {500, 0, -1234, 77, 300} times ten, with the 0 of theory 1 replaced by the
        // text for no mass instead of being shown as a number.
        EXPECT_EQ(Column(*dialog, 2), (std::vector<std::string>{"5000", none, "-12340", "770", "3000"}));
        ASSERT_EQ(dialog->Rows().size(), 5u);
        EXPECT_EQ(dialog->Rows()[2].mass, -12340);
    }
}

TEST(CTheoDataTest, WithoutTheNuclidesMassesTheMassColumnIsEmpty)
{
    struct Case {
        const char* what;
        NuclideId nuclide;
        bool removeFat;
    };
    // Three ways to have no record: a nuclide missing among those stored, one far beyond the
    // largest stored, and a record that exists but cannot be found because Theofat.bin is gone.
    const Case cases[] = {
        {"no record", NuclideId{7, 7}, false},
        {"beyond the table", NuclideId{50, 70}, false},
        {"no Theofat.bin", kCarbon12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TheoryFolder folder;
        if (c.removeFat)
            std::filesystem::remove(folder.FatFile());
        DialogPtr<CTheoData> dialog = OpenData(folder.path(), true, c.nuclide);
        EXPECT_EQ(Column(*dialog, 0), kFiveNames);
        // The cells are empty and do not say "No Mass": that text is kept for a record that was
        // found and holds a 0. The names still appear, since they come from Theo.bin alone.
        EXPECT_EQ(Column(*dialog, 2), std::vector<std::string>(5, ""));
    }
    // Without Theo.bin there is no theory to list.
    TempDir empty;
    DialogPtr<CTheoData> dialog = OpenData(empty.path(), true);
    EXPECT_EQ(dialog->List()->GetItemCount(), 0);
}

TEST(CTheoDataTest, HeaderClicksSortTheTable)
{
    struct Case {
        const char* what;
        std::vector<int> clicks;
        int column;  // the column checked
        std::vector<std::string> texts;
    };
    // "No Mass" sorts as its stored 0, between -12340 and 770, and the masses go by value: as
    // text, "3000" would come before "770".
    const std::vector<std::string> massAscending = {"-12340", "No Mass", "770", "3000", "5000"};
    const std::vector<std::string> massDescending = {"5000", "3000", "770", "No Mass", "-12340"};
    // Byte order: the upper-case names before "beta".
    const std::vector<std::string> namesAscending = {"Alpha", "Liquid", "Mod C", "Shell1995", "beta"};
    // A repeated click on a column reverses its order, and the first click on another column
    // starts ascending again, whichever way the previous one ran. That is why {2, 2, 0} gives the
    // same names as {0}.
    const Case cases[] = {
        {"mass once", {2}, 2, massAscending},
        {"mass twice", {2, 2}, 2, massDescending},
        {"mass three times", {2, 2, 2}, 2, massAscending},
        {"name", {0}, 0, namesAscending},
        {"name twice", {0, 0}, 0, {"beta", "Shell1995", "Mod C", "Liquid", "Alpha"}},
        {"name after mass ascending", {2, 0}, 0, namesAscending},
        {"name after mass descending", {2, 2, 0}, 0, namesAscending},
        {"authors", {1, 1}, 1, {"F. Amsel", "E. Varga", "D. Lindqvist et al.", "C. Okafor", "A. Rivet, B. Kessler"}},
        {"mass after authors descending", {1, 1, 2}, 2, massAscending},
    };
    TheoryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogPtr<CTheoData> dialog = OpenData(folder.path(), true);
        for (const int column : c.clicks)
            ClickHeader(*dialog, column);
        EXPECT_EQ(Column(*dialog, c.column), c.texts);
        // The rows move whole: each name keeps its authors and mass.
        const std::vector<std::string> names = Column(*dialog, 0);
        const std::vector<std::string> masses = Column(*dialog, 2);
        const std::vector<std::string> fileMasses = {"5000", "No Mass", "-12340", "770", "3000"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The position in kFiveNames is the theory's number, whatever row it now stands in. An
            // unknown name would give 5, and the ASSERT stops there before that is used as an
            // index.
            const auto theory = std::find(kFiveNames.begin(), kFiveNames.end(), names[i]) - kFiveNames.begin();
            ASSERT_LT(theory, 5);
            EXPECT_EQ(masses[i], fileMasses[static_cast<std::size_t>(theory)]) << names[i];
            // Rows() must be sorted along with the list, so that row i means the same theory in
            // both.
            EXPECT_EQ(dialog->Rows()[i].theory, theory);
        }
    }
}

TEST(CTheoDataTest, TheComparedTheoriesStayRedWhateverTheOrder)
{
    struct Case {
        int theory1;
        int theory2;
        std::vector<std::string> red;
    };
    // The pair may be given in either order, and one theory compared with itself gives a single
    // red row.
    const Case cases[] = {
        {0, 3, {"Liquid", "Mod C"}},
        {4, 1, {"Alpha", "beta"}},
        {2, 2, {"Shell1995"}},
    };
    // Includes the unsorted table and each column at least once. The rows are looked up by name
    // below, so a colour that stayed at its old position instead of moving with its theory would
    // fail.
    const std::vector<std::vector<int>> orders = {{}, {2}, {2, 2}, {0}, {0, 0}, {1}, {2, 2, 2}};
    TheoryFolder folder;
    for (const Case& c : cases) {
        for (const std::vector<int>& clicks : orders) {
            SCOPED_TRACE(c.red.front() + " after " + std::to_string(clicks.size()) + " clicks");
            DialogPtr<CTheoData> dialog = OpenData(folder.path(), false, kCarbon12, c.theory1, c.theory2);
            for (const int column : clicks)
                ClickHeader(*dialog, column);
            wxListCtrl* list = dialog->List();
            ASSERT_EQ(list->GetItemCount(), 5);
            for (long i = 0; i < list->GetItemCount(); ++i) {
                const std::string name = Cp(list->GetItemText(i, 0));
                const bool red = std::find(c.red.begin(), c.red.end(), name) != c.red.end();
                // The other rows must be black, not merely different from red, so a colour left
                // behind by a sort is caught too.
                EXPECT_EQ(list->GetItemTextColour(i), red ? wxColour(255, 0, 0) : wxColour(0, 0, 0)) << name;
            }
        }
    }
}

TEST(CTheoDataTest, OkCloses)
{
    TheoryFolder folder;
    DialogPtr<CTheoData> dialog = OpenData(folder.path(), true);
    // Shown first, because a dialog that was not yet visible would pass the check below without
    // closing.
    dialog->Show();
    Click(dialog.get(), wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
}

// ================= layout =================

TEST(TheoryDialogsLayoutTest, NothingClipsOrOverlapsInEitherLanguage)
{
    // One folder serves both languages; each block opens its own dialog and releases it at its
    // end, together with the trace that names it.
    TheoryFolder folder;
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        {
            SCOPED_TRACE("pair");
            DialogPtr<CKelbrinDlg> dialog = OpenPair(folder.path(), english);
            ExpectLaidOut(*dialog);
        }
        {
            SCOPED_TRACE("scale");
            // Scale 6 has the widest range text, "From -2560 to 2560" or its French form, so if
            // this one fits its edit the shorter ones do too.
            DialogPtr<CTheoScale> dialog = OpenScale(english, 6);
            ExpectLaidOut(*dialog);
            // The longest range is whole in its edit.
            auto* range = Find<wxTextCtrl>(dialog.get(), CTheoScale::kRangeId);
            EXPECT_GE(range->GetSize().x, range->GetBestSize().x);
        }
        for (const bool driplines : {true, false}) {
            SCOPED_TRACE(driplines ? "driplines" : "shape");
            DialogPtr<CDriplineDlg> dialog = OpenPick(folder.path(), english, driplines);
            ExpectLaidOut(*dialog);
        }
        {
            SCOPED_TRACE("masses");
            DialogPtr<CTheoData> dialog = OpenData(folder.path(), english);
            ExpectLaidOut(*dialog);
        }
    }
}

}  // namespace
}  // namespace vtr
