// The decay chain in the real view: the first showing plays its steps and sounds through the
// desktop seam (pauses on a timer, so keys are handled during it), a second paint is silent,
// and leaving the chain stops the animation.
#include "tests/wiring/WiringFixture.h"

#include "data/DecayTable.h"
#include "view/CommandIds.h"

#include <filesystem>

namespace vtr::test {

namespace {

class ChainWiringTest : public WiringTest {
protected:
    void OpenChainOfCobalt56(bool english = true)
    {
        // Cobalt-56 decays by electron capture to stable iron-56.
        ASSERT_TRUE(WriteDecayTable(ProgramFolder() / "TamrixW" / "atofil.if1",
                                    {DecayRecord{56, 26, 8, {30, 0, 0}}, DecayRecord{56, 27, 1, {15, 0, 0}}}));
        Open();
        if (!english)
            MenuCommand(ID_LANGUAGE_FRENCH);
        m_view->m_pNuclide = NuclideId{27, 29};
        m_view->m_nChartKind = kDecayChain;
        m_view->m_bChainShown = false;
        m_view->m_nGenerations = 0;
        m_view->PutMenusOnFrame();
        m_desktop.ClearCalls();
        PaintNow();
    }

    std::vector<std::string> SoundsPlayed() const
    {
        std::vector<std::string> names;
        for (const DesktopCall& call : m_desktop.CallsOf(DesktopCall::Kind::PlaySound)) {
            EXPECT_EQ(call.play, SoundPlay::Asynchronous);
            names.push_back(call.path.filename().string());
        }
        return names;
    }

    // Runs the animation to its end without waiting for its timer.
    void FinishAnimation()
    {
        for (int k = 0; k < 20 && m_view->ChainAnimationRunning(); ++k) {
            m_view->AdvanceChainAnimation();
            Pump(2);
        }
    }
};

}  // namespace

class ChainSoundsTest : public ChainWiringTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChainSoundsTest, FirstShowingSoundsEachStepThenASecondPaintIsSilent)
{
    const bool english = GetParam();
    OpenChainOfCobalt56(english);
    EXPECT_TRUE(m_view->ChainAnimationRunning());
    FinishAnimation();
    EXPECT_FALSE(m_view->ChainAnimationRunning());
    const char* l = english ? "e" : "f";
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{std::string("nec") + l + ".wav",
                                                        std::string("ec") + l + ".wav",
                                                        std::string("nst") + l + ".wav"}));
    EXPECT_TRUE(m_desktop.CallsOf(DesktopCall::Kind::Sleep).empty());  // pauses never block
    EXPECT_EQ(Pane(1), "");

    m_desktop.ClearCalls();
    PaintNow();
    Pump(3);
    EXPECT_FALSE(m_view->ChainAnimationRunning());
    EXPECT_TRUE(m_desktop.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, ChainSoundsTest, ::testing::Values(true, false));

TEST_F(ChainWiringTest, LeavingTheChainStopsTheAnimation)
{
    OpenChainOfCobalt56();
    Pump(3);  // the first step and the opening sound; then the pause
    ASSERT_TRUE(m_view->ChainAnimationRunning());
    const std::size_t played = m_desktop.CallsOf(DesktopCall::Kind::PlaySound).size();
    EXPECT_EQ(played, 1u);
    PressKey(WXK_RETURN);  // handled at once: back to the regional chart
    EXPECT_EQ(m_view->m_nChartKind, kRegionalChart);
    m_view->AdvanceChainAnimation();  // the timer fires: the animation sees the chain is gone
    EXPECT_FALSE(m_view->ChainAnimationRunning());
    EXPECT_EQ(m_desktop.CallsOf(DesktopCall::Kind::PlaySound).size(), played);
}

TEST_F(ChainWiringTest, AnotherChainOpenedDuringAnAnimationAnimatesFromItsStart)
{
    OpenChainOfCobalt56();
    Pump(3);
    ASSERT_TRUE(m_view->ChainAnimationRunning());
    // Another chain is opened before the pause ends (as a selection does).
    m_view->m_pNuclide = NuclideId{26, 30};
    m_view->m_bChainShown = false;
    m_desktop.ClearCalls();
    PaintNow();
    FinishAnimation();
    // Iron-56 is stable: its chain has only the end sound, and none of cobalt-56's follows.
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"nste.wav"}));
}

}  // namespace vtr::test
