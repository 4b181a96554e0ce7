/*
 * Joins text fields and numbers into the short lines of a chart cell. Most builders take ready
 * fields; RegionalValueLine fetches its own through a callback, choosing them by display mode with
 * RegionalValueField. Decay texts get their percent sign from WithPercent both in the two-line
 * form and in the single value. Nothing is kept between calls, so they can come in any order.
 */
#include "chart/RegionalTextBuilders.h"

#include "data/NuclideTextFields.h"

#include <cstdio>
#include <vector>

namespace vtr {

namespace {

// snprintf returns the length the whole text needs, even when it was cut, so the result of a
// format must stay below 32 bytes. The formats used here add at most three blanks to one int.
std::string Formatted(const char* format, int value)
{
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

std::string RegionalMassLine(std::string_view massExcess, std::string_view uncertainty)
{
    // One filled field is enough for a line: "-47.3" without an uncertainty gives "M -47.3 ()".
    if (massExcess.empty() && uncertainty.empty())
        return {};
    std::string s = "M ";
    s.append(massExcess).append(" (").append(uncertainty).append(")");
    return s;
}

std::string RegionalExcitationLine(std::string_view energy, std::string_view uncertainty)
{
    if (energy == "non-exist" && uncertainty.empty())
        return "non-exist";
    std::string s = "Eex ";
    s.append(energy).append(" (").append(uncertainty).append(")");
    return s;
}

std::string RegionalHalfLifeLine(std::string_view value, std::string_view unit,
                                 std::string_view spinParity, bool groundState)
{
    std::string s(value);
    s.append(" ").append(unit).append(groundState ? "  " : " ").append(spinParity);
    return s;
}

// The natural abundance stays part of the first entry as written: 238U's first line is its
// abundance, a comma and its alpha branch, with one "%" at the end. An intensity from
// systematics gets its "%" like any other entry ("IT=85#%").
RegionalDecayLines RegionalDecayModeLines(std::string_view decayModes)
{
    const std::vector<std::string> entries = SplitDecayEntries(decayModes);
    RegionalDecayLines lines;
    if (entries.empty())
        return lines;
    lines.first = WithPercent(entries[0]);
    if (entries.size() < 2)
        return lines;
    lines.second = WithPercent(entries[1]);
    // The dots follow the percent sign: "A=90/SF=7/IT=3" gives "A=90%" and "SF=7%...".
    if (entries.size() > 2)
        lines.second += "...";
    return lines;
}

std::string RegionalDecayValue(std::string_view decayModes)
{
    // Without a blank or '/' the search gives npos and substr takes the whole field. "IT=85 x"
    // gives "IT=85%".
    return WithPercent(decayModes.substr(0, decayModes.find_first_of(" /")));
}

std::string RegionalComplementaryText(std::string_view text)
{
    if (text == " ")
        return {};
    return std::string(text);
}

std::string RegionalDeviationLine(int firstMass, int secondMass)
{
    // Widened before subtracting, since 2000000000 minus -2000000000 does not fit a 32-bit int.
    // The precision pads digits, not the sign: -5 shows as "-05".
    const long long dev = static_cast<long long>(firstMass) - secondMass;
    char buffer[48];
    const int n = std::snprintf(buffer, sizeof buffer, "Dev : %.2lld keV", dev);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

std::string RegionalTheoryMassLine(std::string_view theory, int mass)
{
    std::string s(theory);
    s += " : ";
    s += Formatted("%d", mass);
    s += " keV";
    return s;
}

std::string RegionalMassNumberText(int a) { return Formatted("%d  ", a); }

std::string RegionalNucleonNumberText(int zOrN) { return Formatted("  %d ", zOrN); }

int RegionalValueField(int displayMode)
{
    switch (displayMode) {
    case 2:
    case 3:
    case 4:
        return 9;
    case 5:
    case 10:
        return 3;
    case 11:
        return 19;
    case 12:
        return 13;
    case 13:
        return 2;
    default:
        return 0;
    }
}

std::string RegionalValueLine(int displayMode, const RegionalFieldReader& field)
{
    // Modes 0 and 1 must be handled before RegionalValueField, which returns 0 for both and would
    // leave their lines empty.
    if (displayMode == 0)
        return RegionalDecayValue(field(16));
    if (displayMode == 1)
        return field(6) + " " + field(7);
    const int k = RegionalValueField(displayMode);
    return k != 0 ? field(k) : std::string();
}

}  // namespace vtr
