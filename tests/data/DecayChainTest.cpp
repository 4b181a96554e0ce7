/*
 * Tests reading a decay table, looking a nuclide up in it, stepping to the daughter a decay code
 * gives, and collecting a whole chain from those steps. Several tests send their table through a
 * file, and the writer demands that A does not decrease, so the record lists put light nuclides
 * first. Order matters among records of equal A and Z too: a lookup takes the first, which is why
 * an isomer is listed after its ground state.
 */
#include "data/DecayTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using fixtures::TempDir;
using Nuclide = std::pair<int, int>;  // A, Z

// Code 0 leads to no daughter, so codes left out add nothing to a chain. The isomers below are
// built with class 4, which keeps them unequal to a ground state of the same A and Z.
DecayRecord Rec(int a, int z, int first, int second = 0, int third = 0, int decayClass = 1)
{
    return {.a = a, .z = z, .decayClass = decayClass, .codes = {first, second, third}};
}

// The records as the program sees them: written to a file and read back.
std::vector<DecayRecord> WrittenAndRead(const std::vector<DecayRecord>& records)
{
    TempDir dir;
    const std::filesystem::path file = dir / "atofil.if1";
    const Status written = WriteDecayTable(file, records);
    // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and would not
    // compile in a function that returns a vector. A failure is recorded and the caller gets an
    // empty table.
    EXPECT_TRUE(written) << (written ? "" : written.error().Message());
    Result<std::vector<DecayRecord>> read = ReadDecayTable(file);
    EXPECT_TRUE(read) << (read ? "" : read.error().Message());
    return read ? *read : std::vector<DecayRecord>{};
}

// Drops the class and the codes, so a ground state and its isomer give the same pair.
std::vector<Nuclide> Nuclides(const std::vector<DecayRecord>& records)
{
    std::vector<Nuclide> out;
    for (const DecayRecord& r : records)
        out.emplace_back(r.a, r.z);
    return out;
}

TEST(DecayChain, ReaderKeepsOnlyWholeRecords)
{
    const std::vector<DecayRecord> records = {
        Rec(1, 0, 1),
        Rec(238, 92, 23, 24, 2, 3),
        // The extremes of the signed fields come back with their sign.
        Rec(0x7FFF, -32768, -128, 127, -1, -1),
    };
    // A record takes 8 bytes, so the three fill 24. At 23 bytes the last one is cut and two remain
    // (23 / 8 = 2); at 7 none is whole, yet the read still succeeds with an empty table.
    const struct {
        std::uintmax_t size;
        std::size_t records;
    } cases[] = {{24, 3}, {23, 2}, {17, 2}, {16, 2}, {15, 1}, {8, 1}, {7, 0}, {1, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        TempDir dir;
        const std::filesystem::path file = dir / "atofil.if1";
        ASSERT_TRUE(WriteDecayTable(file, records));
        std::filesystem::resize_file(file, c.size);
        Result<std::vector<DecayRecord>> read = ReadDecayTable(file);
        ASSERT_TRUE(read) << read.error().Message();
        EXPECT_EQ(*read, std::vector<DecayRecord>(records.begin(), records.begin() + c.records));
    }
}

TEST(DecayChain, ReaderRefusesAMissingOrOversizedFile)
{
    TempDir dir;
    EXPECT_FALSE(ReadDecayTable(dir / "absent.if1"));
    EXPECT_FALSE(ReadDecayTable(dir.path()));  // a folder is no table

    const std::filesystem::path big = dir / "big.if1";
    ASSERT_TRUE(WriteDecayTable(big, {Rec(1, 0, 1)}));
    // Growing the one-record file is enough, since the size decides: the same contents are
    // accepted below at exactly the ceiling.
    std::filesystem::resize_file(big, kMaxDecayTableBytes + 1);
    const Result<std::vector<DecayRecord>> read = ReadDecayTable(big);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().file.find("big.if1"), std::string::npos);

    std::filesystem::resize_file(big, kMaxDecayTableBytes);
    const Result<std::vector<DecayRecord>> atCeiling = ReadDecayTable(big);
    ASSERT_TRUE(atCeiling);
    EXPECT_EQ(atCeiling->size(), kMaxDecayTableBytes / kDecayRecordSize);
}

TEST(DecayChain, FindTakesTheFirstMatchAndStopsAtAGreaterA)
{
    // Not sorted at the end, which the writer refuses: built in memory. The search must give up
    // at A=12 and never see the A=11 record behind it.
    const std::vector<DecayRecord> table = {
        Rec(10, 5, 30, 0, 0, 8),
        Rec(11, 5, 8, 0, 0, 1),   // ground state
        Rec(11, 5, 16, 0, 0, 4),  // its isomer
        Rec(12, 6, 30, 0, 0, 8),
        Rec(11, 6, 8, 0, 0, 1),
    };
    // Misses end in different places: {9, 5} stops at the first record, {10, 6} at A=11, {11, 6}
    // at A=12, and {13, 6} runs through to the end.
    const struct {
        int a, z;
        std::optional<std::size_t> index;
    } cases[] = {
        {10, 5, 0}, {11, 5, 1}, {12, 6, 3},
        {11, 6, std::nullopt},  // behind a greater A
        {10, 6, std::nullopt}, {13, 6, std::nullopt}, {9, 5, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A=" << c.a << " Z=" << c.z);
        const std::optional<DecayRecord> found = FindDecayRecord(table, c.a, c.z);
        ASSERT_EQ(found.has_value(), c.index.has_value());
        if (c.index) {
            EXPECT_EQ(*found, table[*c.index]);
        }
    }
    EXPECT_FALSE(FindDecayRecord({}, 10, 5));
}

TEST(DecayChain, DaughterOfEachCodeMovesAAndZ)
{
    const DecayRecord parent = Rec(100, 50, 0);
    std::vector<DecayRecord> records;
    // Every nuclide within reach of the parent, so only a code's change decides its daughter.
    for (int a = 80; a <= 100; ++a)
        for (int z = 40; z <= 52; ++z)
            records.push_back(a == 100 && z == 50 ? parent : Rec(a, z, 30));
    // Class 4 against the parent's class 1 makes the two unequal, so the last check can tell that
    // the ground state was returned. A=100 is the highest mass in the loop, so appending here
    // keeps the table sorted.
    records.push_back(Rec(100, 50, 16, 0, 0, 4));  // an isomer of the parent, after it
    const std::vector<DecayRecord> table = WrittenAndRead(records);

    // Alpha takes 100/50 to 96/48. Neon 25 leads to 75/40, where Z is inside the grid but A lies
    // below its lowest, 80.
    const struct {
        int code;
        std::optional<Nuclide> daughter;
    } cases[] = {
        {kDecayCodeBetaMinus, Nuclide{100, 51}},
        {kDecayCodeBetaMinusNeutron, Nuclide{99, 51}},
        {kDecayCodeBetaMinusTwoNeutrons, Nuclide{98, 51}},
        {kDecayCodeElectronCapture, Nuclide{100, 49}},
        {kDecayCodeBetaPlusProton, Nuclide{99, 48}},
        {kDecayCodeNeutron, Nuclide{99, 50}},
        {kDecayCodeAlpha, Nuclide{96, 48}},
        {kDecayCodeCarbon14, Nuclide{86, 44}},
        {kDecayCodeNeon25, std::nullopt},  // A-25, Z-10: below the table
        // The nuclide itself, its ground state.
        {kDecayCodeIsomericTransition, Nuclide{100, 50}},
        {31, Nuclide{100, 50}},
        {-7, Nuclide{100, 50}},
        // No daughter.
        {kDecayCodeNone, std::nullopt},
        {kDecayCodeFission, std::nullopt},
        {kDecayCodeStable, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<DecayRecord> daughter = DaughterOf(table, parent, c.code);
        ASSERT_EQ(daughter.has_value(), c.daughter.has_value());
        if (c.daughter) {
            EXPECT_EQ(Nuclide(daughter->a, daughter->z), *c.daughter);
            // Compares full records, so for 100/50 the first one in the table is required and not
            // the isomer behind it.
            EXPECT_EQ(*daughter, *FindDecayRecord(table, c.daughter->first, c.daughter->second));
        }
    }
    // From the isomer too, an isomeric transition leads to the ground state.
    EXPECT_EQ(DaughterOf(table, records.back(), kDecayCodeIsomericTransition), parent);
}

TEST(DecayChain, MembersInTheOrderFirstReachedDepthFirst)
{
    // The last case, traced as A/Z: 218/84 goes by alpha to 214/82, by beta to 214/83 and 214/84,
    // by alpha to 210/82, then through 210/83 and 210/84 to 206/82, which is stable. Only then do
    // the second codes left waiting run, the deepest first: 210/83 gives 206/81, 214/83 gives
    // 210/81, and the start gives 218/85, which leads to 218/86. Daughters met again on the way,
    // such as 210/82 from 210/81, are already members and are not added again.
    const struct {
        const char* name;
        std::vector<DecayRecord> records;
        Nuclide start;
        std::vector<Nuclide> members;
    } cases[] = {
        {"the first code's whole sub-chain before the second code's daughter",
         {Rec(96, 48, 30), Rec(100, 50, 1, 23), Rec(100, 51, 1), Rec(100, 52, 30)},
         {100, 50},
         {{100, 50}, {100, 51}, {100, 52}, {96, 48}}},
        {"third code after the second's sub-chain, a zero code skipped",
         {Rec(96, 48, 30), Rec(98, 50, 30), Rec(99, 50, 17), Rec(100, 50, 0, 17, 23)},
         {100, 50},
         {{100, 50}, {99, 50}, {98, 50}, {96, 48}}},
        {"a daughter reached twice is added once, where first reached",
         {Rec(99, 51, 1), Rec(99, 52, 30), Rec(100, 50, 1, 3), Rec(100, 51, 17, 1), Rec(100, 52, 30)},
         {100, 50},
         {{100, 50}, {100, 51}, {99, 51}, {99, 52}, {100, 52}}},
        {"a cycle in the data ends",
         {Rec(100, 50, 1), Rec(100, 51, 8)},
         {100, 50},
         {{100, 50}, {100, 51}}},
        {"a missing daughter ends its branch only",
         {Rec(96, 48, 30), Rec(100, 50, 1, 23)},
         {100, 50},
         {{100, 50}, {96, 48}}},
        {"a stable nuclide is a chain of one", {Rec(100, 50, 30), Rec(100, 51, 30)}, {100, 50}, {{100, 50}}},
        {"fission ends the chain", {Rec(100, 50, 24), Rec(100, 51, 30)}, {100, 50}, {{100, 50}}},
        {"an isomeric transition and unknown codes add nothing",
         {Rec(100, 50, 16, 99, -3), Rec(100, 50, 16, 0, 0, 4)},
         {100, 50},
         {{100, 50}}},
        {"beta minus: Z+1, same A", {Rec(100, 50, 1), Rec(100, 51, 30)}, {100, 50}, {{100, 50}, {100, 51}}},
        {"beta minus delayed neutron: Z+1, A-1",
         {Rec(99, 51, 30), Rec(100, 50, 3)},
         {100, 50},
         {{100, 50}, {99, 51}}},
        {"alpha: Z-2, A-4", {Rec(96, 48, 30), Rec(100, 50, 23)}, {100, 50}, {{100, 50}, {96, 48}}},
        {"carbon 14: Z-6, A-14", {Rec(86, 44, 30), Rec(100, 50, 26)}, {100, 50}, {{100, 50}, {86, 44}}},
        {"a branching chain joining itself",
         {Rec(206, 81, 1), Rec(206, 82, 30), Rec(210, 81, 1), Rec(210, 82, 1), Rec(210, 83, 1, 23),
          Rec(210, 84, 23), Rec(214, 82, 1), Rec(214, 83, 1, 23), Rec(214, 84, 23), Rec(218, 84, 23, 1),
          Rec(218, 85, 23, 1), Rec(218, 86, 23)},
         {218, 84},
         {{218, 84}, {214, 82}, {214, 83}, {214, 84}, {210, 82}, {210, 83}, {210, 84}, {206, 82},
          {206, 81}, {210, 81}, {218, 85}, {218, 86}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DecayRecord> table = WrittenAndRead(c.records);
        const std::optional<DecayRecord> start = FindDecayRecord(table, c.start.first, c.start.second);
        ASSERT_TRUE(start);
        const std::vector<DecayRecord> members = BuildDecayChain(table, *start);
        EXPECT_EQ(Nuclides(members), c.members);
        ASSERT_FALSE(members.empty());
        EXPECT_EQ(members.front(), *start);
    }
}

TEST(DecayChain, StartingFromAnIsomerKeepsItsRecord)
{
    // The chain is started from the isomer's record and not from a lookup, which would return
    // table[0], a stable nuclide with a chain of one. Code 16 points back to 100/50 and adds
    // nothing, then code 1 adds 100/51. Full records are compared because A and Z alone would not
    // show which of the two came first.
    const std::vector<DecayRecord> table =
        WrittenAndRead({Rec(100, 50, 30, 0, 0, 8), Rec(100, 50, 16, 1, 0, 4), Rec(100, 51, 30, 0, 0, 8)});
    const std::vector<DecayRecord> members = BuildDecayChain(table, table[1]);
    // The isomer's own transition leads to its ground state, the same nuclide: not a new member.
    EXPECT_EQ(members, (std::vector<DecayRecord>{table[1], table[2]}));
}

}  // namespace
}  // namespace vtr
