#pragma once
// The text fields of one NUBASE2020 state, composed from its line of the table. Values are
// written as the evaluators wrote them, with the '#' of a value from systematics after the
// number; only notations change where the program's fields ask for it (decay-mode symbols,
// the micro sign, the words for stable and particle-unstable states).

#include <optional>
#include <string>
#include <string_view>

#include "data/NuclideTextFile.h"
#include "data/Result.h"
#include "tools/sampledata/NubaseDecayModes.h"
#include "tools/sampledata/NubaseTable.h"

namespace vtr::sample {

// The half-life field of a stable state, the word the older texts used; and of a state that
// is unbound to particle emission.
inline constexpr const char* kStableHalfLifeText = "STABLE";
inline constexpr const char* kParticleUnstableHalfLifeText = "P-UNSTABLE";

// A decay mode of the table in the program's notation (code page 1252 symbol bytes 0xE5 beta,
// 0xE3 minus, 0xE4 plus, 0xED alpha, 0xE7 epsilon): "B-" -> beta minus, "B+" -> beta plus,
// "B" -> beta, "EC" -> epsilon, "A" -> alpha, each wherever it stands ("2B-", "B-n", "B+pA",
// "EC+B+"), but beta-minus alpha "B-A" -> beta minus and the letter a; "e+" -> e and
// superscript plus; nuclei and particles ("14C", "24Ne+26Ne", "3He", "p", "2n", "d", "t") and
// "IT", "SF" as written.
std::string NubaseDecaySymbolText(std::string_view mode);

// The decay-modes field: "Abundance=<percent>" when the nuclide occurs in nature, followed by
// ',' when decays follow; then the decays in the order written, separated by '/': mode,
// relation ('=', '~', '<', '>') and percent ("IT=99.55", "SF<4.7e-9", "A=100#"), or mode and
// '?' when the intensity is unknown. Uncertainties are left out; no blank anywhere.
std::string NubaseDecayModesField(const NubaseDecayModes& modes);

// Spin and parity as shown: the isospin part ("T=1") and its "frg" mark dropped, and the '*'
// of a directly measured value; '#' kept. "0+* T=1" -> "0+", "(3/2-)#" -> "(3/2-)#".
std::string NubaseSpinParityText(std::string_view written);

// Atomic mass in u, from a mass excess in keV (without '#'), printed to the decimals of the
// mass excess in micro-u: ("-60607.16", 56) -> "55.93493554". Nothing when the mass excess is
// not a plain decimal number.
std::optional<std::string> AtomicMassText(std::string_view massExcess, int a);

// Uncertainty of that atomic mass in units of its last digit: ("-60607.16", "0.27") -> "29".
// Nothing when either is not a plain decimal number.
std::optional<std::string> AtomicMassUncertaintyText(std::string_view massExcess,
                                                     std::string_view uncertainty);

// Binding energy per nucleon in keV to three decimals, (Z MH + N Mn - mass excess) / A with the
// table's hydrogen and neutron mass excesses. Nothing when the mass excess is not a plain
// decimal number or A is 0.
std::optional<std::string> BindingEnergyPerNucleonText(std::string_view massExcess, int z, int n);

// Fields: 1 the label ("178Hf"), 2-3 mass excess and its uncertainty in keV, 4-5 excitation
// energy and its uncertainty (or "non-exist"), 6-8 half-life value, unit and uncertainty,
// 9 spin and parity, 12 origin of the excitation energy, 13 year of discovery, 14 '*' when the
// order of ground state and isomer is uncertain then '&' when it is reversed, 15 ENSDF year,
// 16 decay modes, 17-18 atomic mass in u and its last-digit uncertainty, 19 binding energy per
// nucleon in keV. A value from systematics keeps its '#' (fields 2-5, 6, 9, 17-19). Fields the
// table has no value for stay empty. An error naming the state's line when its decay modes do
// not parse or its mass excess is not a plain decimal number.
Result<NuclideTextRecord> MakeStateTexts(const NubaseState& state);

}  // namespace vtr::sample
