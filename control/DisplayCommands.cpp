/*
 * Carries out the chart's display commands on ViewState and describes the window's share of the
 * work in a CommandOutcome, which the caller applies. RunDisplayCommand first asks whether the id
 * selects a display mode, then goes through its own switch; an id found in neither leaves the
 * state alone and comes back with handled false. IsCommandChecked and CommandEnabledRule only read
 * the state, so the numbers they compare with must stay those the commands write.
 */
#include "control/DisplayCommands.h"

#include "control/MenuTables.h"
#include "view/CommandIds.h"
#include "view/ViewState.h"

#include <iterator>

namespace vtr {

namespace {

// The filters are numbered 0 to 4: 0 shows all, 1 to 4 are the four even and odd combinations.
constexpr int kParityFilters = 5;
constexpr int kSmallestZoomedCell = 8;

// The flag is a member of the same state, passed by reference. With redraw false the view is
// repainted but m_bRedraw keeps its value; the legend is switched this way.
CommandOutcome Toggle(bool& flag, ViewState& state, bool redraw)
{
    flag = !flag;
    if (redraw)
        state.m_bRedraw = true;
    return InvalidateOutcome();
}

// The filter number must agree with the one IsCommandChecked compares for the same command, or the
// wrong entry gets the check mark.
CommandOutcome SetParity(ViewState& state, int filter)
{
    state.m_nParity = filter;
    state.m_bRedraw = true;
    return InvalidateOutcome();
}

MenuSwitch SwitchOf(const MenuState& s, bool english)
{
    return MenuSwitch{s.Menu(english), s.toolbar, s.toolbarEnabled};
}

// A range test on the enumerators: Deviation1 to Deviation6 must stay consecutive in LegendId,
// with no other legend between them.
bool IsDeviationLegend(LegendId id)
{
    return id >= LegendId::Deviation1 && id <= LegendId::Deviation6;
}

// To a chart kind with its menus in the current base (the theoretical base keeps its theory
// menu and toolbar); the decay chain's state is dropped.
CommandOutcome SwitchChart(ViewState& state, int chartKind)
{
    // Looked up with the kind asked for, since m_nChartKind still holds the old one at this point.
    const MenuState menus = MenuStateFor(chartKind, state.m_nBase, false);
    CommandOutcome out = InvalidateOutcome();
    out.menuAndToolBar = SwitchOf(menus, state.m_bEnglish);
    out.accelerators = menus.accelerators;
    state.m_nChartKind = chartKind;
    state.m_bChainShown = false;
    state.m_nGenerations = 0;
    return out;
}

}  // namespace

// Mode numbers jump from 5 to 10, as 6 to 9 have no command. An empty result lets
// RunDisplayCommand go on to the other commands.
std::optional<int> DisplayModeOfCommand(int id)
{
    switch (id) {
    case ID_DATA_DECAY: return 0;
    case ID_DATA_HALF_LIFE: return 1;
    case ID_DATA_SPIN_PARITY: return 2;
    case ID_DATA_SPIN: return 3;
    case ID_DATA_PARITY: return 4;
    case ID_DATA_PRECISION: return 5;
    case ID_DATA_EXTRAPOLATION: return 10;
    case ID_DATA_BINDING: return 11;
    case ID_DATA_YEAR: return 12;
    case ID_DATA_MASS_EXCESS: return 13;
    default: return std::nullopt;
    }
}

std::optional<int> CommandOfDataSelection(int code)
{
    // The position in the array is the selection code, so the order must follow the dialog's. Code
    // 3, for example, gives the mass excess command, which DisplayModeOfCommand turns into mode
    // 13. Code 10 gives the complementary command, which has no display mode there.
    static constexpr int kCommands[] = {
        ID_DATA_SPIN_PARITY, ID_DATA_SPIN,  ID_DATA_PARITY,    ID_DATA_MASS_EXCESS,
        ID_DATA_EXTRAPOLATION, ID_DATA_PRECISION, ID_DATA_YEAR, ID_DATA_DECAY,
        ID_DATA_HALF_LIFE,   ID_DATA_BINDING, ID_DATA_COMPLEMENTARY,
    };
    if (code < 0 || code >= static_cast<int>(std::size(kCommands)))
        return std::nullopt;
    return kCommands[code];
}

CommandOutcome SelectDisplayModeCommand(ViewState& state, int mode)
{
    CommandOutcome out;
    // Tested before anything is written, so a refused mode leaves the state whole. The outcome
    // returned has handled false and asks for no repaint.
    if (!TablesForDisplayMode(mode))
        return out;  // 6-9 and unknown modes have no tables: nothing changes
    state.m_pCompEntries.clear();
    state.m_nDataType = mode;
    // Comes before CurrentNuclideClass below, so that the class is worked out for the new mode.
    state.SelectDisplayMode(mode);
    // Only the regional chart marks the current nuclide's class. An unreadable table gives -1
    // too, so the class never belongs to the previous mode.
    if (state.m_nChartKind == kRegionalChart)
        state.m_nNuclideClass = state.CurrentNuclideClass();
    state.m_bBinVisible.fill(true);
    state.m_bRedraw = true;
    if (state.m_b3D)
        state.m_b3DLoaded = false;  // the relief is coloured by the mode
    return InvalidateOutcome();
}

CommandOutcome ZoomIn(ViewState& state, ClientSize client)
{
    CommandOutcome out;
    // Set before the tests: a zoom that changes nothing is still a command dealt with here, only
    // without a repaint.
    out.handled = true;
    if (state.m_nChartKind != kRegionalChart)
        return out;
    const int w = state.m_nCellWidth;
    // The same value as w + w / 4 below, as integer division drops the same remainder: for 30, 150
    // / 4 = 37 and 30 + 7 = 37. It must stay below both client sides: in a client of 400 by 300, a
    // width of 240 would become 300 and is refused.
    const int next = (5 * w) / 4;
    if (next < client.height && next < client.width) {
        state.m_nCellWidth = w + w / 4;
        state.m_nCellHeight += state.m_nCellHeight / 4;
        out.invalidate = true;
    }
    return out;
}

CommandOutcome ZoomOut(ViewState& state)
{
    CommandOutcome out;
    out.handled = true;
    if (state.m_nChartKind != kRegionalChart)
        return out;
    // The test is on the width before the step, so the last step may end below the limit: 20, 15,
    // 12, 9, 7, then no more. Rounding also means that the two zooms do not cancel out: 20 grows
    // to 25 and shrinks to 19.
    if (state.m_nCellWidth > kSmallestZoomedCell) {
        state.m_nCellWidth -= state.m_nCellWidth / 4;
        state.m_nCellHeight -= state.m_nCellHeight / 4;
        out.invalidate = true;
    }
    return out;
}

// The current nuclide is dropped together with its class, -1 meaning none, so that no class
// outlives its nuclide.
CommandOutcome ShowGlobalChart(ViewState& state)
{
    CommandOutcome out = SwitchChart(state, kGlobalChart);
    state.m_bRedraw = true;
    state.m_pNuclide.reset();
    state.m_nNuclideClass = -1;
    return out;
}

// Unlike the way back to the global chart, this keeps the current nuclide and its class.
CommandOutcome ShowRegionalChart(ViewState& state)
{
    return SwitchChart(state, kRegionalChart);
}

CommandOutcome RunDisplayCommand(ViewState& state, int id, ClientSize client)
{
    // Display modes come first because they share one function; their ids have no case in the
    // switch below.
    if (std::optional<int> mode = DisplayModeOfCommand(id))
        return SelectDisplayModeCommand(state, *mode);
    switch (id) {
    case ID_GRID: return Toggle(state.m_bGrid, state, true);
    case ID_MAGIC: return Toggle(state.m_bMagic, state, true);
    case ID_DOTS: return Toggle(state.m_bDots, state, true);
    case ID_LEGEND: return Toggle(state.m_bLegend, state, false);
    case ID_PARITY_ALL: return SetParity(state, 0);
    case ID_PARITY_EVEN_EVEN: return SetParity(state, 1);
    case ID_PARITY_EVEN_ODD: return SetParity(state, 2);
    case ID_PARITY_ODD_EVEN: return SetParity(state, 3);
    case ID_PARITY_ODD_ODD: return SetParity(state, 4);
    // Steps through 0, 1, 2, 3, 4 and back to 0: from 4, (4 + 1) % 5 = 0.
    case ID_NEXT_PARITY:
        // A filter outside 0..4 (a damaged settings file) starts the cycle again at 0.
        state.m_nParity = state.m_nParity >= 0 && state.m_nParity < kParityFilters
                              ? (state.m_nParity + 1) % kParityFilters
                              : 0;
        return InvalidateOutcome();
    case ID_ZOOM_IN: return ZoomIn(state, client);
    case ID_ZOOM_OUT: return ZoomOut(state);
    case ID_GLOBAL_CHART:
    case ID_GLOBAL_CHART_PAGE: return ShowGlobalChart(state);
    case ID_REGIONAL_CHART_PAGE: return ShowRegionalChart(state);
    default: return CommandOutcome{};
    }
}

CommandOutcome SwitchLanguage(ViewState& state, AppLanguage& app, bool english)
{
    // The view and the application each keep their own language flag; both are set here so that
    // they agree.
    state.m_bEnglish = english;
    app.m_bEnglishUI = english;
    state.m_bRedraw = true;

    CommandOutcome out = InvalidateOutcome();
    out.languageChanged = true;
    // Only the chart menus carry the language entries; elsewhere the menu stays.
    if (!state.m_b3D && (state.m_nChartKind == kGlobalChart || state.m_nChartKind == kRegionalChart))
        out.menuOnly = MenuStateFor(state.m_nChartKind, state.m_nBase, false).Menu(english);

    // The legend of the display mode in the new language. The complementary legend reads the
    // same in both languages, and so do the deviation legends of the theoretical base, which
    // stay (the mode's own legend would not match the deviation colours).
    const LegendId current = state.m_pLegend.legend;
    // A mode without tables has no legend to look up. It then takes the second branch too: the
    // legend stays and only its language flag changes.
    std::optional<DisplayModeTables> tables = TablesForDisplayMode(state.m_nDataType);
    if (tables && current != LegendId::Complementary && !IsDeviationLegend(current))
        state.m_pLegend = LegendRef{tables->legend, english};
    else
        state.m_pLegend.english = english;
    return out;
}

// An empty result means that the command carries no mark at all, which differs from false, an
// entry that is merely unchecked. A parity filter outside 0 to 4 leaves all five parity entries
// unchecked.
std::optional<bool> IsCommandChecked(const ViewState& state, int id)
{
    switch (id) {
    case ID_GRID: return state.m_bGrid;
    case ID_MAGIC: return state.m_bMagic;
    case ID_DOTS: return state.m_bDots;
    case ID_LEGEND: return state.m_bLegend;
    case ID_PARITY_ALL: return state.m_nParity == 0;
    case ID_PARITY_EVEN_EVEN: return state.m_nParity == 1;
    case ID_PARITY_EVEN_ODD: return state.m_nParity == 2;
    case ID_PARITY_ODD_EVEN: return state.m_nParity == 3;
    case ID_PARITY_ODD_ODD: return state.m_nParity == 4;
    case ID_BASE_TAMRIX: return state.m_nBase == kEvaluatedBase;
    case ID_BASE_GRUVEL: return state.m_nBase == kEducationalBase;
    case ID_BASE_KELBRIN: return state.m_nBase == kTheoreticalBase;
    case ID_DRIPLINES: return state.m_bShowDriplines;
    case ID_SHAPE: return state.m_bShowShape;
    case ID_3D_SYMBOLS: return state.m_b3DSymbols;
    case ID_3D_BOXES: return state.m_b3DBoxes;
    case ID_3D_RETICLE: return state.m_b3DReticle;
    default: return std::nullopt;
    }
}

// Three stages, and their order matters: a few ids are disabled even if something handles them,
// then whatever has no handler, and only then does the state decide.
bool CommandEnabledRule(const ViewState& state, int id, bool hasHandler)
{
    switch (id) {
    case ID_LEXICAL:
    case ID_UNUSED_162:
    case ID_UNUSED_163:
    case ID_3D_CONTROLS:
        return false;
    default:
        break;
    }
    if (!hasHandler)
        return false;
    switch (id) {
    // Disabled while the global chart is already shown, as there is nothing to go back to.
    case ID_GLOBAL_CHART: return state.m_nChartKind != kGlobalChart;
    case ID_CHAIN_CURRENT: return state.m_nChartKind == kRegionalChart;
    case ID_DRIPLINES_CHANGE: return state.m_bShowDriplines;
    case ID_SHAPE_CHANGE: return state.m_bShowShape;
    case ID_DATA_SELECT: return state.m_nBase != kTheoreticalBase;
    case ID_LANGUAGE_FRENCH:
    case ID_LANGUAGE_ENGLISH:
        // The same condition under which SwitchLanguage swaps the menu; the two should be changed
        // together.
        return !state.m_b3D &&
               (state.m_nChartKind == kGlobalChart || state.m_nChartKind == kRegionalChart);
    default: return true;
    }
}

}  // namespace vtr
