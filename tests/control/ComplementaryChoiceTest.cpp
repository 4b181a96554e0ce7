/*
 * Follows a complementary colouring file from its bytes to the chart tables: the check of its size
 * and colour codes, the load, the messages for a refused file, the file chooser and the state kept
 * between browses. The file does not say how many entries it has; the load takes that number from
 * the nuclide table, which therefore has to be in the folder first. A load ends in a choice or in
 * a problem, and the dialog's state keeps the choice or hands the problem back. Damaged input is
 * made by building valid bytes for a three-state table and then cutting them or overwriting single
 * bytes.
 */
#include "control/ComplementaryChoice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/NuclideTable.h"
#include "tests/fixtures/ComplementaryFixture.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using namespace std::string_literals;
using fixtures::ComplementaryRow;
using fixtures::MakeComplementaryHeader;
using fixtures::NuclideRow;
using fixtures::TempDir;
using Kind = ComplementaryProblem::Kind;

// Three states: 1H, 4He ground state and an isomer of 4He.
const std::vector<NuclideRow> kTable = {{1, 0, 0, {}}, {2, 2, 0, {}}, {2, 2, 1, {}}};

// The bytes of a complementary file for the three states of kTable.
std::string ValidBytes(const std::vector<ComplementaryRow>& rows = {})
{
    // The builder gets the state count of kTable, because a file is valid only for a table of that
    // size: here 309 + 8 * 3 = 333 bytes, with the texts after them.
    ComplementaryFileBuilder builder(MakeComplementaryHeader(), kTable.size());
    // A state without a row keeps the default entry, class 9 and no text.
    for (const ComplementaryRow& r : rows)
        builder.AddState(r.index, r.legendClass, r.text);
    return builder.Bytes();
}

// --- description text -------------------------------------------------------------------

struct DescriptionCase {
    const char* name;
    std::string field;     // the stored 25 bytes of description 1
    std::string expected;  // its line in the description text
};

TEST(ComplementaryDescriptionTest, EachFieldGivesItsNonZeroBytesAndALineEnd)
{
    // The stored fields are 25 bytes long, zero padding included: 7 + 18 for the first, 6 + 19 for
    // the fourth. The s suffix on the fourth keeps the zero bytes inside it, where a plain literal
    // would end at the first one.
    const std::vector<DescriptionCase> cases = {
        {"short text, zero padded", "Natural" + std::string(18, '\0'), "Natural\r\n"},
        {"25 characters, no zero byte", std::string(25, 'x'), std::string(25, 'x') + "\r\n"},
        {"empty field", std::string(25, '\0'), "\r\n"},
        {"zero bytes inside are left out", "ab\0\0cd"s + std::string(19, '\0'), "abcd\r\n"},
        {"code page 1252 kept", "p\xE9riode" + std::string(18, '\0'), "p\xE9riode\r\n"},
    };
    for (const DescriptionCase& c : cases) {
        ComplementaryHeader h;
        // All six fields start as zero bytes, so descriptions 2 to 6 each add a bare line end: the
        // five CR LF pairs appended to the expected text below.
        for (std::string& d : h.descriptions)
            d = std::string(25, '\0');
        h.descriptions[0] = c.field;
        EXPECT_EQ(ComplementaryDescriptionText(h), c.expected + "\r\n\r\n\r\n\r\n\r\n") << c.name;
    }
}

TEST(ComplementaryDescriptionTest, SixLinesInOrder)
{
    EXPECT_EQ(ComplementaryDescriptionText(MakeComplementaryHeader()),
              "Description 1\r\nDescription 2\r\nDescription 3\r\nDescription 4\r\nDescription 5\r\n"
              "Description 6\r\n");
}

// --- checks on the bytes ------------------------------------------------------------------

struct CheckCase {
    const char* name;
    std::string bytes;
    // No value means that the bytes are accepted.
    std::optional<ComplementaryProblem> expected;
};

// Builds an expected problem. The file path stays empty, which matches a check called without a
// path, and needed is given only for a file that is too short.
ComplementaryProblem Problem(Kind kind, std::size_t index, std::uint64_t value, std::uint64_t needed = 0)
{
    ComplementaryProblem p;
    p.kind = kind;
    p.index = index;
    p.value = value;
    p.needed = needed;
    return p;
}

// Works on its own copy, so one valid string can serve many cases. The position must lie inside
// the string, since the index operator does not check it.
std::string WithByte(std::string bytes, std::size_t at, unsigned char value)
{
    bytes[at] = static_cast<char>(value);
    return bytes;
}

TEST(ComplementaryCheckTest, SizeColourCodesAndClasses)
{
    // The text makes the file longer than its minimum. Cutting it to exactly 333 bytes then
    // removes the text that entry 1 points to, and the check still accepts the file.
    const std::string valid = ValidBytes({{1, 3, "alpha"}});
    // A header of 309 bytes and 8 bytes for each of the three states: 333.
    const std::size_t least = 309 + 8 * 3;
    // A legend record takes 16 bytes with its colour code in the last one, so the code of class k
    // is at 165 + 16 * (k - 1) + 15: 212 for class 3, and 308 for class 9, the last byte before
    // the entries. An entry holds its class at offset 4, so entry 2 has it at 309 + 16 + 4 = 329.
    const std::size_t legend = 165, entries = 309;
    // For a bad colour code the problem's index is the class number counted from 1 and its value
    // is the code found. In the last row both a class and a code are out of range, and only the
    // code is reported.
    const std::vector<CheckCase> cases = {
        {"valid with a text", valid, std::nullopt},
        {"valid without texts", ValidBytes(), std::nullopt},
        {"empty file", "", Problem(Kind::FileTooShort, 0, 0, least)},
        {"header only", valid.substr(0, 309), Problem(Kind::FileTooShort, 0, 309, least)},
        {"one byte short", valid.substr(0, least - 1), Problem(Kind::FileTooShort, 0, least - 1, least)},
        {"exactly header and entries", valid.substr(0, least), std::nullopt},
        {"colour code 15", WithByte(valid, legend + 16 * 2 + 15, 15), std::nullopt},
        {"colour code 0", WithByte(valid, legend + 15, 0), std::nullopt},
        {"colour code 16 in class 3", WithByte(valid, legend + 16 * 2 + 15, 16),
         Problem(Kind::BadColourCode, 3, 16)},
        {"colour code 255 in class 9", WithByte(valid, legend + 16 * 8 + 15, 255),
         Problem(Kind::BadColourCode, 9, 255)},
        // A class outside 1..9 is a state that is not drawn, not a reason to refuse the file.
        {"class 0 in entry 2", WithByte(valid, entries + 8 * 2 + 4, 0), std::nullopt},
        {"class 10 in entry 0", WithByte(valid, entries + 4, 10), std::nullopt},
        {"class 0xFF in entry 1", WithByte(valid, entries + 8 + 4, 0xFF), std::nullopt},
        {"class 1 in entry 0", WithByte(valid, entries + 4, 1), std::nullopt},
        {"a bad colour code beside a bad class",
         WithByte(WithByte(valid, entries + 4, 0), legend + 15, 20), Problem(Kind::BadColourCode, 1, 20)},
    };
    // The 3 passed to the check is the number of states, from which it works out the least size.
    for (const CheckCase& c : cases)
        EXPECT_EQ(CheckComplementaryBytes(c.bytes, 3), c.expected) << c.name;
}

TEST(ComplementaryCheckTest, TheProblemNamesTheFile)
{
    std::optional<ComplementaryProblem> p = CheckComplementaryBytes("", 3, "/p/PersonalW/x.bin");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->file, std::filesystem::path("/p/PersonalW/x.bin"));
}

// --- reading a chosen file ----------------------------------------------------------------

TEST(ComplementaryLoadTest, ReadsTitleLegendColoursEntriesAndDescription)
{
    TempDir dir;
    // The load counts the records of this table to know how many entries to read, so it has to be
    // written first.
    fixtures::WriteNuclideTableFixture(dir.path(), kTable);
    ComplementaryHeader h = MakeComplementaryHeader("Short\r\n");  // a short title keeps CR LF
    // The stored CR LF must be gone from the loaded label, while the 14-character label of class
    // 9, which has no line end, must come back whole.
    h.legend[0] = {"1 mSv\r\n", 13};
    h.legend[8] = {"exactly 14 chr", 15};
    // An empty description still gives its line, hence the extra CR LF at the end of the expected
    // description.
    h.descriptions[5] = "";
    const auto file = dir / "PersonalW/c.bin";
    // The rows name state 2 before state 0. Entries are placed by state index, but texts follow
    // one another in the order added, so the text of state 2 is the one at offset 333.
    fixtures::WriteComplementaryFixture(file, kTable.size(), {{2, 4, "isomer"}, {0, 1, "H"}}, h);

    ComplementaryLoad load = LoadComplementaryChoice(dir.path(), file);
    ASSERT_TRUE(load.choice);
    const ComplementaryChoice& c = *load.choice;
    EXPECT_EQ(c.file, file);
    EXPECT_EQ(c.title, "Short");
    EXPECT_EQ(c.legendTexts[0], "1 mSv");
    EXPECT_EQ(c.legendTexts[1], "Class 2");
    EXPECT_EQ(c.legendTexts[8], "exactly 14 chr");
    // Only classes 1 and 9 were changed above; in between, the fixture gives class k the code k.
    EXPECT_EQ(c.colourCodes, (ColourIndexTable{13, 2, 3, 4, 5, 6, 7, 8, 15}));
    EXPECT_EQ(c.description, "Description 1\r\nDescription 2\r\nDescription 3\r\nDescription 4\r\n"
                             "Description 5\r\n\r\n");
    // A fatal check, because the lines after it index the entries.
    ASSERT_EQ(c.entries.size(), 3u);
    EXPECT_EQ(c.entries[0].legendClass, 1);
    // State 1 had no row, so it has the default class and the marker for no text.
    EXPECT_EQ(c.entries[1].legendClass, 9);
    EXPECT_EQ(c.entries[1].textOffset, kComplementaryNoText);
    EXPECT_EQ(c.entries[2].legendClass, 4);
    EXPECT_EQ(c.entries[2].textOffset, 309 + 8 * 3);  // the first text added
}

// Regression: one entry whose class is outside 1..9 refused the whole file. The file is taken;
// that state has no colour class, so no chart draws it, and the other states keep theirs.
TEST(ComplementaryLoadTest, AClassOutsideOneToNineDoesNotRefuseTheFile)
{
    TempDir dir;
    fixtures::WriteNuclideTableFixture(dir.path(), kTable);
    const auto file = dir / "PersonalW/c.bin";
    std::string bytes = ValidBytes({{0, 2, "H"}, {2, 4, "isomer"}});
    // Offset 309 + 8 * 2 + 4 = 329 is the class byte of entry 2, changed here from 4 to 12.
    fixtures::WriteRawFile(file, WithByte(bytes, 309 + 8 * 2 + 4, 12));

    ComplementaryLoad load = LoadComplementaryChoice(dir.path(), file);
    ASSERT_TRUE(load.choice);
    const ComplementaryEntries& entries = load.choice->entries;
    ASSERT_EQ(entries.size(), 3u);
    // The records come from the same rows as the entries, so one index i addresses the same state
    // in both.
    const std::vector<NuclideRecord> records = fixtures::MakeNuclideRecords(kTable);
    // Class 2 as stored, the default 9 for the state without a row, and 0, no colour class, for
    // the stored 12.
    const int expected[] = {2, 9, 0};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(NuclideColourClass(records[i], i, kDisplayModeComplementary, &entries), expected[i]) << i;
    // The text "H" of state 0 takes 3 bytes in the file, so the isomer's text starts at 333 + 3 =
    // 336. An unusable class leaves the offset alone.
    EXPECT_EQ(entries[2].textOffset, 309 + 8 * 3 + 3);  // its text is still there
}

TEST(ComplementaryLoadTest, AFileWithoutDataLinesGivesOneDefaultEntryPerRecord)
{
    TempDir dir;
    fixtures::WriteNuclideTableFixture(dir.path(), kTable);
    const auto file = dir / "PersonalW/empty.bin";
    fixtures::WriteComplementaryFixture(file, kTable.size(), {});

    ComplementaryLoad load = LoadComplementaryChoice(dir.path(), file);
    ASSERT_TRUE(load.choice);
    ASSERT_EQ(load.choice->entries.size(), 3u);
    for (const ComplementaryEntry& e : load.choice->entries) {
        // The marker is written out as a number here, so a change to the constant that other tests
        // use would show up.
        EXPECT_EQ(e.textOffset, 65530);
        EXPECT_EQ(e.legendClass, 9);
    }
    EXPECT_EQ(load.choice->title, "Test colouring");
}

TEST(ComplementaryLoadTest, TheNuclideTableIsFoundWhateverTheCaseOfItsName)
{
    TempDir dir;
    // Both the folder and the file name differ in case from TamrixW/col2w.if1. Thirty-six bytes
    // are three records of 12, which is where the three entries below come from.
    fixtures::WriteRawFile(dir / "TAMRIXW/Col2W.IF1", std::string(12 * 3, '\0'));
    const auto file = dir / "PersonalW/c.bin";
    fixtures::WriteRawFile(file, ValidBytes());
    ComplementaryLoad load = LoadComplementaryChoice(dir.path(), file);
    ASSERT_TRUE(load.choice);
    EXPECT_EQ(load.choice->entries.size(), 3u);
}

struct LoadCase {
    const char* name;
    // False leaves the folder without a nuclide table, which is not the same as an empty one.
    bool writeTable;
    std::string table;             // bytes of col2w.if1 when written
    std::optional<std::string> bin;  // bytes of the chosen file; nothing: not written
    // Makes a folder at the chosen file's path, something that exists but cannot be read as a
    // file.
    bool binIsFolder;
    Kind expected;
    // The size of the file for one too short or too large, the code for a bad colour code,
    // otherwise 0.
    std::uint64_t value;
};

TEST(ComplementaryLoadTest, FilesThatCannotBeUsed)
{
    const std::string table3(12 * 3, '\0');
    const std::string valid = ValidBytes();
    // Eleven bytes are less than one 12-byte record, so that table counts as empty. The doubled
    // table has six records and asks for 309 + 8 * 6 = 357 bytes, more than the file made for
    // three states has.
    const std::vector<LoadCase> cases = {
        {"no nuclide table", false, "", valid, false, Kind::NuclideTableUnreadable, 0},
        {"empty nuclide table", true, "", valid, false, Kind::NuclideTableEmpty, 0},
        {"table of trailing bytes only", true, std::string(11, '\0'), valid, false, Kind::NuclideTableEmpty, 0},
        {"missing file", true, table3, std::nullopt, false, Kind::FileUnreadable, 0},
        {"a folder", true, table3, std::nullopt, true, Kind::FileUnreadable, 0},
        {"made for a larger table", true, table3 + table3, valid, false, Kind::FileTooShort, valid.size()},
        {"far too large", true, table3, valid + std::string(70000, 'x'), false, Kind::FileTooLarge,
         valid.size() + 70000},
        {"bad colour code", true, table3, WithByte(valid, 165 + 15, 16), false, Kind::BadColourCode, 16},
    };
    for (const LoadCase& c : cases) {
        // A new folder for each case, so no table or chosen file is left over from the case
        // before.
        TempDir dir;
        if (c.writeTable)
            fixtures::WriteRawFile(dir / "TamrixW/col2w.if1", c.table);
        const auto file = dir / "PersonalW/c.bin";
        // An absent value writes nothing, whereas an empty string would create an empty file.
        if (c.bin)
            fixtures::WriteRawFile(file, *c.bin);
        if (c.binIsFolder)
            std::filesystem::create_directories(file);
        ComplementaryLoad load = LoadComplementaryChoice(dir.path(), file);
        EXPECT_FALSE(load.choice) << c.name;
        EXPECT_EQ(load.problem.kind, c.expected) << c.name;
        EXPECT_EQ(load.problem.value, c.value) << c.name;
        // The problem names the chosen file even when the nuclide table is at fault; the message
        // text is what names the table.
        EXPECT_EQ(load.problem.file, file) << c.name;
    }
}

// --- messages -----------------------------------------------------------------------------

struct MessageCase {
    ComplementaryProblem problem;
    // Only the reason; the heading and the path that come before it are added in the comparisons.
    const char* english;
    const char* french;
};

TEST(ComplementaryMessageTest, ThePathThenTheReasonInEachLanguage)
{
    // Takes the problem by value and fills in the path, which the message prints on its second
    // line.
    auto at = [](ComplementaryProblem p) {
        p.file = "/opt/v/PersonalW/c.bin";
        return p;
    };
    // The French texts are code page 1252 bytes. A literal is split after an escape when the next
    // letter is a hexadecimal digit, as in "entr\xE9" "es", because the escape would otherwise
    // swallow that letter.
    const std::vector<MessageCase> cases = {
        {at(Problem(Kind::NuclideTableUnreadable, 0, 0)),
         "The nuclide table TamrixW/col2w.if1 of the program folder cannot be read, so the file's entries "
         "cannot be counted.",
         "La table des noyaux TamrixW/col2w.if1 du dossier du programme ne peut pas \xEAtre lue : les "
         "entr\xE9" "es du fichier ne peuvent pas \xEAtre compt\xE9" "es."},
        {at(Problem(Kind::NuclideTableEmpty, 0, 0)),
         "The nuclide table TamrixW/col2w.if1 of the program folder holds no state.",
         "La table des noyaux TamrixW/col2w.if1 du dossier du programme ne contient aucun \xE9tat."},
        {at(Problem(Kind::FileUnreadable, 0, 0)), "The file cannot be opened or read.",
         "Le fichier ne peut pas \xEAtre ouvert ou lu."},
        {at(Problem(Kind::FileTooLarge, 0, 900000)),
         "The file holds 900000 bytes: far too many for a complementary file of this nuclide table.",
         "Le fichier contient 900000 octets : bien trop pour un fichier compl\xE9mentaire de cette table des "
         "noyaux."},
        {at(Problem(Kind::FileTooShort, 0, 309, 333)),
         "The file holds 309 bytes; the nuclide table needs at least 333 (309 + 8 per state). The file was "
         "made for another nuclide table, or it is damaged.",
         "Le fichier contient 309 octets ; la table des noyaux en demande au moins 333 (309 + 8 par \xE9tat). "
         "Le fichier a \xE9t\xE9 fait pour une autre table des noyaux, ou il est endommag\xE9."},
        {at(Problem(Kind::BadColourCode, 3, 16)), "Legend class 3 has the colour code 16; the codes go from 0 to 15.",
         "La classe de l\xE9gende 3 a le code de couleur 16 ; les codes vont de 0 \xE0 15."},
    };
    for (const MessageCase& c : cases) {
        // The s suffix makes the heading a std::string; two plain character pointers could not be
        // joined with a plus sign.
        EXPECT_EQ(ComplementaryProblemMessage(c.problem, true),
                  "The complementary file cannot be used:\n/opt/v/PersonalW/c.bin\n\n"s + c.english);
        EXPECT_EQ(ComplementaryProblemMessage(c.problem, false),
                  "Le fichier compl\xE9mentaire ne peut pas \xEAtre utilis\xE9 :\n/opt/v/PersonalW/c.bin\n\n"s +
                      c.french);
    }
    EXPECT_EQ(ComplementaryProblemCaption(true), "Complementary data");
    EXPECT_EQ(ComplementaryProblemCaption(false), "Donn\xE9" "es compl\xE9mentaires");
}

// --- the chooser --------------------------------------------------------------------------

TEST(ComplementaryRequestTest, BinFilesOfEitherCaseInThePersonalFolder)
{
    TempDir dir;
    std::filesystem::create_directories(dir / "personalw");  // as copied from a case-insensitive disk
    FileChoice en = ComplementaryFileRequest(dir.path(), true);
    // Both spellings of the extension are listed, so a pattern match that heeds case still finds a
    // file such as b.BIN.
    EXPECT_EQ(en.filter, "Complementary files (*.bin)|*.bin;*.BIN||");
    EXPECT_EQ(en.defaultName, "*.bin");
    EXPECT_EQ(en.defaultExtension, "bin");
    // The folder is given as it is spelled on disk, not in the standard spelling.
    EXPECT_EQ(en.folder, dir / "personalw");
    EXPECT_FALSE(en.confirmOverwrite);
    FileChoice fr = ComplementaryFileRequest(dir.path(), false);
    EXPECT_EQ(fr.filter, "Fichiers compl\xE9mentaires (*.bin)|*.bin;*.BIN||");
    EXPECT_EQ(fr.folder, dir / "personalw");

    TempDir none;
    // With no such folder in any spelling, the request still names the standard one, although it
    // does not exist.
    EXPECT_EQ(ComplementaryFileRequest(none.path(), true).folder, none / "PersonalW");
}

// --- the dialog's state between browses ---------------------------------------------------

TEST(ComplementaryStateTest, NothingBeforeABrowse)
{
    ComplementaryChoiceState state;
    EXPECT_FALSE(state.Loaded());
    EXPECT_EQ(state.PathText(), "");
    EXPECT_EQ(state.DescriptionText(), "");
    EXPECT_FALSE(state.Accepted());
}

TEST(ComplementaryStateTest, ASecondBrowseReplacesTheFirstAndAFailureKeepsIt)
{
    TempDir dir;
    fixtures::WriteNuclideTableFixture(dir.path(), kTable);
    ComplementaryHeader second = MakeComplementaryHeader("Second");
    second.descriptions[0] = "Other";
    fixtures::WriteComplementaryFixture(dir / "PersonalW/a.bin", 3, {{0, 2, "x"}});
    fixtures::WriteComplementaryFixture(dir / "PersonalW/b.BIN", 3, {{1, 5, "y"}}, second);
    // Five bytes, far below the 333 needed, so this load fails on its size.
    fixtures::WriteRawFile(dir / "PersonalW/bad.bin", "short");

    ComplementaryChoiceState state;
    // Take returns the problem of a failed load and nothing on success, so false is the good
    // result here.
    EXPECT_FALSE(state.Take(LoadComplementaryChoice(dir.path(), dir / "PersonalW/a.bin")));
    EXPECT_EQ(state.PathText(), (dir / "PersonalW/a.bin").string());
    EXPECT_FALSE(state.Take(LoadComplementaryChoice(dir.path(), dir / "PersonalW/b.BIN")));
    EXPECT_EQ(state.PathText(), (dir / "PersonalW/b.BIN").string());
    // Seven characters are "Other" and its CR LF, which shows that the description was replaced
    // too.
    EXPECT_EQ(state.DescriptionText().substr(0, 7), "Other\r\n");
    ASSERT_TRUE(state.Accepted());
    EXPECT_EQ(state.Accepted()->title, "Second");
    EXPECT_EQ(state.Accepted()->entries[1].legendClass, 5);
    // The first file gave state 0 class 2. The default 9 shows that the second choice replaces the
    // entries whole and does not merge with them.
    EXPECT_EQ(state.Accepted()->entries[0].legendClass, 9);

    // The problem is handed back for the message, while the path and the choice stay those of the
    // last good load.
    std::optional<ComplementaryProblem> p = state.Take(LoadComplementaryChoice(dir.path(), dir / "PersonalW/bad.bin"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->kind, Kind::FileTooShort);
    EXPECT_EQ(state.PathText(), (dir / "PersonalW/b.BIN").string());
    EXPECT_EQ(state.Accepted()->title, "Second");
}

TEST(ComplementaryStateTest, AFirstBrowseThatFailsLeavesNothingChosen)
{
    TempDir dir;
    fixtures::WriteNuclideTableFixture(dir.path(), kTable);
    ComplementaryChoiceState state;
    // True means that a problem came back; with no earlier choice to keep, the state stays as
    // empty as before the browse.
    EXPECT_TRUE(state.Take(LoadComplementaryChoice(dir.path(), dir / "PersonalW/missing.bin")));
    EXPECT_FALSE(state.Loaded());
    EXPECT_FALSE(state.Accepted());
}

// --- what the view takes over -------------------------------------------------------------

TEST(ComplementaryTablesTest, TitleAndLabelsInBothLanguagesAndTheColourCodes)
{
    ComplementaryChoice c;
    c.title = "Natural chains";
    for (int k = 0; k < kLegendBins; ++k)
        c.legendTexts[static_cast<std::size_t>(k)] = "Label " + std::to_string(k + 1);
    // From class 3 on the codes differ from the class numbers, so a table merely filled with 1 to
    // 9 would not pass.
    c.colourCodes = {1, 2, 4, 7, 8, 10, 12, 13, 14};

    // The legend counts its classes from 1 and the stored texts count from 0, so legendTexts[0] is
    // Text(1).
    LegendTable legend = c.Legend();
    EXPECT_EQ(legend.Bins(), 9);
    for (bool english : {true, false}) {
        // The file holds one title and one set of labels, which therefore serve both languages.
        EXPECT_EQ(legend.Title(english), "Natural chains");
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(legend.Text(k, english), "Label " + std::to_string(k));
    }

    ChartTables tables;
    // The colours and the legend are filled by the same call, so the chart's classes and their
    // labels come from the same file.
    ApplyComplementaryTables(c, tables);
    EXPECT_EQ(tables.Colours(ColourTableId::Complementary), c.colourCodes);
    EXPECT_EQ(tables.Legend(LegendId::Complementary).Texts(), legend.Texts());
    EXPECT_EQ(tables.Legend(LegendId::Complementary).Text(9, false), "Label 9");
}

}  // namespace
}  // namespace vtr
