/*
 * Pins the bin edges that turn half-lives, mass excesses and binding energies per nucleon into
 * small class numbers, with values just below and on an edge. Missing values come as std::nullopt
 * and get a class too. ParseNumber, which reads a number from text, is checked separately.
 */
#include <gtest/gtest.h>

#include "tools/sampledata/NuclideBinning.h"

namespace vtr::sample {
namespace {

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
    // Without a number the flag decides: false gives the separate class 9, true joins class 8,
    // that of 1e9 years and more.
    EXPECT_EQ(HalfLifeClass(std::nullopt, false), 9);
    EXPECT_EQ(HalfLifeClass(std::nullopt, true), 8);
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
    // Class 0 follows class 9: 8999 keV is in 9 and 9000 keV in 0, so a higher class number does
    // not always mean a higher energy.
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
    // A leading plus has to be accepted; std::from_chars alone would refuse it.
    EXPECT_EQ(ParseNumber("+5"), 5.0);
    EXPECT_FALSE(ParseNumber(""));
    EXPECT_FALSE(ParseNumber("STABLE"));
    EXPECT_FALSE(ParseNumber("12 3"));
    EXPECT_FALSE(ParseNumber("?"));
}

}  // namespace
}  // namespace vtr::sample
