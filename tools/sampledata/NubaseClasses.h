#pragma once
// The ten colour classes of a NUBASE2020 state, binned as the chart legends define the bins.
// Classes are 1..9 (the legend bins) or 0 (no bin in this display mode). An isomer is binned
// from its own line: its own mass excess, half-life, spin and decays.

#include <optional>
#include <string>
#include <string_view>

#include "data/NuclideRecord.h"
#include "tools/sampledata/NubaseDecayModes.h"
#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/SpinParity.h"

namespace vtr::sample {

// The masses of the neutron and of the hydrogen atom as the table gives them, keV.
inline constexpr double kNeutronMassExcess = 8071.3181;
inline constexpr double kHydrogenMassExcess = 7288.971064;

// Decay legend: 1 beta+ and electron capture, 2 beta-, 3 alpha, 4 internal transition,
// 5 spontaneous fission, 6 proton emission, 7 neutron emission, 8 stable, 9 unknown. From the
// strongest decay; a stable state is 8 whatever else it lists.
int NubaseDecayClass(const NubaseDecayModes& modes, bool stable);

// The half-life in seconds of a value and unit as the table writes them ("8.154" "h",
// ">45" "Py", "5#" "ms"); a limit counts as its value. Nothing when there is no value.
std::optional<double> HalfLifeSeconds(std::string_view value, std::string_view unit);

// The state's half-life in seconds as the table writes it (WrittenHalfLife): a limit or an
// approximation counts as its value. Nothing for a stable state or an unknown half-life.
std::optional<double> NubaseHalfLifeSeconds(const NubaseState& s);

// Half-life legend: <0.1 s, <3 s, <2 min, <1 h, <1 d, <1 y, <1 Gy, >=1 Gy (and stable), 9
// unknown. A particle-unstable state lives far below 0.1 s: bin 1.
int NubaseHalfLifeClass(const NubaseState& s);

// The spin and parity of the table's J-pi column: "#" (from systematics), "*" (measured
// directly) and the isospin part ("T=1", "frg") do not change the value.
SpinParity NubaseSpinParity(std::string_view jpi);

// Mass accuracy legend from the uncertainty in keV: u < 1, < 2, < 4, < 12, < 60, < 200, >= 200;
// 8 a mass from systematics; 9 no mass.
int NubaseMassPrecisionClass(const NubaseState& s);

// Extrapolated-mass legend: a mass from systematics binned by its uncertainty, u < 200, < 300,
// ..., < 800, >= 800 keV; 9 "measured or unknown".
int ExtrapolatedMassClass(const NubaseState& s);

// Binding energy per nucleon from a mass excess, keV; nothing without a mass or for A = 0.
std::optional<double> BindingEnergyPerNucleon(int z, int n, std::string_view massExcess);

// Year-of-discovery legend: <= 1940, 1941-1948, 1949-1958, 1959-1968, 1969-1978, 1979-1988,
// 1989-1994, >= 1995; 9 not yet observed (no year).
int DiscoveryYearClass(std::string_view year);

// All ten classes of a state; an error when its decay column does not parse.
Result<NuclideClasses> ClassifyNubaseState(const NubaseState& s);

}  // namespace vtr::sample
