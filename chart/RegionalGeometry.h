#pragma once
// Where the regional chart puts things: the window of cells around the current nuclide, the
// inset cell of each state, the parts of a cell split for isomers, the magic-number lines and
// the '*' double arrows. Integer arithmetic with truncating division throughout.

#include "platform/core/Geometry.h"

#include <array>
#include <cstdint>

namespace vtr {

// Width classes of the regional chart's cells.
inline constexpr int kRegionalSymbolWidth = 47;   // symbol and mass number from here
inline constexpr int kRegionalValueWidth = 74;    // one value line from here
inline constexpr int kRegionalLinesWidth = 171;   // A, Z, N and lines per state from here
inline constexpr int kRegionalIsomerWidth = 8;    // isomers get their own part from here

// A zoom of 0 or less (a corrupt setting) is drawn as 1 pixel, so no division is by zero.
int ClampRegionalCellSize(int size);

// Pixels taken off each side of a cell of width cW: 0, 2, 3, 4, 5 or 6.
int RegionalCellInset(int cellWidth);

class RegionalLayout {
public:
    // client: the drawing surface; cell sizes are clamped to at least 1.
    RegionalLayout(const Rect& client, int cellWidth, int cellHeight, int currentZ, int currentN);

    int CellWidth() const { return m_cW; }
    int CellHeight() const { return m_cH; }
    int HalfColumns() const { return m_halfCols; }
    int HalfRows() const { return m_halfRows; }
    const Rect& Client() const { return m_client; }

    // The current nuclide's cell, not inset (the red frame).
    Rect CurrentCell() const;
    bool InWindow(int z, int n) const;
    // The full cell of {z, n}; only meaningful inside the window.
    Rect Cell(int z, int n) const;
    // The cell shrunk by the inset of the cell width: what every state is drawn in.
    Rect InsetCell(int z, int n) const;

    // Centre lines of column N = m and row Z = m, when they lie in the window.
    bool MagicColumnVisible(int m) const;
    bool MagicRowVisible(int m) const;
    int MagicColumnX(int m) const;
    int MagicRowY(int m) const;

private:
    Rect m_client;
    int m_cW;
    int m_cH;
    int m_halfCols;
    int m_halfRows;
    int m_x0;
    int m_y0;
    int m_curZ;
    int m_curN;
};

// Magic numbers: the dashed set and the solid set of lines.
inline constexpr std::array<int, 7> kRegionalDashedMagic{2, 8, 20, 40, 70, 112, 168};
inline constexpr std::array<int, 7> kRegionalSolidMagic{6, 14, 28, 50, 82, 126, 184};

// The bottom half of a cell: the lines of a ground state alone in its cell, and the theory
// lines of the theoretical base.
Rect RegionalBottomHalf(const Rect& cell);

// Top of the bottom band that isomers share: two thirds down up to 170 pixels, half above.
int RegionalIsomerBandTop(const Rect& cell, int cellWidth);

// First isomer: the left half of the bottom band.
Rect RegionalFirstIsomerPart(const Rect& cell, int cellWidth);
// The ground state's half beside a first isomer's part (it overlaps the isomer part by one
// pixel, so the two frames share their edge).
Rect RegionalGroundPartBeside(const Rect& isomerPart);

// A second isomer splits the bottom band in three, from the right: ground, first, second.
struct RegionalThreeParts {
    Rect ground;
    Rect first;
    Rect second;
};
RegionalThreeParts RegionalSecondIsomerParts(const Rect& cell, int cellWidth);

// Pen width of the '*' arrows in a cell of width cW: cW / 100 (0, one pixel, below 100).
int RegionalArrowPenWidth(int cellWidth);
// Height of the '*' arrows: five pen widths above the top of the isomer band.
int RegionalArrowY(int bandTop, int cellWidth);
// The strip, eight pen widths high around the arrows' height, that a second isomer fills with
// its ground state's colour to wipe the arrow its first isomer drew there.
Rect RegionalArrowRepaintBand(const Rect& cell, int cellWidth);

// The double arrow between x1 < x2 at height y for a pen of width p: eight points.
std::array<Point, 8> RegionalDoubleArrow(int x1, int x2, int y, int p);

}  // namespace vtr
