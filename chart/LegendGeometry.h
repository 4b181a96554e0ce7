#pragma once
// Where the legend box and its caption boxes sit in the lower right corner of the client area,
// for the drawing and for the mouse: a click toggles the bin whose drawn swatch it falls in,
// so both use this one geometry. Divisions truncate toward zero.

#include "platform/core/Geometry.h"

#include <optional>

namespace vtr {

class ViewState;

// Rows of the legend the view shows: the bins of its current legend (three for parity, nine
// for the others, the deviation legends of the theoretical base included), at most nine. The
// drawing and the click test both take their rows from here.
int LegendRowsShown(const ViewState& state);

class LegendGeometry {
public:
    // client: the client rectangle (0, 0, W, H); legendWidth x legendHeight: the box size.
    LegendGeometry(Size client, int legendWidth, int legendHeight, int rows = 9);

    int Rows() const { return m_rows; }
    // (W − lw, H − lh, W, H).
    Rect Box() const;
    // The top lh / 10 of the box.
    Rect TitleBand() const;
    // (lh − lh / 15) / 9, whatever the number of rows.
    int RowHeight() const;
    // Side of a colour square: 2 · rowH / 3; also the label font's height.
    int SquareSide() const;
    // Nominal width of every legend and caption font: (lw − rowH / 2 − 10) / 27, at least 1.
    int FontWidth() const;
    // Nominal width of the global chart's version-line font: (lw − rowH / 2 − 10) / 40, at least 1.
    int VersionFontWidth() const;

    // The colour square of row k (0-based).
    Rect SwatchRect(int row) const;
    // Where the label of row k starts: 10 pixels right of its square, level with its top.
    Point LabelOrigin(int row) const;
    // The row whose square holds the point strictly inside (borders excluded); nothing for
    // a point elsewhere.
    std::optional<int> SwatchAt(Point p) const;
    // Whether the point is in the legend box (x >= W − lw, y >= H − lh).
    bool BoxContains(Point p) const;

    // Caption boxes stacked on the legend box, each 2 · rowH high: 0 parity, 1 base,
    // 2 current nuclide.
    Rect CaptionBox(int index) const;
    // The strip over the legend box that holds the three caption boxes, one pixel wider on
    // the left and the top: what a hover repaints.
    Rect CaptionStrip() const;

private:
    Size m_client;
    int m_lw;
    int m_lh;
    int m_rows;
};

// The swatch of row `row`, for callers that hold only the sizes.
Rect LegendSwatchRect(Size client, int legendWidth, int legendHeight, int row);
// The row of the legend shown by the view whose drawn swatch holds p (client pixels).
std::optional<int> LegendSwatchAt(const ViewState& state, Size client, Point p);

}  // namespace vtr
