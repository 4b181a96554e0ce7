#include "data/NuclideTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/BinaryIo.h"
#include "data/NuclideTextFile.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using fixtures::NuclideRow;
using fixtures::TempDir;
using fixtures::WriteNuclideTableFixture;

// Bits of the third word that the program never reads: they must not leak into any class.
constexpr std::uint32_t kUnreadBitsOfWord3 = 0x00008FFF;

TEST(NuclideRecordTest, EncodesLittleEndianFieldsInTheirBits)
{
    NuclideRecord r = MakeNuclideRecord(26, 30, 2,
        {.decay = 8, .halfLife = 1, .spinParity = 2, .massPrecision = 3, .spin = 4, .parity = 5,
         .extrapolatedMass = 6, .bindingPerA = 7, .discoveryYear = 9, .massExcess = 0xA});
    const std::array<unsigned char, 12> expected = {
        26, 0, 0, 0,            // Z
        30, 0x18, 0x32, 0x54,   // N, decay | half-life, spin-parity | precision, spin | parity
        0x00, 0x20, 0x76, 0xA9  // state 2 in bits 12-14, extrapolated | binding, year | excess
    };
    EXPECT_EQ(EncodeNuclideRecord(r), expected);
    EXPECT_EQ(DecodeNuclideRecord(expected), r);
    std::array<char, 12> asRead;  // as a stream read gives it
    std::copy(expected.begin(), expected.end(), asRead.begin());
    EXPECT_EQ(DecodeNuclideRecord(asRead), r);
    EXPECT_EQ(r.N(), 30);
    EXPECT_EQ(r.A(), 56);
    EXPECT_EQ(r.State(), 2);
}

TEST(NuclideRecordTest, MakeKeepsEachFieldToItsWidth)
{
    NuclideRecord r = MakeNuclideRecord(1, 0x1FF, 9, {.decay = 0x13});
    EXPECT_EQ(r.N(), 0xFF);
    EXPECT_EQ(r.State(), 1);
    EXPECT_EQ(r.DecayClass(), 3);
    EXPECT_EQ(r.HalfLifeClass(), 0);
}

// Two records whose fields all differ, so a mode that reads the wrong nibble shows up.
// The first record is an isomer with junk in the unread bits.
struct ModeCase {
    int mode;
    int classOfFirst;
    int classOfSecond;
};

TEST(NuclideColourClassTest, EachDisplayModeReadsItsOwnNibble)
{
    NuclideRecord first = MakeNuclideRecord(50, 255, 1,
        {.decay = 1, .halfLife = 2, .spinParity = 3, .massPrecision = 4, .spin = 5, .parity = 6,
         .extrapolatedMass = 7, .bindingPerA = 8, .discoveryYear = 9, .massExcess = 15});
    first.word3 |= kUnreadBitsOfWord3;
    NuclideRecord second = MakeNuclideRecord(50, 70, 0,
        {.decay = 15, .halfLife = 9, .spinParity = 8, .massPrecision = 7, .spin = 6, .parity = 5,
         .extrapolatedMass = 4, .bindingPerA = 3, .discoveryYear = 2, .massExcess = 1});
    second.word3 |= kUnreadBitsOfWord3;

    const ModeCase cases[] = {
        {0, 1, 0},   // decay mode; class 15 is outside the legend
        {1, 2, 9},   // half-life
        {2, 3, 8},   // spin and parity
        {3, 5, 6},   // spin: bits 24-27, after the precision nibble
        {4, 6, 5},   // parity
        {5, 4, 7},   // mass precision: bits 20-23
        {10, 7, 4},  // extrapolated mass
        {11, 8, 3},  // binding energy per A
        {12, 9, 2},  // year of discovery
        {13, 0, 1},  // mass excess
        {6, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 0, 0},  // unused modes have no source
        {-1, 0, 0}, {15, 0, 0}, {99, 0, 0},
        {14, 0, 0},  // complementary colouring without loaded entries
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE("display mode " + std::to_string(c.mode));
        EXPECT_EQ(NuclideColourClass(first, 0, c.mode, nullptr), c.classOfFirst);
        EXPECT_EQ(NuclideColourClass(second, 0, c.mode, nullptr), c.classOfSecond);
    }
}

TEST(NuclideColourClassTest, ClassesAboveNineAreNoClass)
{
    for (int cls = 10; cls <= 15; ++cls) {
        NuclideRecord r = MakeNuclideRecord(1, 1, 0, {.halfLife = static_cast<std::uint8_t>(cls)});
        EXPECT_EQ(NuclideColourClass(r, 0, 1, nullptr), 0) << "class " << cls;
    }
}

TEST(NuclideColourClassTest, ComplementaryModeTakesEntryOfTheRecordIndex)
{
    const ComplementaryEntries entries = {
        {65530, 3}, {400, 9}, {65530, 0}, {65530, 10}, {65530, 0xFF}, {65530, 0x80}, {65530, 1},
    };
    // An isomer whose own nibbles would all give class 5: mode 14 must ignore them.
    NuclideRecord isomer = MakeNuclideRecord(26, 30, 1,
        {5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    struct Case {
        std::size_t index;
        int expected;
        const char* why;
    };
    const Case cases[] = {
        {0, 3, "class of entry 0"},
        {1, 9, "class of entry 1, whatever its text"},
        {2, 0, "class byte 0"},
        {3, 0, "class byte 10 is outside 1..9"},
        {4, 0, "class byte 0xFF is -1 as a signed byte"},
        {5, 0, "class byte 0x80 is -128 as a signed byte"},
        {6, 1, "last loaded entry"},
        {7, 0, "first index beyond the loaded count"},
        {SIZE_MAX, 0, "far beyond the loaded count"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NuclideColourClass(isomer, c.index, kDisplayModeComplementary, &entries), c.expected)
            << c.why;
}

TEST(GlobalChartExclusionTest, IsomersAndSuperheavyPairAreLeftOut)
{
    struct Case {
        int z, n, state;
        bool leftOut;
    };
    const Case cases[] = {
        {26, 30, 0, false}, {26, 30, 1, true}, {26, 30, 2, true}, {26, 30, 4, true},
        {116, 187, 0, true}, {116, 188, 0, true}, {116, 186, 0, false}, {116, 189, 0, false},
        {117, 187, 0, false}, {115, 188, 0, false},
    };
    for (const Case& c : cases) {
        NuclideRecord r = MakeNuclideRecord(c.z, c.n, c.state, {});
        EXPECT_EQ(IsLeftOutOfGlobalChart(r), c.leftOut) << c.z << "/" << c.n << " state " << c.state;
    }
}

TEST(GlobalChartExclusionTest, UnreadBitsDoNotMakeAStateAnIsomer)
{
    NuclideRecord r = MakeNuclideRecord(26, 30, 0, {});
    r.word3 |= kUnreadBitsOfWord3;
    EXPECT_FALSE(IsLeftOutOfGlobalChart(r));
}

class NuclideLookupTest : public ::testing::Test {
protected:
    // Sorted by A with ground states first, except 7Li, deliberately placed after heavier
    // records: a lookup that stops at the first heavier record must not find it.
    void SetUp() override
    {
        m_table = WriteNuclideTableFixture(m_dir.path(), std::vector<NuclideRow>{
            {1, 1, 0, {.decay = 8}},                   // 0: 2H
            {2, 2, 0, {.decay = 8}},                   // 1: 4He
            {6, 6, 0, {.decay = 8}},                   // 2: 12C
            {3, 4, 0, {.decay = 8}},                   // 3: 7Li, out of order
            {26, 30, 0, {.decay = 8, .halfLife = 9}},  // 4: 56Fe
            {26, 30, 1, {.decay = 4, .halfLife = 1}},  // 5: 56Fe first isomer
            {26, 30, 2, {.decay = 4, .halfLife = 2}},  // 6: 56Fe second isomer
            {27, 29, 0, {.decay = 1}},                 // 7: 56Co
            {116, 187, 0, {.decay = 3}},               // 8
            {116, 188, 0, {.decay = 3}},               // 9
        });
    }

    TempDir m_dir;
    std::filesystem::path m_table;
};

TEST_F(NuclideLookupTest, FindsGroundStatesAndStopsAtTheFirstHeavierRecord)
{
    struct Case {
        int z, n;
        bool found;
        std::size_t index;
        const char* why;
    };
    const Case cases[] = {
        {1, 1, true, 0, "first record"},
        {26, 30, true, 4, "ground state, before its isomers"},
        {27, 29, true, 7, "same A as an earlier nuclide"},
        {116, 187, true, 8, "left out of the global chart but in the table"},
        {116, 188, true, 9, "last record"},
        {3, 4, false, 0, "placed after the heavier 12C: the search stopped there"},
        {0, 1, false, 0, "lighter than every nuclide"},
        {26, 31, false, 0, "not in the table"},
        {120, 200, false, 0, "heavier than every nuclide"},
        {26, 30 + 256, false, 0, "N beyond the byte that holds it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto found = FindNuclideRecordWithIndex(m_table, c.z, c.n);
        ASSERT_EQ(found.has_value(), c.found);
        if (c.found) {
            EXPECT_EQ(found->index, c.index);
            EXPECT_EQ(found->record.Z(), c.z);
            EXPECT_EQ(found->record.N(), c.n);
            EXPECT_EQ(found->record.State(), 0);
            EXPECT_EQ(FindNuclideRecord(m_table, c.z, c.n), found->record);
        } else {
            EXPECT_FALSE(FindNuclideRecord(m_table, c.z, c.n).has_value());
        }
    }
}

TEST_F(NuclideLookupTest, WholeWalkKeepsEveryStateInFileOrder)
{
    auto records = ReadNuclideTable(m_table);
    ASSERT_TRUE(records) << records.error().Message();
    ASSERT_EQ(records->size(), 10u);
    EXPECT_EQ((*records)[3].Z(), 3);  // the walk, unlike the lookup, sees the out-of-order record
    EXPECT_EQ((*records)[5].State(), 1);
    EXPECT_EQ((*records)[6].State(), 2);
    EXPECT_EQ((*records)[6].HalfLifeClass(), 2);
    auto count = CountNuclideRecords(m_table);
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, 10u);
}

// Within one mass number the nuclides may come in any order: hydrogen before the neutron,
// krypton-101 after rubidium-101. Every state is found, with its own pointer entry, and a
// nuclide that the table lacks is still not found.
TEST(NuclideTableFileTest, LookupsInATableWithZDescendingWithinA)
{
    TempDir dir;
    const std::filesystem::path table = WriteNuclideTableFixture(dir.path(), std::vector<NuclideRow>{
        {1, 0, 0, {.decay = 8}},   // 0: 1H
        {0, 1, 0, {.decay = 2}},   // 1: the neutron
        {2, 1, 0, {.decay = 8}},   // 2: 3He
        {1, 2, 0, {.decay = 2}},   // 3: 3H
        {38, 63, 0, {.decay = 2}}, // 4: 101Sr
        {37, 64, 0, {.decay = 2}}, // 5: 101Rb
        {37, 64, 1, {.decay = 4}}, // 6: 101Rb, an isomer
        {36, 65, 0, {.decay = 7}}, // 7: 101Kr
    });
    // Entry i of the pointer file is 100 + i.
    std::string pointers;
    for (std::uint32_t i = 0; i < 8; ++i) {
        char p[4];
        StoreLe32(p, 100 + i);
        pointers.append(p, 4);
    }
    fixtures::WriteRawFile(dir / "TamrixW/pointerw.if1", pointers);

    struct Case {
        int z, n;
        std::optional<std::size_t> index;  // of the ground state
        std::uint32_t ground, isomer;      // offsets from the pointer file
    };
    const Case cases[] = {
        {1, 0, 0, 100, 0},  {0, 1, 1, 101, 0},  {2, 1, 2, 102, 0},
        {1, 2, 3, 103, 0},  {38, 63, 4, 104, 0}, {37, 64, 5, 105, 106},
        {36, 65, 7, 107, 0}, {35, 66, std::nullopt, 0, 0}, {1, 1, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.z) + ", " + std::to_string(c.n));
        auto found = SearchNuclideRecord(table, c.z, c.n);
        ASSERT_TRUE(found);
        auto offsets = FindNuclideTextOffsets(table, dir / "TamrixW/pointerw.if1", c.z, c.n);
        ASSERT_TRUE(offsets);
        ASSERT_EQ(found->has_value(), c.index.has_value());
        ASSERT_EQ(offsets->has_value(), c.index.has_value());
        if (!c.index)
            continue;
        EXPECT_EQ((*found)->index, *c.index);
        EXPECT_EQ((*found)->record.Z(), c.z);
        EXPECT_EQ((*found)->record.N(), c.n);
        EXPECT_EQ((*offsets)->ground, c.ground);
        EXPECT_EQ((*offsets)->firstIsomer, c.isomer);
    }
}

TEST(NuclideTableFileTest, MissingFileFindsNothingAndReadsAnError)
{
    TempDir dir;
    std::filesystem::path missing = dir / "TamrixW/col2w.if1";
    EXPECT_FALSE(FindNuclideRecord(missing, 26, 30).has_value());
    auto records = ReadNuclideTable(missing);
    ASSERT_FALSE(records);
    EXPECT_EQ(records.error().file, missing.string());
    EXPECT_FALSE(CountNuclideRecords(missing));
}

TEST(NuclideTableFileTest, EmptyFileHasNoRecords)
{
    TempDir dir;
    fixtures::WriteRawFile(dir / "col2w.if1", "");
    auto records = ReadNuclideTable(dir / "col2w.if1");
    ASSERT_TRUE(records);
    EXPECT_TRUE(records->empty());
    EXPECT_FALSE(FindNuclideRecord(dir / "col2w.if1", 0, 0).has_value());
}

// Regression: a partial trailing record must not be read as a record padded with old or zero
// bytes. Here its first 5 bytes would spell Z = 50, N = 70.
TEST(NuclideTableFileTest, TrailingPartialRecordIsNotARecord)
{
    TempDir dir;
    std::string bytes;
    for (const NuclideRow& row : std::vector<NuclideRow>{{1, 1}, {2, 2}, {50, 60}}) {
        auto b = EncodeNuclideRecord(MakeNuclideRecord(row.z, row.n, row.state, row.classes));
        bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    auto tail = EncodeNuclideRecord(MakeNuclideRecord(50, 70, 0, {}));
    bytes.append(reinterpret_cast<const char*>(tail.data()), 5);
    ASSERT_EQ(bytes.size(), 12u * 3 + 5);
    fixtures::WriteRawFile(dir / "col2w.if1", bytes);

    auto records = ReadNuclideTable(dir / "col2w.if1");
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 3u);
    EXPECT_EQ(*CountNuclideRecords(dir / "col2w.if1"), 3u);
    EXPECT_TRUE(FindNuclideRecord(dir / "col2w.if1", 50, 60).has_value());
    EXPECT_FALSE(FindNuclideRecord(dir / "col2w.if1", 50, 70).has_value());
}

TEST(NuclideTableFileTest, WriteThenReadGivesTheSameRecordsAndLeavesNoTemporaryFile)
{
    TempDir dir;
    NuclideRecord junk = MakeNuclideRecord(92, 146, 0, {.decay = 3, .halfLife = 8});
    junk.word3 |= kUnreadBitsOfWord3;
    const std::vector<NuclideRecord> records = {MakeNuclideRecord(1, 0, 0, {.decay = 2}), junk};
    ASSERT_TRUE(WriteNuclideTable(dir / "col2w.if1", records));
    auto back = ReadNuclideTable(dir / "col2w.if1");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, records);
    EXPECT_EQ(std::filesystem::file_size(dir / "col2w.if1"), 24u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace vtr
