#include "tools/sampledata/SpinParity.h"

#include <charconv>
#include <optional>
#include <string>

#include "data/Ascii.h"

namespace vtr::sample {

namespace {

bool IsBracket(char c) { return c == '(' || c == ')' || c == '[' || c == ']'; }

int SignOf(char c) { return c == '+' ? 1 : (c == '-' ? -1 : 0); }

std::optional<int> ParseInt(std::string_view s)
{
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

// "GE 4", "(GE6+)", ">3", "HIGH J": the text before the first number says it is a bound.
bool IsLimit(std::string_view before)
{
    const std::string upper = AsciiUpperCased(before);
    for (const char* mark : {"GE", "GT", "LE", "LT", ">", "<", "HIGH"})
        if (upper.find(mark) != std::string::npos)
            return true;
    return false;
}

// The parity of the value that ends at `end`: a sign right after it (brackets between are
// tentative marks, "1/2(+)", "(5/2)+"), else the sign after the group that encloses it,
// "(1/2,3/2)+".
int ParityAfter(std::string_view s, std::size_t start, std::size_t end)
{
    std::size_t j = end;
    while (j < s.size() && IsBracket(s[j]))
        ++j;
    if (j < s.size() && SignOf(s[j]) != 0)
        return SignOf(s[j]);

    int depth = 0;
    for (std::size_t i = 0; i < start; ++i) {
        if (s[i] == '(' || s[i] == '[')
            ++depth;
        else if ((s[i] == ')' || s[i] == ']') && depth > 0)
            --depth;
    }
    if (depth == 0)
        return 0;
    int inner = 0;
    for (j = end; j < s.size(); ++j) {
        if (s[j] == '(' || s[j] == '[') {
            ++inner;
        } else if (s[j] == ')' || s[j] == ']') {
            if (inner > 0) {
                --inner;
                continue;
            }
            ++j;
            while (j < s.size() && IsBracket(s[j]))
                ++j;
            return j < s.size() ? SignOf(s[j]) : 0;
        }
    }
    return 0;
}

}  // namespace

SpinParity ParseSpinParity(std::string_view jp)
{
    SpinParity result;
    std::size_t start = 0;
    while (start < jp.size() && !IsAsciiDigit(jp[start]))
        ++start;
    if (start == jp.size()) {
        // No number: only a parity can be known, when the text names one sign alone ("(+)").
        bool plus = jp.find('+') != std::string_view::npos;
        bool minus = jp.find('-') != std::string_view::npos;
        if (plus != minus && !IsLimit(jp))
            result.parity = plus ? 1 : -1;
        return result;
    }
    std::size_t end = start;
    while (end < jp.size() && IsAsciiDigit(jp[end]))
        ++end;
    std::optional<int> numerator = ParseInt(jp.substr(start, end - start));
    std::optional<int> denominator;
    if (end + 1 < jp.size() && jp[end] == '/' && IsAsciiDigit(jp[end + 1])) {
        std::size_t d = end + 1;
        end = d;
        while (end < jp.size() && IsAsciiDigit(jp[end]))
            ++end;
        denominator = ParseInt(jp.substr(d, end - d));
    }
    result.parity = ParityAfter(jp, start, end);
    if (!numerator || *numerator > 200 || IsLimit(jp.substr(0, start)))
        return result;
    if (!denominator)
        result.twiceJ = 2 * *numerator;
    else if (*denominator == 2 && *numerator % 2 == 1)
        result.twiceJ = *numerator;
    return result;
}

}  // namespace vtr::sample
