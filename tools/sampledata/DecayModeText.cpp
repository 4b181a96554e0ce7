#include "tools/sampledata/DecayModeText.h"

#include "data/Ascii.h"

namespace vtr::sample {

namespace {

constexpr const char* kBetaMinus = "\xE5\xE3";
constexpr const char* kBetaPlus = "\xE5\xE4";
constexpr const char* kEpsilon = "\xE7";
constexpr const char* kAlpha = "\xED";

// A cluster emission is a mass number and an element, "14C", "24NE", "Mg": the symbol gets its
// usual case. Anything else is not a cluster.
bool ClusterText(std::string_view code, std::string& out)
{
    std::size_t i = 0;
    while (i < code.size() && IsAsciiDigit(code[i]))
        ++i;
    std::string_view letters = code.substr(i);
    if (letters.empty() || letters.size() > 2)
        return false;
    for (char c : letters)
        if (!IsAsciiLetter(c))
            return false;
    // One-letter codes and these pairs are decay codes, not elements.
    if (letters.size() == 1 && i < 2)
        return false;
    std::string upper = AsciiUpperCased(letters);
    if (upper == "SF" || upper == "IT" || upper == "EC")
        return false;
    out = std::string(code.substr(0, i));
    out += upper[0];
    if (upper.size() > 1)
        out += AsciiLower(upper[1]);
    return true;
}

}  // namespace

std::string RemoveMarkup(std::string_view code)
{
    std::string out;
    for (std::size_t i = 0; i < code.size();) {
        if (code.substr(i, 6) == "|b{+-}") {
            out += "B-";
            i += 6;
        } else if (code.substr(i, 6) == "|b{++}") {
            out += "B+";
            i += 6;
        } else if (code.substr(i, 2) == "{+") {
            i += 2;
        } else if (code[i] == '{' || code[i] == '}') {
            ++i;
        } else {
            out += code[i++];
        }
    }
    // "B-fission": beta-delayed fission, written as the table's other codes write it ("B-F").
    const std::string_view fission = "fission";
    if (out.size() > fission.size() && std::string_view(out).substr(out.size() - fission.size()) == fission)
        out.replace(out.size() - fission.size(), fission.size(), "F");
    return out;
}

std::string DecaySymbolText(std::string_view rawCode)
{
    const std::string code = RemoveMarkup(rawCode);
    std::string out;
    if (ClusterText(code, out))
        return out;
    for (std::size_t i = 0; i < code.size();) {
        std::string_view rest = std::string_view(code).substr(i);
        auto take = [&](std::string_view token, const char* text) {
            if (rest.substr(0, token.size()) != token)
                return false;
            out += text;
            i += token.size();
            return true;
        };
        // Electron capture with positron emission is epsilon, as is electron capture alone.
        if (take("EC+B+", kEpsilon) || take("B++EC", kEpsilon) || take("EC", kEpsilon) ||
            take("B-", kBetaMinus) || take("B+", kBetaPlus) || take("IT", "IT") ||
            take("SF", "SF") || take("A", kAlpha) || take("P", "p") || take("N", "n") ||
            take("F", "F"))
            continue;
        // Multiplicities, joins and anything unknown stay as they are.
        out += code[i++];
    }
    return out;
}

std::string DecayModesField(const GroundState& row)
{
    std::string modes;
    for (int k = 0; k < 3; ++k) {
        if (row.decay[k].empty())
            continue;
        if (!modes.empty())
            modes += '/';
        modes += DecaySymbolText(row.decay[k]);
        if (row.decayPercent[k].empty())
            modes += '?';
        else
            modes += "=" + row.decayPercent[k];
    }
    if (row.abundance.empty())
        return modes;
    std::string field = "Abundance=" + row.abundance;
    if (!modes.empty())
        field += "," + modes;
    return field;
}

}  // namespace vtr::sample
