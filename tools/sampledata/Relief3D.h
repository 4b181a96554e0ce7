#pragma once
// The sample installation's relief files of the 3D view (TamrixW):
// - vtr3dm.if1 "Z N value": the NUBASE2020 ground-state mass excess in units of 10 keV, three
//   decimals (the view raises a column value / 50 high: 1 unit per 500 keV);
// - vtr3d.if1 "Z N value": the binding energy per nucleon from that mass excess in units of
//   10 keV, rounded to an integer (the view raises it value / 5: 1 unit per 50 keV);
// - vtr3d.epp "A Z 0 value": the energy of the first 2+ level of even-even nuclides in keV, from
//   the RIPL-3 discrete levels (data/e2plus/e2plus.txt; value / 50: 1 unit per 50 keV).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/ReliefFile.h"
#include "data/Result.h"
#include "tools/sampledata/NubaseTable.h"

namespace vtr::sample {

// Mass excess in keV to the mass relief's units of 10 keV.
inline constexpr double kReliefMassUnitKeV = 10.0;
// Binding energy per nucleon in keV to the binding relief's units of 10 keV.
inline constexpr double kReliefBindingUnitKeV = 10.0;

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

// "A Z 0 energy" for each level, in the order given.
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
