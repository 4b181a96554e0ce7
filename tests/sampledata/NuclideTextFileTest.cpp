/*
 * Tests three files that work together: a nuclide table, a pointer file and a text file.
 * FindNuclideTextOffsets looks up Z and N in the table and takes the little-endian 32-bit entries
 * at the same positions in the pointer file. ReadNuclideTextRecord then reads 19 fields, divided
 * by byte 5, from such an offset in the text file. Table and pointers must therefore be in the
 * same order, and offset 0 stands for no text. Further tests cover cut-off files, field numbers
 * out of range and texts the writer refuses.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/AtomicFile.h"
#include "data/BinaryIo.h"
#include "data/NuclideTable.h"
#include "data/NuclideTextFile.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

NuclideTextRecord Texts(std::initializer_list<std::pair<int, const char*>> fields)
{
    NuclideTextRecord t;
    for (const auto& [k, text] : fields)
        t.SetField(k, text);
    return t;
}

std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Offsets(std::initializer_list<std::uint32_t> offsets)
{
    std::string bytes;
    for (std::uint32_t o : offsets) {
        char p[4];
        StoreLe32(p, o);
        // The length is given because p has no terminator and the bytes hold zeros: 19 becomes 13
        // 00 00 00 in hex.
        bytes.append(p, 4);
    }
    return bytes;
}

// A table of 4He, 6Li with two isomers and 7Li, with their text files.
class NuclideTextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The arguments start with Z, N and the state. records and texts run in parallel: entry 2,
        // the first isomer of 6Li, has no texts, yet it needs a pointer entry so that the later
        // ones keep their place.
        records = {MakeNuclideRecord(2, 2, 0, {}), MakeNuclideRecord(3, 3, 0, {}),
                   MakeNuclideRecord(3, 3, 1, {}), MakeNuclideRecord(3, 3, 2, {}),
                   MakeNuclideRecord(3, 4, 0, {})};
        ASSERT_TRUE(WriteNuclideTable(table(), records));
        texts = {Texts({{1, "4He"}, {2, "2424.9"}}), Texts({{1, "6Li"}, {9, "1+"}}),
                 std::nullopt, Texts({{1, "6Li m2"}, {16, "IT=100"}}),
                 Texts({{1, "7Li"}, {19, "5606"}})};
        ASSERT_TRUE(WriteNuclideTextFiles(text(), pointers(), texts));
    }

    std::filesystem::path table() const { return dir / "col2w.if1"; }
    std::filesystem::path text() const { return dir / "atomesw.if1"; }
    std::filesystem::path pointers() const { return dir / "pointerw.if1"; }

    fixtures::TempDir dir;
    std::vector<NuclideRecord> records;
    std::vector<std::optional<NuclideTextRecord>> texts;
};

TEST_F(NuclideTextFileTest, WrittenRecordsReadBackThroughTheWalk)
{
    auto li6 = FindNuclideTextOffsets(table(), pointers(), 3, 3);
    // Two layers to test: the Result fails if a file cannot be read, and the optional inside it is
    // empty if the nuclide is not in the table.
    ASSERT_TRUE(li6);
    ASSERT_TRUE(li6->has_value());
    EXPECT_NE((*li6)->ground, 0u);
    EXPECT_EQ((*li6)->firstIsomer, 0u);  // no text record
    EXPECT_NE((*li6)->secondIsomer, 0u);
    EXPECT_EQ(*ReadNuclideTextRecord(text(), (*li6)->ground), *texts[1]);
    EXPECT_EQ(*ReadNuclideTextRecord(text(), (*li6)->secondIsomer), *texts[3]);

    auto he4 = FindNuclideTextOffsets(table(), pointers(), 2, 2);
    ASSERT_TRUE(he4 && he4->has_value());
    EXPECT_EQ(ReadNuclideTextRecord(text(), (*he4)->ground)->Field(2), "2424.9");

    auto li7 = FindNuclideTextOffsets(table(), pointers(), 3, 4);
    ASSERT_TRUE(li7 && li7->has_value());
    EXPECT_EQ(ReadNuclideTextRecord(text(), (*li7)->ground)->Field(19), "5606");
}

TEST_F(NuclideTextFileTest, OffsetZeroHoldsEmptyFields)
{
    // Readers that use an offset 0 unchecked find empty texts, not another nuclide's.
    NuclideTextRecord atZero = *ReadNuclideTextRecord(text(), 0);
    EXPECT_EQ(atZero, NuclideTextRecord{});
    // One entry of 4 bytes for each table record, even the one without texts: 5 * 4 = 20.
    EXPECT_EQ(ReadAll(pointers()).size(), records.size() * 4);
}

TEST_F(NuclideTextFileTest, NuclideNotInTheTableIsNotFound)
{
    auto missing = FindNuclideTextOffsets(table(), pointers(), 1, 2);  // lighter than all
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->has_value());
    missing = FindNuclideTextOffsets(table(), pointers(), 4, 4);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->has_value());
    EXPECT_FALSE(FindNuclideTextOffsets(dir / "none.if1", pointers(), 3, 3));
    EXPECT_FALSE(FindNuclideTextOffsets(table(), dir / "none.if1", 3, 3));
}

TEST_F(NuclideTextFileTest, ShortPointerFileGivesOffsetZero)
{
    // Entries for 4He and the 6Li ground state only: the isomers and 7Li have none.
    ASSERT_TRUE(WriteFileAtomically(pointers(), Offsets({19, 40})));
    auto li6 = FindNuclideTextOffsets(table(), pointers(), 3, 3);
    ASSERT_TRUE(li6 && li6->has_value());
    EXPECT_EQ((*li6)->ground, 40u);
    // The second isomer is table record 3, beyond the two entries, and a missing entry reads as 0.
    EXPECT_EQ((*li6)->secondIsomer, 0u);
    auto li7 = FindNuclideTextOffsets(table(), pointers(), 3, 4);
    ASSERT_TRUE(li7 && li7->has_value());
    EXPECT_EQ((*li7)->ground, 0u);
}

TEST_F(NuclideTextFileTest, AllPointersAreReadAsWholeEntries)
{
    // Ten bytes hold two entries and half of a third, which is dropped without an error.
    ASSERT_TRUE(WriteFileAtomically(pointers(), Offsets({19, 40}) + std::string("\x01\x02", 2)));
    auto all = ReadNuclideTextPointers(pointers());
    ASSERT_TRUE(all);
    EXPECT_EQ(*all, (std::vector<std::uint32_t>{19, 40}));
    EXPECT_FALSE(ReadNuclideTextPointers(dir / "none.if1"));
}

TEST_F(NuclideTextFileTest, StatesOutsideZeroToTwoAreIgnored)
{
    std::vector<NuclideRecord> odd = {MakeNuclideRecord(3, 3, 5, {}), MakeNuclideRecord(3, 3, 0, {}),
                                      MakeNuclideRecord(3, 3, 0, {})};
    ASSERT_TRUE(WriteNuclideTable(table(), odd));
    // Entries go by table position: record 0 has state 5, and record 1 is the first ground state
    // and gets 8. The second ground state, with 9, does not replace it.
    ASSERT_TRUE(WriteFileAtomically(pointers(), Offsets({7, 8, 9})));
    auto li6 = FindNuclideTextOffsets(table(), pointers(), 3, 3);
    ASSERT_TRUE(li6 && li6->has_value());
    EXPECT_EQ((*li6)->ground, 8u);  // the first ground state; state 5 is nothing
    EXPECT_EQ((*li6)->firstIsomer, 0u);
    EXPECT_EQ((*li6)->secondIsomer, 0u);
}

// Regression: the end of the file ends the field being read; its bytes were dropped.
TEST(NuclideTextFile, FieldCutOffByTheEndKeepsItsBytesAndTheRestAreEmpty)
{
    // Fields 1 and 2 complete, field 3 without its terminator.
    std::string bytes = std::string("56Fe\x05-60607.163\x05") + "0.26";
    NuclideTextRecord r = ParseNuclideTextRecord(bytes, 0);
    EXPECT_EQ(r.Field(1), "56Fe");
    EXPECT_EQ(r.Field(2), "-60607.163");
    EXPECT_EQ(r.Field(3), "0.26");
    for (int k = 4; k <= kNuclideTextFieldCount; ++k)
        EXPECT_EQ(r.Field(k), "") << k;
    // The last field of a record with no terminator after it, and a first field cut short.
    std::string nineteen;
    // Builds fields 1 to 18 with their terminators, so whatever is appended afterwards is field
    // 19.
    for (int k = 1; k < kNuclideTextFieldCount; ++k)
        nineteen += std::to_string(k) + "\x05";
    EXPECT_EQ(ParseNuclideTextRecord(nineteen + "8.79", 0).Field(19), "8.79");
    EXPECT_EQ(ParseNuclideTextRecord(nineteen, 0).Field(19), "");
    // The mass excess starts at offset 5, after "56Fe" and its terminator, so offset 11 is its
    // decimal point. Reading does not look back for the start of a record, and ".163" becomes
    // field 1.
    EXPECT_EQ(ParseNuclideTextRecord(bytes, 11).Field(1), ".163");
    EXPECT_EQ(ParseNuclideTextRecord(bytes, 11).Field(2), "0.26");

    // The file reader agrees with the in-memory one.
    fixtures::TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "atomesw.if1", bytes));
    EXPECT_EQ(*ReadNuclideTextRecord(dir / "atomesw.if1", 0), r);
    // A record that starts in the middle reads from there.
    EXPECT_EQ(ReadNuclideTextRecord(dir / "atomesw.if1", 5)->Field(1), "-60607.163");
    // At or past the end: empty fields, not an error.
    EXPECT_EQ(*ReadNuclideTextRecord(dir / "atomesw.if1", bytes.size()), NuclideTextRecord{});
    // 2^31 does not fit a signed 32-bit number, so the offset must not pass through one on its way
    // to the file.
    EXPECT_EQ(*ReadNuclideTextRecord(dir / "atomesw.if1", 1u << 31), NuclideTextRecord{});
    EXPECT_EQ(ParseNuclideTextRecord(bytes, 1000), NuclideTextRecord{});
    EXPECT_FALSE(ReadNuclideTextRecord(dir / "missing.if1", 0));
}

TEST(NuclideTextFile, FieldAccessIsBounded)
{
    NuclideTextRecord r;
    r.SetField(19, "last");
    r.SetField(0, "ignored");
    // Valid field numbers are 1 to 19. Writing outside them does nothing, and reading there gives
    // an empty text.
    r.SetField(20, "ignored");
    EXPECT_EQ(r.Field(19), "last");
    EXPECT_EQ(r.Field(0), "");
    EXPECT_EQ(r.Field(20), "");
    EXPECT_EQ(r.Field(-1), "");
}

TEST(NuclideTextFile, WriterRefusesTheTerminatorInAField)
{
    NuclideTextRecord r;
    // Written as it is, the terminator would split field 9 in two and shift the fields after it by
    // one when read back.
    r.SetField(9, "1/2\x05+");
    Result<std::string> encoded = EncodeNuclideTextRecord(r);
    ASSERT_FALSE(encoded);
    EXPECT_EQ(encoded.error().where, "field 9");

    fixtures::TempDir dir;
    Status s = WriteNuclideTextFiles(dir / "atomesw.if1", dir / "pointerw.if1", {std::nullopt, r});
    ASSERT_FALSE(s);
    // The writer counts records from 0, so r behind the empty entry is record 1.
    EXPECT_NE(s.error().where.find("record 1"), std::string::npos);
    // The refusal has to come before the text file is put in place, so a bad record leaves no
    // half-written output there.
    EXPECT_FALSE(std::filesystem::exists(dir / "atomesw.if1"));
}

}  // namespace
}  // namespace vtr
