/*
 * Drives the About box through its real controls: a dialog is opened for a folder and a language,
 * its windows are found by id or accessor, and their texts, states and positions are compared.
 * Clicks are events built in code and sent straight to a control. What they open is caught by a
 * recording desktop, which has to be in place before the click. The credits come from the folder
 * passed in, which a test fills itself, leaves without files or takes from a sample installation.
 * The layout checks at the end visit each notebook page in both languages.
 */
#include "dialogs/CAboutDlg.h"

#include "control/AboutContent.h"
#include "control/LinkTarget.h"
#include "data/Cp1252.h"
#include "dialogs/CStaticLink.h"
#include "platform/core/RecordingDesktop.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vtr {
namespace {

using vtr::testing::SaveShot;
using vtr::testing::SettleDisplay;

using vtr::testing::Cp;

using vtr::testing::DialogCloser;
using Dialog = std::unique_ptr<CAboutDlg, DialogCloser>;

// Shows the box without a modal loop, so the test keeps control, and lets the display settle
// before anything is measured. The returned pointer owns the dialog and disposes of it through
// DialogCloser.
Dialog Open(const std::filesystem::path& folder, bool english)
{
    Dialog dialog(new CAboutDlg(AboutInput{folder, english}));
    dialog->Show();
    SettleDisplay();
    return dialog;
}

// A program folder with the credits files written by the test.
struct CreditsFolder {
    fixtures::TempDir dir;

    void Write(std::string_view name, std::string_view bytes)
    {
        std::filesystem::create_directories(dir / "IFilesW");
        // Binary mode keeps the line ends as given. The temporary stream closes at the end of the
        // statement, so the bytes are written out before a dialog is opened.
        std::ofstream(dir / "IFilesW" / std::string(name), std::ios::binary) << bytes;
    }
};

// Sends the event straight to the control, without a native press, so it reaches the handlers even
// when the button is disabled. A null button ends this helper but not the calling test, because
// ASSERT returns from the function it stands in.
void ClickButton(wxButton* button)
{
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->HandleWindowEvent(event);
}

// The links act on the release of the left button. A mouse event does not climb to the parent as a
// command event does, so the link itself has to handle it.
void ClickLink(wxWindow* link)
{
    ASSERT_NE(link, nullptr);
    wxMouseEvent event(wxEVT_LEFT_UP);
    event.SetEventObject(link);
    link->ProcessWindowEvent(event);
}

// Keeps the shell opens in the order made and drops other calls such as beeps, which a test has to
// look up separately.
std::vector<std::string> Opened(const RecordingDesktop& desktop)
{
    std::vector<std::string> targets;
    for (const DesktopCall& call : desktop.CallsOf(DesktopCall::Kind::ShellOpen))
        targets.push_back(call.text);
    return targets;
}

std::vector<wxString> TabNames(wxNotebook* notebook)
{
    std::vector<wxString> names;
    for (std::size_t i = 0; i < notebook->GetPageCount(); ++i)
        names.push_back(notebook->GetPageText(i));
    return names;
}

// Gives null when the page at that tab is of another class, so a misplaced page can be told from
// the right one.
CCreditsPage* CreditsPage(const CAboutDlg& dialog, std::size_t i)
{
    return dynamic_cast<CCreditsPage*>(dialog.Modules()->GetPage(i));
}

CLaboratoryPage* LaboratoryPage(const CAboutDlg& dialog, std::size_t i)
{
    return dynamic_cast<CLaboratoryPage*>(dialog.Laboratories()->GetPage(i));
}

TEST(AboutDlgTest, TheBoxTextsInEachLanguage)
{
    struct Case {
        bool english;
        const char* caption;
        const char* title;
        const char* subtitle;
    };
    // The texts are Windows-1252 bytes, which Cp turns into wxString. A literal is split after
    // \xE9 where the next letter is a hex digit; otherwise the compiler would read the e of "es"
    // as part of the escape.
    const Case cases[] = {
        {true, "About Vantrel", "Vantrel-Win (Version 2.1)", "A Driver Program For Nuclear Data Visualisation"},
        {false, "\xC0 propos de Vantrel", "Vantrel-Win (Version Beta)",
         "Programme Pilote pour la Visualisation de Donn\xE9" "es Nucl\xE9" "aires"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english ? "en" : "fr");
        Dialog dialog = Open("/nonexistent", c.english);
        EXPECT_EQ(dialog->GetTitle(), Cp(c.caption));
        EXPECT_EQ(dialog->FindWindow(CAboutDlg::kTitleId)->GetLabel(), Cp(c.title));
        EXPECT_EQ(dialog->FindWindow(CAboutDlg::kSubtitleId)->GetLabel(), Cp(c.subtitle));
        EXPECT_EQ(dialog->FindWindow(CAboutDlg::kProducerId)->GetLabel(), Cp(about::kProducer.Of(c.english)));
        std::vector<wxString> groups;
        // Only direct children are looked at, so the group boxes inside the notebook pages do not
        // count. The two captions are the same in both languages.
        for (wxWindow* child : dialog->GetChildren())
            if (auto* box = dynamic_cast<wxStaticBox*>(child))
                groups.push_back(box->GetLabel());
        EXPECT_EQ(groups, (std::vector<wxString>{"Modules", "Laboratories / Partners"}));
        auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetLabel(), "OK");
        EXPECT_EQ(dialog->GetDefaultItem(), ok);
        ClickButton(ok);
        EXPECT_FALSE(dialog->IsShown());
    }
}

TEST(AboutDlgTest, ModuleTabsFollowTheLanguageLaboratoryTabsNever)
{
    Dialog english = Open("/nonexistent", true);
    EXPECT_EQ(TabNames(english->Modules()),
              (std::vector<wxString>{"Driver", "Tamrix", "Educational", "Theoretical Masses", "Personal"}));
    Dialog french = Open("/nonexistent", false);
    EXPECT_EQ(TabNames(french->Modules()),
              (std::vector<wxString>{"Pilote", "Tamrix", "Grand Public", Cp("Masses Th\xE9oriques"), "Personal"}));
    const std::vector<wxString> laboratories{"KVORN", "Dostrane", "Sandrel", "Gruvel"};
    EXPECT_EQ(TabNames(english->Laboratories()), laboratories);
    EXPECT_EQ(TabNames(french->Laboratories()), laboratories);
    // The pages are those of their tabs, in order.
    EXPECT_NE(dynamic_cast<CVantrelPage*>(english->Modules()->GetPage(0)), nullptr);
    EXPECT_NE(dynamic_cast<CTamrixPage*>(english->Modules()->GetPage(1)), nullptr);
    EXPECT_NE(dynamic_cast<CGrdPublicPage*>(english->Modules()->GetPage(2)), nullptr);
    EXPECT_NE(dynamic_cast<CKelbrinPage*>(english->Modules()->GetPage(3)), nullptr);
    EXPECT_NE(dynamic_cast<CPersoPage*>(english->Modules()->GetPage(4)), nullptr);
    EXPECT_NE(dynamic_cast<CKVORNPage*>(english->Laboratories()->GetPage(0)), nullptr);
    EXPECT_NE(dynamic_cast<CDostranePage*>(english->Laboratories()->GetPage(1)), nullptr);
    EXPECT_NE(dynamic_cast<CZURPage*>(english->Laboratories()->GetPage(2)), nullptr);
    EXPECT_NE(dynamic_cast<CGruvelPage*>(english->Laboratories()->GetPage(3)), nullptr);
}

TEST(AboutDlgTest, CreditsPagesGroupTitlesAndNames)
{
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        Dialog dialog = Open("/nonexistent", english);
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            CCreditsPage* page = CreditsPage(*dialog, i);
            ASSERT_NE(page, nullptr);
            // The content table runs in the order of the tabs, so one index serves for both. The
            // programming group's id is taken from it because it differs by page, while the
            // supervision group is 1065 on all five.
            const CreditsPageContent& content = CreditsPages()[i];
            EXPECT_EQ(page->FindWindow(content.programmingGroupId)->GetLabel(),
                      english ? "Programming" : "Programmation");
            EXPECT_EQ(page->FindWindow(1065)->GetLabel(), english ? "Supervision" : "Conception");
            // The people are placeholders of the installation, never invented names.
            for (wxWindow* child : page->GetChildren()) {
                // Group boxes and the credits text are set aside; what is left, name labels and
                // links alike, must end with the marker.
                if (dynamic_cast<wxStaticBox*>(child) == nullptr && dynamic_cast<wxTextCtrl*>(child) == nullptr) {
                    EXPECT_TRUE(child->GetLabel().EndsWith("(placeholder)")) << child->GetLabel();
                }
            }
        }
        // The educational page's programming group keeps its own id.
        EXPECT_NE(CreditsPage(*dialog, 2)->FindWindow(1066), nullptr);
        EXPECT_EQ(CreditsPage(*dialog, 2)->FindWindow(1064), nullptr);
    }
}

TEST(AboutDlgTest, EachPageShowsTheCreditsFileOfItsLanguage)
{
    CreditsFolder folder;
    // Between them the files cover line ends of CR LF, LF and CR alone, an accented byte, a blank
    // line and a last line without an end. Each page looks for one name in English (We) and
    // another in French (Wf).
    const std::vector<std::pair<std::string, std::string>> files = {
        {"VtrinfoWe.doc", "Driver\r\nfirst line\r\n"},
        {"VtrinfoWf.doc", "Pilote\r\npremi\xE8re ligne\r\n"},
        {"TaminfoWe.doc", "Tamrix\nLF alone\n"},          // a file saved with Linux line ends
        {"taminfowf.doc", "Tamrix fr\r\n"},                // the name's case differs
        {"gruinfoWe.doc", "Educational\r\n\r\nafter a blank line"},
        {"gruinfoWf.doc", "Grand public"},
        {"kelinfoWe.doc", "Masses\rold Mac line end"},
        // kelinfoWf.doc, perinfoWe.doc and perinfoWf.doc are missing
    };
    for (const auto& [name, bytes] : files)
        folder.Write(name, bytes);
    struct Expected {
        const char* english;
        const char* french;
    };
    // Row i is page i. Each kind of line end becomes one line feed, so the lone CR after Masses
    // also starts a new line. An empty string stands for a missing file, which leaves the page
    // blank.
    const Expected expected[] = {
        {"Driver\nfirst line\n", "Pilote\npremi\xE8re ligne\n"},
        {"Tamrix\nLF alone\n", "Tamrix fr\n"},
        {"Educational\n\nafter a blank line", "Grand public"},
        {"Masses\nold Mac line end", ""},
        {"", ""},
    };
    for (const bool english : {true, false}) {
        Dialog dialog = Open(folder.dir.path(), english);
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::to_string(i) + (english ? " en" : " fr"));
            CCreditsPage* page = CreditsPage(*dialog, i);
            wxTextCtrl* text = page->TextEdit();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetId(), CCreditsPage::kTextId);
            EXPECT_EQ(text->GetValue(), Cp(english ? expected[i].english : expected[i].french));
            EXPECT_FALSE(text->IsEditable());
            EXPECT_TRUE(text->IsMultiLine());
            // Lines as written: no line end doubled.
            EXPECT_EQ(text->GetValue().Find("\r"), wxNOT_FOUND);
        }
    }
}

TEST(AboutDlgTest, TheInstalledCreditsFilesAreRead)
{
#ifdef VANTREL_SAMPLE_FOLDER
    for (const bool english : {true, false}) {
        Dialog dialog = Open(VANTREL_SAMPLE_FOLDER, english);
        // A set drops equal texts, so five entries show that no two pages hold the same text. The
        // length check keeps a missing or nearly empty file from passing.
        std::set<wxString> texts;
        for (std::size_t i = 0; i < 5; ++i) {
            const wxString text = CreditsPage(*dialog, i)->TextEdit()->GetValue();
            EXPECT_GT(text.length(), 200u) << i;
            EXPECT_EQ(text.Find("\r"), wxNOT_FOUND);
            texts.insert(text);
        }
        EXPECT_EQ(texts.size(), 5u);  // each page its own file
        // The evaluated base credits its data; the French file is French.
        const wxString tamrix = CreditsPage(*dialog, 1)->TextEdit()->GetValue();
        EXPECT_NE(tamrix.Find("NUBASE2020"), wxNOT_FOUND);
        EXPECT_NE(tamrix.Find(english ? "Credits" : Cp("Cr\xE9" "dits")), wxNOT_FOUND);
    }
#else
    GTEST_SKIP() << "no sample installation in this build";
#endif
}

TEST(AboutDlgTest, NameLinksOpenTheMakersPage)
{
    CreditsFolder folder;
    folder.Write("Felmar.htm", "<p>makers</p>");
    const std::string makers = (folder.dir / "IFilesW" / "Felmar.htm").string();
    Dialog dialog = Open(folder.dir.path(), true);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        CCreditsPage* page = CreditsPage(*dialog, i);
        // The first three pages carry a name link. On the last two both the accessor and the
        // search by id must come back empty.
        const bool hasLink = i < 3;
        ASSERT_EQ(page->Link() != nullptr, hasLink);
        EXPECT_EQ(page->FindWindow(CCreditsPage::kLinkId) != nullptr, hasLink);
        if (!hasLink)
            continue;
        EXPECT_EQ(page->Link()->Target(), makers);
        // A new recorder for each page keeps the list at one open per click. The scope object is
        // declared after the recorder and so is destroyed first, while the recorder still exists.
        RecordingDesktop desktop;
        ScopedDesktop scope(desktop);
        ClickLink(page->Link());
        EXPECT_EQ(Opened(desktop), std::vector<std::string>{makers});
        EXPECT_TRUE(page->Link()->Visited());
    }
}

TEST(AboutDlgTest, WithoutTheMakersPageANameLinkBeepsAndOpensNothing)
{
    CreditsFolder folder;
    Dialog dialog = Open(folder.dir.path(), false);
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    // The folder holds no makers' page, so the missing target has to be noticed before the desktop
    // is asked to open it: one beep, no open.
    ClickLink(CreditsPage(*dialog, 0)->Link());
    EXPECT_TRUE(Opened(desktop).empty());
    EXPECT_EQ(desktop.CallsOf(DesktopCall::Kind::MessageBeep).size(), 1u);
}

TEST(AboutDlgTest, LaboratoryPagesTextsInEachLanguage)
{
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        Dialog dialog = Open("/nonexistent", english);
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            CLaboratoryPage* page = LaboratoryPage(*dialog, i);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->FindWindow(CLaboratoryPage::kAddressGroupId)->GetLabel(),
                      english ? "Address / Tel / Fax" : Cp("Coordon\xE9" "es"));
            EXPECT_EQ(page->FindWindow(CLaboratoryPage::kInternetGroupId)->GetLabel(),
                      english ? "On the Internet" : "Sur le Web");
            EXPECT_EQ(page->FindWindow(CLaboratoryPage::kWebsiteLabelId)->GetLabel(),
                      english ? "Website :" : "Site Internet :");
            auto* address = dynamic_cast<wxTextCtrl*>(page->FindWindow(CLaboratoryPage::kAddressId));
            ASSERT_NE(address, nullptr);
            EXPECT_EQ(address->GetValue(), Cp(LaboratoryPages()[i].address));
            EXPECT_FALSE(address->IsEditable());
        }
        // The web buttons carry the partner's short name, except Sandrel's, which says it has no
        // pages yet and cannot be pressed.
        EXPECT_EQ(LaboratoryPage(*dialog, 0)->WebButton()->GetLabel(), "KVORN");
        EXPECT_EQ(LaboratoryPage(*dialog, 1)->WebButton()->GetLabel(), "Dostrane");
        EXPECT_EQ(LaboratoryPage(*dialog, 3)->WebButton()->GetLabel(), "Gruvel");
        wxButton* sandrel = LaboratoryPage(*dialog, 2)->WebButton();
        EXPECT_FALSE(sandrel->IsEnabled());
        EXPECT_EQ(sandrel->GetLabel(), english ? "Web pages not yet available" : "Pages Web pas encore disponibles");
        // Dostrane's address holds two blocks separated by an empty line.
        EXPECT_NE(Cp(LaboratoryPages()[1].address).Find("\n\n"), wxNOT_FOUND);
    }
}

TEST(AboutDlgTest, EveryButtonAndLinkOpensItsTargetThroughTheDesktop)
{
    Dialog dialog = Open("/nonexistent", true);
    // The click is kept as a function so that it runs in the loop below, once the recorder is in
    // place, and not while the table is being built.
    struct Case {
        const char* name;
        std::function<void()> click;
        std::string target;
    };
    const std::vector<Case> cases = {
        {"KVORN web", [&] { ClickButton(LaboratoryPage(*dialog, 0)->WebButton()); }, "https://kvorn.example.org/"},
        {"KVORN contact", [&] { ClickButton(LaboratoryPage(*dialog, 0)->ContactButton()); },
         "mailto:contact@kvorn.example.org"},
        {"Dostrane web", [&] { ClickButton(LaboratoryPage(*dialog, 1)->WebButton()); },
         "https://dostrane.example.org/"},
        {"Dostrane contact", [&] { ClickButton(LaboratoryPage(*dialog, 1)->ContactButton()); },
         "mailto:contact@dostrane.example.org"},
        {"Sandrel contact", [&] { ClickButton(LaboratoryPage(*dialog, 2)->ContactButton()); },
         "mailto:contact@sandrel.example.org"},
        {"Gruvel web", [&] { ClickButton(LaboratoryPage(*dialog, 3)->WebButton()); }, "https://gruvel.example.org/"},
        {"data centre logo", [&] { ClickLink(dialog->DataCentreLogo()); }, "https://kvorn.example.org/data-centre/"},
        {"laboratory logo", [&] { ClickLink(dialog->LaboratoryLogo()); }, "https://kvorn.example.org/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDesktop desktop;
        ScopedDesktop scope(desktop);
        c.click();
        // Comparing the whole list also catches a click that opens its target twice or opens
        // something else as well.
        EXPECT_EQ(Opened(desktop), std::vector<std::string>{c.target});
        // Every address is a web or mail address on the documentation domain.
        EXPECT_TRUE(IsLinkAddress(c.target));
        EXPECT_NE(c.target.find("example.org"), std::string::npos);
    }
    // The button ids of the templates; Gruvel has no contact button.
    EXPECT_EQ(LaboratoryPage(*dialog, 0)->WebButton()->GetId(), 1037);
    // Ids repeat across pages and differ for the same role: contact is 1038 on the first page and
    // 1035 on the second, and 1033 is the web button of two pages. A search by id therefore has to
    // start from the page, not from the dialog.
    EXPECT_EQ(LaboratoryPage(*dialog, 0)->ContactButton()->GetId(), 1038);
    EXPECT_EQ(LaboratoryPage(*dialog, 1)->WebButton()->GetId(), 1033);
    EXPECT_EQ(LaboratoryPage(*dialog, 1)->ContactButton()->GetId(), 1035);
    EXPECT_EQ(LaboratoryPage(*dialog, 2)->WebButton()->GetId(), 1033);
    EXPECT_EQ(LaboratoryPage(*dialog, 2)->ContactButton()->GetId(), 1038);
    EXPECT_EQ(LaboratoryPage(*dialog, 3)->WebButton()->GetId(), 1037);
    EXPECT_EQ(LaboratoryPage(*dialog, 3)->ContactButton(), nullptr);
    // Both ids that other pages use for contact buttons are tried, so a button created without
    // being given to the accessor would still be found.
    EXPECT_EQ(LaboratoryPage(*dialog, 3)->FindWindow(1038), nullptr);
    EXPECT_EQ(LaboratoryPage(*dialog, 3)->FindWindow(1035), nullptr);
}

TEST(AboutDlgTest, TheDisabledButtonOpensNothingAndAFailedOpenIsSilent)
{
    Dialog dialog = Open("/nonexistent", false);
    RecordingDesktop desktop;
    ScopedDesktop scope(desktop);
    // The sent event bypasses the disabled state, so the click itself must lead to nothing, not
    // even a beep.
    ClickButton(LaboratoryPage(*dialog, 2)->WebButton());
    EXPECT_TRUE(desktop.Calls().empty());
    // The queued false makes the next shell open report failure. The attempt is still recorded,
    // but neither a beep nor a message follows, unlike a name link whose page is missing.
    desktop.QueueShellOpenResult(false);
    ClickButton(LaboratoryPage(*dialog, 0)->WebButton());
    EXPECT_EQ(Opened(desktop), std::vector<std::string>{"https://kvorn.example.org/"});
    EXPECT_TRUE(desktop.CallsOf(DesktopCall::Kind::MessageBeep).empty());
    EXPECT_TRUE(desktop.CallsOf(DesktopCall::Kind::Message).empty());
}

TEST(AboutDlgTest, TheLogosAreHandCursorLinks)
{
    Dialog dialog = Open("/nonexistent", true);
    for (CBitmapLink* logo : {dialog->DataCentreLogo(), dialog->LaboratoryLogo()}) {
        ASSERT_NE(logo, nullptr);
        // IsSameAs compares the shared data behind the two cursors, not their look, so the logos
        // must use the very cursor of the text links.
        EXPECT_TRUE(logo->GetCursor().IsSameAs(CStaticLink::LinkCursor()));
        EXPECT_TRUE(logo->GetBitmap().IsOk());
    }
    EXPECT_EQ(dialog->DataCentreLogo()->GetId(), CAboutDlg::kDataCentreLogoId);
    EXPECT_EQ(dialog->LaboratoryLogo()->GetId(), CAboutDlg::kLaboratoryLogoId);
}

// ---- Layout -------------------------------------------------------------------------------

std::string Name(wxWindow* window)
{
    // Gives, for example, wxButton "OK". The class name comes from the wx run-time information, so
    // a class that does not declare its own shows that of its base.
    return std::string(wxString(window->GetClassInfo()->GetClassName()).utf8_str()) + " \"" +
           std::string(window->GetLabel().utf8_str()) + "\"";
}

// Every child inside its parent's client area; no two children overlapping unless one is a
// group box that holds the other whole; texts and buttons as wide and tall as their texts.
void CheckLayout(wxWindow* parent)
{
    SCOPED_TRACE(Name(parent));
    // Child positions count from the corner of the parent's client area, so the rectangle starts
    // at (0, 0). Only direct children are checked; the pages of a notebook need calls of their
    // own.
    const wxRect client(wxPoint(0, 0), parent->GetClientSize());
    std::vector<wxWindow*> children(parent->GetChildren().begin(), parent->GetChildren().end());
    for (wxWindow* child : children) {
        if (!child->IsShown())
            continue;
        EXPECT_TRUE(client.Contains(child->GetRect())) << Name(child);
        const bool hasText = dynamic_cast<wxStaticText*>(child) != nullptr ||
                             dynamic_cast<wxButton*>(child) != nullptr || dynamic_cast<CStaticLink*>(child) != nullptr;
        if (hasText) {
            // The best size is what the control asks for with its current label, so a French text
            // longer than the English one fails here if its control is too narrow.
            const wxSize best = child->GetBestSize();
            EXPECT_GE(child->GetSize().x, best.x) << Name(child);
            EXPECT_GE(child->GetSize().y, best.y) << Name(child);
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i)
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            wxWindow* a = children[i];
            wxWindow* b = children[j];
            // Edges that merely touch pass: a control at x = 0 with width 10 and one at x = 10
            // share no pixel.
            if (!a->IsShown() || !b->IsShown() || !a->GetRect().Intersects(b->GetRect()))
                continue;
            // Group boxes are siblings of the controls they frame, so an overlap is expected, but
            // just when the frame holds the other rectangle whole. A control that crosses the
            // border fails.
            const bool aHoldsB = dynamic_cast<wxStaticBox*>(a) != nullptr && a->GetRect().Contains(b->GetRect());
            const bool bHoldsA = dynamic_cast<wxStaticBox*>(b) != nullptr && b->GetRect().Contains(a->GetRect());
            EXPECT_TRUE(aHoldsB || bHoldsA) << Name(a) << " overlaps " << Name(b);
        }
}

// Every tab can be hit where the notebook draws its tabs: none is scrolled out of sight.
void CheckTabsVisible(wxNotebook* notebook)
{
    std::set<int> seen;
    const wxSize size = notebook->GetSize();
    // Probes the top 60 pixels in steps of 2 and gathers the page indexes hit; the set counts a
    // tab once however many points land on it. Tabs drawn below that band would not be found.
    for (int y = 0; y < 60 && y < size.y; y += 2)
        for (int x = 0; x < size.x; x += 2)
            if (const int page = notebook->HitTest(wxPoint(x, y)); page != wxNOT_FOUND)
                seen.insert(page);
    EXPECT_EQ(seen.size(), notebook->GetPageCount());
}

TEST(AboutDlgTest, NothingClipsOrOverlapsInEitherLanguage)
{
#ifdef VANTREL_SAMPLE_FOLDER
    const std::filesystem::path folder = VANTREL_SAMPLE_FOLDER;
#else
    const std::filesystem::path folder = "/nonexistent";
#endif
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "en" : "fr");
        Dialog dialog = Open(folder, english);
        CheckLayout(dialog.get());
        CheckTabsVisible(dialog->Modules());
        CheckTabsVisible(dialog->Laboratories());
        for (wxNotebook* notebook : {dialog->Modules(), dialog->Laboratories()})
            for (std::size_t i = 0; i < notebook->GetPageCount(); ++i) {
                // A page that is not selected is hidden and may not have its final size, so it is
                // brought to the front and the display settled before measuring.
                notebook->SetSelection(i);
                SettleDisplay();
                CheckLayout(notebook->GetPage(i));
                // The page lies within its notebook.
                EXPECT_TRUE(notebook->GetScreenRect().Contains(notebook->GetPage(i)->GetScreenRect()));
            }
        // Pictures of the box with each page of the two notebooks in front, for a look by eye.
        for (std::size_t i = 0; i < 5; ++i) {
            dialog->Modules()->SetSelection(i);
            // There are five module pages but four laboratory pages, so i % 4 runs 0, 1, 2, 3, 0
            // and the last picture shows the first laboratory again.
            dialog->Laboratories()->SetSelection(i % 4);
            SaveShot(*dialog, std::string("CAboutDlg_") + (english ? "en_" : "fr_") + std::to_string(i));
        }
    }
}

}  // namespace
}  // namespace vtr
