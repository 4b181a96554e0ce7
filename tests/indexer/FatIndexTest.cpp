#include <gtest/gtest.h>

#include "data/BinaryIo.h"
#include "data/FatIndex.h"

#include <cstdint>
#include <limits>
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

std::vector<NuclideRecord> Records(const std::vector<std::pair<int, int>>& zn)
{
    std::vector<fixtures::NuclideRow> rows;
    for (auto [z, n] : zn)
        rows.push_back({z, n, 0, {}});
    return fixtures::MakeNuclideRecords(rows);
}

TEST(FatIndex, EntryIsTheFirstRecordOfEachMassNumber)
{
    // A: 1, 1, 4, 4, 6 -> entries for A = 0..6; A 2, 3 and 5 point to the next heavier record.
    auto fat = BuildFatIndex(Records({{0, 1}, {1, 0}, {2, 2}, {3, 1}, {3, 3}}));
    ASSERT_TRUE(fat);
    EXPECT_EQ(fat->entries, (std::vector<std::int16_t>{0, 0, 2, 2, 2, 4, 4}));
    EXPECT_EQ(DecodeFatIndex(EncodeFatIndex(*fat)), *fat);
    EXPECT_EQ(EncodeFatIndex(*fat).size(), 14u);
}

TEST(FatIndex, BuildRefusesWhatTheFormatCannotHold)
{
    EXPECT_FALSE(BuildFatIndex(Records({{2, 2}, {1, 0}})));       // not sorted by A
    EXPECT_EQ(BuildFatIndex(Records({{500, 255}}))->entries.size(), 756u);  // A of 755 fits
    EXPECT_FALSE(BuildFatIndex(Records({{600, 200}})));           // A of 800 does not
    EXPECT_FALSE(BuildFatIndex(Records({{-5, 1}})));
    // A damaged Z at the ends of its 32 bits: A is still its true sum, far out of range.
    const int maxZ = std::numeric_limits<std::int32_t>::max();
    const int minZ = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(MakeNuclideRecord(maxZ, 255, 0, {}).A(), std::int64_t{maxZ} + 255);
    EXPECT_FALSE(BuildFatIndex(Records({{1, 0}, {maxZ, 255}})));
    EXPECT_FALSE(BuildFatIndex(Records({{minZ, 0}})));
    std::vector<NuclideRecord> many(40000, MakeNuclideRecord(1, 0, 0, {}));
    EXPECT_FALSE(BuildFatIndex(many));  // indexes beyond 16 bits
    EXPECT_TRUE(BuildFatIndex({})->entries.empty());
}

TEST(FatIndex, StartOfIsBounded)
{
    FatIndex fat;
    fat.entries = {0, 0, 3, -7, 9};
    const std::size_t records = 5;
    EXPECT_FALSE(fat.StartOf(0, records));   // A below 1
    EXPECT_EQ(fat.StartOf(1, records), 0u);
    EXPECT_EQ(fat.StartOf(2, records), 3u);
    EXPECT_FALSE(fat.StartOf(3, records));   // negative entry
    EXPECT_FALSE(fat.StartOf(4, records));   // past the last record
    EXPECT_FALSE(fat.StartOf(5, records));   // beyond the entries
    EXPECT_FALSE(fat.StartOf(-1, records));
}

TEST(FatIndex, ReaderKeepsAtMost800Entries)
{
    fixtures::TempDir dir;
    std::string bytes(1000 * 2 + 1, '\0');  // 1000 entries and an odd trailing byte
    for (int a = 0; a < 1000; ++a)
        StoreLe16(bytes.data() + 2 * a, static_cast<std::uint16_t>(a));
    fixtures::WriteRawFile(dir / "Fat.if1", bytes);
    Result<FatIndex> fat = ReadFatIndex(dir / "Fat.if1");
    ASSERT_TRUE(fat);
    EXPECT_EQ(fat->entries.size(), 800u);
    EXPECT_EQ(fat->entries[799], 799);
    EXPECT_EQ(DecodeFatIndex(std::string("\x05\x00\x07", 3)).entries,
              (std::vector<std::int16_t>{5}));
    EXPECT_FALSE(ReadFatIndex(dir / "missing.if1"));
}

TEST(FatIndex, WriteThenReadGivesTheSameIndex)
{
    fixtures::TempDir dir;
    auto fat = BuildFatIndex(Records({{1, 0}, {2, 2}, {26, 30}}));
    ASSERT_TRUE(fat);
    ASSERT_TRUE(WriteFatIndex(dir / "Fat.if1", *fat));
    EXPECT_EQ(*ReadFatIndex(dir / "Fat.if1"), *fat);
    EXPECT_FALSE(WriteFatIndex(dir / "missing" / "Fat.if1", *fat));
}

}  // namespace
}  // namespace vtr
