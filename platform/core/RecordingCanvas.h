#pragma once
// RecordingCanvas: a Canvas that draws nothing and records every primitive with the state it
// was drawn with, so tests check geometry, colours and texts without fonts or a display.
//
// Fixed text metric: line height = the font height (its magnitude; 16 for 0); character width =
// the font's nominal width when it has one, else half the line height rounded up. Every byte
// counts as one character.

#include "platform/core/Canvas.h"

#include <string>
#include <vector>

namespace vtr {

struct CanvasOp {
    enum class Kind { FillRect, Rectangle, Ellipse, Polyline, Polygon, TextOut, DrawText };
    Kind kind = Kind::FillRect;
    Rect rect;                   // FillRect, Rectangle, Ellipse (normalised); DrawText: as given
    std::vector<Point> points;   // Polyline, Polygon; TextOut: the one point
    Rgb colour;                  // FillRect: the fill; texts: the text colour
    Pen pen;                     // current pen, brush and font when the call was made
    Brush brush;
    FontSpec font;
    std::string text;            // texts: the bytes as given
    unsigned flags = 0;          // DrawText flags
    TextLayout layout;           // texts: where each line was placed
};

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(Size surface = {800, 600}) : m_surface(surface) {}

    static int LineHeightOf(const FontSpec& font);
    static int CharWidthOf(const FontSpec& font);

    const std::vector<CanvasOp>& Ops() const { return m_ops; }
    std::vector<CanvasOp> OpsOf(CanvasOp::Kind kind) const;
    // Texts drawn, in order (TextOut and DrawText).
    std::vector<std::string> Texts() const;
    // The first text drawn that equals / contains `text`; null when none.
    const CanvasOp* FindText(std::string_view text) const;
    const CanvasOp* FindTextContaining(std::string_view text) const;
    // Rectangles filled with FillRect in a colour, in order.
    std::vector<Rect> FillsOf(Rgb colour) const;
    void Clear() { m_ops.clear(); }

    // Canvas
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
    int LineHeight() override { return LineHeightOf(CurrentFont()); }

protected:
    void DrawTextLayout(std::string_view text, const Rect& rect, unsigned flags,
                        const TextLayout& layout) override;

private:
    CanvasOp NewOp(CanvasOp::Kind kind) const;

    Size m_surface;
    std::vector<CanvasOp> m_ops;
};

}  // namespace vtr
