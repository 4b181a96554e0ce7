#pragma once
// Where the global chart puts things: 180 columns (N, rightwards) by 120 rows (Z, upwards), the
// cell size being the surface size divided by those counts. All divisions truncate toward zero.

#include "platform/core/Geometry.h"
#include "view/ViewTypes.h"

#include <array>
#include <optional>
#include <vector>

namespace vtr {

inline constexpr int kGlobalChartColumns = 180;
inline constexpr int kGlobalChartRows = 120;

// N and Z that get a magic-number line in the global chart (2, 8 and 20 do not).
inline constexpr std::array<int, 6> kGlobalMagicNumbers{6, 14, 28, 50, 82, 126};
bool IsGlobalMagicNumber(int value);

// One grid line with its axis number.
struct GlobalGridStop {
    int value = 0;   // N of a vertical line, Z of a horizontal one
    Rect label;      // the number is centred in this rectangle
    Point from;
    Point to;
};

class GlobalChartGeometry {
public:
    GlobalChartGeometry(int cellWidth, int cellHeight) : m_w(cellWidth), m_h(cellHeight) {}
    // Cells of a surface: width / 180 by height / 120 (0 on a surface too small for one pixel).
    static GlobalChartGeometry ForSurface(Size surface);

    int CellWidth() const { return m_w; }
    int CellHeight() const { return m_h; }

    // The cell of {z, n}, top above bottom: x from N·w to (N + 1)·w, y from (120 − Z)·h to
    // (121 − Z)·h.
    Rect Cell(int z, int n) const;
    Point CellCentre(int z, int n) const;
    // The black dot: the cell shrunk by half its size on each side, then one pixel wider and
    // taller, so it sits at the centre of the cell.
    Rect Dot(int z, int n) const;
    // Magic-number lines through the middle of a cell: x of column N, y of row Z.
    int MagicColumnX(int n) const;
    int MagicRowY(int z) const;

    // The nuclide under a point: N = x / w, Z = 120 − y / h. Nothing when the cells have no
    // size (a window narrower than 180 or lower than 120 pixels), when the point is left of
    // or above the chart, or below row Z = 0.
    std::optional<NuclideId> NuclideAt(Point p) const;

    // A point of a shape contour: boundary neutron number b in contour row i (chart row
    // r = 120 − i): x = ((2b + 1)·w) / 2, y = ((2r − 1)·h) / 2.
    Point ContourPoint(int b, int row) const;

    // Grid: vertical lines N = 10 ... 180 stopping at Z = 110·N / 170, horizontal lines
    // Z = 110 ... 10 stopping at N = 170·Z / 110, so the grid stays above the line from
    // (0, 0) to (N 170, Z 110).
    std::vector<GlobalGridStop> VerticalGridStops() const;
    std::vector<GlobalGridStop> HorizontalGridStops() const;

private:
    int m_w;
    int m_h;
};

}  // namespace vtr
