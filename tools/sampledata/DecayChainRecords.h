#pragma once
// The records of the decay-mode table (data/DecayTable.h) from NUBASE2020 states: each decay
// mode of the table takes the decay-mode code whose change of A and Z is that of the decay.

#include <span>
#include <string_view>
#include <vector>

#include "data/DecayTable.h"
#include "data/Result.h"
#include "tools/sampledata/NubaseTable.h"

namespace vtr::sample {

// One NUBASE decay mode and its code.
struct NubaseModeCode {
    std::string_view mode;  // as the table writes it: "B-", "B+SF", "24Ne+26Ne"
    // The daughter's change of A and Z after all emissions, when the mode leads to one
    // definite daughter (not for fission, nor for "B" and "28Mg+30Mg", which name no single one).
    bool hasChange = false;
    int dA = 0;
    int dZ = 0;
    int code = kDecayCodeNone;  // kDecayCodeNone: no code has this change; the mode is left out
};

// Every decay mode the table uses, with its code.
std::span<const NubaseModeCode> NubaseModeCodes();

// The code of a decay mode; kDecayCodeNone for a mode without a code or one not in the table.
int DecayCodeOfMode(std::string_view mode);

// The record of one state with the decay class the caller computed: a stable state has the
// single code kDecayCodeStable; any other state the codes of its three strongest decays
// (DecaysByIntensity) among those with a code, strongest first, the rest kDecayCodeNone.
// A decay-mode column that does not parse is an error naming the state's line.
Result<DecayRecord> MakeDecayRecord(const NubaseState& state, int decayClass);

// The records of the chart states (ChartStates), in their order, decayClasses[i] being the
// class of states[i]. Lists of different lengths are an error.
Result<std::vector<DecayRecord>> MakeDecayRecords(std::span<const NubaseState> states,
                                                  std::span<const int> decayClasses);

}  // namespace vtr::sample
