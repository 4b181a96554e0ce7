/*
 * Drives the display commands of the chart view against a ViewState built over a small nuclide
 * table in a temporary directory, and checks the state and the CommandOutcome each command gives
 * back. Most tests put the state in a known or deliberately wrong condition, run one command
 * through RunDisplayCommand, then compare fields, menu and toolbar numbers and the redraw flags.
 * The language switch and the rules for check marks and enabled entries are called directly. The
 * fixture builds a new state for each test, but inside a test the cases share one state, so what a
 * case leaves behind reaches the next one.
 */
#include "control/DisplayCommands.h"
#include "control/MenuTables.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"
#include "view/CommandIds.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vtr {
namespace {

using fixtures::NuclideRow;

// Large enough that a 48-pixel cell can grow to 60 without meeting the window limit, so tests
// using it see the command itself and not the size check.
constexpr ClientSize kClient{800, 600};

// Helium-4 with a different class in (nearly) every field, so a wrong field shows.
NuclideClasses He4Classes()
{
    // Value-initialised, so a field not assigned below would be 0, a class no helium-4 expectation
    // uses. Only decay and massExcess share a value; the mode test tells those two modes apart by
    // colour table and legend as well.
    NuclideClasses c{};
    c.decay = 1;
    c.halfLife = 2;
    c.spinParity = 3;
    c.massPrecision = 4;
    c.spin = 5;
    c.parity = 6;
    c.extrapolatedMass = 7;
    c.bindingPerA = 8;
    c.discoveryYear = 9;
    c.massExcess = 1;
    return c;
}

// Each test gets its own directory and state, so a test may delete a table or leave odd values
// without affecting another.
class DisplayCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The 9s differ from helium-4's decay class 1 and half-life class 2, and the remaining
        // fields stay 0, so picking the isomer row instead of the ground state fails in every
        // display mode.
        NuclideClasses isomer{};
        isomer.decay = 9;
        isomer.halfLife = 9;
        fixtures::WriteNuclideTableFixture(m_dir.path(), std::vector<NuclideRow>{
            {1, 0, 0, {}},
            {2, 2, 0, He4Classes()},
            {2, 2, 1, isomer},  // an isomer after its ground state: never the one chosen
            {3, 5, 0, {}},
        });
        // Built only after the table is written, so the files exist from the moment the state
        // receives the directory.
        m_state = std::make_unique<ViewState>(m_dir.path());
    }

    // The regional chart of helium-4.
    ViewState& Regional()
    {
        // Only these four fields are set. Anything else a test changed before calling again, such
        // as the base or the language, stays as it was.
        m_state->m_nChartKind = 1;
        m_state->m_pNuclide = NuclideId{2, 2};
        m_state->m_nCellWidth = 48;
        m_state->m_nCellHeight = 48;
        return *m_state;
    }

    // Declared before m_state so that it is destroyed after it; the directory object outlives the
    // state that was given its path.
    fixtures::TempDir m_dir;
    std::unique_ptr<ViewState> m_state;
};

TEST_F(DisplayCommandsTest, DisplayModeCommandSelectsTablesLegendAndClass)
{
    // One display command with the mode number, colour table and legend it must select, and the
    // class helium-4 must then have.
    struct Case {
        int id;
        int mode;
        ColourTableId colours;
        LegendId legend;
        int heliumClass;
    };
    // The mode numbers jump from 5 to 10, so they can't be derived from a command's position in
    // this table. Several modes share the Mass colour table and differ only in legend and class.
    const Case cases[] = {
        {ID_DATA_DECAY, 0, ColourTableId::Decay, LegendId::Decay, 1},
        {ID_DATA_HALF_LIFE, 1, ColourTableId::HalfLife, LegendId::HalfLife, 2},
        {ID_DATA_SPIN_PARITY, 2, ColourTableId::SpinParity, LegendId::SpinParity, 3},
        {ID_DATA_SPIN, 3, ColourTableId::Spin, LegendId::Spin, 5},
        {ID_DATA_PARITY, 4, ColourTableId::Parity, LegendId::Parity, 6},
        {ID_DATA_PRECISION, 5, ColourTableId::Mass, LegendId::Precision, 4},
        {ID_DATA_EXTRAPOLATION, 10, ColourTableId::Mass, LegendId::Extrapolated, 7},
        {ID_DATA_BINDING, 11, ColourTableId::Binding, LegendId::Binding, 8},
        {ID_DATA_YEAR, 12, ColourTableId::Mass, LegendId::Year, 9},
        {ID_DATA_MASS_EXCESS, 13, ColourTableId::Mass, LegendId::MassExcess, 1},
    };
    ViewState& s = Regional();
    s.m_bEnglish = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Every field the command must write is first given a value it must not end with: 42 is no
        // helium-4 class, the bins are hidden and the list holds three entries. A result left over
        // from the previous case therefore can't pass.
        s.m_bRedraw = false;
        s.m_nNuclideClass = 42;
        s.m_bBinVisible.fill(false);
        s.m_pCompEntries.assign(3, ComplementaryEntry{});
        const CommandOutcome out = RunDisplayCommand(s, c.id, kClient);
        EXPECT_TRUE(out.handled);
        EXPECT_TRUE(out.invalidate);
        EXPECT_FALSE(out.menuAndToolBar);
        EXPECT_EQ(s.m_nDataType, c.mode);
        EXPECT_EQ(s.m_pColourMap, c.colours);
        // The false is the language flag of the legend, following m_bEnglish set to false above.
        EXPECT_EQ(s.m_pLegend, (LegendRef{c.legend, false}));
        EXPECT_EQ(s.m_nNuclideClass, c.heliumClass);
        EXPECT_TRUE(s.m_pCompEntries.empty());
        EXPECT_TRUE(s.m_bRedraw);
        for (bool visible : s.m_bBinVisible)
            EXPECT_TRUE(visible);
    }
}

TEST_F(DisplayCommandsTest, ClassIsMinusOneForAMissingNuclide)
{
    ViewState& s = Regional();
    s.m_pNuclide = NuclideId{2, 3};  // helium-5 is not in the table
    // Starts from a plausible class, so -1 can only come from the command.
    s.m_nNuclideClass = 4;
    RunDisplayCommand(s, ID_DATA_HALF_LIFE, kClient);
    EXPECT_EQ(s.m_nNuclideClass, -1);
}

TEST_F(DisplayCommandsTest, UnreadableTableNeverLeavesThePreviousModesClass)
{
    ViewState& s = Regional();
    // A successful run first, leaving class 5 behind as the stale value that must not survive the
    // next command.
    RunDisplayCommand(s, ID_DATA_SPIN, kClient);
    ASSERT_EQ(s.m_nNuclideClass, 5);
    // Removed after the state was built and used, so the second command has to cope with a file
    // that vanished while running. The mode still changes to 1; only the class falls back to -1.
    std::filesystem::remove(m_dir / "TamrixW/col2w.if1");
    RunDisplayCommand(s, ID_DATA_HALF_LIFE, kClient);
    EXPECT_EQ(s.m_nDataType, 1);
    EXPECT_EQ(s.m_nNuclideClass, -1);
}

TEST_F(DisplayCommandsTest, ClassIsKeptOutsideTheRegionalChart)
{
    // Taken without Regional(), so a nuclide is set but the chart kind is not the regional one.
    // Helium-4's spin class is 5, so a lookup here would replace the 7.
    ViewState& s = *m_state;
    s.m_pNuclide = NuclideId{2, 2};
    s.m_nNuclideClass = 7;
    RunDisplayCommand(s, ID_DATA_SPIN, kClient);
    EXPECT_EQ(s.m_nNuclideClass, 7);
}

TEST_F(DisplayCommandsTest, ModeChangeIn3DReloadsTheRelief)
{
    ViewState& s = *m_state;
    // In 3D a new mode clears the loaded flag; with 3D off the same flag must survive, which the
    // second half checks.
    s.m_b3D = true;
    s.m_b3DLoaded = true;
    RunDisplayCommand(s, ID_DATA_BINDING, kClient);
    EXPECT_FALSE(s.m_b3DLoaded);
    s.m_b3D = false;
    s.m_b3DLoaded = true;
    RunDisplayCommand(s, ID_DATA_DECAY, kClient);
    EXPECT_TRUE(s.m_b3DLoaded);
}

TEST_F(DisplayCommandsTest, ModesWithoutTablesChangeNothing)
{
    ViewState& s = *m_state;
    s.m_nDataType = 1;
    // Called directly with mode 7, which lies in the gap between 5 and 10 of the mode table. Mode
    // 1 has to remain, so the refusal must come before any field is written.
    const CommandOutcome out = SelectDisplayModeCommand(s, 7);
    EXPECT_FALSE(out.handled);
    EXPECT_EQ(s.m_nDataType, 1);
}

TEST(DataSelectionTest, CodesRunTheDisplayCommands)
{
    // Indexed by selection code. The commands are not in code order, for example code 3 gives 149
    // and code 4 gives 181, so the mapping can't be replaced by adding an offset.
    const int expected[] = {142, 143, 144, 149, 181, 150, 145, 146, 147, 180, 151};
    for (int code = 0; code <= 10; ++code)
        EXPECT_EQ(CommandOfDataSelection(code), expected[code]) << code;
    // Codes just outside 0 to 10 give an empty result, not a default command.
    EXPECT_FALSE(CommandOfDataSelection(-1));
    EXPECT_FALSE(CommandOfDataSelection(11));
}

TEST_F(DisplayCommandsTest, TogglesFlipTheirFlag)
{
    // The flag is a pointer to member, which lets one loop read and compare a different ViewState
    // field per command.
    struct Case {
        int id;
        bool ViewState::*flag;
        bool redraw;
    };
    // The legend differs from the others: toggling it invalidates the window but leaves m_bRedraw
    // alone.
    const Case cases[] = {
        {ID_GRID, &ViewState::m_bGrid, true},
        {ID_MAGIC, &ViewState::m_bMagic, true},
        {ID_DOTS, &ViewState::m_bDots, true},
        {ID_LEGEND, &ViewState::m_bLegend, false},
    };
    ViewState& s = *m_state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        s.m_bRedraw = false;
        const bool before = s.*c.flag;
        const CommandOutcome out = RunDisplayCommand(s, c.id, kClient);
        EXPECT_TRUE(out.invalidate);
        EXPECT_EQ(s.*c.flag, !before);
        EXPECT_EQ(IsCommandChecked(s, c.id), !before);
        EXPECT_EQ(s.m_bRedraw, c.redraw);
        // The second run proves the toggle goes both ways and puts the flag back before the next
        // case.
        RunDisplayCommand(s, c.id, kClient);
        EXPECT_EQ(s.*c.flag, before);
    }
}

TEST_F(DisplayCommandsTest, ParityFiltersAndTheirChecks)
{
    ViewState& s = *m_state;
    // The position in this array is the expected m_nParity value, and the loops below depend on
    // that order.
    const int ids[] = {ID_PARITY_ALL, ID_PARITY_EVEN_EVEN, ID_PARITY_EVEN_ODD, ID_PARITY_ODD_EVEN,
                       ID_PARITY_ODD_ODD};
    // Runs downwards because a new state already has filter 0; ending on it means the "all"
    // command must really change 1 to 0.
    for (int filter = 4; filter >= 0; --filter) {
        s.m_bRedraw = false;
        EXPECT_TRUE(RunDisplayCommand(s, ids[filter], kClient).invalidate);
        EXPECT_EQ(s.m_nParity, filter);
        EXPECT_TRUE(s.m_bRedraw);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(IsCommandChecked(s, ids[k]), k == filter) << filter << " " << k;
    }
}

TEST_F(DisplayCommandsTest, NextParityCyclesBackToAll)
{
    ViewState& s = *m_state;
    // The steps start from the new state's 0, pass 4, wrap to 0 and go on to 1, showing the cycle
    // continues after the wrap.
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        RunDisplayCommand(s, ID_NEXT_PARITY, kClient);
        EXPECT_EQ(s.m_nParity, expected);
    }
    s.m_nParity = 9;  // from a damaged settings file
    RunDisplayCommand(s, ID_NEXT_PARITY, kClient);
    EXPECT_EQ(s.m_nParity, 0);
}

TEST_F(DisplayCommandsTest, ZoomStepsAndLimits)
{
    struct Case {
        int id;
        int width;
        int height;
        ClientSize client;
        int newWidth;
        int newHeight;
    };
    // A step is a quarter of the cell size: 48 gains 12 to give 60, or loses 12 to give 36, and 9
    // loses 2 to give 7. Zooming in is refused unless the new size stays strictly below the client
    // size in both directions, and a cell of 8 shrinks no further.
    const Case cases[] = {
        {ID_ZOOM_IN, 48, 48, {800, 600}, 60, 60},
        {ID_ZOOM_IN, 48, 40, {800, 600}, 60, 50},
        {ID_ZOOM_IN, 48, 48, {800, 60}, 48, 48},   // 60 would reach the height
        {ID_ZOOM_IN, 48, 48, {61, 800}, 60, 60},   // 60 stays below the width 61
        {ID_ZOOM_IN, 48, 48, {60, 800}, 48, 48},
        {ID_ZOOM_OUT, 48, 48, kClient, 36, 36},
        {ID_ZOOM_OUT, 9, 9, kClient, 7, 7},
        {ID_ZOOM_OUT, 8, 8, kClient, 8, 8},
    };
    for (const Case& c : cases) {
        ViewState& s = Regional();
        s.m_nCellWidth = c.width;
        s.m_nCellHeight = c.height;
        const CommandOutcome out = RunDisplayCommand(s, c.id, c.client);
        EXPECT_EQ(s.m_nCellWidth, c.newWidth) << c.id << " from " << c.width;
        EXPECT_EQ(s.m_nCellHeight, c.newHeight);
        // A refused zoom must not ask for a repaint; invalidate is expected only where the width
        // changes.
        EXPECT_EQ(out.invalidate, c.newWidth != c.width);
    }
}

TEST_F(DisplayCommandsTest, ZoomDoesNothingOutsideTheRegionalChart)
{
    ViewState& s = *m_state;
    // The same 48-pixel cell in the same window does zoom in the regional chart, so here only the
    // chart kind can be the reason for refusing.
    for (int kind : {0, 2, 3}) {
        s.m_nChartKind = kind;
        s.m_nCellWidth = 48;
        s.m_nCellHeight = 48;
        EXPECT_FALSE(RunDisplayCommand(s, ID_ZOOM_IN, kClient).invalidate);
        EXPECT_FALSE(RunDisplayCommand(s, ID_ZOOM_OUT, kClient).invalidate);
        EXPECT_EQ(s.m_nCellWidth, 48);
    }
}

TEST_F(DisplayCommandsTest, BackToTheGlobalChartByBaseAndLanguage)
{
    struct Case {
        int id;
        int kind;
        int base;
        bool english;
        int menu;
        int toolbar;
    };
    // Base 2 has its own menus and toolbar 202, while bases 0 and 1 share toolbar 128. The
    // language picks the menu but not the toolbar.
    const Case cases[] = {
        {ID_GLOBAL_CHART, 1, 0, true, 199, 128},
        {ID_GLOBAL_CHART, 1, 2, false, 202, 202},
        {ID_GLOBAL_CHART_PAGE, 2, 1, false, 128, 128},
        {ID_GLOBAL_CHART_PAGE, 3, 2, true, 203, 202},
    };
    for (const Case& c : cases) {
        // Needed in every case, because the previous command cleared the nuclide that this one
        // must be seen to clear.
        ViewState& s = Regional();
        s.m_nChartKind = c.kind;
        s.m_nBase = c.base;
        s.m_bEnglish = c.english;
        s.m_bChainShown = true;
        s.m_nGenerations = 5;
        s.m_nNuclideClass = 3;
        s.m_bRedraw = false;
        const CommandOutcome out = RunDisplayCommand(s, c.id, kClient);
        EXPECT_TRUE(out.invalidate);
        EXPECT_EQ(out.menuAndToolBar, (MenuSwitch{c.menu, c.toolbar, true}));
        EXPECT_EQ(out.accelerators, 128);
        EXPECT_EQ(s.m_nChartKind, 0);
        EXPECT_FALSE(s.m_bChainShown);
        EXPECT_EQ(s.m_nGenerations, 0);
        // Leaving for the global chart drops the selection, so the class has to go back to -1 with
        // it; the switch to the regional chart, tested next, keeps the nuclide.
        EXPECT_FALSE(s.m_pNuclide);
        EXPECT_EQ(s.m_nNuclideClass, -1);
        EXPECT_TRUE(s.m_bRedraw);
    }
}

TEST_F(DisplayCommandsTest, ToTheRegionalChartKeepsTheNuclide)
{
    ViewState& s = Regional();
    s.m_nChartKind = 3;
    s.m_nGenerations = 4;
    s.m_bChainShown = true;
    CommandOutcome out = RunDisplayCommand(s, ID_REGIONAL_CHART_PAGE, kClient);
    EXPECT_EQ(out.menuAndToolBar, (MenuSwitch{198, 130, true}));
    EXPECT_EQ(out.accelerators, 128);
    EXPECT_EQ(s.m_nChartKind, 1);
    EXPECT_EQ(s.m_nGenerations, 0);
    EXPECT_FALSE(s.m_bChainShown);
    EXPECT_EQ(s.m_pNuclide, (NuclideId{2, 2}));

    // The theoretical base keeps its own regional menus.
    s.m_nChartKind = 3;
    s.m_nBase = 2;
    s.m_bEnglish = false;
    out = RunDisplayCommand(s, ID_REGIONAL_CHART_PAGE, kClient);
    EXPECT_EQ(out.menuAndToolBar, (MenuSwitch{204, 253, true}));
}

TEST_F(DisplayCommandsTest, UnknownCommandIsNotHandled)
{
    EXPECT_FALSE(RunDisplayCommand(*m_state, ID_APP_ABOUT, kClient).handled);
    EXPECT_FALSE(RunDisplayCommand(*m_state, ID_DATA_COMPLEMENTARY, kClient).handled);
}

TEST_F(DisplayCommandsTest, FrenchInTheRegionalTheoryChartSwapsOnlyTheMenu)
{
    // Starts in English with a theory legend and colour table, neither of which the switch may
    // replace by those of a display mode.
    ViewState& s = Regional();
    AppLanguage app{true};
    s.m_nBase = 2;
    s.m_pColourMap = ColourTableId::Deviation;
    s.m_pLegend = LegendRef{LegendId::Deviation4, true};
    s.m_bRedraw = false;
    const CommandOutcome out = SwitchLanguage(s, app, false);
    EXPECT_EQ(out.menuOnly, 204);
    EXPECT_FALSE(out.menuAndToolBar);  // toolbar 253 stays
    EXPECT_TRUE(out.languageChanged);
    EXPECT_TRUE(out.invalidate);
    // The language is held in two places, the view state and the application object, and both must
    // change together.
    EXPECT_FALSE(s.m_bEnglish);
    EXPECT_FALSE(app.m_bEnglishUI);
    EXPECT_TRUE(s.m_bRedraw);
    EXPECT_EQ(s.m_pLegend.legend, LegendId::Deviation4);
    EXPECT_EQ(s.m_pColourMap, ColourTableId::Deviation);
}

TEST_F(DisplayCommandsTest, LanguageCommandsChooseTheChartMenuAndLegend)
{
    struct Case {
        int kind;
        int base;
        bool english;
        int menu;
    };
    const Case cases[] = {{0, 0, true, 199}, {0, 0, false, 128}, {1, 4, true, 198},
                          {1, 1, false, 196}, {0, 2, true, 203}, {0, 2, false, 202},
                          {1, 2, true, 205}};
    for (const Case& c : cases) {
        ViewState& s = *m_state;
        // Begins with the opposite language, so the check on app below can't pass unless the
        // switch writes it.
        AppLanguage app{!c.english};
        s.m_nChartKind = c.kind;
        s.m_nBase = c.base;
        s.m_nDataType = 1;
        // Loads the half-life legend first, so the switch only has to bring that legend into the
        // requested language.
        s.SelectDisplayMode(1);
        EXPECT_EQ(SwitchLanguage(s, app, c.english).menuOnly, c.menu);
        EXPECT_EQ(app.m_bEnglishUI, c.english);
        EXPECT_EQ(s.m_pLegend, (LegendRef{LegendId::HalfLife, c.english}));
    }
    // The complementary legend stays; outside the charts the menu stays.
    ViewState& s = *m_state;
    AppLanguage app{};
    // Chart kind 3 is neither global nor regional, so no menu is chosen and menuOnly stays empty.
    s.m_nDataType = 14;
    s.m_pLegend = LegendRef{LegendId::Complementary, true};
    s.m_nChartKind = 3;
    const CommandOutcome out = SwitchLanguage(s, app, false);
    EXPECT_FALSE(out.menuOnly);
    EXPECT_EQ(s.m_pLegend.legend, LegendId::Complementary);
}

TEST_F(DisplayCommandsTest, CheckMarksFollowTheState)
{
    ViewState& s = *m_state;
    s.m_nBase = 2;
    s.m_bShowDriplines = true;
    s.m_bShowShape = false;
    s.m_b3DBoxes = false;
    // IsCommandChecked returns an optional, which gives two kinds of "no". EXPECT_EQ with false
    // demands a present value that is false, an unchecked item; EXPECT_FALSE, used at the end of
    // this test, demands an empty one, a command with no check mark at all.
    EXPECT_EQ(IsCommandChecked(s, ID_BASE_KELBRIN), true);
    EXPECT_EQ(IsCommandChecked(s, ID_BASE_TAMRIX), false);
    EXPECT_EQ(IsCommandChecked(s, ID_BASE_GRUVEL), false);
    EXPECT_EQ(IsCommandChecked(s, ID_DRIPLINES), true);
    EXPECT_EQ(IsCommandChecked(s, ID_SHAPE), false);
    // Boxes and symbols are two views of the one flag m_b3DBoxes, so clearing it checks the
    // symbols entry.
    EXPECT_EQ(IsCommandChecked(s, ID_3D_BOXES), false);
    EXPECT_EQ(IsCommandChecked(s, ID_3D_SYMBOLS), true);
    EXPECT_FALSE(IsCommandChecked(s, ID_DATA_DECAY));
    EXPECT_FALSE(IsCommandChecked(s, ID_NEXT_PARITY));
    EXPECT_FALSE(IsCommandChecked(s, ID_BASE_PERSO));
}

// Walks a menu tree depth first. Submenus are only descended into and separators skipped; any
// other entry must be a check item exactly when its command has a check mark, whether that mark is
// on or off.
void ExpectCheckItemsMatchCheckMarks(const ViewState& s, const std::vector<MenuEntry>& entries)
{
    for (const MenuEntry& e : entries) {
        if (e.kind == MenuEntryKind::Submenu) {
            ExpectCheckItemsMatchCheckMarks(s, e.children);
        } else if (e.kind != MenuEntryKind::Separator) {
            EXPECT_EQ(e.kind == MenuEntryKind::Check, IsCommandChecked(s, e.id).has_value())
                << e.id;
        }
    }
}

// The update-UI handler checks an entry exactly when it has a check mark; wx refuses to check
// a plain item, so every checked command must be a check item in every menu.
TEST_F(DisplayCommandsTest, CheckMarksOnlyOnCheckItems)
{
    for (const MenuDefinition& m : AllMenus())
        for (const TopMenu& top : m.menus)
            ExpectCheckItemsMatchCheckMarks(*m_state, top.entries);
    // Toolbars are tested in one direction only: a check tool needs a check mark, but a plain
    // button may share a command that has one.
    for (int bar : {kToolBarGlobal, kToolBarRegional, kToolBar3D})
        for (int id : *ToolBarButtons(bar))
            if (IsCheckTool(id)) {
                EXPECT_TRUE(IsCommandChecked(*m_state, id).has_value()) << id;
            }
}

TEST_F(DisplayCommandsTest, EnabledRules)
{
    // The last argument of CommandEnabledRule says whether the command has a handler. True is
    // passed where the state or the command itself must decide.
    ViewState& s = *m_state;
    // Entries with no handler anywhere stay disabled.
    for (int id : {ID_LEXICAL, ID_UNUSED_162, ID_UNUSED_163, ID_3D_CONTROLS})
        EXPECT_FALSE(CommandEnabledRule(s, id, true)) << id;
    // A command whose handler is not in the program yet is shown, disabled.
    EXPECT_FALSE(CommandEnabledRule(s, ID_THEORY_SCALE, false));
    EXPECT_TRUE(CommandEnabledRule(s, ID_THEORY_SCALE, true));

    struct Case {
        int id;
        int kind;
        int base;
        bool is3D;
        bool enabled;
    };
    // The global chart entry is off when that chart is already shown, and the chain entry is on
    // only for kind 1. Data selection is off for base 2, and the language entries are off in 3D
    // and for kind 2. The grid entry stays on even with kind 3, base 2 and 3D together.
    const Case cases[] = {
        {ID_GLOBAL_CHART, 0, 0, false, false}, {ID_GLOBAL_CHART, 1, 0, false, true},
        {ID_GLOBAL_CHART, 3, 0, false, true},  {ID_CHAIN_CURRENT, 1, 0, false, true},
        {ID_CHAIN_CURRENT, 0, 0, false, false}, {ID_CHAIN_CURRENT, 2, 0, false, false},
        {ID_DATA_SELECT, 1, 0, false, true},   {ID_DATA_SELECT, 1, 2, false, false},
        {ID_LANGUAGE_FRENCH, 0, 0, false, true}, {ID_LANGUAGE_ENGLISH, 1, 2, false, true},
        {ID_LANGUAGE_ENGLISH, 2, 0, false, false}, {ID_LANGUAGE_FRENCH, 0, 0, true, false},
        {ID_GRID, 3, 2, true, true},
    };
    for (const Case& c : cases) {
        s.m_nChartKind = c.kind;
        s.m_nBase = c.base;
        s.m_b3D = c.is3D;
        EXPECT_EQ(CommandEnabledRule(s, c.id, true), c.enabled) << c.id << " kind " << c.kind;
    }
    // The last case left 3D on, so it is cleared before testing that each change command follows
    // its own show flag.
    s.m_b3D = false;
    s.m_bShowDriplines = false;
    s.m_bShowShape = true;
    EXPECT_FALSE(CommandEnabledRule(s, ID_DRIPLINES_CHANGE, true));
    EXPECT_TRUE(CommandEnabledRule(s, ID_SHAPE_CHANGE, true));
}

}  // namespace
}  // namespace vtr
