/*
 * Derives the legend's rectangles from the client size and the legend size, anchored to the lower
 * right corner. The row height comes from the legend height and in turn sets the swatches, the
 * caption boxes and part of the font widths. Drawing and click test both go through SwatchRect, so
 * a click matches what is seen.
 */
#include "chart/LegendGeometry.h"

#include "view/ViewState.h"

#include <algorithm>

namespace vtr {

int LegendRowsShown(const ViewState& state)
{
    return std::clamp(state.LegendBins(), 0, kLegendBins);
}

LegendGeometry::LegendGeometry(Size client, int legendWidth, int legendHeight, int rows)
    : m_client(client), m_lw(legendWidth), m_lh(legendHeight), m_rows(std::clamp(rows, 0, kLegendBins))
{
}

Rect LegendGeometry::Box() const
{
    return Rect{m_client.width - m_lw, m_client.height - m_lh, m_client.width, m_client.height};
}

Rect LegendGeometry::TitleBand() const
{
    const Rect box = Box();
    return Rect{box.left, box.top, box.right, box.top + m_lh / 10};
}

int LegendGeometry::RowHeight() const
{
    // A legend 300 high gives (300 - 20) / 9 = 31. With a title band of 30 and squares of 20, the
    // ninth square ends at 30 + 8 * 31 + 20 = 298, just inside the box.
    return (m_lh - m_lh / 15) / 9;
}

int LegendGeometry::SquareSide() const
{
    return (2 * RowHeight()) / 3;
}

int LegendGeometry::FontWidth() const
{
    // A tiny legend would give 0 (the face's own width) or less: keep the narrowest font.
    return std::max(1, (m_lw - RowHeight() / 2 - 10) / 27);
}

int LegendGeometry::VersionFontWidth() const
{
    // For a legend 300 wide with rows of 31, this is 275 / 40 = 6, against 10 for the ordinary
    // captions.
    return std::max(1, (m_lw - RowHeight() / 2 - 10) / 40);
}

Rect LegendGeometry::SwatchRect(int row) const
{
    const int left = Box().left + 10;
    const int top = TitleBand().bottom + row * RowHeight();
    const int s = SquareSide();
    return Rect{left, top, left + s, top + s};
}

Point LegendGeometry::LabelOrigin(int row) const
{
    const Rect sq = SwatchRect(row);
    return Point{sq.right + 10, sq.top};
}

std::optional<int> LegendGeometry::SwatchAt(Point p) const
{
    for (int k = 0; k < m_rows; ++k) {
        const Rect sq = SwatchRect(k);
        if (p.x > sq.left && p.x < sq.right && p.y > sq.top && p.y < sq.bottom)
            return k;
    }
    return std::nullopt;
}

bool LegendGeometry::BoxContains(Point p) const
{
    const Rect box = Box();
    // The right and bottom edges need no test for a point of the client area, because the box
    // reaches its corner.
    return p.x >= box.left && p.y >= box.top;
}

Rect LegendGeometry::CaptionBox(int index) const
{
    const Rect box = Box();
    const int h = 2 * RowHeight();
    // Higher indexes go upwards: with the box top at 700 and rows of 31, caption 1 runs from 576
    // to 638.
    const int bottom = box.top - index * h;
    return Rect{box.left, bottom - h, box.right, bottom};
}

Rect LegendGeometry::CaptionStrip() const
{
    const Rect box = Box();
    // Six rows are the three caption boxes of two rows each.
    return Rect{box.left - 1, box.top - 6 * RowHeight() - 1, box.right, box.top};
}

Rect LegendSwatchRect(Size client, int legendWidth, int legendHeight, int row)
{
    return LegendGeometry(client, legendWidth, legendHeight).SwatchRect(row);
}

std::optional<int> LegendSwatchAt(const ViewState& state, Size client, Point p)
{
    return LegendGeometry(client, state.m_nLegendWidth, state.m_nLegendHeight,
                          LegendRowsShown(state))
        .SwatchAt(p);
}

}  // namespace vtr
