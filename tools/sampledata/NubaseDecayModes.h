#pragma once
// The decay modes of a NUBASE2020 state (columns 120-209): entries separated by ';', each a mode
// ("B-", "B+", "EC", "A", "IT", "SF", "p", "2n", "B-n", "B+SF", "14C", "24Ne+26Ne", ...) with its
// intensity in percent: "=value uncertainty", "~value", "<value", ">value", or " ?" / "=?" when
// unknown; a value may carry '#' (from systematics) and be followed by the branching to the
// daughter's ground state and isomer in brackets, which is not kept. "IS=..." is not a decay
// but the isotopic abundance of a nuclide found in nature.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace vtr::sample {

struct NubaseDecay {
    std::string mode;         // "B-", "IT", "24Ne+26Ne"
    char relation = '?';      // '=', '~', '<', '>' or '?' (unknown intensity)
    std::string value;        // percent as written; empty when unknown
    std::string uncertainty;  // as written; empty when none
    bool fromSystematics = false;  // the value was written with '#'

    bool Known() const { return relation != '?' && !value.empty(); }
    bool operator==(const NubaseDecay&) const = default;
};

struct NubaseDecayModes {
    std::optional<NubaseDecay> abundance;  // the "IS" entry
    std::vector<NubaseDecay> decays;       // in the order written
};

// Parses the decay-mode column; an entry that is not a mode with an intensity is an error.
Result<NubaseDecayModes> ParseNubaseDecayModes(std::string_view text);

// The decays by intensity, strongest first: known intensities by value, then those with an
// unknown intensity in the order written. Ties keep the order written.
std::vector<NubaseDecay> DecaysByIntensity(const std::vector<NubaseDecay>& decays);

}  // namespace vtr::sample
