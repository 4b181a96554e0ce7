// The decay chain: its frame, the connection of two squares, the main line with the cases that
// must end, the script of the first showing in both languages, and the drawing on the
// recording canvas over a small decay table.
#include "chart/DecayChain.h"

#include "platform/core/RecordingCanvas.h"
#include "tests/chart/ChartTestState.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

namespace vtr {
namespace {

using testing::ChartTestFolder;

DecayRecord Rec(int a, int z, int cls, int c1, int c2 = 0, int c3 = 0)
{
    return DecayRecord{a, z, cls, {c1, c2, c3}};
}

TEST(DecayChainFrame, SpanCellAndVisibleRanges)
{
    // Members spanning 9 in Z and 23 in N: S = 30.
    const std::vector<DecayRecord> members{Rec(40, 20, 2, 1), Rec(72, 29, 2, 1)};
    const ChainFrame f = ComputeChainFrame(members, 20, 20, 800, 600);
    EXPECT_EQ(f.span, 30);
    EXPECT_EQ(f.cell, (600 - 600 / 5) / 30);  // H < W: the height decides
    EXPECT_EQ(f.zMax, 20 + 9 / 2 + (600 - 120) / (2 * f.cell));
    EXPECT_EQ(f.zMin, f.zMax - (600 - 120) / f.cell);
    EXPECT_EQ(f.ox, 40);
    EXPECT_EQ(f.oy, 570);
    const Rect cell = f.Cell(20, 20);
    EXPECT_EQ(cell.Width(), f.cell);
    EXPECT_EQ(f.Square(20, 20), (Rect{cell.left + f.cell / 4, cell.top + f.cell / 4, cell.right - f.cell / 4, cell.bottom - f.cell / 4}));
    // A tiny window: the cell never reaches 0.
    EXPECT_GE(ComputeChainFrame(members, 20, 20, 3, 2).cell, 1);
}

TEST(DecayChainFrame, ConnectionByWhereTheDaughterLies)
{
    const Rect p{100, 100, 120, 120};
    const Rect q{200, 200, 220, 220};
    const struct {
        int dz, dn;
        Point from, to;
    } cases[] = {
        {+1, +1, {120, 100}, {200, 220}}, {+1, -1, {100, 100}, {220, 220}}, {+1, 0, {110, 100}, {210, 220}},
        {0, +1, {120, 110}, {200, 110}},  {0, -1, {100, 110}, {220, 110}},  {-1, +1, {120, 120}, {200, 200}},
        {-1, -1, {100, 120}, {220, 200}}, {-1, 0, {110, 120}, {210, 200}},
    };
    for (const auto& c : cases) {
        const auto [from, to] = ChainConnection(p, 50, 60, q, 50 + c.dz, 60 + c.dn);
        EXPECT_EQ(from, c.from) << c.dz << " " << c.dn;
        EXPECT_EQ(to, c.to) << c.dz << " " << c.dn;
    }
}

TEST(DecayChainMainLine, EndsAtAnEndAMissingDaughterOrARepeat)
{
    const struct {
        const char* what;
        std::vector<DecayRecord> table;
        std::size_t steps;
        bool lastIsEnd;
    } cases[] = {
        {"beta minus to a stable nuclide", {Rec(60, 27, 2, 1), Rec(60, 28, 8, 30)}, 2, true},
        {"fission ends the line", {Rec(250, 98, 5, 24)}, 1, true},
        {"a missing daughter", {Rec(60, 27, 2, 1)}, 1, false},
        {"an internal transition (code 16)", {Rec(60, 27, 4, 16)}, 1, false},
        {"an unknown code", {Rec(60, 27, 4, 77)}, 1, false},
        {"a cycle in the data", {Rec(60, 27, 2, 1), Rec(60, 28, 1, 8)}, 2, false},
        {"no decay mode", {Rec(60, 27, 9, 0)}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<DecayRecord> members = BuildDecayChain(c.table, c.table.front());
        const std::vector<MainLineStep> line = BuildMainLine(c.table, members);
        ASSERT_EQ(line.size(), c.steps);
        if (!line.empty()) {
            EXPECT_EQ(line.back().endOfChain, c.lastIsEnd);
        }
    }
}

TEST(DecayChainAnimation, ScriptOfAFirstShowingInBothLanguages)
{
    const std::vector<DecayRecord> table{Rec(60, 27, 2, 1), Rec(60, 28, 8, 30)};
    const std::vector<MainLineStep> line = BuildMainLine(table, BuildDecayChain(table, table.front()));
    using K = ChainAnimationAction::Kind;
    for (const bool english : {true, false}) {
        const char* l = english ? "e" : "f";
        std::vector<std::pair<K, std::string>> got;
        for (const ChainAnimationAction& a : ChainAnimationScript(line, "/nowhere", english))
            got.emplace_back(a.kind, a.kind == K::Sound ? a.sound.filename().string()
                                     : a.kind == K::Show ? std::to_string(a.step)
                                                         : std::to_string(a.milliseconds));
        const std::vector<std::pair<K, std::string>> want{
            {K::Show, "1"}, {K::Sound, std::string("nemis") + l + ".wav"}, {K::Pause, "500"},
            {K::Sound, std::string("bm") + l + ".wav"}, {K::Show, "2"}, {K::Sound, std::string("nst") + l + ".wav"}};
        EXPECT_EQ(got, want) << (english ? "English" : "French");
    }
    // A stable nuclide's chain has only its end sound.
    const std::vector<DecayRecord> stable{Rec(56, 26, 8, 30)};
    const auto alone = ChainAnimationScript(BuildMainLine(stable, BuildDecayChain(stable, stable.front())), "/nowhere", true);
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_EQ(alone[0].kind, K::Show);
    EXPECT_EQ(alone[1].sound.filename(), "nste.wav");
    // A chain that opens with an electron capture has its own opening sound.
    const std::vector<DecayRecord> ec{Rec(7, 4, 1, 15), Rec(7, 3, 8, 30)};
    const auto script = ChainAnimationScript(BuildMainLine(ec, BuildDecayChain(ec, ec.front())), "/nowhere", true);
    ASSERT_GE(script.size(), 2u);
    EXPECT_EQ(script[1].sound.filename(), "nece.wav");
}

class DecayChainDrawing : public ::testing::Test {
protected:
    ChartTestFolder folder;
    ViewState& s = folder.State();

    void WriteDecayTable(const std::vector<DecayRecord>& records)
    {
        std::filesystem::create_directories(folder.Path() / "TamrixW");
        ASSERT_TRUE(vtr::WriteDecayTable(folder.Path() / "TamrixW" / "atofil.if1", records));
    }
};

TEST_F(DecayChainDrawing, MainLineBranchesAndStableOutlines)
{
    // Z=8 (A=20) beta minus (and a beta-delayed neutron branch) down to stable neon-20.
    WriteDecayTable({Rec(19, 9, 8, 30), Rec(20, 8, 2, 1, 3), Rec(20, 9, 2, 1), Rec(20, 10, 8, 30)});
    folder.WriteTable({testing::GroundState(9, 10, 8), testing::GroundState(10, 10, 8)});
    s.m_nChartKind = kDecayChain;
    s.m_pNuclide = NuclideId{8, 12};
    const DecayChain chain = LoadDecayChain(s);
    ASSERT_EQ(chain.members.size(), 4u);
    ASSERT_EQ(chain.mainLine.size(), 3u);

    s.m_nGenerations = 5;  // more than the chain has: one generation is drawn
    RecordingCanvas whole(Size{1000, 740});
    EXPECT_EQ(DrawDecayChain(whole, s, chain, std::nullopt), 1);
    // Every main-line member's symbol labels its row; the first member carries its label.
    EXPECT_NE(whole.FindText("20O"), nullptr);
    EXPECT_NE(whole.FindText("F"), nullptr);
    EXPECT_NE(whole.FindText("Ne"), nullptr);

    // Revealing the first step alone: one member filled, no branch outline in the generation's
    // colour yet, no later symbol.
    RecordingCanvas first(Size{1000, 740});
    DrawDecayChain(first, s, chain, 1);
    EXPECT_NE(first.FindText("20O"), nullptr);
    EXPECT_EQ(first.FindText("Ne"), nullptr);
    RecordingCanvas frame(Size{1000, 740});
    DrawDecayChain(frame, s, chain, 0);
    EXPECT_EQ(frame.FindText("20O"), nullptr);

    // No current nuclide: nothing drawn.
    s.m_pNuclide.reset();
    RecordingCanvas none(Size{1000, 740});
    EXPECT_FALSE(DrawDecayChain(none, s, chain, std::nullopt));
    EXPECT_TRUE(none.Ops().empty());
}

TEST_F(DecayChainDrawing, WithoutTheDecayTableTheFrameAlone)
{
    s.m_nChartKind = kDecayChain;
    s.m_pNuclide = NuclideId{26, 30};
    const DecayChain chain = LoadDecayChain(s);
    EXPECT_TRUE(chain.members.empty());
    RecordingCanvas canvas(Size{1000, 740});
    EXPECT_EQ(DrawDecayChain(canvas, s, chain, std::nullopt), 0);
    EXPECT_FALSE(canvas.Ops().empty());
}

}  // namespace
}  // namespace vtr
