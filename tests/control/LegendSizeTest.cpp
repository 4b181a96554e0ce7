#include "control/LegendSize.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace vtr {
namespace {

TEST(LegendSizeTest, ClampKeepsTheSideInRange)
{
    struct Case {
        int in;
        int out;
    };
    const Case cases[] = {
        {240, 240}, {60, 60}, {2000, 2000}, {59, 60}, {2001, 2000}, {0, 60},
        {-5, 60},   {INT_MIN, 60}, {INT_MAX, 2000}, {123, 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ClampLegendSize(c.in), c.out);
    }
}

TEST(LegendSizeTest, TypedTextIsReadBoundedWithTheFallbackForNoNumber)
{
    struct Case {
        const char* text;
        int fallback;
        int out;
    };
    const Case cases[] = {
        {"240", 100, 240},
        {"321", 100, 321},
        {"  77", 100, 77},
        {"+150", 100, 150},
        {"150px", 100, 150},         // the leading digits count
        {"0150", 100, 150},
        {"", 123, 123},              // an emptied edit keeps the legend as it was
        {"abc", 123, 123},
        {"-", 123, 123},
        {"--5", 123, 123},
        {"", 5, 60},                 // the fallback too is kept in range
        {"", 99999, 2000},
        {"0", 100, 60},
        {"12", 100, 60},
        {"-300", 100, 60},
        {"2001", 100, 2000},
        {"99999999999999999999999", 100, 2000},  // no overflow: saturates, then the maximum
        {"2147483648", 100, 2000},
        {"-2147483649", 100, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(LegendSizeFromText(c.text, c.fallback), c.out);
    }
}

// An arrow steps from the last value that the arrows, Reset or the opener set: what is typed
// plays no part (the step takes no text at all).
TEST(LegendSizeTest, ArrowStepsFromTheValueHeld)
{
    struct Case {
        int from;
        int delta;
        int out;
    };
    const Case cases[] = {
        {240, +1, 241},
        {240, -1, 239},
        {2000, +1, 2000},  // the range holds at both ends
        {60, -1, 60},
        {5, +1, 61},       // a value out of the range is brought in first
        {99999, -1, 1999},
        {240, INT_MAX, 2000},
        {240, INT_MIN, 60},
        {INT_MIN, INT_MIN, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.delta));
        EXPECT_EQ(StepLegendSize(c.from, c.delta), c.out);
    }
}

TEST(LegendSizeTest, FormatIsPlainDecimal)
{
    EXPECT_EQ(FormatLegendSize(240), "240");
    EXPECT_EQ(FormatLegendSize(60), "60");
    EXPECT_EQ(FormatLegendSize(2000), "2000");
    EXPECT_EQ(FormatLegendSize(-7), "-7");
}

TEST(LegendSizeTest, TheDefaultLegendIsInRange)
{
    EXPECT_EQ(ClampLegendSize(240), 240);
    EXPECT_LE(kLegendSizeMin, 240);
    EXPECT_GE(kLegendSizeMax, 240);
}

}  // namespace
}  // namespace vtr
