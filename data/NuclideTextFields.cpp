/*
 * Parses the flag and decay fields of a state's text record. The functions share no state, and
 * SplitDecayEntries yields entries that WithPercent can then complete for display.
 */
#include "data/NuclideTextFields.h"

namespace vtr {

StateFlags ParseStateFlags(std::string_view field14)
{
    StateFlags flags;
    if (field14.empty())
        return flags;
    // Order matters: "*&" sets both flags, while "&*" sets only orderDiffers.
    if (field14[0] == '*') {
        flags.uncertainAssignment = true;
        flags.orderDiffers = field14.size() > 1 && field14[1] == '&';
    } else if (field14[0] == '&') {
        flags.orderDiffers = true;
    }
    return flags;
}

std::vector<std::string> SplitDecayEntries(std::string_view field16)
{
    std::vector<std::string> entries;
    if (field16.empty())
        return entries;
    for (;;) {
        const std::size_t slash = field16.find('/');
        // Without a slash, substr takes the rest. "a//b" gives "a", "" and "b"; "a/" gives "a" and
        // "".
        entries.emplace_back(field16.substr(0, slash));
        if (slash == std::string_view::npos)
            return entries;
        field16.remove_prefix(slash + 1);
    }
}

// An intensity from systematics ("IT=85#") gets its "%" like any other entry: "IT=85#%".
std::string WithPercent(std::string_view entry)
{
    std::string s(entry);
    if (!s.empty() && s.back() != '?')
        s += '%';
    return s;
}

}  // namespace vtr
