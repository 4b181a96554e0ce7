#pragma once
// DigestCanvas: a Canvas that draws nothing and keeps a 64-bit digest of every primitive and
// every text measurement, each with the drawing state it was made with. A drawing routine run
// twice gives the same digest exactly when it draws the same thing in the same order, so a
// picture kept from one run still holds for the other. Text is measured with the fixed metric
// of RecordingCanvas; the texts measured are part of the digest, so a layout that depends on a
// measurement changes the digest when the measured text changes.

#include "platform/core/Canvas.h"

#include <cstdint>

namespace vtr {

class DigestCanvas : public Canvas {
public:
    explicit DigestCanvas(Size surface) : m_surface(surface) { MixValue(surface.width); MixValue(surface.height); }

    std::uint64_t Digest() const { return m_digest; }

    Size SurfaceSize() const override { return m_surface; }
    void FillRect(const Rect& rect, Rgb colour) override;
    void Rectangle(const Rect& rect) override;
    void Ellipse(const Rect& rect) override;
    using Canvas::Polyline;
    using Canvas::Polygon;
    void Polyline(std::span<const Point> points) override;
    void Polygon(std::span<const Point> points) override;
    void TextOut(int x, int y, std::string_view text) override;
    Size MeasureText(std::string_view text) override;
    int LineHeight() override;

protected:
    void DrawTextLayout(std::string_view text, const Rect& rect, unsigned flags,
                        const TextLayout& layout) override;

private:
    enum class Call : int { FillRect = 1, Rectangle, Ellipse, Polyline, Polygon, TextOut, Measure, DrawText };

    void MixBytes(const void* data, std::size_t size);
    void MixValue(int value) { MixBytes(&value, sizeof value); }
    void MixText(std::string_view text);
    void MixRect(const Rect& r);
    void MixPoints(std::span<const Point> points);
    void MixColour(Rgb c);
    // The call with the state it uses: pen and brush for shapes, font and colour for texts.
    void MixShape(Call call);
    void MixTextState(Call call);

    Size m_surface;
    std::uint64_t m_digest = 14695981039346656037ull;  // FNV-1a offset basis
};

}  // namespace vtr
