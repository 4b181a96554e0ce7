#include <gtest/gtest.h>

#include "tools/sampledata/NuclideBinning.h"

namespace vtr::sample {
namespace {

TEST(NuclideBinning, DecayClassComesFromTheFirstMode)
{
    const struct {
        const char* code;
        int cls;
    } cases[] = {
        {"B-", 2},   {"2B-", 2}, {"B-N", 2},   {"B-2N", 2}, {"|b{+-}fission", 2},
        {"EC+B+", 1}, {"EC", 1}, {"B+", 1},    {"2EC", 1},  {"ECP", 1}, {"B+P", 1}, {"ECSF", 1},
        {"A", 3},    {"IT", 4},  {"SF", 5},    {"P", 6},    {"2P", 6},  {"N", 7},   {"2N", 7},
        {"", 9},     {"14C", 9}, {"24NE", 9},  {"XYZ", 9},
        // Markup written as the decay-mode texts read it; "|b{++}" was missed before.
        {"|b{++}", 1}, {"|b{++}P", 1}, {"2|b{+-}", 2}, {"{+24}Ne", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DecayModeClass(c.code, false), c.cls);
    }
    // A stable nuclide is stable whatever modes the table lists for it (double beta, say).
    EXPECT_EQ(DecayModeClass("2B-", true), 8);
    EXPECT_EQ(DecayModeClass("", true), 8);
}

TEST(NuclideBinning, HalfLifeBinsHaveClosedLowerEdges)
{
    const double year = 31556926.0;
    const struct {
        double seconds;
        int cls;
    } cases[] = {
        {1e-22, 1}, {0.0999, 1}, {0.1, 2}, {2.99, 2}, {3.0, 3}, {119.9, 3}, {120.0, 4},
        {3599.0, 4}, {3600.0, 5}, {86399.0, 5}, {86400.0, 6}, {year * 0.999, 6}, {year, 7},
        {1e9 * year * 0.999, 7}, {1e9 * year, 8}, {1e30, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(HalfLifeClass(c.seconds, false), c.cls);
    }
    EXPECT_EQ(HalfLifeClass(std::nullopt, false), 9);
    EXPECT_EQ(HalfLifeClass(std::nullopt, true), 8);
}

TEST(NuclideBinning, MassPrecisionReadsTheUncertaintyInLastDigits)
{
    const struct {
        const char* value;
        const char* digits;
        int cls;
    } cases[] = {
        {"-60607.163", "268", 1},   // 0.268 keV
        {"-60607.163", "999", 1},
        {"-60607.163", "1000", 2},  // exactly 1 keV: the edge belongs to the upper bin
        {"-100.5", "19", 2},        // 1.9 keV
        {"-100.5", "20", 3},
        {"-100.55", "399", 3},
        {"-100", "4", 4},
        {"-100", "11", 4},
        {"-100", "12", 5},
        {"-100", "59", 5},
        {"-100", "60", 6},
        {"-100", "199", 6},
        {"-100", "200", 7},
        {"14408", "283", 7},
        {"", "", 9},
        {"-100", "", 9},
        {"", "12", 9},
        {"-1.2E+3", "5", 9},        // its last digit cannot be told
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.digits);
        EXPECT_EQ(MassPrecisionClass(c.value, c.digits), c.cls);
    }
}

TEST(NuclideBinning, MassExcessAndBindingEdges)
{
    const struct {
        double keV;
        int cls;
    } excess[] = {
        {-95000, 1}, {-89000, 2}, {-86001, 2}, {-86000, 3}, {-75000, 4}, {-63000, 5},
        {-49000, 6}, {-21000, 7}, {19999, 7},  {20000, 8},  {90000, 8},
    };
    for (const auto& c : excess) {
        SCOPED_TRACE(c.keV);
        EXPECT_EQ(MassExcessClass(c.keV), c.cls);
    }
    EXPECT_EQ(MassExcessClass(std::nullopt), 9);

    const struct {
        double keV;
        int cls;
    } binding[] = {
        {0, 1},    {4999, 1}, {5000, 2}, {6600, 3}, {7600, 4}, {8200, 5},  {8400, 6},
        {8520, 7}, {8600, 8}, {8700, 9}, {8999, 9}, {9000, 0},
    };
    for (const auto& c : binding) {
        SCOPED_TRACE(c.keV);
        EXPECT_EQ(BindingPerAClass(c.keV), c.cls);
    }
    // The first bin also holds the unknown values.
    EXPECT_EQ(BindingPerAClass(std::nullopt), 1);
}

TEST(NuclideBinning, ParseNumberTakesOnlyWholeNumbers)
{
    EXPECT_EQ(ParseNumber("-60607.163"), -60607.163);
    EXPECT_EQ(ParseNumber("1.7547604425822527e-22"), 1.7547604425822527e-22);
    EXPECT_EQ(ParseNumber("+5"), 5.0);
    EXPECT_FALSE(ParseNumber(""));
    EXPECT_FALSE(ParseNumber("STABLE"));
    EXPECT_FALSE(ParseNumber("12 3"));
    EXPECT_FALSE(ParseNumber("?"));
}

}  // namespace
}  // namespace vtr::sample
