/*
 * Drives the legend size dialog without a modal loop: the tests build it through Open and send it
 * the events that a user's clicks and keys would cause. They then look at what its controls show
 * and, once it is dismissed, at Result(). The edits hold plain text that Type can set to anything,
 * while Arrow sends spin events that step from a value the dialog keeps apart from that text. The
 * events are handled before the helpers return, so the checks can follow at once. Dismissing the
 * dialog only hides it, and the Dialog pointer destroys it at the end of its scope.
 */
#include "dialogs/CTailleLegDlg.h"

#include "control/LegendSize.h"
#include "data/Cp1252.h"

#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vtr {
namespace {

using vtr::testing::Click;

using vtr::testing::SaveShot;
using vtr::testing::SettleDisplay;

// Goes through UTF-8 because a lone byte such as \xE9 is not valid UTF-8, and FromUTF8 gives an
// empty string for invalid input. A literal handed over undecoded would therefore compare as
// empty.
wxString Cp(const char* text)
{
    const std::string utf8 = Cp1252ToUtf8(text);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

using vtr::testing::DialogCloser;
using Dialog = std::unique_ptr<CTailleLegDlg, DialogCloser>;

// As the opener builds it: no parent, the view's language and legend size.
Dialog Open(bool english, int height, int width)
{
    // Show rather than ShowModal, which would not return until the dialog was closed and so would
    // leave the test no turn to send its events.
    Dialog dialog(new CTailleLegDlg(LegendSizeInput{english, height, width}));
    dialog->Show();
    return dialog;
}

// What a click on an arrow sends: the spin button's up or down event, which may be vetoed.
void Arrow(wxWindow* dialog, int spinId, bool up)
{
    auto* spin = dynamic_cast<wxSpinButton*>(dialog->FindWindow(spinId));
    // An ASSERT in a helper returns from the helper only: the test is marked as failed but goes on
    // after the call.
    ASSERT_NE(spin, nullptr) << spinId;
    wxSpinEvent event(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, spinId);
    // The event carries the position the button is about to take, one step from its present one.
    // Sending it by hand does not move the button, so what the edit shows afterwards comes from
    // the dialog's handler alone.
    event.SetPosition(spin->GetValue() + (up ? 1 : -1));
    event.SetEventObject(spin);
    spin->HandleWindowEvent(event);
}

// The cast gives null both for an unknown id and for a window that is not a text control.
wxTextCtrl* Edit(wxWindow* dialog, int id) { return dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id)); }

// Typing replaces the edit's text as the user's keys would (with its text event).
void Type(wxWindow* dialog, int id, const char* text)
{
    wxTextCtrl* edit = Edit(dialog, id);
    ASSERT_NE(edit, nullptr) << id;
    // SetValue sends a text event, which ChangeValue would not. It sends no char events, so the
    // digit filter is passed by and texts such as "123abc" can reach the OK handler.
    edit->SetValue(text);
}

wxString Shown(wxWindow* dialog, int id) { return Edit(dialog, id)->GetValue(); }

void PressEscape(wxWindow* dialog)
{
    // Escape goes in as a char hook event because that is where wxDialog looks for it and turns it
    // into a cancel.
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = WXK_ESCAPE;
    event.SetEventObject(dialog);
    dialog->HandleWindowEvent(event);
}

constexpr int H = CTailleLegDlg::kHeightEditId;
constexpr int W = CTailleLegDlg::kWidthEditId;
constexpr int HSpin = CTailleLegDlg::kHeightSpinId;
constexpr int WSpin = CTailleLegDlg::kWidthSpinId;

// Height and width differ, 123 and 321, so a dialog that swapped the two would fail here.
TEST(CTailleLegDlgTest, OkAtOnceGivesTheOpenersValues)
{
    for (const bool english : {false, true}) {
        Dialog dialog = Open(english, 123, 321);
        EXPECT_EQ(Shown(dialog.get(), H), "123");
        EXPECT_EQ(Shown(dialog.get(), W), "321");
        Click(dialog.get(), wxID_OK);
        EXPECT_FALSE(dialog->IsShown());
        // The dialog is hidden but still owned by the pointer, so its result can be read after OK.
        const LegendSizeResult r = dialog->Result();
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(r.height, 123);
        EXPECT_EQ(r.width, 321);
    }
}

// Three steps up and one down take the height from 240 to 242, and two down take the width to 238.
// Reset brings both back to the opener's 240, and the arrows go on from there: one more step up
// gives 241 on OK.
TEST(CTailleLegDlgTest, ArrowsStepAndResetRestores)
{
    Dialog dialog = Open(true, 240, 240);
    for (int i = 0; i < 3; ++i)
        Arrow(dialog.get(), HSpin, true);
    Arrow(dialog.get(), HSpin, false);
    EXPECT_EQ(Shown(dialog.get(), H), "242");
    Arrow(dialog.get(), WSpin, false);
    Arrow(dialog.get(), WSpin, false);
    EXPECT_EQ(Shown(dialog.get(), W), "238");
    Click(dialog.get(), CTailleLegDlg::kResetId);
    EXPECT_EQ(Shown(dialog.get(), H), "240");
    EXPECT_EQ(Shown(dialog.get(), W), "240");
    Arrow(dialog.get(), HSpin, true);
    Click(dialog.get(), wxID_OK);
    EXPECT_EQ(dialog->Result().height, 241);
    EXPECT_EQ(dialog->Result().width, 240);
}

// 150 steps from 240 must reach 390. A wxSpinButton's default range ends at 100, so this run is
// longer than a button left at its defaults could count.
TEST(CTailleLegDlgTest, ManyArrowClicksKeepStepping)
{
    Dialog dialog = Open(false, 240, 240);
    for (int i = 0; i < 150; ++i)
        Arrow(dialog.get(), HSpin, true);
    EXPECT_EQ(Shown(dialog.get(), H), "390");
}

// An arrow click starts from the last value that the arrows, Reset or the opener set, not from
// typed text, and replaces the typed text with its result; typed text counts only on OK.
TEST(CTailleLegDlgTest, AnArrowStartsFromTheLastValueSetNotFromTypedText)
{
    Dialog dialog = Open(true, 240, 240);
    // From the opener's value.
    Type(dialog.get(), H, "500");
    // The typed 500 is passed over: 240 + 1 gives 241, not 501.
    Arrow(dialog.get(), HSpin, true);
    EXPECT_EQ(Shown(dialog.get(), H), "241");
    // From the arrows' last value.
    Type(dialog.get(), H, "90");
    // The last value set is now 241, so the step gives 242 and not 91.
    Arrow(dialog.get(), HSpin, true);
    EXPECT_EQ(Shown(dialog.get(), H), "242");
    Type(dialog.get(), W, "300");
    // Each size keeps its own last value: the width has not been stepped yet and goes from 240 to
    // 239, whatever the height did.
    Arrow(dialog.get(), WSpin, false);
    EXPECT_EQ(Shown(dialog.get(), W), "239");
    // From Reset's value.
    Click(dialog.get(), CTailleLegDlg::kResetId);
    Type(dialog.get(), W, "777");
    Arrow(dialog.get(), WSpin, false);
    EXPECT_EQ(Shown(dialog.get(), W), "239");
    // Typed text still counts on OK.
    Type(dialog.get(), H, "321");
    // The height comes from the typed 321, the width from the 239 the arrow wrote, so OK reads
    // both edits as they stand.
    Click(dialog.get(), wxID_OK);
    EXPECT_EQ(dialog->Result().height, 321);
    EXPECT_EQ(dialog->Result().width, 239);
}

// OK takes the leading digits of each edit and brings the number into the range 60 to 2000. An
// edit without a leading digit, such as "x", keeps the size the dialog was opened with.
TEST(CTailleLegDlgTest, TypedValuesCountOnOkBounded)
{
    struct Case {
        const char* height;
        const char* width;
        int outHeight;
        int outWidth;
    };
    // The fourth row holds numbers too big for an int, 2147483648 being one past its maximum: they
    // must end at the upper bound and not wrap round to a negative size. The rows with 2000 and
    // 60, then 2001 and 59, stand on the bounds and one step outside them.
    const Case cases[] = {
        {"300", "400", 300, 400},
        {"", "", 150, 250},  // an emptied edit keeps the size the dialog holds
        {"0", "1", kLegendSizeMin, kLegendSizeMin},
        {"99999999999999999999", "2147483648", kLegendSizeMax, kLegendSizeMax},
        {"2000", "60", 2000, 60},
        {"2001", "59", 2000, 60},
        {"123abc", "x", 123, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " / " + c.width);
        // A new dialog for each row, so no size is carried over from the row before. The start
        // sizes 150 and 250 differ, which shows whose size an unreadable edit fell back on.
        Dialog dialog = Open(false, 150, 250);
        Type(dialog.get(), H, c.height);
        Type(dialog.get(), W, c.width);
        Click(dialog.get(), wxID_OK);
        EXPECT_TRUE(dialog->Result().accepted);
        EXPECT_EQ(dialog->Result().height, c.outHeight);
        EXPECT_EQ(dialog->Result().width, c.outWidth);
    }
}

// Bounding happens on opening, before OK: -5 is shown as 60 and 100000 as 2000. The arrows then
// push outwards, and both sizes stay on their bounds.
TEST(CTailleLegDlgTest, TheOpenersValuesAreBroughtIntoRange)
{
    Dialog dialog = Open(true, -5, 100000);
    EXPECT_EQ(Shown(dialog.get(), H), "60");
    EXPECT_EQ(Shown(dialog.get(), W), "2000");
    Arrow(dialog.get(), HSpin, false);
    Arrow(dialog.get(), WSpin, true);
    EXPECT_EQ(Shown(dialog.get(), H), "60");
    EXPECT_EQ(Shown(dialog.get(), W), "2000");
    Click(dialog.get(), wxID_OK);
    EXPECT_EQ(dialog->Result().height, 60);
    EXPECT_EQ(dialog->Result().width, 2000);
}

TEST(CTailleLegDlgTest, CancelEscapeAndCloseBoxChangeNothing)
{
    // Lambdas that capture nothing convert to plain function pointers, so the three ways of
    // dismissing fit in one table.
    const std::vector<std::pair<const char*, void (*)(wxDialog*)>> ways = {
        {"Cancel", [](wxDialog* d) { Click(d, wxID_CANCEL); }},
        {"Escape", [](wxDialog* d) { PressEscape(d); }},
        {"close box", [](wxDialog* d) { d->Close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        Dialog dialog = Open(false, 200, 300);
        // One size is changed by arrow and the other by typing, so that each way out has pending
        // changes of both kinds to drop.
        Arrow(dialog.get(), HSpin, true);
        Type(dialog.get(), W, "777");
        way(dialog.get());
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_FALSE(dialog->Result().accepted);
    }
}

TEST(CTailleLegDlgTest, EachLanguageHasItsTexts)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "fr");
        Dialog dialog = Open(english, 240, 240);
        EXPECT_EQ(dialog->GetTitle(), Cp(english ? "Legend Size" : "Taille de la l\xE9gende"));
        EXPECT_EQ(dialog->FindWindow(1104)->GetLabel(),
                  Cp(english ? "Please set legend size :" : "Veuillez entrer la taille de l\xE9gende"));
        // The children come in the order they were created, so the comparison also fixes the
        // height's label before the width's. The prompt with id 1104 is checked apart: it must not
        // turn up here as a static text, or the list would hold three entries.
        std::vector<wxString> labels;
        for (wxWindow* child : dialog->GetChildren())
            if (dynamic_cast<wxStaticText*>(child) != nullptr)
                labels.push_back(child->GetLabel());
        const std::vector<wxString> expected = english ? std::vector<wxString>{"Height :", "Width :"}
                                                       : std::vector<wxString>{"Hauteur :", "Largeur :"};
        EXPECT_EQ(labels, expected);
        EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), "OK");
        EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel(), Cp(english ? "Cancel" : "Annuler"));
        EXPECT_EQ(dialog->FindWindow(CTailleLegDlg::kResetId)->GetLabel(),
                  Cp(english ? "Reset" : "R\xE9initialiser"));
        auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK));
        // The default item is the button that the Enter key presses.
        EXPECT_EQ(dialog->GetDefaultItem(), ok);
    }
}

TEST(CTailleLegDlgTest, TheEditsTakeDigitsOnly)
{
    Dialog dialog = Open(true, 240, 240);
    wxTextCtrl* edit = Edit(dialog.get(), H);
    edit->SetFocus();
    edit->SetValue("");
    // Lets the pending focus and text events run before the keys are sent.
    wxTheApp->Yield(true);
    // Keys as the user types them, through the edit's char events: the letters are refused.
    for (const char key : std::string("4x2-5")) {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = key;
        event.m_uniChar = static_cast<wxChar>(key);
        event.SetEventObject(edit);
        // True means that a handler took the event without skipping it, which is how the filter
        // refuses a key. An event made by hand inserts nothing by itself, so a key let through is
        // written below: of "4x2-5" the x and the minus drop out and "425" is left.
        if (edit->HandleWindowEvent(event))
            continue;  // refused by the filter
        edit->WriteText(wxString(static_cast<wxChar>(key)));
    }
    EXPECT_EQ(edit->GetValue(), "425");
}

TEST(CTailleLegDlgTest, Screenshots)
{
    for (const bool english : {false, true}) {
        Dialog dialog = Open(english, 240, 240);
#ifdef VANTREL_SHOT_FOLDER
        const std::filesystem::path folder(VANTREL_SHOT_FOLDER);
        std::filesystem::create_directories(folder);
        SettleDisplay();
        dialog->Update();
        const wxSize size = dialog->GetClientSize();
        wxBitmap bitmap(size);
        {
            // The inner block ends the memory DC before SaveFile, as a bitmap should not be used
            // elsewhere while it is selected into a DC.
            wxClientDC source(dialog.get());
            wxMemoryDC target(bitmap);
            target.Blit(0, 0, size.x, size.y, &source, 0, 0);
        }
        const std::string name = english ? "CTailleLegDlg_en.png" : "CTailleLegDlg_fr.png";
        EXPECT_TRUE(bitmap.SaveFile((folder / name).string(), wxBITMAP_TYPE_PNG));
#endif
        // A child's rectangle is relative to its parent's client area, so the area to compare with
        // starts at 0, 0. This check runs with or without a shot folder, in both languages, since
        // their labels differ in length.
        const wxRect client(wxPoint(0, 0), dialog->GetClientSize());
        for (wxWindow* child : dialog->GetChildren())
            EXPECT_TRUE(client.Contains(child->GetRect())) << child->GetLabel().utf8_str().data();
    }
}

}  // namespace
}  // namespace vtr
