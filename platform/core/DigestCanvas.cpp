/*
 * Folds drawing calls and text measurements into one 64-bit FNV-1a hash instead of painting or
 * storing them. A call first mixes its own number, then the pen and brush or the font and text
 * colour in force, and last its arguments. All of it ends in MixBytes, which updates the shared
 * m_digest, so the order of calls counts as well as their content. Text sizes come from the static
 * metric of RecordingCanvas, so both canvases measure alike.
 */
#include "platform/core/DigestCanvas.h"

#include "platform/core/RecordingCanvas.h"

namespace vtr {

void DigestCanvas::MixBytes(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        m_digest ^= bytes[i];
        m_digest *= 1099511628211ull;  // FNV-1a prime
    }
}

void DigestCanvas::MixText(std::string_view text)
{
    // The length goes in first to keep neighbouring texts apart: "ab" then "c" would otherwise
    // feed the same bytes as "a" then "bc". An empty text still adds its length.
    MixValue(static_cast<int>(text.size()));
    MixBytes(text.data(), text.size());
}

void DigestCanvas::MixRect(const Rect& r)
{
    const int values[] = {r.left, r.top, r.right, r.bottom};
    MixBytes(values, sizeof values);
}

void DigestCanvas::MixColour(Rgb c)
{
    const unsigned char values[] = {c.r, c.g, c.b};
    MixBytes(values, sizeof values);
}

void DigestCanvas::MixShape(Call call)
{
    MixValue(static_cast<int>(call));
    const Pen& pen = CurrentPen();
    MixColour(pen.colour);
    // Copied into plain ints so that only the values are hashed, never padding bytes of the
    // struct.
    const int penValues[] = {pen.width, static_cast<int>(pen.style), pen.geometric ? 1 : 0};
    MixBytes(penValues, sizeof penValues);
    const Brush& brush = CurrentBrush();
    MixColour(brush.colour);
    MixValue(brush.hollow ? 1 : 0);
}

void DigestCanvas::MixTextState(Call call)
{
    MixValue(static_cast<int>(call));
    const FontSpec& font = CurrentFont();
    MixText(font.face);
    const int fontValues[] = {font.height, font.width, font.weight, font.italic ? 1 : 0,
                              font.underline ? 1 : 0};
    MixBytes(fontValues, sizeof fontValues);
    MixColour(TextColour());
}

void DigestCanvas::FillRect(const Rect& rect, Rgb colour)
{
    MixValue(static_cast<int>(Call::FillRect));
    // Normalised first, so (10, 5, 0, 0) and (0, 0, 10, 5) hash alike. Pen and brush stay out
    // because the colour arrives as an argument.
    MixRect(rect.Normalized());
    MixColour(colour);
}

void DigestCanvas::Rectangle(const Rect& rect)
{
    MixShape(Call::Rectangle);
    MixRect(rect.Normalized());
}

void DigestCanvas::Ellipse(const Rect& rect)
{
    MixShape(Call::Ellipse);
    MixRect(rect.Normalized());
}

void DigestCanvas::MixPoints(std::span<const Point> points)
{
    // The count marks where the points end and the next call begins.
    MixValue(static_cast<int>(points.size()));
    for (const Point& p : points) {
        MixValue(p.x);
        MixValue(p.y);
    }
}

void DigestCanvas::Polyline(std::span<const Point> points)
{
    MixShape(Call::Polyline);
    MixPoints(points);
}

void DigestCanvas::Polygon(std::span<const Point> points)
{
    MixShape(Call::Polygon);
    MixPoints(points);
}

void DigestCanvas::TextOut(int x, int y, std::string_view text)
{
    MixTextState(Call::TextOut);
    MixValue(x);
    MixValue(y);
    MixText(text);
}

Size DigestCanvas::MeasureText(std::string_view text)
{
    MixTextState(Call::Measure);
    MixText(text);
    const FontSpec& font = CurrentFont();
    // With height 16 and width 0 a character is 8 wide, so "abcde" measures 40 x 16.
    return Size{RecordingCanvas::CharWidthOf(font) * static_cast<int>(text.size()),
                RecordingCanvas::LineHeightOf(font)};
}

int DigestCanvas::LineHeight()
{
    return RecordingCanvas::LineHeightOf(CurrentFont());
}

void DigestCanvas::DrawTextLayout(std::string_view text, const Rect& rect, unsigned flags,
                                  const TextLayout&)
{
    // Where the lines land follows from the text, the box, the flags and the font.
    MixTextState(Call::DrawText);
    MixRect(rect);
    MixValue(static_cast<int>(flags));
    MixText(text);
}

}  // namespace vtr
