// The main frame as the program starts it: title, status panes, minimum size, version date,
// settings replay and the closing question.

#include "tests/app/ShellFixture.h"

#include "app/SettingsReplay.h"
#include "data/ConfigFile.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "view/CommandIds.h"

#include <wx/statusbr.h>
#include <wx/toplevel.h>

#include <functional>

namespace vtr::test {

namespace {

// Nineteen values, each different from its default.
void SetDistinctState(ViewState& s)
{
    s.m_bEnglish = false;
    s.m_nBase = 1;
    s.m_bShowShape = true;
    s.m_bShowDriplines = true;
    s.m_bGrid = false;
    s.m_bMagic = false;
    s.m_bDots = false;
    s.m_nDataType = 13;
    s.m_bLegend = false;
    s.m_nLegendWidth = 321;
    s.m_nLegendHeight = 123;
    s.m_nParity = 2;
    s.m_b3DSymbols = false;
    s.m_b3DBoxes = false;
    s.m_b3DReticle = false;
    s.m_nRelief = 1;
    s.m_f3DSpeed = 7.25f;
    s.m_n3DWidth = 1024;
    s.m_n3DHeight = 768;
}

// The same values as config.cfg holds them, laid out by hand.
std::string DistinctStateBytes()
{
    const unsigned char b[46] = {
        0x00,                    // French
        0x01, 0, 0, 0,           // base 1
        0x01, 0x01,              // shape, driplines
        0x00, 0x00, 0x00,        // grid, magic, dots
        13, 0, 0, 0,             // display mode 13
        0x00,                    // legend hidden
        0x41, 0x01, 0, 0,        // legend width 321
        0x7B, 0, 0, 0,           // legend height 123
        2, 0, 0, 0,              // parity 2
        0, 0, 0,                 // 3D symbols, boxes, reticle
        1, 0, 0, 0,              // relief 1
        0x00, 0x00, 0xE8, 0x40,  // speed 7.25f
        0x00, 0x04, 0, 0,        // 3D width 1024
        0x00, 0x03, 0, 0,        // 3D height 768
    };
    return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

wxFrame* FindFrameTitled(const wxString& title)
{
    for (wxWindow* w : wxTopLevelWindows) {
        auto* frame = dynamic_cast<wxFrame*>(w);
        if (frame != nullptr && frame->IsShown() && frame->GetTitle() == title)
            return frame;
    }
    return nullptr;
}

}  // namespace

TEST_F(ShellTest, StartsWithTitleVersionDateAndStatusPanes)
{
    WriteBytes(ProgramFolder() / "TamrixW" / "Ref.if1", RefFileBytes("1", "jan", "2022"));
    OpenFrame();
    wxFrame* found = FindFrameTitled("Vantrel-Win version 2.1");
    ASSERT_EQ(found, m_frame);
    EXPECT_NE(m_frame->GetToolBar(), nullptr);
    EXPECT_TRUE(m_app.m_bEnglishUI == m_view->m_bEnglish);

    wxStatusBar* status = m_frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->GetFieldsCount(), 4);
    EXPECT_EQ(status->GetStatusText(2), "Tamrix version :  January 1st, 2022");

    for (wxSize size : {wxSize(900, 600), wxSize(1201, 700), wxSize(640, 480)}) {
        m_frame->SetSize(size);
        ASSERT_TRUE(PumpUntil([&] { return m_frame->GetSize() == size; })) << size.x;
        Pump(3);
        const int third = m_frame->GetClientSize().x / 3;
        for (int pane = 0; pane < 3; ++pane)
            EXPECT_EQ(status->GetStatusWidth(pane), third) << "pane " << pane << " at " << size.x;
        EXPECT_GT(status->GetStatusWidth(3), 0);
    }

    // The frame does not go below 300 x 300.
    EXPECT_EQ(m_frame->GetMinSize(), wxSize(300, 300));
    m_frame->SetSize(wxSize(120, 90));
    Pump(5);
    EXPECT_GE(m_frame->GetSize().x, 300);
    EXPECT_GE(m_frame->GetSize().y, 300);
}

TEST_F(ShellTest, VersionDateFollowsTheLanguageAndMissingFileLeavesPaneEmpty)
{
    WriteBytes(ProgramFolder() / "TamrixW" / "Ref.if1", RefFileBytes("22", "aou", "2019"));
    OpenFrame();
    wxStatusBar* status = m_frame->GetStatusBar();
    EXPECT_EQ(status->GetStatusText(2), "Tamrix version :  August 22th, 2019");
    m_frame->ShowVersionDate(false);
    EXPECT_EQ(status->GetStatusText(2), wxString::FromUTF8("Version Tamrix du  22 ao\xC3\xBBt 2019"));

    // Unknown month tokens are shown as read; a short file shows nothing.
    WriteBytes(ProgramFolder() / "TamrixW" / "Ref.if1", RefFileBytes("3", "Jan", "2020"));
    m_frame->ShowVersionDate(true);
    EXPECT_EQ(status->GetStatusText(2), "Tamrix version :  Jan 3rd, 2020");
    WriteBytes(ProgramFolder() / "TamrixW" / "Ref.if1", "too short");
    m_frame->ShowVersionDate(true);
    EXPECT_EQ(status->GetStatusText(2), "");
    std::filesystem::remove(ProgramFolder() / "TamrixW" / "Ref.if1");
    m_frame->ShowVersionDate(false);
    EXPECT_EQ(status->GetStatusText(2), "");
}

TEST_F(ShellTest, ClosingQuestionCancelKeepsTheProgramOpen)
{
    OpenFrame();
    m_view->m_bRedraw = false;
    m_desktop.QueueMessageAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(CloseFrame());
    auto boxes = m_desktop.CallsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Save current configuration ?");
    EXPECT_EQ(boxes[0].caption, "Save and Quit");
    EXPECT_EQ(boxes[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(m_frame->IsShown());
    EXPECT_FALSE(m_view->m_bModal);
    EXPECT_TRUE(m_view->m_bRedraw);
    EXPECT_FALSE(std::filesystem::exists(ProgramFolder() / "config.cfg"));

    // The exit command (Q) asks the same question.
    m_desktop.QueueMessageAnswer(MessageAnswer::Cancel);
    wxCommandEvent exit(wxEVT_MENU, ID_APP_EXIT);
    m_frame->ProcessWindowEvent(exit);
    EXPECT_EQ(m_desktop.CallsOf(DesktopCall::Kind::Message).size(), 2u);
    EXPECT_TRUE(m_frame->IsShown());
}

TEST_F(ShellTest, ClosingQuestionNoClosesWithoutWriting)
{
    OpenFrame();
    m_desktop.QueueMessageAnswer(MessageAnswer::No);
    EXPECT_TRUE(CloseFrame());
    EXPECT_FALSE(std::filesystem::exists(ProgramFolder() / "config.cfg"));
    EXPECT_FALSE(std::filesystem::exists(UserFolder() / "config.cfg"));
}

TEST_F(ShellTest, ClosingQuestionYesWritesTheFortySixBytes)
{
    OpenFrame();
    SetDistinctState(*m_view);
    m_app.m_bEnglishUI = false;
    m_desktop.QueueMessageAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(CloseFrame());
    auto boxes = m_desktop.CallsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Sauvegarder la configuration actuelle?");
    EXPECT_EQ(boxes[0].caption, "Sauvegarder et Quitter");

    const std::string written = ReadBytes(ProgramFolder() / "config.cfg");
    EXPECT_EQ(written, DistinctStateBytes());

    // Read back by the next start: every value as it was, but the driplines, whose dialog is
    // cancelled while the dripline command is not built in.
    ViewState expected(ProgramFolder());
    SetDistinctState(expected);
    expected.m_bShowDriplines = false;
    m_desktop.ClearCalls();
    OpenFrame();
    EXPECT_EQ(ConfigFromState(*m_view), ConfigFromState(expected));
    EXPECT_FALSE(m_app.m_bEnglishUI);
    EXPECT_EQ(m_frame->GetStatusBar()->GetStatusText(0), wxString::FromUTF8("Pr\xC3\xAAt"));
}

// Saving used to fail silently and close the program, losing the settings.
TEST_F(ShellTest, ASaveErrorIsReportedAndTheProgramStaysOpen)
{
    // Neither the program folder nor the user's folder can take the file.
    std::filesystem::create_directories(ProgramFolder() / "config.cfg");
    WriteBytes(m_dir / "xdg", "a file where a folder should be");
    OpenFrame();
    m_desktop.QueueMessageAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(CloseFrame());
    auto boxes = m_desktop.CallsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].text.find("The configuration could not be saved"), std::string::npos);
    EXPECT_NE(boxes[1].text.find("config.cfg"), std::string::npos);
    EXPECT_EQ(boxes[1].icon, MessageIcon::Error);
    EXPECT_TRUE(m_frame->IsShown());

    // In French too.
    m_app.m_bEnglishUI = false;
    m_desktop.ClearCalls();
    m_desktop.QueueMessageAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(CloseFrame());
    boxes = m_desktop.CallsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].text.find("La configuration n'a pas pu \xEAtre sauvegard\xE9" "e"), std::string::npos);
}

// A read-only installation used to lose the settings.
TEST_F(ShellTest, UnwritableProgramFolderKeepsSettingsInTheUserFolder)
{
    std::filesystem::create_directories(ProgramFolder() / "config.cfg");  // blocks the rename
    OpenFrame();
    m_view->m_nParity = 3;
    m_view->m_nLegendWidth = 111;
    m_desktop.QueueMessageAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(CloseFrame());
    EXPECT_EQ(ReadBytes(UserFolder() / "config.cfg").size(), kConfigFileSize);

    OpenFrame();
    EXPECT_EQ(m_view->m_nParity, 3);
    EXPECT_EQ(m_view->m_nLegendWidth, 111);
}

TEST_F(ShellTest, SavedSettingsAreReplayedAtStart)
{
    struct Case {
        const char* what;
        ConfigRecord saved;
        std::function<void(const CVantrelView&, const AppLanguage&)> check;
    };
    ConfigRecord year;
    year.english = 0;
    year.legend = 0;
    year.parity = 4;
    year.dataType = 12;
    ConfigRecord extrapolated;
    extrapolated.dataType = 10;
    ConfigRecord complementary;
    complementary.dataType = 14;
    ConfigRecord theory;
    theory.base = 2;
    ConfigRecord personal;
    personal.base = 4;
    ConfigRecord driplines;
    driplines.showDriplines = 1;
    driplines.showShape = 1;
    ConfigRecord unused;
    unused.dataType = 7;  // out of range: falls back to decay mode

    const Case cases[] = {
        {"French, year of discovery, hidden legend, odd-odd", year,
         [](const CVantrelView& v, const AppLanguage& app) {
             EXPECT_FALSE(v.m_bEnglish);
             EXPECT_FALSE(app.m_bEnglishUI);
             EXPECT_EQ(v.m_nDataType, 12);
             EXPECT_EQ(v.m_pLegend, (LegendRef{LegendId::Year, false}));
             EXPECT_EQ(v.m_pColourMap, ColourTableId::Mass);
             EXPECT_FALSE(v.m_bLegend);
             EXPECT_EQ(v.m_nParity, 4);
         }},
        {"extrapolated mass", extrapolated,
         [](const CVantrelView& v, const AppLanguage& app) {
             EXPECT_TRUE(app.m_bEnglishUI);
             EXPECT_EQ(v.m_pLegend, (LegendRef{LegendId::Extrapolated, true}));
         }},
        {"complementary colouring cancelled", complementary,
         [](const CVantrelView& v, const AppLanguage&) {
             EXPECT_EQ(v.m_nDataType, 0);
             EXPECT_EQ(v.m_pLegend.legend, LegendId::Decay);
             EXPECT_EQ(v.m_pColourMap, ColourTableId::Decay);
         }},
        {"theoretical base cancelled", theory,
         [](const CVantrelView& v, const AppLanguage&) { EXPECT_EQ(v.m_nBase, 0); }},
        {"personal base cancelled", personal,
         [](const CVantrelView& v, const AppLanguage&) { EXPECT_EQ(v.m_nBase, 0); }},
        {"driplines cancelled, shape kept", driplines,
         [](const CVantrelView& v, const AppLanguage&) {
             EXPECT_FALSE(v.m_bShowDriplines);
             EXPECT_TRUE(v.m_bShowShape);
             EXPECT_EQ(v.m_nContour, 0);
         }},
        {"unused display mode", unused,
         [](const CVantrelView& v, const AppLanguage&) {
             EXPECT_EQ(v.m_nDataType, 0);
             EXPECT_EQ(v.m_pLegend.legend, LegendId::Decay);
         }},
    };
    auto* host = new wxFrame(nullptr, wxID_ANY, "host");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(ProgramFolder() / "config.cfg", EncodeConfigRecord(c.saved));
        AppLanguage app;
        app.m_bEnglishUI = true;
        auto* view = new CVantrelView(host, app, ProgramFolder());
        c.check(*view, app);
        EXPECT_FALSE(view->m_bRestoring);
        view->Destroy();
    }
    host->Destroy();
}

TEST_F(ShellTest, NoSettingsFileStartsWithTheDefaults)
{
    OpenFrame();
    EXPECT_EQ(ConfigFromState(*m_view), ConfigRecord{});
    EXPECT_EQ(m_view->m_nChartKind, 0);
    EXPECT_EQ(m_view->m_nBase, 0);
}

TEST_F(ShellTest, MenuEventOfADisabledCommandRunsNothingAndUpdateUiGreysIt)
{
    OpenFrame();
    int ranDisabled = 0;
    int ranEnabled = 0;
    m_view->BindCommand(ID_LEXICAL, [&] { ++ranDisabled; });
    m_view->BindCommand(ID_GRID, [&] { ++ranEnabled; });

    for (int id : {int(ID_LEXICAL), int(ID_GRID)}) {
        wxCommandEvent menu(wxEVT_MENU, id);
        menu.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(menu);
    }
    EXPECT_EQ(ranDisabled, 0);
    EXPECT_EQ(ranEnabled, 1);

    wxUpdateUIEvent disabled(ID_LEXICAL);
    m_frame->ProcessWindowEvent(disabled);
    EXPECT_TRUE(disabled.GetSetEnabled());
    EXPECT_FALSE(disabled.GetEnabled());
    wxUpdateUIEvent unbound(ID_3D_CONTROLS);
    m_frame->ProcessWindowEvent(unbound);
    EXPECT_FALSE(unbound.GetEnabled());
    wxUpdateUIEvent enabled(ID_GRID);
    m_frame->ProcessWindowEvent(enabled);
    EXPECT_TRUE(enabled.GetEnabled());
}

// Without its nuclide table the program says so at start, in both languages, naming the folder
// it looked in and what is wrong there; then it stays usable.
TEST_F(ShellTest, MissingOrUnreadableDataIsReportedOnceAtStartInBothLanguages)
{
    namespace fs = std::filesystem;
    const fs::path table = ProgramFolder() / "TamrixW" / "col2w.if1";
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* english;  // empty: no message
        const char* french;
    };
    const Case cases[] = {
        {"no TamrixW", [] {}, "the data folder TamrixW is missing",
         "le dossier de donn\xE9" "es TamrixW manque"},
        {"no table", [&] { fs::create_directories(table.parent_path()); },
         "the nuclide table TamrixW/col2w.if1 is missing",
         "la table des noyaux TamrixW/col2w.if1 manque"},
        {"table is a folder", [&] { fs::create_directories(table); },
         "the nuclide table TamrixW/col2w.if1 cannot be read",
         "la table des noyaux TamrixW/col2w.if1 ne peut pas \xEAtre lue"},
        {"empty table", [&] { fixtures::WriteRawFile(table, ""); },
         "the nuclide table TamrixW/col2w.if1 holds no nuclide",
         "la table des noyaux TamrixW/col2w.if1 ne contient aucun noyau"},
        {"a table", [&] { fixtures::WriteNuclideTableFixture(ProgramFolder(), {{26, 30, 0, {}}}); },
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(ProgramFolder() / "TamrixW");
        c.prepare();
        m_desktop.ClearCalls();
        OpenFrame();
        m_frame->WarnIfDataMissing();
        const std::vector<DesktopCall> messages = m_desktop.CallsOf(DesktopCall::Kind::Message);
        if (c.english[0] == '\0') {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            const std::string& text = messages[0].text;
            EXPECT_NE(text.find(c.english), std::string::npos) << text;
            EXPECT_NE(text.find(c.french), std::string::npos) << text;
            EXPECT_NE(text.find("Folder looked in: " + ProgramFolder().string()), std::string::npos) << text;
            EXPECT_NE(text.find("Dossier examin\xE9 : " + ProgramFolder().string()), std::string::npos) << text;
            EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
            EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
            // Still usable: the language switch and the closing question work.
            m_view->RunCommand(ID_LANGUAGE_FRENCH);
            EXPECT_FALSE(m_view->m_bEnglish);
        }
        m_desktop.QueueMessageAnswer(MessageAnswer::No);
        EXPECT_TRUE(CloseFrame());
    }
}

}  // namespace vtr::test
