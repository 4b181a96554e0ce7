#pragma once
// Reading the flag and decay-mode fields of a state's text record the same way everywhere (the
// regional chart's cells and both information pages).
//
// Field 14: a first character '*' marks a state whose assignment to ground state or isomer is
// uncertain; '&' first, or second behind '*', marks a state whose order of ground state and
// isomer differs from that of the evaluated structure files.
// Field 16: the decay modes, entries separated by '/'. It may begin with the natural abundance:
// text that starts with "Abundance" and runs to the first ',' (or to the end of the field when
// it holds no ','). An entry is a mode with its intensity in percent ("åã=100") or a mode
// ending in '?' when the intensity is unknown.

#include <string>
#include <string_view>
#include <vector>

namespace vtr {

struct StateFlags {
    bool uncertainAssignment = false;  // '*'
    bool orderDiffers = false;         // '&'
    bool operator==(const StateFlags&) const = default;
};

StateFlags ParseStateFlags(std::string_view field14);

struct DecayModeEntries {
    std::string abundance;             // "Abundance=91.754", without the ','; empty when none
    std::vector<std::string> entries;  // the decay entries after it, as written
    bool operator==(const DecayModeEntries&) const = default;
};

DecayModeEntries SplitDecayModes(std::string_view field16);

// An entry as shown with its unit: "%" appended unless it is empty or ends in '?'.
std::string WithPercent(std::string_view entry);

}  // namespace vtr
