// The checks of the nuclide table and its first-record index, on bytes and on files.
#include <gtest/gtest.h>

#include <variant>

#include "data/BinaryIo.h"
#include "data/TableCheck.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using Table = TableProblem::Table;
using Kind = TableProblem::Kind;

// Records in the order the base is written: A, then Z, each ground state before its isomers.
std::vector<fixtures::NuclideRow> SoundRows()
{
    // Each row gives Z, N, the state and the colour classes. Tests below address these records by
    // position: record 3 is Z = 2, N = 2 and record 6 is the second isomer of Z = 26, N = 30.
    // Moving or adding a row changes byte offsets, expected messages and index entries there.
    return {{0, 1, 0, {}},   {1, 0, 0, {}},   {1, 1, 0, {}},   {2, 2, 0, {}},
            {26, 30, 0, {}}, {26, 30, 1, {}}, {26, 30, 2, {}}, {27, 29, 0, {}},
            {26, 31, 0, {}}, {27, 30, 0, {}}, {27, 30, 1, {}}, {116, 187, 0, {}}};
}

// Joins the encoded records with no header and no padding, so record i starts at byte 12 * i.
std::string TableBytes(const std::vector<NuclideRecord>& records)
{
    std::string bytes;
    for (const NuclideRecord& r : records) {
        auto b = EncodeNuclideRecord(r);
        bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return bytes;
}

// Lets a test write its table as rows in braces; they are turned into records first and then take
// the same path as above.
std::string TableBytes(const std::vector<fixtures::NuclideRow>& rows)
{
    return TableBytes(fixtures::MakeNuclideRecords(rows));
}

// Entry a, the one for mass number a, stands at byte 2 * a in little-endian order. The cast keeps
// the low 16 bits, so -2 is stored as 0xFFFE and the check reads it as -2 again.
std::string IndexBytes(const std::vector<int>& entries)
{
    std::string bytes(2 * entries.size(), '\0');
    for (std::size_t a = 0; a < entries.size(); ++a)
        StoreLe16(bytes.data() + 2 * a, static_cast<std::uint16_t>(entries[a]));
    return bytes;
}

// Makes one string of a result, so a failed comparison prints the fault itself. A fault of the
// whole file has an empty where and is shown without a prefix; a fault of one record or entry is
// prefixed with its place.
std::string WhereAndWhy(const std::optional<TableProblem>& p)
{
    if (!p)
        return "(sound)";
    return p->error.where.empty() ? p->error.why : p->error.where + ": " + p->error.why;
}

TEST(TableCheck, SoundTablesPass)
{
    // Comparing with "(sound)" rather than testing for an empty optional makes a wrongly refused
    // table show its reason.
    EXPECT_EQ(WhereAndWhy(CheckNuclideTable(TableBytes(SoundRows()), "t")), "(sound)");
    // One record is a table.
    EXPECT_EQ(WhereAndWhy(CheckNuclideTable(TableBytes({{1, 0, 0, {}}}), "t")), "(sound)");
    // Every colour class set: only Z, N and the state are checked.
    NuclideClasses all{15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
    // The two rows are a ground state and its isomer, so the full classes are tried beside both
    // states.
    EXPECT_EQ(WhereAndWhy(CheckNuclideTable(TableBytes({{1, 0, 0, all}, {1, 0, 1, all}}), "t")),
              "(sound)");
}

// Regression: the table is sorted by A only. Within one mass number the nuclides may come in
// any order (hydrogen before the neutron, krypton-101 after rubidium-101), and bytes after the
// last whole record are not a record; such tables were called damaged.
TEST(TableCheck, AnyOrderOfNuclidesWithinOneMassNumberAndTrailingBytesPass)
{
    // The mass numbers run 1 1 3 3, then 56 four times, then 101 four times. They never fall,
    // while Z goes up and down within each. An isomer still has to stand directly behind the other
    // states of its nuclide.
    const std::string descending = TableBytes({{1, 0, 0, {}},
                                               {0, 1, 0, {}},
                                               {2, 1, 0, {}},
                                               {1, 2, 0, {}},
                                               {27, 29, 0, {}},
                                               {26, 30, 0, {}},
                                               {26, 30, 1, {}},
                                               {25, 31, 0, {}},
                                               {37, 64, 0, {}},
                                               {37, 64, 1, {}},
                                               {36, 65, 0, {}},
                                               {38, 63, 0, {}}});
    struct Case {
        std::string name;
        std::string bytes;
    };
    // Bytes that do not fill a record are ignored: 66 bytes are five records of 12 and half of a
    // sixth, and the five are a table by themselves. Eleven bytes are the longest tail that is
    // still not a record.
    const std::vector<Case> cases{
        {"Z descending within A, isomers behind their ground state", descending},
        {"Z ascending then descending", TableBytes({{26, 30, 0, {}}, {28, 28, 0, {}}, {27, 29, 0, {}}})},
        {"one trailing byte", descending + "\x01"},
        {"eleven trailing bytes", descending + TableBytes({{50, 70, 0, {}}}).substr(0, 11)},
        {"a sound table cut inside its last record", TableBytes(SoundRows()).substr(0, 66)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WhereAndWhy(CheckNuclideTable(c.bytes, "t")), "(sound)");
    }
}

// Each row expects the exact message, so it fixes which rule is broken and also the record at
// which the check stops. Records are counted from 0.
TEST(TableCheck, DamagedNuclideTablesAreNamedWithTheirFault)
{
    auto rows = [](std::initializer_list<fixtures::NuclideRow> r) { return TableBytes(r); };
    std::string wrongZ = TableBytes(SoundRows());
    // Z is the first 32-bit word of a record, and record 3 starts at byte 36. The cast stores -5
    // in two's complement, and the check has to read the word as signed.
    StoreLe32(wrongZ.data() + 12 * 3, static_cast<std::uint32_t>(-5));
    std::string thirdIsomer = TableBytes(SoundRows());
    // Byte 80 starts the third word of record 6, in which the state begins at bit 12. Writing 3
    // there also clears the other bits of that word.
    StoreLe32(thirdIsomer.data() + 12 * 6 + 8, 3u << 12);
    struct Case {
        std::string name;
        std::string bytes;
        std::string problem;
    };
    // Some rows separate rules that lie close together. The 36 zero bytes are three whole records,
    // so the size passes and record 0 is refused for its content. In "a nuclide comes back within
    // A" all four records have A = 56, so the sorting holds and only the rule that a nuclide's
    // records stay together is broken. An isomer 1 behind isomer 2 is reported as out of order and
    // not as given twice, though it is both.
    const std::vector<Case> cases{
        {"empty", "", "the file is empty: it holds no nuclide"},
        {"one byte", "\x01", "its size, 1 bytes, holds no whole 12-byte record: it holds no nuclide"},
        {"eleven bytes", TableBytes({{1, 0, 0, {}}}).substr(0, 11),
         "its size, 11 bytes, holds no whole 12-byte record: it holds no nuclide"},
        {"Z above the range", rows({{1, 0, 0, {}}, {256, 0, 0, {}}}),
         "record 1: proton number Z = 256 is out of range (0 to 255)"},
        {"negative Z", wrongZ, "record 3: proton number Z = -5 is out of range (0 to 255)"},
        {"zeros", std::string(36, '\0'), "record 0: Z = 0 and N = 0 is no nuclide"},
        {"state 3", thirdIsomer,
         "record 6: state 3 of Z = 26, N = 30 is neither a ground state (0) nor an isomer (1 or 2)"},
        {"A goes down", rows({{1, 0, 0, {}}, {26, 30, 0, {}}, {2, 2, 0, {}}}),
         "record 2: mass number 4 comes after mass number 56: the records are not sorted by A"},
        {"A goes down behind trailing bytes", rows({{2, 2, 0, {}}, {1, 0, 0, {}}}) + "\x07",
         "record 1: mass number 1 comes after mass number 4: the records are not sorted by A"},
        {"a nuclide's ground states apart", rows({{26, 30, 0, {}}, {27, 29, 0, {}}, {26, 30, 0, {}}}),
         "record 2: the records of Z = 26, N = 30 do not follow each other"},
        {"a nuclide comes back within A", rows({{27, 29, 0, {}}, {26, 30, 0, {}}, {25, 31, 0, {}},
                                               {27, 29, 0, {}}}),
         "record 3: the records of Z = 27, N = 29 do not follow each other"},
        {"an isomer apart from its ground state",
         rows({{26, 30, 0, {}}, {27, 29, 0, {}}, {26, 30, 1, {}}}),
         "record 2: the records of Z = 26, N = 30 do not follow each other"},
        {"a state twice", rows({{26, 30, 0, {}}, {26, 30, 1, {}}, {26, 30, 1, {}}}),
         "record 2: isomer 1 of Z = 26, N = 30 is given twice"},
        {"a ground state twice", rows({{26, 30, 0, {}}, {26, 30, 0, {}}}),
         "record 1: a second ground state of Z = 26, N = 30"},
        {"second isomer without the first", rows({{26, 30, 0, {}}, {26, 30, 2, {}}}),
         "record 1: isomer 2 of Z = 26, N = 30 comes without isomer 1"},
        {"isomers out of order", rows({{26, 30, 0, {}}, {26, 30, 1, {}}, {26, 30, 2, {}}, {26, 30, 1, {}}}),
         "record 3: isomer 1 of Z = 26, N = 30 comes after isomer 2: the states of a nuclide are "
         "not in order"},
        {"isomer first", rows({{26, 30, 1, {}}, {26, 30, 0, {}}}),
         "record 0: isomer 1 of Z = 26, N = 30 does not follow its ground state"},
        {"isomer of another nuclide", rows({{26, 30, 0, {}}, {27, 29, 1, {}}}),
         "record 1: isomer 1 of Z = 27, N = 29 does not follow its ground state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<TableProblem> p = CheckNuclideTable(c.bytes, "TamrixW/col2w.if1");
        // The fields are read through p below, so a table wrongly taken as sound has to end the
        // test here.
        ASSERT_TRUE(p);
        EXPECT_EQ(p->table, Table::NuclideTable);
        EXPECT_EQ(p->kind, Kind::Damaged);
        EXPECT_EQ(p->error.file, "TamrixW/col2w.if1");
        EXPECT_EQ(WhereAndWhy(p), c.problem);
    }
    // Random bytes of a whole number of records are never taken for a table.
    for (unsigned seed = 1; seed <= 50; ++seed)
        EXPECT_TRUE(CheckNuclideTable(fixtures::RandomBytes(12 * 50, seed), "t")) << seed;
}

TEST(TableCheck, IndexOfTheTable)
{
    const std::vector<NuclideRecord> records = fixtures::MakeNuclideRecords(SoundRows());
    Result<FatIndex> built = BuildFatIndex(records);
    ASSERT_TRUE(built);
    // The builder's own result has to pass the check, which ties the two together: a change to the
    // rules of one must be made in the other.
    EXPECT_EQ(WhereAndWhy(CheckFatIndex(EncodeFatIndex(*built), records, "f")), "(sound)");

    // Mass numbers of the records: 1 1 2 4 56 56 56 56 57 57 57 303; the first record of A or
    // more is 0 for A <= 1, 2 for A = 2, 3 for A = 3 and 4, 4 for 5 to 56, 8 for 57, 11 for 58
    // to 303 and 12 beyond.
    auto tail = [](std::vector<int> head, std::size_t size, int fill) {
        // resize keeps the entries given and sets only the new ones to fill. The size must
        // therefore not be smaller than the head, or entries would be cut off.
        head.resize(size, fill);
        return head;
    };
    // Five entries are given by hand, the fill of 4 reaches A = 56, the 8 is pushed for A = 57 and
    // the 11s run from A = 58 to 303. That makes 304 entries, the last for the heaviest record.
    std::vector<int> exact = tail({0, 0, 2, 3, 3}, 57, 4);
    exact.push_back(8);
    exact = tail(exact, 304, 11);
    struct Case {
        std::string name;
        std::string bytes;
        std::string problem;
    };
    // Entry 800 and those behind it would be refused for being negative, out of range and
    // descending, if they were read. The 4s above A = 56 point earlier than need be, which is
    // allowed.
    std::string beyondKept = IndexBytes(tail({0, 0, 2, 3, 3}, 800, 4)) + IndexBytes({-1, 500, 3});
    // An entry may point before the first record of its mass number but not past it: record 3 is
    // the first with A = 4, so a 4 there would skip it. The record count 12 is allowed and means
    // that no record follows. In "past the table" the 13s start at A = 304, because exact already
    // fills the entries up to 303.
    const std::vector<Case> cases{
        {"built", IndexBytes(exact), "(sound)"},
        {"entries beyond the table hold the record count", IndexBytes(tail(exact, 320, 12)), "(sound)"},
        {"every search from the start", IndexBytes(std::vector<int>(300, 0)), "(sound)"},
        {"shorter than the table", IndexBytes({0, 0, 2}), "(sound)"},
        {"only the first 800 entries count", beyondKept, "(sound)"},
        {"empty", "", "the file is empty: it holds no entry"},
        {"odd size", IndexBytes(exact).substr(0, 101),
         "its size, 101 bytes, is not a whole number of 2-byte entries"},
        {"negative", IndexBytes({0, 0, -2}),
         "entry for A = 2: record index -2 is outside the nuclide table (0 to 12)"},
        {"past the table", IndexBytes(tail(exact, 400, 13)),
         "entry for A = 304: record index 13 is outside the nuclide table (0 to 12)"},
        {"going down", IndexBytes({0, 0, 2, 1}),
         "entry for A = 3: record index 1 is smaller than the entry before it (2): the entries "
         "are not ascending"},
        {"skipping records of its mass number", IndexBytes({0, 0, 2, 3, 4}),
         "entry for A = 4: record index 4 lies past record 3, the first of mass number 4 or more: "
         "the index does not belong to this nuclide table"},
        {"random", fixtures::RandomBytes(600, 7), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<TableProblem> p = CheckFatIndex(c.bytes, records, "TamrixW/Fat.if1");
        // A sound row has no problem whose fields could be read, so it is compared and left before
        // the assertions on p.
        if (c.problem == "(sound)") {
            EXPECT_EQ(WhereAndWhy(p), c.problem);
            continue;
        }
        ASSERT_TRUE(p);
        EXPECT_EQ(p->table, Table::FatIndex);
        EXPECT_EQ(p->kind, Kind::Damaged);
        EXPECT_EQ(p->error.file, "TamrixW/Fat.if1");
        // The random row has no expected text: it must be refused as damaged, but which rule it
        // breaks first depends on its bytes.
        if (!c.problem.empty()) {
            EXPECT_EQ(WhereAndWhy(p), c.problem);
        }
    }
}

// A table sorted by A only, with bytes after its last record, reads whole records and takes an
// index that starts each mass number at its first record, whatever its Z.
TEST(TableCheck, ReadsATableSortedByAOnly)
{
    fixtures::TempDir dir;
    const std::vector<NuclideRecord> records = fixtures::MakeNuclideRecords(
        {{1, 0, 0, {}}, {0, 1, 0, {}}, {2, 1, 0, {}}, {1, 2, 0, {}}, {37, 64, 0, {}},
         {37, 64, 1, {}}, {36, 65, 0, {}}});
    const std::filesystem::path table = dir / "TamrixW/col2w.if1";
    fixtures::WriteRawFile(table, TableBytes(records) + "\x2a\x00\x00");
    // Mass numbers 1 1 3 3 101 101 101: A = 1 starts at record 0, A = 2 and 3 at record 2,
    // A = 4 to 101 at record 4.
    std::vector<int> entries{0, 0, 2, 2};
    // 102 entries make A = 101 the last one. The length matters as well as the values, because the
    // built index is compared with these entries byte for byte at the end.
    entries.resize(102, 4);
    const std::filesystem::path fat = dir / "TamrixW/Fat.if1";
    fixtures::WriteRawFile(fat, IndexBytes(entries));

    auto tables = ReadCheckedTables(table, fat);
    // The message takes the TableProblem out of the variant. It is evaluated only when the
    // assertion fails, which is when the variant holds one.
    ASSERT_TRUE(std::holds_alternative<CheckedTables>(tables))
        << std::get<TableProblem>(tables).error.why;
    // Equality with the records written shows that the tail of the file was not turned into a
    // further record.
    EXPECT_EQ(std::get<CheckedTables>(tables).records, records);
    EXPECT_EQ(EncodeFatIndex(std::get<CheckedTables>(tables).fat), IndexBytes(entries));
    // The index the tools build for this table is that one.
    Result<FatIndex> built = BuildFatIndex(records);
    ASSERT_TRUE(built);
    EXPECT_EQ(EncodeFatIndex(*built), IndexBytes(entries));
}

TEST(TableCheck, ReadsAndChecksBothFiles)
{
    fixtures::TempDir dir;
    const std::vector<NuclideRecord> records = fixtures::MakeNuclideRecords(SoundRows());
    const std::filesystem::path table = fixtures::WriteNuclideTableFixture(dir.path(), records);
    const std::filesystem::path fat = dir / "TamrixW/Fat.if1";
    // The index is built from the same records as the table, so the pair belongs together. The
    // rows below start from these two sound files.
    ASSERT_TRUE(WriteFatIndex(fat, *BuildFatIndex(records)));

    // The result holds either both tables or one problem, never a table without its index.
    auto tables = ReadCheckedTables(table, fat);
    ASSERT_TRUE(std::holds_alternative<CheckedTables>(tables));
    EXPECT_EQ(std::get<CheckedTables>(tables).records, records);
    EXPECT_EQ(std::get<CheckedTables>(tables).fat, *BuildFatIndex(records));

    struct Case {
        std::string name;
        std::filesystem::path table, fat;
        std::string tableBytes, fatBytes;  // written when not empty
        Table which;
        // Unreadable stands for a path that gives no file content, as when it is missing or a
        // folder. Damaged stands for content or a size that the checks refuse, a file over its
        // size limit included.
        Kind kind;
        std::string file;
        std::string problem;  // checked when not empty
    };
    const std::filesystem::path missing = dir / "TamrixW/none.if1";
    // The rows share two files and run in this order, and what one row writes stays for the next.
    // That is why the two index rows behind "huge table" write the sound table again: otherwise
    // the table would be refused before the index was looked at. The oversized files exceed their
    // limits by a whole record or entry, 12 or 2 bytes, so no broken last piece is involved. In
    // the last row the entry 5 for A = 2 would skip record 2, the first with that mass number.
    const std::vector<Case> cases{
        {"no table", missing, fat, "", "", Table::NuclideTable, Kind::Unreadable, missing.string(),
         "cannot open: No such file or directory"},
        {"no index", table, missing, "", "", Table::FatIndex, Kind::Unreadable, missing.string(),
         "cannot open: No such file or directory"},
        {"a folder for a table", dir / "TamrixW", fat, "", "", Table::NuclideTable,
         Kind::Unreadable, (dir / "TamrixW").string(), ""},
        // The table is checked first, so a damaged table is named even beside a missing index.
        {"damaged table, no index", table, missing, "12345", "", Table::NuclideTable, Kind::Damaged,
         table.string(), "its size, 5 bytes, holds no whole 12-byte record: it holds no nuclide"},
        {"huge table", table, fat, std::string(kNuclideTableMaxBytes + 12, '\x01'), "",
         Table::NuclideTable, Kind::Damaged, table.string(),
         "its size, 1048588 bytes, is larger than any nuclide table (at most 1048576 bytes)"},
        {"huge index", table, fat, TableBytes(records), std::string(kFatIndexMaxBytes + 2, '\0'),
         Table::FatIndex, Kind::Damaged, fat.string(),
         "its size, 65538 bytes, is larger than any index of the nuclide table (at most 65536 "
         "bytes)"},
        {"index of another table", table, fat, TableBytes(records), IndexBytes({0, 0, 5}),
         Table::FatIndex, Kind::Damaged, fat.string(),
         "entry for A = 2: record index 5 lies past record 2, the first of mass number 2 or more: "
         "the index does not belong to this nuclide table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files must be in place before the read below. Rows without bytes leave the files as
        // the setup or an earlier row made them.
        if (!c.tableBytes.empty())
            fixtures::WriteRawFile(c.table, c.tableBytes);
        if (!c.fatBytes.empty())
            fixtures::WriteRawFile(c.fat, c.fatBytes);
        auto result = ReadCheckedTables(c.table, c.fat);
        ASSERT_TRUE(std::holds_alternative<TableProblem>(result));
        const TableProblem& p = std::get<TableProblem>(result);
        EXPECT_EQ(p.table, c.which);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.error.file, c.file);
        // Checked for every row, as the folder row names no text: its reason only has to be there.
        EXPECT_FALSE(p.error.why.empty());
        if (!c.problem.empty()) {
            EXPECT_EQ(WhereAndWhy(p), c.problem);
        }
    }
}

}  // namespace
}  // namespace vtr
