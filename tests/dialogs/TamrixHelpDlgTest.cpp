/*
 * Checks the Tamrix help dialog, a notebook of ten text pages, and the information dialog, a
 * single text. The first tests write small files into a temporary folder and compare the edits
 * with the text expected from them: separators split the help, CR LF becomes LF, and code page
 * 1252 becomes Unicode. The tests at the end run only when a sample folder is defined at build
 * time. They check the installed texts themselves, their bytes, titles, credits and legend bounds,
 * and then how those texts fit the real dialogs in both languages.
 */
#include "dialogs/CAideTamrixDlg.h"
#include "dialogs/CInfoTamrix.h"

#include "data/Cp1252.h"
#include "data/HelpTexts.h"
#include "view/ChartTables.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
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
using HelpDialog = std::unique_ptr<CAideTamrixDlg, DialogCloser>;
using InfoDialog = std::unique_ptr<CInfoTamrix, DialogCloser>;

// The search starts at the page and not at the dialog, because the edits of all ten pages share
// one id and a search from the top would find the first of them.
wxTextCtrl* PageText(const CAideTamrixDlg& dialog, int page)
{
    return dynamic_cast<wxTextCtrl*>(dialog.Sheet()->GetPage(static_cast<std::size_t>(page))->FindWindow(CAideTamrixDlg::kTextId));
}

wxTextCtrl* InfoText(const CInfoTamrix& dialog)
{
    return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CInfoTamrix::kTextId));
}

// Binary mode keeps the CR LF pairs that the byte checks look for. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The tabs whose names a user sees: GTK scrolls away the tabs that do not fit in the row, and
// those are then found nowhere along it.
std::vector<int> VisibleTabs(wxNotebook& sheet)
{
    // Probes a grid of points, each pixel across and every third one down the first 60, and keeps
    // each tab number once. The result is sorted so that it can be compared with a plain list.
    std::vector<int> seen;
    for (int y = 0; y < 60; y += 3)
        for (int x = 0; x < sheet.GetSize().x; ++x) {
            const int tab = sheet.HitTest(wxPoint(x, y));
            if (tab != wxNOT_FOUND && std::find(seen.begin(), seen.end(), tab) == seen.end())
                seen.push_back(tab);
        }
    std::sort(seen.begin(), seen.end());
    return seen;
}

// Runs of blanks and line breaks as one blank: the installed texts are wrapped to their edits.
std::string Flowed(const std::string& text)
{
    // A blank is written only after a character that is not one, so blanks at the start vanish and
    // a run counts once: "Chinese\n  Physics" becomes "Chinese Physics". The no-break space \xA0
    // counts as a blank, but a CR does not and would be copied.
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\xA0';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

// Top-level windows other than those given: a message box would be one.
std::size_t OtherTopLevelWindows(const std::vector<const wxWindow*>& known)
{
    // Hidden windows are left out, so a dialog that is already hidden and waits for its deletion
    // does not count as a message.
    std::size_t count = 0;
    for (const wxWindow* w : wxTopLevelWindows)
        if (std::find(known.begin(), known.end(), w) == known.end() && w->IsShown())
            ++count;
    return count;
}

TEST(CAideTamrixDlgTest, TabsOfTheLanguageOverTheSameSectionsInBothLanguages)
{
    TempDir dir;
    // Ten sections with CR LF line ends, one empty ("$$"), the accented text in code page 1252.
    WriteRawFile(dir / "TamrixW/helpbf.doc",
                 "General\r\nline two\r\n$Refs$$Mass\r\n$Isomers$Exc$Half-life \xBD$Jpi$Decay\r\n"
                 "$Biblio G\xE9n\xE9ral\r\n");
    // Nine separators give ten sections. The double one after Refs makes the third section empty,
    // and a line end in front of a separator stays with the section it closes, as in "Mass\n".
    const std::vector<std::string> shown = {"General\nline two\n", "Refs", "", "Mass\n", "Isomers", "Exc",
                                            "Half-life \xBD", "Jpi", "Decay\n", "Biblio G\xE9n\xE9ral\n"};
    struct Case {
        bool english;
        const char* caption;
        std::vector<const char*> tabs;
    };
    // Literals such as "R\xE9" "f\xE9rences" are split because a hex escape takes in all the hex
    // digits that follow it: unsplit, the f would become part of the character code.
    const Case cases[] = {
        {true, "Tamrix Help",
         {"General", "Reference", "Ref. Keys", "Mass", "Isomer", "Exc. En.", "T \xBD", "Jpi", "Decay", "Biblio"}},
        {false, "Aide Tamrix",
         {"G\xE9n\xE9ral", "R\xE9" "f\xE9rences", "Cl\xE9s Ref.", "Masse", "Isom\xE8re", "Energie Exc.", "T \xBD",
          "Jpi", "D\xE9" "croissances", "Biblio"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The dialog gets the parent folder and finds TamrixW/helpbf.doc below it. Both languages
        // read that one file, so only the caption and the tabs differ.
        HelpDialog dialog(new CAideTamrixDlg(AideTamrixInput{dir.path(), c.english}));
        dialog->Show();
        EXPECT_EQ(dialog->GetTitle(), Cp(c.caption));
        wxNotebook* sheet = dialog->Sheet();
        ASSERT_NE(sheet, nullptr);
        // An ASSERT, because the loop below asks for pages 0 to 9 and must not run on a shorter
        // notebook.
        ASSERT_EQ(sheet->GetPageCount(), 10u);
        EXPECT_EQ(sheet->GetSelection(), 0);
        EXPECT_TRUE(sheet->GetPage(0)->IsShown());
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(sheet->GetPageText(static_cast<std::size_t>(i)), Cp(c.tabs[static_cast<std::size_t>(i)]));
            // TabName gives code page 1252 text, so both sides are converted before they are
            // compared.
            EXPECT_EQ(Cp(CAideTamrixDlg::TabName(i, c.english)), Cp(c.tabs[static_cast<std::size_t>(i)]));
            wxTextCtrl* text = PageText(*dialog, i);
            ASSERT_NE(text, nullptr);
            // One line break per line end of the file, never a doubled one.
            EXPECT_EQ(text->GetValue(), Cp(shown[static_cast<std::size_t>(i)]));
            EXPECT_FALSE(text->IsEditable());
            EXPECT_TRUE(text->IsMultiLine());
        }
        // The text "General\nline two\n" counts as three lines, the last being the empty one after
        // the final line break.
        EXPECT_EQ(PageText(*dialog, 0)->GetNumberOfLines(), 3);

        // Choosing a tab as a user would shows its page and its section.
        sheet->SetSelection(8);
        EXPECT_TRUE(sheet->GetPage(8)->IsShown());
        EXPECT_FALSE(sheet->GetPage(0)->IsShown());
        EXPECT_EQ(PageText(*dialog, 8)->GetValue(), Cp("Decay\n"));

        Click(dialog.get(), wxID_OK);
        EXPECT_FALSE(dialog->IsShown());
    }
    // One step outside either end of the valid range 0 to 9 gives an empty name.
    EXPECT_EQ(CAideTamrixDlg::TabName(-1, true), "");
    EXPECT_EQ(CAideTamrixDlg::TabName(10, false), "");
}

TEST(CAideTamrixDlgTest, AShortOrMissingHelpFileLeavesPagesEmptyWithoutAMessage)
{
    struct Case {
        const char* name;
        std::string file;  // empty: no file at all
        std::vector<std::string> shown;
    };
    // Three separators fill four pages and leave six empty. A separator at the very end opens a
    // second section with nothing in it, which looks the same as a page the file does not reach.
    const Case cases[] = {
        {"missing file", "", std::vector<std::string>(10)},
        {"three separators", "a$b$c$d", {"a", "b", "c", "d", "", "", "", "", "", ""}},
        {"a separator at the end", "a$", {"a", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so no help file is left over from the case before.
        TempDir dir;
        if (!c.file.empty())
            WriteRawFile(dir / "TamrixW/helpbf.doc", c.file);
        HelpDialog dialog(new CAideTamrixDlg(AideTamrixInput{dir.path(), true}));
        dialog->Show();
        // Gives a message box that would open from a later event the time to appear before the
        // windows are counted.
        testing::SettleDisplay();
        EXPECT_EQ(OtherTopLevelWindows({dialog.get()}), 0u);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(PageText(*dialog, i)->GetValue(), Cp(c.shown[static_cast<std::size_t>(i)])) << i;
    }
}

TEST(CInfoTamrixTest, ShowsTheFileOfItsLanguageUnderOneCaption)
{
    TempDir dir;
    WriteRawFile(dir / "TamrixW/infobe.doc", "What the base holds\r\n\r\nNUBASE2020\r\n");
    // This text has bare LF line ends and the English one CR LF, and both must show single line
    // breaks. The literal is split before "e" because e is a hex digit and would be read into the
    // escape.
    WriteRawFile(dir / "TamrixW/infobf.doc", "Ce que contient la base\n\nNUBASE2020 \xE9valu\xE9" "e\n");
    struct Case {
        bool english;
        const char* text;
        int lines;
    };
    const Case cases[] = {
        {true, "What the base holds\n\nNUBASE2020\n", 4},
        {false, "Ce que contient la base\n\nNUBASE2020 \xE9valu\xE9" "e\n", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        InfoDialog dialog(new CInfoTamrix(InfoTamrixInput{dir.path(), c.english}));
        dialog->Show();
        EXPECT_EQ(dialog->GetTitle(), "Info Tamrix");
        wxTextCtrl* text = InfoText(*dialog);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetValue(), Cp(c.text));
        // Four lines: the heading, the empty line, NUBASE2020, and the empty line after the last
        // break.
        EXPECT_EQ(text->GetNumberOfLines(), c.lines);
        EXPECT_FALSE(text->IsEditable());
        auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK));
        ASSERT_NE(ok, nullptr);
        // IsThisEnabled looks at the button's own state, whatever the state of its parents.
        EXPECT_TRUE(ok->IsThisEnabled());
        Click(dialog.get(), wxID_OK);
        EXPECT_FALSE(dialog->IsShown());
    }
}

TEST(CInfoTamrixTest, AMissingOrOversizedFileLeavesTheEditEmptyWithoutAMessage)
{
    TempDir dir;
    // Only the other language's file is there.
    WriteRawFile(dir / "TamrixW/infobf.doc", "fran\xE7" "ais");
    // One byte over the limit is the smallest file that must be refused. The French file beside it
    // is readable, so an empty edit also shows that the other language is not used instead.
    WriteRawFile(dir / "TamrixW/infobe.doc", std::string(kHelpTextMaxBytes + 1, 'x'));
    InfoDialog english(new CInfoTamrix(InfoTamrixInput{dir.path(), true}));
    english->Show();
    testing::SettleDisplay();
    EXPECT_EQ(OtherTopLevelWindows({english.get()}), 0u);
    EXPECT_EQ(InfoText(*english)->GetValue(), "");

    // Here the folder holds no file at all, so this is the missing case, while the one above was
    // the oversized case.
    TempDir empty;
    InfoDialog french(new CInfoTamrix(InfoTamrixInput{empty.path(), false}));
    french->Show();
    EXPECT_EQ(InfoText(*french)->GetValue(), "");
}

#ifdef VANTREL_SAMPLE_FOLDER

const std::filesystem::path kSample(VANTREL_SAMPLE_FOLDER);

TEST(TamrixHelpInstallationTest, TheThreeTextsAreInstalledAndHelpHasTenSections)
{
    for (const char* file : {"TamrixW/infobe.doc", "TamrixW/infobf.doc", "TamrixW/helpbf.doc"}) {
        SCOPED_TRACE(file);
        const std::string text = ReadAll(kSample / file);
        ASSERT_FALSE(text.empty());
        // The two checks on line ends work as a pair: each LF needs a CR before it and each CR an
        // LF after it, so only whole CR LF pairs pass. They are ASSERTs, so the first bad byte
        // ends the test with its offset and a wrong file does not report thousands.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
            }
            if (text[i] == '\r') {
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at byte " << i;
            }
            // Code page 1252, not UTF-8.
            if (i + 1 < text.size()) {
                // Looks for a two-byte UTF-8 sequence, a lead byte 110xxxxx followed by 10xxxxxx.
                // An accented e in UTF-8 is C3 A9 and matches, since C3 & E0 is C0 and A9 & C0 is
                // 80. In code page 1252 it is the single byte E9, where E9 & E0 is E0, and it
                // passes.
                ASSERT_FALSE((static_cast<unsigned char>(text[i]) & 0xE0) == 0xC0 &&
                             (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
                    << "UTF-8 at byte " << i;
            }
        }
    }
    const std::string help = ReadAll(kSample / "TamrixW/helpbf.doc");
    // Nine separators make ten sections. One more $ used as an ordinary character in the text
    // would shift all the sections after it to the wrong tabs.
    EXPECT_EQ(std::count(help.begin(), help.end(), '$'), 9);
    const std::vector<std::string> sections = ReadHelpSections(kSample);
    // Each section in English, a line of dashes, then in French.
    const char* titles[10][2] = {
        {"GENERAL", "G\xC9N\xC9RALIT\xC9S"},     {"REFERENCES", "R\xC9" "F\xC9RENCES"},
        {"REFERENCE KEYS", "CL\xC9S DE R\xC9" "F\xC9RENCE"},  {"MASS", "MASSE"},
        {"ISOMERS", "ISOM\xC8RES"},             {"EXCITATION ENERGY", "\xC9NERGIE D'EXCITATION"},
        {"HALF-LIFE", "DEMI-VIE"},              {"SPIN AND PARITY (Jpi)", "SPIN ET PARIT\xC9 (Jpi)"},
        {"DECAY MODES", "D\xC9" "CROISSANCES"}, {"BIBLIOGRAPHY", "BIBLIOGRAPHIE"},
    };
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string& s = sections[i];
        // A search backwards from position 0 can only match at the very start, so this asks
        // whether the section begins with its English title.
        EXPECT_EQ(s.rfind(titles[i][0], 0), 0u) << s.substr(0, 40);
        const std::size_t dashes = s.find("\n----------");
        ASSERT_NE(dashes, std::string::npos);
        // The search starts at the dashes and includes both line breaks, so the French title must
        // come after the rule and have a line to itself.
        EXPECT_NE(s.find(std::string("\n") + titles[i][1] + "\n", dashes), std::string::npos);
    }
    for (const char* credit : {"Kondev", "030001", "AME 2020", "030002", "030003", "ENSDF"})
        EXPECT_NE(sections[9].find(credit), std::string::npos) << credit;
}

TEST(TamrixHelpInstallationTest, InformationTextsCreditTheDataAndFollowTheLegends)
{
    const ChartTables tables;
    const LegendId legends[] = {LegendId::HalfLife, LegendId::Precision, LegendId::Extrapolated,
                                LegendId::Binding, LegendId::Year, LegendId::MassExcess};
    for (bool english : {true, false}) {
        SCOPED_TRACE(english);
        // Flowed first, so that a credit wrapped over two lines in the installed text is still
        // found as one phrase.
        const std::string text = Flowed(ReadInfoText(kSample, english));
        // What the data's own READMEs and licences ask to be credited.
        for (const char* credit :
             {"NUBASE2020", "Kondev", "Chinese Physics C 45, 030001 (2021)", "Creative Commons Attribution 3.0",
              "AME2020", "030003", "pynucastro developers", "nubase2020.COPY-SOURCE.LICENSE", "RIPL-3",
              "Nuclear Data Sheets 110 (2009) 3107", "INDC(NDS)-0702", "e2plus.COPY-SOURCE.COPYRIGHT",
              "Yaser Martinez Palenzuela", "mass-models.LICENSE", "M\xF6ller", "Atomic Data and Nuclear Data Tables 59",
              "Los Alamos National Laboratory", "deformations.COPY-SOURCE.LICENSE"})
            EXPECT_NE(text.find(credit), std::string::npos) << credit;
        // Every bound of the legends' bins is named, so the text tells what each bin holds.
        for (LegendId id : legends) {
            const LegendTable& legend = tables.Legend(id);
            // Bins are numbered from 1, and the last one is included.
            for (int bin = 1; bin <= legend.Bins(); ++bin) {
                const std::string& label = legend.Text(bin, true);
                // The header has no increment because each branch moves on by itself: one
                // character when it is not a digit, or to the end of the number just read.
                for (std::size_t i = 0; i < label.size();) {
                    if (!std::isdigit(static_cast<unsigned char>(label[i]))) {
                        ++i;
                        continue;
                    }
                    std::size_t j = i;
                    // Takes digits and points together, so "0.5" is one number and not two.
                    while (j < label.size() && (std::isdigit(static_cast<unsigned char>(label[j])) || label[j] == '.'))
                        ++j;
                    std::string number = label.substr(i, j - i);
                    // A minus directly before the digits belongs to the number, so a label with
                    // "-0.5" asks for "-0.5" in the text.
                    if (i > 0 && label[i - 1] == '-')
                        number.insert(0, "-");
                    std::string french = number;
                    std::replace(french.begin(), french.end(), '.', ',');
                    // The French text may write a number with a decimal comma, "-0,5", or with a
                    // point. The English text must have the point.
                    EXPECT_TRUE(text.find(number) != std::string::npos ||
                                (!english && text.find(french) != std::string::npos))
                        << label << ": " << number;
                    i = j;
                }
            }
        }
    }
}

// Every line of the installed texts fits its edit, so none is broken again in the middle.
void ExpectLinesFit(wxTextCtrl* edit, const std::string& name)
{
    SCOPED_TRACE(name);
    wxClientDC dc(edit);
    // The extents are measured in the edit's own font, as any other would give widths unrelated to
    // what is shown.
    dc.SetFont(edit->GetFont());
    // The text view's own margins and a scroll bar beside the text.
    const int room = edit->GetClientSize().x - 24;
    const wxString value = edit->GetValue();
    int widest = 0;
    // The '\0' turns off wxSplit's escape character, by default a backslash, so a backslash in the
    // text stays an ordinary character and cannot hide a line break.
    for (const wxString& line : wxSplit(value, '\n', '\0'))
        widest = std::max(widest, dc.GetTextExtent(line).x);
    // A lower bound as well: an empty edit has a widest line of 0 and would otherwise pass as
    // fitting.
    EXPECT_GT(widest, room / 2);
    EXPECT_LE(widest, room);
}

TEST(TamrixHelpInstallationTest, InstalledTextsInTheDialogsInBothLanguages)
{
    for (bool english : {true, false}) {
        const std::string lang = english ? "en" : "fr";
        HelpDialog help(new CAideTamrixDlg(AideTamrixInput{kSample, english}));
        help->Show();
        testing::SettleDisplay();
        const wxRect client(wxPoint(0, 0), help->GetClientSize());
        EXPECT_TRUE(client.Contains(help->Sheet()->GetRect()));
        EXPECT_TRUE(client.Contains(help->FindWindow(wxID_OK)->GetRect()));
        // The best width is what the notebook asks for to show itself in full, so a larger value
        // than its real width would mean tabs cut off or scrolled away.
        EXPECT_LE(help->Sheet()->GetBestSize().x, help->Sheet()->GetSize().x);
        // Needs a sheet that is already shown and laid out, hence the settling above, because the
        // tabs are found by their position on the screen.
        EXPECT_EQ(VisibleTabs(*help->Sheet()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        for (int i = 0; i < 10; ++i)
            ExpectLinesFit(PageText(*help, i), "help page " + std::to_string(i));
        SaveShot(*help, "CAideTamrixDlg_" + lang);
        // SaveShot hides the dialog once the picture is taken, so it is shown again before the
        // last page is chosen for a second picture.
        help->Show();
        help->Sheet()->SetSelection(9);
        SaveShot(*help, "CAideTamrixDlg_" + lang + "_biblio");

        InfoDialog info(new CInfoTamrix(InfoTamrixInput{kSample, english}));
        info->Show();
        testing::SettleDisplay();
        // Makes sure that the text was really loaded before its line widths are judged.
        EXPECT_TRUE(InfoText(*info)->GetValue().StartsWith("TAMRIX"));
        ExpectLinesFit(InfoText(*info), "information");
        SaveShot(*info, "CInfoTamrix_" + lang);
    }
}

#endif

}  // namespace
}  // namespace vtr
