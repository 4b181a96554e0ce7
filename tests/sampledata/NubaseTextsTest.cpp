/*
 * Checks how a state of the NUBASE table becomes the 19 text fields of a nuclide record. A line
 * goes through ParseNubaseTable to a NubaseState, and MakeStateTexts turns that into a
 * NuclideTextRecord, whose fields are compared by number. Hand-checked lines cover whole records
 * and odd columns, while the helpers for decay symbols, spin and mass arithmetic are also called
 * directly with edge values. The last tests take states that must fail with their line named, and
 * then the real table, for which general rules on blanks, units and empty masses are checked.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "tools/sampledata/NubaseTexts.h"

namespace vtr::sample {
namespace {

// The state of one line of the table, parsed as the tool parses the whole file.
NubaseState StateOf(const std::string& line)
{
    Result<std::vector<NubaseState>> states = ParseNubaseTable(line + "\n", "nubase_4.mas20.txt");
    // EXPECT and a default state stand in for ASSERT, which googletest allows only in functions
    // that return void. The failure is recorded and the caller goes on with an empty state.
    EXPECT_TRUE(states.ok()) << (states.ok() ? "" : states.error().Message());
    if (!states.ok() || states->size() != 1)
        return {};
    return states->front();
}

// Runs a line through both steps, parsing and MakeStateTexts. A failure is recorded and gives an
// empty record, so callers can compare fields without testing for an error first.
NuclideTextRecord TextsOf(const std::string& line)
{
    Result<NuclideTextRecord> t = MakeStateTexts(StateOf(line));
    EXPECT_TRUE(t.ok()) << (t.ok() ? "" : t.error().Message());
    return t.ok() ? *t : NuclideTextRecord{};
}

// A table line with the texts expected from it. What an unlisted field means depends on the test:
// the whole-record test takes it as empty, while the test of unusual columns does not check it, so
// there an empty text has to be listed.
struct LineCase {
    const char* line;
    std::map<int, std::string> fields;  // field number -> text
};

// Whole records worked out by hand from the evaluators' lines: every field not listed is empty.
// Atomic masses in u to the decimals of the mass excess in micro-u, their uncertainties in
// units of the last digit; binding energies from the table's own hydrogen and neutron masses.
TEST(NubaseTexts, HandCheckedLinesGiveTheirWholeRecord)
{
    // For 56Fe the excess of -60607.16 keV is -65064.46 micro-u at 1.0735441 micro-u per keV, so
    // field 17 is 56 - 0.06506446 = 55.93493554. Two decimals in the excess give two in micro-u
    // and thus eight in u. The uncertainty of 0.27 keV is 0.2899 micro-u, or 29 units of the last
    // digit, in field 18. Field 19 is (26 * 7288.971064 + 30 * 8071.3181 + 60607.16) / 56 =
    // 8790.356, using the excesses of 1H and 1n from the first two cases.
    const LineCase cases[] = {
        {"001 0000   1n       8071.3181     0.0004                              609.8    s 0.6    1/2+*         06          1932 B-=100",
         {{1, "1n"}, {2, "8071.3181"}, {3, "0.0004"}, {6, "609.8"}, {7, "s"}, {8, "0.6"}, {9, "1/2+"},
          {13, "1932"}, {15, "06"}, {16, "\xE5\xE3=100"}, {17, "1.0086649159"}, {18, "4"}, {19, "0.000"}}},
        {"001 0010   1H       7288.971064   0.000013                            stbl              1/2+*         06          1920 IS=99.9855 78",
         {{1, "1H"}, {2, "7288.971064"}, {3, "0.000013"}, {6, "STABLE"}, {9, "1/2+"}, {13, "1920"},
          {15, "06"}, {16, "Abundance=99.9855"}, {17, "1.007825031898"}, {18, "14"}, {19, "0.000"}}},
        {"012 0060   12C         0.0        0.0                                 stbl              0+            17          1919 IS=98.94 6",
         {{1, "12C"}, {2, "0.0"}, {3, "0.0"}, {6, "STABLE"}, {9, "0+"}, {13, "1919"}, {15, "17"},
          {16, "Abundance=98.94"}, {17, "12.0000000"}, {18, "0"}, {19, "7680.145"}}},
        {"056 0260   56Fe   -60607.16       0.27                                stbl              0+            11          1923 IS=91.754 106",
         {{1, "56Fe"}, {2, "-60607.16"}, {3, "0.27"}, {6, "STABLE"}, {9, "0+"}, {13, "1923"}, {15, "11"},
          {16, "Abundance=91.754"}, {17, "55.93493554"}, {18, "29"}, {19, "8790.356"}}},
        {"060 0270   60Co   -61650.4        0.4                                   5.2714 y 0.0006 5+*           13          1941 B-=100",
         {{1, "60Co"}, {2, "-61650.4"}, {3, "0.4"}, {6, "5.2714"}, {7, "y"}, {8, "0.0006"}, {9, "5+"},
          {13, "1941"}, {15, "13"}, {16, "\xE5\xE3=100"}, {17, "59.9338156"}, {18, "4"}, {19, "8746.769"}}},
        {"060 0271   60Co m -61591.8        0.4        58.59       0.01          10.467  m 0.006  2+*           13          1963 IT~100;B-=0.25 3",
         {{1, "60Co"}, {2, "-61591.8"}, {3, "0.4"}, {4, "58.59"}, {5, "0.01"}, {6, "10.467"}, {7, "m"},
          {8, "0.006"}, {9, "2+"}, {13, "1963"}, {15, "13"}, {16, "IT~100/\xE5\xE3=0.25"},
          {17, "59.9338785"}, {18, "4"}, {19, "8745.792"}}},
        {"178 0720   178Hf  -52435.4        1.4                                 stbl              0+            09          1934 IS=27.28 28",
         {{1, "178Hf"}, {2, "-52435.4"}, {3, "1.4"}, {6, "STABLE"}, {9, "0+"}, {13, "1934"}, {15, "09"},
          {16, "Abundance=27.28"}, {17, "177.9437083"}, {18, "15"}, {19, "8049.444"}}},
        {"178 0721   178Hfm -51288.0        1.4      1147.416      0.006          4.0    s 0.2    8-            09          1960 IT=100",
         {{1, "178Hf"}, {2, "-51288.0"}, {3, "1.4"}, {4, "1147.416"}, {5, "0.006"}, {6, "4.0"}, {7, "s"},
          {8, "0.2"}, {9, "8-"}, {13, "1960"}, {15, "09"}, {16, "IT=100"}, {17, "177.9449401"},
          {18, "15"}, {19, "8042.998"}}},
        {"178 0722   178Hfn -49989.3        1.4      2446.09       0.08          31      y 1      16+           09          1968 IT=100",
         {{1, "178Hf"}, {2, "-49989.3"}, {3, "1.4"}, {4, "2446.09"}, {5, "0.08"}, {6, "31"}, {7, "y"},
          {8, "1"}, {9, "16+"}, {13, "1968"}, {15, "09"}, {16, "IT=100"}, {17, "177.9463343"},
          {18, "15"}, {19, "8035.702"}}},
        {"180 0730   180Ta  -48933.6        2.1                                   8.154  h 0.006  1+            15          1938 EC=85 3;B-=15 3",
         {{1, "180Ta"}, {2, "-48933.6"}, {3, "2.1"}, {6, "8.154"}, {7, "h"}, {8, "0.006"}, {9, "1+"},
          {13, "1938"}, {15, "15"}, {16, "\xE7=85/\xE5\xE3=15"}, {17, "179.9474676"}, {18, "23"},
          {19, "8025.886"}}},
        // A stable isomer: its lower limit of half-life is no uncertainty and is left out.
        {"180 0731   180Tam -48858.3        1.6        75.3        1.4     RQ   stbl       >45 Py 9-            15          1940 IS=0.01201 32;B- ?",
         {{1, "180Ta"}, {2, "-48858.3"}, {3, "1.6"}, {4, "75.3"}, {5, "1.4"}, {6, "STABLE"}, {9, "9-"},
          {12, "RQ"}, {13, "1940"}, {15, "15"}, {16, "Abundance=0.01201,\xE5\xE3?"},
          {17, "179.9475485"}, {18, "17"}, {19, "8025.468"}}},
        {"242 0951   242Amm  55516.6        1.1        48.60       0.05         141      y 2      5-            02          1950 IT=99.55 2;A=0.45 2;SF<4.7e-9",
         {{1, "242Am"}, {2, "55516.6"}, {3, "1.1"}, {4, "48.60"}, {5, "0.05"}, {6, "141"}, {7, "y"},
          {8, "2"}, {9, "5-"}, {13, "1950"}, {15, "02"}, {16, "IT=99.55/\xED=0.45/SF<4.7e-9"},
          {17, "242.0595995"}, {18, "12"}, {19, "7534.791"}}},
        // Values from systematics everywhere, order uncertain, never observed.
        {"046 0251   46Mn m -12270#       140#        150#       100#        *    1#    ms        1-#                            B+ ?",
         {{1, "46Mn"}, {2, "-12270#"}, {3, "140#"}, {4, "150#"}, {5, "100#"}, {6, "1#"}, {7, "ms"},
          {9, "1-#"}, {14, "*"}, {16, "\xE5\xE4?"}, {17, "45.986828#"}, {18, "150#"}, {19, "7912.869#"}}},
        {"003 0030   3Li     28670#      2000#                                  p-unst            3/2-#         98               p ?",
         {{1, "3Li"}, {2, "28670#"}, {3, "2000#"}, {6, "P-UNSTABLE"}, {9, "3/2-#"}, {15, "98"}, {16, "p?"},
          {17, "3.030779#"}, {18, "2147#"}, {19, "-2267.696#"}}},
        {"005 0040   5Be     37140#      2000#                                  p-unst            1/2+#         18               p ?",
         {{1, "5Be"}, {2, "37140#"}, {3, "2000#"}, {6, "P-UNSTABLE"}, {9, "1/2+#"}, {15, "18"}, {16, "p?"},
          {17, "5.039871#"}, {18, "2147#"}, {19, "17.440#"}}},
        // An isomer shown not to exist: no mass, so no atomic mass and binding energy either.
        {"076 0291   76Cu m                          non-exist             RN     1.27   s 0.30   (1,3)         95          1990 B-=100",
         {{1, "76Cu"}, {4, "non-exist"}, {6, "1.27"}, {7, "s"}, {8, "0.30"}, {9, "(1,3)"}, {12, "RN"},
          {13, "1990"}, {15, "95"}, {16, "\xE5\xE3=100"}}},
    };
    // Isomers use their own mass excess: 178Hfm lies 1147.4 keV above the ground state, and 1147.4
    // / 178 = 6.446 is what field 19 loses, from 8049.444 to 8042.998. A '#' on the mass carries
    // over to fields 17, 18 and 19: -12270# for 46Mn is -13172 micro-u and gives 45.986828#. In
    // field 16 '/' separates decays, a comma divides the abundance from them, and uncertainties
    // are left out.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        const NuclideTextRecord t = TextsOf(c.line);
        // Walks all the fields, not just the listed ones, so a text that turns up in an unexpected
        // field fails too.
        for (int k = 1; k <= kNuclideTextFieldCount; ++k) {
            const auto expected = c.fields.find(k);
            EXPECT_EQ(t.Field(k), expected == c.fields.end() ? std::string() : expected->second)
                << "field " << k;
        }
    }
}

// Columns that need more than copying: limits in the half-life uncertainty column, isospin in
// the spin column, flags, the micro sign, separate '#' flags of mass and excitation, and decay
// columns with relations, brackets, leading zeros and modes written several ways.
TEST(NubaseTexts, RealLinesWithUnusualColumns)
{
    // A limit in the uncertainty column becomes the half-life when there is no value: 21C has
    // "<30ns", split into "<30" and "ns". 34Ne has the value 2# ms, so its ">1.5us" is dropped and
    // field 8 stays empty. 126Pdp has '#' on its mass but not on its excitation, and fields 2 and
    // 4 keep that difference. "00.56" loses one zero, "A=?" is written like "A ?", and
    // "EC+B+=2.92" is one mode whose plus signs belong to its name.
    const LineCase cases[] = {
        {"021 0060   21C     45640#       600#                                             <30ns  1/2+#         15               n ?",
         {{6, "<30"}, {7, "ns"}, {8, ""}, {13, ""}, {16, "n?"}}},
        {"018 0050   18B     51790        200                                              <26 ns (2-)          16          2010 n=100",
         {{6, "<26"}, {7, "ns"}, {8, ""}, {16, "n=100"}}},
        {"034 0100   34Ne    52840#       510#                                    2#    ms >1.5us 0+            12          2002 B- ?;B-2n ?;B-n ?",
         {{6, "2#"}, {7, "ms"}, {8, ""}, {16, "\xE5\xE3?/\xE5\xE3" "2n?/\xE5\xE3n?"}}},
        {"178 0723   178Hfp -49863.0        1.4      2572.4        0.3           68     us 2      14-           09          1977 IT=100",
         {{6, "68"}, {7, "\xB5s"}, {8, "2"}}},
        {"170 0750   170Re  -38904         11                                 &  >1#     s        (8-,9-)#                  1974 B+=100",
         {{6, ">1#"}, {7, "s"}, {9, "(8-,9-)#"}, {14, "&"}}},
        {"070 0271   70Co m -46330#       200#        200#       200#        *& 112     ms 7      (7-)          16          1985 B-=100;IT ?;B-n ?;B-2n ?",
         {{14, "*&"}, {16, "\xE5\xE3=100/IT?/\xE5\xE3n?/\xE5\xE3" "2n?"}}},
        {"038 0191   38K  m -28670.61       0.20      130.15       0.04    MD   924.35  ms 0.12   0+*     T=1   17          1953 B+=99.9670 43;IT=0.0330 43",
         {{9, "0+"}, {12, "MD"}, {16, "\xE5\xE4=99.9670/IT=0.0330"}}},
        {"008 0048   8Be  i  21568          3       16626          3                              2+  frg T=1               2004 A~100",
         {{6, ""}, {9, "2+"}, {16, "\xED~100"}}},
        {"126 0463   126Pdp -49380#       400#       2406.0        1.0           23.0   ms 0.8    (10+)         15          2014 B=72 8;IT=28 8",
         {{2, "-49380#"}, {3, "400#"}, {4, "2406.0"}, {5, "1.0"}, {16, "\xE5=72/IT=28"}}},
        {"040 0190   40K    -33535.50       0.06                                  1.248 Gy 0.003  4-*           17          1935 IS=0.0117 1;B-=89.28 13;B+=10.72 13",
         {{7, "Gy"}, {16, "Abundance=0.0117,\xE5\xE3=89.28/\xE5\xE4=10.72"}, {17, "39.96399816"}, {18, "6"},
          {19, "8538.091"}}},
        {"084 0380   84Sr   -80649.6        1.2                                 stbl              0+            09          1936 IS=00.56 2;2B+ ?",
         {{16, "Abundance=0.56,2\xE5\xE4?"}}},
        {"022 0110   22Na    -5181.39       0.13                                  2.6019 y 0.0006 3+*           15          1935 B+=100;e+=90.57 8;EC=9.43 6",
         {{16, "\xE5\xE4=100/e\xE4=90.57/\xE7=9.43"}}},
        {"204 0810   204Tl  -24346.1        1.2                                   3.783  y 0.012  2-*           10          1953 B-=97.08 7;EC+B+=2.92 7",
         {{16, "\xE5\xE3=97.08/\xE7+\xE5\xE4=2.92"}}},
        {"024 0100   24Ne    -5951.6        0.5                                   3.38   m 0.02   0+            07          1956 B-=100[gs=0,m=100]",
         {{16, "\xE5\xE3=100"}}},
        {"114 0530   114I   -72639         20                                     2.01   s 0.15   1+            12          1977 B+=100;B+p ?;A~7.7e-9#",
         {{16, "\xE5\xE4=100/\xE5\xE4p?/\xED~7.7e-9#"}}},
        {"207 0881   207Ram   4071         10         560         60       AD    57     ms 8      13/2+         11          1987 IT=85#;A=?;B+ ?",
         {{12, "AD"}, {16, "IT=85#/\xED?/\xE5\xE4?"}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        const NuclideTextRecord t = TextsOf(c.line);
        for (const auto& [k, text] : c.fields)
            EXPECT_EQ(t.Field(k), text) << "field " << k;
    }
}

TEST(NubaseTexts, EveryDecayModeOfTheTableInTheProgramsNotation)
{
    // Literals such as "\xE5\xE3" "2n" stand in two parts because a hex escape swallows the hex
    // digits that follow it. A 2, d or a would be read as part of the byte, whereas n, p and t
    // would not.
    const struct {
        const char* mode;
        const char* text;
    } cases[] = {
        {"B-", "\xE5\xE3"},           {"B+", "\xE5\xE4"},            {"B", "\xE5"},
        {"EC", "\xE7"},               {"EC+B+", "\xE7+\xE5\xE4"},    {"e+", "e\xE4"},
        {"A", "\xED"},                {"IT", "IT"},                  {"SF", "SF"},
        {"p", "p"},                   {"2p", "2p"},                  {"3p", "3p"},
        {"n", "n"},                   {"2n", "2n"},                  {"3n", "3n"},
        {"d", "d"},                   {"3H", "3H"},                  {"3He", "3He"},
        {"2B-", "2\xE5\xE3"},         {"2B+", "2\xE5\xE4"},          {"B-n", "\xE5\xE3n"},
        {"B-2n", "\xE5\xE3" "2n"},    {"B-3n", "\xE5\xE3" "3n"},     {"B-4n", "\xE5\xE3" "4n"},
        {"B-p", "\xE5\xE3p"},         {"B-d", "\xE5\xE3" "d"},       {"B-t", "\xE5\xE3t"},
        {"B-A", "\xE5\xE3" "a"},      {"B-SF", "\xE5\xE3SF"},        {"B+p", "\xE5\xE4p"},
        {"B+2p", "\xE5\xE4" "2p"},    {"B+3p", "\xE5\xE4" "3p"},     {"B+A", "\xE5\xE4\xED"},
        {"B+pA", "\xE5\xE4p\xED"},    {"B+SF", "\xE5\xE4SF"},        {"12C", "12C"},
        {"14C", "14C"},               {"18O", "18O"},                {"20O", "20O"},
        {"23F", "23F"},               {"20Ne", "20Ne"},              {"22Ne", "22Ne"},
        {"24Ne", "24Ne"},             {"25Ne", "25Ne"},              {"24Ne+26Ne", "24Ne+26Ne"},
        {"28Mg", "28Mg"},             {"30Mg", "30Mg"},              {"28Mg+30Mg", "28Mg+30Mg"},
        {"32Si", "32Si"},             {"34Si", "34Si"},
    };
    // B+pA has to give the texts of B+ and A with a p between them, while names of nuclei such as
    // 24Ne+26Ne pass unchanged, plus sign included. A after B- is a plain a, but after B+ it is
    // the same byte as for A alone.
    for (const auto& c : cases)
        EXPECT_EQ(NubaseDecaySymbolText(c.mode), c.text) << c.mode;
}

TEST(NubaseTexts, SpinAndParityWithoutIsospinOrMeasurementMark)
{
    // The text ends before "T=" or "frg", the blanks in front of them go too, and '*' is dropped.
    // A '#' stays, as do brackets, commas and '>'. A column with nothing but an isospin gives an
    // empty text.
    const struct {
        const char* written;
        const char* text;
    } cases[] = {
        {"3+      T=3", "3+"},  {"(0+)  frgT=2", "(0+)"}, {"7/2- frgT=3/2", "7/2-"},
        {"1+*     T=0", "1+"},  {"1/2+*", "1/2+"},         {"(3/2-)#", "(3/2-)#"},
        {"(8-,9-)#", "(8-,9-)#"}, {"        T=5/2", ""},   {"(>3-)", "(>3-)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NubaseSpinParityText(c.written), c.text) << c.written;
}

TEST(NubaseTexts, MassArithmeticRoundsExactlyAndRefusesWhatIsNoDecimal)
{
    // Halves round away from zero; the sign of the binding energy is kept.
    EXPECT_EQ(BindingEnergyPerNucleonText("0", 1, 1), "7680.145");  // 15360.289164 / 2
    EXPECT_EQ(BindingEnergyPerNucleonText("0.000166", 1, 1), "7680.144");  // 7680.144499
    // The excess of 1H is 7288.971064, so this line and the next leave -0.0005 and -0.000499 keV.
    // The first is a half and goes to -0.001; the second rounds to zero, which must be written
    // without a minus sign.
    EXPECT_EQ(BindingEnergyPerNucleonText("7288.971564", 1, 0), "-0.001");
    EXPECT_EQ(BindingEnergyPerNucleonText("7288.971563", 1, 0), "0.000");
    // 931494.10242 keV are 1 u, so the two results are exactly 1 - 1 and 1 + 1. Five decimals in
    // keV give 6 + 5 = 11 decimals in u.
    EXPECT_EQ(AtomicMassText("-931494.10242", 1), "0.00000000000");
    EXPECT_EQ(AtomicMassText("931494.10242", 1), "2.00000000000");
    // 1 keV = 1.0735441 micro-u, rounded once to the last digit of the mass: 0.47 keV is
    // 0.5046 micro-u, "1" at no decimals (not 0.47 -> 0 keV -> "0").
    EXPECT_EQ(AtomicMassUncertaintyText("100", "0.47"), "1");
    EXPECT_EQ(AtomicMassUncertaintyText("100", "0.46"), "0");
    // The decimals of the first argument set the unit: 0.5 keV is 0.53677 micro-u, which is 5 in
    // units of 0.1 and 537 in units of 0.001.
    EXPECT_EQ(AtomicMassUncertaintyText("100.0", "0.5"), "5");
    EXPECT_EQ(AtomicMassUncertaintyText("100.000", "0.5"), "537");

    // The refused texts have no digits, an exponent, a '#' that must be taken off beforehand,
    // letters, a second point, more digits than 64 bits can hold, or ten decimals.
    for (const char* bad : {"", "-", ".", "1e3", "12#", "abc", "1.2.3", "99999999999999999999",
                            "1.0000000001"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AtomicMassText(bad, 12));
        EXPECT_FALSE(BindingEnergyPerNucleonText(bad, 6, 6));
        EXPECT_FALSE(AtomicMassUncertaintyText("1.0", bad));
    }
    // Sizes that would overflow on the way are refused, not wrapped.
    EXPECT_FALSE(AtomicMassUncertaintyText("1.000000000", "999999999"));
    EXPECT_FALSE(BindingEnergyPerNucleonText("999999999999999", 6, 6));
    EXPECT_FALSE(AtomicMassText("1", std::numeric_limits<int>::max()));
    // Z and N of 0 make the mass number 0, which would be the divisor of the energy per nucleon.
    EXPECT_FALSE(BindingEnergyPerNucleonText("1", 0, 0));
}

TEST(NubaseTexts, StatesThatCannotBeWrittenAreErrorsNamingTheirLine)
{
    NubaseState decays = StateOf(
        "060 0270   60Co   -61650.4        0.4                                   5.2714 y 0.0006 5+*           13          1941 B-=100");
    decays.line = 836;
    decays.decayModes = "B-=lots";
    Result<NuclideTextRecord> t = MakeStateTexts(decays);
    ASSERT_FALSE(t.ok());
    EXPECT_EQ(t.error().where, "line 836");
    // The message has to hold both the nuclide and the text at fault, so that the entry can be
    // found in the table.
    EXPECT_NE(t.error().why.find("60Co"), std::string::npos) << t.error().why;
    EXPECT_NE(t.error().why.find("B-=lots"), std::string::npos) << t.error().why;

    // The table's reader takes "-6.16504e4" for a number; no decimals can be told from it.
    NubaseState mass = StateOf(
        "060 0270   60Co   -6.16504e4      0.4                                   5.2714 y 0.0006 5+*           13          1941 B-=100");
    // Confirms first that the reader passed the exponent form on unchanged. Field 17 takes its
    // number of decimals from the written excess, so such a text has to be refused rather than
    // guessed at.
    ASSERT_EQ(mass.massExcess, "-6.16504e4");
    t = MakeStateTexts(mass);
    ASSERT_FALSE(t.ok());
    EXPECT_NE(t.error().why.find("-6.16504e4"), std::string::npos) << t.error().why;
}

// Every state of the real table is written, and its texts suit the readers: the decay field and
// the half-life value are single words (the regional chart shows a first entry up to a blank),
// no field holds the record terminator.
TEST(NubaseTexts, EveryStateOfTheRealTableIsWritten)
{
    Result<std::vector<NubaseState>> states =
        ReadNubaseTable(std::string(VANTREL_SAMPLEDATA_DIR) + "/nubase_4.mas20.txt");
    ASSERT_TRUE(states.ok()) << states.error().Message();
    for (const NubaseState& s : *states) {
        Result<NuclideTextRecord> t = MakeStateTexts(s);
        ASSERT_TRUE(t.ok()) << t.error().Message();
        SCOPED_TRACE(t->Field(1) + " line " + std::to_string(s.line));
        // These are the half-life value, its unit and uncertainty, the decay text and the three
        // calculated fields. Spin and flags are not part of this check.
        for (int k : {6, 7, 8, 16, 17, 18, 19})
            EXPECT_EQ(t->Field(k).find(' '), std::string::npos) << "field " << k << ": " << t->Field(k);
        // Encoding fails on a field that contains the terminator byte, so success here shows that
        // none does.
        EXPECT_TRUE(EncodeNuclideTextRecord(*t).ok());
        // A state without a mass excess, like 76Cu m above, must have no atomic mass, and a state
        // with one must have it.
        EXPECT_EQ(t->Field(17).empty(), s.massExcess.empty());
        // The unit is missing exactly when there is no half-life value or when field 6 holds a
        // word in its place, such as STABLE or P-UNSTABLE.
        EXPECT_EQ(t->Field(7).empty(), t->Field(6).empty() || s.IsStable() || s.IsParticleUnstable());
    }
}

}  // namespace
}  // namespace vtr::sample
