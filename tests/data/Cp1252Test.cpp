#include "data/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace vtr {
namespace {

using namespace std::string_literals;

struct Case {
    std::string in;
    std::string out;
};

TEST(Cp1252Test, DecodesCodePage1252)
{
    const Case cases[] = {
        {"abc", "abc"},
        {"\xE9t\xE9", "été"},
        {"\xC9NERGIE", "ÉNERGIE"},
        {"\xE7", "ç"},  // 0xE7 is c-cedilla outside the symbol font
        {"T\xBD", "T½"},
        {"\x80", "€"},
        {"\x96\x92\x9F", "–’Ÿ"},
        {"\x81", "\xC2\x81"},  // undefined in cp1252: the C1 control of the same value
        {"a\0b"s, "a\0b"s},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp1252ToUtf8(c.in), c.out) << c.in;
}

TEST(Cp1252Test, SymbolFontCodes)
{
    const Case cases[] = {
        {"\xE3", "−"}, {"\xE4", "+"}, {"\xE5", "β"}, {"\xE7", "ε"},
        {"\xEC", "Δ"}, {"\xED", "α"}, {"\xEE", "≤"}, {"\xF1", "π"},
        {"J\xF1", "Jπ"},
        {"\xE5\xE3", "β−"},
        {"0.1s \xEE T < 3  s", "0.1s ≤ T < 3  s"},
        {"\xE9\xE6\x80", "éæ€"},  // other codes as cp1252
    };
    for (const Case& c : cases)
        EXPECT_EQ(SymbolFontToUtf8(c.in), c.out) << c.in;
}

TEST(Cp1252Test, EncodesUtf8AndMarksWhatCp1252Lacks)
{
    const Case cases[] = {
        {"été", "\xE9t\xE9"},
        {"€ ‰ Ÿ", "\x80 \x89 \x9F"},
        {"日本", "??"},
        {"β", "?"},
        {"\xC3", "?"},            // truncated sequence at the end
        {"\xC3(", "?("},          // bad continuation byte
        {"\xC0\xAF", "??"},       // overlong form of '/'
        {"\xED\xA0\x80", "???"},  // encoded surrogate
        {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
        {"😀", "?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToCp1252(c.in), c.out) << c.in;
}

TEST(Cp1252Test, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

}  // namespace
}  // namespace vtr
