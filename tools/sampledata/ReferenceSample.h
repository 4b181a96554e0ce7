#pragma once
// The reference files of the sample installation (TamrixW/comref.dat, comm.dat, tamref.dat,
// coden.dat) built from the NUBASE2020 table. Every ground state and isomer of the chart names
// the NUBASE2020 evaluation (key 2021Ko) with a code for each kind of value the table gives it,
// and every state with a mass excess names AME2020 (key 2021Wa) for its mass: for a ground state
// the mass is AME2020's; for an isomer it is its ground state's plus the excitation energy, so
// the isomer names 2021Ko for it. A dozen well-known states carry a short factual comment.

#include <filesystem>
#include <string>
#include <vector>

#include "data/Result.h"
#include "tools/sampledata/NubaseTable.h"

namespace vtr::sample {

// The reference keys and the publication both evaluations appeared in.
inline constexpr const char* kNubaseReferenceKey = "2021Ko";
inline constexpr const char* kAmeReferenceKey = "2021Wa";
inline constexpr const char* kPublicationCode = "CHPHC";
inline constexpr const char* kPublicationName = "Chinese Physics C";

// The update codes after a key: what the reference gave the state.
inline constexpr char kMassCode = 'm';          // mass excess (and atomic mass, binding energy)
inline constexpr char kExcitationCode = 'e';    // excitation energy of an isomer
inline constexpr char kHalfLifeCode = 't';      // half-life
inline constexpr char kSpinParityCode = 'j';    // spin and parity
inline constexpr char kDecayModesCode = 'd';    // decay modes, natural abundance
inline constexpr char kDiscoveryYearCode = 'y'; // year of discovery

struct ReferenceSampleFiles {
    std::string updates;       // comref.dat
    std::string comments;      // comm.dat
    std::string references;    // tamref.dat
    std::string publications;  // coden.dat
};

// The label of a chart state as the program builds it: A, the element symbol, then "m" for the
// nuclide's first isomer and "n" for its second (isomer 0, 1, 2 as numbered in the chart).
std::string ChartStateLabel(const NubaseState& state, int isomer);

// The four files from the whole table. A label that two chart states share is written with the
// "Z=" word of each line's state. An error when the chart states do not parse, a state's element
// is unknown, or a comment names a state the chart does not hold or a label two states share.
Result<ReferenceSampleFiles> BuildReferenceSampleFiles(const std::vector<NubaseState>& table);

// Writes the four files under <installation>/TamrixW (created when missing), each atomically.
Status WriteReferenceSampleFiles(const std::filesystem::path& installation, const ReferenceSampleFiles& files);

}  // namespace vtr::sample
