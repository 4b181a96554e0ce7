#pragma once
// The sample installation's data base built from the ground-state table: the nuclide table,
// its text fields, the element names and the version date.

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "data/ElementNames.h"
#include "data/NuclideRecord.h"
#include "data/NuclideTextFile.h"
#include "data/Result.h"
#include "tools/sampledata/GroundStateTable.h"

namespace vtr::sample {

struct SampleInstallation {
    std::vector<NuclideRecord> records;                    // sorted by A, then Z
    std::vector<std::optional<NuclideTextRecord>> texts;   // texts[i] belongs to records[i]
    std::vector<ElementNameEntry> english;                 // Z = 0 .. 118
    std::vector<ElementNameEntry> french;
};

// The date the ground-state table was extracted: the data base's version date.
inline constexpr int kVersionYear = 2022;
inline constexpr int kVersionMonth = 4;
inline constexpr int kVersionDay = 26;

// One record per row, sorted by A then Z. Two rows for the same nuclide, or a Z above the last
// element, are errors naming the row's line.
Result<SampleInstallation> BuildSampleInstallation(std::vector<GroundState> rows);

// The mass number the element-name files give for Z: the most abundant natural isotope, else
// the longest-lived one in the table, else the lightest; 0 when the table has no such element.
int RepresentativeMassNumber(const std::vector<GroundState>& rows, int z);

// Writes TamrixW/col2w.if1, Fat.if1, pointerw.if1, atomesw.if1, Ref.if1 and IFilesW/nameng.if0,
// namfra.if0 under `folder` (created when missing), each file atomically.
Status WriteSampleInstallation(const std::filesystem::path& folder, const SampleInstallation& sample);

// counts[d][c]: how many records have class c in display mode d (0 decay, 1 half-life,
// 2 spin and parity, 3 spin, 4 parity, 5 mass precision, 6 extrapolated mass, 7 binding energy
// per A, 8 discovery year, 9 mass excess).
using ClassCounts = std::array<std::array<int, 16>, 10>;
ClassCounts CountClasses(const std::vector<NuclideRecord>& records);

}  // namespace vtr::sample
