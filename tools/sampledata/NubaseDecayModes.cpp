#include "tools/sampledata/NubaseDecayModes.h"

#include "data/Ascii.h"
#include "tools/sampledata/NuclideBinning.h"

#include <algorithm>

namespace vtr::sample {

namespace {

bool IsModeChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-';
}

// One entry, or nothing when it is not a mode with an intensity. `rest` receives what follows
// an unknown intensity: the table once omits the ';' between two such entries ("B+p ? 2p ?").
std::optional<NubaseDecay> ParseEntry(std::string_view entry, std::string_view& rest)
{
    rest = {};
    NubaseDecay d;
    std::size_t k = 0;
    while (k < entry.size() && IsModeChar(entry[k]))
        ++k;
    d.mode = std::string(entry.substr(0, k));
    std::string_view after = TrimBlanks(entry.substr(k));
    if (d.mode.empty())
        return std::nullopt;
    auto unknown = [&](std::string_view tail) {
        d.relation = '?';
        rest = TrimBlanks(tail);
        return d;
    };
    if (after.empty())
        return unknown({});
    if (after.front() == '?')
        return unknown(after.substr(1));
    const char relation = after.front();
    if (relation != '=' && relation != '~' && relation != '<' && relation != '>')
        return std::nullopt;
    after = TrimBlanks(after.substr(1));
    if (after.empty())
        return unknown({});
    if (after.front() == '?')
        return unknown(after.substr(1));
    // A branching to the daughter's ground state and isomer may follow in brackets:
    // "B-=100[gs=0,m=100]". It says nothing of this state's own intensity.
    if (const std::size_t bracket = after.find('['); bracket != std::string_view::npos) {
        if (after.back() != ']')
            return std::nullopt;
        after = TrimBlanks(after.substr(0, bracket));
    }
    d.relation = relation;
    const std::size_t blank = after.find(' ');
    d.value = std::string(after.substr(0, blank));
    if (blank != std::string_view::npos)
        d.uncertainty = std::string(TrimBlanks(after.substr(blank)));
    // "100#": an intensity from systematics; the value is the number.
    if (!d.value.empty() && d.value.back() == '#') {
        d.value.pop_back();
        d.fromSystematics = true;
    }
    if (!ParseNumber(d.value))
        return std::nullopt;
    return d;
}

}  // namespace

Result<NubaseDecayModes> ParseNubaseDecayModes(std::string_view text)
{
    NubaseDecayModes out;
    text = TrimBlanks(text);
    while (!text.empty()) {
        const std::size_t semi = text.find(';');
        std::string_view entry = TrimBlanks(text.substr(0, semi));
        text.remove_prefix(semi == std::string_view::npos ? text.size() : semi + 1);
        while (!entry.empty()) {
            std::string_view rest;
            std::optional<NubaseDecay> d = ParseEntry(entry, rest);
            if (!d)
                return DataError{"", "", "the decay mode \"" + std::string(entry) + "\" is not a mode with an intensity"};
            if (d->mode == "IS")
                out.abundance = *d;
            else
                out.decays.push_back(*d);
            entry = rest;
        }
    }
    return out;
}

std::vector<NubaseDecay> DecaysByIntensity(const std::vector<NubaseDecay>& decays)
{
    std::vector<NubaseDecay> sorted = decays;
    std::stable_sort(sorted.begin(), sorted.end(), [](const NubaseDecay& a, const NubaseDecay& b) {
        if (a.Known() != b.Known())
            return a.Known();
        if (!a.Known())
            return false;
        return *ParseNumber(a.value) > *ParseNumber(b.value);
    });
    return sorted;
}

}  // namespace vtr::sample
