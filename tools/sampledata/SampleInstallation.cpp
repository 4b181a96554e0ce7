#include "tools/sampledata/SampleInstallation.h"

#include <algorithm>
#include <string>

#include "data/Cp1252.h"
#include "data/FatIndex.h"
#include "data/NuclideTable.h"
#include "data/VersionDateWriter.h"
#include "tools/sampledata/ElementTable.h"
#include "tools/sampledata/NuclideBinning.h"
#include "tools/sampledata/NuclideTexts.h"

namespace vtr::sample {

namespace {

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

}  // namespace

int RepresentativeMassNumber(const std::vector<GroundState>& rows, int z)
{
    const GroundState* abundant = nullptr;
    double bestAbundance = 0;
    const GroundState* longest = nullptr;
    double bestSeconds = -1;
    const GroundState* lightest = nullptr;
    for (const GroundState& r : rows) {
        if (r.z != z)
            continue;
        if (!lightest || r.A() < lightest->A())
            lightest = &r;
        if (auto a = ParseNumber(r.abundance); a && *a > bestAbundance) {
            bestAbundance = *a;
            abundant = &r;
        }
        // A stable nuclide outlives every radioactive one.
        std::optional<double> s = r.IsStable() ? std::optional<double>(1e300) : ParseNumber(r.halfLifeSeconds);
        if (s && *s > bestSeconds) {
            bestSeconds = *s;
            longest = &r;
        }
    }
    const GroundState* pick = abundant ? abundant : longest ? longest : lightest;
    return pick ? pick->A() : 0;
}

Result<SampleInstallation> BuildSampleInstallation(std::vector<GroundState> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const GroundState& a, const GroundState& b) {
        return a.A() != b.A() ? a.A() < b.A() : a.z < b.z;
    });
    SampleInstallation out;
    out.records.reserve(rows.size());
    out.texts.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GroundState& r = rows[i];
        if (r.z > kLastElementZ)
            return DataError{"", "line " + std::to_string(r.line), "no element has Z = " + std::to_string(r.z)};
        if (i > 0 && rows[i - 1].z == r.z && rows[i - 1].n == r.n)
            return DataError{"", "line " + std::to_string(r.line),
                             "a second row for Z = " + std::to_string(r.z) + ", N = " + std::to_string(r.n)};
        out.records.push_back(MakeNuclideRecord(r.z, r.n, 0, ClassifyGroundState(r)));
        std::string label = std::to_string(r.A()) + std::string(kElements[static_cast<std::size_t>(r.z)].symbol);
        out.texts.push_back(MakeGroundStateTexts(r, label));
    }
    for (int z = 0; z <= kLastElementZ; ++z) {
        int a = RepresentativeMassNumber(rows, z);
        out.english.push_back(NameEntry(z, a, kElements[static_cast<std::size_t>(z)].english));
        out.french.push_back(NameEntry(z, a, kElements[static_cast<std::size_t>(z)].french));
    }
    return out;
}

Status WriteSampleInstallation(const std::filesystem::path& folder, const SampleInstallation& sample)
{
    const std::filesystem::path tamrix = folder / "TamrixW";
    const std::filesystem::path ifiles = folder / "IFilesW";
    for (const auto& dir : {tamrix, ifiles}) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec)
            return DataError{dir.string(), "", "cannot create the folder: " + ec.message()};
    }
    if (Status s = WriteNuclideTable(tamrix / "col2w.if1", sample.records); !s)
        return s;
    Result<FatIndex> fat = BuildFatIndex(sample.records);
    if (!fat)
        return DataError{(tamrix / "Fat.if1").string(), fat.error().where, fat.error().why};
    if (Status s = WriteFatIndex(tamrix / "Fat.if1", *fat); !s)
        return s;
    if (Status s = WriteNuclideTextFiles(tamrix / "atomesw.if1", tamrix / "pointerw.if1", sample.texts); !s)
        return s;
    if (Status s = WriteVersionDateFile(tamrix / "Ref.if1", kVersionYear, kVersionMonth, kVersionDay,
                                        "Vantrel sample data base: ground states, version of");
        !s)
        return s;
    if (Status s = WriteElementNameFile(ifiles / "nameng.if0", sample.english); !s)
        return s;
    return WriteElementNameFile(ifiles / "namfra.if0", sample.french);
}

ClassCounts CountClasses(const std::vector<NuclideRecord>& records)
{
    ClassCounts counts{};
    for (const NuclideRecord& r : records) {
        const int classes[10] = {r.DecayClass(),           r.HalfLifeClass(),  r.SpinParityClass(),
                                 r.SpinClass(),            r.ParityClass(),    r.MassPrecisionClass(),
                                 r.ExtrapolatedMassClass(), r.BindingPerAClass(), r.DiscoveryYearClass(),
                                 r.MassExcessClass()};
        for (std::size_t d = 0; d < 10; ++d)
            ++counts[d][static_cast<std::size_t>(classes[d])];
    }
    return counts;
}

}  // namespace vtr::sample
