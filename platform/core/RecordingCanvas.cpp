/*
 * Turns each drawing call into a CanvasOp appended to m_ops, which the query methods then search
 * in drawing order. NewOp takes a snapshot of the current pen, brush, font and text colour, and
 * the drawing method adds its own geometry or text before storing the op. Measuring rests on two
 * static functions of the font alone and leaves no op behind.
 */
#include "platform/core/RecordingCanvas.h"

#include <cstdlib>

namespace vtr {

int RecordingCanvas::LineHeightOf(const FontSpec& font)
{
    return font.height == 0 ? 16 : std::abs(font.height);
}

int RecordingCanvas::CharWidthOf(const FontSpec& font)
{
    if (font.width > 0)
        return font.width;
    // Adding 1 rounds the half up: height -13 gives (13 + 1) / 2 = 7, height 16 gives 8. A line
    // height of 1 still gives a width of 1. A negative nominal width also ends up here.
    return (LineHeightOf(font) + 1) / 2;
}

std::vector<CanvasOp> RecordingCanvas::OpsOf(CanvasOp::Kind kind) const
{
    // The result holds copies, so it outlives Clear and later drawing.
    std::vector<CanvasOp> result;
    for (const CanvasOp& op : m_ops) {
        if (op.kind == kind)
            result.push_back(op);
    }
    return result;
}

std::vector<std::string> RecordingCanvas::Texts() const
{
    std::vector<std::string> texts;
    for (const CanvasOp& op : m_ops) {
        if (op.kind == CanvasOp::Kind::TextOut || op.kind == CanvasOp::Kind::DrawText)
            texts.push_back(op.text);
    }
    return texts;
}

// The pointer leads into m_ops, so it holds only until the next recorded call or Clear.
const CanvasOp* RecordingCanvas::FindText(std::string_view text) const
{
    for (const CanvasOp& op : m_ops) {
        if ((op.kind == CanvasOp::Kind::TextOut || op.kind == CanvasOp::Kind::DrawText) && op.text == text)
            return &op;
    }
    return nullptr;
}

const CanvasOp* RecordingCanvas::FindTextContaining(std::string_view text) const
{
    for (const CanvasOp& op : m_ops) {
        if ((op.kind == CanvasOp::Kind::TextOut || op.kind == CanvasOp::Kind::DrawText) &&
            op.text.find(text) != std::string::npos)
            return &op;
    }
    return nullptr;
}

std::vector<Rect> RecordingCanvas::FillsOf(Rgb colour) const
{
    std::vector<Rect> rects;
    for (const CanvasOp& op : m_ops) {
        if (op.kind == CanvasOp::Kind::FillRect && op.colour == colour)
            rects.push_back(op.rect);
    }
    return rects;
}

CanvasOp RecordingCanvas::NewOp(CanvasOp::Kind kind) const
{
    // State is copied by value, so selecting another pen or font later leaves recorded ops
    // unchanged.
    CanvasOp op;
    op.kind = kind;
    op.pen = CurrentPen();
    op.brush = CurrentBrush();
    op.font = CurrentFont();
    op.colour = TextColour();
    return op;
}

void RecordingCanvas::FillRect(const Rect& rect, Rgb colour)
{
    CanvasOp op = NewOp(CanvasOp::Kind::FillRect);
    op.rect = rect.Normalized();
    // Replaces the text colour that NewOp put there; FillsOf compares against this value.
    op.colour = colour;
    m_ops.push_back(std::move(op));
}

void RecordingCanvas::Rectangle(const Rect& rect)
{
    CanvasOp op = NewOp(CanvasOp::Kind::Rectangle);
    op.rect = rect.Normalized();
    m_ops.push_back(std::move(op));
}

void RecordingCanvas::Ellipse(const Rect& rect)
{
    CanvasOp op = NewOp(CanvasOp::Kind::Ellipse);
    op.rect = rect.Normalized();
    m_ops.push_back(std::move(op));
}

void RecordingCanvas::Polyline(std::span<const Point> points)
{
    CanvasOp op = NewOp(CanvasOp::Kind::Polyline);
    op.points.assign(points.begin(), points.end());
    m_ops.push_back(std::move(op));
}

void RecordingCanvas::Polygon(std::span<const Point> points)
{
    CanvasOp op = NewOp(CanvasOp::Kind::Polygon);
    op.points.assign(points.begin(), points.end());
    m_ops.push_back(std::move(op));
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text)
{
    CanvasOp op = NewOp(CanvasOp::Kind::TextOut);
    op.points.push_back(Point{x, y});
    op.text = std::string(text);
    // For "abc" at (10, 20) in a font of height 16 and width 0, the width is 24 and the rect
    // becomes (10, 20, 34, 36). The layout gets the same box with a single line, so TextOut and
    // DrawText ops can be checked the same way.
    const int width = MeasureText(text).width;
    op.rect = Rect{x, y, x + width, y + LineHeight()};
    op.layout.lines.push_back(TextLine{op.text, Point{x, y}, width});
    op.layout.bounds = op.rect;
    op.layout.height = LineHeight();
    m_ops.push_back(std::move(op));
}

Size RecordingCanvas::MeasureText(std::string_view text)
{
    const FontSpec& font = CurrentFont();
    return Size{CharWidthOf(font) * static_cast<int>(text.size()), LineHeightOf(font)};
}

void RecordingCanvas::DrawTextLayout(std::string_view text, const Rect& rect, unsigned flags,
                                     const TextLayout& layout)
{
    CanvasOp op = NewOp(CanvasOp::Kind::DrawText);
    // The box stays as the caller gave it, not normalised; the places of the lines are in the
    // layout.
    op.rect = rect;
    op.text = std::string(text);
    op.flags = flags;
    op.layout = layout;
    m_ops.push_back(std::move(op));
}

}  // namespace vtr
