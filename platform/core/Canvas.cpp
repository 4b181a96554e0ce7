/*
 * Implements DrawText on top of the subclass: its MeasureText supplies the widths for LayoutText,
 * and its DrawTextLayout draws the lines.
 */
#include "platform/core/Canvas.h"

namespace vtr {

int Canvas::DrawText(std::string_view text, Rect& rect, unsigned flags)
{
    const int lineHeight = LineHeight();
    TextLayout layout = LayoutText(
        text, rect, flags, [this](std::string_view line) { return MeasureText(line).width; }, lineHeight);
    if (flags & DT_CALCRECT) {
        rect = layout.bounds;
        return layout.height;
    }
    if (!layout.lines.empty())
        DrawTextLayout(text, rect, flags, layout);
    return layout.height;
}

int Canvas::DrawText(std::string_view text, const Rect& rect, unsigned flags)
{
    Rect copy = rect;
    // With DT_CALCRECT the measured rectangle stays in the copy; the caller gets just the height.
    return DrawText(text, copy, flags);
}

std::unique_ptr<CanvasLayer> Canvas::CreateLayer(Size)
{
    return nullptr;
}

void Canvas::DrawLayer(const CanvasLayer&, const Rect&) {}

}  // namespace vtr
