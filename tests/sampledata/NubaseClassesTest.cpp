// The colour classes of real NUBASE2020 states, each built from its line of the table as the
// evaluators wrote it and checked against bins worked out by hand.
#include "tools/sampledata/NubaseClasses.h"

#include <gtest/gtest.h>

#include <string>

namespace vtr::sample {
namespace {

NubaseState StateOf(const std::string& line)
{
    Result<std::vector<NubaseState>> parsed = ParseNubaseTable(line + "\n", "row");
    EXPECT_TRUE(parsed) << (parsed ? "" : parsed.error().Message());
    return parsed && parsed->size() == 1 ? parsed->front() : NubaseState{};
}

TEST(NubaseClasses, HandCheckedStates)
{
    const struct {
        const char* name;
        NuclideClasses c;  // decay, half-life, J-pi, precision, spin, parity, extr., B/A, year, excess
        const char* line;
    } cases[] = {
        // 1n: beta minus, 609.8 s, 1/2+, B/A 0.
        {"1n", {2, 4, 4, 1, 7, 1, 9, 1, 1, 7},
         "001 0000   1n       8071.3181     0.0004                              609.8    s 0.6    1/2+*         06          1932 B-=100"},
        // 1H: stable, 1/2+.
        {"1H", {8, 8, 4, 1, 7, 1, 9, 1, 1, 7},
         "001 0010   1H       7288.971064   0.000013                            stbl              1/2+*         06          1920 IS=99.9855 78"},
        // 3Li: particle unstable, mass from systematics (2000 keV), not yet observed.
        {"3Li", {6, 1, 7, 8, 6, 2, 8, 1, 9, 8},
         "003 0030   3Li     28670#      2000#                                  p-unst            3/2-#         98               p ?"},
        // 12C: stable, 0+, mass 0, B/A 7680.
        {"12C", {8, 8, 5, 1, 8, 1, 9, 4, 1, 7},
         "012 0060   12C         0.0        0.0                                 stbl              0+            17          1919 IS=98.94 6"},
        // 56K: '#' everywhere: 5# ms, 2-#, 7980# (600#) keV, found in 2009.
        {"56K", {2, 1, 7, 8, 6, 2, 6, 4, 8, 7},
         "056 0190   56K      7980#       600#                                    5#    ms >620ns 2-#           11          2009 B- ?;B-n ?;B-2n ?"},
        // 56Fe: stable, B/A 8790.
        {"56Fe", {8, 8, 5, 1, 8, 1, 9, 9, 1, 5},
         "056 0260   56Fe   -60607.16       0.27                                stbl              0+            11          1923 IS=91.754 106"},
        // 56Ga: no half-life, 3+#, not yet observed.
        {"56Ga", {6, 9, 2, 8, 5, 1, 5, 4, 9, 7},
         "056 0310   56Ga    -3840#       500#                                                    3+#                            p ?"},
        // 60Co: 5.27 y, 5+, found in 1941.
        {"60Co", {2, 7, 1, 1, 3, 1, 9, 9, 2, 5},
         "060 0270   60Co   -61650.4        0.4                                   5.2714 y 0.0006 5+*           13          1941 B-=100"},
        // 60Co m: IT~100 beats B-=0.25; 10.5 min; 2+.
        {"60Co m", {4, 4, 3, 1, 6, 1, 9, 9, 4, 5},
         "060 0271   60Co m -61591.8        0.4        58.59       0.01          10.467  m 0.006  2+*           13          1963 IT~100;B-=0.25 3"},
        // 178Hf: stable, mass uncertainty 1.4 keV.
        {"178Hf", {8, 8, 5, 2, 8, 1, 9, 4, 1, 5},
         "178 0720   178Hf  -52435.4        1.4                                 stbl              0+            09          1934 IS=27.28 28"},
        // 178Hf m: 4.0 s, 8-.
        {"178Hf m", {4, 3, 8, 2, 1, 2, 9, 4, 4, 5},
         "178 0721   178Hfm -51288.0        1.4      1147.416      0.006          4.0    s 0.2    8-            09          1960 IT=100"},
        // 178Hf n: 31 y, 16+.
        {"178Hf n", {4, 7, 1, 2, 1, 1, 9, 4, 4, 5},
         "178 0722   178Hfn -49989.3        1.4      2446.09       0.08          31      y 1      16+           09          1968 IT=100"},
        // 180Ta: EC 85 % beats B- 15 %; 8.15 h; mass excess just above -49000.
        {"180Ta", {1, 5, 4, 3, 7, 1, 9, 4, 1, 6},
         "180 0730   180Ta  -48933.6        2.1                                   8.154  h 0.006  1+            15          1938 EC=85 3;B-=15 3"},
        // 180Ta m: an isomer that outlives its ground state: stable as far as known, 9-.
        {"180Ta m", {8, 8, 8, 2, 1, 2, 9, 4, 1, 6},
         "180 0731   180Tam -48858.3        1.6        75.3        1.4     RQ   stbl       >45 Py 9-            15          1940 IS=0.01201 32;B- ?"},
        // 238U: alpha, 4.463 Gy, B/A 7570.
        {"238U", {3, 8, 5, 2, 8, 1, 9, 3, 1, 8},
         "238 0920   238U    47307.7        1.5                                   4.463 Gy 0.003  0+            15          1896 IS=99.2742 10;A=100;SF=5.44e-5 7;2B-=2.2e-10 3"},
        // 242Am m: IT 99.55 %, 141 y, 5-.
        {"242Am m", {4, 7, 8, 2, 3, 2, 9, 3, 3, 8},
         "242 0951   242Amm  55516.6        1.1        48.60       0.05         141      y 2      5-            02          1950 IT=99.55 2;A=0.45 2;SF<4.7e-9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result<NuclideClasses> got = ClassifyNubaseState(StateOf(c.line));
        ASSERT_TRUE(got) << got.error().Message();
        EXPECT_EQ(got->decay, c.c.decay);
        EXPECT_EQ(got->halfLife, c.c.halfLife);
        EXPECT_EQ(got->spinParity, c.c.spinParity);
        EXPECT_EQ(got->massPrecision, c.c.massPrecision);
        EXPECT_EQ(got->spin, c.c.spin);
        EXPECT_EQ(got->parity, c.c.parity);
        EXPECT_EQ(got->extrapolatedMass, c.c.extrapolatedMass);
        EXPECT_EQ(got->bindingPerA, c.c.bindingPerA);
        EXPECT_EQ(got->discoveryYear, c.c.discoveryYear);
        EXPECT_EQ(got->massExcess, c.c.massExcess);
    }
}

TEST(NubaseClasses, BinEdgesFallInTheUpperBin)
{
    // The legends' edges: "1941 <= y <= 1948", "200 <= u < 300", "u < 1".
    EXPECT_EQ(DiscoveryYearClass("1940"), 1);
    EXPECT_EQ(DiscoveryYearClass("1941"), 2);
    EXPECT_EQ(DiscoveryYearClass("1994"), 7);
    EXPECT_EQ(DiscoveryYearClass("1995"), 8);
    EXPECT_EQ(DiscoveryYearClass(""), 9);
    NubaseState s;
    s.massExcess = "1000";
    s.massFromSystematics = true;
    for (const auto& [u, bin] : {std::pair{"199", 1}, {"200", 2}, {"799", 7}, {"800", 8}}) {
        s.massExcessUncertainty = u;
        EXPECT_EQ(ExtrapolatedMassClass(s), bin) << u;
        EXPECT_EQ(NubaseMassPrecisionClass(s), 8) << u;
    }
    s.massFromSystematics = false;
    for (const auto& [u, bin] : {std::pair{"0.99", 1}, {"1", 2}, {"11.9", 4}, {"200", 7}}) {
        s.massExcessUncertainty = u;
        EXPECT_EQ(NubaseMassPrecisionClass(s), bin) << u;
        EXPECT_EQ(ExtrapolatedMassClass(s), 9) << u;
    }
}

TEST(NubaseClasses, HalfLifeUnitsAndLimits)
{
    const struct {
        const char* value;
        const char* unit;
        double seconds;
    } cases[] = {
        {"609.8", "s", 609.8}, {"5#", "ms", 0.005}, {">45", "Py", 45e15 * 31556926.0},
        {"~485", "ns", 485e-9}, {"<1", "us", 1e-6}, {"8.154", "h", 8.154 * 3600}, {"2.0", "m", 120},
    };
    for (const auto& c : cases) {
        const std::optional<double> s = HalfLifeSeconds(c.value, c.unit);
        ASSERT_TRUE(s) << c.value << " " << c.unit;
        EXPECT_NEAR(*s, c.seconds, c.seconds * 1e-12) << c.value << " " << c.unit;
    }
    EXPECT_FALSE(HalfLifeSeconds("", "s"));
    EXPECT_FALSE(HalfLifeSeconds("12", "parsec"));
}

}  // namespace
}  // namespace vtr::sample
