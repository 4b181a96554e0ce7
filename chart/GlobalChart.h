#pragma once
// The global chart (chart kind 0): every ground state as one small cell at (N, Z) in the colour
// of its class, with grid, magic-number lines, dots, driplines, the shape contour, and the
// legend and caption boxes.

#include "platform/core/Canvas.h"

#include <array>
#include <cstdint>
#include <string>

namespace vtr {

class ViewState;
struct VersionDate;

// Draws the global chart of `state`, cells included, on the whole canvas (the client area) and
// updates the state: m_bRedraw := false, m_nCellWidth/m_nCellHeight, m_nDisplayed.
// englishUI: the application's language, which the version line follows.
//
// Returns the text for pane 1 of the status bar ("Number of displayed nuclides : n", code page
// 1252).
std::string DrawGlobalChart(Canvas& canvas, ViewState& state, bool englishUI);

// The same drawing in two parts, for a picture kept between paints: everything but the current
// nuclide's caption box, then that box alone. Drawn one after the other on one canvas they give
// DrawGlobalChart's picture. versionLine: the legend's version line, which the box's font
// follows; the first part gives it, the second takes it.
std::string DrawGlobalChartWithoutNuclideBox(Canvas& canvas, ViewState& state, bool englishUI,
                                             std::string* versionLine = nullptr);
void DrawGlobalNuclideBox(Canvas& canvas, const ViewState& state, const std::string& versionLine);

// "Number of displayed nuclides : n" / "Nombre de nucléides affichés : n" (code page 1252).
std::string DisplayedCountText(int displayed, bool english);

// The legend's version line: "Version :  January 1st, 2022" / "Version du  1 janvier 2022".
std::string GlobalVersionLine(const VersionDate& date, bool englishUI);

}  // namespace vtr
