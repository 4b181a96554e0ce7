#pragma once
// The sample installation's evaluated base built from the NUBASE2020 table: the nuclide table
// with ground states and isomers, their text fields, the decay-chain table, the separation
// energies and Q values, the element names and the version date.

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "data/DecayTable.h"
#include "data/ElementNames.h"
#include "data/NuclideRecord.h"
#include "data/NuclideTextFile.h"
#include "data/Result.h"
#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/QValues.h"

namespace vtr::sample {

struct SampleInstallation {
    std::vector<NuclideRecord> records;                    // by A, each ground state before its isomers
    std::vector<std::optional<NuclideTextRecord>> texts;   // texts[i] belongs to records[i]
    std::vector<DecayRecord> decays;                       // decays[i] belongs to records[i]
    QValueFiles qValues;                                   // one line per ground state
    std::vector<ElementNameEntry> english;                 // Z = 0 .. 118
    std::vector<ElementNameEntry> french;
};

// The evaluation's date, the data base's version date: NUBASE2020 and AME2020 appeared in
// Chinese Physics C 45 (3), March 2021.
inline constexpr int kVersionYear = 2021;
inline constexpr int kVersionMonth = 3;
inline constexpr int kVersionDay = 1;

// From the whole table: ground states and the isomers of state index 1 and 2 (numbered 1 and 2
// in the order the table lists them, so an isomer 2 without an isomer 1 is the nuclide's first
// isomer). A state that cannot be classified or written is an error naming its line.
Result<SampleInstallation> BuildSampleInstallation(const std::vector<NubaseState>& table);

// The mass number the element-name files give for Z: the most abundant natural isotope, else
// the longest-lived ground state, else the lightest; 0 when the table has no such element.
int RepresentativeMassNumber(const std::vector<NubaseState>& table, int z);

// Writes TamrixW/col2w.if1, Fat.if1, pointerw.if1, atomesw.if1, atofil.if1, qbin.dat,
// qbinw.dat, fqbin.dat, fqbinw.dat, Ref.if1 and IFilesW/nameng.if0, namfra.if0 under `folder`
// (created when missing), each file atomically.
Status WriteSampleInstallation(const std::filesystem::path& folder, const SampleInstallation& sample);

// counts[d][c]: how many records have class c in display mode d (0 decay, 1 half-life,
// 2 spin and parity, 3 spin, 4 parity, 5 mass precision, 6 extrapolated mass, 7 binding energy
// per A, 8 discovery year, 9 mass excess).
using ClassCounts = std::array<std::array<int, 16>, 10>;
ClassCounts CountClasses(const std::vector<NuclideRecord>& records, bool groundStatesOnly = false);

}  // namespace vtr::sample
