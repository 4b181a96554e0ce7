/*
 * Draws the regional chart and tells the caller what to show of it. A painter fills the canvas and
 * reports how many states lie in the window. Zero sends the view back to its last shown position,
 * if there is one; otherwise the current position is remembered and the count text built.
 */
#include "chart/RegionalChart.h"

#include "chart/LegendDrawing.h"
#include "chart/RegionalPainter.h"
#include "view/ViewState.h"

#include <cstdio>

namespace vtr {

std::string RegionalCountText(int displayed, bool english)
{
    char buffer[96];
    const int n = std::snprintf(buffer, sizeof buffer,
                                english ? "Number of displayed nuclides/isomers : %d"
                                        : "Nombre de nucl\xE9ides/isom\xE8res affich\xE9s : %d",
                                displayed);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

RegionalChartResult DrawRegionalChart(Canvas& canvas, ViewState& view, Desktop& desktop)
{
    RegionalChartResult result;
    if (!view.m_pNuclide)
        return result;
    // The painter only adds to this counter, so it has to start at zero.
    view.m_nDisplayed = 0;
    const Size size = canvas.SurfaceSize();
    RegionalPainter painter(canvas, view, Rect{0, 0, size.width, size.height});
    // Includes states that the filters hide, so a window whose states are filtered out is not
    // treated as empty.
    const int inWindow = painter.Paint();
    if (inWindow == 0) {
        if (view.m_lastShownNuclide) {
            view.m_pNuclide = *view.m_lastShownNuclide;
            view.m_nNuclideClass = view.CurrentNuclideClass();
            result.positionRestored = true;
        }
        result.copyBack = false;
        desktop.Beep(440, 100);
    } else {
        view.m_lastShownNuclide = view.m_pNuclide;
        result.countText = RegionalCountText(view.m_nDisplayed, view.m_bEnglish);
    }
    // Also for an empty window, into the picture that is not shown.
    if (view.m_bLegend)
        DrawLegendAndCaptions(canvas, view);
    return result;
}

}  // namespace vtr
