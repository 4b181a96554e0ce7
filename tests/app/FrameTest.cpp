// The main frame as the program starts it: title, status panes, minimum size, version date,
// settings replay and the closing question.

#include "tests/app/ShellFixture.h"

#include "app/SettingsReplay.h"
#include "app/StartupProbe.h"
#include "control/DataFolderCheck.h"
#include "data/ConfigFile.h"
#include "data/FatIndex.h"
#include "tests/control/ElementNamesToOganesson.h"
#include "tests/control/ElementNamesToZinc.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "view/CommandIds.h"

#include <wx/statusbr.h>
#include <wx/toplevel.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <limits>
#include <system_error>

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

long long MicrosecondsSinceEpoch()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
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
        // Panes 0 to 2 share equally what the lock keys' pane leaves of the width: all four
        // panes are in the window.
        const int keys = status->GetStatusWidth(3);
        EXPECT_GT(keys, 0);
        const int third = (m_frame->GetClientSize().x - keys) / 3;
        for (int pane = 0; pane < 3; ++pane)
            EXPECT_EQ(status->GetStatusWidth(pane), third) << "pane " << pane << " at " << size.x;
        wxRect last;
        ASSERT_TRUE(status->GetFieldRect(3, last));
        EXPECT_LE(last.GetRight(), status->GetClientSize().x) << size.x;
    }

    // The frame does not go below 300 x 300.
    EXPECT_EQ(m_frame->GetMinSize(), wxSize(300, 300));
    m_frame->SetSize(wxSize(120, 90));
    Pump(5);
    EXPECT_GE(m_frame->GetSize().x, 300);
    EXPECT_GE(m_frame->GetSize().y, 300);
}

// The start-up benchmark's signal: asked for through the environment, the view's first paint
// writes the moment it reached the display, between the test's own clock readings, and later
// paints leave the file alone.
TEST_F(ShellTest, FirstPaintTimeIsWrittenOnceWhenAskedFor)
{
    const std::filesystem::path file = m_dir / "painted";
    ::setenv(kFirstPaintFileVariable, file.c_str(), 1);
    const long long before = MicrosecondsSinceEpoch();
    OpenFrame();
    const bool written = PumpUntil([&] { return !ReadBytes(file).empty(); });
    const long long after = MicrosecondsSinceEpoch();
    const std::string text = ReadBytes(file);
    std::filesystem::remove(file);
    PaintNow();
    Pump();
    ::unsetenv(kFirstPaintFileVariable);

    ASSERT_TRUE(written);
    long long stamp = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), stamp);
    EXPECT_EQ(parsed.ec, std::errc());
    EXPECT_EQ(std::string(parsed.ptr, text.data() + text.size()), "\n");
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A pane's new text used to make the status bar paint itself at once, inside the hover or click
// that set it (and inside a chart's paint that sets one): it is now drawn with the next paint.
TEST_F(ShellTest, APaneTextIsDrawnWithTheNextPaintNotAtOnce)
{
    OpenFrame();
    wxStatusBar* status = m_frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    Pump(3);
    int paints = 0;
    std::string drawnText;
    status->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        drawnText = std::string(status->GetStatusText(0).utf8_str());
        event.Skip();
    });
    m_view->SetStatusPane(0, "Z=26   N=30 : Iron (Fe)");
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(status->GetStatusText(0), "Z=26   N=30 : Iron (Fe)");
    ASSERT_TRUE(PumpUntil([&] { return paints > 0; }));
    EXPECT_EQ(drawnText, "Z=26   N=30 : Iron (Fe)");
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
    // A damaged or hand-edited file: every number beyond what the program can use.
    ConfigRecord huge;
    huge.legendWidth = 16384;
    huge.legendHeight = 16384;
    huge.base = 3;
    huge.parity = 9;
    huge.relief = -1;
    huge.speed3D = 1e9f;
    huge.width3D = 16384;
    huge.height3D = 16384;
    ConfigRecord notANumber;
    notANumber.speed3D = std::numeric_limits<float>::quiet_NaN();
    notANumber.parity = -3;
    notANumber.width3D = 800;  // one of the offered sizes only with its own height
    notANumber.height3D = 768;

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
        {"numbers out of range", huge,
         [](const CVantrelView& v, const AppLanguage&) {
             EXPECT_EQ(v.m_nLegendWidth, 2000);
             EXPECT_EQ(v.m_nLegendHeight, 2000);
             EXPECT_EQ(v.m_nBase, 0);
             EXPECT_EQ(v.m_nParity, 0);
             EXPECT_EQ(v.m_nRelief, 0);
             EXPECT_EQ(v.m_f3DSpeed, 99.0f);
             EXPECT_EQ(v.m_n3DWidth, 640);
             EXPECT_EQ(v.m_n3DHeight, 480);
         }},
        {"speed not a number, size not offered", notANumber,
         [](const CVantrelView& v, const AppLanguage&) {
             EXPECT_EQ(v.m_f3DSpeed, 10.0f);
             EXPECT_EQ(v.m_nParity, 0);
             EXPECT_EQ(v.m_n3DWidth, 640);
             EXPECT_EQ(v.m_n3DHeight, 480);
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

// Missing or damaged data is said at start, once, in both languages: the folder looked in and
// every file that is wrong with what is wrong with it. The program stays usable and shows what
// is sound.
TEST_F(ShellTest, MissingOrDamagedDataIsReportedAtStartInBothLanguages)
{
    namespace fs = std::filesystem;
    const fs::path tamrix = ProgramFolder() / "TamrixW";
    const fs::path table = tamrix / "col2w.if1";
    const fs::path fat = tamrix / "Fat.if1";
    const fs::path french = ProgramFolder() / "IFilesW" / "namfra.if0";
    const fs::path ref = tamrix / "Ref.if1";
    NuclideClasses stable;
    stable.decay = 8;
    stable.halfLife = 2;
    stable.parity = 2;
    const std::vector<NuclideRecord> records = fixtures::MakeNuclideRecords(
        {{1, 0, 0, stable}, {1, 1, 0, stable}, {2, 2, 0, stable}, {26, 30, 0, stable}});
    const auto install = [&] {
        fs::remove_all(ProgramFolder());
        vtr::testing::WriteElementNamesToOganesson(ProgramFolder());
        fixtures::WriteNuclideTableFixture(ProgramFolder(), records);
        ASSERT_TRUE(WriteFatIndex(fat, *BuildFatIndex(records)));
        WriteBytes(ref, RefFileBytes("26", "avr", "2022"));
    };
    const auto cut = [](const fs::path& file, std::size_t size) {
        fixtures::WriteRawFile(file, ReadBytes(file).substr(0, size));
    };
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::vector<std::string> english;  // each line expected; none: no message
        std::vector<std::string> french;
        bool chartShown;                   // the sound part still gives nuclides
    };
    const Case cases[] = {
        {"sound", [] {}, {}, {}, true},
        {"no TamrixW", [&] { fs::remove_all(tamrix); },
         {"- TamrixW: the data folder is missing"}, {"- TamrixW : le dossier de donn\xE9" "es manque"}, false},
        {"no table", [&] { fs::remove(table); },
         {"- TamrixW/col2w.if1: missing"}, {"- TamrixW/col2w.if1 : absent"}, false},
        {"table is a folder", [&] { fs::remove(table); fs::create_directories(table); },
         {"- TamrixW/col2w.if1: cannot be read ("}, {"- TamrixW/col2w.if1 : illisible ("}, false},
        {"empty table", [&] { cut(table, 0); },
         {"- TamrixW/col2w.if1: damaged: the file is empty"},
         {"- TamrixW/col2w.if1 : endommag\xE9 : le fichier est vide : il ne contient aucun noyau"}, false},
        // Bytes after the last whole record are not a record: the two whole records are the
        // table, and the index made for four (record 3 is the first of A = 5 or more) does not
        // fit it.
        {"table cut in the middle of a record", [&] { cut(table, 30); },
         {"- TamrixW/Fat.if1: damaged: entry for A = 5: record index 3 is outside the nuclide table "
          "(0 to 2)"},
         {"- TamrixW/Fat.if1 : endommag\xE9 : entr\xE9" "e de A = 5 : l'indice d'enregistrement 3 est hors de la "
          "table des noyaux (0 \xE0 2)"},
         true},
        // Regression: a sound table sorted by A only, here hydrogen before the neutron, with
        // bytes after its last record, was announced as damaged.
        {"hydrogen before the neutron, bytes after the last record",
         [&] {
             const std::vector<NuclideRecord> descending = fixtures::MakeNuclideRecords(
                 {{1, 0, 0, stable}, {0, 1, 0, {}}, {1, 1, 0, stable}, {2, 2, 0, stable}});
             fixtures::WriteNuclideTableFixture(ProgramFolder(), descending);
             WriteBytes(table, ReadBytes(table) + "\x01\x02\x03");
             ASSERT_TRUE(WriteFatIndex(fat, *BuildFatIndex(descending)));
         },
         {}, {}, true},
        {"no index", [&] { fs::remove(fat); },
         {"- TamrixW/Fat.if1: missing"}, {"- TamrixW/Fat.if1 : absent"}, true},
        {"index of another table", [&] { WriteBytes(fat, std::string("\x07\x00\x09\x00\x01\x00", 6)); },
         {"- TamrixW/Fat.if1: damaged: "},
         {"- TamrixW/Fat.if1 : endommag\xE9 : entr\xE9" "e de A = 0 : l'indice d'enregistrement 7 est hors de la table"},
         true},
        {"French names garbled, English ones missing, version damaged",
         [&] {
             std::string names = ReadBytes(french);
             names[names.find('\n') + 1] = '#';  // hydrogen's symbol
             WriteBytes(french, names);
             fs::remove(ProgramFolder() / "IFilesW" / "nameng.if0");
             WriteBytes(ref, "short");
         },
         {"- IFilesW/nameng.if0: missing",
          "- IFilesW/namfra.if0: damaged: line 2: the symbol of Z = 1 is not a chemical symbol",
          "- TamrixW/Ref.if1: damaged: "},
         {"- IFilesW/nameng.if0 : absent",
          "- IFilesW/namfra.if0 : endommag\xE9 : ligne 2 : le symbole de Z = 1 n'est pas un symbole chimique",
          "- TamrixW/Ref.if1 : endommag\xE9 : octet 59 : le fichier s'arr\xEAte avant la date de version"},
         true},
        // The English file cut after "Pm 145 Pro": line 62 (promethium, Z = 61) breaks off and
        // every name beyond Z = 60 is lost. The French file ends cleanly after zinc (Z = 30).
        {"name file cut inside a line",
         [&] {
             const fs::path english = ProgramFolder() / "IFilesW" / "nameng.if0";
             std::string names = ReadBytes(english);
             std::size_t at = 0;
             for (int line = 0; line < 61; ++line)
                 at = names.find('\n', at) + 1;
             ASSERT_EQ(names.substr(at, 7), "Pm 000 ");
             WriteBytes(english, names.substr(0, at) + "Pm 145 Pro");
             vtr::testing::WriteElementNamesToZinc(ProgramFolder() / "zinc");
             fs::copy_file(ProgramFolder() / "zinc" / "IFilesW" / "namfra.if0", french,
                           fs::copy_options::overwrite_existing);
         },
         {"- IFilesW/nameng.if0: damaged: it breaks off inside line 62 (Z = 61)",
          "- IFilesW/namfra.if0: damaged: it ends after Z = 30, before Z = 118"},
         {"- IFilesW/nameng.if0 : endommag\xE9 : il s'interrompt au milieu de la ligne 62 (Z = 61)",
          "- IFilesW/namfra.if0 : endommag\xE9 : il s'arr\xEAte apr\xE8s Z = 30, avant Z = 118"},
         true},
    };
    // A folder whose path is beyond the system's limit: no file in it can be opened.
    const std::optional<std::string> tooLong = DataFolderProblem(fs::path("/") / std::string(4100, 'v'));
    ASSERT_TRUE(tooLong);
    EXPECT_NE(tooLong->find("the folder's path is too long for the system"), std::string::npos) << *tooLong;
    EXPECT_NE(tooLong->find("le chemin du dossier est trop long"), std::string::npos) << *tooLong;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        install();
        c.damage();
        m_desktop.ClearCalls();
        OpenFrame();
        m_frame->WarnIfDataMissing();
        const std::vector<DesktopCall> messages = m_desktop.CallsOf(DesktopCall::Kind::Message);
        if (c.english.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            const std::string& text = messages[0].text;
            const std::size_t frenchPart = text.find("\n\n");
            ASSERT_NE(frenchPart, std::string::npos) << text;
            EXPECT_NE(text.find("Folder looked in: " + ProgramFolder().string()), std::string::npos) << text;
            EXPECT_NE(text.find("Dossier examin\xE9 : " + ProgramFolder().string()), std::string::npos) << text;
            for (const std::string& line : c.english)
                EXPECT_LT(text.find(line), frenchPart) << line << "\n" << text;
            for (const std::string& line : c.french) {
                const std::size_t at = text.find(line, frenchPart);
                EXPECT_NE(at, std::string::npos) << line << "\n" << text;
            }
            EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
            EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
        }
        // Still usable: the chart shows what is sound, the language switch works.
        PaintNow();
        const std::string count = m_frame->GetStatusBar()->GetStatusText(1).utf8_string();
        EXPECT_EQ(count != "Number of displayed nuclides : 0", c.chartShown) << count;
        m_view->RunCommand(ID_LANGUAGE_FRENCH);
        EXPECT_FALSE(m_view->m_bEnglish);
        m_desktop.QueueMessageAnswer(MessageAnswer::No);
        EXPECT_TRUE(CloseFrame());
    }
}

}  // namespace vtr::test
