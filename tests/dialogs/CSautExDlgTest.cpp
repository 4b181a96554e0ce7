/*
 * Drives the dialog that finds a nuclide by protons and neutrons, by mass and protons, or by
 * element symbol and isotope. The helpers send the events that a user's clicks, typing and focus
 * changes would send, while the fixture supplies a small program folder and a desktop that records
 * the message boxes. In symbol mode, leaving the symbol edit posts a lookup that fills the isotope
 * list later, so the helpers run posted events unless a test wants to look in between. A radio
 * button must be clicked before its inputs are used. OK then either closes the dialog with a
 * nuclide or leaves it open.
 */
#include "dialogs/CSautExDlg.h"

#include "control/AdvancedSelection.h"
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
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vtr {
namespace {

using vtr::testing::SaveShot;
using vtr::testing::SettleDisplay;

using D = CSautExDlg;

// Takes code page 1252 bytes, as the literals in these tests are written, and goes through UTF-8,
// so the result does not depend on the locale.
wxString Cp(const char* text)
{
    const std::string utf8 = Cp1252ToUtf8(text);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

using vtr::testing::DialogCloser;
using Dialog = std::unique_ptr<CSautExDlg, DialogCloser>;

// As the opener builds it: no parent, the program folder and the view's language.
Dialog Open(const std::filesystem::path& folder, bool english, bool selectNuclide = true)
{
    Dialog dialog(new CSautExDlg(nullptr, AdvancedSelectionInput{folder, english, selectNuclide}));
    // Shown from the start, so that IsShown can later tell a dialog that closed from one that OK
    // left open.
    dialog->Show();
    return dialog;
}

// Gives null both when no control has the id and when the control is of another type.
template <class T>
T* Control(wxWindow* dialog, int id)
{
    return dynamic_cast<T*>(dialog->FindWindow(id));
}

wxTextCtrl* Edit(wxWindow* dialog, int id) { return Control<wxTextCtrl>(dialog, id); }
wxChoice* Isotopes(wxWindow* dialog) { return Control<wxChoice>(dialog, D::kIsotopeListId); }

// Posted work (a lookup posted by a focus change) runs.
void Flush() { wxTheApp->ProcessPendingEvents(); }

// The click can post work, so the queue is emptied before the caller checks anything. This version
// hides the shared helper, which does not belong in these tests without the flush.
void Click(wxWindow* dialog, int id)
{
    vtr::testing::Click(dialog, id);
    Flush();
}

// A click on a radio button: it becomes checked and sends its event.
void ClickRadio(wxWindow* dialog, int id)
{
    // A fatal assertion needs a function returning void, and it leaves only this helper: the
    // calling test goes on.
    auto* radio = Control<wxRadioButton>(dialog, id);
    ASSERT_NE(radio, nullptr) << id;
    // Setting the value from code sends no event, so the one below has to be sent by hand for the
    // dialog to change its mode.
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, id);
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->HandleWindowEvent(event);
    Flush();
}

// Typing replaces the edit's text as the user's keys would (with its text event).
void Type(wxWindow* dialog, int id, const char* text)
{
    wxTextCtrl* edit = Edit(dialog, id);
    ASSERT_NE(edit, nullptr) << id;
    // SetValue sends the text event, which ChangeValue would not. The dialog relies on it, for
    // example to enable OK again once another symbol is typed.
    edit->SetValue(Cp(text));
}

// The symbol edit loses the focus (the user tabs away or clicks elsewhere).
void LeaveSymbol(wxWindow* dialog, bool flush = true)
{
    wxTextCtrl* edit = Edit(dialog, D::kSymbolEditId);
    // Sent by hand, so the real focus plays no part. With flush false the caller sees the state
    // between the focus handler and the lookup it posted.
    wxFocusEvent event(wxEVT_KILL_FOCUS, D::kSymbolEditId);
    event.SetEventObject(edit);
    edit->HandleWindowEvent(event);
    if (flush)
        Flush();
}

// Choosing an entry of the drop-down list.
void ChooseIsotope(wxWindow* dialog, const char* text)
{
    wxChoice* list = Isotopes(dialog);
    // The second argument asks for an exact match of case. An entry that is not listed fails here
    // rather than selecting nothing in silence.
    const int index = list->FindString(text, true);
    ASSERT_NE(index, wxNOT_FOUND) << text;
    // Selecting from code sends no event either, so the choice event follows by hand.
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, D::kIsotopeListId);
    event.SetEventObject(list);
    event.SetInt(index);
    list->HandleWindowEvent(event);
}

std::vector<std::string> ListTexts(wxWindow* dialog)
{
    std::vector<std::string> texts;
    for (const wxString& s : Isotopes(dialog)->GetStrings())
        texts.push_back(s.ToStdString());
    return texts;
}

// The texts of the recorded message boxes in the order shown. They hold code page 1252 bytes, so
// the French expectations use the same escapes.
std::vector<std::string> Messages(const RecordingDesktop& desktop)
{
    std::vector<std::string> texts;
    for (const DesktopCall& call : desktop.CallsOf(DesktopCall::Kind::Message))
        texts.push_back(call.text);
    return texts;
}

// The inputs that the modes switch on and off, two for each mode. Tests go through the whole list,
// so an input left enabled by an earlier mode is noticed.
const int kInputs[] = {D::kProtons1EditId, D::kNeutrons1EditId, D::kMass2EditId,
                       D::kProtons2EditId, D::kSymbolEditId,    D::kIsotopeListId};

// A program folder with element names up to zinc and a table around nitrogen and iron
// (manganese-55 only as an isomer), and a desktop that records the message boxes.
class CSautExDlgTest : public ::testing::Test {
protected:
    // Runs before each test, so a test may delete or overwrite these files without affecting the
    // others.
    void SetUp() override
    {
        testing::WriteElementNamesToZinc(dir.path());
        // Each row gives protons, neutrons and state, where 0 is the ground state and 1 an isomer.
        // Iron-53 and iron-60 have both, and manganese-55 has only the isomer.
        fixtures::WriteNuclideTableFixture(
            dir.path(), std::vector<fixtures::NuclideRow>{
                            {0, 1, 0},   {1, 0, 0},   {1, 1, 0},   {7, 6, 0},   {6, 8, 0},
                            {7, 7, 0},   {7, 8, 0},   {26, 26, 0}, {26, 27, 0}, {26, 27, 1},
                            {26, 28, 0}, {25, 30, 1}, {26, 30, 0}, {26, 31, 0}, {28, 30, 0},
                            {26, 34, 0}, {26, 34, 1},
                        });
    }

    fixtures::TempDir dir;
    // Must be declared before the scope that refers to it. Both outlive the dialogs, which are
    // local to the test bodies.
    RecordingDesktop desktop;
    ScopedDesktop scoped{desktop};
};

// Protons plus neutrons of the iron rows, padded to three digits: 26 + 26 gives "052" and 26 + 34
// gives "060". Isomers add no entry of their own, so 053 and 060 appear once.
const std::vector<std::string> kIronIsotopes = {"052", "053", "054", "056", "057", "060"};

// ---------------------------------------------------------------------------------------------

TEST_F(CSautExDlgTest, OpensWithNoModeAndEveryInputDisabled)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english);
        Dialog dialog = Open(dir.path(), english);
        EXPECT_EQ(dialog->SearchMode(), AdvancedSearchMode::None);
        for (const int id : kInputs) {
            // Stops the test on a missing control before the next line would dereference null.
            ASSERT_NE(dialog->FindWindow(id), nullptr) << id;
            EXPECT_FALSE(dialog->FindWindow(id)->IsEnabled()) << id;
        }
        for (const int id : {D::kProtonsNeutronsRadioId, D::kMassProtonsRadioId, D::kSymbolRadioId}) {
            EXPECT_FALSE(Control<wxRadioButton>(dialog.get(), id)->GetValue()) << id;
            EXPECT_TRUE(dialog->FindWindow(id)->IsShown()) << id;
        }
        // OK is available even without a mode, because pressing it is what brings up the request
        // to choose one.
        EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());
        EXPECT_TRUE(Isotopes(dialog.get())->IsEmpty());
    }
}

TEST_F(CSautExDlgTest, TextsInBothLanguages)
{
    // The caption depends on both flags, the other texts on the language alone.
    struct Case {
        bool english;
        bool selectNuclide;
        const char* caption;
        const char* group;
        const char* massRadio;
        const char* symbolRadio;
        const char* massLabel;
        const char* symbolLabel;
        const char* cancel;
    };
    // The French caption is split after the escape because the "c" that follows is a hex digit and
    // would be taken into it.
    const Case cases[] = {
        {true, true, "Select Nuclide", "Search Mode", "Mass / Protons", "Symbol", "Mass :", "Symbol :", "Cancel"},
        {true, false, "Decay Chains", "Search Mode", "Mass / Protons", "Symbol", "Mass :", "Symbol :", "Cancel"},
        {false, true, "Selectionner Noyau", "Mode de recherche", "Masse / Protons", "Symbole", "Masse :",
         "Symbole :", "Annuler"},
        {false, false, "D\xE9" "croissances", "Mode de recherche", "Masse / Protons", "Symbole", "Masse :",
         "Symbole :", "Annuler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Dialog dialog = Open(dir.path(), c.english, c.selectNuclide);
        EXPECT_EQ(dialog->GetTitle(), Cp(c.caption));
        EXPECT_EQ(dialog->FindWindow(D::kModeGroupId)->GetLabel(), Cp(c.group));
        EXPECT_EQ(dialog->FindWindow(D::kProtonsNeutronsRadioId)->GetLabel(), "Protons / Neutrons");
        EXPECT_EQ(dialog->FindWindow(D::kMassProtonsRadioId)->GetLabel(), Cp(c.massRadio));
        EXPECT_EQ(dialog->FindWindow(D::kSymbolRadioId)->GetLabel(), Cp(c.symbolRadio));
        EXPECT_EQ(dialog->FindWindow(D::kMassLabelId)->GetLabel(), Cp(c.massLabel));
        EXPECT_EQ(dialog->FindWindow(D::kSymbolLabelId)->GetLabel(), Cp(c.symbolLabel));
        EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), "OK");
        EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel(), Cp(c.cancel));
        // The labels that the template leaves alone, in both languages.
        std::vector<wxString> labels;
        // These labels are found by their text among the static texts, not by an id.
        for (wxWindow* child : dialog->GetChildren())
            if (dynamic_cast<wxStaticText*>(child) != nullptr)
                labels.push_back(child->GetLabel());
        // Twice, since the first two modes each have their own edit for the protons.
        EXPECT_EQ(std::count(labels.begin(), labels.end(), wxString("Protons :")), 2);
        EXPECT_EQ(std::count(labels.begin(), labels.end(), wxString("Neutrons :")), 1);
        EXPECT_EQ(std::count(labels.begin(), labels.end(), wxString("Isotope :")), 1);
    }
}

TEST_F(CSautExDlgTest, OkBeforeAnyModeAsksForOne)
{
    for (const bool english : {true, false}) {
        // The desktop belongs to the fixture and is shared by both passes. Without clearing, the
        // second pass would count the message of the first.
        desktop.ClearCalls();
        Dialog dialog = Open(dir.path(), english);
        Click(dialog.get(), wxID_OK);
        ASSERT_EQ(Messages(desktop).size(), 1u);
        const DesktopCall call = desktop.CallsOf(DesktopCall::Kind::Message).front();
        EXPECT_EQ(call.text, english ? "Please choose a type of jump !" : "Choisissez un type de saut !");
        EXPECT_EQ(call.caption, "Vantrel");
        EXPECT_EQ(call.buttons, MessageButtons::Ok);
        // The message ends the attempt only: the dialog stays open and has no nuclide.
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(dialog->Result().nuclide);
    }
}

TEST_F(CSautExDlgTest, EachRadioEnablesItsInputs)
{
    struct Case {
        int radio;
        AdvancedSearchMode mode;
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {D::kProtonsNeutronsRadioId, AdvancedSearchMode::ProtonsNeutrons, {D::kProtons1EditId, D::kNeutrons1EditId}},
        {D::kMassProtonsRadioId, AdvancedSearchMode::MassProtons, {D::kMass2EditId, D::kProtons2EditId}},
        {D::kSymbolRadioId, AdvancedSearchMode::Symbol, {D::kSymbolEditId, D::kIsotopeListId}},
    };
    Dialog dialog = Open(dir.path(), true);
    // Every order of clicks: each radio's inputs only.
    for (int round = 0; round < 2; ++round) {
        // Two rounds give the sequence 1, 2, 3, 1, 2, 3, so the step back from the symbol mode to
        // the first mode is covered as well.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.radio);
            ClickRadio(dialog.get(), c.radio);
            EXPECT_EQ(dialog->SearchMode(), c.mode);
            for (const int id : kInputs) {
                // True only for the inputs of the mode just chosen. All six are compared, so both
                // a missing and an extra enabled input fail.
                const bool wanted = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
                EXPECT_EQ(dialog->FindWindow(id)->IsEnabled(), wanted) << id;
            }
        }
    }
}

TEST_F(CSautExDlgTest, ProtonsAndNeutronsGiveTheNuclide)
{
    Dialog dialog = Open(dir.path(), true);
    ClickRadio(dialog.get(), D::kProtonsNeutronsRadioId);
    Type(dialog.get(), D::kProtons1EditId, "26");
    Type(dialog.get(), D::kNeutrons1EditId, "30");
    Click(dialog.get(), wxID_OK);
    EXPECT_TRUE(Messages(desktop).empty());
    EXPECT_FALSE(dialog->IsShown());
    ASSERT_TRUE(dialog->Result().nuclide);
    EXPECT_EQ(*dialog->Result().nuclide, (NuclideId{26, 30}));
    // The return code and the stored nuclide have to agree, as a caller may look at either after
    // the dialog has closed.
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
}

TEST_F(CSautExDlgTest, AnUnknownNuclideEmptiesBothEdits)
{
    for (const bool english : {true, false}) {
        desktop.ClearCalls();
        Dialog dialog = Open(dir.path(), english);
        ClickRadio(dialog.get(), D::kProtonsNeutronsRadioId);
        Type(dialog.get(), D::kProtons1EditId, "26");
        // The table has no row with 26 protons and 200 neutrons, though both numbers fit the
        // edits.
        Type(dialog.get(), D::kNeutrons1EditId, "200");
        Click(dialog.get(), wxID_OK);
        EXPECT_EQ(Messages(desktop), std::vector<std::string>{english ? "This nuclide does not exist..."
                                                                      : "Ce noyau n'existe pas..."});
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(dialog->Result().nuclide);
        // Both edits are emptied, not just the one that was wrong, and the dialog stays open for
        // another try.
        EXPECT_EQ(Edit(dialog.get(), D::kProtons1EditId)->GetValue(), "");
        EXPECT_EQ(Edit(dialog.get(), D::kNeutrons1EditId)->GetValue(), "");
    }
}

TEST_F(CSautExDlgTest, MassAndProtonsGiveTheNuclide)
{
    Dialog dialog = Open(dir.path(), false);
    ClickRadio(dialog.get(), D::kMassProtonsRadioId);
    // A mass number below the protons: a negative N does not exist.
    Type(dialog.get(), D::kMass2EditId, "20");
    // The neutrons are the mass less the protons: 20 - 26 = -6. This must end in the ordinary
    // message about an unknown nuclide.
    Type(dialog.get(), D::kProtons2EditId, "26");
    Click(dialog.get(), wxID_OK);
    EXPECT_EQ(Messages(desktop), std::vector<std::string>{"Ce noyau n'existe pas..."});
    EXPECT_EQ(Edit(dialog.get(), D::kMass2EditId)->GetValue(), "");
    EXPECT_EQ(Edit(dialog.get(), D::kProtons2EditId)->GetValue(), "");
    EXPECT_TRUE(dialog->IsShown());

    // The same dialog is used again after the failure: 56 - 26 = 30 neutrons, which the table has.
    Type(dialog.get(), D::kMass2EditId, "56");
    Type(dialog.get(), D::kProtons2EditId, "26");
    Click(dialog.get(), wxID_OK);
    // Still the one message from the first attempt.
    EXPECT_EQ(Messages(desktop).size(), 1u);
    ASSERT_TRUE(dialog->Result().nuclide);
    EXPECT_EQ(*dialog->Result().nuclide, (NuclideId{26, 30}));
}

TEST_F(CSautExDlgTest, NumberEditsTakeThreeDigitsAtMost)
{
    Dialog dialog = Open(dir.path(), true);
    ClickRadio(dialog.get(), D::kProtonsNeutronsRadioId);
    wxTextCtrl* edit = Edit(dialog.get(), D::kProtons1EditId);
    edit->SetFocus();
    edit->SetValue("");
    // Keys as the user types them, through the edit's char events: letters are refused and
    // a fourth digit does not enter.
    for (const char key : std::string("0x2-61")) {
        // Posting real keys would depend on the focus and the platform, so the filter is asked
        // directly. A handled event means the key was refused. Otherwise the test inserts the
        // character itself, and the edit's length limit still applies.
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = key;
        event.m_uniChar = static_cast<wxChar>(key);
        event.SetEventObject(edit);
        if (edit->HandleWindowEvent(event))
            continue;  // refused by the filter
        edit->WriteText(wxString(static_cast<wxChar>(key)));
    }
    // Of the keys 0, x, 2, -, 6 and 1, the filter refuses x and -, then 0, 2 and 6 fill the three
    // places and 1 finds no room.
    EXPECT_EQ(edit->GetValue(), "026");
    Type(dialog.get(), D::kNeutrons1EditId, "30");
    Click(dialog.get(), wxID_OK);
    ASSERT_TRUE(dialog->Result().nuclide);
    // The leading zero does not matter: "026" is read as decimal 26.
    EXPECT_EQ(*dialog->Result().nuclide, (NuclideId{26, 30}));
}

TEST_F(CSautExDlgTest, AFourthCharacterDoesNotEnter)
{
    Dialog dialog = Open(dir.path(), true);
    // Symbol mode is the one left active, so the mass and protons edits are disabled while the
    // loop writes to them. The length limit has to hold there too.
    ClickRadio(dialog.get(), D::kMassProtonsRadioId);
    ClickRadio(dialog.get(), D::kSymbolRadioId);
    struct Case {
        int id;
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {D::kMass2EditId, "1234", "123"},
        {D::kProtons2EditId, "9999", "999"},
        {D::kSymbolEditId, "Fe56", "Fe5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        wxTextCtrl* edit = Edit(dialog.get(), c.id);
        edit->SetValue("");
        // One character at a time, since the limit behaves differently for a longer text set at
        // once, as the last check of this test shows.
        for (const char* key = c.keys; *key != 0; ++key)
            edit->WriteText(wxString(static_cast<wxChar>(*key)));
        EXPECT_EQ(edit->GetValue(), c.shown);
    }
    // Longer text refused whole: the edit never holds more than what is read.
    Type(dialog.get(), D::kMass2EditId, "0261");
    // The edit held "123" before. The four characters are not cut to "026" but refused together,
    // and the old text is gone too.
    EXPECT_EQ(Edit(dialog.get(), D::kMass2EditId)->GetValue().length(), 0u);
}

TEST_F(CSautExDlgTest, LeavingTheSymbolListsTheIsotopesAndOkTakesTheChosenOne)
{
    // Three spellings of one symbol: the lookup must ignore case.
    for (const char* symbol : {"Fe", "FE", "fe"}) {
        SCOPED_TRACE(symbol);
        Dialog dialog = Open(dir.path(), true);
        ClickRadio(dialog.get(), D::kSymbolRadioId);
        Type(dialog.get(), D::kSymbolEditId, symbol);
        LeaveSymbol(dialog.get());
        EXPECT_EQ(ListTexts(dialog.get()), kIronIsotopes);
        // Filling the list selects nothing, so the user has to choose an isotope before OK can
        // succeed.
        EXPECT_EQ(Isotopes(dialog.get())->GetSelection(), wxNOT_FOUND);
        ChooseIsotope(dialog.get(), "056");
        Click(dialog.get(), wxID_OK);
        EXPECT_TRUE(Messages(desktop).empty());
        ASSERT_TRUE(dialog->Result().nuclide);
        EXPECT_EQ(*dialog->Result().nuclide, (NuclideId{26, 30}));
    }
}

TEST_F(CSautExDlgTest, TheSymbolNFindsNitrogen)
{
    Dialog dialog = Open(dir.path(), false);
    ClickRadio(dialog.get(), D::kSymbolRadioId);
    Type(dialog.get(), D::kSymbolEditId, "n");
    LeaveSymbol(dialog.get());
    // Only the rows with 7 protons: 7 + 6, 7 + 7 and 7 + 8. The free neutron, also in the table,
    // would have given "001", and carbon-14 shares the mass of 014 but not its protons.
    EXPECT_EQ(ListTexts(dialog.get()), (std::vector<std::string>{"013", "014", "015"}));
    ChooseIsotope(dialog.get(), "014");
    Click(dialog.get(), wxID_OK);
    ASSERT_TRUE(dialog->Result().nuclide);
    EXPECT_EQ(*dialog->Result().nuclide, (NuclideId{7, 7}));
}

TEST_F(CSautExDlgTest, AnUnknownSymbolIsReportedAfterTheFocusChange)
{
    for (const bool english : {true, false}) {
        desktop.ClearCalls();
        Dialog dialog = Open(dir.path(), english);
        ClickRadio(dialog.get(), D::kSymbolRadioId);
        Type(dialog.get(), D::kSymbolEditId, "Fe");
        LeaveSymbol(dialog.get());
        // The list has to be full first, or the check below that the unknown symbol empties it
        // would pass without meaning.
        ASSERT_EQ(ListTexts(dialog.get()).size(), 6u);

        Type(dialog.get(), D::kSymbolEditId, "XX");
        // The focus handler itself shows nothing: the lookup is posted.
        LeaveSymbol(dialog.get(), false);
        EXPECT_TRUE(Messages(desktop).empty());
        Flush();
        // The symbol typed as "XX" appears in lower case in the message.
        EXPECT_EQ(Messages(desktop), std::vector<std::string>{english ? "The symbol xx does not exist !"
                                                                      : "Le symbole xx n'existe pas !"});
        // Emptying the edit also prevents a second report, because leaving an empty symbol starts
        // no lookup.
        EXPECT_EQ(Edit(dialog.get(), D::kSymbolEditId)->GetValue(), "");
        EXPECT_TRUE(Isotopes(dialog.get())->IsEmpty());
        // Leaving the emptied edit again changes nothing.
        LeaveSymbol(dialog.get());
        EXPECT_EQ(Messages(desktop).size(), 1u);
        Click(dialog.get(), wxID_OK);
        // OK in symbol mode with nothing selected has its own message. It comes last, after the
        // one about the symbol.
        EXPECT_EQ(Messages(desktop).back(), english ? "You did not select any isotope !"
                                                    : "Vous n'avez pas s\xE9lectionn\xE9 d'isotope !");
        EXPECT_FALSE(dialog->Result().nuclide);
    }
}

TEST_F(CSautExDlgTest, LeavingAnEmptySymbolChangesNothing)
{
    Dialog dialog = Open(dir.path(), true);
    ClickRadio(dialog.get(), D::kSymbolRadioId);
    Type(dialog.get(), D::kSymbolEditId, "Fe");
    LeaveSymbol(dialog.get());
    ChooseIsotope(dialog.get(), "054");
    Type(dialog.get(), D::kSymbolEditId, "");
    LeaveSymbol(dialog.get());
    EXPECT_TRUE(Messages(desktop).empty());
    // An empty symbol is not treated as an unknown one: the list and the isotope chosen stay as
    // they were.
    EXPECT_EQ(ListTexts(dialog.get()), kIronIsotopes);
    EXPECT_EQ(Isotopes(dialog.get())->GetStringSelection(), "054");
    // Leaving the same symbol again keeps the isotope chosen.
    Type(dialog.get(), D::kSymbolEditId, "fe");
    // "fe" names the same element as the "Fe" looked up before, so the list is not rebuilt.
    // Rebuilding it would lose the selection.
    LeaveSymbol(dialog.get());
    EXPECT_EQ(Isotopes(dialog.get())->GetStringSelection(), "054");
}

TEST_F(CSautExDlgTest, ModesOneAndTwoEmptyTheIsotopeList)
{
    for (const int other : {D::kProtonsNeutronsRadioId, D::kMassProtonsRadioId}) {
        desktop.ClearCalls();
        Dialog dialog = Open(dir.path(), true);
        ClickRadio(dialog.get(), D::kSymbolRadioId);
        Type(dialog.get(), D::kSymbolEditId, "Fe");
        LeaveSymbol(dialog.get());
        ChooseIsotope(dialog.get(), "056");
        // Going to either numeric mode drops the isotopes and the choice made among them, yet the
        // symbol text stays, as the checks below show.
        ClickRadio(dialog.get(), other);
        EXPECT_TRUE(Isotopes(dialog.get())->IsEmpty());
        ClickRadio(dialog.get(), D::kSymbolRadioId);
        EXPECT_TRUE(Isotopes(dialog.get())->IsEmpty());
        EXPECT_EQ(Edit(dialog.get(), D::kSymbolEditId)->GetValue(), "Fe");
        Click(dialog.get(), wxID_OK);
        // The earlier choice of 056 must not survive the change of mode and come back as the
        // result.
        EXPECT_EQ(Messages(desktop), std::vector<std::string>{"You did not select any isotope !"});
        EXPECT_TRUE(dialog->IsShown());
        // The symbol entered again lists the isotopes again.
        LeaveSymbol(dialog.get());
        // The symbol is still the same, but its list was emptied by the change of mode, so this
        // time leaving the edit has to look it up again.
        EXPECT_EQ(ListTexts(dialog.get()), kIronIsotopes);
        ChooseIsotope(dialog.get(), "057");
        Click(dialog.get(), wxID_OK);
        ASSERT_TRUE(dialog->Result().nuclide);
        EXPECT_EQ(*dialog->Result().nuclide, (NuclideId{26, 31}));
    }
}

TEST_F(CSautExDlgTest, ALookupPostedBeforeAnotherModeDoesNothing)
{
    Dialog dialog = Open(dir.path(), true);
    ClickRadio(dialog.get(), D::kSymbolRadioId);
    Type(dialog.get(), D::kSymbolEditId, "xx");
    // The edit loses the focus to the radio button, whose click comes before the posted lookup.
    LeaveSymbol(dialog.get(), false);
    // The radio handler runs at once inside this call and changes the mode. Only then does the
    // flush reach the waiting lookup, which has to notice that symbol mode is over. Otherwise the
    // user would be told about an unknown symbol after having moved on.
    ClickRadio(dialog.get(), D::kProtonsNeutronsRadioId);
    Flush();
    EXPECT_TRUE(Messages(desktop).empty());
    EXPECT_TRUE(Isotopes(dialog.get())->IsEmpty());
}

TEST_F(CSautExDlgTest, EnterOnATypedSymbolListsItsIsotopesFirst)
{
    Dialog dialog = Open(dir.path(), true);
    ClickRadio(dialog.get(), D::kSymbolRadioId);
    // Iron is listed and 056 chosen first, so that there is an old choice which OK could wrongly
    // return.
    Type(dialog.get(), D::kSymbolEditId, "Fe");
    LeaveSymbol(dialog.get());
    ChooseIsotope(dialog.get(), "056");
    // Another symbol typed, then OK while the edit still has the focus: the list follows the
    // symbol instead of handing back the iron isotope chosen before.
    Type(dialog.get(), D::kSymbolEditId, "Ni");
    // No focus event was sent after "Ni" was typed, so OK itself has to see that the list belongs
    // to another symbol. It then fills the list and stays open instead of finishing.
    Click(dialog.get(), wxID_OK);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FALSE(dialog->Result().nuclide);
    // Nickel has the single row 28 + 30 = 58. Even an only isotope is not chosen for the user.
    EXPECT_EQ(ListTexts(dialog.get()), std::vector<std::string>{"058"});
    ChooseIsotope(dialog.get(), "058");
    Click(dialog.get(), wxID_OK);
    ASSERT_TRUE(dialog->Result().nuclide);
    EXPECT_EQ(*dialog->Result().nuclide, (NuclideId{28, 30}));
    // The first OK only refreshed the list, without complaining that no isotope was selected.
    EXPECT_TRUE(Messages(desktop).empty());
}

TEST_F(CSautExDlgTest, AnElementWithoutGroundStateDisablesOk)
{
    Dialog dialog = Open(dir.path(), true);
    ClickRadio(dialog.get(), D::kSymbolRadioId);
    Type(dialog.get(), D::kSymbolEditId, "Mn");  // manganese: only an isomer in the table
    LeaveSymbol(dialog.get());
    EXPECT_TRUE(Isotopes(dialog.get())->IsEmpty());
    // With no ground state there is nothing to choose, so OK is disabled rather than answered with
    // a message.
    EXPECT_FALSE(dialog->FindWindow(wxID_OK)->IsEnabled());
    // A click on the disabled button must have no effect: no message and no closing.
    Click(dialog.get(), wxID_OK);
    EXPECT_TRUE(Messages(desktop).empty());
    EXPECT_TRUE(dialog->IsShown());

    // Another mode, or another symbol, offers OK again.
    ClickRadio(dialog.get(), D::kProtonsNeutronsRadioId);
    EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());
    ClickRadio(dialog.get(), D::kSymbolRadioId);
    // Returning to symbol mode does not disable OK by itself, although "Mn" is still in the edit.
    // Only the next lookup does that.
    EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());
    LeaveSymbol(dialog.get());
    EXPECT_FALSE(dialog->FindWindow(wxID_OK)->IsEnabled());
    Type(dialog.get(), D::kSymbolEditId, "Fe");
    // Typing alone enables OK again, before any lookup has run for the new symbol.
    EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());
    LeaveSymbol(dialog.get());
    EXPECT_EQ(ListTexts(dialog.get()), kIronIsotopes);
    EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());
}

// Without the element-name file leaving the symbol edit does nothing: no message against the
// symbol typed, the edit keeps it, the list stays empty; OK then finds no isotope chosen.
TEST_F(CSautExDlgTest, AMissingNameFileDoesNothingAndBlamesNoSymbol)
{
    // Written by SetUp, so it has to be removed before the dialog is opened.
    std::filesystem::remove(dir / "IFilesW/namfra.if0");
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        desktop.ClearCalls();
        Dialog dialog = Open(dir.path(), english);
        ClickRadio(dialog.get(), D::kSymbolRadioId);
        // A known symbol, the one-letter nitrogen and an unknown one must all behave alike, since
        // without the names none can be told from another.
        for (const char* typed : {"fe", "n", "xx"}) {
            Type(dialog.get(), D::kSymbolEditId, typed);
            LeaveSymbol(dialog.get());
            EXPECT_TRUE(Messages(desktop).empty()) << typed;
            EXPECT_EQ(Edit(dialog.get(), D::kSymbolEditId)->GetValue(), typed);
            EXPECT_TRUE(Isotopes(dialog.get())->IsEmpty());
            // Tells a lookup that could not be made from one that found no isotopes. The second
            // disables OK, as with manganese, while here OK stays available.
            EXPECT_FALSE(dialog->SymbolState().isotopes);
        }
        Click(dialog.get(), wxID_OK);
        EXPECT_EQ(Messages(desktop), std::vector<std::string>{english ? "You did not select any isotope !"
                                                                      : "Vous n'avez pas s\xE9lectionn\xE9 d'isotope !"});
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_FALSE(dialog->Result().nuclide);
    }
}

TEST_F(CSautExDlgTest, AMissingTableSelectsNothing)
{
    // Without the table it cannot be decided whether a nuclide exists, so this must not end as an
    // unknown nuclide does, with a message and emptied edits.
    std::filesystem::remove(dir / "TamrixW/col2w.if1");
    Dialog dialog = Open(dir.path(), true);
    ClickRadio(dialog.get(), D::kProtonsNeutronsRadioId);
    Type(dialog.get(), D::kProtons1EditId, "26");
    Type(dialog.get(), D::kNeutrons1EditId, "30");
    Click(dialog.get(), wxID_OK);
    // Nothing happens: no message, the dialog stays open with its entries.
    EXPECT_TRUE(Messages(desktop).empty());
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FALSE(dialog->Result().nuclide);
    EXPECT_EQ(Edit(dialog.get(), D::kProtons1EditId)->GetValue(), "26");
}

TEST_F(CSautExDlgTest, MoreThanFiftyIsotopesAreAllListed)
{
    std::vector<fixtures::NuclideRow> rows;
    // Neutrons from 10 to 89 give 80 isotopes, with masses from 36 to 115.
    for (int n = 10; n < 90; ++n)
        rows.push_back({26, n, 0});
    // Replaces the table written by SetUp and has to come before the dialog is opened.
    fixtures::WriteNuclideTableFixture(dir.path(), rows);
    Dialog dialog = Open(dir.path(), true);
    ClickRadio(dialog.get(), D::kSymbolRadioId);
    Type(dialog.get(), D::kSymbolEditId, "Fe");
    LeaveSymbol(dialog.get());
    const std::vector<std::string> texts = ListTexts(dialog.get());
    ASSERT_EQ(texts.size(), 80u);
    EXPECT_EQ(texts.front(), "036");
    EXPECT_EQ(texts.back(), "115");
    // Sorting as text agrees with sorting by number only because of the padding: "099" comes
    // before "100", whereas "99" would come after it.
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
    ChooseIsotope(dialog.get(), "115");
    Click(dialog.get(), wxID_OK);
    ASSERT_TRUE(dialog->Result().nuclide);
    // The last entry is converted back correctly: 115 - 26 = 89 neutrons.
    EXPECT_EQ(*dialog->Result().nuclide, (NuclideId{26, 89}));
}

TEST_F(CSautExDlgTest, CancelGivesNothing)
{
    Dialog dialog = Open(dir.path(), true);
    ClickRadio(dialog.get(), D::kProtonsNeutronsRadioId);
    // A valid pair is entered, so the missing result is due to Cancel and not to the input.
    Type(dialog.get(), D::kProtons1EditId, "26");
    Type(dialog.get(), D::kNeutrons1EditId, "30");
    Click(dialog.get(), wxID_CANCEL);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(dialog->Result().nuclide);
    EXPECT_TRUE(Messages(desktop).empty());
}

#ifdef VANTREL_SAMPLE_FOLDER
TEST_F(CSautExDlgTest, TheSampleInstallationListsIronAndLead)
{
    const std::filesystem::path sample(VANTREL_SAMPLE_FOLDER);
    Dialog dialog = Open(sample, true);
    ClickRadio(dialog.get(), D::kSymbolRadioId);
    Type(dialog.get(), D::kSymbolEditId, "Fe");
    LeaveSymbol(dialog.get());
    const std::vector<std::string> iron = ListTexts(dialog.get());
    // A loose lower bound, so the test does not depend on the exact contents of the sample table.
    EXPECT_GT(iron.size(), 20u);
    EXPECT_TRUE(std::is_sorted(iron.begin(), iron.end()));
    ChooseIsotope(dialog.get(), "056");
    Click(dialog.get(), wxID_OK);
    ASSERT_TRUE(dialog->Result().nuclide);
    EXPECT_EQ(*dialog->Result().nuclide, (NuclideId{26, 30}));

    // The other language and the other caption variant, with the numeric route: 208 - 82 = 126
    // neutrons.
    Dialog other = Open(sample, false, false);
    ClickRadio(other.get(), D::kMassProtonsRadioId);
    Type(other.get(), D::kMass2EditId, "208");
    Type(other.get(), D::kProtons2EditId, "82");
    Click(other.get(), wxID_OK);
    ASSERT_TRUE(other->Result().nuclide);
    EXPECT_EQ(*other->Result().nuclide, (NuclideId{82, 126}));
    // Covers both dialogs, since the calls are not cleared between them.
    EXPECT_TRUE(Messages(desktop).empty());
}
#endif

TEST_F(CSautExDlgTest, Screenshots)
{
    for (const bool english : {false, true}) {
        Dialog dialog = Open(dir.path(), english);
        // The symbol mode with iron listed and 056 chosen, the busiest state.
        ClickRadio(dialog.get(), D::kSymbolRadioId);
        Type(dialog.get(), D::kSymbolEditId, "Fe");
        LeaveSymbol(dialog.get());
        ChooseIsotope(dialog.get(), "056");
#ifdef VANTREL_SHOT_FOLDER
        // The picture is written only when a folder for it is configured. The layout checks
        // further down run in either case.
        const std::filesystem::path folder(VANTREL_SHOT_FOLDER);
        std::filesystem::create_directories(folder);
        // Lets the display catch up and the dialog repaint before its pixels are copied, or the
        // picture could show an unfinished state.
        SettleDisplay();
        dialog->Update();
        const wxSize size = dialog->GetClientSize();
        wxBitmap bitmap(size);
        {
            // The inner block ends the life of both device contexts before the bitmap is saved,
            // because a bitmap should not be used elsewhere while it is selected into a memory
            // context.
            wxClientDC source(dialog.get());
            wxMemoryDC target(bitmap);
            target.Blit(0, 0, size.x, size.y, &source, 0, 0);
        }
        const std::string name = english ? "CSautExDlg_en.png" : "CSautExDlg_fr.png";
        EXPECT_TRUE(bitmap.SaveFile((folder / name).string(), wxBITMAP_TYPE_PNG));
#endif
        // Every control inside the client area, and every text inside its control.
        const wxRect client(wxPoint(0, 0), dialog->GetClientSize());
        for (wxWindow* child : dialog->GetChildren()) {
            // Hidden controls take no part in the layout the user sees.
            if (!child->IsShown())
                continue;
            EXPECT_TRUE(client.Contains(child->GetRect())) << child->GetLabel().utf8_str().data();
            // Only controls with a fixed text are measured. Edits and the list may be narrower
            // than their best size, as their contents can scroll or drop down.
            if (dynamic_cast<wxStaticText*>(child) != nullptr || dynamic_cast<wxRadioButton*>(child) != nullptr ||
                dynamic_cast<wxButton*>(child) != nullptr) {
                // A control narrower than its best width would cut off its text. This matters in
                // both passes, since the labels differ in length between the languages.
                EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << child->GetLabel().utf8_str().data();
            }
        }
    }
}

}  // namespace
}  // namespace vtr
