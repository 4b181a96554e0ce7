#pragma once
// The checks Drevanix makes on each line of a personal file before it indexes it. An entry line
// is any line that contains "$("; its mass number follows the "$(" and an element symbol must
// stand somewhere in it.

#include <cstddef>
#include <optional>
#include <string_view>

namespace vtr {

// Longest lines accepted, line end included.
inline constexpr std::size_t kPersonalLineMaxBytes = 92;
inline constexpr std::size_t kPersonalTitleLineMaxBytes = 70;  // lines starting with "$T("

// Mass numbers an entry may carry: 1 to kPersonalMaxMassNumber.
inline constexpr int kPersonalMaxMassNumber = 299;

struct PersonalLineCheck {
    enum class Verdict {
        Text,                // a line without "$(": accepted
        Entry,               // a good entry line; massNumber holds its A
        MissingParenthesis,  // "$(" or "$T(" without ")"
        TooLong,
        UnknownSymbol,
        BadMassNumber,       // not a number, or outside 1..299
    };
    Verdict verdict = Verdict::Text;
    int massNumber = 0;

    bool Good() const { return verdict == Verdict::Text || verdict == Verdict::Entry; }
};

// Checks one line as read, line end included, in this order: parenthesis, length, entry or
// text, symbol, mass number.
PersonalLineCheck CheckPersonalLine(std::string_view line);

// The number after the first "$(" as the C library converts it (white space skipped, one
// optional sign, digits up to a non-digit), or nothing when there is no "$(", no digit, or a
// number that does not fit an int.
std::optional<int> EntryMassNumber(std::string_view line);

// Whether the lower-cased line holds an element pattern: " sym)" for the symbols of Z = 1 to 109
// (element 103 written lw), "sym)" for na, fe, zr, xe, er, pb and cm, and also "sym " for the
// one-letter symbols but i.
bool ContainsElementPattern(std::string_view lowerCaseLine);

}  // namespace vtr
