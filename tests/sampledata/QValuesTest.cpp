#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/fixtures/TempDir.h"
#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/QValues.h"

namespace vtr::sample {
namespace {

const std::filesystem::path kData = VANTREL_SAMPLEDATA_DIR;

NubaseState Ground(int a, int z, std::string symbol, std::string mass, std::string uncertainty,
                   bool systematics = false)
{
    NubaseState s;
    s.a = a;
    s.z = z;
    s.n = a - z;
    s.symbol = std::move(symbol);
    s.massExcess = std::move(mass);
    s.massExcessUncertainty = std::move(uncertainty);
    s.massFromSystematics = systematics;
    return s;
}

// The line a file should hold: the key, then the 14 fields, each ended by 0x05, then CR LF.
std::string Line(std::string_view key, const std::array<std::string_view, 14>& fields)
{
    std::string line(key);
    line += '\x05';
    for (std::string_view f : fields) {
        line += f;
        line += '\x05';
    }
    return line + "\r\n";
}

// The lines of a file, each with its CR LF; a file must end with one.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        EXPECT_NE(end, std::string::npos) << "the file does not end with CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(pos, end + 2 - pos));
        pos = end + 2;
    }
    return lines;
}

// The key and the 14 fields of a line.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t pos = 0;
    for (std::size_t end; (end = line.find('\x05', pos)) != std::string::npos; pos = end + 1)
        fields.push_back(line.substr(pos, end - pos));
    return fields;
}

// Shortest text that reads back as the same double, whatever the locale.
std::string Text(double v)
{
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<double> ParseDouble(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '#' || s.back() == '\r'))
        s.remove_suffix(1);
    if (s.empty())
        return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

// ---------------------------------------------------------------------------------------------
// Small fixtures

// Light nuclides with the table's masses; 5Be from systematics, 6Li's mass unknown (made so
// here), 5H, 6Li's neighbours above and 4Be absent.
std::vector<NubaseState> LightFixture()
{
    return {
        Ground(1, 0, "n", "8071.3181", "0.0004"),
        Ground(1, 1, "H", "7288.971064", "0.000013"),
        Ground(2, 1, "H", "13135.722895", "0.000015"),
        Ground(3, 1, "H", "14949.81090", "0.00008"),
        Ground(3, 2, "He", "14931.21888", "0.00006"),
        Ground(4, 1, "H", "24620", "100"),
        Ground(4, 2, "He", "2424.91587", "0.00015"),
        Ground(4, 3, "Li", "25320", "210"),
        Ground(5, 2, "He", "11231", "20"),
        Ground(5, 3, "Li", "11680", "50"),
        Ground(5, 4, "Be", "37140", "2000", true),
        Ground(6, 2, "He", "17592.10", "0.05"),
        Ground(6, 3, "Li", "", ""),
    };
}

std::size_t IndexOf(const std::vector<NubaseState>& states, int a, int z)
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].a == a && states[i].z == z)
            return i;
    ADD_FAILURE() << "no nuclide A=" << a << " Z=" << z;
    return 0;
}

TEST(QValues, MissingNeighboursUnknownMassesAndSystematics)
{
    const std::vector<NubaseState> states = LightFixture();
    auto built = BuildQValueFiles(states);
    ASSERT_TRUE(built) << built.error().Message();
    const std::vector<std::string> qbin = Lines(built->qbin);
    const std::vector<std::string> qbinw = Lines(built->qbinw);
    ASSERT_EQ(qbin.size(), states.size());
    ASSERT_EQ(qbinw.size(), states.size());

    struct Case {
        int a, z;
        std::string_view key;
        std::array<std::string_view, 14> qbin, qbinw;
    };
    const Case cases[] = {
        // Sn = 13135.722895 + 8071.3181 - 14949.81090 = 6257.230095 +- sqrt(0.015^2 + 0.4^2
        // + 0.08^2) eV = 0.000408 keV: shown as one unit of the second decimal, not as 0.00.
        // Sp needs the absent 2n. Qbeta- = 14949.81090 - 14931.21888 = 18.59202 +- 0.0001.
        // S2n = 7288.971064 + 2 * 8071.3181 - 14949.81090 = 8481.796364 +- 0.000804.
        {3, 1, "H",
         {"6257.23", "0.01", "*", "", "*", "", "18.59", "0.01", "*", "", "*", "", "*", ""},
         {"8481.80", "0.01", "*", "", "*", "", "*", "", "*", "", "*", "", "*", ""}},
        // Sn = 11231 + 8071.3181 - 17592.10 = 1710.2181 +- 20.0001; Qbeta- needs the unknown 6Li;
        // Qbeta-n = 17592.10 - 11680 - 8071.3181 = -2159.2181 +- 50.00003.
        // S2n = 2424.91587 + 2 * 8071.3181 - 17592.10 = 975.45207 +- sqrt(0.00015^2 + 0.0008^2
        // + 0.05^2) = 0.050007, just not below 0.05: one decimal.
        {6, 2, "HE",
         {"1710", "20", "*", "", "*", "", "*", "", "-2159", "50", "*", "", "*", ""},
         {"975.5", "0.1", "*", "", "*", "", "*", "", "*", "", "*", "", "*", ""}},
        // 5Be comes from systematics: every value using it is marked.
        // Sp = 25320 + 7288.971064 - 37140 = -4531.028936 +- sqrt(210^2 + 2000^2) = 2010.99;
        // Qecp = 37140 - 2424.91587 - 7288.971064 = 27426.113066 +- 2000.0;
        // Qec = 37140 - 11680 = 25460 +- 2000.62; S2p = 14931.21888 + 2 * 7288.971064 - 37140 =
        // -7630.839 +- 2000.0; Q2ec = 37140 - 11231 = 25909 +- 2000.1. Sn, Qalpha need 4Be, 1He.
        // Qbeta+ = Qec - 1021.998 = 24438.002, Q2beta+ = Q2ec - 2043.996 = 23865.004.
        {5, 4, "BE",
         {"*", "", "-4531#", "2011#", "*", "", "*", "", "*", "", "27426#", "2000#", "24438#", "2001#"},
         {"*", "", "-7631#", "2000#", "*", "", "*", "", "*", "", "*", "", "23865#", "2000#"}},
        // Sn = 25320 + 8071.3181 - 11680 = 21711.3181 +- 215.9; Sp = 2424.91587 + 7288.971064 -
        // 11680 = -1966.113066 +- 50; Qalpha = 11680 - 7288.971064 - 2424.91587 = 1966.113066;
        // Qbeta- = 11680 - 37140# = -25460#; Qbeta-n needs the absent 4Be; Qecp = 11680 - 24620
        // - 7288.971064 = -20228.971064 +- 111.8; Qec = 11680 - 11231 = 449 +- 53.85, so
        // Qbeta+ = 449 - 1021.998 = -572.998; S2p = 14949.81090 + 2 * 7288.971064 - 11680 =
        // 17847.753 +- 50.
        {5, 3, "LI",
         {"21711", "216", "-1966", "50", "1966", "50", "-25460#", "2001#", "*", "", "-20229", "112", "-573", "54"},
         {"*", "", "17848", "50", "*", "", "*", "", "*", "", "*", "", "*", ""}},
        // The unknown mass: nothing to compute, the line is still there.
        {6, 3, "LI",
         {"*", "", "*", "", "*", "", "*", "", "*", "", "*", "", "*", ""},
         {"*", "", "*", "", "*", "", "*", "", "*", "", "*", "", "*", ""}},
        // The neutron's key is its symbol in upper case; Qbeta- = 8071.3181 - 7288.971064.
        {1, 0, "N",
         {"*", "", "*", "", "*", "", "782.35", "0.01", "*", "", "*", "", "*", ""},
         {"*", "", "*", "", "*", "", "*", "", "*", "", "*", "", "*", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::string(c.key));
        const std::size_t i = IndexOf(states, c.a, c.z);
        EXPECT_EQ(qbin[i], Line(c.key, c.qbin));
        EXPECT_EQ(qbinw[i], Line(c.key, c.qbinw));
    }
}

// Sn of 2H is -M(2H) to the uncertainty of M(2H) alone when the neutron and 1H weigh nothing:
// each case sets the value and uncertainty to print.
TEST(QValues, DecimalsFollowTheUncertaintyAndRoundHalfAwayFromZero)
{
    struct Case {
        const char* mass;
        const char* uncertainty;
        bool systematics;
        std::string_view value, printedUncertainty;
    };
    const Case cases[] = {
        {"-12345.5", "12.5", false, "12346", "13"},     // 10 keV and up: no decimals, halves go up
        {"-1234.5", "10", false, "1235", "10"},
        {"-1234.55", "9.99", false, "1234.6", "10.0"},  // below 10: one decimal
        {"1234.55", "0.05", false, "-1234.6", "0.1"},   // half away from zero, also when negative
        {"0.04", "0.05", false, "0.0", "0.1"},          // no "-0.0"
        {"-7.125", "0.049", false, "7.13", "0.05"},     // below 0.05: two decimals
        {"-9999.99", "0.03", false, "9999.99", "0.03"},
        {"-10000", "0.03", false, "10000.0", "0.1"},    // five digits keep one; 0.0 shows as 0.1
        {"-2.2245", "0.004", false, "2.22", "0.01"},    // 0.00 shows as 0.01
        {"-28460", "500", true, "28460#", "500#"},
        {"0", "0", false, "0.00", "0.00"},              // exact stays exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mass) + " +- " + c.uncertainty);
        const std::vector<NubaseState> states = {
            Ground(1, 0, "n", "0", "0"),
            Ground(1, 1, "H", "0", "0"),
            Ground(2, 1, "H", c.mass, c.uncertainty, c.systematics),
        };
        auto built = BuildQValueFiles(states);
        ASSERT_TRUE(built) << built.error().Message();
        const std::vector<std::string> lines = Lines(built->qbin);
        ASSERT_EQ(lines.size(), 3u);
        const std::vector<std::string> fields = Fields(lines[2]);
        ASSERT_EQ(fields.size(), 15u);
        EXPECT_EQ(fields[1], c.value);
        EXPECT_EQ(fields[2], c.printedUncertainty);
    }
}

TEST(QValues, IndexGivesTheLinesOfEachMassNumber)
{
    // A = 1 and 2, nothing at 3 and 4, one nuclide at 5.
    const std::vector<NubaseState> states = {
        Ground(1, 0, "n", "8071.3181", "0.0004"),  Ground(1, 1, "H", "7288.971064", "0.000013"),
        Ground(2, 1, "H", "13135.722895", "0.000015"), Ground(5, 3, "Li", "11680", "50"),
    };
    auto built = BuildQValueFiles(states);
    ASSERT_TRUE(built) << built.error().Message();
    for (const auto& [text, index] :
         {std::pair{&built->qbin, &built->fqbin}, std::pair{&built->qbinw, &built->fqbinw}}) {
        const std::vector<std::string> lines = Lines(*text);
        ASSERT_EQ(lines.size(), 4u);
        const auto l0 = static_cast<std::uint32_t>(lines[0].size());
        const auto l1 = static_cast<std::uint32_t>(lines[1].size());
        const auto l2 = static_cast<std::uint32_t>(lines[2].size());
        const auto end = static_cast<std::uint32_t>(text->size());
        // Start of A = 1, 2, 3, 4, 5, then the end of A = 5.
        const std::vector<std::uint32_t> expected = {0, l0 + l1, l0 + l1 + l2, l0 + l1 + l2, l0 + l1 + l2, end};
        EXPECT_EQ(*index, expected);
        EXPECT_EQ(text->substr(expected[4]), lines[3]);
    }

    fixtures::TempDir dir;
    ASSERT_TRUE(WriteQValueFiles(dir / "TamrixW", *built));
    EXPECT_EQ(ReadAll(dir / "TamrixW/qbin.dat"), built->qbin);
    EXPECT_EQ(ReadAll(dir / "TamrixW/qbinw.dat"), built->qbinw);
    for (const auto& [name, index] :
         {std::pair{"TamrixW/fqbin.dat", &built->fqbin}, std::pair{"TamrixW/fqbinw.dat", &built->fqbinw}}) {
        const std::string bytes = ReadAll(dir / name);
        ASSERT_EQ(bytes.size(), 6u * 4);
        for (std::size_t i = 0; i < index->size(); ++i) {
            std::uint32_t v = 0;
            for (int b = 3; b >= 0; --b)
                v = (v << 8) | static_cast<unsigned char>(bytes[4 * i + static_cast<std::size_t>(b)]);
            EXPECT_EQ(v, (*index)[i]) << name << " entry " << i;
        }
    }
    // Byte order spelled out: the last entry of fqbin.dat, little-endian.
    const std::string fqbin = ReadAll(dir / "TamrixW/fqbin.dat");
    const std::uint32_t last = built->fqbin.back();
    EXPECT_EQ(static_cast<unsigned char>(fqbin[20]), last & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(fqbin[21]), (last >> 8) & 0xFF);
    EXPECT_EQ(fqbin[23], 0);

    // An index that does not end at its file's size is refused, and nothing is written.
    QValueFiles broken = *built;
    broken.fqbinw.back() += 1;
    fixtures::TempDir other;
    Status refused = WriteQValueFiles(other / "TamrixW", broken);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().file.find("fqbinw.dat"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(other / "TamrixW" / "qbin.dat"));
}

// Every nuclide with Z and N in 0..6 (A >= 1) weighs 0 +- 10 keV but 6Li (Z = N = 3), which
// weighs -999998977: its seven qbin values all have nine or ten digits (Q(beta+), 1021.998 keV
// below Q(EC), is -999999999).
std::vector<NubaseState> HeavyLithium(const char* lithiumSymbol, const char* deuteronMass)
{
    const char* symbols[] = {"n", "H", "He", lithiumSymbol, "Be", "B", "C"};
    std::vector<NubaseState> states;
    for (int a = 1; a <= 12; ++a)
        for (int z = std::max(0, a - 6); z <= std::min(6, a); ++z) {
            const char* mass = (a == 6 && z == 3) ? "-999998977" : (a == 2 && z == 1) ? deuteronMass : "0";
            states.push_back(Ground(a, z, symbols[z], mass, "10"));
        }
    return states;
}

TEST(QValues, ALineLongerThanTheLimitIsRefusedNamingTheNuclide)
{
    // 6Li's qbin line: "LI" (or "L") and 0x05, pairs of 13, 13, 14, 14, 14, 14 and 14 bytes,
    // CR LF: 101 bytes. A one-letter symbol makes it 100; a 2H mass that brings Q(alpha) to
    // nine characters ("-49998977" with -950000000), 99.
    struct Case {
        const char* symbol;
        const char* deuteronMass;
        std::size_t length;
    };
    const Case cases[] = {{"Li", "0", 101}, {"L", "0", 100}, {"L", "-950000000", 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " " + c.deuteronMass);
        auto built = BuildQValueFiles(HeavyLithium(c.symbol, c.deuteronMass));
        if (c.length > kQLineLimit) {
            ASSERT_FALSE(built);
            EXPECT_EQ(built.error().file, "qbin.dat");
            EXPECT_EQ(built.error().where, std::string("6") + c.symbol);
            EXPECT_NE(built.error().why.find(std::to_string(c.length)), std::string::npos) << built.error().why;
        } else {
            ASSERT_TRUE(built) << built.error().Message();
            std::size_t longest = 0;
            for (const std::string& line : Lines(built->qbin))
                longest = std::max(longest, line.size());
            EXPECT_EQ(longest, c.length);
        }
    }
}

TEST(QValues, BadInputIsAnErrorNamingTheNuclide)
{
    struct Case {
        std::vector<NubaseState> states;
        std::string where;
    };
    NubaseState isomer = Ground(2, 1, "H", "13135.722895", "0.000015");
    isomer.index = 1;
    isomer.line = 27;
    const Case cases[] = {
        {{Ground(2, 1, "H", "1", "1"), Ground(1, 1, "H", "1", "1")}, "1H"},          // out of order
        {{Ground(2, 1, "H", "1", "1"), Ground(2, 1, "H", "1", "1")}, "2H"},          // twice
        {{Ground(1, 1, "H", "1", "1"), isomer}, "2H (line 27)"},                     // an isomer
        {{Ground(1, 1, "H", "1.0000001", "1")}, "1H"},                               // 7 decimals
        {{Ground(1, 1, "H", "1,5", "1")}, "1H"},                                     // decimal comma
        {{Ground(1, 1, "H", "1000000000", "1")}, "1H"},                              // too big
        {{Ground(1, 1, "H", "1", "-1")}, "1H"},                                      // negative uncertainty
        {{Ground(1, 1, "H", "1", "")}, "1H"},                                        // no uncertainty
        {{Ground(1, 1, "Hyd", "1", "1")}, "1Hyd"},                                   // not a symbol
    };
    for (const Case& c : cases) {
        auto built = BuildQValueFiles(c.states);
        ASSERT_FALSE(built) << c.where;
        EXPECT_EQ(built.error().where, c.where) << built.error().Message();
    }
    EXPECT_FALSE(BuildQValueFiles({}));
}

// ---------------------------------------------------------------------------------------------
// The real table

class QValuesRealTable : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto all = ReadNubaseTable(kData / "nubase_4.mas20.txt");
        ASSERT_TRUE(all) << all.error().Message();
        states = new std::vector<NubaseState>;
        for (NubaseState& s : *all)
            if (s.index == 0)
                states->push_back(std::move(s));
        auto built = BuildQValueFiles(*states);
        ASSERT_TRUE(built) << built.error().Message();
        files = new QValueFiles(std::move(*built));
        qbin = new std::vector<std::string>(Lines(files->qbin));
        qbinw = new std::vector<std::string>(Lines(files->qbinw));
    }
    static void TearDownTestSuite()
    {
        delete states;
        delete files;
        delete qbin;
        delete qbinw;
        states = nullptr;
        files = nullptr;
        qbin = qbinw = nullptr;
    }
    void SetUp() override { ASSERT_NE(files, nullptr); }

    static inline std::vector<NubaseState>* states = nullptr;
    static inline QValueFiles* files = nullptr;
    static inline std::vector<std::string>* qbin = nullptr;
    static inline std::vector<std::string>* qbinw = nullptr;
};

// Masses of the table (keV): n 8071.3181(4), 1H 7288.971064(13), 4He 2424.91587(15);
// 56Fe -60607.16(27), 55Fe -57481.4(3), 54Fe -56254.6(3), 55Mn -57712.54(26), 54Cr -56935.38(13),
// 52Cr -55419.51(11), 56Co -56040.5(5), 55Co -54030.0(4), 55Cr -55110.32(23), 56Mn -56911.67(29),
// 56Ni -53907.6(4), 56Cr -55285.1(6);
// 238U 47307.7(1.5), 237U 45390.1(1.2), 236U 42444.6(1.1), 237Pa 47528(13), 236Th 46255(14),
// 234Th 40613.0(2.6), 238Np 47454.6(1.1), 237Np 44871.6(1.1), 237Th 49955(16), 238Pa 50894(16),
// 238Pu 46163.1(1.1), 238Th 52530#(280#).
TEST_F(QValuesRealTable, IronAndUraniumAsComputedByHand)
{
    struct Case {
        int a, z;
        std::string_view key;
        std::array<std::string_view, 14> qbin, qbinw;
    };
    const Case cases[] = {
        {56, 26, "FE",
         {
             "11197.1", "0.4",     // Sn -57481.4 + 8071.3181 + 60607.16 = 11197.0781, sqrt(.3^2+.27^2) = 0.404
             "10183.6", "0.4",     // Sp -57712.54 + 7288.971064 + 60607.16 = 10183.591064, 0.375
             "-7612.6", "0.3",     // Qa -60607.16 + 55419.51 - 2424.91587 = -7612.56587, 0.292
             "-4566.7", "0.6",     // Qb- -60607.16 + 56040.5 = -4566.66, 0.568
             "-14648.5", "0.5",    // Qb-n -60607.16 + 54030.0 - 8071.3181 = -14648.4781, 0.483
             "-12785.8", "0.4",    // Qecp -60607.16 + 55110.32 - 7288.971064 = -12785.811064, 0.355
             "-4717.5", "0.4",     // Qb+ -60607.16 + 56911.67 - 1021.998 = -4717.488, 0.396
         },
         {
             "20495.2", "0.4",     // S2n -56254.6 + 16142.6362 + 60607.16 = 20495.1962, 0.404
             "18249.7", "0.3",     // S2p -56935.38 + 14577.942128 + 60607.16 = 18249.722128, 0.300
             "*", "",
             "-6699.6", "0.5",     // Q2b- -60607.16 + 53907.6 = -6699.56, 0.483
             "*", "", "*", "",
             "-7366.1", "0.7",     // Q2b+ -60607.16 + 55285.1 - 2043.996 = -7366.056, 0.658
         }},
        {238, 92, "U",
         {
             "6153.7", "1.9",      // Sn 45390.1 + 8071.3181 - 47307.7 = 6153.7181, sqrt(1.2^2+1.5^2) = 1.921
             "7509", "13",         // Sp 47528 + 7288.971064 - 47307.7 = 7509.271064, 13.09
             "4269.8", "3.0",      // Qa 47307.7 - 40613.0 - 2424.91587 = 4269.78413, 3.002
             "-146.9", "1.9",      // Qb- 47307.7 - 47454.6 = -146.9, 1.860
             "-5635.2", "1.9",     // Qb-n 47307.7 - 44871.6 - 8071.3181 = -5635.2181, 1.860
             "-9936", "16",        // Qecp 47307.7 - 49955 - 7288.971064 = -9936.271064, 16.07
             "-4608", "16",        // Qb+ 47307.7 - 50894 - 1021.998 = -4608.298, 16.07
         },
         {
             "11279.5", "1.9",     // S2n 42444.6 + 16142.6362 - 47307.7 = 11279.5362, 1.860
             "13525", "14",        // S2p 46255 + 14577.942128 - 47307.7 = 13525.242128, 14.08
             "*", "",
             "1144.6", "1.9",      // Q2b- 47307.7 - 46163.1 = 1144.6, 1.860
             "*", "", "*", "",
             "-7266#", "280#",     // Q2b+ 47307.7 - 52530# - 2043.996 = -7266.296, 280.004, from systematics
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + std::string(c.key));
        const std::size_t i = IndexOf(*states, c.a, c.z);
        EXPECT_EQ((*qbin)[i], Line(c.key, c.qbin));
        EXPECT_EQ((*qbinw)[i], Line(c.key, c.qbinw));
    }
}

TEST_F(QValuesRealTable, EveryLineFitsAndTheIndexFindsEachMassNumber)
{
    ASSERT_EQ(qbin->size(), states->size());
    ASSERT_EQ(qbinw->size(), states->size());
    std::size_t longest = 0;
    for (std::size_t i = 0; i < states->size(); ++i) {
        const NubaseState& s = (*states)[i];
        for (const std::string* line : {&(*qbin)[i], &(*qbinw)[i]}) {
            longest = std::max(longest, line->size());
            EXPECT_LE(line->size(), kQLineLimit) << s.a << s.symbol;
            const std::vector<std::string> fields = Fields(*line);
            ASSERT_EQ(fields.size(), 15u) << s.a << s.symbol;
            std::string key = s.symbol;
            for (char& ch : key)
                if (ch >= 'a' && ch <= 'z')
                    ch = static_cast<char>(ch - 'a' + 'A');
            EXPECT_EQ(fields[0], key);
            for (std::size_t f = 1; f < 15; f += 2) {
                if (fields[f] == "*") {
                    EXPECT_EQ(fields[f + 1], "") << s.a << s.symbol;
                    continue;
                }
                // Value and uncertainty: same decimals, both or neither marked.
                auto decimals = [](std::string_view t) {
                    if (!t.empty() && t.back() == '#')
                        t.remove_suffix(1);
                    const std::size_t dot = t.find('.');
                    return dot == std::string_view::npos ? 0 : static_cast<int>(t.size() - dot - 1);
                };
                EXPECT_EQ(decimals(fields[f]), decimals(fields[f + 1])) << s.a << s.symbol << " field " << f;
                EXPECT_EQ(fields[f].back() == '#', fields[f + 1].back() == '#') << s.a << s.symbol;
                EXPECT_TRUE(ParseDouble(fields[f]) && ParseDouble(fields[f + 1])) << s.a << s.symbol;
                EXPECT_NE(fields[f].front(), '+');
            }
        }
    }
    std::cout << "[ info     ] longest line: " << longest << " of " << kQLineLimit << " characters\n";

    // The lines between the entries A-1 and A are exactly the nuclides of mass number A.
    const int highestA = states->back().a;
    for (const auto& [text, index] :
         {std::pair{&files->qbin, &files->fqbin}, std::pair{&files->qbinw, &files->fqbinw}}) {
        ASSERT_EQ(index->size(), static_cast<std::size_t>(highestA) + 1);
        EXPECT_EQ(index->front(), 0u);
        EXPECT_EQ(index->back(), text->size());
        std::size_t next = 0;  // first state of the mass number
        for (int a = 1; a <= highestA; ++a) {
            std::size_t count = 0;
            while (next + count < states->size() && (*states)[next + count].a == a)
                ++count;
            const std::uint32_t start = (*index)[static_cast<std::size_t>(a - 1)];
            const std::uint32_t end = (*index)[static_cast<std::size_t>(a)];
            ASSERT_LE(start, end);
            EXPECT_EQ(Lines(text->substr(start, end - start)).size(), count) << "A=" << a;
            if (count > 0) {
                const std::vector<std::string>& lines = text == &files->qbin ? *qbin : *qbinw;
                EXPECT_EQ(text->substr(start, lines[next].size()), lines[next]) << "A=" << a;
            }
            next += count;
        }
    }
}

// The older public table (ground_states.csv) tabulates Sn, Sp, Q(alpha), Q(beta-), Q(beta- n)
// and Q(EC) in keV, computed by its own compilers from unrounded masses. Its uncertainties are
// mostly in units of the value's last printed digit (some are in keV; read as last digits
// they come out small, and ours then sets the tolerance).
TEST_F(QValuesRealTable, AgreesWithTheOlderGroundStateTable)
{
    const std::string csv = ReadAll(kData / "ground_states.csv");
    ASSERT_FALSE(csv.empty());

    auto split = [](std::string_view line) {
        std::vector<std::string> cells;
        std::string cell;
        bool quoted = false;
        for (char ch : line) {
            if (ch == '"')
                quoted = !quoted;
            else if (ch == ',' && !quoted) {
                cells.push_back(cell);
                cell.clear();
            } else if (ch != '\r')
                cell += ch;
        }
        cells.push_back(cell);
        return cells;
    };
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = split(line);
    auto column = [&](std::string_view name) {
        auto it = std::find(header.begin(), header.end(), name);
        EXPECT_NE(it, header.end()) << name;
        return static_cast<std::size_t>(it - header.begin());
    };
    const std::size_t zCol = column("z"), nCol = column("n");
    struct Quantity {
        const char* name;
        std::size_t value, uncertainty;
        std::size_t field;  // value field of our qbin line (key = 0)
        double added = 0;   // keV added to our value to make the table's quantity
    };
    const Quantity quantities[] = {
        {"Sn", column("sn"), column("unc_sn"), 1},       {"Sp", column("sp"), column("unc_sp"), 3},
        {"Qa", column("qa"), column("unc_qa"), 5},       {"Qb-", column("qbm"), column("unc_qb"), 7},
        {"Qb-n", column("qbm_n"), column("unc_qbmn"), 9},
        {"Qec", column("qec"), column("unc_qec"), 13, 1021.998},  // our Q(beta+) + 2 me c^2
    };

    std::map<std::pair<int, int>, std::size_t> ours;
    for (std::size_t i = 0; i < states->size(); ++i)
        ours[{(*states)[i].z, (*states)[i].n}] = i;

    // Half a unit of the last printed digit of a number.
    auto halfDigit = [](std::string_view t) {
        const std::size_t dot = t.find('.');
        const std::size_t decimals = dot == std::string_view::npos ? 0 : t.size() - dot - 1;
        return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
    };
    auto trimmed = [](std::string s) {
        while (!s.empty() && (s.front() == ' ' || s.back() == ' '))
            s.erase(s.front() == ' ' ? 0 : s.size() - 1, 1);
        return s;
    };

    struct Comparison {
        std::string what;
        double sigmas;  // difference over the combined uncertainty
    };
    std::vector<Comparison> all, outliers;
    int compared = 0;
    int rows = 0;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = split(line);
        if (cells.size() != header.size())
            continue;
        ++rows;
        const auto z = ParseDouble(cells[zCol]), n = ParseDouble(cells[nCol]);
        ASSERT_TRUE(z && n) << line;
        const auto it = ours.find({static_cast<int>(*z), static_cast<int>(*n)});
        if (it == ours.end())
            continue;
        const std::vector<std::string> fields = Fields((*qbin)[it->second]);
        for (const Quantity& q : quantities) {
            const std::string theirText = trimmed(cells[q.value]);
            const auto theirs = ParseDouble(theirText);
            const auto theirDigits = ParseDouble(cells[q.uncertainty]);
            if (!theirs || fields[q.field] == "*")
                continue;
            const double mine = *ParseDouble(fields[q.field]) + q.added;
            const double myUncertainty = *ParseDouble(fields[q.field + 1]);
            const double theirUncertainty = theirDigits ? *theirDigits * 2 * halfDigit(theirText) : 0;
            // Both evaluations are right within their errors: 3 combined standard deviations,
            // plus the rounding of both printed values.
            const double combined = std::sqrt(myUncertainty * myUncertainty + theirUncertainty * theirUncertainty);
            const double tolerance = 3 * combined + halfDigit(fields[q.field]) + halfDigit(theirText);
            const double difference = std::abs(mine - theirs.value());
            ++compared;
            const NubaseState& s = (*states)[it->second];
            Comparison c{std::to_string(s.a) + s.symbol + " " + q.name + ": ours " + fields[q.field] + " +- " +
                             fields[q.field + 1] + ", table " + theirText + " +- " + Text(theirUncertainty),
                         combined > 0 ? difference / combined : 1e9};
            if (difference > tolerance)
                outliers.push_back(c);
            all.push_back(std::move(c));
        }
    }
    auto bySigmas = [](const Comparison& x, const Comparison& y) { return x.sigmas > y.sigmas; };
    std::sort(outliers.begin(), outliers.end(), bySigmas);
    std::sort(all.begin(), all.end(), bySigmas);
    std::cout << "[ info     ] " << rows << " rows, " << compared << " values compared, " << outliers.size()
              << " beyond the tolerance:\n";
    for (const Comparison& o : outliers)
        std::cout << "[ info     ]   " << o.what << " (" << Text(o.sigmas) << " sigma)\n";
    std::cout << "[ info     ] largest differences:\n";
    for (std::size_t i = 0; i < std::min<std::size_t>(5, all.size()); ++i)
        std::cout << "[ info     ]   " << all[i].what << " (" << Text(all[i].sigmas) << " sigma)\n";
    EXPECT_GT(compared, 10000);
    // A few values moved between the evaluations by more than their stated errors (new
    // measurements, changed systematics); more than 1% would be a fault of ours.
    EXPECT_LE(outliers.size() * 100, static_cast<std::size_t>(compared));
}

}  // namespace
}  // namespace vtr::sample
