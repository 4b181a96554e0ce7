#pragma once
// The regional chart (chart kind 1): a zoomed window of the chart of nuclides around the
// current nuclide, one cell per state with its isomers in parts of the cell, the texts that fit
// each width class, the magic-number lines, the red frame of the current cell and the legend.

#include "platform/core/Canvas.h"
#include "platform/core/Desktop.h"

#include <optional>
#include <string>

namespace vtr {

class ViewState;

struct RegionalChartResult {
    // False when the window around the current nuclide held nothing: the window keeps showing
    // its previous picture.
    bool copyBack = true;
    // Text for status-bar pane 1 (code page 1252); nothing leaves the status bar as it is.
    std::optional<std::string> countText;
    // Set when the current nuclide went back to the last one shown: the caller shows that
    // nuclide's status text in pane 0 again (m_nNuclideClass is already restored).
    bool positionRestored = false;
};

// Draws the chart on the canvas, whose surface is the view's client area (a printout maps the
// client area onto the page). Reads the nuclide table and text files of view.m_strFolder (or
// view.m_cells in the theoretical base), counts the displayed states into view.m_nDisplayed
// and remembers the position in view.m_lastShownNuclide. An empty window restores the last
// position shown, with its class in the current base, and beeps through the desktop. Without
// a current nuclide nothing is drawn.
RegionalChartResult DrawRegionalChart(Canvas& canvas, ViewState& view, Desktop& desktop);

// "Number of displayed nuclides/isomers : %d" or its French text.
std::string RegionalCountText(int displayed, bool english);

}  // namespace vtr
