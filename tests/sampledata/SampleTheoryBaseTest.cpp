// The installed theoretical-mass base read as the program reads it: every nuclide's deviation
// class agrees with a recomputation from the model tables it was built from; every model holds
// against AME2020; the driplines and contours follow the theories of Theo.bin.
#include "control/TheoryCommands.h"
#include "data/BinaryIo.h"
#include "data/ContourFile.h"
#include "data/TheoryFiles.h"
#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/TheoryTables.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

namespace vtr::sample {
namespace {

const std::filesystem::path kDataDir = VANTREL_SAMPLEDATA_DIR;
const std::filesystem::path kSampleFolder = VANTREL_SAMPLE_FOLDER;

// Theory t's masses in 10 keV, as the sample tool stores them: theory 0 from NUBASE2020, the
// others from their model tables in file order.
std::map<std::pair<int, int>, std::int32_t> StoredMasses(int theory)
{
    std::vector<ModelMass> masses;
    if (theory == 0) {
        auto nubase = ReadNubaseTable(kDataDir / "nubase_4.mas20.txt");
        EXPECT_TRUE(nubase);
        auto exp = ExperimentalMasses(*nubase);
        EXPECT_TRUE(exp);
        masses = std::move(*exp);
    } else {
        const ModelFile& f = MassModelFiles()[static_cast<std::size_t>(theory - 1)];
        auto table = ReadMassModelTable(kDataDir / "mass-models" / f.file, f.order);
        EXPECT_TRUE(table) << table.error().Message();
        masses = std::move(table->masses);
    }
    std::map<std::pair<int, int>, std::int32_t> out;
    for (const ModelMass& m : masses)
        if (m.z <= kChartMaxZ && m.n <= kChartMaxN)
            out[{m.z, m.n}] = *MassIn10keV(m.massExcessMeV);
    return out;
}

TEST(SampleTheoryBase, DeviationClassesAgreeWithTheModelTables)
{
    const int frdm = 4;
    ASSERT_EQ(MassModelFiles()[frdm - 1].header.name, "FRDM95");
    for (const auto& [first, second, scale] : {std::tuple{0, frdm, 3}, std::tuple{frdm, 1, 6}, std::tuple{2, 2, 1}}) {
        SCOPED_TRACE(std::to_string(first) + "/" + std::to_string(second));
        ViewState state(kSampleFolder);
        const TheoryPair pair{first, second, "", ""};
        const TheoryOutcome out = ApplyTheoreticalBase(state, &pair);
        ASSERT_FALSE(out.message) << out.message->text;
        ASSERT_TRUE(SelectDeviationScale(state, scale));
        const auto m1 = StoredMasses(first);
        const auto m2 = StoredMasses(second);
        std::set<std::pair<int, int>> nuclides;
        for (const auto& [key, mass] : m1)
            nuclides.insert(key);
        for (const auto& [key, mass] : m2)
            nuclides.insert(key);
        int drawn = 0;
        for (const auto& [z, n] : nuclides) {
            const auto a = m1.find({z, n});
            const auto b = m2.find({z, n});
            const NuclideClassLookup got = state.LookUpNuclideClass({z, n});
            if (a == m1.end() || b == m2.end()) {
                EXPECT_FALSE(got.Found()) << z << " " << n;
                continue;
            }
            ++drawn;
            const std::int64_t deviation = (std::int64_t{a->second} - b->second) * 10;
            ASSERT_TRUE(got.Found()) << z << " " << n;
            EXPECT_EQ(got.colourClass, DeviationBin(deviation, *DeviationEdges(scale))) << z << " " << n;
            if (first == second) {
                EXPECT_EQ(got.colourClass, 5);
            }
        }
        EXPECT_GT(drawn, 2000);
    }
}

// AME2020 (the measured NUBASE2020 ground-state masses, MeV) and the NUBASE2020 ground states.
struct Nubase2020 {
    MassSurface ame;
    std::set<std::pair<int, int>> groundStates;
};
Nubase2020 ReadNubase2020()
{
    Nubase2020 out;
    auto nubase = ReadNubaseTable(kDataDir / "nubase_4.mas20.txt");
    EXPECT_TRUE(nubase) << nubase.error().Message();
    if (!nubase)
        return out;
    for (const NubaseState& s : *nubase)
        if (s.index == 0)
            out.groundStates.insert({s.z, s.n});
    auto ame = ExperimentalMasses(*nubase);
    EXPECT_TRUE(ame);
    if (ame)
        out.ame = SurfaceOf(*ame);
    return out;
}

// Theory t's masses in the installed Theo.bin, MeV.
MassSurface InstalledMasses(const TheoryTable& table, std::size_t t)
{
    MassSurface out;
    for (const TheoryRecord& r : table.records)
        if (r.masses[t] != 0)
            out[{r.z, r.n}] = r.masses[t] / 100.0;
    return out;
}

// Every model of the installed base (theory 0 is AME2020 itself): the median |M - AME2020| over
// its measured nuclides is at most 3 MeV, and on the nuclides the chart shows no mass lies more
// than 8 MeV off the mean of its isotopic neighbours (N - 1, N + 1). A sign or digits lost from
// the source, or a mass filed under the wrong N, break one or the other.
TEST(SampleTheoryBase, EveryModelHoldsAgainstAme2020)
{
    const Nubase2020 nubase = ReadNubase2020();
    auto theo = ReadTheoryFile(kSampleFolder / kTheoryFilePath);
    ASSERT_TRUE(theo) << theo.error().Message();
    ASSERT_GT(theo->theories.size(), 1u);
    for (std::size_t t = 1; t < theo->theories.size(); ++t) {
        const std::string& name = theo->theories[t].name;
        const MassSurface m = InstalledMasses(*theo, t);
        std::vector<double> deviations;
        for (const auto& [key, mass] : m)
            if (auto it = nubase.ame.find(key); it != nubase.ame.end())
                deviations.push_back(std::fabs(mass - it->second));
        ASSERT_GT(deviations.size(), 1000u) << name;
        std::sort(deviations.begin(), deviations.end());
        const std::size_t h = deviations.size() / 2;
        const double median = deviations.size() % 2 ? deviations[h] : (deviations[h - 1] + deviations[h]) / 2;
        EXPECT_LE(median, 3.0) << name;

        std::string off;
        int count = 0;
        for (const auto& [key, mass] : m) {
            const auto [z, n] = key;
            const auto below = m.find({z, n - 1});
            const auto above = m.find({z, n + 1});
            if (below == m.end() || above == m.end() || !nubase.groundStates.count(key))
                continue;
            if (std::fabs(mass - (below->second + above->second) / 2) > 8.0 && ++count <= 3)
                off += " (" + std::to_string(z) + ", " + std::to_string(n) + ")";
        }
        EXPECT_EQ(count, 0) << name << ":" << off;
    }
}

// Drip.bin holds one column of driplines per theory of Theo.bin and nothing beyond; each model's
// neutron dripline lies past the heaviest isotope with a measured AME2020 mass of every element
// from calcium to fermium that the model holds (those isotopes are bound). contour.bin holds one
// contour per theory, and only FRDM95's is drawn.
TEST(SampleTheoryBase, DriplinesAndContoursFollowTheTheoriesOfTheoBin)
{
    const Nubase2020 nubase = ReadNubase2020();
    std::map<int, int> heaviestMeasured;  // Z -> N
    for (const auto& [key, mass] : nubase.ame)
        heaviestMeasured[key.first] = std::max(heaviestMeasured[key.first], key.second);
    auto theo = ReadTheoryFile(kSampleFolder / kTheoryFilePath);
    ASSERT_TRUE(theo) << theo.error().Message();
    const int count = static_cast<int>(theo->theories.size());
    auto drip = ReadDripFile(kSampleFolder / kDripFilePath);
    ASSERT_TRUE(drip) << drip.error().Message();
    for (int t = 0; t < kDripTheories; ++t) {
        SCOPED_TRACE(t < count ? theo->theories[static_cast<std::size_t>(t)].name : std::to_string(t));
        int filled = 0;
        for (int row = 0; row < kDripRows; ++row) {
            const auto i = static_cast<std::size_t>(kDripTheories * row + t);
            filled += drip->first[i] != 0 || drip->second[i] != 0;
        }
        if (t >= count) {
            EXPECT_EQ(filled, 0);
            continue;
        }
        EXPECT_GT(filled, 50);
        if (t == 0)
            continue;  // AME2020's chains end where the measurements end
        const MassSurface m = InstalledMasses(*theo, static_cast<std::size_t>(t));
        for (int z = 20; z <= 100; ++z) {
            const auto chain = m.lower_bound({z, 0});
            if (chain == m.end() || chain->first.first != z)
                continue;
            EXPECT_GE(drip->first[static_cast<std::size_t>(kDripTheories * z + t)], heaviestMeasured[z]) << "Z " << z;
        }
    }

    std::ifstream in(kSampleFolder / kContourFilePath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(LoadLe32(bytes.data()), 4u * static_cast<unsigned>(count));  // the offsets, one per theory
    for (int c = 0; c < count; ++c) {
        const std::string& name = theo->theories[static_cast<std::size_t>(c)].name;
        auto shape = ReadContourShape(kSampleFolder / kContourFilePath, c);
        ASSERT_TRUE(shape) << name;
        const auto drawn = std::count_if(shape->rows.begin(), shape->rows.end(),
                                         [](const ContourRow& r) { return r.first != kContourNoPoint; });
        if (name == kDeformedTheory) {
            EXPECT_GT(drawn, 50);
        } else {
            EXPECT_EQ(drawn, 0) << name;
        }
    }
}

}  // namespace
}  // namespace vtr::sample
