/*
 * Drives HandleKeyDown over view states built on the shared fixture and checks both the changed
 * state and the returned outcome. A move key in the regional chart shifts the current nuclide,
 * looks it up in the table of the current base, and from the result sets the class and the status
 * text. Enter and Space switch between the regional chart and the page or chain instead. An absent
 * status text means that the text shown stays as it is, which differs from "Ready".
 */
#include "control/KeyboardInput.h"
#include "control/MenuTables.h"
#include "control/StatusTexts.h"
#include "tests/control/InputFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace vtr {
namespace {

using testing::InputFixture;

// --- moves ---

struct MoveCase {
    // A virtual key number, the form in which HandleKeyDown takes its keys.
    int key;
    const char* name;
    NuclideStep plain;  // without Ctrl; with Ctrl the same direction times 5
};

// Z grows upwards and N to the right, so Up is {1, 0} and Right is {0, 1}. The pad's corner keys
// move diagonally, and '/' and '*' double for 1 and 9. Rows with {0, 0} are keys that must not
// move anything.
const MoveCase kMoves[] = {
    {kVkLeft, "Left", {0, -1}},        {kVkNumpad4, "pad 4", {0, -1}},
    {kVkRight, "Right", {0, 1}},       {kVkNumpad6, "pad 6", {0, 1}},
    {kVkUp, "Up", {1, 0}},             {kVkNumpad8, "pad 8", {1, 0}},
    {kVkDown, "Down", {-1, 0}},        {kVkNumpad2, "pad 2", {-1, 0}},
    {kVkNumpad1, "pad 1", {-1, -1}},   {kVkDivide, "pad /", {-1, -1}},
    {kVkNumpad3, "pad 3", {-1, 1}},    {kVkNumpad7, "pad 7", {1, -1}},
    {kVkNumpad9, "pad 9", {1, 1}},     {kVkMultiply, "pad *", {1, 1}},
    {kVkNumpad5, "pad 5", {0, 0}},     {kVkHome, "Home", {0, 0}},
    {'A', "A", {0, 0}},                {kVkAdd, "pad +", {0, 0}},
    {kVkBack, "Backspace", {0, 0}},    {0, "unknown", {0, 0}},
};

TEST(KeyboardMoves, EveryKeyWithAndWithoutCtrlMovesTheCurrentNuclide)
{
    InputFixture fx;
    for (const MoveCase& c : kMoves) {
        for (bool ctrl : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (ctrl ? " with Ctrl" : ""));
            const int step = ctrl ? 5 : 1;
            // A new state for each press, so moves don't add up and the expected position can be
            // worked out from iron-56.
            auto s = fx.RegionalAtIron();
            const InputOutcome out = HandleKeyDown(*s, c.key, ctrl);
            ASSERT_TRUE(s->m_pNuclide);
            // With Ctrl, pad 7 goes from Z = 26, N = 30 to Z = 31, N = 25. Most of these targets
            // are not in the table, and the move takes place all the same.
            EXPECT_EQ(*s->m_pNuclide, (NuclideId{26 + step * c.plain.dz, 30 + step * c.plain.dn}));
            // A redraw is asked for even when the key moves nothing.
            EXPECT_TRUE(out.redraw);
            EXPECT_FALSE(out.swapMenus);
            EXPECT_EQ(s->m_nChartKind, 1);
            EXPECT_TRUE(out.statusText);  // the table is readable: a name or "Ready"
        }
    }
}

// RegionalKeyStep gives no value for a key that doesn't move, rather than a step of zero, so a
// caller can tell the two apart. Ctrl multiplies both parts by 5: pad 3 gives {-5, 5}.
TEST(KeyboardMoves, StepTableMatchesTheMoves)
{
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.name);
        const bool moves = c.plain.dz != 0 || c.plain.dn != 0;
        EXPECT_EQ(RegionalKeyStep(c.key, false).has_value(), moves);
        if (moves) {
            EXPECT_EQ(*RegionalKeyStep(c.key, true), (NuclideStep{5 * c.plain.dz, 5 * c.plain.dn}));
        }
    }
}

// Fe-61 is the one record five neutrons away. The nuclides in between are not needed, since the
// step is taken in one go.
TEST(KeyboardMoves, CtrlRightMovesFiveNeutronsOntoAKnownNuclide)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    const InputOutcome out = HandleKeyDown(*s, kVkRight, true);
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 35}));
    EXPECT_EQ(out.statusText, "Z=26   N=35 : Iron (Fe)");
    EXPECT_EQ(s->m_nNuclideClass, 2);  // Fe-61's decay class
}

// The selection may rest on an empty cell, so the position is kept and only the class and the text
// show that nothing is there. Going through cobalt-57 first gives the class a real value, 1, which
// the second move must replace with -1.
TEST(KeyboardMoves, EmptyCellKeepsTheNewPositionAndShowsReady)
{
    InputFixture fx;
    for (bool english : {true, false}) {
        auto s = fx.RegionalAtIron();
        s->m_bEnglish = english;
        HandleKeyDown(*s, kVkUp, false);  // cobalt-57
        ASSERT_EQ(s->m_nNuclideClass, 1);
        const InputOutcome empty = HandleKeyDown(*s, kVkUp, false);  // Z 28, N 30: not in the table
        EXPECT_EQ(*s->m_pNuclide, (NuclideId{28, 30}));
        EXPECT_EQ(empty.statusText, english ? "Ready" : "Pr\xEAt");
        EXPECT_EQ(s->m_nNuclideClass, -1);
        EXPECT_TRUE(empty.redraw);
    }
}

TEST(KeyboardMoves, StatusTextsNameTheElementInTheViewsLanguage)
{
    InputFixture fx;
    struct Case {
        NuclideId from;
        int key;
        bool english;
        const char* text;
    };
    // The text describes the nuclide arrived at, not the one left: from Z = 26, N = 30 pad 1 leads
    // to Z = 25, N = 29. Hydrogen's symbol has a zero as its second character, which must not end
    // up in the text.
    const Case cases[] = {
        {{26, 29}, kVkRight, true, "Z=26   N=30 : Iron (Fe)"},
        {{26, 29}, kVkRight, false, "Z=26   N=30 : Fer (Fe)"},
        {{26, 30}, kVkNumpad1, true, "Z=25   N=29 : Manganese (Mn)"},
        {{26, 30}, kVkNumpad1, false, "Z=25   N=29 : Mangan\xE8se (Mn)"},
        {{1, 1}, kVkLeft, true, "Z=1   N=0 : Hydrogen (H)"},  // one-letter symbol
        {{1, 1}, kVkLeft, false, "Z=1   N=0 : Hydrog\xE8ne (H)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto s = fx.RegionalAtIron();
        s->m_pNuclide = c.from;
        s->m_bEnglish = c.english;
        EXPECT_EQ(HandleKeyDown(*s, c.key, false).statusText, c.text);
    }
}

TEST(StatusTexts, ReadyAndNuclideFormats)
{
    EXPECT_EQ(ReadyStatusText(true), "Ready");
    EXPECT_EQ(ReadyStatusText(false), "Pr\xEAt");
    EXPECT_EQ(NuclideStatusText(118, 176, "Oganesson", "Og"), "Z=118   N=176 : Oganesson (Og)");
}

// Names are joined by single spaces with none at either end, and the order is fixed whatever the
// combination. With no key on, the text is empty.
TEST(StatusTexts, LockKeysPaneNamesTheKeysThatAreOnInOrder)
{
    struct Case {
        bool caps, num, scroll;
        const char* text;
    };
    const Case cases[] = {
        {false, false, false, ""},     {true, false, false, "CAPS"},     {false, true, false, "NUM"},
        {false, false, true, "SCRL"},  {true, true, false, "CAPS NUM"},  {true, false, true, "CAPS SCRL"},
        {false, true, true, "NUM SCRL"}, {true, true, true, "CAPS NUM SCRL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LockKeysText(c.caps, c.num, c.scroll), c.text);
    // The constant is a separate copy of the longest text, so it has to be changed together with
    // LockKeysText.
    EXPECT_EQ(kWidestLockKeysText, LockKeysText(true, true, true));
}

// The display mode selects which value becomes the class. The same move onto iron-56 gives its
// parity, 1, in mode 4, where the decay mode would give 8.
TEST(KeyboardMoves, ClassFollowsTheDisplayModeAndComplementaryEntryOfTheRecord)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    s->m_pNuclide = NuclideId{26, 29};
    s->m_nDataType = 4;  // parity
    HandleKeyDown(*s, kVkRight, false);
    EXPECT_EQ(s->m_nNuclideClass, testing::kFe56Parity);

    // Mode 14: the complementary entry with the ground state's record index.
    s->m_pNuclide = NuclideId{26, 29};
    s->m_nDataType = 14;
    // One entry for each of the fixture's 13 records, as the entries are found by record index and
    // not by Z and N.
    s->m_pCompEntries.assign(13, ComplementaryEntry{});
    s->m_pCompEntries[testing::kFe56Index].legendClass = 6;
    // Has the same Z and N as the ground state. A search that went on to the last match would
    // return 3 instead of 6.
    s->m_pCompEntries[testing::kFe56Index + 1].legendClass = 3;  // the isomer's entry
    HandleKeyDown(*s, kVkRight, false);
    EXPECT_EQ(s->m_nNuclideClass, 6);

    // Unused modes 6 to 9: the class stays.
    s->m_pNuclide = NuclideId{26, 29};
    // A value that no record here holds, so an unwanted update would show. The status text is
    // still set, as it does not depend on the mode.
    s->m_nNuclideClass = 5;
    s->m_nDataType = 7;
    const InputOutcome out = HandleKeyDown(*s, kVkRight, false);
    EXPECT_EQ(s->m_nNuclideClass, 5);
    EXPECT_EQ(out.statusText, "Z=26   N=30 : Iron (Fe)");
}

TEST(KeyboardMoves, UnreadableTableMovesButKeepsStatusAndClass)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    // Removed after the state was built, so the failure happens at the key press itself.
    std::filesystem::remove(fx.Folder() / "TamrixW" / "col2w.if1");
    const InputOutcome out = HandleKeyDown(*s, kVkLeft, false);
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 29}));
    // No text at all, unlike "Ready": when the table can't be read, nothing is known about the
    // cell, and the old text and class stay.
    EXPECT_FALSE(out.statusText);
    EXPECT_EQ(s->m_nNuclideClass, testing::kFe56Decay);
    EXPECT_TRUE(out.redraw);
}

TEST(KeyboardMoves, FarOffTheChartSaturatesInsteadOfOverflowing)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    // Adding 5 to INT_MAX, or taking 5 from INT_MIN, would be signed overflow, which is undefined.
    // The sum has to stop at the limit, so both numbers remain as they are.
    s->m_pNuclide = NuclideId{INT_MAX, INT_MIN};
    HandleKeyDown(*s, kVkNumpad7, true);  // Z + 5, N - 5
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{INT_MAX, INT_MIN}));
}

// Without a current nuclide a step has no starting point. The key must not invent one, and since
// there is nothing to look up, the text stays too.
TEST(KeyboardMoves, RegionalChartWithoutCurrentNuclideOnlyRedraws)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    s->m_pNuclide.reset();
    const InputOutcome out = HandleKeyDown(*s, kVkRight, false);
    EXPECT_FALSE(s->m_pNuclide);
    EXPECT_TRUE(out.redraw);
    EXPECT_FALSE(out.statusText);
}

// --- theoretical base ---

TEST(KeyboardMoves, TheoreticalBaseLooksUpTheComparisonTable)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    s->m_nBase = 2;
    // The class is one more than the number of edges below d, the third field minus the fourth.
    // For d = -30 two edges are below (-80, -40), giving class 3. For d = 10 four are below,
    // giving 5: a value equal to an edge stays in the lower class.
    s->m_nDevEdges = {-80, -40, -20, -10, 10, 20, 40, 80};
    // Cleared first, so that entries left in the table can't match one of the nuclides looked up
    // below.
    std::fill(s->m_cells.begin(), s->m_cells.end(), TheoryDeviationEntry{});
    s->m_cells[0] = {29, 26, 1000, 1030};  // Fe-55: d = -30, class 3
    s->m_cells[1] = {30, 26, 500, 490};    // Fe-56: d = 10, equal to an edge: class 5
    s->m_cells[2] = {31, 26, 0, 490};      // Fe-57: one mass missing
    s->m_cells[3] = {30, 28, 1, 1};        // A = 58
    s->m_cells[4] = {25, 26, 900, 800};    // Fe-51 out of order: the scan stops before it

    // The presses below build on each other: N goes from 28 to 29, 30 and 31, one table entry at a
    // time.
    s->m_pNuclide = NuclideId{26, 28};
    EXPECT_EQ(HandleKeyDown(*s, kVkRight, false).statusText, "Z=26   N=29 : Iron (Fe)");
    EXPECT_EQ(s->m_nNuclideClass, 3);
    HandleKeyDown(*s, kVkRight, false);
    EXPECT_EQ(s->m_nNuclideClass, 5);
    // An entry with a mass of 0 has no deviation and is treated like an empty cell, although the
    // nuclide is listed.
    EXPECT_EQ(HandleKeyDown(*s, kVkRight, false).statusText, "Ready");
    EXPECT_EQ(s->m_nNuclideClass, -1);

    // The entry for N = 25 exists but lies behind larger mass numbers, so it isn't found. The
    // table must be kept sorted by A for a lookup to work.
    EXPECT_FALSE(s->LookUpNuclideClass(NuclideId{26, 25}).Found());
    EXPECT_EQ(s->LookUpNuclideClass(NuclideId{28, 30}),
              (NuclideClassLookup{NuclideClassStatus::Found, 5}));  // d = 0
}

// --- Enter and Space ---

TEST(KeyboardCharts, EnterAndSpaceOpenTheInformationPageFromTheRegionalChart)
{
    InputFixture fx;
    for (int key : {kVkReturn, kVkSpace}) {
        // A new state for each base, because the key press changes the chart kind and would leave
        // the next round on the page.
        for (int base : {0, 1, 2, 4}) {
            SCOPED_TRACE("key " + std::to_string(key) + " base " + std::to_string(base));
            auto s = fx.RegionalAtIron();
            s->m_nBase = base;
            const InputOutcome out = HandleKeyDown(*s, key, false);
            EXPECT_EQ(s->m_nChartKind, 2);
            EXPECT_TRUE(out.redraw);
            // The theoretical base's page opens its dialog and goes back by itself: no menus.
            EXPECT_EQ(out.swapMenus, base != 2);
            EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 30}));
            EXPECT_FALSE(out.statusText);
        }
    }
    // The menus are not part of the outcome: it only says that they must change, and MenuStateFor
    // gives the set for the new chart kind.
    EXPECT_EQ(MenuStateFor(2, 0, false).Menu(true), kMenuPageEn);
}

// The page and the decay chain both go back to the regional chart, never to each other. Leaving
// also clears the chain's own state, so the next chain starts with no generations.
TEST(KeyboardCharts, EnterAndSpaceGoBackFromThePageAndTheChain)
{
    InputFixture fx;
    for (int kind : {2, 3}) {
        for (int key : {kVkReturn, kVkSpace}) {
            auto s = fx.RegionalAtIron();
            s->m_nChartKind = kind;
            // Set for the page as well, which shows that the reset doesn't depend on the view
            // being left.
            s->m_bChainShown = true;
            s->m_nGenerations = 4;
            const InputOutcome out = HandleKeyDown(*s, key, false);
            EXPECT_EQ(s->m_nChartKind, 1);
            EXPECT_FALSE(s->m_bChainShown);
            EXPECT_EQ(s->m_nGenerations, 0);
            EXPECT_TRUE(out.swapMenus);
            EXPECT_TRUE(out.redraw);
        }
    }
    const MenuState regional = MenuStateFor(1, 0, false);
    EXPECT_EQ(regional.Menu(false), kMenuRegionalFr);
    EXPECT_EQ(regional.toolbar, kToolBarRegional);
    EXPECT_EQ(regional.accelerators, kAccelCharts);
}

TEST(KeyboardCharts, OtherKeysOnlyRedraw)
{
    InputFixture fx;
    struct Case {
        int kind;
        int key;
    };
    // The page and the chain ignore the arrows, and the global chart ignores even Enter. Ctrl is
    // held here too and makes no difference.
    for (const Case& c : {Case{2, kVkLeft}, Case{3, kVkUp}, Case{0, kVkReturn}, Case{0, kVkLeft}}) {
        auto s = fx.RegionalAtIron();
        s->m_nChartKind = c.kind;
        s->m_nGenerations = 3;
        const InputOutcome out = HandleKeyDown(*s, c.key, true);
        EXPECT_EQ(s->m_nChartKind, c.kind);
        EXPECT_EQ(s->m_nGenerations, 3);
        EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 30}));
        EXPECT_TRUE(out.redraw);
        EXPECT_FALSE(out.swapMenus);
        EXPECT_FALSE(out.statusText);
    }
}

// In 3D the keys belong to HandleKeyDown3D. This handler has to leave the state alone and must not
// even ask for a redraw, in contrast to an unknown key in the flat charts.
TEST(KeyboardCharts, NothingHappensHereIn3D)
{
    InputFixture fx;
    auto s = fx.RegionalAtIron();
    s->m_b3D = true;
    const InputOutcome out = HandleKeyDown(*s, kVkRight, false);
    EXPECT_EQ(*s->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_FALSE(out.redraw);
}

}  // namespace
}  // namespace vtr
