#pragma once
// The colour classes of a ground state, binned as the chart legends define the bins.
// Classes are 1..9 (the legend bins) or 0 (no value in this display mode).

#include <optional>
#include <string_view>

#include "data/NuclideRecord.h"
#include "tools/sampledata/GroundStateTable.h"
#include "tools/sampledata/SpinParity.h"

namespace vtr::sample {

// A number written with from_chars rules; nothing for a blank or malformed cell.
std::optional<double> ParseNumber(std::string_view text);

// Decay legend: 1 beta+ and electron capture, 2 beta-, 3 alpha, 4 internal transition,
// 5 spontaneous fission, 6 proton emission, 7 neutron emission, 8 stable, 9 unknown.
// From the first decay-mode code; a stable state is 8 whatever modes it lists.
int DecayModeClass(std::string_view firstDecayCode, bool stable);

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

// Mass accuracy legend from the mass excess and its uncertainty in units of the value's last
// digit: u < 1 keV, < 2, < 4, < 12, < 60, < 200, >= 200; 9 unknown mass. Bin 8 (extrapolated)
// needs an extrapolation flag that the table does not carry, so it is never given.
int MassPrecisionClass(std::string_view massExcess, std::string_view uncertainty);

// Mass excess legend, keV: < -89000, < -86000, < -75000, < -63000, < -49000, < -21000,
// < 20000, >= 20000; 9 unknown.
int MassExcessClass(std::optional<double> keV);

// Binding energy per nucleon legend, keV: 1 < 5000 or unknown, < 6600, < 7600, < 8200, < 8400,
// < 8520, < 8600, < 8700, 9 < 9000; 0 (no bin) from 9000 up.
int BindingPerAClass(std::optional<double> keV);

// All ten classes of a ground state. Extrapolated mass and discovery year have no source in the
// table: class 0.
NuclideClasses ClassifyGroundState(const GroundState& row);

}  // namespace vtr::sample
