/*
 * Judges one line of a personal file by plain text search and keeps nothing between lines.
 * CheckPersonalLine settles the form of the line first, then for an entry line looks for an
 * element symbol in a lower-cased copy and reads the number after the first "$(". The symbol
 * patterns come from two constant tables, joined on first use and shared by later calls.
 */
#include "tools/indexer/PersonalLineCheck.h"

#include <array>
#include <string>
#include <vector>

#include "data/Ascii.h"
#include "data/LeadingInteger.h"

namespace vtr {

namespace {

constexpr std::array<std::string_view, 109> kSymbols{
    "h",  "he", "li", "be", "b",  "c",  "n",  "o",  "f",  "ne", "na", "mg", "al", "si", "p",
    "s",  "cl", "ar", "k",  "ca", "sc", "ti", "v",  "cr", "mn", "fe", "co", "ni", "cu", "zn",
    "ga", "ge", "as", "se", "br", "kr", "rb", "sr", "y",  "zr", "nb", "mo", "tc", "ru", "rh",
    "pd", "ag", "cd", "in", "sn", "sb", "te", "i",  "xe", "cs", "ba", "la", "ce", "pr", "nd",
    "pm", "sm", "eu", "gd", "tb", "dy", "ho", "er", "tm", "yb", "lu", "hf", "ta", "w",  "re",
    "os", "ir", "pt", "au", "hg", "tl", "pb", "bi", "po", "at", "rn", "fr", "ra", "ac", "th",
    "pa", "u",  "np", "pu", "am", "cm", "bk", "cf", "es", "fm", "md", "no", "lw", "rf", "db",
    "sg", "bh", "hs", "mt"};

// Symbols whose pattern needs no blank before them.
constexpr std::array<std::string_view, 7> kWithoutBlank{"na", "fe", "zr", "xe", "er", "pb", "cm"};

const std::vector<std::string>& ElementPatterns()
{
    // Built on the first call and then kept, so that checking a long file does not rebuild the
    // strings for each entry line.
    static const std::vector<std::string> patterns = [] {
        std::vector<std::string> p;
        for (std::string_view s : kSymbols) {
            bool noBlank = false;
            for (std::string_view n : kWithoutBlank)
                noBlank = noBlank || n == s;
            // "fe" gives "fe)", found in "$(56Fe)"; "u" gives " u)", found in "$(235 U)" but not
            // in "$(235U)".
            p.push_back((noBlank ? "" : " ") + std::string(s) + ")");
        }
        // These let a blank follow the symbol: "$(235U )" has no " u)" but matches "u ".
        for (std::string_view s : kSymbols)
            if (s.size() == 1 && s != "i")
                p.push_back(std::string(s) + " ");
        return p;
    }();
    return patterns;
}

bool Contains(std::string_view s, std::string_view what)
{
    return s.find(what) != std::string_view::npos;
}

}  // namespace

bool ContainsElementPattern(std::string_view lowerCaseLine)
{
    for (const std::string& p : ElementPatterns())
        if (Contains(lowerCaseLine, p))
            return true;
    return false;
}

std::optional<int> EntryMassNumber(std::string_view line)
{
    std::size_t at = line.find("$(");
    if (at == std::string_view::npos)
        return std::nullopt;
    // A number that does not fit an int is no mass number.
    return ParseLeadingInt(line.substr(at + 2), IntOutOfRange::Refuse);
}

PersonalLineCheck CheckPersonalLine(std::string_view line)
{
    using Verdict = PersonalLineCheck::Verdict;
    const bool entry = Contains(line, "$(");
    const bool title = line.substr(0, 3) == "$T(";
    // "$T(" does not contain "$(", so a title needs its own search here.
    if ((entry || Contains(line, "$T(")) && !Contains(line, ")"))
        return {Verdict::MissingParenthesis, 0};
    // A title line that also holds "$(" is still held to the shorter title limit.
    if (line.size() > (title ? kPersonalTitleLineMaxBytes : kPersonalLineMaxBytes))
        return {Verdict::TooLong, 0};
    if (!entry)
        return {Verdict::Text, 0};

    if (!ContainsElementPattern(AsciiLowerCased(line)))
        return {Verdict::UnknownSymbol, 0};

    std::optional<int> a = EntryMassNumber(line);
    if (!a || *a < 1 || *a > kPersonalMaxMassNumber)
        return {Verdict::BadMassNumber, 0};
    return {Verdict::Entry, *a};
}

}  // namespace vtr
