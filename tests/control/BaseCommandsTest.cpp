// The base, selection, chain-depth, legend-size and personal-base commands on the view state,
// and where the manual is found.
#include "control/BaseCommands.h"

#include "control/MenuTables.h"
#include "tests/control/InputFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vtr {
namespace {

using testing::InputFixture;

TEST(BaseCommands, ASelectionOpensTheRegionalChartOrTheChain)
{
    InputFixture folder;
    for (const bool chain : {false, true}) {
        SCOPED_TRACE(chain ? "decay chain" : "regional chart");
        auto s = folder.NewState();
        // Depth 5 and a shown chain are set beforehand so that the false and 0 below come from the
        // reset in ApplyNuclideSelection, not from a fresh state.
        s->m_nGenerations = 5;
        s->m_bChainShown = true;
        const CommandOutcome out = ApplyNuclideSelection(*s, NuclideId{27, 29}, chain);
        EXPECT_TRUE(out.invalidate);
        EXPECT_EQ(s->m_pNuclide, (NuclideId{27, 29}));
        EXPECT_EQ(s->m_nCellWidth, 171);
        EXPECT_EQ(s->m_nCellHeight, 171);
        EXPECT_FALSE(s->m_bChainShown);
        EXPECT_EQ(s->m_nGenerations, 0);
        EXPECT_EQ(s->m_nChartKind, chain ? kDecayChain : kRegionalChart);
        ASSERT_TRUE(out.menuAndToolBar);
        EXPECT_EQ(out.menuAndToolBar->menu, chain ? kMenuChainEn : kMenuRegionalEn);
        EXPECT_EQ(out.menuAndToolBar->toolbar, chain ? kToolBarChain : kToolBarRegional);
        EXPECT_EQ(out.accelerators, chain ? kAccelChain : kAccelCharts);
        // The class is checked for the regional chart only; Z = 27 and N = 29 make mass number 56,
        // hence the cobalt-56 constant.
        if (!chain) {
            EXPECT_EQ(s->m_nNuclideClass, testing::kCo56Decay);  // the shared class function
        }
    }
}

TEST(BaseCommands, BasesReselectTheModeAndShowTheGlobalToolbar)
{
    InputFixture folder;
    auto s = folder.RegionalAtIron();
    // A colour table other than Decay is set by hand, so Decay below shows that SelectDataBase
    // reselected the mode along with the base.
    s->m_nBase = kTheoreticalBase;
    s->m_pColourMap = ColourTableId::Deviation;
    const CommandOutcome out = SelectDataBase(*s, kEducationalBase);
    EXPECT_EQ(s->m_nBase, kEducationalBase);
    EXPECT_EQ(s->m_pColourMap, ColourTableId::Decay);
    ASSERT_TRUE(out.menuAndToolBar);
    EXPECT_EQ(out.menuAndToolBar->menu, kMenuRegionalEn);
    EXPECT_EQ(out.menuAndToolBar->toolbar, kToolBarGlobal);

    // The personal base from the theoretical base reselects the same way.
    s->m_nBase = kTheoreticalBase;
    // The first call left the Decay colours, so Deviation has to be set again for the check below
    // to mean anything.
    s->m_pColourMap = ColourTableId::Deviation;
    const CommandOutcome perso = ApplyPersonalBase(*s, std::filesystem::path("/tmp/mynotes.per"));
    EXPECT_EQ(s->m_nBase, kPersonalBase);
    EXPECT_EQ(s->m_strPersoFile, "/tmp/mynotes.per");
    EXPECT_EQ(s->m_pColourMap, ColourTableId::Decay);
    EXPECT_TRUE(perso.invalidate);
    ASSERT_TRUE(perso.menuAndToolBar);
    EXPECT_EQ(perso.menuAndToolBar->menu, kMenuRegionalEn);

    // From another base the display stays as it is: hidden bins stay hidden, no menu swap.
    s->m_nBase = kEvaluatedBase;
    // The hidden bin is the witness: it must outlive a call that changes the base and asks for a
    // redraw but hands back no menu or toolbar.
    s->m_bBinVisible[2] = false;
    const CommandOutcome kept = ApplyPersonalBase(*s, std::filesystem::path("/tmp/other.per"));
    EXPECT_EQ(s->m_nBase, kPersonalBase);
    EXPECT_FALSE(s->m_bBinVisible[2]);
    EXPECT_FALSE(kept.menuAndToolBar);
    EXPECT_TRUE(kept.invalidate);

    // Cancelled: nothing changes, except during the settings replay.
    ApplyPersonalBase(*s, std::nullopt);
    EXPECT_EQ(s->m_nBase, kPersonalBase);
    // With m_bRestoring set, the same empty path moves the base from the personal to the evaluated
    // one.
    s->m_bRestoring = true;
    ApplyPersonalBase(*s, std::nullopt);
    EXPECT_EQ(s->m_nBase, kEvaluatedBase);
}

TEST(BaseCommands, ChainDepthStaysWithinZeroToEight)
{
    InputFixture folder;
    auto s = folder.NewState();
    const struct {
        // The new depth is start + delta held within 0 to 8: 0 - 1 gives 0, 8 + 1 gives 8, and a
        // start already out of range is pulled in, 30 - 1 = 29 giving 8.
        int start, delta, want;
    } cases[] = {{0, -1, 0}, {0, 1, 1}, {7, 1, 8}, {8, 1, 8}, {3, -1, 2}, {30, -1, 8}};
    for (const auto& c : cases) {
        s->m_nGenerations = static_cast<std::int16_t>(c.start);
        ChangeChainDepth(*s, c.delta);
        EXPECT_EQ(s->m_nGenerations, c.want) << c.start << " " << c.delta;
    }
    s->m_nChartKind = kRegionalChart;
    // Unlike a new selection, which resets the depth to 0, showing the chain of the current
    // nuclide keeps it.
    s->m_nGenerations = 3;
    const CommandOutcome out = ShowCurrentDecayChain(*s);
    EXPECT_EQ(s->m_nChartKind, kDecayChain);
    EXPECT_EQ(s->m_nGenerations, 3);
    EXPECT_EQ(out.accelerators, kAccelChain);
}

TEST(BaseCommands, ManualPrefersTheCompiledHelpThenTheHtmlPages)
{
    fixtures::TempDir dir;
    EXPECT_FALSE(ManualPath(dir.path(), true));
    std::filesystem::create_directories(dir / "IFilesW");
    std::ofstream(dir / "IFilesW" / "ManuFr.html") << "<html></html>";
    // Only the French page exists, and the request made with true does not fall back on it.
    EXPECT_FALSE(ManualPath(dir.path(), true));
    EXPECT_EQ(ManualPath(dir.path(), false)->filename(), "ManuFr.html");
    // The temporary stream closes at the end of the statement, so the file is on disk when
    // ManualPath looks. Both forms now exist and the .chm one wins.
    std::ofstream(dir / "IFilesW" / "ManuFr.chm") << "chm";
    EXPECT_EQ(ManualPath(dir.path(), false)->filename(), "ManuFr.chm");
}

TEST(BaseCommands, LegendSize)
{
    InputFixture folder;
    auto s = folder.NewState();
    // The height comes before the width in the argument list; two different values catch a swap.
    EXPECT_TRUE(ApplyLegendSize(*s, 300, 200).invalidate);
    EXPECT_EQ(s->m_nLegendHeight, 300);
    EXPECT_EQ(s->m_nLegendWidth, 200);
}

}  // namespace
}  // namespace vtr
