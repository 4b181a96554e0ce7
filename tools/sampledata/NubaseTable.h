#pragma once
// The NUBASE2020 table (nubase_4.mas20.txt): one line per nuclear state in fixed columns, as
// the file's own header describes them. Every column is kept as the evaluators wrote it,
// trimmed of blanks, with the "#" that marks a value from systematics taken off into a flag.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace vtr::sample {

// The excitation column of an isomer shown not to exist.
inline constexpr const char* kNonExistent = "non-exist";

struct NubaseState {
    int line = 0;   // line in the file, for messages
    int a = 0;
    int z = 0;
    int n = 0;
    int index = 0;  // i: 0 ground state, 1 and 2 isomers, 3-9 levels, resonances, analogue states
    std::string symbol;        // element symbol as written ("Fe", "n")
    char letter = ' ';         // isomer letter of column 17 (m, n, p, ...), blank for ground states

    std::string massExcess;    // keV, without '#'; empty when unknown
    std::string massExcessUncertainty;
    bool massFromSystematics = false;
    std::string excitation;    // keV, or kNonExistent; isomers and levels only
    std::string excitationUncertainty;
    bool excitationFromSystematics = false;
    std::string excitationOrigin;  // columns 66-67 ("RQ", "AD", ...)
    bool orderUncertain = false;   // '*' in column 68
    bool orderReversed = false;    // '&' in column 69

    std::string halfLife;          // as written, '#' kept: "8.154", "stbl", "p-unst", ">45", "5#"
    std::string halfLifeUnit;      // "ms", "s", "Gy", ...
    std::string halfLifeUncertainty;  // as written: "0.006", ">620ns"
    std::string spinParity;        // as written: "0+", "(5/2-)", "3/2-#", "3+ T=3"
    std::string ensdfYear;         // two digits or empty
    std::string discoveryYear;     // four digits or empty (not yet observed)
    std::string decayModes;        // as written: "B-=100;B-n ?"

    bool IsStable() const { return halfLife == "stbl"; }
    bool IsParticleUnstable() const { return halfLife == "p-unst"; }
    bool IsChartState() const { return index >= 0 && index <= 2; }
};

// A half-life as the table writes it: the value, '#', '<', '>' or '~' kept ("8.154", ">45",
// "5#", "stbl"), and its unit.
struct NubaseHalfLife {
    std::string value;
    std::string unit;
    bool operator==(const NubaseHalfLife&) const = default;
};

// The state's half-life: its value columns, or, when they are blank, a limit or an
// approximation written alone in the uncertainty column with its own unit ("<26 ns" gives
// "<26" "ns", "~40ns" gives "~40" "ns"): then that is all that is known of it. Nothing when
// neither is there.
std::optional<NubaseHalfLife> WrittenHalfLife(const NubaseState& state);

// An error at the source line of a state.
DataError StateLineError(const NubaseState& state, std::string why);

// Parses the whole table. Comment lines start with '#'; blank lines are skipped. A line whose
// A, Z or state index is not a number, whose N would be negative or above 255, or whose mass
// excess, excitation energy or years are not numbers where they stand, is an error naming its
// line: no state is ever left out silently.
Result<std::vector<NubaseState>> ParseNubaseTable(std::string_view text, const std::string& fileName);

Result<std::vector<NubaseState>> ReadNubaseTable(const std::filesystem::path& path);

// The states the chart shows: ground states and the isomers of state index 1 and 2, in the order
// of the file (by A, then Z, ground state first). A nuclide may list its isomer 2 without an
// isomer 1. An isomer whose ground state does not come just before it is an error naming its
// line.
Result<std::vector<NubaseState>> ChartStates(const std::vector<NubaseState>& all);

}  // namespace vtr::sample
