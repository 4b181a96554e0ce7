#pragma once
// The public table of nuclear ground states (ground_states.csv): one row per nuclide, values as
// text. A blank cell (empty or blanks only) is an unknown value and reads as an empty string.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace vtr::sample {

// The columns the sample installation uses, trimmed of blanks; empty = unknown.
struct GroundState {
    int z = 0;
    int n = 0;
    int line = 0;  // line of the row in the file, for messages
    std::string symbol;
    std::string abundance;    // percent
    std::string jp;           // spin and parity as evaluated, e.g. "(5/2+)"
    std::string halfLife;     // value as written, or "STABLE"
    std::string halfLifeOperator;  // "LT", "GT", "GE", "AP" or empty
    std::string halfLifeUncertainty;  // in units of the value's last digit, "+94-6" when asymmetric
    std::string halfLifeUnit;
    std::string halfLifeSeconds;
    std::string decay[3];         // decay-mode codes ("B-", "EC+B+", "A", ...)
    std::string decayPercent[3];  // branchings in percent
    std::string binding;          // binding energy per nucleon, keV
    std::string atomicMass;       // micro-u
    std::string atomicMassUncertainty;  // last digit of atomicMass
    std::string massExcess;       // keV
    std::string massExcessUncertainty;  // last digit of massExcess
    std::string ensdfCutOff;      // "31-Oct-2005"

    int A() const { return z + n; }
    bool IsStable() const { return halfLife == "STABLE"; }
};

// Parses the whole table. The header names the columns (in any order); every column above must
// be there. A row whose cell count differs from the header's, or whose Z or N is not a number
// in 0..255, is an error naming its line. Empty lines are skipped.
Result<std::vector<GroundState>> ParseGroundStateTable(std::string_view text,
                                                       const std::string& fileName);

Result<std::vector<GroundState>> ReadGroundStateTable(const std::filesystem::path& path);

}  // namespace vtr::sample
