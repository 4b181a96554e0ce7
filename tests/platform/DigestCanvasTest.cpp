// The digest of a drawing: the same drawing twice gives the same digest, and any change of what
// is drawn, how, or of a text measured on the way gives another.
#include "platform/core/DigestCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vtr {
namespace {

// A small drawing with every kind of call, and the things a test may change in it.
struct Variation {
    std::function<void(Canvas&)> before = nullptr;  // runs before the drawing
    std::string measured = "wide";
    Rect fill{10, 10, 40, 30};
    Rgb fillColour{1, 2, 3};
    Pen pen{kBlack, 2, PenStyle::Solid};
    Brush brush = Brush::Solid(kWhite);
    FontSpec font = SizedFont(kProgramFontFace, 12, 5);
    std::string text = "56 Iron";
    unsigned flags = DT_CENTER | DT_SINGLELINE | DT_NOCLIP;
    std::vector<Point> line{{0, 0}, {5, 5}, {9, 0}};
};

std::uint64_t DigestOf(const Variation& v, Size size = {200, 100})
{
    DigestCanvas canvas(size);
    if (v.before)
        v.before(canvas);
    canvas.FillRect(v.fill, v.fillColour);
    canvas.SetPen(v.pen);
    canvas.SetBrush(v.brush);
    canvas.Rectangle(Rect{50, 50, 80, 70});
    canvas.Polyline(std::span<const Point>(v.line));
    canvas.SetFont(v.font);
    canvas.SetTextColour(kBlack);
    // A text measured on the way, as a drawing that places a box by its text would; the fixed
    // metric gives "wide" and "wade" one width, so only the digest of the text tells them apart.
    canvas.MeasureText(v.measured);
    canvas.DrawText(v.text, Rect{0, 80, 100, 100}, v.flags);
    canvas.TextOut(3, 3, "A");
    return canvas.Digest();
}

TEST(DigestCanvas, SameDrawingSameDigestAndEveryChangeAnother)
{
    const Variation base;
    EXPECT_EQ(DigestOf(base), DigestOf(base));

    std::vector<std::pair<const char*, Variation>> changes;
    auto add = [&](const char* name, auto change) {
        Variation v;
        change(v);
        changes.emplace_back(name, v);
    };
    add("fill moved a pixel", [](Variation& v) { v.fill.right = 41; });
    add("fill colour", [](Variation& v) { v.fillColour = Rgb{1, 2, 4}; });
    add("pen width", [](Variation& v) { v.pen.width = 3; });
    add("pen style", [](Variation& v) { v.pen.style = PenStyle::Dot; });
    add("hollow brush", [](Variation& v) { v.brush = Brush::Hollow(); });
    add("font height", [](Variation& v) { v.font.height = 13; });
    add("font width", [](Variation& v) { v.font.width = 6; });
    add("font face", [](Variation& v) { v.font.face = "Impact"; });
    add("text byte", [](Variation& v) { v.text = "56 IroN"; });
    add("text flags", [](Variation& v) { v.flags = DT_RIGHT | DT_SINGLELINE | DT_NOCLIP; });
    add("polyline point", [](Variation& v) { v.line[1].y = 6; });
    add("measured text only", [](Variation& v) { v.measured = "wade"; });
    add("an extra call first", [](Variation& v) { v.before = [](Canvas& c) { c.FillRect(Rect{0, 0, 1, 1}, kWhite); }; });

    const std::uint64_t baseDigest = DigestOf(base);
    for (const auto& [name, v] : changes)
        EXPECT_NE(DigestOf(v), baseDigest) << name;
    EXPECT_NE(DigestOf(base, Size{201, 100}), baseDigest) << "surface size";
}

}  // namespace
}  // namespace vtr
