/*
 * Builds the theory base, turning measured masses, mass models and deformations into mass, drip
 * line and contour files. WriteTheoryBase collects the theories with the measured masses first,
 * then the models in list order, each checked before it joins. A theory's index in that vector is
 * also its column in the mass records and drip tables and its place among the contours, so the
 * order must stay fixed once the vector is filled. The builders work in memory, and writing starts
 * only after they have all succeeded.
 */
#include "tools/sampledata/TheoryTables.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <system_error>

namespace vtr::sample {

namespace {

// AME2020 mass excesses of the neutron and of the hydrogen atom, MeV.
constexpr double kNeutronMeV = 8.0713181;
constexpr double kHydrogenMeV = 7.2889711;

DataError Error(const std::string& file, std::string where, std::string why)
{
    return DataError{file, std::move(where), std::move(why)};
}

// Walks one chain outwards from its lowest mass excess (see NeutronDripline); massAt(k) gives
// the mass at position k of the chain (N along an isotopic chain, Z along an isotonic one),
// `particle` the mass excess of the particle removed.
template <class MassAt>
int LastBound(int from, int to, MassAt massAt, double particle)
{
    int start = -1;
    double lowest = 0;
    // Finds the most bound position as the starting point. Gaps are skipped here, and of equal
    // masses the lowest k is kept.
    for (int k = from; k <= to; ++k) {
        const double* m = massAt(k);
        if (m && (start < 0 || *m < lowest)) {
            start = k;
            lowest = *m;
        }
    }
    if (start < 0)
        return 0;
    int last = start;
    // The loop needs no upper limit because it ends at the first position without a mass. Every
    // position from start to k - 1 therefore has one, which is why massAt(k - 1) below is
    // dereferenced untested; k - 2 can lie before start, so it is tested.
    for (int k = start + 1;; ++k) {
        const double* m = massAt(k);
        if (!m)
            break;
        const double* twoBack = massAt(k - 2);
        if (twoBack && *twoBack + 2 * particle - *m <= 0)
            break;  // two particles go: the chain ends here
        // An unbound k does not end the walk, since pairing can bind the next one. With neutrons
        // and masses 10, 19, 26 from start, the second gives 10 + 8.07 - 19 = -0.93 and is passed
        // over; the third gives 19 + 8.07 - 26 = 1.07, and 0.14 for two neutrons, so last moves
        // there.
        if (*massAt(k - 1) + particle - *m > 0)
            last = k;
    }
    return last;
}

}  // namespace

TheoryHeader ExperimentalTheoryHeader()
{
    return {"AME2020", "M. Wang et al.", "AME2020 measured masses (NUBASE2020 ground states)"};
}

Result<std::int32_t> MassIn10keV(double massExcessMeV)
{
    const double units = std::round(massExcessMeV * 100.0);
    // Written as a negated <= so that NaN, which fails every comparison, is refused along with
    // infinities and values too large for the cast.
    if (!(std::fabs(units) <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        return Error("", "", "mass excess " + std::to_string(massExcessMeV) + " MeV does not fit");
    auto v = static_cast<std::int32_t>(units);
    // 0 is what BuildTheoryTable stores for a theory without a mass, so a real mass must not
    // become 0. An excess of 0.003 MeV rounds to 0 and is stored as 1, and -0.003 as -1.
    if (v == 0)
        v = massExcessMeV < 0 ? -1 : 1;
    return v;
}

int NeutronDripline(const MassSurface& surface, int z)
{
    // The surface is sorted by Z, then N, so one isotopic chain is a contiguous range and its ends
    // give the lowest and highest N.
    auto lo = surface.lower_bound({z, std::numeric_limits<int>::min()});
    auto hi = surface.upper_bound({z, std::numeric_limits<int>::max()});
    if (lo == hi)
        return 0;
    const int firstN = lo->first.second;
    const int lastN = std::prev(hi)->first.second;
    return LastBound(firstN, lastN, [&](int n) { return MassAt(surface, z, n); }, kNeutronMeV);
}

int ProtonDripline(const MassSurface& surface, int n)
{
    int firstZ = -1, lastZ = -1;
    // Nuclides of equal N are scattered over the map, so all of it is scanned. Keys come in
    // ascending Z, which makes the first match the lowest Z and the last match the highest.
    for (const auto& [key, mass] : surface) {
        if (key.second != n)
            continue;
        if (firstZ < 0)
            firstZ = key.first;
        lastZ = key.first;
    }
    if (firstZ < 0)
        return 0;
    return LastBound(firstZ, lastZ, [&](int z) { return MassAt(surface, z, n); }, kHydrogenMeV);
}

Result<TheoryTable> BuildTheoryTable(const std::vector<Theory>& theories)
{
    TheoryTable table;
    // (A, Z) -> masses of each theory.
    std::map<std::pair<int, int>, std::vector<std::int32_t>> rows;
    for (std::size_t t = 0; t < theories.size(); ++t) {
        table.theories.push_back(theories[t].header);
        for (const ModelMass& m : theories[t].masses) {
            if (m.n > kChartMaxN || m.z > kChartMaxZ)
                continue;
            auto v = MassIn10keV(m.massExcessMeV);
            if (!v)
                return Error(theories[t].header.name, "Z " + std::to_string(m.z) + ", N " + std::to_string(m.n),
                             v.error().why);
            auto& masses = rows[{m.z + m.n, m.z}];
            // The first theory to give this nuclide creates a full row of zeros; for later
            // theories the resize changes nothing and keeps the masses already there.
            masses.resize(theories.size(), 0);
            masses[t] = *v;
        }
    }
    // The key order puts the records in ascending A, then Z, and N is recovered as A - Z. The
    // casts to a byte depend on the chart limits applied above.
    for (auto& [key, masses] : rows) {
        TheoryRecord r;
        r.z = static_cast<std::uint8_t>(key.second);
        r.n = static_cast<std::uint8_t>(key.first - key.second);
        r.masses = std::move(masses);
        table.records.push_back(std::move(r));
    }
    return table;
}

Result<DripTables> BuildDripTables(const std::vector<Theory>& theories)
{
    if (theories.size() > static_cast<std::size_t>(kDripTheories))
        return Error("Drip.bin", "", std::to_string(theories.size()) + " theories do not fit 30 columns");
    DripTables d;
    for (std::size_t t = 0; t < theories.size(); ++t) {
        // Taken from the theory's full mass list, not the records cut to the chart, so a drip line
        // can follow a chain beyond the chart's edge. The row is Z in the first table and N in the
        // second.
        const MassSurface surface = SurfaceOf(theories[t].masses);
        for (int row = 0; row < kDripRows; ++row) {
            SetDripValue(d.first, row, static_cast<int>(t), NeutronDripline(surface, row));
            SetDripValue(d.second, row, static_cast<int>(t), ProtonDripline(surface, row));
        }
    }
    return d;
}

Result<ContourShape> DeformedContour(const std::vector<Deformation>& deformations, double threshold,
                                     const std::set<std::pair<int, int>>& onChart)
{
    ContourShape shape;
    shape.rows.assign(kContourRows, ContourRow{});
    std::map<int, std::set<int>> deformed;  // Z -> N
    for (const Deformation& d : deformations) {
        // The size of beta2 counts, not its sign, so oblate and prolate nuclides both qualify.
        if (!d.hasBeta2 || std::fabs(d.beta2) < threshold || d.z < kContourMinZ ||
            onChart.count({d.z, d.n}) == 0)
            continue;
        if (d.z - 1 >= kContourRows)
            continue;  // no row stands for this Z
        if (d.n < 0 || d.n >= kContourNoPoint)
            return Error("contour.bin", "Z " + std::to_string(d.z), "N " + std::to_string(d.n) + " does not fit a byte");
        deformed[d.z].insert(d.n);
    }
    for (const auto& [z, ns] : deformed) {
        int bestFirst = -1, bestLast = -1, runFirst = -1, previous = -1;
        for (int n : ns) {
            // A step of 2 still continues a run, so a single missing N does not split it. N 50,
            // 52, 53, 56 gives the runs 50-53 and 56-56.
            if (previous < 0 || n - previous > 2)
                runFirst = n;
            previous = n;
            // Keeps the widest run, measured as last N minus first N. The strict comparison leaves
            // the lower run in place when two are equally wide.
            if (bestFirst < 0 || n - runFirst > bestLast - bestFirst) {
                bestFirst = runFirst;
                bestLast = n;
            }
        }
        // A short run is an island, not a region: the outline would zigzag out to it.
        if (bestLast - bestFirst < kContourMinRun)
            continue;
        shape.rows[static_cast<std::size_t>(z - 1)] =
            ContourRow{static_cast<std::uint8_t>(bestFirst), static_cast<std::uint8_t>(bestLast)};
    }
    return shape;
}

Result<TheoryBaseSummary> WriteTheoryBase(const std::vector<NubaseState>& nubase,
                                          const std::filesystem::path& modelFolder,
                                          const std::filesystem::path& deformationsFile,
                                          const std::filesystem::path& installation)
{
    TheoryBaseSummary summary;
    std::vector<Theory> theories;
    auto experimental = ExperimentalMasses(nubase);
    if (!experimental)
        return experimental.error();
    summary.experimental = static_cast<int>(experimental->size());
    // The surface and the count above must be taken before the masses are moved into the theories
    // below.
    const MassSurface ame = SurfaceOf(*experimental);
    theories.push_back({ExperimentalTheoryHeader(), std::move(*experimental)});
    // The nuclides the chart shows: the NUBASE2020 ground states.
    std::set<std::pair<int, int>> onChart;
    // Includes ground states without a measured mass, so the neighbour check in ValidateMassModel
    // reaches further than the comparison with AME2020.
    for (const NubaseState& st : nubase)
        if (st.index == 0 && st.z <= kChartMaxZ && st.n <= kChartMaxN)
            onChart.insert({st.z, st.n});
    int deformedTheory = -1;
    for (const ModelFile& f : MassModelFiles()) {
        const std::filesystem::path file = modelFolder / f.file;
        auto table = ReadMassModelTable(file, f.order);
        if (!table)
            return table.error();
        if (Status s = ValidateMassModel(table->masses, ame, onChart, file.string()); !s)
            return s.error();
        summary.modelLines += table->dataLines;
        if (table->rekeyed > 0)
            summary.rekeyed.emplace_back(f.header.name, table->rekeyed);
        // Read before the push_back, when the size is still the index this model is about to get.
        if (f.header.name == kDeformedTheory)
            deformedTheory = static_cast<int>(theories.size());
        theories.push_back({f.header, std::move(table->masses)});
    }

    auto table = BuildTheoryTable(theories);
    if (!table)
        return table.error();
    auto drip = BuildDripTables(theories);
    if (!drip)
        return drip.error();

    auto deformations = ReadDeformations(deformationsFile);
    if (!deformations)
        return deformations.error();
    // Each theory needs its own shape to keep the indices aligned; those other than the deformed
    // theory keep default rows.
    std::vector<ContourShape> contours(theories.size());
    for (ContourShape& c : contours)
        c.rows.assign(kContourRows, ContourRow{});
    if (deformedTheory >= 0) {
        auto shape = DeformedContour(*deformations, kDeformedBeta2, onChart);
        if (!shape)
            return shape.error();
        contours[static_cast<std::size_t>(deformedTheory)] = std::move(*shape);
    }

    const std::filesystem::path folder = installation / "KelbrinW";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return Error(folder.string(), "", "cannot create the folder: " + ec.message());
    // A failed write returns at once and leaves the files written before it in place, so undoing
    // them is up to the caller.
    if (Status s = WriteTheoryFile(installation / kTheoryFilePath, *table); !s)
        return s.error();
    if (Status s = WriteTheoryFat(installation / kTheoryFatFilePath, *table); !s)
        return s.error();
    if (Status s = WriteDripFile(installation / kDripFilePath, *drip); !s)
        return s.error();
    if (Status s = WriteContourFile(installation / kContourFilePath, contours); !s)
        return s.error();
    summary.theories = static_cast<int>(theories.size());
    summary.records = static_cast<int>(table->records.size());
    return summary;
}

}  // namespace vtr::sample
