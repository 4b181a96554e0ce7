// Reading the NUBASE2020 table: columns as the evaluators wrote them, every malformed line an
// error with its line number, the states the chart keeps, and the decay-mode column.
#include "tools/sampledata/NubaseDecayModes.h"
#include "tools/sampledata/NubaseTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace vtr::sample {
namespace {

// Parsing goes by fixed columns, so the blanks in these two lines are data. Counted from 0,
// columns 0-2 hold A, 4-6 Z, 7 the state index, 11-15 the label, 18-30 the mass excess and 114-117
// the discovery year. The error cases cut kFe56 at these offsets; a blank added or lost would
// shift what they damage.
const std::string kFe56 =
    "056 0260   56Fe   -60607.16       0.27                                stbl              0+            11          1923 IS=91.754 106";
const std::string kSc56m =
    "056 0211   56Sc m -25520#       280#          0#       100#        *   75     ms 6      (6+,5+)       11          2004 B-=100;B-n>12;B-2n ?";

TEST(NubaseTable, ColumnsAsWritten)
{
    // One line ends in CR LF and the next in LF alone. The decay column runs to the end of the
    // line, so a carriage return left on would show in decayModes of the first state.
    auto table = ParseNubaseTable("# header\n" + kFe56 + "\r\n" + kSc56m + "\n", "t");
    ASSERT_TRUE(table) << table.error().Message();
    ASSERT_EQ(table->size(), 2u);
    const NubaseState& fe = (*table)[0];
    EXPECT_EQ(fe.line, 2);
    EXPECT_EQ(fe.a, 56);
    EXPECT_EQ(fe.z, 26);
    EXPECT_EQ(fe.n, 30);
    EXPECT_EQ(fe.index, 0);
    EXPECT_EQ(fe.symbol, "Fe");
    EXPECT_EQ(fe.massExcess, "-60607.16");
    EXPECT_EQ(fe.massExcessUncertainty, "0.27");
    EXPECT_FALSE(fe.massFromSystematics);
    EXPECT_TRUE(fe.IsStable());
    EXPECT_EQ(fe.spinParity, "0+");
    EXPECT_EQ(fe.ensdfYear, "11");
    EXPECT_EQ(fe.discoveryYear, "1923");
    EXPECT_EQ(fe.decayModes, "IS=91.754 106");

    const NubaseState& sc = (*table)[1];
    EXPECT_EQ(sc.index, 1);
    EXPECT_EQ(sc.letter, 'm');
    // A '#' is taken off the number and kept as a flag, so "-25520#" gives the text "-25520" and
    // sets massFromSystematics; the excitation energy has a flag of its own. Numbers stay text,
    // which keeps the digits as written.
    EXPECT_EQ(sc.massExcess, "-25520");
    EXPECT_EQ(sc.massExcessUncertainty, "280");
    EXPECT_TRUE(sc.massFromSystematics);
    EXPECT_EQ(sc.excitation, "0");
    EXPECT_TRUE(sc.excitationFromSystematics);
    EXPECT_TRUE(sc.orderUncertain);
    EXPECT_FALSE(sc.orderReversed);
    EXPECT_EQ(sc.halfLife, "75");
    EXPECT_EQ(sc.halfLifeUnit, "ms");
    EXPECT_EQ(sc.halfLifeUncertainty, "6");
    EXPECT_EQ(sc.spinParity, "(6+,5+)");
}

TEST(NubaseTable, AMalformedLineIsAnErrorWithItsLineNumber)
{
    // Each replacement is as long as what it cuts out, so the later columns stay in place. The
    // label "57Fe" is well formed by itself and fails only against the 56 in the mass number
    // column.
    const struct {
        const char* what;
        std::string line;
    } cases[] = {
        {"mass number", "05x" + kFe56.substr(3)},
        {"proton number", kFe56.substr(0, 4) + "0x6" + kFe56.substr(7)},
        {"state index", kFe56.substr(0, 7) + "x" + kFe56.substr(8)},
        {"N below 0", "001 0260   1Fe" + kFe56.substr(14)},
        {"label", kFe56.substr(0, 11) + "57Fe " + kFe56.substr(16)},
        {"mass excess", kFe56.substr(0, 18) + "  -60607.1x  " + kFe56.substr(31)},
        {"discovery year", kFe56.substr(0, 114) + "19x3" + kFe56.substr(118)},
    };
    for (const auto& c : cases) {
        auto table = ParseNubaseTable("# header\n" + kFe56 + "\n" + c.line + "\n", "nubase.txt");
        ASSERT_FALSE(table) << c.what;
        EXPECT_EQ(table.error().file, "nubase.txt") << c.what;
        EXPECT_EQ(table.error().where, "line 3") << c.what;
    }
    // A text without a single state is refused too, not returned as an empty table.
    EXPECT_FALSE(ParseNubaseTable("# only comments\n", "t"));
}

TEST(NubaseTable, ChartStatesAreGroundStatesAndTwoIsomers)
{
    // Mercury-204 lists an isomer 2 without an isomer 1; tantalum-180 has four.
    const std::string text =
        "204 0800   204Hg  -24690.1        0.5                                 stbl              0+            10          1920 IS=6.82 4\n"
        "204 0802   204Hgn -17464.0        0.5      7226.08       0.17        ~485     ns        22+                       2015 IT=100\n"
        "180 0730   180Ta  -48933.6        2.1                                   8.154  h 0.006  1+            15          1938 EC=85 3;B-=15 3\n"
        "180 0731   180Tam -48858.3        1.6        75.3        1.4     RQ   stbl       >45 Py 9-            15          1940 IS=0.01201 32;B- ?\n"
        "180 0732   180Tan -47481.2        2.1      1452.39       0.22          31.2   us 1.4    15-           15          1996 IT=100\n"
        "180 0733   180Tap -45254.7        2.3      3678.9        1.0            2.0   us 0.5    (22-)         15          2000 IT=100\n";
    // The parser accepts mass 204 before 180; the order is checked only in ChartStates.
    auto all = ParseNubaseTable(text, "t");
    ASSERT_TRUE(all) << all.error().Message();
    // Out of mass order: refused.
    EXPECT_FALSE(ChartStates(*all));

    auto sorted = ParseNubaseTable(text.substr(text.find("180 0730")) + text.substr(0, text.find("180 0730")), "t");
    ASSERT_TRUE(sorted);
    auto chart = ChartStates(*sorted);
    ASSERT_TRUE(chart) << chart.error().Message();
    std::vector<std::pair<int, int>> kept;
    for (const NubaseState& s : *chart)
        kept.emplace_back(s.a, s.index);
    // Index 3 of tantalum-180 is dropped, and mercury-204 keeps its index 2: a gap is not closed
    // by renumbering.
    EXPECT_EQ(kept, (std::vector<std::pair<int, int>>{{180, 0}, {180, 1}, {180, 2}, {204, 0}, {204, 2}}));

    // An isomer without its ground state.
    auto orphan = ParseNubaseTable(text.substr(text.find("204 0802"), text.find("180 0730") - text.find("204 0802")), "t");
    ASSERT_TRUE(orphan);
    auto refused = ChartStates(*orphan);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().where, "line 1");
}

TEST(NubaseDecayModes, EntriesAsWritten)
{
    // IS goes to abundance, the rest to decays in written order. "p=?" reads like "p ?", the
    // bracket after B- is dropped, '#' sets the last member, and "B+p ? 2p ?" gives two entries
    // although no ';' divides them. A is listed twice and stays twice.
    auto modes = ParseNubaseDecayModes("IS=99.2742 10;A=100;SF=5.44e-5 7;B-n>12;IT~100;B+ ?;p=?;"
                                       "B-=100[gs=0,m=100];A=3.310e-5#;B+p ? 2p ?");
    ASSERT_TRUE(modes) << modes.error().why;
    ASSERT_TRUE(modes->abundance);
    EXPECT_EQ(modes->abundance->value, "99.2742");
    EXPECT_EQ(modes->abundance->uncertainty, "10");
    const std::vector<NubaseDecay> expected{
        {"A", '=', "100", ""},          {"SF", '=', "5.44e-5", "7"}, {"B-n", '>', "12", ""},
        {"IT", '~', "100", ""},         {"B+", '?', "", ""},         {"p", '?', "", ""},
        {"B-", '=', "100", ""},         {"A", '=', "3.310e-5", "", true},
        {"B+p", '?', "", ""},           {"2p", '?', "", ""},
    };
    EXPECT_EQ(modes->decays, expected);

    for (const char* bad : {"B-=abc", "=100", "B-=100[gs=0"})
        EXPECT_FALSE(ParseNubaseDecayModes(bad)) << bad;
    // An empty column is valid and gives no decays, unlike a damaged one.
    EXPECT_TRUE(ParseNubaseDecayModes("")->decays.empty());
}

TEST(NubaseDecayModes, StrongestFirstUnknownLast)
{
    // Intensities compare as numbers: 85, 15, 0.25, then 4.7e-9, where a limit ranks by its value.
    // Compared as text, "4.7e-9" would come before "15". B- has no value and goes last although it
    // is written first.
    auto modes = ParseNubaseDecayModes("B- ?;IT=0.25 3;EC=85 3;SF<4.7e-9;A=15 3");
    ASSERT_TRUE(modes);
    std::vector<std::string> order;
    for (const NubaseDecay& d : DecaysByIntensity(modes->decays))
        order.push_back(d.mode);
    EXPECT_EQ(order, (std::vector<std::string>{"EC", "A", "IT", "SF", "B-"}));
}

// The whole table reads, and every state index is counted as the file has it.
TEST(NubaseTable, TheWholeTableReads)
{
    const std::filesystem::path file = std::filesystem::path(VANTREL_SAMPLEDATA_DIR) / "nubase_4.mas20.txt";
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<char, int> linesByIndex;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t eol = text.find('\n', at);
        const std::string line = text.substr(at, eol == std::string::npos ? std::string::npos : eol - at);
        at = eol == std::string::npos ? text.size() : eol + 1;
        // Counts the index column straight from the text, independently of the parser. The size
        // test keeps line[7] in range on short lines.
        if (line.size() > 7 && line[0] != '#')
            ++linesByIndex[line[7]];
    }
    auto table = ReadNubaseTable(file);
    ASSERT_TRUE(table) << table.error().Message();
    std::map<char, int> statesByIndex;
    for (const NubaseState& s : *table) {
        ++statesByIndex[static_cast<char>('0' + s.index)];
        EXPECT_TRUE(ParseNubaseDecayModes(s.decayModes)) << "line " << s.line;
    }
    EXPECT_EQ(statesByIndex, linesByIndex);
    // A fixed count of ground states catches a loss that hits both tallies alike, such as a
    // cut-off file.
    EXPECT_EQ(statesByIndex['0'], 3558);
}

}  // namespace
}  // namespace vtr::sample
