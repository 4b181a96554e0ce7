#include "data/LeadingInteger.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace vtr {
namespace {

TEST(LeadingInteger, ConvertsAsTheCLibraryDoes)
{
    struct Case {
        std::string text;
        std::optional<int> saturated;  // also the refused result when in range
        bool inRange;
    };
    const Case cases[] = {
        {"56", 56, true},
        {" 56", 56, true},
        {"\t\n\v\f\r 56", 56, true},
        {"56abc", 56, true},
        {"+7", 7, true},
        {"-12 fe", -12, true},
        {"007", 7, true},
        {"-0", 0, true},
        // No digit after the one sign allowed: nothing converted.
        {"--5", std::nullopt, true},
        {"+-5", std::nullopt, true},
        {"-+5", std::nullopt, true},
        {"++5", std::nullopt, true},
        {"-", std::nullopt, true},
        {"", std::nullopt, true},
        {"   ", std::nullopt, true},
        {"abc", std::nullopt, true},
        {"- 5", std::nullopt, true},
        // Regression: a second '-' reached the signed conversion, then the negation overflowed.
        {"--2147483648", std::nullopt, true},
        {"2147483647", INT_MAX, true},
        {"-2147483648", INT_MIN, true},
        {"2147483648", INT_MAX, false},
        {"-2147483649", INT_MIN, false},
        {"99999999999999999999999999", INT_MAX, false},
        {"-99999999999999999999999999", INT_MIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(ParseLeadingInt(c.text, IntOutOfRange::Saturate), c.saturated);
        EXPECT_EQ(ParseLeadingInt(c.text, IntOutOfRange::Refuse),
                  c.inRange ? c.saturated : std::nullopt);
    }
}

TEST(LeadingInteger, StopsAtTheEndOfTheView)
{
    // Only the field is read, never the bytes after it.
    std::string line = "12345";
    EXPECT_EQ(ParseLeadingInt(std::string_view(line).substr(0, 3), IntOutOfRange::Refuse), 123);
    EXPECT_EQ(ParseLeadingInt(std::string_view(line).substr(3, 0), IntOutOfRange::Refuse), std::nullopt);
}

}  // namespace
}  // namespace vtr
