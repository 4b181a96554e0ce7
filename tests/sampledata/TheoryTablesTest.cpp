#include "tools/sampledata/TheoryTables.h"

#include "data/BinaryIo.h"
#include "data/ContourFile.h"
#include "data/TheoryFiles.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace vtr::sample {
namespace {

const std::filesystem::path kDataDir = VANTREL_SAMPLEDATA_DIR;

TEST(TheoryTables, ModelTableFixtureGivesTheoBinBytes)
{
    // Lone CRs, tabs and CR LF, as the real files mix them; listed by Z, not by A.
    const std::string a = "Z   N   M\r1 2 14.95\r\n2\t2\t2.42\r3 0 28.67\r";
    const std::string b = "Z N M\n2 2 2.4249\n2 3 11.23\n\n";
    auto ma = ParseMassModelTable(a, "a.txt");
    auto mb = ParseMassModelTable(b, "b.txt");
    ASSERT_TRUE(ma) << ma.error().Message();
    ASSERT_TRUE(mb) << mb.error().Message();
    auto table = BuildTheoryTable({{{"A", "Au", "first"}, ma->masses}, {{"B", "", "second"}, mb->masses}});
    ASSERT_TRUE(table);
    auto bytes = EncodeTheoryFile(*table, "Theo.bin");
    ASSERT_TRUE(bytes);

    std::string expected;
    expected += '\x02';
    expected += '\x00';
    expected += "A        " + std::string("Au") + std::string(34, ' ') + "first\n";
    expected += "B        " + std::string(36, ' ') + "second\n";
    auto record = [&](int z, int n, std::int32_t m0, std::int32_t m1) {
        expected += static_cast<char>(z);
        expected += static_cast<char>(n);
        char v[4];
        StoreLe32(v, static_cast<std::uint32_t>(m0));
        expected.append(v, 4);
        StoreLe32(v, static_cast<std::uint32_t>(m1));
        expected.append(v, 4);
    };
    record(1, 2, 1495, 0);  // A = 3
    record(3, 0, 2867, 0);
    record(2, 2, 242, 242); // A = 4
    record(2, 3, 0, 1123);  // A = 5
    EXPECT_EQ(*bytes, expected);
}

TEST(TheoryTables, BadModelLinesAreErrorsNamingTheLine)
{
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"Z N M\n8 8\n", "line 2"},
        {"Z N M\n8 8 x\n", "line 2"},
        {"Z N M\n8 8 1.0 2\n", "line 2"},
        {"Z N M\n8 8 1\n\n8 8 2\n", "line 4"},
        {"Z N M\n-1 8 1\n", "line 2"},
        // Z or N near the int's limit: refused before Z + N or a re-keying N + 10 could overflow
        // (the second line would be re-keyed past 2147483647).
        {"Z N M\n8 2147483647 1\n8 2147483640 2\n", "line 2"},
        {"Z N M\n8 8 1\n2147483647 1 2\n", "line 3"},
        {"Z N M\n8 1000 1\n", "line 2"},
        {"8 8 1\n", "line 1"},
        {"", ""},
    };
    for (const Case& c : cases) {
        auto r = ParseMassModelTable(c.text, "m.txt");
        ASSERT_FALSE(r) << c.text;
        EXPECT_EQ(r.error().file, "m.txt");
        EXPECT_EQ(r.error().where, c.where) << c.text;
    }
}

std::vector<std::pair<int, int>> Keys(const std::vector<ModelMass>& masses)
{
    std::vector<std::pair<int, int>> keys;
    for (const ModelMass& m : masses)
        keys.push_back({m.z, m.n});
    return keys;
}

// A table lists its nuclides in its order; in ZThenN order a line whose N is not above the one
// before lost ten neutrons (or tens) and is re-keyed when its place proves a single N keeping its
// last digit, else refused with its line. A key listed twice is refused, never re-keyed.
TEST(TheoryTables, LinesOutOfOrderAreReKeyedOnlyWhenTheirPlaceProvesTheirN)
{
    struct Case {
        LineOrder order;
        const char* text;
        std::vector<std::pair<int, int>> keys;  // as read, when read
        int rekeyed;
        const char* where;  // the error's line, when refused
    };
    const Case cases[] = {
        // "101 140" between 149 and 151 is N = 150.
        {LineOrder::ZThenN, "Z N M\n101 148 77.94\n101 149 77.65\n101 140 79.78\n101 151 79.95\n",
         {{101, 148}, {101, 149}, {101, 150}, {101, 151}}, 1, nullptr},
        // A run: 120 and 121 after 129 are 130 and 131; at a gap the last digit decides (150, 151
        // after 156 are 160, 161 before 162).
        {LineOrder::ZThenN, "Z N M\n102 129 1\n102 120 2\n102 121 3\n102 132 4\n102 156 5\n102 150 6\n102 151 7\n102 162 8\n",
         {{102, 129}, {102, 130}, {102, 131}, {102, 132}, {102, 156}, {102, 160}, {102, 161}, {102, 162}}, 4, nullptr},
        // Re-keyed lines can push the next decade's lost lines out of order too.
        {LineOrder::ZThenN, "Z N M\n114 169 1\n114 160 2\n114 161 3\n114 170 4\n114 171 5\n114 182 6\n",
         {{114, 169}, {114, 170}, {114, 171}, {114, 180}, {114, 181}, {114, 182}}, 4, nullptr},
        // The end of a chain: only the N right after the one before fits.
        {LineOrder::ZThenN, "Z N M\n111 219 1\n111 210 2\n112 144 3\n", {{111, 219}, {111, 220}, {112, 144}}, 1, nullptr},
        {LineOrder::ZThenN, "Z N M\n111 215 1\n111 210 2\n112 144 3\n", {}, 0, "line 3"},
        // 150 after 156 could be 160 or 170 before 175.
        {LineOrder::ZThenN, "Z N M\n112 156 1\n112 150 2\n112 175 3\n", {}, 0, "line 3"},
        // In a run the line that cannot be placed is named: 141 could be 161 or 171.
        {LineOrder::ZThenN, "Z N M\n112 156 1\n112 150 2\n\n112 141 3\n112 175 4\n", {}, 0, "line 5"},
        {LineOrder::ZThenN, "Z N M\n8 8 1\n8 9 2\n8 8 3\n8 19 4\n", {}, 0, "line 4"},  // listed twice
        {LineOrder::ZThenN, "Z N M\n9 8 1\n8 9 2\n", {}, 0, "line 3"},                 // Z goes down
        {LineOrder::AThenZ, "Z N M\n8 8 1\n9 8 2\n8 10 3\n", {{8, 8}, {9, 8}, {8, 10}}, 0, nullptr},
        {LineOrder::AThenZ, "Z N M\n8 10 1\n9 8 2\n", {}, 0, "line 3"},  // A = 18 before A = 17
        {LineOrder::ZChains, "Z N M\n101 129 1\n101 120 2\n101 131 3\n", {{101, 129}, {101, 120}, {101, 131}}, 0, nullptr},
        {LineOrder::ZChains, "Z N M\n102 1 1\n101 2 2\n", {}, 0, "line 3"},
        {LineOrder::ZChains, "Z N M\n101 129 1\n101 120 2\n101 129 3\n", {}, 0, "line 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto table = ParseMassModelTable(c.text, "m.txt", c.order);
        if (c.where) {
            ASSERT_FALSE(table);
            EXPECT_EQ(table.error().file, "m.txt");
            EXPECT_EQ(table.error().where, c.where) << table.error().Message();
            continue;
        }
        ASSERT_TRUE(table) << table.error().Message();
        EXPECT_EQ(Keys(table->masses), c.keys);
        EXPECT_EQ(table->rekeyed, c.rekeyed);
        EXPECT_EQ(table->dataLines, static_cast<int>(c.keys.size()));
    }
}

// The iron chain of AME2020 (MeV) as a small experimental column, and model tables made from it.
TEST(TheoryTables, ATableThatLostSignsOrKeysIsRefusedNamingTheLine)
{
    const MassSurface ame{{{26, 28}, -56.25}, {{26, 29}, -57.48}, {{26, 30}, -60.61},
                          {{26, 31}, -60.18}, {{26, 32}, -62.15}, {{26, 33}, -60.66}};
    std::set<std::pair<int, int>> checked;
    for (const auto& [key, mass] : ame)
        checked.insert(key);
    struct Case {
        const char* text;
        const char* where;  // nullptr: accepted
        const char* why;    // a part of the reason
    };
    const Case cases[] = {
        {"Z N M\n26 28 -56.1\n26 29 -57.6\n26 30 -60.4\n26 31 -60.3\n26 32 -62.0\n26 33 -60.9\n", nullptr, ""},
        // 56Fe lost its sign: the median holds, its chain does not.
        {"Z N M\n26 28 -56.1\n26 29 -57.6\n26 30 60.4\n26 31 -60.3\n26 32 -62.0\n26 33 -60.9\n", "line 4",
         "off the mean of their neighbours"},
        // Every mass at or below -10 MeV lost its sign.
        {"Z N M\n26 28 56.1\n26 29 57.6\n26 30 60.4\n26 31 60.3\n26 32 62.0\n26 33 60.9\n", "line 6",
         "the median |M - AME2020| over 6 masses is 120.7"},
        // A mass far off its chain, as one filed under the wrong N; N 31 listed after N 32.
        {"Z N M\n26 28 -56.1\n26 29 -57.6\n26 30 -60.4\n26 32 -60.3\n26 31 -75.0\n26 33 -60.9\n", "line 6",
         "the furthest, Z 26, N 31 at -75.00 MeV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto table = ParseMassModelTable(c.text, "m.txt", LineOrder::ZChains);
        ASSERT_TRUE(table) << table.error().Message();
        const Status s = ValidateMassModel(table->masses, ame, checked, "m.txt");
        if (!c.where) {
            EXPECT_TRUE(s) << s.error().Message();
            continue;
        }
        ASSERT_FALSE(s);
        EXPECT_EQ(s.error().file, "m.txt");
        EXPECT_EQ(s.error().where, c.where) << s.error().Message();
        EXPECT_NE(s.error().why.find(c.why), std::string::npos) << s.error().Message();
    }
    // Only the chart's nuclides are checked against their neighbours.
    auto lost = ParseMassModelTable("Z N M\n26 28 -56.1\n26 29 -57.6\n26 30 60.4\n26 31 -60.3\n", "m.txt");
    ASSERT_TRUE(lost);
    EXPECT_FALSE(ValidateMassModel(lost->masses, ame, checked, "m.txt"));
    EXPECT_TRUE(ValidateMassModel(lost->masses, ame, {}, "m.txt"));
    EXPECT_FALSE(ValidateMassModel(lost->masses, {}, checked, "m.txt"));  // nothing to compare with
}

TEST(TheoryTables, MassesAreIn10keVAndNeverZero)
{
    struct Case {
        double mev;
        std::int32_t units;
    };
    const Case cases[] = {{-4.84, -484}, {8.07132, 807}, {0.004, 1}, {0.0, 1},
                          {-0.004, -1}, {0.005, 1}, {359.66, 35966}, {-0.006, -1}};
    for (const Case& c : cases) {
        auto v = MassIn10keV(c.mev);
        ASSERT_TRUE(v) << c.mev;
        EXPECT_EQ(*v, c.units) << c.mev;
    }
    EXPECT_FALSE(MassIn10keV(3e7));
}

TEST(TheoryTables, ExperimentalColumnTakesMeasuredGroundStatesOnly)
{
    std::vector<NubaseState> states(4);
    states[0].z = 6; states[0].n = 6; states[0].massExcess = "0.0";
    states[1].z = 6; states[1].n = 7; states[1].massExcess = "3125.00875";
    states[2].z = 6; states[2].n = 7; states[2].index = 1; states[2].massExcess = "3125.0";
    states[3].z = 6; states[3].n = 30; states[3].massExcess = "60000"; states[3].massFromSystematics = true;
    auto masses = ExperimentalMasses(states);
    ASSERT_TRUE(masses);
    ASSERT_EQ(masses->size(), 2u);
    EXPECT_EQ((*masses)[1].n, 7);
    EXPECT_DOUBLE_EQ((*masses)[1].massExcessMeV, 3.12500875);
    states[0].massExcess = "abc";
    EXPECT_FALSE(ExperimentalMasses(states));
}

// A hand-made surface (MeV). Isotopic chain Z = 2 from N = 1:
//  N:  1     2     3     4     5     6     7     8
//  M: 20.0  2.4   9.0  12.0  21.0  19.0  30.0  40.0
// lowest at N = 2; N = 3: S_n 1.47 bound; N = 4: S_n 5.07 bound; N = 5: S_n -0.93 unbound but
// S_2n 4.14; N = 6: S_n 10.07, S_2n 9.14 bound; N = 7: S_n -2.93, S_2n 7.14; N = 8: S_2n -4.86,
// the walk stops. Dripline N = 6.
TEST(TheoryTables, DriplineIsTheLastBoundNuclideMovingOut)
{
    MassSurface s;
    const double zTwo[] = {20.0, 2.4, 9.0, 12.0, 21.0, 19.0, 30.0, 40.0};
    for (int n = 1; n <= 8; ++n)
        s[{2, n}] = zTwo[n - 1];
    EXPECT_EQ(NeutronDripline(s, 2), 6);
    EXPECT_EQ(NeutronDripline(s, 3), 0);  // empty chain

    struct Case {
        std::vector<double> masses;  // N = 0, 1, ... of Z = 5
        int dripline;
    };
    const Case cases[] = {
        {{5.0}, 0},                   // a single nuclide is its own dripline
        {{5.0, 14.0}, 0},             // S_n -0.93: unbound
        {{5.0, 12.0, 13.0}, 2},       // N = 1: S_n 1.07; N = 2: S_n 7.07, S_2n 8.14
        {{5.0, 6.0, 30.0, 25.0}, 1},  // N = 2: S_2n -8.86 ends the chain before N = 3
    };
    for (const Case& c : cases) {
        MassSurface t;
        for (std::size_t n = 0; n < c.masses.size(); ++n)
            t[{5, static_cast<int>(n)}] = c.masses[n];
        EXPECT_EQ(NeutronDripline(t, 5), c.dripline) << c.masses.size();
    }

    // The proton side along the isotonic chain N = 4, with the hydrogen mass excess 7.289:
    // Z = 1: 10, Z = 2: 3 (lowest), Z = 3: 9 (S_p 1.29), Z = 4: 17 (S_p -0.71, S_2p 0.58),
    // Z = 5: 18 (S_p 6.29, S_2p 5.58: bound), Z = 6: 40 (S_2p -8.42: stop). Dripline Z = 5.
    MassSurface p;
    const double nFour[] = {10.0, 3.0, 9.0, 17.0, 18.0, 40.0};
    for (int z = 1; z <= 6; ++z)
        p[{z, 4}] = nFour[z - 1];
    EXPECT_EQ(ProtonDripline(p, 4), 5);
    EXPECT_EQ(ProtonDripline(p, 5), 0);
}

TEST(TheoryTables, DripTablesHoldOneColumnPerTheory)
{
    Theory a{{"A", "", ""}, {{2, 1, 20.0}, {2, 2, 2.4}, {2, 3, 9.0}}};
    Theory b{{"B", "", ""}, {{2, 2, 2.4}}};
    auto d = BuildDripTables({a, b});
    ASSERT_TRUE(d);
    auto col = DripColumn(*d, 0, 2, "Drip.bin");
    ASSERT_TRUE(col);
    EXPECT_EQ((*col)[2].first, 3);     // Z = 2: N = 3
    EXPECT_EQ((*col)[3].second, 2);    // N = 3: Z = 2
    EXPECT_EQ((*col)[5], (DripPair{}));
    EXPECT_EQ((*DripColumn(*d, 1, 2, "Drip.bin"))[2].first, 2);
    EXPECT_FALSE(BuildDripTables(std::vector<Theory>(31, b)));
}

TEST(TheoryTables, DeformedContourOutlinesEachRow)
{
    const std::string text =
        "#  Z   A El fl    Mexp      Mth      Emic    beta2\n"
        "   1   1 H  2     7.289                                                    \n"
        "  60 150 Nd  2   -73.690   -73.500    -1.000   0.250  0.000\n"
        "  60 152 Nd  2   -71.000   -71.000    -1.000  -0.180  0.000\n"
        "  60 146 Nd  2   -71.000   -71.000    -1.000   0.149  0.000\n"
        "  62 152 Sm  2   -74.000   -74.000    -1.000   0.243  0.000\n"
        "  60 160 Nd  2   -74.000   -74.000    -1.000   0.300  0.000\n"
        "  60 162 Nd  2   -74.000   -74.000    -1.000   0.300  0.000\n"
        "  60 161 Nd  2   -74.000   -74.000    -1.000   0.010  0.000\n"
        "  60 164 Nd  2   -74.000   -74.000    -1.000   0.300  0.000\n"
        "  12  24 Mg  2   -13.000   -13.000    -1.000   0.400  0.000\n";
    auto defs = ParseDeformations(text, "deformations.dat");
    ASSERT_TRUE(defs) << defs.error().Message();
    ASSERT_EQ(defs->size(), 10u);
    EXPECT_FALSE((*defs)[0].hasBeta2);
    EXPECT_EQ((*defs)[1].n, 90);
    std::set<std::pair<int, int>> onChart;
    for (const Deformation& d : *defs)
        onChart.insert({d.z, d.n});
    onChart.erase({62, 90});  // a nuclide the chart does not show
    auto shape = DeformedContour(*defs, kDeformedBeta2, onChart);
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->rows.size(), 250u);
    // Z = 60 has two regions, N 90-92 and 100-104 (gaps of one nuclide bridged, the spherical
    // N = 101 inside): the longest run of the row is kept.
    EXPECT_EQ(shape->rows[59], (ContourRow{100, 104}));
    EXPECT_EQ(shape->rows[11], ContourRow{});  // Z = 12: light islands are left out
    EXPECT_EQ(shape->rows[61], ContourRow{});  // Z = 62: its one deformed nuclide is not on the chart
    EXPECT_EQ(shape->rows[60], ContourRow{});
    // A run of 90-92 alone would be an island: with N 100-104 gone the row is empty.
    onChart.erase({60, 100});
    onChart.erase({60, 102});
    EXPECT_EQ(DeformedContour(*defs, kDeformedBeta2, onChart)->rows[59], ContourRow{});
    EXPECT_EQ(shape->rows[0], ContourRow{});

    EXPECT_FALSE(ParseDeformations("  60 1x0 Nd\n", "d"));
    EXPECT_FALSE(ParseDeformations("  60 150 Nd  2   -73.690   -73.500    -1.000   0.2x0\n", "d"));
    EXPECT_FALSE(ParseDeformations("  60\n", "d"));
}

int CountDataLines(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int lines = 0;
    bool content = false;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            lines += content;
            content = false;
        } else if (c != ' ' && c != '\t') {
            content = true;
        }
    }
    lines += content;
    return lines - 1;  // the header
}

TEST(TheoryTables, RealTablesConvertWithNoLineLost)
{
    std::vector<Theory> theories;
    for (const ModelFile& f : MassModelFiles()) {
        const auto path = kDataDir / "mass-models" / f.file;
        auto table = ReadMassModelTable(path, f.order);
        ASSERT_TRUE(table) << table.error().Message();
        EXPECT_EQ(table->dataLines, CountDataLines(path)) << f.file;
        EXPECT_EQ(static_cast<int>(table->masses.size()), table->dataLines) << f.file;
        EXPECT_LE(f.header.name.size(), kTheoryNameSize);
        EXPECT_LE(f.header.authors.size(), kTheoryAuthorsSize);
        theories.push_back({f.header, std::move(table->masses)});
    }
    auto table = BuildTheoryTable(theories);
    ASSERT_TRUE(table);
    EXPECT_LE(table->records.size(), 10000u);
    // Every nuclide of the chart's range is in Theo.bin with its own mass in its theory's column.
    std::map<std::pair<int, int>, const TheoryRecord*> byNuclide;
    for (const TheoryRecord& r : table->records)
        byNuclide[{r.z, r.n}] = &r;
    for (std::size_t t = 0; t < theories.size(); ++t) {
        std::size_t inChart = 0;
        for (const ModelMass& m : theories[t].masses) {
            if (m.n > kChartMaxN || m.z > kChartMaxZ)
                continue;
            ++inChart;
            auto it = byNuclide.find({m.z, m.n});
            ASSERT_NE(it, byNuclide.end()) << theories[t].header.name << " " << m.z << " " << m.n;
            EXPECT_EQ(it->second->masses[t], *MassIn10keV(m.massExcessMeV));
        }
        std::size_t nonZero = 0;
        for (const TheoryRecord& r : table->records)
            nonZero += r.masses[t] != 0;
        EXPECT_EQ(nonZero, inChart) << theories[t].header.name;
    }

    auto deformationText = std::ifstream(kDataDir / "deformations" / "deformations.dat");
    const std::string text((std::istreambuf_iterator<char>(deformationText)), std::istreambuf_iterator<char>());
    auto defs = ParseDeformations(text, "deformations.dat");
    ASSERT_TRUE(defs) << defs.error().Message();
    EXPECT_EQ(defs->size(), 9066u);
    std::size_t withBeta2 = 0;
    for (const Deformation& d : *defs)
        withBeta2 += d.hasBeta2;
    EXPECT_EQ(withBeta2, 8979u);
}

// The real tables against AME2020, on the chart's nuclides: every table of the base passes the
// checks read in its order; GK88 (signs and digits lost) does not, nor BR2013 re-keyed as if its
// shuffled chains had lost tens of N, nor ETFSI12, HFB14 and KTUY05 with their N as written.
// Re-keyed, those three give 251Md and 252No within 3 MeV of AME2020 (78.967 and 82.871 MeV).
TEST(TheoryTables, RealTablesHoldOnlyReadInTheirOrder)
{
    auto nubase = ReadNubaseTable(kDataDir / "nubase_4.mas20.txt");
    ASSERT_TRUE(nubase) << nubase.error().Message();
    auto experimental = ExperimentalMasses(*nubase);
    ASSERT_TRUE(experimental);
    const MassSurface ame = SurfaceOf(*experimental);
    std::set<std::pair<int, int>> checked;
    for (const NubaseState& s : *nubase)
        if (s.index == 0)
            checked.insert({s.z, s.n});

    struct Case {
        std::string file;
        LineOrder order;
        const char* failure;  // a part of the reason; nullptr when the table holds
    };
    std::vector<Case> cases;
    for (const ModelFile& f : MassModelFiles())
        cases.push_back({f.file, f.order, nullptr});
    const char* offChain = "off the mean of their neighbours";
    cases.insert(cases.end(), {{"GK88.txt", LineOrder::ZThenN, "the median |M - AME2020|"},
                               {"BR2013.txt", LineOrder::ZThenN, offChain},
                               {"ETFSI12.txt", LineOrder::ZChains, offChain},
                               {"HFB14.txt", LineOrder::ZChains, offChain},
                               {"KTUY05.txt", LineOrder::ZChains, offChain}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + (c.failure ? " misread" : ""));
        auto table = ReadMassModelTable(kDataDir / "mass-models" / c.file, c.order);
        ASSERT_TRUE(table) << table.error().Message();
        const Status s = ValidateMassModel(table->masses, ame, checked, c.file);
        if (!c.failure) {
            EXPECT_TRUE(s) << s.error().Message();
        } else {
            ASSERT_FALSE(s);
            EXPECT_NE(s.error().why.find(c.failure), std::string::npos) << s.error().Message();
        }
        if (c.order == LineOrder::ZThenN && (c.file == "ETFSI12.txt" || c.file == "HFB14.txt" || c.file == "KTUY05.txt")) {
            const MassSurface m = SurfaceOf(table->masses);
            EXPECT_NEAR(m.at({101, 150}), 78.967, 3.0);
            EXPECT_NEAR(m.at({102, 150}), 82.871, 3.0);
        }
    }
}

TEST(TheoryTables, TheoryBaseIsWrittenAndReadsBack)
{
    auto nubase = ReadNubaseTable(kDataDir / "nubase_4.mas20.txt");
    ASSERT_TRUE(nubase) << nubase.error().Message();
    fixtures::TempDir dir;
    auto summary = WriteTheoryBase(*nubase, kDataDir / "mass-models",
                                   kDataDir / "deformations" / "deformations.dat", dir.path());
    ASSERT_TRUE(summary) << summary.error().Message();
    // GK88 is left out; ETFSI12, HFB14 and KTUY05 enter with their lines re-keyed.
    EXPECT_EQ(summary->theories, 14);
    EXPECT_GT(summary->experimental, 2000);

    auto theo = ReadTheoryFile(dir / kTheoryFilePath);
    ASSERT_TRUE(theo) << theo.error().Message();
    std::vector<std::string> names;
    for (const TheoryHeader& h : theo->theories)
        names.push_back(h.name);
    EXPECT_EQ(names, (std::vector<std::string>{"AME2020", "BR2013", "DUZU", "ETFSI12", "FRDM95", "HFB14", "HFB26",
                                               "KTUY05", "MAJA88", "SVM13", "TCSM12", "TCSM13", "WS32010",
                                               "WS32011"}));
    EXPECT_EQ(summary->rekeyed, (std::vector<std::pair<std::string, int>>{{"ETFSI12", 481}, {"HFB14", 500},
                                                                          {"KTUY05", 653}}));
    EXPECT_EQ(static_cast<int>(theo->records.size()), summary->records);
    auto fat = ReadTheoryFat(dir / kTheoryFatFilePath, dir / kTheoryFilePath);
    ASSERT_TRUE(fat) << fat.error().Message();
    auto drip = ReadDripFile(dir / kDripFilePath);
    ASSERT_TRUE(drip);
    auto frdm = DripColumn(*drip, 4, 14, "Drip.bin");
    ASSERT_TRUE(frdm);
    EXPECT_GT((*frdm)[50].first, 82);   // tin: the neutron dripline lies past N = 82
    EXPECT_LT((*frdm)[50].first, 140);
    for (int c = 0; c < 14; ++c) {
        auto shape = ReadContourShape(dir / kContourFilePath, c);
        ASSERT_TRUE(shape);
        int points = 0;
        for (const ContourRow& r : shape->rows)
            points += r.first != kContourNoPoint;
        if (c == 4) {
            EXPECT_GT(points, 50);
        } else {
            EXPECT_EQ(points, 0) << c;
        }
    }
}

}  // namespace
}  // namespace vtr::sample
