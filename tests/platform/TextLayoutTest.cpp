// DrawText placement by the DT_ flags, with a fixed metric: 5 pixels a byte, 10 pixels a line.
#include "platform/core/TextFlags.h"
#include "platform/core/TextLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace vtr {
namespace {

// The measuring function handed to LayoutText. It counts bytes, so a line break left in a line
// would show up as 5 extra pixels.
int FiveEach(std::string_view s)
{
    return 5 * static_cast<int>(s.size());
}

// One call of LayoutText and what it must return. The name becomes part of the test's name, so it
// must be unique and made of letters and digits.
struct PlacementCase {
    const char* name;
    const char* text;
    Rect rect;
    unsigned flags;
    // The top-left corner of each line, in the coordinates of the rectangle; empty when no line is
    // laid out.
    std::vector<Point> origins;
    // Starts at the rectangle's top-left corner whatever the alignment, and is as wide as the
    // widest line: "Center" puts its text at x = 140, yet the bounds run from 100 to 120.
    Rect bounds;
    int height;
};

class TextPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(TextPlacement, PlacesLinesAsDrawText)
{
    const PlacementCase& c = GetParam();
    const TextLayout layout = LayoutText(c.text, c.rect, c.flags, FiveEach, 10);
    // Comparing whole vectors checks the number of lines along with their places.
    std::vector<Point> origins;
    for (const TextLine& line : layout.lines)
        origins.push_back(line.origin);
    EXPECT_EQ(origins, c.origins);
    EXPECT_EQ(layout.bounds, c.bounds);
    EXPECT_EQ(layout.height, c.height);
}

// For "abcd", 20 x 10, centring gives x = 100 + (100 - 20) / 2 = 140 and y = 200 + (50 - 10) / 2 =
// 220; right and bottom give 180 and 240.
const Rect kBox{100, 200, 200, 250};   // 100 x 50

// Breaks: CR LF counts once, a lone CR or LF also breaks, and under DT_SINGLELINE they vanish
// without taking width. In "WiderThanBoxCentred", (10 - 25) / 2 is -7; rounding down would give
// -8. Empty text has no lines but still reports a height of 10; its bounds are one line high with
// DT_SINGLELINE and flat without it.
INSTANTIATE_TEST_SUITE_P(
    Flags, TextPlacement,
    testing::Values(
        PlacementCase{"Left", "abcd", kBox, DT_LEFT, {{100, 200}}, {100, 200, 120, 210}, 10},
        PlacementCase{"Center", "abcd", kBox, DT_CENTER, {{140, 200}}, {100, 200, 120, 210}, 10},
        PlacementCase{"Right", "abcd", kBox, DT_RIGHT, {{180, 200}}, {100, 200, 120, 210}, 10},
        PlacementCase{"CenterVCenterSingle", "abcd", kBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP,
                      {{140, 220}}, {100, 200, 120, 210}, 10},
        PlacementCase{"BottomSingle", "abcd", kBox, DT_CENTER | DT_BOTTOM | DT_SINGLELINE, {{140, 240}},
                      {100, 200, 120, 210}, 10},
        PlacementCase{"RightBottomSingle", "ab", kBox, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, {{190, 240}},
                      {100, 200, 110, 210}, 10},
        // Vertical placement needs DT_SINGLELINE, as in GDI.
        PlacementCase{"VCenterWithoutSingleLineIsTop", "abcd", kBox, DT_CENTER | DT_VCENTER, {{140, 200}},
                      {100, 200, 120, 210}, 10},
        PlacementCase{"BottomWithoutSingleLineIsTop", "abcd", kBox, DT_BOTTOM, {{100, 200}},
                      {100, 200, 120, 210}, 10},
        // One letter a line, each line centred on its own.
        PlacementCase{"MultiLineCentred", "ab\ncdef", kBox, DT_CENTER, {{145, 200}, {140, 210}},
                      {100, 200, 120, 220}, 20},
        PlacementCase{"CrLfIsOneBreak", "P\r\nR\rO\nN", kBox, DT_LEFT, {{100, 200}, {100, 210}, {100, 220}, {100, 230}},
                      {100, 200, 105, 240}, 40},
        PlacementCase{"FinalBreakAddsNoLine", "ab\n", kBox, DT_LEFT, {{100, 200}}, {100, 200, 110, 210}, 10},
        PlacementCase{"InnerEmptyLineKept", "a\n\nb", kBox, DT_LEFT, {{100, 200}, {100, 210}, {100, 220}},
                      {100, 200, 105, 230}, 30},
        PlacementCase{"SingleLineDropsBreaks", "a\r\nb", kBox, DT_CENTER | DT_SINGLELINE, {{145, 200}},
                      {100, 200, 110, 210}, 10},
        // A text wider than its box: centring divides by two toward zero (GDI) and overflows
        // both sides.
        PlacementCase{"WiderThanBoxCentred", "abcde", Rect{0, 0, 10, 10}, DT_CENTER, {{-7, 0}}, {0, 0, 25, 10}, 10},
        // An empty rectangle (the information page's overflow text) keeps its corner.
        PlacementCase{"EmptyRectangle", "ab\ncd", Rect{30, 40, 30, 40}, DT_NOCLIP, {{30, 40}, {30, 50}},
                      {30, 40, 40, 60}, 20},
        PlacementCase{"EmptySingleLine", "", kBox, DT_CENTER | DT_SINGLELINE, {}, {100, 200, 100, 210}, 10},
        PlacementCase{"EmptyMultiLine", "", kBox, DT_CENTER, {}, {100, 200, 100, 200}, 10}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vtr
