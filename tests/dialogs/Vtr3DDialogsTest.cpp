/*
 * Drives the 3D options dialog and the 3D help dialog through their real wx controls and compares
 * what they show and return with fixed expectations. An options test builds its settings with
 * Input, opens the dialog with Open, acts on controls by id, and reads the screen back through
 * Checked, TextOf and LabelOf. Result is read last, once OK or one of the cancelling ways has
 * hidden the dialog but while the test's pointer still owns the object. The help tests write their
 * files into a temporary folder first, then hand that folder to the dialog.
 */
#include "dialogs/C3DHelpDlg.h"
#include "dialogs/CVtr3DDlg.h"

#include "data/Cp1252.h"
#include "platform/core/RecordingDesktop.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vtr {
namespace {

using fixtures::TempDir;
using fixtures::WriteRawFile;
using vtr::testing::SaveShot;

using vtr::testing::Click;
using vtr::testing::Cp;

using vtr::testing::DialogCloser;
using OptionsDialog = std::unique_ptr<CVtr3DDlg, DialogCloser>;
using HelpDialog = std::unique_ptr<C3DHelpDlg, DialogCloser>;

// As the view builds it: no parent, its language and current 3D settings; shown non-modally.
OptionsDialog Open(const Options3DInput& input)
{
    // The returned pointer owns the dialog and ends it through DialogCloser. When a test assigns a
    // second Open to the same pointer, the new dialog is already built and shown before the old
    // one is released.
    OptionsDialog dialog(new CVtr3DDlg(input));
    dialog->Show();
    return dialog;
}

// The four settings are all ints, so swapping two of them at a call still compiles. The folder
// comes last here, unlike in the struct, so that tests which never browse can leave it out.
Options3DInput Input(bool english, int relief, int speed, int width, int height,
                     const std::filesystem::path& folder = {})
{
    return Options3DInput{folder, english, relief, speed, width, height};
}

// Gives null both when no control has the id and when the control is not a radio button, so
// callers check it before use.
wxRadioButton* Radio(wxWindow* dialog, int id) { return dynamic_cast<wxRadioButton*>(dialog->FindWindow(id)); }

// A click on a radio: it comes on (the others of its group go off) and tells the dialog.
void Pick(wxWindow* dialog, int id)
{
    // A failed assertion here leaves only this helper. The calling test carries on with the radio
    // unpicked.
    wxRadioButton* radio = Radio(dialog, id);
    ASSERT_NE(radio, nullptr) << id;
    // SetValue changes the radio without sending an event, so the dialog's handler would not run
    // unless the event were built and sent by hand below.
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, id);
    event.SetEventObject(radio);
    // Makes IsChecked true for a handler that asks the event rather than the radio.
    event.SetInt(1);
    radio->HandleWindowEvent(event);
}

// The radios of a group that are on.
std::vector<int> Checked(wxWindow* dialog, std::initializer_list<int> ids)
{
    // The ids come back in the order they were asked for. Comparing the whole vector therefore
    // proves that the expected radio is on and that the others are off. A missing radio is
    // reported as a failure, so an empty result cannot pass merely because the controls were not
    // found.
    std::vector<int> on;
    for (const int id : ids) {
        wxRadioButton* radio = Radio(dialog, id);
        if (radio == nullptr)
            ADD_FAILURE() << "no radio " << id;
        else if (radio->GetValue())
            on.push_back(id);
    }
    return on;
}

// Listed in the order of the relief values they stand for: 0 is mass, 1 is binding energy, 2 is
// E2.
const std::initializer_list<int> kReliefRadios = {CVtr3DDlg::kReliefMassId, CVtr3DDlg::kReliefBindingId,
                                                  CVtr3DDlg::kReliefE2Id};
const std::initializer_list<int> kSizeRadios = {CVtr3DDlg::kSize640Id, CVtr3DDlg::kSize800Id,
                                                CVtr3DDlg::kSize1024Id};

// What a click on an arrow sends: the spin button's up or down event, which may be vetoed.
void Arrow(wxWindow* dialog, bool up)
{
    auto* spin = dynamic_cast<wxSpinButton*>(dialog->FindWindow(CVtr3DDlg::kSpeedSpinId));
    ASSERT_NE(spin, nullptr);
    wxSpinEvent event(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, CVtr3DDlg::kSpeedSpinId);
    // The event carries the proposed position: from 10 it is 11 going up and 9 going down, and
    // from 99 going up it is 100, which is out of range. The helper does not move the spin button,
    // so the new text in the speed edit has to come from whatever handles the event.
    event.SetPosition(spin->GetValue() + (up ? 1 : -1));
    event.SetEventObject(spin);
    spin->HandleWindowEvent(event);
}

// The marker text for a missing edit keeps a test that expects an empty string from passing when
// the control is not there.
wxString TextOf(wxWindow* dialog, int id)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id));
    return edit ? edit->GetValue() : wxString("<no edit>");
}

void Type(wxWindow* dialog, int id, const char* text)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id));
    ASSERT_NE(edit, nullptr) << id;
    // SetValue replaces the whole text and sends a text event, as typing would; ChangeValue would
    // stay silent.
    edit->SetValue(text);
}

// A control's text as one line: a wrapped static text breaks its lines at spaces.
wxString LabelOf(wxWindow* dialog, int id)
{
    wxWindow* w = dialog->FindWindow(id);
    if (w == nullptr)
        return "<no control>";
    // GetLabel keeps mnemonic ampersands, so adding one to a caption makes the label comparison
    // fail.
    wxString label = w->GetLabel();
    label.Replace("\n", " ");
    return label;
}

void PressEscape(wxWindow* dialog)
{
    // wxDialog reacts to Escape in its char hook handler, so the key goes to the dialog itself as
    // a hook event and not to a control as an ordinary key press.
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = WXK_ESCAPE;
    event.SetEventObject(dialog);
    dialog->HandleWindowEvent(event);
}

// Uses non-fatal checks, so one run reports all the fields that differ. The failures point into
// this helper, and it is the caller's SCOPED_TRACE that tells which case was running.
void ExpectResult(const Options3DResult& r, bool accepted, int relief, int speed, int width, int height)
{
    EXPECT_EQ(r.accepted, accepted);
    EXPECT_EQ(r.relief, relief);
    EXPECT_EQ(r.speed, speed);
    EXPECT_EQ(r.width, width);
    EXPECT_EQ(r.height, height);
}

TEST(CVtr3DDlgTest, EachLanguageHasItsTexts)
{
    struct Texts {
        bool english;
        std::vector<std::pair<int, const char*>> labels;
    };
    // Accented letters are single Windows-1252 bytes and go through Cp before the comparison. A
    // literal is split where a hex digit follows the escape: in "\xE9" "cran" the c would
    // otherwise be read as part of the escape.
    const Texts cases[] = {
        {true,
         {{CVtr3DDlg::kReliefCaptionId, "Please choose the relief"},
          {CVtr3DDlg::kResolutionCaptionId, "Screen Resolution"},
          {CVtr3DDlg::kSpeedCaptionId, "Speed"},
          // The two halves of each note are joined with a space between them.
          {CVtr3DDlg::kSpeedNoteId, "You can set the movement speed in function of your hardware capabilities"},
          {CVtr3DDlg::kResolutionNoteId,
           "A larger resolution improves graphics quality but it may results in a loss of performances"},
          {CVtr3DDlg::kReliefMassId, "Mass"},
          {CVtr3DDlg::kReliefBindingId, "Binding Energy per A"},
          {CVtr3DDlg::kReliefE2Id, "E2+"},
          {CVtr3DDlg::kSize640Id, "640x480"},
          {CVtr3DDlg::kSize800Id, "800x600"},
          {CVtr3DDlg::kSize1024Id, "1024x768"},
          {CVtr3DDlg::kBrowseId, "Browse..."},
          {wxID_OK, "OK"},
          {wxID_CANCEL, "Cancel"}}},
        {false,
         {{CVtr3DDlg::kReliefCaptionId, "Choisissez le relief"},
          {CVtr3DDlg::kResolutionCaptionId, "R\xE9solution de l'\xE9" "cran"},
          {CVtr3DDlg::kSpeedCaptionId, "Vitesse"},
          {CVtr3DDlg::kSpeedNoteId,
           "Vous pouvez r\xE9gler la vitesse de d\xE9placement en fonction des capacit\xE9s de votre mat\xE9riel"},
          {CVtr3DDlg::kResolutionNoteId,
           "Une plus grande r\xE9solution am\xE9liore la qualit\xE9 graphique mais peut entrainer des baisses de "
           "performances"},
          {CVtr3DDlg::kReliefMassId, "Masse"},
          {CVtr3DDlg::kReliefBindingId, "Energie de Liaison par A"},
          {CVtr3DDlg::kReliefE2Id, "E2+"},
          {CVtr3DDlg::kSize640Id, "640x480"},
          {CVtr3DDlg::kSize800Id, "800x600"},
          {CVtr3DDlg::kSize1024Id, "1024x768"},
          {CVtr3DDlg::kBrowseId, "Parcourir..."},
          {wxID_OK, "OK"},
          {wxID_CANCEL, "Annuler"}}},
    };
    for (const Texts& c : cases) {
        SCOPED_TRACE(c.english ? "en" : "fr");
        OptionsDialog dialog = Open(Input(c.english, 0, 10, 640, 480));
        EXPECT_EQ(dialog->GetTitle(), "Vantrel 3D");
        for (const auto& [id, text] : c.labels)
            EXPECT_EQ(LabelOf(dialog.get(), id), Cp(text)) << id;
        EXPECT_EQ(TextOf(dialog.get(), CVtr3DDlg::kSpeedEditId), "10");
        EXPECT_EQ(TextOf(dialog.get(), CVtr3DDlg::kFileId), "");
        // The default item is the button that Enter presses.
        EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(wxID_OK));
    }
}

// A round trip without edits: the settings given to the dialog must light the matching radios and
// come back unchanged when OK is clicked.
TEST(CVtr3DDlgTest, OkAtOnceGivesTheOpenersSettings)
{
    struct Case {
        int relief;
        int speed;
        int width;
        int height;
        int reliefRadio;
        int sizeRadio;
    };
    const Case cases[] = {
        {0, 10, 640, 480, CVtr3DDlg::kReliefMassId, CVtr3DDlg::kSize640Id},
        // A back buffer of 800 x 600 opens with its radio on and stays 800 x 600.
        {1, 5, 800, 600, CVtr3DDlg::kReliefBindingId, CVtr3DDlg::kSize800Id},
        {2, 99, 1024, 768, CVtr3DDlg::kReliefE2Id, CVtr3DDlg::kSize1024Id},
    };
    for (const bool english : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.width) + (english ? " en" : " fr"));
            OptionsDialog dialog = Open(Input(english, c.relief, c.speed, c.width, c.height));
            EXPECT_EQ(Checked(dialog.get(), kReliefRadios), std::vector<int>{c.reliefRadio});
            EXPECT_EQ(Checked(dialog.get(), kSizeRadios), std::vector<int>{c.sizeRadio});
            Click(dialog.get(), wxID_OK);
            EXPECT_FALSE(dialog->IsShown());
            ExpectResult(dialog->Result(), true, c.relief, c.speed, c.width, c.height);
        }
    }
}

TEST(CVtr3DDlgTest, PickedRadiosAreStored)
{
    OptionsDialog dialog = Open(Input(true, 0, 10, 640, 480));
    Pick(dialog.get(), CVtr3DDlg::kSize800Id);
    Pick(dialog.get(), CVtr3DDlg::kReliefE2Id);
    // The relief was picked after the size, so this also shows that the two sets of radios are
    // separate groups: turning on a relief radio must not turn off the size radio.
    EXPECT_EQ(Checked(dialog.get(), kSizeRadios), std::vector<int>{CVtr3DDlg::kSize800Id});
    Click(dialog.get(), wxID_OK);
    ExpectResult(dialog->Result(), true, 2, 10, 800, 600);

    dialog = Open(Input(false, 2, 10, 800, 600));
    // Two picks in one group: the later one wins, so 640 x 480 is expected although 1024 was
    // picked first.
    Pick(dialog.get(), CVtr3DDlg::kSize1024Id);
    Pick(dialog.get(), CVtr3DDlg::kSize640Id);
    Pick(dialog.get(), CVtr3DDlg::kReliefBindingId);
    Click(dialog.get(), wxID_OK);
    ExpectResult(dialog->Result(), true, 1, 10, 640, 480);
}

// Regression: a size other than the three offered used to come back as it was, radio or not.
TEST(CVtr3DDlgTest, ASizeNotOfferedShowsNoRadioAndGives640x480)
{
    struct Case {
        int width;
        int height;
    };
    // 800 x 480 and 1024 x 600 share only their width with an offered size, so a dialog that
    // looked at the width alone would wrongly light a radio.
    const Case cases[] = {{1280, 1024}, {800, 480}, {1024, 600}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        OptionsDialog dialog = Open(Input(true, 1, 10, c.width, c.height));
        EXPECT_TRUE(Checked(dialog.get(), kSizeRadios).empty());
        Click(dialog.get(), wxID_OK);
        ExpectResult(dialog->Result(), true, 1, 10, 640, 480);

        // Starting with no radio on must not stop the user from choosing one.
        dialog = Open(Input(true, 1, 10, c.width, c.height));
        Pick(dialog.get(), CVtr3DDlg::kSize1024Id);
        Click(dialog.get(), wxID_OK);
        ExpectResult(dialog->Result(), true, 1, 10, 1024, 768);
    }
}

TEST(CVtr3DDlgTest, AReliefModeNotOfferedShowsNoRadioAndGivesMass)
{
    // One value just below the range 0 to 2, one just above it and one far above.
    for (const int relief : {-1, 3, 14}) {
        SCOPED_TRACE(relief);
        OptionsDialog dialog = Open(Input(false, relief, 10, 640, 480));
        EXPECT_TRUE(Checked(dialog.get(), kReliefRadios).empty());
        Click(dialog.get(), wxID_OK);
        EXPECT_EQ(dialog->Result().relief, 0);
    }
}

TEST(CVtr3DDlgTest, TypedSpeedIsKeptInOneToNinetyNineOnOk)
{
    struct Case {
        const char* typed;
        int speed;
    };
    // The long run of nines is too large for a signed 64-bit integer, so reading it must end at
    // the upper limit instead of wrapping round or counting as unreadable.
    const Case cases[] = {
        {"0", 1}, {"150", 99}, {"42", 42}, {"07", 7}, {"1", 1}, {"99", 99}, {"100", 99},
        {"", 1},  // an emptied edit reads as 0
        {"99999999999999999999", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OptionsDialog dialog = Open(Input(true, 0, 10, 640, 480));
        Type(dialog.get(), CVtr3DDlg::kSpeedEditId, c.typed);
        Click(dialog.get(), wxID_OK);
        EXPECT_EQ(dialog->Result().speed, c.speed);
    }
}

TEST(CVtr3DDlgTest, ArrowsStepTheSpeedWithinItsRange)
{
    struct Case {
        int speed;
        bool up;
        int clicks;
        const char* shown;
    };
    // The edit shows two digits, so three steps down from 10 pass 9 and 8 and show "07". From 95
    // going up, four clicks reach 99 and the other six must change nothing; from 5 going down,
    // four clicks reach 1 in the same way.
    const Case cases[] = {
        {1, false, 1, "01"},   // at 1 going down it stays 1
        {99, true, 1, "99"},   // at 99 going up it stays 99
        {10, true, 1, "11"},
        {10, false, 3, "07"},
        {95, true, 10, "99"},
        {5, false, 10, "01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + (c.up ? " up" : " down"));
        OptionsDialog dialog = Open(Input(true, 0, c.speed, 640, 480));
        for (int i = 0; i < c.clicks; ++i)
            Arrow(dialog.get(), c.up);
        EXPECT_EQ(TextOf(dialog.get(), CVtr3DDlg::kSpeedEditId), c.shown);
        Click(dialog.get(), wxID_OK);
        // The shown text doubles as the expected number: stoi reads base 10 and passes over the
        // leading zero, so "07" gives 7.
        EXPECT_EQ(dialog->Result().speed, std::stoi(c.shown));
    }
}

TEST(CVtr3DDlgTest, AnArrowStartsFromTheTypedSpeed)
{
    OptionsDialog dialog = Open(Input(false, 0, 10, 640, 480));
    // The dialog was opened at 10, so a result of 51 proves that the step starts from the edit's
    // text and not from a remembered speed, which would give 11.
    Type(dialog.get(), CVtr3DDlg::kSpeedEditId, "50");
    Arrow(dialog.get(), true);
    EXPECT_EQ(TextOf(dialog.get(), CVtr3DDlg::kSpeedEditId), "51");
    // The typed value is limited before the step is taken: 150 becomes 99, and one down gives 98.
    // Stepping first would give 149, then 99.
    Type(dialog.get(), CVtr3DDlg::kSpeedEditId, "150");
    Arrow(dialog.get(), false);
    EXPECT_EQ(TextOf(dialog.get(), CVtr3DDlg::kSpeedEditId), "98");
}

TEST(CVtr3DDlgTest, TheOpenersSpeedIsShownInRange)
{
    struct Case {
        int speed;
        const char* shown;
    };
    // Out-of-range speeds are corrected on opening, before any edit. OK then returns the corrected
    // number, so an opener that passes 150 gets 99 back.
    const Case cases[] = {{0, "01"}, {-4, "01"}, {150, "99"}, {3, "03"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        OptionsDialog dialog = Open(Input(true, 0, c.speed, 640, 480));
        EXPECT_EQ(TextOf(dialog.get(), CVtr3DDlg::kSpeedEditId), c.shown);
        Click(dialog.get(), wxID_OK);
        EXPECT_EQ(dialog->Result().speed, std::stoi(c.shown));
    }
}

TEST(CVtr3DDlgTest, CancelEscapeAndCloseBoxChangeNothing)
{
    // The lambdas capture nothing, which lets them convert to the plain function pointers the
    // vector holds.
    const std::vector<std::pair<const char*, void (*)(wxDialog*)>> ways = {
        {"Cancel", [](wxDialog* d) { Click(d, wxID_CANCEL); }},
        {"Escape", [](wxDialog* d) { PressEscape(d); }},
        {"close box", [](wxDialog* d) { d->Close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        // Relief, speed and size are all altered before leaving. If the controls leaked into the
        // result it would hold 2, 21 and 1024 x 768 instead of the opener's 1, 20 and 800 x 600.
        OptionsDialog dialog = Open(Input(true, 1, 20, 800, 600));
        Pick(dialog.get(), CVtr3DDlg::kSize1024Id);
        Pick(dialog.get(), CVtr3DDlg::kReliefE2Id);
        Arrow(dialog.get(), true);
        way(dialog.get());
        EXPECT_FALSE(dialog->IsShown());
        ExpectResult(dialog->Result(), false, 1, 20, 800, 600);
    }
}

TEST(CVtr3DDlgTest, BrowseShowsTheChosenFileAndLeavesTheCurrentDirectoryAlone)
{
    TempDir dir;
    WriteRawFile(dir / "PersonalW/chains.bin", "x");
    // Some native file choosers change the directory of the whole process, so it is noted here and
    // compared after browsing and again after OK.
    const std::filesystem::path before = std::filesystem::current_path();
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        RecordingDesktop desktop;
        // Declared after the desktop it refers to and before the dialog, so on leaving the scope
        // the dialog goes first and the desktop last.
        ScopedDesktop scoped(desktop);
        // Answers are used in the order they are queued, one for each Browse click, and an empty
        // optional stands for a cancelled chooser. They must be in place before the first click.
        desktop.QueueFileChoice(std::nullopt);
        desktop.QueueFileChoice(dir / "PersonalW/chains.bin");
        desktop.QueueFileChoice(std::nullopt);
        OptionsDialog dialog = Open(Input(english, 2, 30, 1024, 768, dir.path()));

        Click(dialog.get(), CVtr3DDlg::kBrowseId);  // cancelled: nothing shown
        EXPECT_EQ(TextOf(dialog.get(), CVtr3DDlg::kFileId), "");
        Click(dialog.get(), CVtr3DDlg::kBrowseId);
        EXPECT_EQ(TextOf(dialog.get(), CVtr3DDlg::kFileId), wxString((dir / "PersonalW/chains.bin").string()));
        Click(dialog.get(), CVtr3DDlg::kBrowseId);  // cancelled: the earlier path stays
        EXPECT_EQ(TextOf(dialog.get(), CVtr3DDlg::kFileId), wxString((dir / "PersonalW/chains.bin").string()));

        const std::vector<DesktopCall> calls = desktop.CallsOf(DesktopCall::Kind::ChooseOpen);
        // Fatal, because the first call is indexed just below.
        ASSERT_EQ(calls.size(), 3u);
        const FileChoice& request = calls[0].choice;
        // The filter is compared as raw Windows-1252 bytes, without Cp. It is a caption and a
        // pattern parted by a bar, closed by a double bar.
        EXPECT_EQ(request.filter, english ? "Complementary files (*.bin)|*.bin||"
                                          : "Fichiers compl\xE9mentaires (*.bin)|*.bin||");
        EXPECT_EQ(request.folder, dir / "PersonalW");
        EXPECT_EQ(request.defaultName, "*.bin");
        EXPECT_EQ(request.defaultExtension, "bin");
        EXPECT_EQ(std::filesystem::current_path(), before);

        // The path has no other effect.
        Click(dialog.get(), wxID_OK);
        ExpectResult(dialog->Result(), true, 2, 30, 1024, 768);
        EXPECT_EQ(std::filesystem::current_path(), before);
    }
}

// Each control's text fits its place and no two controls overlap, in either language.
TEST(CVtr3DDlgTest, NothingClipsOrOverlaps)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "fr");
        OptionsDialog dialog = Open(Input(english, 0, 10, 640, 480));
        SaveShot(*dialog, english ? "CVtr3DDlg_en" : "CVtr3DDlg_fr");
        dialog->Show();
        // The children's rectangles are relative to the dialog's client area, so the area itself
        // starts at 0, 0.
        const wxRect client(wxPoint(0, 0), dialog->GetClientSize());
        std::vector<wxWindow*> controls;
        for (wxWindow* child : dialog->GetChildren()) {
            if (!child->IsShown())
                continue;
            const wxString name = child->GetLabel();
            EXPECT_TRUE(client.Contains(child->GetRect())) << name;
            const wxSize best = child->GetBestSize();
            const wxSize size = child->GetSize();
            // A text edit scrolls what does not fit, so its best size is no lower limit for its
            // real size.
            if (dynamic_cast<wxTextCtrl*>(child) == nullptr) {
                EXPECT_LE(best.x, size.x) << name;
                EXPECT_LE(best.y, size.y) << name;
            }
            // A static box surrounds other controls and would intersect them by design. It is left
            // out of the overlap check and serves as a container further down.
            if (dynamic_cast<wxStaticBox*>(child) == nullptr)
                controls.push_back(child);
        }
        // The inner loop starts at i + 1, so each pair is compared once and no control is compared
        // with itself.
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i]->GetRect().Intersects(controls[j]->GetRect()))
                    << controls[i]->GetLabel() << " / " << controls[j]->GetLabel();
        // Every control but the Browse row and the buttons sits inside one of the three boxes.
        std::vector<wxRect> boxes;
        // The caption ids belong to the boxes themselves, so their rectangles are the frames the
        // other controls must lie in.
        for (const int id : {CVtr3DDlg::kReliefCaptionId, CVtr3DDlg::kResolutionCaptionId, CVtr3DDlg::kSpeedCaptionId})
            boxes.push_back(dialog->FindWindow(id)->GetRect());
        for (const int id : {CVtr3DDlg::kReliefMassId, CVtr3DDlg::kReliefBindingId, CVtr3DDlg::kReliefE2Id,
                             CVtr3DDlg::kSize640Id, CVtr3DDlg::kSize800Id, CVtr3DDlg::kSize1024Id,
                             CVtr3DDlg::kResolutionNoteId, CVtr3DDlg::kSpeedEditId, CVtr3DDlg::kSpeedSpinId,
                             CVtr3DDlg::kSpeedNoteId}) {
            const wxRect r = dialog->FindWindow(id)->GetRect();
            // Any one of the boxes will do: the check does not tell whether a control sits in the
            // box of its own group.
            bool inside = false;
            for (const wxRect& box : boxes)
                inside = inside || box.Contains(r);
            EXPECT_TRUE(inside) << id;
        }
    }
}

TEST(C3DHelpDlgTest, ShowsTheHelpFileOfItsLanguage)
{
    TempDir dir;
    // The files have CRLF line ends while the expected texts below have bare newlines, so the test
    // also covers that conversion.
    WriteRawFile(dir / "Tesk3den.hlp", "Arrows: turn\r\nPage Up: climb\r\n");
    WriteRawFile(dir / "Tesk3dfr.hlp", "Fl\xE8" "ches : tourner\r\nPage pr\xE9" "c\xE9" "dente : monter\r\n");
    struct Case {
        bool english;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {true, "Controls", "Arrows: turn\nPage Up: climb\n"},
        {false, "Contr\xF4les", "Fl\xE8" "ches : tourner\nPage pr\xE9" "c\xE9" "dente : monter\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        HelpDialog dialog(new C3DHelpDlg(Help3DInput{dir.path(), c.english}));
        dialog->Show();
        EXPECT_EQ(dialog->GetTitle(), Cp(c.caption));
        auto* text = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(C3DHelpDlg::kTextId));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetValue(), Cp(c.text));
        // Two lines of text and the empty line after the last newline.
        EXPECT_EQ(text->GetNumberOfLines(), 3);
        EXPECT_FALSE(text->IsEditable());
        SaveShot(*dialog, c.english ? "C3DHelpDlg_en" : "C3DHelpDlg_fr");
        dialog->Show();
        Click(dialog.get(), wxID_OK);
        EXPECT_FALSE(dialog->IsShown());
    }
}

TEST(C3DHelpDlgTest, AMissingHelpFileLeavesTheTextEmpty)
{
    TempDir dir;
    // Only the other language's file exists. A dialog that fell back to it would show "only
    // English" and fail the check for empty text.
    WriteRawFile(dir / "Tesk3den.hlp", "only English");
    HelpDialog dialog(new C3DHelpDlg(Help3DInput{dir.path(), false}));
    dialog->Show();
    // TextOf gives a marker text when the edit is missing, so an empty string here means that the
    // control exists and holds nothing.
    EXPECT_EQ(TextOf(dialog.get(), C3DHelpDlg::kTextId), "");
    PressEscape(dialog.get());
    EXPECT_FALSE(dialog->IsShown());
}

}  // namespace
}  // namespace vtr
