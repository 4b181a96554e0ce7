#include "data/NuclideTextFields.h"

namespace vtr {

namespace {

constexpr std::string_view kAbundancePrefix = "Abundance";

}  // namespace

StateFlags ParseStateFlags(std::string_view field14)
{
    StateFlags flags;
    if (field14.empty())
        return flags;
    if (field14[0] == '*') {
        flags.uncertainAssignment = true;
        flags.orderDiffers = field14.size() > 1 && field14[1] == '&';
    } else if (field14[0] == '&') {
        flags.orderDiffers = true;
    }
    return flags;
}

DecayModeEntries SplitDecayModes(std::string_view field16)
{
    DecayModeEntries result;
    std::string_view rest = field16;
    if (rest.starts_with(kAbundancePrefix)) {
        const std::size_t comma = rest.find(',');
        result.abundance = std::string(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    // Nothing written means no entry; otherwise n '/' make n + 1 entries, empty ones included.
    if (rest.empty())
        return result;
    for (;;) {
        const std::size_t slash = rest.find('/');
        result.entries.emplace_back(rest.substr(0, slash));
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    return result;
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
