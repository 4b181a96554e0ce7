#pragma once
// The arithmetic of the legend-size dialog on plain values: the range a legend side is kept in,
// a typed side read as a number, an arrow step, the text shown in an edit.
// No wx here.

#include <string>
#include <string_view>

namespace vtr {

// A legend side in pixels stays in this range. At 60 the nine rows are still 6 pixels high and
// the legend font keeps a width of at least one pixel, so nothing divides down to zero or
// draws upside down; at 2000 the box still fits on a large screen and the box, its captions and
// the client rectangle stay far from int's limits.
inline constexpr int kLegendSizeMin = 60;
inline constexpr int kLegendSizeMax = 2000;

// The side kept in the range.
int ClampLegendSize(int size);

// A typed side: its leading decimal number (white space and one sign allowed first, the digits
// up to the first non-digit, any length without overflow), kept in the range. A text without a
// number (empty, "abc", "-") gives `fallback`, kept in the range, so an emptied edit never makes
// the legend vanish.
int LegendSizeFromText(std::string_view text, int fallback);

// An arrow click: `from`, the last side that the arrows, Reset or the opener set (never what is
// typed in the edit, which counts only on OK), moved by `delta` (+1 up, -1 down), kept in the
// range.
int StepLegendSize(int from, int delta);

// The side as the edit shows it ("%d").
std::string FormatLegendSize(int size);

}  // namespace vtr
