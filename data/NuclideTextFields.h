#pragma once
// Reading the flag and decay-mode fields of a state's text record the same way everywhere (the
// regional chart's cells and both information pages).
//
// Field 14: a first character '*' marks a state whose assignment to ground state or isomer is
// uncertain; '&' first, or second behind '*', marks a state whose order of ground state and
// isomer differs from that of the evaluated structure files.
// Field 16: the decay modes, entries separated by '/'. An entry is a mode with its intensity in
// percent ("åã=100") or a mode ending in '?' when the intensity is unknown. The field may begin
// with the natural abundance, text that starts with "Abundance" and runs to the first ','; it
// is part of the first entry ("Abundance=99.2742,í=100"), and each page decides how to show it.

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

// The entries of field 16 as written, cut at every '/': none for an empty field, otherwise one
// more than the field has '/' (empty entries included).
std::vector<std::string> SplitDecayEntries(std::string_view field16);

// An entry as shown with its unit: "%" appended unless it is empty or ends in '?'.
std::string WithPercent(std::string_view entry);

}  // namespace vtr
