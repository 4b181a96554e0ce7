// The same small picture drawn through WxCanvas into a bitmap and through RecordingCanvas: the
// pixels of the bitmap must be where the recorded primitives say, with GDI's edge rules.
#include "platform/WxCanvas.h"
#include "platform/core/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <functional>
#include <string>
#include <vector>

namespace vtr {
namespace {

constexpr Rgb kBackground{0, 0, 128};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kYellow{255, 255, 128};
constexpr Rgb kGreen{0, 255, 0};

// Draws through a WxCanvas on a fresh bitmap and returns the picture.
wxImage Render(int width, int height, const std::function<void(Canvas&)>& draw)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        WxCanvas canvas(dc);
        draw(canvas);
    }
    return bitmap.ConvertToImage();
}

Rgb PixelAt(const wxImage& image, int x, int y)
{
    return Rgb{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

void DrawSample(Canvas& canvas)
{
    const Size size = canvas.SurfaceSize();
    canvas.FillRect(Rect{0, 0, size.width, size.height}, kBackground);
    canvas.FillRect(Rect{10, 30, 20, 20}, kRed);                  // a chart cell, top below bottom
    canvas.SetPen(Pen{kBlack, 2, PenStyle::Solid, false});
    canvas.SetBrush(Brush::Solid(kYellow));
    canvas.Rectangle(Rect{40, 10, 80, 40});
    canvas.SetPen(Pen{kWhite, 1, PenStyle::Solid, false});
    canvas.Polyline({{10, 60}, {50, 60}, {50, 80}});
    canvas.SetBrush(Brush::Hollow());
    canvas.SetPen(Pen{kGreen, 1, PenStyle::Solid, false});
    canvas.Rectangle(Rect{90, 10, 100, 20});
    canvas.SetTextColour(kWhite);
    canvas.SetFont(SizedFont(kProgramFontFace, 16));
    canvas.DrawText("Fe", Rect{60, 50, 120, 90}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

TEST(WxCanvasPixelTest, PixelsAgreeWithTheRecordedPrimitives)
{
    const wxImage image = Render(130, 100, DrawSample);
    RecordingCanvas recorder(Size{130, 100});
    DrawSample(recorder);
    const auto& ops = recorder.Ops();
    ASSERT_EQ(ops.size(), 6u);

    // FillRect: inclusive left/top, exclusive right/bottom, from a rectangle given upside down.
    ASSERT_EQ(ops[1].kind, CanvasOp::Kind::FillRect);
    const Rect cell = ops[1].rect;
    EXPECT_EQ(cell, (Rect{10, 20, 20, 30}));
    EXPECT_EQ(PixelAt(image, cell.left, cell.top), kRed);
    EXPECT_EQ(PixelAt(image, cell.right - 1, cell.bottom - 1), kRed);
    EXPECT_EQ(PixelAt(image, cell.right, cell.top), kBackground);
    EXPECT_EQ(PixelAt(image, cell.left, cell.bottom), kBackground);
    EXPECT_EQ(PixelAt(image, cell.left - 1, cell.top - 1), kBackground);

    // Rectangle: a 2-pixel outline inside the rectangle, the brush inside it, nothing outside.
    ASSERT_EQ(ops[2].kind, CanvasOp::Kind::Rectangle);
    const Rect box = ops[2].rect;
    const Rgb pen = ops[2].pen.colour;
    const Rgb brush = ops[2].brush.colour;
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(PixelAt(image, box.left + d, 25), pen) << d;
        EXPECT_EQ(PixelAt(image, box.right - 1 - d, 25), pen) << d;
        EXPECT_EQ(PixelAt(image, 60, box.top + d), pen) << d;
        EXPECT_EQ(PixelAt(image, 60, box.bottom - 1 - d), pen) << d;
    }
    EXPECT_EQ(PixelAt(image, box.left + 2, box.top + 2), brush);
    EXPECT_EQ(PixelAt(image, box.right - 3, box.bottom - 3), brush);
    EXPECT_EQ(PixelAt(image, box.right, 25), kBackground);
    EXPECT_EQ(PixelAt(image, 60, box.bottom), kBackground);
    EXPECT_EQ(PixelAt(image, box.left - 1, 25), kBackground);

    // Polyline: 1-pixel segments on the points' own rows and columns; the last point is left out.
    ASSERT_EQ(ops[3].kind, CanvasOp::Kind::Polyline);
    const auto& points = ops[3].points;
    for (int x = points[0].x; x < points[1].x; ++x)
        EXPECT_EQ(PixelAt(image, x, points[0].y), kWhite) << x;
    for (int y = points[1].y; y < points[2].y; ++y)
        EXPECT_EQ(PixelAt(image, points[1].x, y), kWhite) << y;
    EXPECT_EQ(PixelAt(image, points[0].x, points[0].y - 1), kBackground);
    EXPECT_EQ(PixelAt(image, points[0].x, points[0].y + 1), kBackground);
    EXPECT_EQ(PixelAt(image, points[2].x, points[2].y), kBackground);

    // Hollow rectangle: the 1-pixel outline only.
    const Rect frame = ops[4].rect;
    EXPECT_EQ(PixelAt(image, frame.left, frame.top), kGreen);
    EXPECT_EQ(PixelAt(image, frame.right - 1, frame.bottom - 1), kGreen);
    EXPECT_EQ(PixelAt(image, frame.left + 3, frame.top + 3), kBackground);
    EXPECT_EQ(PixelAt(image, frame.right, frame.bottom), kBackground);

    // Centred text: white ink inside its rectangle, around the middle, and none beyond it.
    const Rect textBox = ops[5].rect;
    int inkLeft = image.GetWidth(), inkRight = -1, inkTop = image.GetHeight(), inkBottom = -1;
    for (int y = textBox.top - 5; y < textBox.bottom + 5; ++y) {
        for (int x = textBox.left - 5; x < std::min(image.GetWidth(), textBox.right + 5); ++x) {
            if (PixelAt(image, x, y) != kBackground) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    ASSERT_GE(inkRight, inkLeft) << "no text drawn";
    EXPECT_GE(inkLeft, textBox.left);
    EXPECT_LT(inkRight, textBox.right);
    const int middleX = (textBox.left + textBox.right) / 2;
    const int middleY = (textBox.top + textBox.bottom) / 2;
    EXPECT_NEAR((inkLeft + inkRight) / 2, middleX, 3);
    EXPECT_NEAR((inkTop + inkBottom) / 2, middleY, 4);
}

TEST(WxCanvasPixelTest, StyledGeometricPenLeavesGapsAndWidePlainPenIsSolid)
{
    auto countLit = [](const wxImage& image, int y) {
        int lit = 0;
        for (int x = 0; x < 100; ++x)
            lit += PixelAt(image, x, y) == kWhite ? 1 : 0;
        return lit;
    };
    auto line = [](Pen pen) {
        return Render(100, 20, [pen](Canvas& canvas) {
            canvas.FillRect(Rect{0, 0, 100, 20}, kBackground);
            canvas.SetPen(pen);
            canvas.Line(Point{0, 10}, Point{100, 10});
        });
    };
    const wxImage dotted = line(Pen{kWhite, 2, PenStyle::Dot, true});
    const wxImage dashed = line(Pen{kWhite, 2, PenStyle::Dash, true});
    const wxImage plain = line(Pen{kWhite, 2, PenStyle::Dash, false});
    EXPECT_GT(countLit(dotted, 10), 10);
    EXPECT_LT(countLit(dotted, 10), 90);
    EXPECT_GT(countLit(dashed, 10), 30);
    EXPECT_LT(countLit(dashed, 10), 95);
    EXPECT_EQ(countLit(plain, 10), 100);
    EXPECT_EQ(countLit(plain, 9) + countLit(plain, 11), 100);   // two pixels wide
}

// A wide frame drawn as one closed polyline (the regional chart's 5-pixel red current-cell
// frame) used to miss a 2 x 2 block at the corner where its path starts and ends: square
// ends do not cover the corner that a join covers. With GDI's round ends and joins the four
// corners are alike.
TEST(WxCanvasPixelTest, ClosedWidePolylineHasNoNotchWhereItStartsAndEnds)
{
    constexpr int L = 20, T = 20, R = 60, B = 50;
    const wxImage image = Render(80, 70, [](Canvas& canvas) {
        canvas.FillRect(Rect{0, 0, 80, 70}, kBackground);
        canvas.SetPen(Pen{kRed, 5, PenStyle::Solid, false});
        canvas.Polyline({{L, T}, {R, T}, {R, B}, {L, B}, {L, T}});
    });
    // The pixels around each corner, seen as from the top-left corner (mirrored), are the same.
    auto around = [&](int cx, int cy, int sx, int sy) {
        std::string pattern;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                pattern += PixelAt(image, cx + sx * dx, cy + sy * dy) == kRed ? '#' : '.';
        return pattern;
    };
    const std::string start = around(L, T, 1, 1);
    EXPECT_EQ(PixelAt(image, L - 1, T - 1), kRed);
    EXPECT_EQ(PixelAt(image, L - 2, T - 1), kRed);
    EXPECT_EQ(PixelAt(image, L - 1, T - 2), kRed);
    EXPECT_EQ(start, around(R, T, -1, 1)) << "top right";
    EXPECT_EQ(start, around(R, B, -1, -1)) << "bottom right";
    EXPECT_EQ(start, around(L, B, 1, -1)) << "bottom left";
}

// The picture of cairo's own stroke of a polyline in a two-pixel pen with GDI's round ends and
// joins, drawn on the DC without the canvas.
wxImage StrokedByCairo(int width, int height, const std::vector<Point>& points, Rgb colour)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(kBackground.r, kBackground.g, kBackground.b)));
        dc.Clear();
        if (wxGraphicsContext* gc = dc.GetGraphicsContext())
            gc->SetAntialiasMode(wxANTIALIAS_NONE);
        wxPen pen(wxColour(colour.r, colour.g, colour.b), 2, wxPENSTYLE_SOLID);
        pen.SetCap(wxCAP_ROUND);
        pen.SetJoin(wxJOIN_ROUND);
        dc.SetPen(pen);
        std::vector<wxPoint> wxpoints;
        for (const Point& p : points)
            wxpoints.emplace_back(p.x, p.y);
        dc.DrawLines(static_cast<int>(wxpoints.size()), wxpoints.data());
    }
    return bitmap.ConvertToImage();
}

// Polylines of horizontal and vertical segments in a solid two-pixel pen (cell frames, magic
// lines) are filled as boxes rather than stroked: every pixel is the one cairo's stroke gives.
TEST(WxCanvasPixelTest, RectilinearTwoPixelPolylineHasThePixelsOfTheStroke)
{
    struct Case {
        const char* name;
        std::vector<Point> points;
    };
    const Case cases[] = {
        {"closed cell frame", {{10, 10}, {40, 10}, {40, 30}, {10, 30}, {10, 10}}},
        {"open frame drawn downward", {{10, 10}, {10, 30}, {40, 30}, {40, 10}}},
        {"ground part's two edges", {{5, 40}, {30, 40}, {30, 20}}},
        {"horizontal line", {{3, 25}, {57, 25}}},
        {"vertical line drawn upward", {{30, 45}, {30, 2}}},
        {"back over itself", {{10, 20}, {40, 20}, {25, 20}}},
        {"a point repeated inside", {{10, 10}, {20, 10}, {20, 10}, {20, 30}}},
        {"one-pixel steps", {{10, 10}, {11, 10}, {11, 11}, {12, 11}, {12, 12}}},
        {"on the picture's edges", {{0, 0}, {59, 0}, {59, 49}, {0, 49}}},
        {"a diagonal, stroked", {{5, 5}, {50, 40}, {50, 10}}},
    };
    constexpr int kWidth = 60;
    constexpr int kHeight = 50;
    for (const Case& c : cases) {
        const wxImage expected = StrokedByCairo(kWidth, kHeight, c.points, kRed);
        const wxImage drawn = Render(kWidth, kHeight, [&](Canvas& canvas) {
            canvas.FillRect(Rect{0, 0, kWidth, kHeight}, kBackground);
            canvas.SetPen(Pen{kRed, 2, PenStyle::Solid, false});
            canvas.Polyline(c.points);
        });
        int differing = 0;
        std::string first;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (PixelAt(drawn, x, y) == PixelAt(expected, x, y))
                    continue;
                if (differing++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        EXPECT_EQ(differing, 0) << c.name << ": first at " << first;
    }
}

TEST(WxCanvasPixelTest, FilledPolygonAndEllipseStayInsideTheirBounds)
{
    const wxImage image = Render(60, 40, [](Canvas& canvas) {
        canvas.FillRect(Rect{0, 0, 60, 40}, kBackground);
        canvas.SetPen(Pen{kRed, 1, PenStyle::Solid, false});
        canvas.SetBrush(Brush::Solid(kGreen));
        canvas.Polygon({{5, 5}, {25, 5}, {25, 25}, {5, 25}});
        canvas.Ellipse(Rect{30, 5, 50, 25});
    });
    EXPECT_EQ(PixelAt(image, 15, 15), kGreen);
    EXPECT_EQ(PixelAt(image, 40, 15), kGreen);
    EXPECT_EQ(PixelAt(image, 30, 5), kBackground);                 // ellipse corner
    EXPECT_EQ(PixelAt(image, 15, 30), kBackground);
    EXPECT_EQ(PixelAt(image, 51, 15), kBackground);
}

}  // namespace
}  // namespace vtr
