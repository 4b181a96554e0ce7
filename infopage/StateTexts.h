#pragma once
// The texts of one nuclear state on the scientific information page, composed from its text
// record (code page 1252 bytes with the program font's symbol codes, as stored). Pure
// functions: no file, no drawing.

#include "data/NuclideTextFile.h"

#include <string>
#include <string_view>

namespace vtr {

// The decay modes of field 16 as the page writes them: the first four entries on the state's
// decay-mode line, the rest in the overflow, each entry with "%" unless it ends in '?'; ", "
// between entries, and in the overflow a newline after every seventh separator.
struct DecayModeTexts {
    std::string line;
    std::string overflow;
    bool operator==(const DecayModeTexts&) const = default;
};
DecayModeTexts BuildDecayModeTexts(std::string_view field16);

struct StateTexts {
    std::string energy;     // "f2 (f3) keV" (ground) / "f4 (f5) keV" (isomer), maybe " from f12"
    std::string halfLife;   // "12.3 (4) ms", "5.2 d"
    std::string spinParity; // f9, or "Unknown" / "Inconnu"
    bool spinParityKnown = false;  // f9 was not empty
    std::string remark;     // f12 where it is not part of the energy text
    bool uncertainAssignment = false;  // field 14 '*'
    bool orderDiffers = false;         // field 14 '&'
    DecayModeTexts decay;
    bool operator==(const StateTexts&) const = default;
};

StateTexts ComposeStateTexts(const NuclideTextRecord& record, bool groundState, bool english);

// The level scheme's texts: the half-life without its uncertainty ("12.3 (4) ms" -> "12.3 ms":
// a '(' and everything up to and including the next blank left out) and the energy up to its
// first blank (empty when the text is empty or starts with a blank).
std::string HalfLifeWithoutUncertainty(std::string_view halfLife);
std::string EnergyUpToFirstBlank(std::string_view energy);

}  // namespace vtr
