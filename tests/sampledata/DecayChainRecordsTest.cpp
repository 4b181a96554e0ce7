/*
 * Checks how decay modes of the NUBASE table become numeric decay codes, and how up to three of
 * these codes make one record per state. The mode-to-code mapping is tested on its own first, then
 * records built from hand-made states, then the same functions on the bundled table. That table is
 * read and reduced to its chart states once per suite, and the tests of the fixture share the two
 * lists without changing them. The last test also writes the records to a temporary folder, so the
 * way from table text to file is covered.
 */
#include "tools/sampledata/DecayChainRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "tests/fixtures/TempDir.h"
#include "tools/sampledata/NubaseDecayModes.h"

namespace vtr::sample {
namespace {

const std::filesystem::path kNubase =
    std::filesystem::path(VANTREL_SAMPLEDATA_DIR) / "nubase_4.mas20.txt";

TEST(DecayChainRecords, EachModeTakesTheCodeOfItsDecay)
{
    // The codes are written as plain numbers, so a renumbered mapping fails here even if its named
    // constants moved along with it. Two modes may share a code when they lead to the same
    // daughter: B-p gains a proton and loses one, so Z stays and A drops by one, as with n, and
    // both give 17.
    const struct {
        const char* mode;
        int code;
    } cases[] = {
        {"B-", 1},      {"2B-", 2},     {"B-n", 3},     {"B-2n", 4},     {"B-3n", 5},
        {"B-SF", 6},    {"B-A", 7},     {"B+", 8},      {"EC+B+", 8},    {"2B+", 9},
        {"e+", 10},     {"B+p", 11},    {"B+2p", 12},   {"B+A", 13},     {"B+SF", 14},
        {"EC", 15},     {"IT", 16},     {"n", 17},      {"2n", 18},      {"3n", 19},
        {"p", 21},      {"2p", 22},     {"A", 23},      {"SF", 24},      {"12C", 25},
        {"14C", 26},    {"20O", 27},    {"24Ne", 28},   {"24Ne+26Ne", 28}, {"25Ne", 29},
        // Same daughter as neutron emission, another kind of decay.
        {"B-d", 18},    {"B-t", 19},    {"B-p", 17},
        // No code has their change, or they name no single daughter.
        {"B-4n", 0},    {"B+3p", 0},    {"B+pA", 0},    {"d", 0},        {"3H", 0},
        {"3He", 0},     {"3p", 0},      {"18O", 0},     {"20Ne", 0},     {"22Ne", 0},
        {"23F", 0},     {"28Mg", 0},    {"30Mg", 0},    {"32Si", 0},     {"34Si", 0},
        {"28Mg+30Mg", 0}, {"B", 0},
        // Not a decay, or not in the table.
        {"IS", 0},      {"b-", 0},      {"", 0},        {"4n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(DecayCodeOfMode(c.mode), c.code);
    }
}

// Prints the mapping; run with --gtest_filter=*MappingTable* to see it.
TEST(DecayChainRecords, MappingTableCodesLeadToTheDecaysDaughter)
{
    // Holds views of the mode names, not copies, so the mapping's own text must stay in place
    // while the loop runs.
    std::set<std::string_view> seen;
    for (const NubaseModeCode& m : NubaseModeCodes()) {
        SCOPED_TRACE(std::string(m.mode));
        EXPECT_TRUE(seen.insert(m.mode).second) << "listed twice";
        // The temporary strings live until the end of this call, so their c_str() pointers are
        // valid while printf reads them.
        std::printf("%-10s %4s %4s %3d\n", std::string(m.mode).c_str(),
                    m.hasChange ? std::to_string(m.dA).c_str() : "-",
                    m.hasChange ? std::to_string(m.dZ).c_str() : "-", m.code);
        if (!m.hasChange) {
            // Only fission has a code without a daughter.
            EXPECT_EQ(m.code, m.mode == "SF" ? kDecayCodeFission : kDecayCodeNone);
            continue;
        }
        // A coded mode must agree with its code's effect in both the A and the Z change, otherwise
        // a chain would step to the wrong nuclide.
        if (m.code != kDecayCodeNone) {
            const DecayCodeEffect& e = EffectOfDecayCode(m.code);
            EXPECT_TRUE(e.hasDaughter);
            EXPECT_EQ(e.dA, m.dA);
            EXPECT_EQ(e.dZ, m.dZ);
            continue;
        }
        // A mode left without a code: truly no code has its change.
        for (int code = 0; code <= kLastDecayCode; ++code) {
            // The daughter flag is tested together with the changes, so a code without a daughter
            // can't count as a match through the numbers in its dA and dZ.
            const DecayCodeEffect& e = EffectOfDecayCode(code);
            EXPECT_FALSE(e.hasDaughter && e.dA == m.dA && e.dZ == m.dZ) << "code " << code << " fits";
        }
    }
}

// Builds a state with the fields these tests use. The line is fixed at 7, which is what the error
// tests look for, and N follows from A and Z. The index keeps its default, so a test that needs an
// excited state sets it afterwards.
NubaseState State(int a, int z, std::string halfLife, std::string modes)
{
    NubaseState s;
    s.line = 7;
    s.a = a;
    s.z = z;
    s.n = a - z;
    s.halfLife = std::move(halfLife);
    s.decayModes = std::move(modes);
    return s;
}

TEST(DecayChainRecords, RecordsTakeTheThreeStrongestCodedModes)
{
    // Codes come in order of falling intensity, with unknown intensities last: "p ?;B+=100;B+p=1"
    // gives 8, 11, 21. An uncoded mode takes no slot: of the six in "uncoded modes skipped", B-4n
    // and 3H drop out, B-, B-n and B-2n fill the record and B-3n is cut as the fourth. A stable
    // state gets 30 alone, even where a possible decay is listed.
    const struct {
        const char* name;
        NubaseState state;
        std::array<int, 3> codes;
    } cases[] = {
        // Intensities 100, 5.44e-5, 2.2e-10: written in that order, also sorted.
        {"238U", State(238, 92, "4.463", "IS=99.2742 10;A=100;SF=5.44e-5 7;2B-=2.2e-10 3"), {23, 24, 2}},
        {"56Fe stable", State(56, 26, "stbl", "IS=91.754 106"), {30, 0, 0}},
        {"stable with possible decays", State(180, 74, "stbl", "IS=0.12 1;A ?"), {30, 0, 0}},
        {"60Co", State(60, 27, "5.2714", "B-=100"), {1, 0, 0}},
        {"180Ta", State(180, 73, "8.154", "EC=85 3;B-=15 3"), {15, 1, 0}},
        {"242Am m", State(242, 95, "141", "IT=99.55 2;A=0.45 2;SF<4.7e-9"), {16, 23, 24}},
        {"weaker written first", State(10, 5, "1", "B-n=3;B-=97"), {1, 3, 0}},
        {"unknown intensities last", State(10, 5, "1", "p ?;B+=100;B+p=1"), {8, 11, 21}},
        {"uncoded modes skipped", State(10, 5, "1", "B-4n=50;B-=30;3H=10;B-n=5;B-2n=4;B-3n=1"), {1, 3, 4}},
        {"nothing coded", State(10, 5, "1", "B-4n=50;d=50"), {0, 0, 0}},
        {"no modes", State(10, 5, "1", ""), {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The class 5 has no link to the states; it only has to come back unchanged in the record.
        Result<DecayRecord> r = MakeDecayRecord(c.state, 5);
        ASSERT_TRUE(r) << r.error().Message();
        EXPECT_EQ(r->a, c.state.a);
        EXPECT_EQ(r->z, c.state.z);
        EXPECT_EQ(r->decayClass, 5);
        EXPECT_EQ(r->codes, c.codes);
    }
}

TEST(DecayChainRecords, AnUnreadableModeColumnNamesTheLine)
{
    // The intensity "abc" is no number, so the whole record is refused instead of the mode being
    // dropped. The place in the error comes from the state's line field, set to 7 by State.
    Result<DecayRecord> r = MakeDecayRecord(State(10, 5, "1", "B-=abc"), 2);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().where, "line 7");
}

TEST(DecayChainRecords, ClassesMustMatchTheStates)
{
    // States and classes are paired by position: the neutron gets class 2 and the hydrogen state
    // class 8.
    const std::vector<NubaseState> states = {State(1, 0, "613.9", "B-=100"), State(1, 1, "stbl", "IS=99.9855 78")};
    Result<std::vector<DecayRecord>> r = MakeDecayRecords(states, std::vector<int>{2, 8});
    ASSERT_TRUE(r) << r.error().Message();
    ASSERT_EQ(r->size(), 2u);
    EXPECT_EQ((*r)[0], (DecayRecord{.a = 1, .z = 0, .decayClass = 2, .codes = {1, 0, 0}}));
    EXPECT_EQ((*r)[1], (DecayRecord{.a = 1, .z = 1, .decayClass = 8, .codes = {30, 0, 0}}));

    // One class for two states is refused, since the pairing by position would leave the second
    // state without one.
    EXPECT_FALSE(MakeDecayRecords(states, std::vector<int>{2}));

    // Works on a copy so that the valid pair stays as it was. With index 5 the state has no place
    // among the records, and the error names its line.
    std::vector<NubaseState> withLevel = states;
    withLevel[1].index = 5;
    Result<std::vector<DecayRecord>> level = MakeDecayRecords(withLevel, std::vector<int>{2, 8});
    ASSERT_FALSE(level);
    EXPECT_EQ(level.error().where, "line 7");
}

class RealNubaseTest : public ::testing::Test {
protected:
    // A failed ASSERT only leaves this function and the tests would still run. Both pointers are
    // then still null, which SetUp turns into a failure of each test. The chart states must be
    // taken before the full list is moved from.
    static void SetUpTestSuite()
    {
        auto all = ReadNubaseTable(kNubase);
        ASSERT_TRUE(all) << all.error().Message();
        auto chart = ChartStates(*all);
        ASSERT_TRUE(chart) << chart.error().Message();
        states = new std::vector<NubaseState>(std::move(*all));
        chartStates = new std::vector<NubaseState>(std::move(*chart));
    }
    // Deleting null is harmless, so this also works after a failed setup. Clearing the pointers
    // lets a repeated run in the same process start afresh.
    static void TearDownTestSuite()
    {
        delete states;
        delete chartStates;
        states = chartStates = nullptr;
    }
    void SetUp() override { ASSERT_NE(chartStates, nullptr) << "cannot read " << kNubase; }

    // Looks up one chart state by mass number, charge and isomer index. ASSERT can't be used in a
    // function that returns a value, so a miss is recorded as a failure and the first state is
    // returned to keep the reference valid.
    static const NubaseState& Find(int a, int z, int index)
    {
        auto it = std::find_if(chartStates->begin(), chartStates->end(), [&](const NubaseState& s) {
            return s.a == a && s.z == z && s.index == index;
        });
        EXPECT_NE(it, chartStates->end()) << "A=" << a << " Z=" << z << " i=" << index;
        return it == chartStates->end() ? chartStates->front() : *it;
    }

    // The full table, needed where the modes of every line count; chartStates holds what
    // ChartStates took from it.
    static inline std::vector<NubaseState>* states = nullptr;
    static inline std::vector<NubaseState>* chartStates = nullptr;
};

TEST_F(RealNubaseTest, EveryModeOfTheTableIsInTheMapping)
{
    // Collects each unknown mode once, so one run judges the whole table instead of stopping at
    // the first gap.
    std::set<std::string> unknown;
    for (const NubaseState& s : *states) {
        auto modes = ParseNubaseDecayModes(s.decayModes);
        ASSERT_TRUE(modes) << "line " << s.line << ": " << modes.error().why;
        for (const NubaseDecay& d : modes->decays) {
            const auto all = NubaseModeCodes();
            if (std::none_of(all.begin(), all.end(), [&](const NubaseModeCode& m) { return m.mode == d.mode; }))
                unknown.insert(d.mode);
        }
    }
    // The message is only evaluated when the check fails, so begin() is never dereferenced on an
    // empty set.
    EXPECT_TRUE(unknown.empty()) << "first unmapped mode: " << *unknown.begin();
}

TEST_F(RealNubaseTest, RealLinesGiveTheirCodes)
{
    // The isomers of 242Am show the ranking: a limit such as SF<4.7e-9 ranks by its number, behind
    // A=0.45, and IT=? comes after SF~100.
    const struct {
        int a, z, index;
        std::array<int, 3> codes;
    } cases[] = {
        {238, 92, 0, {23, 24, 2}},  // A=100; SF=5.44e-5; 2B-=2.2e-10
        {56, 26, 0, {30, 0, 0}},    // stbl
        {60, 27, 0, {1, 0, 0}},     // B-=100
        {180, 73, 0, {15, 1, 0}},   // EC=85; B-=15
        {242, 95, 0, {1, 15, 0}},   // B-=82.7; EC=17.3
        {242, 95, 1, {16, 23, 24}}, // IT=99.55; A=0.45; SF<4.7e-9
        {242, 95, 2, {24, 16, 0}},  // SF~100; IT=?
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.z) + " " + std::to_string(c.index));
        Result<DecayRecord> r = MakeDecayRecord(Find(c.a, c.z, c.index), 9);
        ASSERT_TRUE(r) << r.error().Message();
        EXPECT_EQ(r->codes, c.codes);
    }
}

TEST_F(RealNubaseTest, EveryChartStateGivesARecordTheWriterTakes)
{
    // One class for all states will do, because only the codes and the file size are checked.
    std::vector<int> classes(chartStates->size(), 9);
    Result<std::vector<DecayRecord>> records = MakeDecayRecords(*chartStates, classes);
    ASSERT_TRUE(records) << records.error().Message();
    ASSERT_EQ(records->size(), chartStates->size());
    for (std::size_t i = 0; i < records->size(); ++i) {
        const DecayRecord& r = (*records)[i];
        const NubaseState& s = (*chartStates)[i];
        // Checked in both directions: a stable state must have the stable code first, and no
        // unstable state may have it.
        EXPECT_EQ(r.codes[0] == kDecayCodeStable, s.IsStable()) << "line " << s.line;
        // Codes fill from the first: no gap before a code.
        EXPECT_FALSE(r.codes[0] == kDecayCodeNone && r.codes[1] != kDecayCodeNone) << "line " << s.line;
        EXPECT_FALSE(r.codes[1] == kDecayCodeNone && r.codes[2] != kDecayCodeNone) << "line " << s.line;
    }
    fixtures::TempDir dir;
    Status written = WriteDecayTable(dir / "atofil.if1", *records);
    ASSERT_TRUE(written) << written.error().Message();
    // The file holds nothing but records of a fixed size, so any header, separator or lost record
    // would change this product.
    EXPECT_EQ(std::filesystem::file_size(dir / "atofil.if1"), records->size() * kDecayRecordSize);
}

}  // namespace
}  // namespace vtr::sample
