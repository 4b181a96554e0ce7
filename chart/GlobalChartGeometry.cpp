/*
 * Turns N and Z into pixels and back, using only a cell width and height. Pixel rows run downwards
 * while Z runs upwards, so Z lies in row 120 - Z. A cell size of 0 is allowed and gives empty
 * rectangles; the reverse lookup has to refuse it because it divides by it.
 */
#include "chart/GlobalChartGeometry.h"

#include <algorithm>

namespace vtr {

bool IsGlobalMagicNumber(int value)
{
    return std::find(kGlobalMagicNumbers.begin(), kGlobalMagicNumbers.end(), value) !=
           kGlobalMagicNumbers.end();
}

GlobalChartGeometry GlobalChartGeometry::ForSurface(Size surface)
{
    return GlobalChartGeometry(std::max(surface.width, 0) / kGlobalChartColumns,
                               std::max(surface.height, 0) / kGlobalChartRows);
}

Rect GlobalChartGeometry::Cell(int z, int n) const
{
    return Rect{n * m_w, (kGlobalChartRows - z) * m_h, (n + 1) * m_w, (kGlobalChartRows + 1 - z) * m_h};
}

Point GlobalChartGeometry::CellCentre(int z, int n) const
{
    const Rect c = Cell(z, n);
    return Point{(c.left + c.right) / 2, (c.top + c.bottom) / 2};
}

Rect GlobalChartGeometry::Dot(int z, int n) const
{
    Rect d = Cell(z, n);
    // A 7 by 5 cell shrinks to 1 by 1 and ends as a 2 by 2 dot; an even side shrinks to 0 and ends
    // as 1.
    d.Inflate(-(d.Width() / 2), -(d.Height() / 2));
    d.right += 1;
    d.bottom += 1;
    return d;
}

int GlobalChartGeometry::MagicColumnX(int n) const
{
    return ((2 * n + 1) * m_w) / 2;
}

int GlobalChartGeometry::MagicRowY(int z) const
{
    return ((2 * (kGlobalChartRows - z) + 1) * m_h) / 2;
}

std::optional<NuclideId> GlobalChartGeometry::NuclideAt(Point p) const
{
    if (m_w <= 0 || m_h <= 0 || p.x < 0 || p.y < 0)
        return std::nullopt;
    const int row = p.y / m_h;
    // Row 120 is still valid, being Z = 0. N has no upper limit here, so a point right of the last
    // column gives 180 or more.
    if (row > kGlobalChartRows)
        return std::nullopt;
    return NuclideId{kGlobalChartRows - row, p.x / m_w};
}

Point GlobalChartGeometry::ContourPoint(int b, int row) const
{
    const int r = kGlobalChartRows - row;
    return Point{((2 * b + 1) * m_w) / 2, ((2 * r - 1) * m_h) / 2};
}

std::vector<GlobalGridStop> GlobalChartGeometry::VerticalGridStops() const
{
    std::vector<GlobalGridStop> stops;
    for (int n = 10; n <= 180; n += 10) {
        // N = 90 gives 9900 / 170 = 58, so that line stops 62 cells from the top.
        const int topZ = (110 * n) / 170;
        stops.push_back({n, Rect{(n - 5) * m_w, 0, (n + 5) * m_w, 5 * m_h}, Point{n * m_w, 5 * m_h},
                         Point{n * m_w, (kGlobalChartRows - topZ) * m_h}});
    }
    return stops;
}

std::vector<GlobalGridStop> GlobalChartGeometry::HorizontalGridStops() const
{
    std::vector<GlobalGridStop> stops;
    for (int z = 110; z >= 10; z -= 10) {
        const int y = (kGlobalChartRows - z) * m_h;
        const int endN = (170 * z) / 110;
        // The label reaches five rows to either side of its line: Z = 110 lies at 10 cell heights,
        // its label from 5 to 15.
        stops.push_back({z, Rect{0, (115 - z) * m_h, 5 * m_w, (125 - z) * m_h}, Point{5 * m_w, y},
                         Point{endN * m_w, y}});
    }
    return stops;
}

}  // namespace vtr
