#pragma once
// The source tables of the sample installation's theoretical-mass base, read and checked: the
// mass-model tables in data/mass-models/, the AME2020 masses of the NUBASE2020 table and the
// FRDM95 deformations in data/deformations/.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Result.h"
#include "data/TheoryFiles.h"
#include "tools/sampledata/NubaseTable.h"

namespace vtr::sample {

// (Z, N) -> mass excess in MeV.
using MassSurface = std::map<std::pair<int, int>, double>;

// One nuclide of a mass table: mass excess in MeV.
struct ModelMass {
    int z = 0;
    int n = 0;
    double massExcessMeV = 0;
    int line = 0;  // the line of the source table; 0 when the mass comes from elsewhere
};

// The order in which a mass-model file lists its nuclides.
enum class LineOrder {
    // Ascending Z, then N. From Z = 101 on some tables lost ten neutrons (a tens digit) in the N
    // of some lines; such a line falls out of order and is re-keyed from its place (see
    // ParseMassModelTable).
    ZThenN,
    // Ascending A = Z + N, then Z.
    AThenZ,
    // Ascending Z; inside an isotopic chain the lines may stand in any order and their N is taken
    // as written.
    ZChains,
};

// The mass-model files used, in theory order after the experimental column, with the order of
// their lines and the name, authors and description their README gives.
struct ModelFile {
    const char* file;  // in data/mass-models/
    LineOrder order;
    TheoryHeader header;
};
const std::vector<ModelFile>& MassModelFiles();

// A model table as read: its masses in file order, with the N of re-keyed lines repaired.
struct ModelTable {
    std::vector<ModelMass> masses;
    int dataLines = 0;  // nuclide lines read
    int rekeyed = 0;    // lines whose N was re-keyed from their place
};

// The largest Z or N a model table may give; every model stays far below.
inline constexpr int kMaxModelNumber = 999;

// A model table: a header line, then one line per nuclide with Z, N and the mass excess (MeV)
// separated by blanks or tabs; lines end with LF, CR LF or a lone CR (the files mix them).
// Blank lines are skipped. A line that is not three numbers, a negative Z or N, a Z or N above
// kMaxModelNumber, or a nuclide listed twice is an error naming its line. So is a line out of
// `order`, except in ZThenN order a line whose N is not above the N before it in the same
// isotopic chain: its N lost ten (or a multiple of ten) and keeps its last digit, so it is
// re-keyed to the N with that last digit that lies above the line before and below the next line
// in order of the chain, when only one N does; at the end of a chain only the N right after the
// one before counts as fitting. A run of such lines is re-keyed one after the other. A line whose
// place proves no single N is an error naming it.
Result<ModelTable> ParseMassModelTable(std::string_view text, const std::string& fileName,
                                       LineOrder order = LineOrder::ZThenN);
Result<ModelTable> ReadMassModelTable(const std::filesystem::path& file, LineOrder order = LineOrder::ZThenN);

// The AME2020 masses: NUBASE2020 ground states (state index 0) with a measured mass excess.
// Values marked '#' come from systematics, not measurement, so they are left out, like states
// without a mass. A mass excess that is not a number is an error naming its line.
Result<std::vector<ModelMass>> ExperimentalMasses(const std::vector<NubaseState>& table);

MassSurface SurfaceOf(const std::vector<ModelMass>& masses);
// The mass of (Z, N), or null.
const double* MassAt(const MassSurface& surface, int z, int n);

// The checks a mass model passes before it enters the base, against the AME2020 masses
// (`experimental`) and on the nuclides the chart shows (`checked`, the NUBASE2020 ground states):
// - the median |M - AME2020| over the model's nuclides with a measured mass is at most
//   kMaxMedianDeviationMeV (a lost sign or lost digits in many lines push it far beyond);
// - no mass of a checked nuclide lies more than kMaxNeighbourDeviationMeV off the mean of its two
//   isotopic neighbours (Z, N - 1) and (Z, N + 1) when the model has both (a mass filed under
//   another N, or a lost sign, stands out of its chain by ten MeV and more). Far out in the
//   models' unknown nuclides a few good tables have steps that large, so only the chart's
//   nuclides are checked.
// A failure is an error naming the line of the mass furthest off.
inline constexpr double kMaxMedianDeviationMeV = 3.0;
inline constexpr double kMaxNeighbourDeviationMeV = 8.0;
Status ValidateMassModel(const std::vector<ModelMass>& masses, const MassSurface& experimental,
                         const std::set<std::pair<int, int>>& checked, const std::string& fileName);

// A line of the deformations table: Z (columns 1-4), A (5-8), beta2 at byte 44 (8 wide),
// blank when not given.
struct Deformation {
    int z = 0;
    int n = 0;
    bool hasBeta2 = false;
    double beta2 = 0;
};
// Lines starting with '#' are comments. A line too short for A, or whose Z, A or beta2 is not a
// number, or with N < 0, is an error naming its line.
Result<std::vector<Deformation>> ParseDeformations(std::string_view text, const std::string& fileName);
Result<std::vector<Deformation>> ReadDeformations(const std::filesystem::path& file);

}  // namespace vtr::sample
