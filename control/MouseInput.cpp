/*
 * Turns mouse points over the 2D chart into changes of ViewState and an InputOutcome that tells
 * the caller what to repaint, show or run. The handlers first turn away 3D, then branch on the
 * chart kind. The global and regional charts find the nuclide under a point differently: the
 * global one from its cell size alone, the regional one as an offset from the current nuclide. On
 * the global chart, hovering sets m_pNuclide and clicks act on it without looking at the point
 * again, so moves must be handled before clicks.
 */
#include "control/MouseInput.h"

#include "chart/GlobalChartGeometry.h"
#include "chart/LegendGeometry.h"
#include "chart/RegionalGeometry.h"
#include "control/Navigation.h"
#include "control/StatusTexts.h"
#include "view/CommandIds.h"
#include "view/ViewState.h"

#include <cstddef>

namespace vtr {

namespace {

constexpr int kRegionalCellSize = 48;

// Division rounding toward minus infinity, so that a point left of or above the current cell
// falls in the cell drawn there.
int FloorDiv(int a, int b)
{
    // C++ division truncates toward zero, which would put -1 / 48 in cell 0. The remainder is
    // nonzero and the signs differ, so the result becomes -1; -48 / 48 has no remainder and stays
    // -1.
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::optional<NuclideId> GlobalChartNuclideAt(const ViewState& state, Point p)
{
    return GlobalChartGeometry(state.m_nCellWidth, state.m_nCellHeight).NuclideAt(p);
}

CellOffset RegionalCellOffsetAt(const ViewState& state, Point p, Size client)
{
    // The inverse of the drawing's layout: the current cell's top-left corner and the cell size.
    const RegionalLayout layout(Rect{0, 0, client.width, client.height}, state.m_nCellWidth,
                                state.m_nCellHeight, 0, 0);
    const Rect current = layout.CurrentCell();
    return CellOffset{FloorDiv(p.x - current.left, layout.CellWidth()),
                      FloorDiv(p.y - current.top, layout.CellHeight())};
}

std::optional<NuclideId> RegionalNuclideAt(const ViewState& state, Point p, Size client)
{
    if (!state.m_pNuclide)
        return std::nullopt;
    const CellOffset off = RegionalCellOffsetAt(state, p, client);
    // Rows grow downward while Z grows upward, hence the minus: with Z = 50, a point one row above
    // has dz = -1 and gives Z = 51.
    return NuclideId{SaturatingAdd(state.m_pNuclide->z, -off.dz),
                     SaturatingAdd(state.m_pNuclide->n, off.dn)};
}

std::optional<int> LegendRowAt(const ViewState& state, Point p, Size client)
{
    if (!state.m_bLegend)
        return std::nullopt;
    return LegendSwatchAt(state, client, p);
}

InputOutcome HandleMouseMove(ViewState& state, Point p, Size client)
{
    InputOutcome out;
    if (state.m_b3D || state.m_nChartKind != kGlobalChart)
        return out;
    // A point off the chart changes nothing, so the last hovered nuclide stays current and clicks
    // still act on it.
    const std::optional<NuclideId> id = GlobalChartNuclideAt(state, p);
    if (!id)
        return out;
    const NuclideClassLookup lookup = state.LookUpNuclideClass(*id);
    if (lookup.Found()) {
        out.statusText = MakeFoundNuclideCurrent(state, *id, lookup);
    } else {
        out.statusText = ReadyStatusText(state.m_bEnglish);
        // A cell whose nuclide is not found clears the current one, so a click there does nothing
        // on the global chart.
        state.m_pNuclide.reset();
        state.m_nNuclideClass = -1;
    }
    if (state.m_bRedraw)
        out.redraw = true;  // a full repaint is due anyway; it draws the caption too
    else
        out.redrawArea = LegendGeometry(client, state.m_nLegendWidth, state.m_nLegendHeight).CaptionStrip();
    return out;
}

InputOutcome HandleLeftButtonUp(ViewState& state, Point p, Size client)
{
    if (state.m_b3D)
        return {};
    const int kind = state.m_nChartKind;
    if (kind == kInformationPage || kind == kDecayChain)
        return ReturnToRegionalChart(state);
    if (kind != kGlobalChart && kind != kRegionalChart)
        return {};

    // The legend is tested before the chart: a click inside its box but off the swatches is
    // swallowed and does not reach the cells beneath.
    if (state.m_bLegend) {
        if (std::optional<int> row = LegendRowAt(state, p, client)) {
            // The row is used as an index without a check, so LegendSwatchAt must return only rows
            // that have an entry in m_bBinVisible.
            bool& visible = state.m_bBinVisible[static_cast<std::size_t>(*row)];
            visible = !visible;
            // The cells change colour: the next paint redraws them all.
            state.m_bRedraw = true;
            return RedrawOutcome();
        }
        const LegendGeometry legend(client, state.m_nLegendWidth, state.m_nLegendHeight);
        if (legend.BoxContains(p))
            return {};
    }

    if (kind == kRegionalChart) {
        // The test for a current nuclide also guards the dereference of RegionalNuclideAt below,
        // which is empty only without one.
        if (p.x < 1 || p.y < 1 || !state.m_pNuclide)
            return {};
        const CellOffset off = RegionalCellOffsetAt(state, p, client);
        if (off == CellOffset{})
            return OpenInformationPage(state, true);
        InputOutcome out = RedrawOutcome();
        out.statusText = MoveCurrentNuclide(state, *RegionalNuclideAt(state, p, client));
        return out;
    }

    if (!state.m_pNuclide)
        return {};
    InputOutcome out = RedrawOutcome();
    out.swapMenus = true;
    LeaveGlobalChart(state, kRegionalChart, kRegionalCellSize);
    return out;
}

InputOutcome HandleRightButtonUp(ViewState& state, Point p, Size client)
{
    if (state.m_b3D)
        return {};
    switch (state.m_nChartKind) {
    case kGlobalChart: {
        if (!state.m_pNuclide)
            return {};
        InputOutcome out = RedrawOutcome();
        if (state.m_nBase == kTheoreticalBase) {
            // The page of the theoretical base opens its dialog and returns to the regional
            // chart, which needs a zoomed cell size.
            LeaveGlobalChart(state, kInformationPage, kRegionalCellSize);
        } else {
            out.swapMenus = true;
            // Only the chart kind changes here; the cell size is left alone, unlike in the
            // theoretical branch.
            state.m_nChartKind = kInformationPage;
        }
        return out;
    }
    case kRegionalChart: {
        const std::optional<NuclideId> id = RegionalNuclideAt(state, p, client);
        if (!id)
            return RedrawOutcome();
        const NuclideClassLookup lookup = state.LookUpNuclideClass(*id);
        // A cell without a known nuclide keeps the current nuclide and chart; only the status text
        // is reset.
        if (!lookup.Found()) {
            InputOutcome out = RedrawOutcome();
            out.statusText = ReadyStatusText(state.m_bEnglish);
            return out;
        }
        // The nuclide must be current before the page opens. The text is kept aside because
        // OpenInformationPage returns a fresh outcome, which then receives it.
        const std::string status = MakeFoundNuclideCurrent(state, *id, lookup);
        InputOutcome out = OpenInformationPage(state, state.m_nBase != kTheoreticalBase);
        out.statusText = status;
        return out;
    }
    default:
        return RedrawOutcome();
    }
}

InputOutcome HandleMiddleButtonDown(ViewState& state, Point p, Size client)
{
    if (state.m_b3D)
        return {};
    if (state.m_nChartKind == kRegionalChart) {
        const std::optional<NuclideId> id = RegionalNuclideAt(state, p, client);
        if (!id)
            return RedrawOutcome();
        const NuclideClassLookup lookup = state.LookUpNuclideClass(*id);
        if (!lookup.Found())
            return RedrawOutcome();
        // The class follows the new current nuclide, so that its caption box is right when the
        // chain goes back to the regional chart.
        const std::string status = MakeFoundNuclideCurrent(state, *id, lookup);
        InputOutcome out = OpenDecayChain(state);
        out.statusText = status;
        return out;
    }
    // Hovering has already looked the nuclide up, so no lookup is made here.
    if (state.m_nChartKind == kGlobalChart && state.m_pNuclide) {
        LeaveGlobalChart(state, kDecayChain, kSelectionCellSize);
        return OpenDecayChain(state);
    }
    return {};
}

InputOutcome HandleMouseWheel(ViewState& state, int delta)
{
    InputOutcome out;
    if (state.m_b3D || state.m_nChartKind != kRegionalChart || delta == 0)
        return out;
    // Only the sign of delta counts: 120 and 240 both give a single zoom step.
    out.command = delta > 0 ? ID_ZOOM_IN : ID_ZOOM_OUT;
    return out;
}

}  // namespace vtr
