/*
 * Converts the NUBASE table into the parts of the sample installation and writes them as files.
 * BuildSampleInstallation goes once through the chart states and appends to records, texts and
 * decays together, so one index means the same state in all three; the Q values and element names
 * follow after that loop. It touches no disk and returns either everything or the first error.
 * WriteSampleInstallation then stores the result and derives the Fat index from the same records,
 * while CountClasses only tallies finished records.
 */
#include "tools/sampledata/SampleInstallation.h"

#include <string>

#include "data/Cp1252.h"
#include "data/FatIndex.h"
#include "data/NuclideTable.h"
#include "data/VersionDateWriter.h"
#include "tools/sampledata/DecayChainRecords.h"
#include "tools/sampledata/ElementTable.h"
#include "tools/sampledata/NubaseClasses.h"
#include "tools/sampledata/NubaseDecayModes.h"
#include "tools/sampledata/NubaseTexts.h"
#include "tools/sampledata/NuclideBinning.h"

namespace vtr::sample {

namespace {

// z indexes kElements unchecked, so callers must keep it within 0..kLastElementZ. A one-letter
// symbol gets a NUL as its second character: "H" is stored as 'H', '\0'.
ElementNameEntry NameEntry(int z, int massNumber, std::string_view utf8Name)
{
    std::string_view symbol = kElements[static_cast<std::size_t>(z)].symbol;
    ElementNameEntry e;
    e.symbol[0] = symbol[0];
    e.symbol[1] = symbol.size() > 1 ? symbol[1] : '\0';
    e.massNumber = massNumber;
    e.name = Utf8ToCp1252(utf8Name);
    return e;
}

// A class that does not fit its four bits would be cut by the record's packing: refuse it.
bool ClassesFit(const NuclideClasses& c)
{
    // 15 is the largest value four bits hold; 16 would lose its only set bit.
    for (std::uint8_t v : {c.decay, c.halfLife, c.spinParity, c.massPrecision, c.spin, c.parity,
                           c.extrapolatedMass, c.bindingPerA, c.discoveryYear, c.massExcess})
        if (v > 15)
            return false;
    return true;
}

}  // namespace

// One pass gathers three candidates, and the choice among them is made at the end, so the order of
// the table matters only for ties.
int RepresentativeMassNumber(const std::vector<NubaseState>& table, int z)
{
    const NubaseState* abundant = nullptr;
    double bestAbundance = 0;
    const NubaseState* longest = nullptr;
    // Starting below zero lets a half-life of 0 s still become a candidate, whereas an abundance
    // must exceed 0 to count.
    double bestSeconds = -1;
    const NubaseState* lightest = nullptr;
    for (const NubaseState& s : table) {
        if (s.z != z || s.index != 0)
            continue;
        if (!lightest || s.a < lightest->a)
            lightest = &s;
        // Decay modes that do not parse are no error here: the state merely cannot win by
        // abundance and still competes by half-life and mass number.
        if (Result<NubaseDecayModes> modes = ParseNubaseDecayModes(s.decayModes); modes && modes->abundance) {
            if (std::optional<double> a = ParseNumber(modes->abundance->value); a && *a > bestAbundance) {
                bestAbundance = *a;
                abundant = &s;
            }
        }
        // A stable nuclide outlives every radioactive one.
        std::optional<double> seconds =
            s.IsStable() ? std::optional<double>(1e300) : NubaseHalfLifeSeconds(s);
        // The strict comparison keeps the first of equals: of several stable isotopes, all at
        // 1e300, the one listed first stays.
        if (seconds && *seconds > bestSeconds) {
            bestSeconds = *seconds;
            longest = &s;
        }
    }
    // Abundance beats half-life, and half-life beats lightness. Boron with about 20 % at A = 10
    // and 80 % at A = 11 gives 11, although both are stable and 10 is the lighter.
    const NubaseState* pick = abundant ? abundant : longest ? longest : lightest;
    return pick ? pick->a : 0;
}

Result<SampleInstallation> BuildSampleInstallation(const std::vector<NubaseState>& table)
{
    Result<std::vector<NubaseState>> chart = ChartStates(table);
    if (!chart)
        return chart.error();
    SampleInstallation out;
    out.records.reserve(chart->size());
    out.texts.reserve(chart->size());
    out.decays.reserve(chart->size());
    std::vector<NubaseState> groundStates;
    int isomer = 0;
    for (const NubaseState& s : *chart) {
        if (s.z > kLastElementZ)
            return StateLineError(s, "no element has Z = " + std::to_string(s.z));
        // The count restarts at each ground state, so a ground state must come directly before its
        // own isomers; otherwise an isomer would continue the previous nuclide's count. State
        // indices 0, 2 give isomers 0, 1.
        isomer = s.index == 0 ? 0 : isomer + 1;
        if (isomer > 2)
            return StateLineError(s, "a third isomer");
        // The helpers' errors contribute only their reason; StateLineError ties it to the state
        // being converted.
        Result<NuclideClasses> classes = ClassifyNubaseState(s);
        if (!classes)
            return StateLineError(s, classes.error().why);
        if (!ClassesFit(*classes))
            return StateLineError(s, "a colour class does not fit its four bits");
        Result<NuclideTextRecord> texts = MakeStateTexts(s);
        if (!texts)
            return StateLineError(s, texts.error().why);
        // Needs the decay class found above, so classification has to come first.
        Result<DecayRecord> decay = MakeDecayRecord(s, classes->decay);
        if (!decay)
            return StateLineError(s, decay.error().why);
        // Appended only once all the conversions of this state have succeeded, which keeps the
        // three vectors equally long.
        out.records.push_back(MakeNuclideRecord(s.z, s.n, isomer, *classes));
        out.texts.push_back(std::move(*texts));
        out.decays.push_back(*decay);
        if (s.index == 0)
            groundStates.push_back(s);
    }
    // Runs after the loop because it takes the ground states as a whole, not one at a time.
    Result<QValueFiles> q = BuildQValueFiles(groundStates);
    if (!q)
        return q.error();
    out.qValues = std::move(*q);
    // The upper bound is included and no Z is skipped, so the entry for element Z sits at index Z
    // in both lists.
    for (int z = 0; z <= kLastElementZ; ++z) {
        // Searches the whole table, not just the chart states. An element without a ground state
        // there still gets its entry, with mass number 0.
        const int a = RepresentativeMassNumber(table, z);
        out.english.push_back(NameEntry(z, a, kElements[static_cast<std::size_t>(z)].english));
        out.french.push_back(NameEntry(z, a, kElements[static_cast<std::size_t>(z)].french));
    }
    return out;
}

Status WriteSampleInstallation(const std::filesystem::path& folder, const SampleInstallation& sample)
{
    const std::filesystem::path tamrix = folder / "TamrixW";
    const std::filesystem::path ifiles = folder / "IFilesW";
    // Both folders exist before the first file is written. From then on the first failure returns
    // at once, and files already written stay.
    for (const auto& dir : {tamrix, ifiles}) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec)
            return DataError{dir.string(), "", "cannot create the folder: " + ec.message()};
    }
    if (Status s = WriteNuclideTable(tamrix / "col2w.if1", sample.records); !s)
        return s;
    // Built from the same records as col2w.if1 above, so the two files must be written together
    // whenever the records change.
    Result<FatIndex> fat = BuildFatIndex(sample.records);
    // The error gets the index file's path here; the place and the reason are taken over from the
    // builder.
    if (!fat)
        return DataError{(tamrix / "Fat.if1").string(), fat.error().where, fat.error().why};
    if (Status s = WriteFatIndex(tamrix / "Fat.if1", *fat); !s)
        return s;
    if (Status s = WriteNuclideTextFiles(tamrix / "atomesw.if1", tamrix / "pointerw.if1", sample.texts); !s)
        return s;
    if (Status s = WriteDecayTable(tamrix / "atofil.if1", sample.decays); !s)
        return s;
    if (Status s = WriteQValueFiles(tamrix, sample.qValues); !s)
        return s;
    if (Status s = WriteVersionDateFile(tamrix / "Ref.if1", kVersionYear, kVersionMonth, kVersionDay,
                                        "Vantrel sample data base: NUBASE2020, version of");
        !s)
        return s;
    if (Status s = WriteElementNameFile(ifiles / "nameng.if0", sample.english); !s)
        return s;
    return WriteElementNameFile(ifiles / "namfra.if0", sample.french);
}

ClassCounts CountClasses(const std::vector<NuclideRecord>& records, bool groundStatesOnly)
{
    // The braces set all 160 counters to zero; without them the counting would start from
    // indeterminate values.
    ClassCounts counts{};
    for (const NuclideRecord& r : records) {
        if (groundStatesOnly && r.State() != 0)
            continue;
        // The position in this array is the display mode d, so the order must follow the list in
        // the header. ClassesFit names the same ten classes in another order, which does not
        // matter there.
        const int classes[10] = {r.DecayClass(),           r.HalfLifeClass(),  r.SpinParityClass(),
                                 r.SpinClass(),            r.ParityClass(),    r.MassPrecisionClass(),
                                 r.ExtrapolatedMassClass(), r.BindingPerAClass(), r.DiscoveryYearClass(),
                                 r.MassExcessClass()};
        // Each record adds one to every row, so each row sums to the number of records counted. A
        // class must lie within 0..15 to stay inside its row.
        for (std::size_t d = 0; d < 10; ++d)
            ++counts[d][static_cast<std::size_t>(classes[d])];
    }
    return counts;
}

}  // namespace vtr::sample
