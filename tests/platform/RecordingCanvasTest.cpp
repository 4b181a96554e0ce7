// RecordingCanvas: the fixed metric, what each call records, and the shared value helpers.
#include "platform/core/FontFaces.h"
#include "platform/core/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace vtr {
namespace {

// A ColorRef keeps red in its lowest byte, so 0x00336699 splits into red 0x99, green 0x66 and blue
// 0x33. The last check runs the other way.
TEST(ColourTest, ColorRefIsBlueGreenRed)
{
    EXPECT_EQ(RgbFromColorRef(0x00336699u), (Rgb{0x99, 0x66, 0x33}));
    EXPECT_EQ(RgbFromColorRef(0xFF0000FFu), (Rgb{0xFF, 0, 0}));   // the high byte is not a colour
    EXPECT_EQ(ColorRefFromRgb(Rgb{1, 2, 3}), 0x00030201u);
}

// The height is tenths of a point times dpi over 720, rounded to the nearest pixel and negated:
// 250 * 96 / 720 = 33.33 gives -33, and 100 at 72 dpi gives exactly -10. The minus sign is GDI's
// mark for a character height rather than a cell height.
TEST(FontSpecTest, PointFontConvertsTenthsAtTheResolution)
{
    EXPECT_EQ(PointFont(kProgramFontFace, 250).height, -33);      // 25 pt at 96 dpi
    EXPECT_EQ(PointFont(kProgramFontFace, 75).height, -10);
    EXPECT_EQ(PointFont(kProgramFontFace, 112).height, -15);      // 14.93 rounds up
    EXPECT_EQ(PointFont(kProgramFontFace, 100, 72).height, -10);
    EXPECT_EQ(PointFont(kProgramFontFace, 0).height, 0);
    EXPECT_EQ(PointFont("Impact", 250).face, "Impact");
}

// The lookup ignores case and never fails: an unknown face falls back to DejaVu Sans without
// symbol mapping.
TEST(FontFacesTest, OneTableMapsTheDesignFaces)
{
    EXPECT_TRUE(MapFaceName("Vantrel-Arial").symbolMapping);
    EXPECT_FALSE(MapFaceName("Arial").symbolMapping);
    EXPECT_TRUE(MapFaceName("IMPACT").bold);
    EXPECT_STREQ(MapFaceName("impact").family, "DejaVu Sans Condensed");
    EXPECT_STREQ(MapFaceName("Comic Sans MS").family, "DejaVu Sans");
    EXPECT_STREQ(MapFaceName("No Such Face").family, "DejaVu Sans");
    EXPECT_FALSE(MapFaceName("No Such Face").symbolMapping);
}

// With no nominal width, a byte is half the font height wide, rounded up: height 20 gives 10 a
// byte, so "abc" is 30 wide, and 33 gives 17, so "ab" is 34. A height of 0 falls back to a
// 16-pixel line.
TEST(RecordingCanvasTest, FixedMetricFollowsTheFont)
{
    RecordingCanvas canvas;
    canvas.SetFont(SizedFont("Impact", 20));
    EXPECT_EQ(canvas.MeasureText("abc"), (Size{30, 20}));
    canvas.SetFont(SizedFont("Impact", 21, 7));                  // nominal width wins
    EXPECT_EQ(canvas.MeasureText("abc"), (Size{21, 21}));
    canvas.SetFont(PointFont(kProgramFontFace, 250));           // -33: its magnitude, half rounded up
    EXPECT_EQ(canvas.MeasureText("ab"), (Size{34, 33}));
    canvas.SetFont(SizedFont("Arial", 0));
    EXPECT_EQ(canvas.LineHeight(), 16);
}

// Setting a pen, brush, font or colour adds no op; each drawing call copies the current state into
// its own op. That is why the first op must still hold the thick pen after SetPen has replaced it.
TEST(RecordingCanvasTest, RecordsEachCallWithTheStateOfThatMoment)
{
    RecordingCanvas canvas(Size{300, 200});
    EXPECT_EQ(canvas.SurfaceSize(), (Size{300, 200}));

    const Pen thick{kBlack, 2, PenStyle::Solid, false};
    canvas.SetPen(thick);
    canvas.SetBrush(Brush::Solid(Rgb{255, 255, 128}));
    canvas.Rectangle(Rect{10, 10, 50, 40});
    canvas.SetPen(Pen{kWhite, 2, PenStyle::Dot, true});
    canvas.Line(Point{0, 5}, Point{100, 5});
    canvas.FillRect(Rect{5, 30, 10, 20}, Rgb{255, 0, 0});        // top below bottom, as the cells
    canvas.SetTextColour(kWhite);
    canvas.SetFont(SizedFont(kProgramFontFace, 10, 4));
    canvas.TextOut(7, 8, "N = 28");

    const auto& ops = canvas.Ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, CanvasOp::Kind::Rectangle);
    EXPECT_EQ(ops[0].pen, thick);
    EXPECT_EQ(ops[0].brush.colour, (Rgb{255, 255, 128}));
    // Line has no kind of its own: it is recorded as a polyline of two points.
    EXPECT_EQ(ops[1].kind, CanvasOp::Kind::Polyline);
    EXPECT_EQ(ops[1].points, (std::vector<Point>{{0, 5}, {100, 5}}));
    EXPECT_TRUE(ops[1].pen.geometric);
    // The fill was given with top 30 and bottom 20; it is recorded with the edges swapped into
    // order.
    EXPECT_EQ(canvas.FillsOf(Rgb{255, 0, 0}), (std::vector<Rect>{{5, 20, 10, 30}}));
    const CanvasOp* text = canvas.FindText("N = 28");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->colour, kWhite);
    // TextOut gets no rectangle, so the op's one is measured from the text: 6 bytes of 4 pixels
    // take 7 to 31, and the 10-pixel height takes 8 to 18.
    EXPECT_EQ(text->rect, (Rect{7, 8, 31, 18}));
    EXPECT_EQ(canvas.FindTextContaining("= 2"), text);
    // FindText wants the whole text, so a mere prefix finds nothing.
    EXPECT_EQ(canvas.FindText("N = 2"), nullptr);
}

TEST(RecordingCanvasTest, DrawTextRecordsLayoutAndCalcRectDrawsNothing)
{
    RecordingCanvas canvas;
    canvas.SetFont(SizedFont(kProgramFontFace, 24, 8));
    // DT_CALCRECT writes its result back into this rectangle, so it must be a variable; the later
    // calls can pass temporaries.
    Rect measured{0, 0, 0, 0};
    EXPECT_EQ(canvas.DrawText("Sn", measured, DT_CALCRECT | DT_SINGLELINE | DT_NOCLIP), 24);
    EXPECT_EQ(measured, (Rect{0, 0, 16, 24}));
    EXPECT_TRUE(canvas.Ops().empty());

    const unsigned flags = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    canvas.DrawText("Parity (Z,N) : all", Rect{0, 0, 240, 48}, flags);
    ASSERT_EQ(canvas.Ops().size(), 1u);
    const CanvasOp& op = canvas.Ops()[0];
    EXPECT_EQ(op.flags, flags);
    // The op keeps the rectangle the caller passed, not the extent of the text; where the text
    // really lands is in the layout.
    EXPECT_EQ(op.rect, (Rect{0, 0, 240, 48}));
    ASSERT_EQ(op.layout.lines.size(), 1u);
    EXPECT_EQ(op.layout.lines[0].origin, (Point{48, 12}));       // (240 - 18 * 8) / 2, (48 - 24) / 2
    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"Parity (Z,N) : all"}));

    canvas.DrawText("", Rect{0, 0, 10, 10}, DT_CENTER);           // nothing to draw
    EXPECT_EQ(canvas.Ops().size(), 1u);
}

}  // namespace
}  // namespace vtr
