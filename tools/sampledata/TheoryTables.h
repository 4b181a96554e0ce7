#pragma once
// The sample installation's theoretical-mass base (KelbrinW): Theo.bin, Theofat.bin, Drip.bin
// and contour.bin built from the mass-model tables in data/mass-models/, the AME2020 ground-state
// masses of the NUBASE2020 table and the FRDM95 deformations in data/deformations/ (read and
// checked in TheorySources.h).

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ContourFile.h"
#include "data/Result.h"
#include "data/TheoryFiles.h"
#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/TheorySources.h"

namespace vtr::sample {

// The experimental column's header (AME2020, from the NUBASE2020 README).
TheoryHeader ExperimentalTheoryHeader();
// The theory whose deformations give the shape contour.
inline constexpr std::string_view kDeformedTheory = "FRDM95";

// MeV to the file's units of 10 keV, rounded to nearest. 0 means "no mass" in Theo.bin, so a
// mass that rounds to 0 is written as 1 (or -1 when negative), 10 keV off. An error when the
// value does not fit an s32.
Result<std::int32_t> MassIn10keV(double massExcessMeV);

// Driplines of one model from its own masses, with S_n(Z,N) = M(Z,N-1) + M_n - M(Z,N),
// S_2n(Z,N) = M(Z,N-2) + 2 M_n - M(Z,N) and likewise S_p, S_2p with the hydrogen atom's
// mass excess (M = mass excess).
// Neutron dripline of the isotopic chain Z: start at the chain's nuclide of lowest mass excess
// (bound: its S_n is at least M_n) and move out to N + 1, N + 2, ... A nuclide is bound when
// S_n > 0 and S_2n > 0 (S_2n not tested when M(Z,N-2) is not in the model). The walk stops at
// the first N without a mass in the model or with S_2n <= 0; a nuclide with S_n <= 0 but
// S_2n > 0 (an odd one, by pairing) is passed over without stopping. The dripline is the largest
// bound N met, the start when none; 0 when the chain is empty.
// Proton dripline of the isotonic chain N: the same along Z with S_p and S_2p.
int NeutronDripline(const MassSurface& surface, int z);
int ProtonDripline(const MassSurface& surface, int n);

struct Theory {
    TheoryHeader header;
    std::vector<ModelMass> masses;
};

// The chart shows N 0..179 and Z up to 120, and the program keeps at most 10,000 records: the
// union of all models is larger (about 11,900), inside the chart it is about 8,700. So Theo.bin
// holds the nuclides of any theory with N < 180 and Z <= 120, sorted by A then Z.
inline constexpr int kChartMaxN = 179;
inline constexpr int kChartMaxZ = 120;
Result<TheoryTable> BuildTheoryTable(const std::vector<Theory>& theories);

// Drip.bin: column t = theory t; first table row Z = NeutronDripline(Z), second table row N =
// ProtonDripline(N), rows 0..199. An error with more than 30 theories.
Result<DripTables> BuildDripTables(const std::vector<Theory>& theories);

// |beta2| >= 0.15 marks a well-deformed ground state: below it the FRDM ground states are
// spherical or soft (transitional), above it they are rotors (the rare earths and actinides).
inline constexpr double kDeformedBeta2 = 0.15;

// The outline of the heavy deformed regions, row by row: row i holds Z = i + 1 (the drawing puts
// row i's points at the centre of the cell of Z = i + 1). The format holds one span per row and
// the drawing joins the rows into one outline, so each row keeps its longest run of nuclides with
// |beta2| >= threshold (neighbours at most two neutrons apart, so a single spherical nuclide
// inside a region does not split it): first = its smallest, second = its largest N; a row whose
// longest run spans fewer than kContourMinRun neutrons beyond its first stays empty. Rows below
// Z = kContourMinZ stay empty (0xFF): the light deformed islands would otherwise be joined to the
// rare earths and the actinides across the whole chart. Only the nuclides the chart shows count
// (`onChart`: the NUBASE2020 ground states), so the outline lies around cells, not far out in
// the model's unknown nuclides.
inline constexpr int kContourMinZ = 50;
inline constexpr int kContourMinRun = 3;
Result<ContourShape> DeformedContour(const std::vector<Deformation>& deformations, double threshold,
                                     const std::set<std::pair<int, int>>& onChart);

// Reads the model tables from `modelFolder`, the deformations from `deformationsFile`, and with
// the NUBASE2020 table writes KelbrinW/Theo.bin, Theofat.bin, Drip.bin and contour.bin under
// `installation` (contour c belongs to theory c; only FRDM95's is not empty).
// Every model table passes ValidateMassModel or the base is not written.
struct TheoryBaseSummary {
    int theories = 0;
    int records = 0;
    int modelLines = 0;       // nuclide lines read from all model tables
    int experimental = 0;     // AME2020 masses used
    std::vector<std::pair<std::string, int>> rekeyed;  // models with re-keyed lines: name, count
};
Result<TheoryBaseSummary> WriteTheoryBase(const std::vector<NubaseState>& nubase,
                                          const std::filesystem::path& modelFolder,
                                          const std::filesystem::path& deformationsFile,
                                          const std::filesystem::path& installation);

}  // namespace vtr::sample
