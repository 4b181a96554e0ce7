/*
 * Carries out base, selection, decay-chain, legend and colouring commands by writing the new
 * values straight into the shared ViewState, then returns a CommandOutcome that tells the caller
 * what to repaint or switch. Base changes pass through ReselectForBase and chart changes through
 * WithMenus; both ask MenuStateFor for the menus, so the base has to be stored in the state first.
 * The personal base and the complementary colouring also heed m_bRestoring, which suppresses their
 * repaint and changes what a missing choice does.
 */
#include "control/BaseCommands.h"

#include "control/LegendSize.h"
#include "control/MenuTables.h"
#include "control/Navigation.h"
#include "control/StatusTexts.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "view/ViewState.h"

#include <algorithm>
#include <system_error>

namespace vtr {

namespace {

constexpr std::int16_t kMaxGenerations = 8;

// Takes the outcome by value and adds menu, toolbar and accelerators to it, so whatever the caller
// already set, such as the invalidation, is kept.
CommandOutcome WithMenus(CommandOutcome out, const ViewState& state, int chartKind)
{
    const MenuState menus = MenuStateFor(chartKind, state.m_nBase, false);
    out.menuAndToolBar = MenuSwitch{menus.Menu(state.m_bEnglish), menus.toolbar, menus.toolbarEnabled};
    out.accelerators = menus.accelerators;
    return out;
}

// The current display mode's command again, for a new base: the mode's tables and legend (the
// theoretical base's deviation colours go), the complementary colouring keeping its entries;
// then the menu of the chart kind with the global chart's toolbar.
CommandOutcome ReselectForBase(ViewState& state)
{
    // Mode 14 is kept only while it has entries to colour by. With none, the else branch selects
    // mode 0 instead, so the chart is not left in a mode without data.
    if (state.m_nDataType == kDisplayModeComplementary && !state.m_pCompEntries.empty()) {
        state.SelectDisplayMode(kDisplayModeComplementary);
        // The class stored for the current nuclide belongs to the old base, so it is looked up
        // again; -1 stands for no current nuclide.
        if (state.m_nChartKind == kRegionalChart)
            state.m_nNuclideClass = state.m_pNuclide ? ClassAfterLookup(state, state.LookUpNuclideClass(*state.m_pNuclide)) : -1;
        state.m_bRedraw = true;
    } else {
        SelectDisplayModeCommand(state, state.m_nDataType == kDisplayModeComplementary ? 0 : state.m_nDataType);
    }
    CommandOutcome out = InvalidateOutcome();
    // Any chart kind but the global one asks for the regional menu here, a decay chain included.
    const MenuState menus = MenuStateFor(state.m_nChartKind == kGlobalChart ? kGlobalChart : kRegionalChart,
                                         state.m_nBase, false);
    out.menuAndToolBar = MenuSwitch{menus.Menu(state.m_bEnglish), kToolBarGlobal, true};
    return out;
}

}  // namespace

CommandOutcome SelectDataBase(ViewState& state, int base)
{
    // The base is stored first because ReselectForBase reads it from the state.
    state.m_nBase = base;
    return ReselectForBase(state);
}

CommandOutcome ApplyNuclideSelection(ViewState& state, NuclideId nuclide, bool decayChain)
{
    state.m_pNuclide = nuclide;
    state.m_nCellWidth = kSelectionCellSize;
    state.m_nCellHeight = kSelectionCellSize;
    state.m_bChainShown = false;
    state.m_nGenerations = 0;
    state.m_bRedraw = true;
    const int kind = decayChain ? kDecayChain : kRegionalChart;
    state.m_nChartKind = kind;
    // Only the regional chart refreshes the class; opening a decay chain leaves the earlier value
    // in place.
    if (!decayChain)
        state.m_nNuclideClass = ClassAfterLookup(state, state.LookUpNuclideClass(nuclide));
    CommandOutcome out = WithMenus(InvalidateOutcome(), state, kind);
    out.statusText = NuclideStatusText(state, nuclide.z, nuclide.n);
    return out;
}

CommandOutcome ShowCurrentDecayChain(ViewState& state)
{
    // Unlike ApplyNuclideSelection, this leaves m_bChainShown, the generations and the cell size
    // alone.
    state.m_nChartKind = kDecayChain;
    return WithMenus(InvalidateOutcome(), state, kDecayChain);
}

CommandOutcome ChangeChainDepth(ViewState& state, int delta)
{
    // The sum is formed and clamped as int before it is narrowed to 16 bits: 8 + 1 stays 8, and 0
    // - 1 stays 0.
    const int next = std::clamp(state.m_nGenerations + delta, 0, static_cast<int>(kMaxGenerations));
    state.m_nGenerations = static_cast<std::int16_t>(next);
    return InvalidateOutcome();
}

CommandOutcome ApplyLegendSize(ViewState& state, int height, int width)
{
    state.m_nLegendHeight = ClampLegendSize(height);
    state.m_nLegendWidth = ClampLegendSize(width);
    state.m_bRedraw = true;
    return InvalidateOutcome();
}

CommandOutcome ApplyPersonalBase(ViewState& state, const std::optional<std::filesystem::path>& file)
{
    state.m_bRedraw = true;
    CommandOutcome out;
    out.handled = true;
    if (!file) {
        if (state.m_bRestoring)
            state.m_nBase = kEvaluatedBase;
        return out;
    }
    // Has to be read before m_nBase is overwritten below, or the change away from the theoretical
    // base would go unnoticed.
    const bool fromTheory = state.m_nBase == kTheoreticalBase;
    state.m_strPersoFile = *file;
    state.m_nBase = kPersonalBase;
    // From the theoretical base, the display mode's colours, legend and menus come back, as
    // with the other bases; otherwise the display stays as it is.
    CommandOutcome done = fromTheory ? ReselectForBase(state) : out;
    // Overrides the invalidation that ReselectForBase may have set: no repaint is asked for during
    // the settings replay.
    done.invalidate = !state.m_bRestoring;
    return done;
}

CommandOutcome ApplyComplementaryColouring(ViewState& state, const ComplementaryChoice* choice)
{
    CommandOutcome out;
    out.handled = true;
    state.m_bRedraw = true;
    // A choice without entries counts as no choice, in line with
    // ComplementaryChoiceState::Accepted.
    if (choice == nullptr || choice->entries.empty()) {
        if (state.m_bRestoring) {
            state.m_pCompEntries.clear();
            state.m_nDataType = 0;
            state.SelectDisplayMode(0);
        }
        return out;
    }
    state.m_nDataType = kDisplayModeComplementary;
    state.m_pCompEntries = choice->entries;
    state.m_strCompFile = choice->file;
    ApplyComplementaryTables(*choice, state.m_tables);
    state.SelectDisplayMode(kDisplayModeComplementary);
    // Looked up only now, after the entries and the mode have been replaced, so that the class
    // does not stem from the previous colouring.
    if (state.m_nChartKind == kRegionalChart && state.m_pNuclide)
        state.m_nNuclideClass = ClassAfterLookup(state, state.LookUpNuclideClass(*state.m_pNuclide));
    if (state.m_b3D)
        state.m_b3DLoaded = false;
    out.invalidate = !state.m_bRestoring;
    return out;
}

std::optional<std::filesystem::path> ManualPath(const std::filesystem::path& programFolder, bool english)
{
    for (const char* name : {english ? "IFilesW/ManuEn.chm" : "IFilesW/ManuFr.chm",
                             english ? "IFilesW/ManuEn.html" : "IFilesW/ManuFr.html"}) {
        const std::filesystem::path path = ResolveDataPath(programFolder, name);
        // With the error_code overload a file system error counts as "not there", so the search
        // goes on to the HTML manual instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec))
            return path;
    }
    return std::nullopt;
}

}  // namespace vtr
