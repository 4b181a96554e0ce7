/*
 * Computes pixel positions for the regional chart from the client area, the cell size and the
 * current nuclide. RegionalLayout centres the current cell and places the others by their distance
 * in N and Z. The free functions then split an inset cell into isomer parts and place the arrows
 * relative to them.
 */
#include "chart/RegionalGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vtr {

namespace {

// Differences of positions far off the chart do not overflow: they saturate, and a saturated
// difference is never inside the window.
int SaturatingDiff(int a, int b)
{
    // Subtracts in 64 bits, then clamps; the lower bound is one above the minimum because std::abs
    // of the smallest int is undefined.
    const long long d = static_cast<long long>(a) - b;
    return static_cast<int>(std::clamp<long long>(d, std::numeric_limits<int>::min() + 1,
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

int ClampRegionalCellSize(int size) { return std::max(size, 1); }

int RegionalCellInset(int cellWidth)
{
    if (cellWidth < 20)
        return 0;
    if (cellWidth <= 30)
        return 2;
    if (cellWidth <= 60)
        return 3;
    if (cellWidth <= 120)
        return 4;
    if (cellWidth <= 180)
        return 5;
    return 6;
}

RegionalLayout::RegionalLayout(const Rect& client, int cellWidth, int cellHeight, int currentZ,
                               int currentN)
    : m_client(client),
      m_cW(ClampRegionalCellSize(cellWidth)),
      m_cH(ClampRegionalCellSize(cellHeight)),
      m_curZ(currentZ),
      m_curN(currentN)
{
    const int w = client.right - client.left;
    const int h = client.bottom - client.top;
    // An exclusive limit that lets in cut-off edge cells: a width of 1000 with cells of 100 gives
    // 900 / 200 + 2 = 6, so five columns to each side, the fifth from 950 to 1050.
    m_halfCols = (w - m_cW) / (2 * m_cW) + 2;
    m_halfRows = (h - m_cH) / (2 * m_cH) + 2;
    m_x0 = (w - m_cW) / 2;
    m_y0 = (h - m_cH) / 2;
}

Rect RegionalLayout::CurrentCell() const { return Rect{m_x0, m_y0, m_x0 + m_cW, m_y0 + m_cH}; }

bool RegionalLayout::InWindow(int z, int n) const
{
    return std::abs(SaturatingDiff(n, m_curN)) < m_halfCols &&
           std::abs(SaturatingDiff(z, m_curZ)) < m_halfRows;
}

Rect RegionalLayout::Cell(int z, int n) const
{
    const int left = m_x0 + m_cW * SaturatingDiff(n, m_curN);
    // Minus, because Z grows upwards while y grows downwards.
    const int top = m_y0 - m_cH * SaturatingDiff(z, m_curZ);
    return Rect{left, top, left + m_cW, top + m_cH};
}

Rect RegionalLayout::InsetCell(int z, int n) const
{
    Rect r = Cell(z, n);
    const int k = RegionalCellInset(m_cW);
    r.Inflate(-k, -k);
    return r;
}

bool RegionalLayout::MagicColumnVisible(int m) const
{
    return std::abs(SaturatingDiff(m_curN, m)) < m_halfCols;
}

bool RegionalLayout::MagicRowVisible(int m) const
{
    return std::abs(SaturatingDiff(m_curZ, m)) < m_halfRows;
}

int RegionalLayout::MagicColumnX(int m) const
{
    // Runs through the middle of the column: for a width of 1000, cells of 20, current N 60 and m
    // 50 it gives 500 - 200 = 300, in the cell from 290 to 310.
    return (m_client.right - m_client.left) / 2 - m_cW * SaturatingDiff(m_curN, m);
}

int RegionalLayout::MagicRowY(int m) const
{
    return (m_client.bottom - m_client.top) / 2 + m_cH * SaturatingDiff(m_curZ, m);
}

Rect RegionalBottomHalf(const Rect& cell)
{
    return Rect{cell.left, cell.top + (cell.bottom - cell.top) / 2, cell.right, cell.bottom};
}

int RegionalIsomerBandTop(const Rect& cell, int cellWidth)
{
    const int h = cell.bottom - cell.top;
    return cell.top + (cellWidth < kRegionalLinesWidth ? (2 * h) / 3 : h / 2);
}

Rect RegionalFirstIsomerPart(const Rect& cell, int cellWidth)
{
    // The isomer part takes the odd pixel: a cell 161 wide gives 0 to 81, and
    // RegionalGroundPartBeside then returns 80 to 161.
    return Rect{cell.left, RegionalIsomerBandTop(cell, cellWidth),
                cell.right - (cell.right - cell.left) / 2, cell.bottom};
}

Rect RegionalGroundPartBeside(const Rect& isomerPart)
{
    const int w = isomerPart.Width();
    return Rect{isomerPart.right - 1, isomerPart.top, isomerPart.right - 1 + w, isomerPart.bottom};
}

RegionalThreeParts RegionalSecondIsomerParts(const Rect& cell, int cellWidth)
{
    const int top = RegionalIsomerBandTop(cell, cellWidth);
    const int t = (2 * (cell.right - cell.left)) / 3;
    // Rounds the third up, so the three parts are equally wide and the second may overlap the
    // first: 161 pixels give 107 to 161, 53 to 107 and 0 to 54.
    const int w3r = cell.right - (cell.left + t);
    RegionalThreeParts p;
    p.ground = Rect{cell.left + t, top, cell.right, cell.bottom};
    p.first = Rect{cell.left + t - w3r, top, cell.left + t, cell.bottom};
    p.second = Rect{cell.left, top, cell.right - t, cell.bottom};
    return p;
}

int RegionalArrowPenWidth(int cellWidth) { return cellWidth / 100; }

int RegionalArrowY(int bandTop, int cellWidth)
{
    return bandTop - 5 * RegionalArrowPenWidth(cellWidth);
}

Rect RegionalArrowRepaintBand(const Rect& cell, int cellWidth)
{
    const Rect second = RegionalSecondIsomerParts(cell, cellWidth).second;
    const int w3 = second.Width();
    const int p = RegionalArrowPenWidth(cellWidth);
    const int y = RegionalArrowY(second.top, cellWidth);
    // Covers the old arrow and the new ones: in a cell 238 wide w3 is 80 and the strip runs from
    // 40 to 200, while the two-part arrow ran from 59 to 178.
    return Rect{cell.left + w3 / 2, y - 4 * p, second.right + (3 * w3) / 2, y + 4 * p};
}

std::array<Point, 8> RegionalDoubleArrow(int x1, int x2, int y, int p)
{
    // One continuous line that passes each tip twice to draw both sides of its head. With p = 2
    // the head points lie 10 pixels back and 6 above or below.
    return {Point{x2 - 5 * p, y - 3 * p}, Point{x2, y},          Point{x2 - 5 * p, y + 3 * p},
            Point{x2, y},                 Point{x1, y},          Point{x1 + 5 * p, y - 3 * p},
            Point{x1, y},                 Point{x1 + 5 * p, y + 3 * p}};
}

}  // namespace vtr
