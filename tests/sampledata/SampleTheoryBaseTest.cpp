// The installed theoretical-mass base read as the program reads it: every nuclide's deviation
// class agrees with a recomputation from the model tables it was built from.
#include "control/TheoryCommands.h"
#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/TheoryTables.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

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
        auto table = ReadMassModelTable(kDataDir / "mass-models" / MassModelFiles()[static_cast<std::size_t>(theory - 1)].file);
        EXPECT_TRUE(table) << table.error().Message();
        masses = std::move(*table);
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

}  // namespace
}  // namespace vtr::sample
