// The .bin files Drevanix writes from colouring descriptions, checked byte by byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>

#include "data/BinaryIo.h"
#include "data/ComplementaryFile.h"
#include "data/FatIndex.h"
#include "tests/indexer/IndexerTestSupport.h"
#include "tools/indexer/ColouringWriter.h"

namespace vtr {
namespace {

using testing::CrLf;
using testing::Installation;
using testing::ReadBytes;
using testing::RunInProcess;

// Rows start with Z, N and state, so {26, 30} is 56Fe. Expected entries are listed by position in
// this table: 0 is 1H, 1 is 4He, 2 to 4 are 56Fe and its two isomers, 5 is 56Co and 6 is 57Fe.
std::vector<fixtures::NuclideRow> GoldenTable()
{
    return {{1, 0, 0, {}},   {2, 2, 0, {}},   {26, 30, 0, {}}, {26, 30, 1, {}},
            {26, 30, 2, {}}, {27, 29, 0, {}}, {26, 31, 0, {}}};
}

// Two comment lines and a blank line are mixed in, so the 25 header lines take up 28. Tests that
// replace a line rely on these positions: colours at 10 to 18, legend texts at 19 to 27.
std::vector<std::string> GoldenHeaderLines()
{
    return {"* Golden colouring: every kind of line",
            "-A description longer than twenty-five characters",
            "-",
            "-Third",
            "*",
            "-Fourth",
            "",
            "-Fifth",
            "-Sixth",
            "Short",
            "1 Rouge", "2 blue", "3 Vert Clair", "4 green light", "5 light orange", "6 ORANGE",
            "7 jaune", "8 Rose", "9 noir",
            "1 Text one", "2 Fourteen chars", "3 A legend text that is long",
            "4 L4", "5 L5", "6 L6", "7 L7", "8 L8", "9 L9"};
}

// Builds a fixed-width field: short text is filled up with zero bytes and long text is cut, so a
// text of exactly the full size has no zero after it.
std::string Field(std::string text, std::size_t size)
{
    text.resize(size, '\0');
    return text;
}

// An entry has 8 bytes: the text offset as a little-endian 32-bit number, the class in byte 4,
// then three zero bytes. A record without a text is expected as offset 65530 and class 9.
std::string Entry(std::int32_t offset, int legendClass)
{
    std::string e(8, '\0');
    StoreLe32(e.data(), static_cast<std::uint32_t>(offset));
    e[4] = static_cast<char>(legendClass);
    return e;
}

// The text has at most 14 characters in a field of 15, so a zero byte remains before the colour
// code in the 16th byte.
std::string Legend(const std::string& text, int colour)
{
    return Field(text, 15) + static_cast<char>(colour);
}

// The expected file is put together in file order: header, one entry for each table record, then
// the texts. Entries follow the table but texts follow the data lines, so 1H has the first entry
// and the last text.
TEST(ComplementaryFromCmp, GoldenFile)
{
    Installation inst(GoldenTable());
    std::vector<std::string> lines = GoldenHeaderLines();
    for (std::string l : {"* data lines",
                          "056 026 0 5 Iron 56",
                          "056 026 0 3 Again",                   // same state: no trace
                          "056 026 1 4 Isomer of iron 56 long",  // text cut to 14
                          "056 026 2 1 Second isomer",           // state 2: ignored
                          "056 027 0 0",                         // class 9, text of one blank
                          "057 026 0",                           // no text: 57Fe used up
                          "058 026 0 1 Unknown",                 // not in the table
                          "999 026 0 1 Big A",                   // beyond the index
                          "",
                          "  4   2 0 7 Alpha",
                          "  1   1 0 2 Proton",
                          "057 026 0 6 Later",                   // 57Fe is taken: no trace
                          "057 026 0 6 Again"})
        lines.push_back(l);
    inst.AddPersonalFile("golden.cmp", CrLf(lines));

    testing::ToolRun run = RunInProcess({"golden"}, inst.path());
    EXPECT_EQ(run.status, 0) << run.output;
    // The five counted lines are 56Fe, its first isomer, 56Co, 4He and 1H. Repeats, the second
    // isomer, the line without text and nuclides not in the table add nothing.
    EXPECT_EQ(run.output, "DREVANIX, VERSION 2.0\n\nPlease wait, Testing File...\n"
                          "\nCreating .BIN File ...\n\n\nNombre de noyaux traites: 5\n"
                          "\n\nSCANNING FINISHED....\n");

    std::string expected;
    expected += "A description longer than";
    expected += Field("", 25) + Field("Third", 25) + Field("Fourth", 25) + Field("Fifth", 25) +
                Field("Sixth", 25);
    expected += Field("Short\r\n", 15);
    expected += Legend("Text one\r\n", 13) + Legend("Fourteen chars", 7) +
                Legend("A legend text ", 4) + Legend("L4\r\n", 4) + Legend("L5\r\n", 1) +
                Legend("L6\r\n", 2) + Legend("L7\r\n", 14) + Legend("L8\r\n", 8) +
                Legend("L9\r\n", 12);
    // Six descriptions of 25 bytes, a title of 15 and nine legends of 16 give 150 + 15 + 144 =
    // 309. The offsets below are counted from this size.
    ASSERT_EQ(expected.size(), 309u);
    // Texts start at 309 + 8 * 7 = 365, in the order of the data lines.
    expected += Entry(400, 2) + Entry(393, 7) + Entry(365, 5) + Entry(374, 4) +
                Entry(65530, 9) + Entry(390, 9) + Entry(65530, 9);
    // The CR LF after each text counts towards the next offset. "Iron 56" takes 9 bytes, so the
    // isomer starts at 365 + 9 = 374; its 14 + 2 bytes put the blank text of 56Co at 390, Alpha at
    // 393 and Proton at 400.
    expected += "Iron 56\r\nIsomer of iron\r\n \r\nAlpha\r\nProton\r\n";
    EXPECT_EQ(ReadBytes(inst / "PersonalW/golden.bin"), expected);
}

// Regression: a line whose text is empty (it ends before column 13) writes nothing, yet uses up
// its state: a later line for the same state is skipped. That later line took the state, and the
// count was one too many.
TEST(ComplementaryFromCmp, LineWithoutTextUsesUpItsState)
{
    Installation inst({{1, 2, 0, {}}, {2, 2, 0, {}}});  // tritium is record 0, 4He record 1
    struct Case {
        std::string name;
        std::vector<std::string> dataLines;
        std::string count;
        std::string entries;  // the two entries
        std::string texts;
    };
    // Texts start at 309 + 8 * 2 = 325.
    const std::vector<Case> cases{
        {"an empty text first", {"003 001 0", "003 001 0 5 Tritium"}, "0",
         Entry(65530, 9) + Entry(65530, 9), ""},
        {"ended by a blank after column 9", {"003 001 0 ", "003 001 0 5 Tritium"}, "0",
         Entry(65530, 9) + Entry(65530, 9), ""},
        {"the state after it is free", {"003 001 0", "004 002 0 4 Alpha", "003 001 0 5 Tritium"}, "1",
         Entry(65530, 9) + Entry(325, 4), "Alpha\r\n"},
        {"a text first", {"003 001 0 5 Tritium", "003 001 0"}, "1", Entry(325, 5) + Entry(65530, 9),
         "Tritium\r\n"},
    };
    // In the second case the line has 10 characters, so its CR LF fills columns 11 and 12 and
    // nothing reaches the text in column 13. Only the state named by the empty line is used up:
    // 4He, between the two tritium lines, still gets its text at 325.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = GoldenHeaderLines();
        lines.insert(lines.end(), c.dataLines.begin(), c.dataLines.end());
        // Each case overwrites the same t.cmp, and its run must replace the t.bin left by the case
        // before.
        inst.AddPersonalFile("t.cmp", CrLf(lines));
        testing::ToolRun run = RunInProcess({"t"}, inst.path());
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("Nombre de noyaux traites: " + c.count + "\n"), std::string::npos)
            << run.output;
        std::string bin = ReadBytes(inst / "PersonalW/t.bin");
        EXPECT_EQ(bin.substr(309, 16), c.entries);
        EXPECT_EQ(bin.substr(325), c.texts);
    }
}

// Regression: the table is sorted by A only, and within one mass number the nuclides may come in
// any order (hydrogen before the neutron, krypton-101 after rubidium-101). Such a table was
// refused as damaged; every state must find its own record, in the tool run in process and as
// a program.
TEST(ComplementaryFromCmp, TableWithZDescendingWithinA)
{
    // Z goes down within A = 1 and within A = 101. A search that took a larger Z as the end of the
    // candidates would stop at 1H and miss the neutron, or stop at 101Sr and miss krypton.
    Installation inst({{1, 0, 0, {}},     // 0: 1H
                       {0, 1, 0, {}},     // 1: the neutron
                       {2, 1, 0, {}},     // 2: 3He
                       {1, 2, 0, {}},     // 3: 3H
                       {38, 63, 0, {}},   // 4: 101Sr
                       {37, 64, 0, {}},   // 5: 101Rb
                       {37, 64, 1, {}},   // 6: 101Rb, first isomer
                       {36, 65, 0, {}}}); // 7: 101Kr
    std::vector<std::string> lines = GoldenHeaderLines();
    for (std::string l : {"001 000 0 1 Neutron", "001 001 0 2 Hydrogen", "003 001 0 3 Tritium",
                          "101 036 0 4 Krypton", "101 037 1 5 Rb isomer", "101 037 0 6 Rubidium",
                          "101 035 0 7 Bromine"})  // not in the table
        lines.push_back(l);
    inst.AddPersonalFile("desc.cmp", CrLf(lines));

    // Texts start at 309 + 8 * 8 = 373, in the order of the data lines.
    std::string entries = Entry(382, 2) + Entry(373, 1) + Entry(65530, 9) + Entry(392, 3) +
                          Entry(65530, 9) + Entry(421, 6) + Entry(410, 5) + Entry(401, 4);
    // Neutron takes 7 + 2 bytes, so Hydrogen starts at 373 + 9 = 382. Bromine has no record and
    // therefore takes no space here. The entries above are in record order, which is why 382 comes
    // before 373.
    const std::string texts = "Neutron\r\nHydrogen\r\nTritium\r\nKrypton\r\nRb isomer\r\nRubidium\r\n";
    const std::string output = "DREVANIX, VERSION 2.0\n\nPlease wait, Testing File...\n"
                               "\nCreating .BIN File ...\n\n\nNombre de noyaux traites: 6\n"
                               "\n\nSCANNING FINISHED....\n";
    for (bool asProgram : {false, true}) {
        SCOPED_TRACE(asProgram ? "program" : "in process");
        // The first pass leaves a desc.bin behind. If it stayed, a second run that wrote nothing
        // would still pass the comparison.
        std::filesystem::remove(inst / "PersonalW/desc.bin");
        testing::ToolRun run = asProgram ? testing::RunProgram({"desc"}, inst.path())
                                         : RunInProcess({"desc"}, inst.path());
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, output);
        const std::string bin = ReadBytes(inst / "PersonalW/desc.bin");
        EXPECT_EQ(bin.substr(309, 64), entries);
        EXPECT_EQ(bin.substr(373), texts);
    }
}

TEST(ComplementaryFromCmp, NoDataLinesGivesDefaultEntries)
{
    Installation inst(GoldenTable());
    inst.AddPersonalFile("empty.cmp", CrLf(GoldenHeaderLines()));
    testing::ToolRun run = RunInProcess({"empty"}, inst.path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Nombre de noyaux traites: 0"), std::string::npos);
    std::string bin = ReadBytes(inst / "PersonalW/empty.bin");
    // The entry list has its full length even without data lines: 309 + 56 = 365 bytes, with no
    // text after it.
    ASSERT_EQ(bin.size(), 309u + 8 * 7);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(bin.substr(309 + 8 * i, 8), Entry(65530, 9)) << i;
}

TEST(ComplementaryFromCmp, UnknownColourLeavesNoFile)
{
    Installation inst(GoldenTable());
    std::vector<std::string> lines = GoldenHeaderLines();
    lines[14] = "5 Violet";
    inst.AddPersonalFile("bad.cmp", CrLf(lines));
    testing::ToolRun run = RunInProcess({"bad"}, inst.path());
    EXPECT_EQ(run.status, 1);
    // An unknown colour is reported after the "Creating" message, unlike a missing digit, which
    // stops the run before it. The line is printed in upper case with its own CR LF.
    EXPECT_NE(run.output.find("\nCreating .BIN File ...\n\n5 VIOLET\r\n => I don't know this color.\n"),
              std::string::npos)
        << run.output;
    // The whole folder is compared, so a partly written file under another name would fail the
    // test too.
    EXPECT_EQ(testing::FilesUnder(inst / "PersonalW"), std::vector<std::string>{"bad.cmp"});
}

TEST(ComplementaryFromCmp, HeaderErrorsArePrintedWithTheirLine)
{
    struct Case {
        std::size_t replaced;
        std::string line;
        std::string message;
    };
    const std::vector<Case> cases{
        {3, "Third", "Error in line 4 => I should have found a line starting with '-'\nand a text "
                     "in it (or nothing). There must be 6 lines like this \n(See documentation "
                     "for more informations).\n"},
        {12, "x Vert", "Error in line 13 => I should have found: 3 'any color'\n"},
        {21, "x Fourteen", "Error in line 22 => I should have found: 3 'any text'\n"},
    };
    for (const Case& c : cases) {
        Installation inst(GoldenTable());
        std::vector<std::string> lines = GoldenHeaderLines();
        lines[c.replaced] = c.line;
        inst.AddPersonalFile("h.cmp", CrLf(lines));
        testing::ToolRun run = RunInProcess({"h"}, inst.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "DREVANIX, VERSION 2.0\n\nPlease wait, Testing File...\n" + c.message);
        EXPECT_FALSE(std::filesystem::exists(inst / "PersonalW/h.bin"));
    }
    Installation inst(GoldenTable());
    inst.AddPersonalFile("short.cmp", CrLf({"-a", "-b"}));
    testing::ToolRun run = RunInProcess({"short"}, inst.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("The file doesn't correspond to the format needed...  Please see "
                              "MANUAL.\n"),
              std::string::npos);
}

TEST(ComplementaryFromCmp, NoTextStartsAtTheNoTextOffset)
{
    // 8000 records put the texts at 309 + 64000 = 64309. One text of 3 characters (5 bytes) and
    // 76 of 14 characters (16 bytes each) end at 65530: the next text would start at the offset
    // that means "no text".
    std::vector<fixtures::NuclideRow> rows;
    // Each mass number a adds Z from 0 to a, so the rows are sorted by A and none repeats. Up to a
    // = 125 this makes 2 + 3 + ... + 126 = 8000 rows, which keeps A within the three columns of a
    // data line.
    for (int a = 1; rows.size() < 8000; ++a)
        for (int z = 0; z <= a && rows.size() < 8000; ++z)
            rows.push_back({z, a - z, 0, {}});
    Installation inst(rows);
    std::vector<std::string> lines = GoldenHeaderLines();
    // The format gives 12 characters, which puts the text in column 13. A row stores the neutron
    // number, so A is the sum of both.
    auto dataLine = [](const fixtures::NuclideRow& r, const std::string& text) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%3d %3d 0 1 ", r.z + r.n, r.z);
        return buf + text;
    };
    lines.push_back(dataLine(rows[0], "abc"));
    for (int i = 1; i <= 76; ++i)
        lines.push_back(dataLine(rows[static_cast<std::size_t>(i)], "fourteen chars"));
    lines.push_back(dataLine(rows[77], "after"));
    lines.push_back(dataLine(rows[78], "next"));
    inst.AddPersonalFile("pad.cmp", CrLf(lines));

    testing::ToolRun run = RunInProcess({"pad"}, inst.path());
    ASSERT_EQ(run.status, 0) << run.output;
    Result<ComplementaryFile> bin = ReadComplementaryFile(inst / "PersonalW/pad.bin", rows.size());
    ASSERT_TRUE(bin) << bin.error().Message();
    EXPECT_EQ(bin->entries[76].textOffset, 65514);
    EXPECT_EQ(bin->entries[77].textOffset, 65531);  // one padding byte keeps the text visible
    EXPECT_EQ(bin->TextOfEntry(77), "after");
    // "after" takes 5 + 2 bytes from 65531. The sum is above 65535: an offset kept in 16 bits
    // would wrap to 2 and point into the header.
    EXPECT_EQ(bin->entries[78].textOffset, 65538);
    EXPECT_EQ(bin->TextOfEntry(78), "next");
    for (std::size_t i = 0; i < 79; ++i)
        EXPECT_NE(bin->entries[i].textOffset, 65530) << i;
}

// Lines joined by end, the last one ended only when asked.
std::string Joined(const std::vector<std::string>& lines, const std::string& end, bool lastEnded = true)
{
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i)
        s += lines[i] + (i + 1 < lines.size() || lastEnded ? end : "");
    return s;
}

TEST(ComplementaryFromCmp, LineFeedLineEndsGiveTheSameFileAsCrLf)
{
    std::vector<std::string> golden = GoldenHeaderLines();
    for (std::string l : {"056 026 0 5 Iron 56", "056 026 1 4 Isomer of iron 56 long", "056 027 0 0",
                          "057 026 0", "", "  4   2 0 7 Alpha", "  1   1 0 2 Proton", "-", "*",
                          "057 026 0 6 Later"})
        golden.push_back(l);
    // Every description line empty: "-" and its line end are three bytes however it ends.
    std::vector<std::string> dashes{"-", "-", "", "-", "-", "-", "-", "T"};
    // The line "056 026 0 1" depends on the kind of line end. With CR LF the LF is column 13 and
    // gives a text of one blank; a bare LF would be column 12, leave the text empty and change the
    // count. Both files agree only if line ends are made equal before the columns are read.
    for (std::string l : {"1 red", "2 blue", "3 green", "4 yellow", "5 black", "6 white", "7 rose",
                          "8 orange", "9 vert", "1 L", "2 L", "3 L", "4 L", "5 L", "6 L", "7 L",
                          "8 L", "9", "056 026 0 1", "056 027 0 3 x"})
        dashes.push_back(l);
    struct Case {
        std::string name;
        std::string crlf, lf;
    };
    std::string mixed = Joined(golden, "\r\n");
    // Each erase takes the CR of the line just before one that starts with '-', so the input has
    // both kinds of line end. The search can go on from the same position because the match there
    // is gone.
    for (std::size_t at = mixed.find("\r\n-"); at != std::string::npos; at = mixed.find("\r\n-", at))
        mixed.erase(at, 1);  // description lines end with LF, the rest with CR LF
    const std::vector<Case> cases{
        {"golden", Joined(golden, "\r\n"), Joined(golden, "\n")},
        {"empty descriptions", Joined(dashes, "\r\n"), Joined(dashes, "\n")},
        {"last line not ended", Joined(golden, "\r\n", false), Joined(golden, "\n", false)},
        {"mixed line ends", Joined(golden, "\r\n"), mixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Installation inst(GoldenTable());
        inst.AddPersonalFile("crlf.cmp", c.crlf);
        inst.AddPersonalFile("lf.cmp", c.lf);
        testing::ToolRun crlf = RunInProcess({"crlf"}, inst.path());
        testing::ToolRun lf = RunInProcess({"lf"}, inst.path());
        ASSERT_EQ(crlf.status, 0) << crlf.output;
        EXPECT_EQ(lf.status, 0) << lf.output;
        EXPECT_EQ(lf.output, crlf.output);
        // Comparing the two runs with each other would not notice something missing from both, so
        // the count line and the .bin file are also checked on their own.
        EXPECT_NE(crlf.output.find("Nombre de noyaux traites: "), std::string::npos);
        ASSERT_TRUE(std::filesystem::exists(inst / "PersonalW/lf.bin"));
        EXPECT_EQ(ReadBytes(inst / "PersonalW/lf.bin"), ReadBytes(inst / "PersonalW/crlf.bin"));
    }
}

// A CR is added only where a LF has none directly before it, so text that already has CR LF comes
// back unchanged. The zero byte case is built with its length and shows that the conversion does
// not stop at a zero.
TEST(ComplementaryFromCmp, LineFeedsGetTheirCarriageReturn)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"a", "a"},
        {"a\n", "a\r\n"},
        {"a\r\n", "a\r\n"},
        {"\n\n-\n", "\r\n\r\n-\r\n"},
        {"\na\r\nb\nc", "\r\na\r\nb\r\nc"},
        {"a\rb\r", "a\rb\r"},           // a carriage return alone is no line end here
        {"a\r\r\n", "a\r\r\n"},
        {std::string("\0\n", 2), std::string("\0\r\n", 3)},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WithCrLfLineEnds(in), out) << in;
}

TEST(ComplementaryFromCmp, HostileIndexFiles)
{
    // Fat.if1 with 1,000 entries (more than a reader keeps) is used; one with negative entries or
    // entries far past the table is named as damaged and nothing is written.
    std::string thousand(2000, '\0');
    // The index holds one little-endian 16-bit record number for each A. Here A below 4 points to
    // record 0 and the rest to record 1. 56Fe is record 2, yet Iron must be counted along with
    // Alpha, so an entry may point before its nuclide and the search has to move on from there.
    for (int a = 0; a < 1000; ++a)
        StoreLe16(thousand.data() + 2 * a, static_cast<std::uint16_t>(a < 4 ? 0 : 1));
    std::string negative(2 * 60, '\0');
    // The values run from -1 for A = 0 down to -60. The message expects -1, so the bytes FF FF
    // have to be read as a signed number, not as 65535.
    for (int a = 0; a < 60; ++a)
        StoreLe16(negative.data() + 2 * a, static_cast<std::uint16_t>(-1 - a));
    // Two bytes of 7F make 0x7F7F = 32639, which is positive but far beyond the seven records.
    std::string hugeStart(2 * 60, '\x7f');

    std::vector<std::string> lines = GoldenHeaderLines();
    lines.push_back("  4   2 0 7 Alpha");
    lines.push_back("056 026 0 5 Iron");
    // The table has no A = 999, so this line adds nothing to the expected count of 2.
    lines.push_back("999 026 0 5 Far");
    // The damage line follows the banner at once, without "Please wait", so the index is checked
    // before the description is tested. A = 0 is named although no data line asks for it.
    const std::string kDamaged = "DREVANIX, VERSION 2.0\nDAMAGED FILE TamrixW/Fat.if1: entry for A = 0: ";
    struct Case {
        std::string name, bytes;
        int status;
        std::string output;  // found in the output
    };
    for (const Case& c : std::vector<Case>{
             {"thousand", thousand, 0, "Nombre de noyaux traites: 2"},
             {"negative", negative, 1,
              kDamaged + "record index -1 is outside the nuclide table (0 to 7)\n"},
             {"huge", hugeStart, 1,
              kDamaged + "record index 32639 is outside the nuclide table (0 to 7)\n"}}) {
        SCOPED_TRACE(c.name);
        Installation inst(GoldenTable());
        fixtures::WriteRawFile(inst / kFatIndexPath, c.bytes);
        inst.AddPersonalFile("c.cmp", CrLf(lines));
        testing::ToolRun run = RunInProcess({"c"}, inst.path());
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
        EXPECT_EQ(std::filesystem::exists(inst / "PersonalW/c.bin"), c.status == 0);
    }
}

TEST(ComplementaryFromCmp, TablesAreFoundOrReported)
{
    std::vector<std::string> lines = GoldenHeaderLines();
    lines.push_back("  4   2 0 7 Alpha");
    {
        // The older folder name is the fallback of the index.
        Installation inst(GoldenTable());
        std::filesystem::create_directories(inst / "Tamrix");
        // The rename leaves nothing at the usual path, so a count of 1 can only come from the
        // index in the fallback folder.
        std::filesystem::rename(inst / kFatIndexPath, inst / "Tamrix/FAT.IF1");
        inst.AddPersonalFile("c.cmp", CrLf(lines));
        testing::ToolRun run = RunInProcess({"c"}, inst.path());
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("Nombre de noyaux traites: 1"), std::string::npos);
    }
    {
        Installation inst(GoldenTable());
        std::filesystem::remove(inst / kFatIndexPath);
        inst.AddPersonalFile("c.cmp", CrLf(lines));
        testing::ToolRun run = RunInProcess({"c"}, inst.path());
        EXPECT_EQ(run.status, 1);
        // The output is the banner and this message alone: a missing table ends the run before the
        // description is tested.
        EXPECT_EQ(run.output, "DREVANIX, VERSION 2.0\nFAT.IF1 NOT FOUND\n");
    }
    {
        Installation inst(GoldenTable());
        // The index is in place this time and only this file is gone, so the second table has a
        // message of its own.
        std::filesystem::remove(inst / "TamrixW/col2w.if1");
        inst.AddPersonalFile("c.cmp", CrLf(lines));
        testing::ToolRun run = RunInProcess({"c"}, inst.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "DREVANIX, VERSION 2.0\nFILE Col2.if1 NOT FOUND\n");
    }
}

TEST(ComplementaryFromCmp, UnwritableOutputLeavesNothingBehind)
{
    Installation inst(GoldenTable());
    inst.AddPersonalFile("c.cmp", CrLf(GoldenHeaderLines()));
    std::filesystem::create_directories(inst / "PersonalW/c.bin");  // cannot be replaced
    testing::ToolRun run = RunInProcess({"c"}, inst.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("CANNOT WRITE personalW/c.bin"), std::string::npos) << run.output;
    // The blocking directory is not in the expected list, which names files only. A temporary file
    // left in PersonalW after the failed write would show up here, and the description itself must
    // still be there.
    EXPECT_EQ(testing::FilesUnder(inst / "PersonalW"), std::vector<std::string>{"c.cmp"});
}

}  // namespace
}  // namespace vtr
