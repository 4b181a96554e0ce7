// The educational selection by element name and its isotope choice, built under Xvfb and
// clicked as a user would.
#include "dialogs/CIsotopeDlg.h"
#include "dialogs/CSautGruvelDlg.h"

#include "control/ElementNameSelection.h"
#include "data/Cp1252.h"
#include "tests/control/ElementNamesToZinc.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vtr {
namespace {

using vtr::testing::Click;

using vtr::testing::SaveShot;
using vtr::testing::SettleDisplay;

using fixtures::NuclideRow;
using fixtures::TempDir;

// Brings a wxString to CP1252 bytes by way of UTF-8, so it can be compared with the one-byte
// escapes in the expected texts. An é is two bytes in UTF-8 but the single byte \xE9 here;
// comparing the UTF-8 form directly would fail on the French labels.
std::string Cp(const wxString& text) { return Utf8ToCp1252(std::string(text.utf8_str())); }

using vtr::testing::DialogCloser;
using SelectionPtr = std::unique_ptr<CSautGruvelDlg, DialogCloser>;
using IsotopePtr = std::unique_ptr<CIsotopeDlg, DialogCloser>;

// A program folder with names up to zinc and a few ground states and isomers around iron.
class EducationalFolder {
public:
    // m_dir is built before this body runs, so the folder exists when both writers fill it. The
    // tests declare this object before their dialogs, so it is destroyed after them and the path
    // stays valid while a dialog is alive.
    EducationalFolder()
    {
        testing::WriteElementNamesToZinc(m_dir.path());
        // Each row starts with z, n and an isomer number. Element 26 has ground states at n = 26,
        // 27, 28, 30, 31 and 32, which gives masses 52, 53, 54, 56, 57 and 58. The second rows for
        // n = 27 and n = 32 are isomers and must not add entries, and the rows of 25 and 27
        // (masses 55 and 59) must not leak into the list for 26.
        fixtures::WriteNuclideTableFixture(
            m_dir.path(), std::vector<NuclideRow>{{0, 1, 0, {}},   {8, 8, 0, {}},   {26, 26, 0, {}},
                                                  {26, 27, 0, {}}, {26, 27, 1, {}}, {26, 28, 0, {}},
                                                  {25, 30, 0, {}}, {26, 30, 0, {}}, {26, 31, 0, {}},
                                                  {26, 32, 0, {}}, {26, 32, 1, {}}, {27, 32, 0, {}}});
    }
    const std::filesystem::path& path() const { return m_dir.path(); }

private:
    TempDir m_dir;
};

// The caller owns the dialog, and DialogCloser, not plain delete, disposes of it at the end of the
// scope. Passing selectNuclide as false changes the caption expected by DecayChainCaption.
SelectionPtr MakeSelection(const std::filesystem::path& folder, bool english, bool selectNuclide = true)
{
    return SelectionPtr(new CSautGruvelDlg(EducationalSelectionInput{folder, english, selectNuclide}));
}

IsotopePtr MakeIsotope(const std::filesystem::path& folder, bool english, int z, const std::string& name)
{
    return IsotopePtr(new CIsotopeDlg(IsotopeInput{folder, english, z, name}));
}

// Finds a child by id and checks its real class. Both checks are EXPECTs, so the helper returns
// null after recording a failure instead of stopping the test; a missing window records two
// failures, since the cast of null is null as well.
template <class T>
T* Control(wxWindow* dialog, int id)
{
    wxWindow* window = dialog->FindWindow(id);
    EXPECT_NE(window, nullptr) << id;
    T* control = dynamic_cast<T*>(window);
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// Picks a letter by its zero-based place: 0 is A, 25 is Z and 26 is the entry for unnamed
// elements. The ASSERT leaves only this helper, not the test that called it.
void ChooseLetter(CSautGruvelDlg& dialog, int index)
{
    auto* letters = Control<wxChoice>(&dialog, CSautGruvelDlg::kLetterListId);
    ASSERT_NE(letters, nullptr);
    letters->SetSelection(index);
    // SetSelection changes the control without sending an event, so the event a user's choice
    // would cause is built and sent by hand. Without it the dialog would never learn of the new
    // letter.
    wxCommandEvent event(wxEVT_CHOICE, CSautGruvelDlg::kLetterListId);
    event.SetEventObject(letters);
    event.SetInt(index);
    // The handlers run before this call returns, so the buttons and the message can be checked
    // straight afterwards, with no event loop.
    letters->HandleWindowEvent(event);
}

// The index is a row of the list, not a mass number: with the iron fixture, row 3 is mass 56,
// because there is no 55. As with the letters, the selection sends no event by itself, so one is
// sent by hand.
void SelectIsotope(CIsotopeDlg& dialog, int index)
{
    auto* list = Control<wxListBox>(&dialog, CIsotopeDlg::kIsotopeListId);
    ASSERT_NE(list, nullptr);
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, CIsotopeDlg::kIsotopeListId);
    event.SetEventObject(list);
    event.SetInt(index);
    list->HandleWindowEvent(event);
}

// Runs what the click posted (the isotope choice comes after the click's handler).
void RunPosted()
{
    // Outside a modal loop nothing delivers queued events, so the tests must call this after a
    // click on a name. The repeated passes give events that a handler posts in turn a chance to
    // run too.
    for (int i = 0; i < 3; ++i)
        wxTheApp->ProcessPendingEvents();
}

// The labels of the shown name buttons, in order, and whether the hidden ones follow them.
std::vector<std::string> ShownNames(CSautGruvelDlg& dialog)
{
    std::vector<std::string> names;
    // Set at the first hidden button. A shown button after that means a gap in the row, which the
    // returned list alone could not reveal.
    bool hiddenSeen = false;
    for (int id : CSautGruvelDlg::kNameButtonIds) {
        auto* button = Control<wxButton>(&dialog, id);
        // Control has already recorded the failure, so the loop goes on and still reports the
        // other buttons.
        if (button == nullptr)
            continue;
        // IsShown reads the button's own flag, not whether its parents are visible, so this also
        // works for a dialog that was never shown.
        if (button->IsShown()) {
            EXPECT_FALSE(hiddenSeen) << "a shown button after a hidden one: " << id;
            // GetLabelText drops mnemonic markers, so an ampersand used as a shortcut mark does
            // not disturb the comparison.
            names.push_back(Cp(button->GetLabelText()));
        } else {
            hiddenSeen = true;
        }
    }
    return names;
}

// Reads the label whether or not it is visible; the tests take an empty string to mean that there
// is no message.
std::string MessageText(CSautGruvelDlg& dialog)
{
    return Cp(Control<wxStaticText>(&dialog, CSautGruvelDlg::kMessageId)->GetLabel());
}

// Copies the sample names, in button order, into the same type that ShownNames returns, so the two
// can be compared directly. The order matters to other tests: in English, place 6 is Gold and
// place 8 is Iron.
std::vector<std::string> Samples(bool english)
{
    const auto& s = SampleElementNames(english);
    return std::vector<std::string>(s.begin(), s.end());
}

TEST(CSautGruvelDlgTest, OpensWithTheSamplesAndTheTextsOfItsLanguage)
{
    EducationalFolder folder;
    struct Case {
        bool english;
        const char* caption;
        const char* label;
        const char* group;
        const char* samples;
        const char* cancel;
        const char* unnamed;
    };
    // Accented letters are written as CP1252 bytes to match what Cp returns.
    const Case cases[] = {
        {true, "Select Nuclide", "Alphabetic list :", "Nuclides", "Samples", "Cancel", "Unnamed"},
        {false, "S\xE9lectionner Noyau", "Liste alphab\xE9tique :", "Noyaux", "Exemples", "Annuler", "Sans Nom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english ? "en" : "fr");
        SelectionPtr dialog = MakeSelection(folder.path(), c.english);
        EXPECT_EQ(Cp(dialog->GetTitle()), c.caption);
        EXPECT_EQ(Cp(Control<wxStaticText>(dialog.get(), CSautGruvelDlg::kLetterLabelId)->GetLabel()), c.label);
        EXPECT_EQ(Cp(Control<wxStaticBox>(dialog.get(), CSautGruvelDlg::kGroupId)->GetLabel()), c.group);
        EXPECT_EQ(Cp(Control<wxButton>(dialog.get(), CSautGruvelDlg::kSamplesId)->GetLabel()), c.samples);
        EXPECT_EQ(Cp(Control<wxButton>(dialog.get(), wxID_CANCEL)->GetLabel()), c.cancel);
        // No letter has been chosen yet, so the buttons must carry the samples of the language.
        EXPECT_EQ(ShownNames(*dialog), Samples(c.english));
        EXPECT_EQ(MessageText(*dialog), "");

        auto* letters = Control<wxChoice>(dialog.get(), CSautGruvelDlg::kLetterListId);
        // 26 letters and one last entry for elements without a name.
        ASSERT_EQ(letters->GetCount(), 27u);
        EXPECT_EQ(letters->GetString(0), "A");
        EXPECT_EQ(letters->GetString(25), "Z");
        EXPECT_EQ(Cp(letters->GetString(26)), c.unnamed);
        // The samples belong to no letter, so no entry may look chosen at the start.
        EXPECT_EQ(letters->GetSelection(), wxNOT_FOUND);
        // There is no OK button: the dialog is accepted by choosing a name and then an isotope.
        EXPECT_FALSE(dialog->FindWindow(wxID_OK));
    }
}

TEST(CSautGruvelDlgTest, DecayChainCaption)
{
    EducationalFolder folder;
    EXPECT_EQ(Cp(MakeSelection(folder.path(), true, false)->GetTitle()), "Decay Modes");
    // The literal is split because c is a hex digit: written as one piece, \xE9c would be read as
    // a single, too large escape.
    EXPECT_EQ(Cp(MakeSelection(folder.path(), false, false)->GetTitle()), "D\xE9" "croissances");
}

TEST(CSautGruvelDlgTest, ALetterPutsItsNamesInOrderOfZAndHidesTheRest)
{
    EducationalFolder folder;
    struct Case {
        bool english;
        int letter;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {true, 1, {"Beryllium", "Boron"}},
        {true, 2, {"Carbon", "Chlorine", "Calcium", "Chromium", "Cobalt", "Copper"}},
        {false, 2, {"Carbone", "Chlore", "Calcium", "Chrome", "Cobalt", "Cuivre"}},
        {false, 12, {"Magn\xE9sium", "Mangan\xE8se"}},
        {true, 8, {"Iron"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.letter) + (c.english ? " en" : " fr"));
        SelectionPtr dialog = MakeSelection(folder.path(), c.english);
        ChooseLetter(*dialog, c.letter);
        EXPECT_EQ(ShownNames(*dialog), c.names);
        EXPECT_EQ(MessageText(*dialog), "");
    }
}

TEST(CSautGruvelDlgTest, ALetterWithoutNamesHidesEveryButtonAndSaysSo)
{
    EducationalFolder folder;
    for (bool english : {true, false}) {
        SelectionPtr dialog = MakeSelection(folder.path(), english);
        // Place 16 is Q, with which no name in either language's fixture begins.
        ChooseLetter(*dialog, 16);
        EXPECT_TRUE(ShownNames(*dialog).empty());
        EXPECT_EQ(MessageText(*dialog), english ? "No nuclide name begins with the letter Q."
                                                : "Il n'existe pas de noyau dont le nom commence par Q.");
        if (english)
            SaveShot(*dialog, "CSautGruvelDlg_no_name_en");

        // Samples puts the sixteen names back and empties the message.
        Click(dialog.get(), CSautGruvelDlg::kSamplesId);
        EXPECT_EQ(ShownNames(*dialog), Samples(english));
        EXPECT_EQ(MessageText(*dialog), "");
    }
}

TEST(CSautGruvelDlgTest, MoreNamesThanButtonsShowsSixteen)
{
    TempDir dir;
    std::vector<ElementNameEntry> entries;
    // All forty names begin with N, far more than the sixteen buttons can hold.
    for (int z = 0; z < 40; ++z) {
        ElementNameEntry e;
        e.symbol = {'X', 'x'};
        e.name = "Name" + std::to_string(z);
        entries.push_back(e);
    }
    // The folder has to exist before the name file can be written into it. This is the file read
    // for English, so the dialog below is opened in English.
    std::filesystem::create_directories(dir / "IFilesW");
    ASSERT_TRUE(WriteElementNameFile(dir / "IFilesW/nameng.if0", entries).ok());
    SelectionPtr dialog = MakeSelection(dir.path(), true);
    // Place 13 is N.
    ChooseLetter(*dialog, 13);
    const std::vector<std::string> names = ShownNames(*dialog);
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names.front(), "Name0");
    // Name15 shows that the first sixteen entries are kept in file order and the other 24 are
    // dropped. Sorted as text, the sixteenth would be Name22, since Name10 to Name19 come before
    // Name2.
    EXPECT_EQ(names.back(), "Name15");
}

TEST(CSautGruvelDlgTest, MissingNameFileLeavesTheButtons)
{
    TempDir empty;
    SelectionPtr dialog = MakeSelection(empty.path(), true);
    ChooseLetter(*dialog, 1);
    // A name file that can't be read differs from a letter without names: the samples stay, and no
    // message claims that nothing begins with B.
    EXPECT_EQ(ShownNames(*dialog), Samples(true));
    EXPECT_EQ(MessageText(*dialog), "");

    // No name file: a name finds no element, so no isotope choice is opened.
    int runs = 0;
    // The runner takes the place of the modal isotope dialog, which would block the test. It
    // returns a nuclide on purpose, so a wrong call would show in the result as well as in the
    // count.
    dialog->SetIsotopeRunner([&](const IsotopeInput&) {
        ++runs;
        return std::optional<NuclideId>(NuclideId{0, 1});
    });
    Click(dialog.get(), CSautGruvelDlg::kNameButtonIds[8]);
    RunPosted();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(dialog->Result().nuclide.has_value());
}

TEST(CSautGruvelDlgTest, ANameOpensItsIsotopeChoiceAfterTheClickAndOkEndsTheDialog)
{
    EducationalFolder folder;
    SelectionPtr dialog = MakeSelection(folder.path(), true);
    // Shown without a modal loop, so that the later check that it is hidden proves that the dialog
    // ended.
    dialog->Show();
    std::vector<IsotopeInput> opened;
    dialog->SetIsotopeRunner([&](const IsotopeInput& input) {
        // Keeps a copy of the input, to check after the posted call what the isotope dialog would
        // have been given.
        opened.push_back(input);
        return std::optional<NuclideId>(NuclideId{26, 30});
    });
    // Ties place 8 to Iron before the click, so a changed sample order fails here and not in a
    // puzzling way further down.
    ASSERT_EQ(dialog->ButtonName(8), "Iron");
    Click(dialog.get(), CSautGruvelDlg::kNameButtonIds[8]);
    // Not inside the click: posted.
    EXPECT_TRUE(opened.empty());
    RunPosted();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].z, 26);
    EXPECT_EQ(opened[0].elementName, "Iron");
    EXPECT_TRUE(opened[0].english);
    EXPECT_EQ(opened[0].programFolder, folder.path());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // An empty result compares unequal to a nuclide, so this also checks that there is one.
    EXPECT_EQ(dialog->Result().nuclide, (NuclideId{26, 30}));
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
}

TEST(CSautGruvelDlgTest, CancelledIsotopeChoiceLeavesTheDialogOpenAsItWas)
{
    EducationalFolder folder;
    SelectionPtr dialog = MakeSelection(folder.path(), false);
    dialog->Show();
    ChooseLetter(*dialog, 5);
    const std::vector<std::string> before = ShownNames(*dialog);
    // Place 5 is F, and Z order puts Fluor (9) before Fer (26). Button 1 therefore means Fer here,
    // not the sample that stood there before.
    ASSERT_EQ(before, (std::vector<std::string>{"Fluor", "Fer"}));
    std::vector<IsotopeInput> opened;
    dialog->SetIsotopeRunner([&](const IsotopeInput& input) {
        opened.push_back(input);
        // An empty optional is how the runner reports a cancelled choice.
        return std::optional<NuclideId>();
    });
    Click(dialog.get(), CSautGruvelDlg::kNameButtonIds[1]);
    RunPosted();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].z, 26);
    EXPECT_EQ(opened[0].elementName, "Fer");
    EXPECT_FALSE(opened[0].english);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FALSE(dialog->Result().nuclide.has_value());
    EXPECT_EQ(ShownNames(*dialog), before);

    // Another name may be tried after.
    Click(dialog.get(), CSautGruvelDlg::kNameButtonIds[0]);
    RunPosted();
    ASSERT_EQ(opened.size(), 2u);
    // Button 0 is Fluor, so z is 9. The guard against double clicks must be released after a
    // cancelled choice, or this second one would never open.
    EXPECT_EQ(opened[1].z, 9);
}

TEST(CSautGruvelDlgTest, TwoQuickClicksOpenOneIsotopeChoice)
{
    EducationalFolder folder;
    SelectionPtr dialog = MakeSelection(folder.path(), true);
    int runs = 0;
    dialog->SetIsotopeRunner([&](const IsotopeInput&) {
        ++runs;
        // Returning nothing keeps the dialog open. With a nuclide the first run would end it, and
        // that could hide a second queued run.
        return std::optional<NuclideId>();
    });
    Click(dialog.get(), CSautGruvelDlg::kNameButtonIds[8]);
    // Comes before RunPosted, so the choice posted by the first click is still waiting when this
    // click arrives.
    Click(dialog.get(), CSautGruvelDlg::kNameButtonIds[8]);
    RunPosted();
    EXPECT_EQ(runs, 1);
}

TEST(CSautGruvelDlgTest, CancelEndsWithNothing)
{
    EducationalFolder folder;
    SelectionPtr dialog = MakeSelection(folder.path(), true);
    dialog->Show();
    Click(dialog.get(), wxID_CANCEL);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_FALSE(dialog->Result().nuclide.has_value());
}

TEST(CSautGruvelDlgTest, SampleNameNotInTheNameFileDoesNothing)
{
    EducationalFolder folder;  // names stop at zinc: no gold
    SelectionPtr dialog = MakeSelection(folder.path(), true);
    // Checks that button 6 is a sample the fixture has no name for; otherwise the zero count below
    // would prove nothing.
    ASSERT_EQ(dialog->ButtonName(6), "Gold");
    int runs = 0;
    dialog->SetIsotopeRunner([&](const IsotopeInput&) {
        ++runs;
        return std::optional<NuclideId>(NuclideId{79, 118});
    });
    Click(dialog.get(), CSautGruvelDlg::kNameButtonIds[6]);
    RunPosted();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(dialog->Result().nuclide.has_value());
}

TEST(CIsotopeDlgTest, ListsTheGroundStatesByMassNumberAndPreselectsTheFirst)
{
    EducationalFolder folder;
    for (bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        IsotopePtr dialog = MakeIsotope(folder.path(), english, 26, english ? "Iron" : "Fer");
        EXPECT_EQ(Cp(dialog->GetTitle()), "Isotope");
        EXPECT_EQ(Cp(Control<wxStaticText>(dialog.get(), CIsotopeDlg::kElementId)->GetLabel()),
                  english ? "Iron" : "Fer");
        EXPECT_EQ(Cp(Control<wxStaticText>(dialog.get(), CIsotopeDlg::kPromptId)->GetLabelText()),
                  english ? "Please select an isotope for the element :"
                          : "Veuillez choisir un isotope pour l'\xE9lement :");
        EXPECT_EQ(Cp(Control<wxButton>(dialog.get(), wxID_OK)->GetLabel()), "OK");
        // The cancel button reads Annuler in both languages, unlike the one in the selection
        // dialog, which is translated.
        EXPECT_EQ(Cp(Control<wxButton>(dialog.get(), wxID_CANCEL)->GetLabel()), "Annuler");

        auto* list = Control<wxListBox>(dialog.get(), CIsotopeDlg::kIsotopeListId);
        std::vector<std::string> texts;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            texts.push_back(Cp(list->GetString(i)));
        // Masses are padded to three digits. Each one appears once although 53 and 58 also have
        // isomer rows, and 55 and 59 are absent because they belong to other elements.
        EXPECT_EQ(texts, (std::vector<std::string>{"052", "053", "054", "056", "057", "058"}));
        EXPECT_EQ(dialog->MassNumbers(), (std::vector<int>{52, 53, 54, 56, 57, 58}));
        EXPECT_EQ(list->GetSelection(), 0);
        // The choice holds z and n, not the mass: the first row is 052, and 52 - 26 = 26.
        EXPECT_EQ(dialog->CurrentChoice(), (NuclideId{26, 26}));
        EXPECT_TRUE(Control<wxButton>(dialog.get(), wxID_OK)->IsEnabled());
    }
}

TEST(CIsotopeDlgTest, OkReturnsTheSelectedIsotope)
{
    EducationalFolder folder;
    struct Case {
        int index;
        NuclideId nuclide;
    };
    // Row 3 is mass 56, so n = 56 - 26 = 30; row 5 is mass 58, so n = 32. Row 0 repeats the
    // preselected entry, to show that choosing it explicitly also works.
    const Case cases[] = {{0, {26, 26}}, {3, {26, 30}}, {5, {26, 32}}};
    for (const Case& c : cases) {
        IsotopePtr dialog = MakeIsotope(folder.path(), true, 26, "Iron");
        dialog->Show();
        SelectIsotope(*dialog, c.index);
        EXPECT_EQ(dialog->CurrentChoice(), c.nuclide);
        Click(dialog.get(), wxID_OK);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(dialog->Result().nuclide, c.nuclide);
    }
}

TEST(CIsotopeDlgTest, CancelReturnsNothing)
{
    EducationalFolder folder;
    IsotopePtr dialog = MakeIsotope(folder.path(), true, 26, "Iron");
    dialog->Show();
    // A row other than the preselected one is chosen first, so the empty result shows that Cancel
    // discards a real choice.
    SelectIsotope(*dialog, 2);
    Click(dialog.get(), wxID_CANCEL);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_FALSE(dialog->Result().nuclide.has_value());
}

TEST(CIsotopeDlgTest, NoGroundStateDisablesOk)
{
    EducationalFolder folder;
    struct Case {
        bool tableThere;
        int z;
    };
    TempDir noTable;
    testing::WriteElementNamesToZinc(noTable.path());
    // Two ways to an empty list: a table without rows for element 12, and a folder with names but
    // no table at all. Element 26 has isotopes in the full fixture, so in the second case only the
    // missing table can empty the list.
    for (const Case& c : {Case{true, 12}, Case{false, 26}}) {
        IsotopePtr dialog = MakeIsotope(c.tableThere ? folder.path() : noTable.path(), true, c.z, "Element");
        dialog->Show();
        auto* list = Control<wxListBox>(dialog.get(), CIsotopeDlg::kIsotopeListId);
        EXPECT_EQ(list->GetCount(), 0u);
        EXPECT_FALSE(Control<wxButton>(dialog.get(), wxID_OK)->IsEnabled());
        EXPECT_FALSE(dialog->CurrentChoice().has_value());
        // A click that arrives all the same ends nothing.
        Click(dialog.get(), wxID_OK);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(dialog->Result().nuclide.has_value());
    }
}

TEST(CIsotopeDlgTest, MoreThanFiftyIsotopesAreAllListed)
{
    TempDir dir;
    std::vector<NuclideRow> rows;
    // n runs from 40 to 139, which makes 100 ground states of element 60 with masses 100 to 199.
    for (int n = 40; n < 140; ++n)
        rows.push_back({60, n, 0, {}});
    fixtures::WriteNuclideTableFixture(dir.path(), rows);
    IsotopePtr dialog = MakeIsotope(dir.path(), true, 60, "Neodymium");
    auto* list = Control<wxListBox>(dialog.get(), CIsotopeDlg::kIsotopeListId);
    ASSERT_EQ(list->GetCount(), 100u);
    // The last row is n = 139, and 60 + 139 = 199. Choosing it below shows that rows past the
    // fiftieth can be selected as well as listed.
    EXPECT_EQ(Cp(list->GetString(99)), "199");
    dialog->Show();
    SelectIsotope(*dialog, 99);
    Click(dialog.get(), wxID_OK);
    EXPECT_EQ(dialog->Result().nuclide, (NuclideId{60, 139}));
}

// The whole road as the user takes it: the selection runs modally, a click on Iron opens the
// isotope dialog modally over it, an isotope is chosen and OK ends both.
TEST(CSautGruvelDlgTest, ModalRoadFromANameToItsIsotope)
{
    EducationalFolder folder;
    CSautGruvelDlg dialog(EducationalSelectionInput{folder.path(), true, true});
    // 0 waits for the selection to be modal, 1 waits for the isotope dialog, and 2 means both
    // clicks are done.
    int step = 0;
    int ticks = 0;
    bool isotopeSeen = false;
    std::optional<NuclideId> shownChoice;
    // ShowModal blocks this function until the dialog ends, so the clicks have to come from timer
    // events, which the modal loops deliver, the nested one included.
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++ticks;
        // The click must wait until the modal loop is running. The handler then returns, because
        // the isotope dialog is opened by a posted event and can only be found on a later tick.
        if (step == 0 && dialog.IsModal()) {
            Click(&dialog, CSautGruvelDlg::kNameButtonIds[8]);
            step = 1;
            return;
        }
        if (step == 1) {
            // The test holds no pointer to the isotope dialog, since the selection creates it
            // itself, so it is looked up among the application's top-level windows.
            for (wxWindow* window : wxTopLevelWindows) {
                auto* isotope = dynamic_cast<CIsotopeDlg*>(window);
                if (isotope == nullptr || !isotope->IsModal())
                    continue;
                isotopeSeen = true;
                EXPECT_EQ(Cp(Control<wxStaticText>(isotope, CIsotopeDlg::kElementId)->GetLabel()), "Iron");
                SelectIsotope(*isotope, 4);
                // Read before the OK click, because the dialog may no longer exist once it has
                // ended.
                shownChoice = isotope->CurrentChoice();
                Click(isotope, wxID_OK);
                step = 2;
                // Leaves at once: the click ends the dialog, so neither its pointer nor this walk
                // over the window list should be used further.
                return;
            }
        }
        if (ticks > 200) {  // ten seconds: give up rather than hang
            ADD_FAILURE() << "the isotope dialog never came up";
            // Ends every modal dialog, the nested one too, so that ShowModal can return. The abort
            // code then also fails the check for wxID_OK.
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(window); d != nullptr && d->IsModal())
                    d->EndModal(wxID_ABORT);
        }
    });
    timer.Start(50);
    const int code = dialog.ShowModal();
    // The handler refers to local variables of this test, so ticks stop as soon as the dialog has
    // ended.
    timer.Stop();
    EXPECT_TRUE(isotopeSeen);
    EXPECT_EQ(code, wxID_OK);
    // Row 4 of the iron list is mass 57, so n = 57 - 26 = 31. The same nuclide must come out of
    // the isotope dialog and of the selection.
    EXPECT_EQ(shownChoice, (NuclideId{26, 31}));
    EXPECT_EQ(dialog.Result().nuclide, (NuclideId{26, 31}));
}

#ifdef VANTREL_SAMPLE_FOLDER
TEST(CSautGruvelDlgTest, EverySampleNameIsAnElementWithIsotopesInTheSampleInstallation)
{
    const std::filesystem::path sample(VANTREL_SAMPLE_FOLDER);
    for (bool english : {true, false}) {
        for (std::string_view name : SampleElementNames(english)) {
            SCOPED_TRACE(std::string(name));
            const std::optional<int> z = LookUpElementZ(sample, english, name);
            // An ASSERT, because z is dereferenced on the next line.
            ASSERT_TRUE(z.has_value());
            EXPECT_FALSE(ReadGroundStateMassNumbers(sample, *z).empty());
        }
    }
    EXPECT_EQ(LookUpElementZ(sample, true, "Iron"), 26);
    EXPECT_EQ(LookUpElementZ(sample, false, "Plomb"), 82);
    // Tin begins with an accented capital in French and is listed under E.
    const std::optional<LetterFill> e = FillForLetter(sample, false, 4);
    ASSERT_TRUE(e.has_value());
    EXPECT_NE(std::find(e->names.begin(), e->names.end(), "\xC9tain"), e->names.end());
}

TEST(CSautGruvelDlgTest, ShotsInBothLanguages)
{
    const std::filesystem::path sample(VANTREL_SAMPLE_FOLDER);
    for (bool english : {true, false}) {
        const std::string language = english ? "en" : "fr";
        {
            SelectionPtr dialog = MakeSelection(sample, english);
            SaveShot(*dialog, "CSautGruvelDlg_samples_" + language);
            ChooseLetter(*dialog, 2);  // C: the most names of any letter here
            SaveShot(*dialog, "CSautGruvelDlg_letter_c_" + language);
        }
        {
            // The name must be in the dialog's language, because the lookup reads the names of
            // that language.
            const std::string name = english ? "Iron" : "Fer";
            const std::optional<int> z = LookUpElementZ(sample, english, name);
            ASSERT_TRUE(z.has_value());
            IsotopePtr dialog = MakeIsotope(sample, english, *z, name);
            // The fixture has only six isotopes of iron; the sample installation must give a much
            // longer list for the picture.
            EXPECT_GT(dialog->MassNumbers().size(), 20u);
            SaveShot(*dialog, "CIsotopeDlg_" + language);
        }
    }
}
#endif

}  // namespace
}  // namespace vtr
