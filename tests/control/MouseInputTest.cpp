/*
 * Feeds mouse events to the handlers and checks both what changed in the ViewState and what the
 * returned InputOutcome asks the caller to do. The chart kind decides how an event is read: 0 is
 * the global chart, 1 the regional chart, 2 the page and 3 the decay chain. On the global chart a
 * hover sets the current nuclide and a later click acts on it, so they must come in that order. On
 * both charts a visible legend takes a left click before the chart does. The wheel only hands back
 * a command, which must then be run to zoom.
 */
#include "chart/LegendGeometry.h"
#include "chart/RegionalGeometry.h"
#include "control/DisplayCommands.h"
#include "control/MenuTables.h"
#include "control/MouseInput.h"
#include "tests/control/InputFixture.h"
#include "view/CommandIds.h"

#include <gtest/gtest.h>

namespace vtr {
namespace {

using testing::InputFixture;

// A 900 x 600 client: global cells of 5 x 5, the default 240 x 240 legend at (660, 360).
constexpr Size kGlobalClient{900, 600};
// A 1000 x 800 client with 48-pixel regional cells: the current cell at (476, 376).
constexpr Size kRegionalClient{1000, 800};
constexpr Point kCentre{500, 400};

// Offsets count cells on the screen: a positive dz goes down, where Z falls. From Z = 26, N = 30,
// CellPoint(-1, -1) is (452, 352), in the cell of Z = 27, N = 29.
Point CellPoint(int dn, int dz)
{
    return Point{kCentre.x + 48 * dn, kCentre.y + 48 * dz};
}

// The centre of a legend swatch as the drawing places it.
Point SwatchCentre(Size client, int row)
{
    const Rect r = LegendSwatchRect(client, 240, 240, row);
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The redraw flag is cleared so that a test can tell a repaint of the caption strip from one of
// the whole window.
std::unique_ptr<ViewState> GlobalState(const InputFixture& fx)
{
    auto s = fx.NewState();
    s->m_nCellWidth = 5;  // as the global chart sets them for a 900 x 600 client
    s->m_nCellHeight = 5;
    s->m_bRedraw = false;
    return s;
}

// A point in the global chart's cell of {z, n} with 5-pixel cells.
Point GlobalPoint(int z, int n)
{
    // Rows count down from Z = 120 at the top, and the added 2 picks the middle pixel of a cell. Z
    // = 26, N = 30 gives x = 152 and y = 5 * 94 + 2 = 472.
    return Point{5 * n + 2, 5 * (120 - z) + 2};
}

// --- global chart ---

TEST(GlobalHitTest, CellUnderThePoint)
{
    InputFixture fx;
    auto s = GlobalState(fx);
    struct Case {
        Point p;
        std::optional<NuclideId> id;
    };
    // N is x / 5 and Z is 120 - y / 5: (899, 599) gives N = 179 and Z = 120 - 119 = 1. Negative
    // points need a check of their own, since -1 / 5 is 0 in C++ and would pass for the first
    // column or row.
    const Case cases[] = {
        {{0, 0}, NuclideId{120, 0}},     {{4, 4}, NuclideId{120, 0}},
        {{5, 5}, NuclideId{119, 1}},     {{152, 472}, NuclideId{26, 30}},
        {{899, 599}, NuclideId{1, 179}}, {{0, 600}, NuclideId{0, 0}},
        {{0, 604}, NuclideId{0, 0}},     {{0, 605}, std::nullopt},  // row 121: below Z = 0
        {{7, 900}, std::nullopt},        {{-1, 10}, std::nullopt},
        {{10, -1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        EXPECT_EQ(GlobalChartNuclideAt(*s, c.p), c.id);
    }
    s->m_nCellWidth = 0;  // a client narrower than 180 pixels
    EXPECT_EQ(GlobalChartNuclideAt(*s, Point{0, 0}), std::nullopt);
}

TEST(GlobalHover, KnownNuclideBecomesCurrentAndOnlyTheCaptionStripIsRepainted)
{
    InputFixture fx;
    auto s = GlobalState(fx);
    const InputOutcome out = HandleMouseMove(*s, GlobalPoint(26, 30), kGlobalClient);
    EXPECT_EQ(s->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_EQ(s->m_nNuclideClass, testing::kFe56Decay);
    EXPECT_EQ(out.statusText, "Z=26   N=30 : Iron (Fe)");
    EXPECT_FALSE(out.redraw);
    // Left 240 + 1 from the right, 6 rows of 24 and one pixel above the legend box.
    EXPECT_EQ(out.redrawArea, (Rect{659, 215, 900, 360}));
    EXPECT_EQ(s->m_nChartKind, 0);
}

TEST(GlobalHover, FullRedrawPendingRepaintsAllAndLegendHiddenStillRepaintsTheStrip)
{
    InputFixture fx;
    auto pending = GlobalState(fx);
    // With a full redraw still pending, the outcome asks for the whole window and leaves the area
    // empty, since the strip is painted with the rest.
    pending->m_bRedraw = true;
    const InputOutcome a = HandleMouseMove(*pending, GlobalPoint(26, 30), kGlobalClient);
    EXPECT_TRUE(a.redraw);
    EXPECT_FALSE(a.redrawArea);

    auto hidden = GlobalState(fx);
    hidden->m_bLegend = false;
    const InputOutcome b = HandleMouseMove(*hidden, GlobalPoint(26, 30), kGlobalClient);
    EXPECT_TRUE(b.redrawArea);
}

TEST(GlobalHover, EmptyCellClearsTheCurrentNuclideAndALeftClickThenDoesNothing)
{
    InputFixture fx;
    for (bool english : {true, false}) {
        auto s = GlobalState(fx);
        s->m_bEnglish = english;
        HandleMouseMove(*s, GlobalPoint(26, 30), kGlobalClient);
        // The first hover gives this one something to clear. Class -1 then stands for no nuclide,
        // and the status text goes back to its idle form in the current language.
        const InputOutcome out = HandleMouseMove(*s, GlobalPoint(26, 100), kGlobalClient);
        EXPECT_FALSE(s->m_pNuclide);
        EXPECT_EQ(s->m_nNuclideClass, -1);
        EXPECT_EQ(out.statusText, english ? "Ready" : "Pr\xEAt");
        EXPECT_TRUE(out.redrawArea);

        // The click goes by the current nuclide, which the hover has just cleared.
        const InputOutcome click = HandleLeftButtonUp(*s, GlobalPoint(26, 100), kGlobalClient);
        EXPECT_EQ(s->m_nChartKind, 0);
        EXPECT_FALSE(click.redraw);
        EXPECT_FALSE(click.swapMenus);
    }
}

TEST(GlobalHover, BelowRowZeroAndOutsideTheGlobalChartNothingChanges)
{
    InputFixture fx;
    auto s = GlobalState(fx);
    HandleMouseMove(*s, GlobalPoint(26, 30), kGlobalClient);
    // 605 / 5 = 121 is one row below Z = 0. Unlike an empty cell inside the chart, a point below
    // it leaves the last nuclide current and reports nothing.
    const InputOutcome below = HandleMouseMove(*s, Point{100, 605}, kGlobalClient);
    EXPECT_FALSE(below.statusText);
    EXPECT_FALSE(below.redraw);
    EXPECT_FALSE(below.redrawArea);
    EXPECT_EQ(s->m_pNuclide, (NuclideId{26, 30}));

    s->m_nChartKind = 1;
    const InputOutcome regional = HandleMouseMove(*s, GlobalPoint(1, 0), kGlobalClient);
    EXPECT_FALSE(regional.statusText);
    EXPECT_EQ(s->m_pNuclide, (NuclideId{26, 30}));
}

TEST(GlobalClicks, LeftOpensTheRegionalChartRightThePageMiddleTheChain)
{
    InputFixture fx;
    for (int base : {0, 2}) {
        SCOPED_TRACE("base " + std::to_string(base));
        auto left = GlobalState(fx);
        left->m_nBase = base;
        left->m_pNuclide = NuclideId{26, 30};
        const InputOutcome l = HandleLeftButtonUp(*left, GlobalPoint(26, 30), kGlobalClient);
        EXPECT_EQ(left->m_nChartKind, 1);
        EXPECT_EQ(left->m_nCellWidth, 48);
        EXPECT_EQ(left->m_nCellHeight, 48);
        EXPECT_TRUE(l.swapMenus);
        EXPECT_TRUE(l.redraw);

        auto right = GlobalState(fx);
        right->m_nBase = base;
        right->m_pNuclide = NuclideId{26, 30};
        // The point (1, 1) is far from the cell of Z = 26, yet the page opens: the click goes by
        // the nuclide in the state, not by the cell under the pointer.
        const InputOutcome r = HandleRightButtonUp(*right, Point{1, 1}, kGlobalClient);
        EXPECT_EQ(right->m_nChartKind, 2);
        // In base 0 the page takes new menus and the cells stay at 5 pixels; in base 2 the menus
        // stay and the cells get the 48 pixels of the regional chart.
        EXPECT_EQ(r.swapMenus, base != 2);
        EXPECT_EQ(right->m_nCellWidth, base == 2 ? 48 : 5);

        auto middle = GlobalState(fx);
        middle->m_nBase = base;
        middle->m_pNuclide = NuclideId{26, 30};
        const InputOutcome m = HandleMiddleButtonDown(*middle, Point{1, 1}, kGlobalClient);
        EXPECT_EQ(middle->m_nChartKind, 3);
        // Opened from the global chart, the chain sets a cell size of its own; from the regional
        // chart it keeps the size in use.
        EXPECT_EQ(middle->m_nCellWidth, 171);
        EXPECT_EQ(middle->m_nCellHeight, 171);
        EXPECT_TRUE(m.swapMenus);
    }
    EXPECT_EQ(MenuStateFor(1, 2, false).Menu(true), kMenuRegionalTheoryEn);
    EXPECT_EQ(MenuStateFor(3, 0, false).accelerators, kAccelChain);
}

TEST(GlobalClicks, WithoutCurrentNuclideNothingOpens)
{
    InputFixture fx;
    // No hover has run, so the state holds no current nuclide for the three buttons to open.
    auto s = GlobalState(fx);
    EXPECT_FALSE(HandleLeftButtonUp(*s, Point{1, 1}, kGlobalClient).redraw);
    EXPECT_FALSE(HandleRightButtonUp(*s, Point{1, 1}, kGlobalClient).redraw);
    EXPECT_FALSE(HandleMiddleButtonDown(*s, Point{1, 1}, kGlobalClient).redraw);
    EXPECT_EQ(s->m_nChartKind, 0);
}

// --- regional chart ---

TEST(RegionalHitTest, OffsetsIncludingNegativeOnes)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    struct Case {
        Point p;
        CellOffset off;
    };
    // Offsets must round down, not toward zero. The current cell starts at x = 476, so 475 is -1
    // pixel away and belongs to column -1, though -1 / 48 is 0 in C++. At 428 the distance is -48,
    // still column -1, and 427 already falls in column -2.
    const Case cases[] = {
        {{476, 376}, {0, 0}},   {{523, 423}, {0, 0}},   {{500, 400}, {0, 0}},
        {{475, 400}, {-1, 0}},  {{428, 400}, {-1, 0}},  {{427, 400}, {-2, 0}},
        {{524, 400}, {1, 0}},   {{571, 400}, {1, 0}},   {{572, 400}, {2, 0}},
        {{500, 375}, {0, -1}},  {{500, 328}, {0, -1}},  {{500, 327}, {0, -2}},
        {{500, 424}, {0, 1}},   {{475, 375}, {-1, -1}}, {{0, 0}, {-10, -8}},
        {{999, 799}, {10, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        EXPECT_EQ(RegionalCellOffsetAt(*s, c.p, kRegionalClient), c.off);
    }
    // Offset (-1, -1) lowers N by one but raises Z by one, since rows count downward and Z grows
    // upward.
    EXPECT_EQ(RegionalNuclideAt(*s, Point{475, 375}, kRegionalClient), (NuclideId{27, 29}));
}

TEST(RegionalHitTest, EveryPixelFallsInTheCellDrawnThere)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    struct Case {
        Size client;
        int cell;
    };
    // The hit test and the layout must agree to the pixel, rounding included: a 9-pixel cell
    // cannot be centred exactly in 640 pixels, because 640 - 9 is odd.
    for (const Case& c : {Case{{1000, 800}, 48}, Case{{1001, 799}, 49}, Case{{640, 480}, 9}}) {
        s->m_nCellWidth = c.cell;
        s->m_nCellHeight = c.cell;
        const RegionalLayout layout(Rect{0, 0, c.client.width, c.client.height}, c.cell, c.cell, 26, 30);
        for (int y = 0; y < c.client.height; y += 7) {
            for (int x = 0; x < c.client.width; ++x) {
                // The optional is read without a check, so the hit test must answer for each point
                // of the client, even left of N = 0. With 9-pixel cells the left edge is at least
                // 35 columns from N = 30, which makes N negative there.
                const NuclideId id = *RegionalNuclideAt(*s, Point{x, y}, c.client);
                ASSERT_TRUE(layout.Cell(id.z, id.n).Contains(Point{x, y}))
                    << "cell " << c.cell << " at " << x << "," << y;
            }
        }
    }
}

TEST(RegionalClicks, LeftOnTheCurrentCellOpensThePageElsewhereMoves)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    s->m_nBase = 2;  // the left click puts the page's menus up in every base
    const InputOutcome page = HandleLeftButtonUp(*s, kCentre, kRegionalClient);
    EXPECT_EQ(s->m_nChartKind, 2);
    EXPECT_TRUE(page.swapMenus);

    s = fx.RegionalAtIron();
    const InputOutcome left = HandleLeftButtonUp(*s, CellPoint(-1, 0), kRegionalClient);
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 29}));
    EXPECT_EQ(left.statusText, "Z=26   N=29 : Iron (Fe)");
    // The chart is centred anew after a move, so offsets count from the cell just reached: N = 29
    // plus 2 gives 31.
    const InputOutcome twoRight = HandleLeftButtonUp(*s, CellPoint(2, 0), kRegionalClient);
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 31}));
    EXPECT_EQ(twoRight.statusText, "Z=26   N=31 : Iron (Fe)");
    EXPECT_EQ(s->m_nChartKind, 1);
    EXPECT_FALSE(twoRight.swapMenus);

    const InputOutcome upLeft = HandleLeftButtonUp(*s, CellPoint(-1, -1), kRegionalClient);
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{27, 30}));
    EXPECT_EQ(upLeft.statusText, "Z=27   N=30 : Cobalt (Co)");

    // An empty cell is kept as the position, as with the keyboard.
    const InputOutcome empty = HandleLeftButtonUp(*s, CellPoint(0, -1), kRegionalClient);
    // One row up from Z = 27 is Z = 28, N = 30, which the fixture lacks. The position moves there
    // all the same, with class -1 and the idle status text.
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{28, 30}));
    EXPECT_EQ(empty.statusText, "Ready");
    EXPECT_EQ(s->m_nNuclideClass, -1);
}

TEST(RegionalClicks, LeftOnTheWindowEdgeDoesNothing)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    // The hit test gives a cell even for a coordinate of 0, but the click handler ignores such a
    // point.
    for (Point p : {Point{0, 400}, Point{500, 0}}) {
        const InputOutcome out = HandleLeftButtonUp(*s, p, kRegionalClient);
        EXPECT_FALSE(out.redraw);
        EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 30}));
    }
}

TEST(RegionalClicks, RightOpensThePageOfAKnownNuclideOnly)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    const InputOutcome known = HandleRightButtonUp(*s, CellPoint(-1, -1), kRegionalClient);
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{27, 29}));
    EXPECT_EQ(s->m_nNuclideClass, testing::kCo56Decay);
    EXPECT_EQ(known.statusText, "Z=27   N=29 : Cobalt (Co)");
    EXPECT_EQ(s->m_nChartKind, 2);
    EXPECT_TRUE(known.swapMenus);

    s = fx.RegionalAtIron();
    s->m_bEnglish = false;
    // Z = 29, N = 30 is not known, so position and class stay at Z = 26, where a left click would
    // have moved to the empty cell. The window is still redrawn and the status text reset.
    const InputOutcome absent = HandleRightButtonUp(*s, CellPoint(0, -3), kRegionalClient);
    EXPECT_EQ(absent.statusText, "Pr\xEAt");
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_EQ(s->m_nNuclideClass, testing::kFe56Decay);
    EXPECT_EQ(s->m_nChartKind, 1);
    EXPECT_TRUE(absent.redraw);

    s = fx.RegionalAtIron();
    s->m_nChartKind = 3;
    const InputOutcome chain = HandleRightButtonUp(*s, kCentre, kRegionalClient);
    EXPECT_TRUE(chain.redraw);
    EXPECT_EQ(s->m_nChartKind, 3);
}

TEST(RegionalClicks, RightInTheTheoreticalBaseKeepsTheMenus)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    s->m_nBase = 2;
    // In base 2 the deviation entries tell which nuclides are known, so all but one are emptied.
    // An entry begins with N and then Z, the reverse of NuclideId: {29, 27} is Z = 27, N = 29.
    std::fill(s->m_cells.begin(), s->m_cells.end(), TheoryDeviationEntry{});
    s->m_cells[0] = {29, 27, 10, 10};  // Co-56
    const InputOutcome out = HandleRightButtonUp(*s, CellPoint(-1, -1), kRegionalClient);
    EXPECT_EQ(s->m_nChartKind, 2);
    EXPECT_FALSE(out.swapMenus);
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{27, 29}));
}

TEST(RegionalClicks, MiddleOpensTheDecayChainOfAKnownNuclide)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    const InputOutcome out = HandleMiddleButtonDown(*s, CellPoint(-1, -1), kRegionalClient);
    EXPECT_EQ(s->m_nChartKind, 3);
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{27, 29}));
    EXPECT_EQ(s->m_nNuclideClass, testing::kCo56Decay);
    EXPECT_EQ(s->m_nCellWidth, 48);  // kept
    EXPECT_TRUE(out.swapMenus);

    s = fx.RegionalAtIron();
    const InputOutcome absent = HandleMiddleButtonDown(*s, CellPoint(0, -3), kRegionalClient);
    EXPECT_EQ(s->m_nChartKind, 1);
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_FALSE(absent.swapMenus);
}

TEST(PageAndChainClicks, LeftGoesBackToTheRegionalChart)
{
    InputFixture fx;
    for (int kind : {2, 3}) {
        auto s = fx.RegionalAtIron();
        s->m_nChartKind = kind;
        s->m_nGenerations = 5;
        s->m_bChainShown = true;
        // The point lies four columns to the right of the current cell, yet the nuclide stays:
        // outside the regional chart it is not read as a cell. Going back also resets the
        // generation count and the chain flag.
        const InputOutcome out = HandleLeftButtonUp(*s, Point{700, 500}, kRegionalClient);
        EXPECT_EQ(s->m_nChartKind, 1);
        EXPECT_EQ(s->m_nGenerations, 0);
        EXPECT_FALSE(s->m_bChainShown);
        EXPECT_TRUE(out.swapMenus);
        EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 30}));
    }
}

// --- legend ---

TEST(LegendClicks, NineRowsToggleTheirBinsInBothCharts)
{
    InputFixture fx;
    for (int kind : {0, 1}) {
        auto s = fx.RegionalAtIron();
        s->m_nChartKind = kind;
        s->m_bRedraw = false;
        for (int row = 0; row < 9; ++row) {
            SCOPED_TRACE("chart " + std::to_string(kind) + " row " + std::to_string(row));
            const InputOutcome out = HandleLeftButtonUp(*s, SwatchCentre(kGlobalClient, row), kGlobalClient);
            EXPECT_TRUE(out.redraw);
            EXPECT_TRUE(s->m_bRedraw);
            // The clicks add up, as the state is kept between rows: after row 2 the bins 0 to 2
            // are off and 3 to 8 still on.
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ(s->m_bBinVisible[static_cast<std::size_t>(k)], k > row);
        }
        HandleLeftButtonUp(*s, SwatchCentre(kGlobalClient, 4), kGlobalClient);
        EXPECT_TRUE(s->m_bBinVisible[4]);
        EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 30}));
        EXPECT_EQ(s->m_nChartKind, kind);
    }
}

TEST(LegendClicks, ParityLegendHasThreeRows)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    SelectDisplayModeCommand(*s, 4);
    for (int row = 0; row < 3; ++row) {
        HandleLeftButtonUp(*s, SwatchCentre(kGlobalClient, row), kGlobalClient);
        EXPECT_FALSE(s->m_bBinVisible[static_cast<std::size_t>(row)]);
    }
    // Where a fourth swatch would be: inside the legend box, so nothing at all.
    const InputOutcome fourth = HandleLeftButtonUp(*s, SwatchCentre(kGlobalClient, 3), kGlobalClient);
    // A click inside the legend box ends there even when it hits no swatch; passed on to the
    // chart, it would move the current nuclide.
    EXPECT_FALSE(fourth.redraw);
    EXPECT_TRUE(s->m_bBinVisible[3]);
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 30}));
}

TEST(LegendClicks, SwatchBordersAndTheRestOfTheBoxDoNothing)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    const Rect sq = LegendSwatchRect(kGlobalClient, 240, 240, 0);
    ASSERT_EQ(sq, (Rect{670, 384, 686, 400}));  // what the drawing puts there
    // The first four points each lie on one border, the last two elsewhere in the box. The
    // comparison is strict on all sides: x = 670 and x = 686 both miss, while 671 hits.
    for (Point p : {Point{sq.left, 392}, Point{678, sq.top}, Point{sq.right, 392},
                    Point{678, sq.bottom}, Point{800, 500}, Point{660, 360}}) {
        const InputOutcome out = HandleLeftButtonUp(*s, p, kGlobalClient);
        EXPECT_FALSE(out.redraw) << p.x << "," << p.y;
    }
    EXPECT_EQ(s->m_bBinVisible, (std::array<bool, 9>{true, true, true, true, true, true, true, true, true}));
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 30}));
    // Strictly inside, one pixel from each border: toggles.
    EXPECT_TRUE(HandleLeftButtonUp(*s, Point{sq.left + 1, sq.top + 1}, kGlobalClient).redraw);
    EXPECT_FALSE(s->m_bBinVisible[0]);
}

TEST(LegendClicks, HiddenLegendLetsTheClickReachTheChart)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    s->m_bLegend = false;
    // The same swatch point now counts as a cell. It is about (778, 592) in this client, six
    // columns right and four rows down from the current cell, so the nuclide becomes Z = 22, N =
    // 36.
    const InputOutcome out = HandleLeftButtonUp(*s, SwatchCentre(kRegionalClient, 0), kRegionalClient);
    EXPECT_TRUE(out.statusText);
    EXPECT_NE(*s->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_EQ(s->m_bBinVisible[0], true);
}

// The theoretical base shows its nine-row deviation legend whatever the display mode: in the
// parity mode, whose own legend has three rows, the last deviation row still toggles its bin.
TEST(LegendClicks, DeviationLegendInTheParityModeHasNineRows)
{
    InputFixture fx;
    auto s = GlobalState(fx);
    SelectDisplayModeCommand(*s, 4);
    // The mode stays at 4 while base, colour map and legend become those of the deviation chart,
    // so the number of rows must not be taken from the mode.
    s->m_nBase = 2;
    s->m_pColourMap = ColourTableId::Deviation;
    s->m_pLegend = LegendRef{LegendId::Deviation1, true};
    s->m_bRedraw = false;
    const InputOutcome out = HandleLeftButtonUp(*s, SwatchCentre(kGlobalClient, 8), kGlobalClient);
    EXPECT_TRUE(out.redraw);
    EXPECT_TRUE(s->m_bRedraw);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(s->m_bBinVisible[static_cast<std::size_t>(k)], k != 8) << "bin " << k + 1;
    EXPECT_EQ(s->m_nChartKind, 0);
}

TEST(LegendClicks, AToggleAfterAHoverRepaintsTheWholeWindow)
{
    InputFixture fx;
    auto s = GlobalState(fx);
    // The hover leaves the flag false, since it repaints only the strip. The toggle has to raise
    // it, because a bin affects cells all over the chart.
    HandleMouseMove(*s, GlobalPoint(26, 30), kGlobalClient);
    ASSERT_FALSE(s->m_bRedraw);
    const InputOutcome out = HandleLeftButtonUp(*s, SwatchCentre(kGlobalClient, 2), kGlobalClient);
    EXPECT_TRUE(out.redraw);
    EXPECT_TRUE(s->m_bRedraw);
    EXPECT_FALSE(s->m_bBinVisible[2]);
}

// --- wheel ---

TEST(Wheel, ZoomsTheRegionalChartOnlyAsTheZoomCommands)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    // Only the sign of the delta counts: 1 gives the same command as a full notch of 120, and 0
    // gives none.
    EXPECT_EQ(HandleMouseWheel(*s, 120).command, ID_ZOOM_IN);
    EXPECT_EQ(HandleMouseWheel(*s, 1).command, ID_ZOOM_IN);
    EXPECT_EQ(HandleMouseWheel(*s, -120).command, ID_ZOOM_OUT);
    EXPECT_FALSE(HandleMouseWheel(*s, 0).command);
    for (int kind : {0, 2, 3}) {
        s->m_nChartKind = kind;
        EXPECT_FALSE(HandleMouseWheel(*s, 120).command);
    }
    s->m_nChartKind = 1;
    s->m_b3D = true;
    EXPECT_FALSE(HandleMouseWheel(*s, 120).command);
}

TEST(Wheel, ZoomStopsAtItsLimits)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    const ClientSize client{1000, 800};
    // The handler only names the command, so it is run here. A failed ASSERT leaves just the
    // lambda, not the test, and needs it to return void.
    auto turn = [&](int delta) {
        const InputOutcome out = HandleMouseWheel(*s, delta);
        ASSERT_TRUE(out.command);
        RunDisplayCommand(*s, *out.command, client);
    };
    for (int i = 0; i < 40; ++i)
        turn(120);
    // 48, 60, 75, 93, 116, 145, 181, 226, 282, 352, 440, 550, 687: one more would reach 800.
    EXPECT_EQ(s->m_nCellWidth, 687);
    // 5 * 687 / 4 is 858, past the 800-pixel height, so the twelve steps listed are the last and
    // the other 28 turns leave the width alone.
    EXPECT_GE((5 * s->m_nCellWidth) / 4, 800);
    for (int i = 0; i < 40; ++i)
        turn(-120);
    // The width must stop above 0: 5 * 0 / 4 is 0, so a cell of no width could not grow again.
    EXPECT_LE(s->m_nCellWidth, 8);
    EXPECT_GT(s->m_nCellWidth, 0);
    EXPECT_EQ(s->m_nCellWidth, s->m_nCellHeight);
}

}  // namespace
}  // namespace vtr
