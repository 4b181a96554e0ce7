#pragma once
// The chart view's mouse in 2D as functions on its state: hovering the global chart names the
// nuclide under the pointer, clicks switch between the charts, a click on a legend swatch hides
// or shows that bin, the wheel zooms the regional chart. Points are client coordinates and
// `client` is the size of the client area, whose origin is (0, 0). The window calls these from
// its handlers and applies the InputOutcome. No wx here.

#include "control/InputOutcome.h"
#include "platform/core/Geometry.h"
#include "view/ViewTypes.h"

#include <optional>

namespace vtr {

class ViewState;

// The global chart's cell under a point: N = x / w, Z = 120 - y / h. Nothing below row Z = 0,
// left of or above the chart, or before the chart has given its cells a size.
std::optional<NuclideId> GlobalChartNuclideAt(const ViewState& state, Point p);

// Columns right (dn) and rows down (dz) from the current cell of the regional chart to the
// cell drawn under a point; negative to the left and above.
struct CellOffset {
    int dn = 0;
    int dz = 0;
    bool operator==(const CellOffset&) const = default;
};
CellOffset RegionalCellOffsetAt(const ViewState& state, Point p, Size client);
// The nuclide of that cell, {Z - dz, N + dn}; nothing without a current nuclide.
std::optional<NuclideId> RegionalNuclideAt(const ViewState& state, Point p, Size client);

// The row of the legend shown (as many rows as its bins) whose swatch holds the point; nothing
// elsewhere or while the legend is hidden.
std::optional<int> LegendRowAt(const ViewState& state, Point p, Size client);

// Pointer moved (no button needed). Global chart only: the nuclide under the pointer becomes
// current (or none), the status text names it, and unless a full redraw is pending only the
// strip above the legend (the current-nuclide caption) is repainted.
InputOutcome HandleMouseMove(ViewState& state, Point p, Size client);

// Left button released: back from the information page or decay chain; a legend swatch
// toggles its bin; in the regional chart the current cell opens the information page and any
// other cell becomes current; in the global chart the hovered nuclide opens the regional chart.
InputOutcome HandleLeftButtonUp(ViewState& state, Point p, Size client);

// Right button released: the information page of the hovered (global) or clicked (regional)
// nuclide.
InputOutcome HandleRightButtonUp(ViewState& state, Point p, Size client);

// Middle button pressed: the decay chain of the hovered (global) or clicked (regional) nuclide.
InputOutcome HandleMiddleButtonDown(ViewState& state, Point p, Size client);

// Wheel turned: in the regional chart, zoom in for a positive delta and out for a negative one,
// as the zoom commands (InputOutcome::command). Nothing elsewhere in 2D.
InputOutcome HandleMouseWheel(ViewState& state, int delta);

}  // namespace vtr
