#pragma once
// Decay modes written as the program's texts show them, with the symbol codes of the program
// font (code page 1252 bytes): 0xE5 beta, 0xE3 minus, 0xE4 plus, 0xED alpha, 0xE7 epsilon.

#include <string>
#include <string_view>

#include "tools/sampledata/GroundStateTable.h"

namespace vtr::sample {

// An evaluated decay code without its markup: "|b{+-}" -> "B-", "|b{++}" -> "B+", "{+24}Ne" ->
// "24Ne" (braces of a superscript dropped), a trailing "fission" -> "F" ("|b{+-}fission" -> "B-F").
std::string RemoveMarkup(std::string_view code);

// One evaluated decay code as a symbol text: "B-" -> beta minus, "EC+B+" and "EC" -> epsilon,
// "B+" -> beta plus, "A" -> alpha, "B-2N" -> beta minus 2n, "ECP" -> epsilon p, "2B-" -> 2 beta
// minus, "IT", "SF", "P" -> "p", "N" -> "n", clusters "24NE" / "{+24}Ne" -> "24Ne".
std::string DecaySymbolText(std::string_view code);

// The decay-modes text field: "Abundance=<percent>," when the nuclide occurs in nature, then
// the modes separated by '/', each "mode=branching" (percent, without '%') or "mode?" when the
// branching is unknown. No blank anywhere, so the chart's one-word value shows the whole
// first entry.
std::string DecayModesField(const GroundState& row);

}  // namespace vtr::sample
