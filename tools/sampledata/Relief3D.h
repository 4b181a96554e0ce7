#pragma once
// The sample installation's relief files of the 3D view (TamrixW). The units are chosen so that
// every column stays below the eye of the view's start camera (height 122) and the relief is seen
// from above at once, with a height step fine enough to show its shape:
// - vtr3dm.if1 "Z N value": the NUBASE2020 ground-state mass excess in units of 40 keV, three
//   decimals (the view raises a column value / 50 high: 1 unit per 2 MeV, -46 to +101);
// - vtr3d.if1 "Z N value": the binding energy per nucleon from that mass excess in units of
//   20 keV, rounded to an integer (the view raises it value / 5: 1 unit per 100 keV, at most 88
//   at the iron peak);
// - vtr3d.epp "A Z 0 value": the energy of the first 2+ level of even-even nuclides in units of
//   2 keV, three decimals, from the RIPL-3 discrete levels (data/e2plus/e2plus.txt; value / 50:
//   1 unit per 100 keV, at most 70 for 14C).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/ReliefFile.h"
#include "data/Result.h"
#include "tools/sampledata/NubaseTable.h"

namespace vtr::sample {

// keV per unit of the value written in each relief file.
inline constexpr double kReliefMassUnitKeV = 40.0;     // mass excess
inline constexpr double kReliefBindingUnitKeV = 20.0;  // binding energy per nucleon
inline constexpr double kReliefE2UnitKeV = 2.0;        // first 2+ energy

// One line per ground state (state index 0) with a mass excess, measured or from systematics, in
// the order of the table; a ground state without a mass or with Z or N outside the relief grid
// has no line. A mass excess that is not a number is an error naming its line.
Result<std::vector<ReliefRealLine>> MassReliefLines(const std::vector<NubaseState>& table);
// The same ground states, binding energy per nucleon rounded to the nearest unit.
Result<std::vector<ReliefIntegerLine>> BindingReliefLines(const std::vector<NubaseState>& table);

// One line of e2plus.txt: Z, N, A and the first 2+ energy in keV.
struct E2PlusLevel {
    int line = 0;  // in the file, for messages
    int z = 0;
    int n = 0;
    int a = 0;
    double energyKeV = 0.0;
};

// e2plus.txt: lines "Z N A energy" separated by blanks or tabs, LF or CR LF; '#' starts a comment
// line, blank lines are skipped. A line that is not four numbers (three integers and a real),
// with A other than Z + N, Z or N outside 0..255, a non-positive energy, or a nuclide listed
// twice is an error naming its line: no level is left out silently.
Result<std::vector<E2PlusLevel>> ParseE2PlusTable(std::string_view text, const std::string& fileName);
Result<std::vector<E2PlusLevel>> ReadE2PlusTable(const std::filesystem::path& file);

// "A Z 0 value" for each level, in the order given, the energy in the E2+ relief's units.
std::vector<ReliefE2Line> E2ReliefLines(const std::vector<E2PlusLevel>& levels);

struct ReliefSummary {
    int massLines = 0;
    int bindingLines = 0;
    int e2Lines = 0;
};

// Writes TamrixW/vtr3dm.if1, vtr3d.if1 and vtr3d.epp under `folder` (TamrixW created when
// missing), each atomically.
Result<ReliefSummary> WriteReliefFiles(const std::filesystem::path& folder, const std::vector<NubaseState>& table,
                                       const std::vector<E2PlusLevel>& levels);

}  // namespace vtr::sample
