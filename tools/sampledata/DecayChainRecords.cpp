#include "tools/sampledata/DecayChainRecords.h"

#include <array>
#include <string>

#include "tools/sampledata/NubaseDecayModes.h"

namespace vtr::sample {

namespace {

constexpr NubaseModeCode Change(std::string_view mode, int dA, int dZ, int code)
{
    return {mode, true, dA, dZ, code};
}

constexpr NubaseModeCode NoChange(std::string_view mode, int code)
{
    return {mode, false, 0, 0, code};
}

// Where several codes share a change, the one of the same kind of decay is taken.
constexpr std::array kModeCodes = {
    // beta- and what follows it
    Change("B-", 0, +1, kDecayCodeBetaMinus),
    Change("2B-", 0, +2, kDecayCodeDoubleBetaMinus),
    Change("B-n", -1, +1, kDecayCodeBetaMinusNeutron),
    Change("B-2n", -2, +1, kDecayCodeBetaMinusTwoNeutrons),
    Change("B-3n", -3, +1, kDecayCodeBetaMinusThreeNeutrons),
    Change("B-4n", -4, +1, kDecayCodeNone),
    // Beta-delayed fission: the beta step's daughter, which then fissions.
    Change("B-SF", 0, +1, kDecayCodeBetaMinusFission),
    Change("B-A", -4, -1, kDecayCodeBetaMinusAlpha),
    // Beta- followed by a deuteron, a triton or a proton leaves the daughter of two, three or
    // one neutron emissions: the code gives the right daughter, only its sound is that of the
    // neutrons.
    Change("B-d", -2, 0, kDecayCodeTwoNeutrons),
    Change("B-t", -3, 0, kDecayCodeThreeNeutrons),
    Change("B-p", -1, 0, kDecayCodeNeutron),
    // beta+ and electron capture
    Change("B+", 0, -1, kDecayCodeBetaPlusOrCapture),
    Change("EC+B+", 0, -1, kDecayCodeBetaPlusOrCapture),
    Change("e+", 0, -1, kDecayCodePositron),
    Change("EC", 0, -1, kDecayCodeElectronCapture),
    Change("2B+", 0, -2, kDecayCodeDoubleBetaPlus),
    Change("B+p", -1, -2, kDecayCodeBetaPlusProton),
    Change("B+2p", -2, -3, kDecayCodeBetaPlusTwoProtons),
    Change("B+3p", -3, -4, kDecayCodeNone),
    Change("B+A", -4, -3, kDecayCodeBetaPlusAlpha),
    Change("B+pA", -5, -4, kDecayCodeNone),
    Change("B+SF", 0, -1, kDecayCodeBetaPlusFission),
    // Either beta direction: no single daughter.
    NoChange("B", kDecayCodeNone),
    // the state itself, fission
    Change("IT", 0, 0, kDecayCodeIsomericTransition),
    NoChange("SF", kDecayCodeFission),
    // nucleon and light-particle emission
    Change("n", -1, 0, kDecayCodeNeutron),
    Change("2n", -2, 0, kDecayCodeTwoNeutrons),
    Change("3n", -3, 0, kDecayCodeThreeNeutrons),
    Change("p", -1, -1, kDecayCodeProton),
    Change("2p", -2, -2, kDecayCodeTwoProtons),
    Change("3p", -3, -3, kDecayCodeNone),
    Change("d", -2, -1, kDecayCodeNone),
    Change("3H", -3, -1, kDecayCodeNone),
    Change("3He", -3, -2, kDecayCodeNone),
    Change("A", -4, -2, kDecayCodeAlpha),
    // cluster emission
    Change("12C", -12, -6, kDecayCodeCarbon12),
    Change("14C", -14, -6, kDecayCodeCarbon14),
    Change("18O", -18, -8, kDecayCodeNone),
    Change("20O", -20, -8, kDecayCodeOxygen20),
    Change("20Ne", -20, -10, kDecayCodeNone),
    Change("22Ne", -22, -10, kDecayCodeNone),
    Change("23F", -23, -9, kDecayCodeNone),
    Change("24Ne", -24, -10, kDecayCodeNeon24),
    // Either cluster, the measurement not telling them apart: taken as the lighter.
    Change("24Ne+26Ne", -24, -10, kDecayCodeNeon24),
    Change("25Ne", -25, -10, kDecayCodeNeon25),
    Change("28Mg", -28, -12, kDecayCodeNone),
    Change("30Mg", -30, -12, kDecayCodeNone),
    NoChange("28Mg+30Mg", kDecayCodeNone),
    Change("32Si", -32, -14, kDecayCodeNone),
    Change("34Si", -34, -14, kDecayCodeNone),
};

}  // namespace

std::span<const NubaseModeCode> NubaseModeCodes()
{
    return kModeCodes;
}

int DecayCodeOfMode(std::string_view mode)
{
    for (const NubaseModeCode& m : kModeCodes)
        if (m.mode == mode)
            return m.code;
    return kDecayCodeNone;
}

Result<DecayRecord> MakeDecayRecord(const NubaseState& state, int decayClass)
{
    DecayRecord record;
    record.a = state.a;
    record.z = state.z;
    record.decayClass = decayClass;
    if (state.IsStable()) {
        record.codes[0] = kDecayCodeStable;
        return record;
    }
    Result<NubaseDecayModes> modes = ParseNubaseDecayModes(state.decayModes);
    if (!modes)
        return StateLineError(state, modes.error().why);
    std::size_t next = 0;
    for (const NubaseDecay& d : DecaysByIntensity(modes->decays)) {
        if (next == record.codes.size())
            break;
        if (const int code = DecayCodeOfMode(d.mode); code != kDecayCodeNone)
            record.codes[next++] = code;
    }
    return record;
}

Result<std::vector<DecayRecord>> MakeDecayRecords(std::span<const NubaseState> states,
                                                  std::span<const int> decayClasses)
{
    if (states.size() != decayClasses.size())
        return DataError{"", "", std::to_string(states.size()) + " states but " +
                                     std::to_string(decayClasses.size()) + " decay classes"};
    std::vector<DecayRecord> records;
    records.reserve(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i].IsChartState())
            return StateLineError(states[i], "state index " + std::to_string(states[i].index) +
                                            " is not a chart state");
        Result<DecayRecord> r = MakeDecayRecord(states[i], decayClasses[i]);
        if (!r)
            return r.error();
        records.push_back(*r);
    }
    return records;
}

}  // namespace vtr::sample
