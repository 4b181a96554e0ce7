#pragma once
// The legend bins that several display modes share, from values already read: half-life,
// spin and parity, mass excess, binding energy per nucleon. Classes are 1..9 (the legend bins)
// or 0 (no bin in this display mode).

#include <optional>
#include <string_view>

#include "data/NuclideRecord.h"
#include "tools/sampledata/SpinParity.h"

namespace vtr::sample {

// The year of the evaluations' half-lives: 365.2422 days.
inline constexpr double kSecondsPerYear = 31556926.0;

// A number written with from_chars rules; nothing for a blank or malformed cell.
std::optional<double> ParseNumber(std::string_view text);

// Half-life legend: <0.1 s, <3 s, <2 min, <1 h, <1 d, <1 y, <1 Gy, >=1 Gy, 9 unknown.
// A stable state is in the last bin.
int HalfLifeClass(std::optional<double> seconds, bool stable);

// Spin-and-parity legend: 1 9/2+ or 4+ and up ... 5 J=0 (either parity) ... 8 7/2- or 4- and
// up, 9 unknown (also a spin without parity).
int SpinParityClass(const SpinParity& jp);

// Spin legend: 1 for 13/2 or 7 and up ... 7 for 1/2 or 1, 8 for J = 0, 9 unknown.
int SpinClass(const SpinParity& jp);

// Parity legend: 1 +, 2 -, 3 unknown.
int ParityClass(const SpinParity& jp);

// Mass excess legend, keV: < -89000, < -86000, < -75000, < -63000, < -49000, < -21000,
// < 20000, >= 20000; 9 unknown.
int MassExcessClass(std::optional<double> keV);

// Binding energy per nucleon legend, keV: 1 < 5000 or unknown, < 6600, < 7600, < 8200, < 8400,
// < 8520, < 8600, < 8700, 9 < 9000; 0 (no bin) from 9000 up.
int BindingPerAClass(std::optional<double> keV);

}  // namespace vtr::sample
