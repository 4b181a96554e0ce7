#include <gtest/gtest.h>

#include "tools/sampledata/NuclideBinning.h"
#include "tools/sampledata/SpinParity.h"

namespace vtr::sample {
namespace {

struct JpCase {
    const char* jp;
    int twiceJ;
    int parity;
    int spinParityClass;
    int spinClass;
    int parityClass;
};

// Texts as the evaluated table writes them, with the bins of the three legends.
const JpCase kCases[] = {
    {"0+", 0, 1, 5, 8, 1},
    {"0-", 0, -1, 5, 8, 2},
    {"0", 0, 0, 5, 8, 3},          // J = 0 is bin 5 whatever the parity
    {"1/2+", 1, 1, 4, 7, 1},
    {"1+", 2, 1, 4, 7, 1},
    {"3/2+", 3, 1, 3, 6, 1},
    {"2+", 4, 1, 3, 6, 1},
    {"5/2+", 5, 1, 2, 5, 1},
    {"7/2+", 7, 1, 2, 4, 1},
    {"3+", 6, 1, 2, 5, 1},
    {"9/2+", 9, 1, 1, 3, 1},
    {"4+", 8, 1, 1, 4, 1},
    {"1/2-", 1, -1, 6, 7, 2},
    {"1-", 2, -1, 6, 7, 2},
    {"3/2-", 3, -1, 7, 6, 2},
    {"5/2-", 5, -1, 7, 5, 2},
    {"2-", 4, -1, 7, 6, 2},
    {"3-", 6, -1, 7, 5, 2},
    {"7/2-", 7, -1, 8, 4, 2},
    {"4-", 8, -1, 8, 4, 2},
    {"11/2-", 11, -1, 8, 2, 2},
    {"13/2+", 13, 1, 1, 1, 1},
    {"15/2-", 15, -1, 8, 1, 2},
    {"6+", 12, 1, 1, 2, 1},
    {"7+", 14, 1, 1, 1, 1},
    {"10+", 20, 1, 1, 1, 1},
    // Tentative values count as values.
    {"(5/2+)", 5, 1, 2, 5, 1},
    {"1/2(+)", 1, 1, 4, 7, 1},
    {"(5/2)+", 5, 1, 2, 5, 1},
    {"[5/2+]", 5, 1, 2, 5, 1},
    {"0(-)", 0, -1, 5, 8, 2},
    // Several values: the first, with the parity that applies to it.
    {"(1/2+ 3/2+)", 1, 1, 4, 7, 1},
    {"(1/2,3/2)+", 1, 1, 4, 7, 1},
    {"5/2- 7/2-", 5, -1, 7, 5, 2},
    {"(4- TO 7-)", 8, -1, 8, 4, 2},
    {"(6- 0- 8+)", 12, -1, 8, 2, 2},
    {"(2 3+)", 4, 0, 9, 6, 3},      // the sign belongs to 3 only
    {"(0 1 2)", 0, 0, 5, 8, 3},
    // A spin without parity, a parity without spin, limits, nothing.
    {"7/2", 7, 0, 9, 4, 3},
    {"(+)", -1, 1, 9, 9, 1},
    {"(GE6+)", -1, 1, 9, 9, 1},
    {"GE 4", -1, 0, 9, 9, 3},
    {">3", -1, 0, 9, 9, 3},
    {"HIGH J", -1, 0, 9, 9, 3},
    {"", -1, 0, 9, 9, 3},
    {"3/4+", -1, 1, 9, 9, 1},        // not a spin
};

TEST(SpinParity, ParsesTheTableNotationsAndBinsThem)
{
    for (const JpCase& c : kCases) {
        SCOPED_TRACE(c.jp);
        SpinParity jp = ParseSpinParity(c.jp);
        EXPECT_EQ(jp.twiceJ, c.twiceJ);
        EXPECT_EQ(jp.parity, c.parity);
        EXPECT_EQ(SpinParityClass(jp), c.spinParityClass);
        EXPECT_EQ(SpinClass(jp), c.spinClass);
        EXPECT_EQ(ParityClass(jp), c.parityClass);
    }
}

}  // namespace
}  // namespace vtr::sample
