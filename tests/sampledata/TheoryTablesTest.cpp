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
    // Lone CRs, tabs and CR LF, as the real files mix them.
    const std::string a = "Z   N   M\r2\t2\t2.42\r1 2 14.95\r\n";
    const std::string b = "Z N M\n2 2 2.4249\n2 3 11.23\n\n";
    auto ma = ParseMassModelTable(a, "a.txt");
    auto mb = ParseMassModelTable(b, "b.txt");
    ASSERT_TRUE(ma) << ma.error().Message();
    ASSERT_TRUE(mb) << mb.error().Message();
    auto table = BuildTheoryTable({{{"A", "Au", "first"}, *ma}, {{"B", "", "second"}, *mb}});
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
        int lines = -1;
        auto masses = ReadMassModelTable(path, &lines);
        ASSERT_TRUE(masses) << masses.error().Message();
        EXPECT_EQ(lines, CountDataLines(path)) << f.file;
        EXPECT_EQ(static_cast<int>(masses->size()), lines) << f.file;
        EXPECT_LE(f.header.name.size(), kTheoryNameSize);
        EXPECT_LE(f.header.authors.size(), kTheoryAuthorsSize);
        theories.push_back({f.header, std::move(*masses)});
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

TEST(TheoryTables, TheoryBaseIsWrittenAndReadsBack)
{
    auto nubase = ReadNubaseTable(kDataDir / "nubase_4.mas20.txt");
    ASSERT_TRUE(nubase) << nubase.error().Message();
    fixtures::TempDir dir;
    auto summary = WriteTheoryBase(*nubase, kDataDir / "mass-models",
                                   kDataDir / "deformations" / "deformations.dat", dir.path());
    ASSERT_TRUE(summary) << summary.error().Message();
    EXPECT_EQ(summary->theories, 15);
    EXPECT_GT(summary->experimental, 2000);

    auto theo = ReadTheoryFile(dir / kTheoryFilePath);
    ASSERT_TRUE(theo) << theo.error().Message();
    EXPECT_EQ(theo->theories.size(), 15u);
    EXPECT_EQ(theo->theories[0].name, "AME2020");
    EXPECT_EQ(static_cast<int>(theo->records.size()), summary->records);
    auto fat = ReadTheoryFat(dir / kTheoryFatFilePath, dir / kTheoryFilePath);
    ASSERT_TRUE(fat) << fat.error().Message();
    auto drip = ReadDripFile(dir / kDripFilePath);
    ASSERT_TRUE(drip);
    auto frdm = DripColumn(*drip, 4, 15, "Drip.bin");
    ASSERT_TRUE(frdm);
    EXPECT_GT((*frdm)[50].first, 82);   // tin: the neutron dripline lies past N = 82
    EXPECT_LT((*frdm)[50].first, 140);
    for (int c = 0; c < 15; ++c) {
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
