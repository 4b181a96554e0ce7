// WxCanvas text: real fonts measured, heights kept, nominal widths honoured by scaling, the
// program font's symbol codes, and clipping.
#include "platform/WxCanvas.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <functional>

namespace vtr {
namespace {

// Checks the text output of the wx canvas against real fonts, by measuring and by looking at
// pixels. Measuring tests use the fixture's own canvas; drawing tests pass a callback to Render,
// which paints black text on a white bitmap and returns it as an image. InkOf then reduces that
// image to the bounds of its dark pixels, and SamePixels compares two images whole. The limits are
// mostly ranges rather than exact widths, because glyph shapes depend on the installed fonts.
constexpr Rgb kBackground{255, 255, 255};

// Starts inverted, so the first dark pixel sets all four edges through min and max. An image
// without ink keeps right at -1, which is what Any() tests. The edges are inclusive pixel
// positions.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Any() const { return right >= 0; }
};

wxImage Render(int width, int height, const std::function<void(Canvas&)>& draw)
{
    wxBitmap bitmap(width, height, 24);
    {
        // The inner scope destroys the canvas and then the DC, which releases the bitmap before it
        // is converted to an image.
        wxMemoryDC dc(bitmap);
        WxCanvas canvas(dc);
        canvas.FillRect(Rect{0, 0, width, height}, kBackground);
        canvas.SetTextColour(kBlack);
        draw(canvas);
    }
    return bitmap.ConvertToImage();
}

Ink InkOf(const wxImage& image)
{
    Ink ink;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // On a white ground with black text, red alone tells ink from paper; the faint edge
            // pixels of smoothed glyphs, at 160 or more, are left out.
            if (image.GetRed(x, y) < 160) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
    return a.GetSize() == b.GetSize() && std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

class WxCanvasTextTest : public testing::Test {
protected:
    // Declaration order matters: the DC draws into the bitmap and the canvas into the DC, so each
    // must be built after, and destroyed before, the one it uses.
    wxBitmap m_bitmap{200, 100, 24};
    wxMemoryDC m_dc{m_bitmap};
    WxCanvas m_canvas{m_dc};
};

TEST_F(WxCanvasTextTest, MeasuresRealTextWithTheAskedLineHeight)
{
    for (const char* face : {kProgramFontFace, "Impact", "Arial", "Comic Sans MS", "Verdana", "MS Shell Dlg"}) {
        m_canvas.SetFont(SizedFont(face, 24));
        EXPECT_EQ(m_canvas.LineHeight(), 24) << face;
        const Size one = m_canvas.MeasureText("Fe");
        const Size two = m_canvas.MeasureText("FeFe");
        EXPECT_GT(one.width, 0) << face;
        EXPECT_EQ(one.height, 24) << face;
        EXPECT_GT(two.width, one.width) << face;
    }
    m_canvas.SetFont(PointFont(kProgramFontFace, 250));
    EXPECT_GE(m_canvas.LineHeight(), 36);
    EXPECT_LT(m_canvas.LineHeight(), 50);
    // Code page 1252 bytes are measured as their characters, not as invalid text.
    m_canvas.SetFont(SizedFont("Arial", 20));
    EXPECT_GT(m_canvas.MeasureText("Nucl\xE9ides").width, m_canvas.MeasureText("Nucl").width);
}

TEST_F(WxCanvasTextTest, FittingByMeasuringFillsTheBox)
{
    // The regional chart's fitting: measure in a font of width 1, then ask for the width that
    // makes the text as wide as the box.
    const Rect box{20, 10, 100, 40};
    const char* text = "Fe";
    m_canvas.SetFont(SizedFont("Impact", box.Height(), 1));
    Rect measured{0, 0, 0, 0};
    m_canvas.DrawText(text, measured, DT_CALCRECT | DT_SINGLELINE | DT_NOCLIP);
    const int m = std::max(2, measured.Width());
    // Rounded down so that the text cannot outgrow the box. The box is 80 wide: if the text
    // measured 7 at width 1, the width would be 80 / 7 = 11 and the text about 77, within the
    // limits checked below, above 80 - 7 = 73 and at most 80.
    const int width = static_cast<int>(static_cast<float>(box.Width()) / static_cast<float>(m));
    const FontSpec fitted = SizedFont("Impact", box.Height(), width);
    m_canvas.SetFont(fitted);
    const Size size = m_canvas.MeasureText(text);
    EXPECT_LE(size.width, box.Width());
    EXPECT_GT(size.width, box.Width() - m);

    const Ink ink = InkOf(Render(120, 50, [&](Canvas& canvas) {
        canvas.SetFont(fitted);
        canvas.DrawText(text, box, DT_CENTER | DT_NOCLIP);
    }));
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.left, box.left - 1);
    EXPECT_LE(ink.right, box.right);
    EXPECT_GE(ink.right - ink.left + 1, box.Width() * 3 / 4);    // the glyphs were widened
    EXPECT_GE(ink.top, box.top);
    EXPECT_LT(ink.bottom, box.bottom);
}

TEST_F(WxCanvasTextTest, NominalWidthNarrowsAWideFaceToItsLayout)
{
    // The information page's title: positions assume 13 pixels a character.
    const FontSpec title = SizedFont("Impact", 50, 13);
    const Ink ink = InkOf(Render(200, 80, [&](Canvas& canvas) {
        canvas.SetFont(title);
        canvas.TextOut(10, 10, "56Fe");
    }));
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.left, 10);
    // Four characters of 13 pixels from x = 10 end at 62.
    EXPECT_LE(ink.right, 10 + 4 * 13);
    EXPECT_GE(ink.bottom - ink.top, 25);                            // the height is kept
}

TEST_F(WxCanvasTextTest, SymbolCodesApplyOnlyInTheProgramFont)
{
    auto draw = [](const char* face, const char* text) {
        return Render(60, 40, [=](Canvas& canvas) {
            canvas.SetFont(SizedFont(face, 30));
            canvas.TextOut(5, 5, text);
        });
    };
    // Both faces are the same installed sans: plain letters look alike, 0xED is alpha in one
    // and i-acute in the other.
    EXPECT_TRUE(SamePixels(draw(kProgramFontFace, "A"), draw("Arial", "A")));
    EXPECT_FALSE(SamePixels(draw(kProgramFontFace, "\xED"), draw("Arial", "\xED")));
    EXPECT_TRUE(InkOf(draw(kProgramFontFace, "\xE5\xE3")).Any());
}

TEST_F(WxCanvasTextTest, TextIsClippedToItsRectangleUnlessNoClip)
{
    const Rect narrow{10, 10, 30, 40};
    const char* text = "Neutrons";
    // The rectangle spans x 10 to 30, right edge excluded, so clipped ink ends at 29 at the
    // latest, while the free text must run past 50.
    const Ink clipped = InkOf(Render(200, 50, [&](Canvas& canvas) {
        canvas.SetFont(SizedFont("Arial", 20));
        canvas.DrawText(text, narrow, DT_LEFT);
    }));
    const Ink free = InkOf(Render(200, 50, [&](Canvas& canvas) {
        canvas.SetFont(SizedFont("Arial", 20));
        canvas.DrawText(text, narrow, DT_LEFT | DT_NOCLIP);
    }));
    ASSERT_TRUE(clipped.Any());
    EXPECT_LT(clipped.right, narrow.right);
    EXPECT_GT(free.right, narrow.right + 20);
}

}  // namespace
}  // namespace vtr
