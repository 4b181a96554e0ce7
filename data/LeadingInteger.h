#pragma once
// The decimal number at the start of a text field, converted as the C library converts a decimal
// string (strtol, atoi): the readers of the users' text files take their numbers that way.

#include <optional>
#include <string_view>

namespace vtr {

// What to do with a number that does not fit an int.
enum class IntOutOfRange {
    Saturate,  // the nearest end of int's range
    Refuse,    // nothing
};

// Skips leading white space, takes at most one sign, then the decimal digits up to the first
// non-digit. Nothing when no digit follows ("", "-", "--5", "+-5", "abc"). The sign is applied
// in a wider type, so "-2147483648" is INT_MIN and no input overflows.
std::optional<int> ParseLeadingInt(std::string_view text, IntOutOfRange rule);

}  // namespace vtr
