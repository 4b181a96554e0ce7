#pragma once
// Puts back the canvas's pen, brush, font and text colour when a drawing routine returns, as
// a drawing that selects its own GDI objects restores the old ones.

#include "platform/core/Canvas.h"

namespace vtr {

class CanvasStateGuard {
public:
    explicit CanvasStateGuard(Canvas& canvas)
        : m_canvas(canvas),
          m_pen(canvas.CurrentPen()),
          m_brush(canvas.CurrentBrush()),
          m_font(canvas.CurrentFont()),
          m_text(canvas.TextColour())
    {
    }
    ~CanvasStateGuard()
    {
        m_canvas.SetPen(m_pen);
        m_canvas.SetBrush(m_brush);
        m_canvas.SetFont(m_font);
        m_canvas.SetTextColour(m_text);
    }
    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

private:
    Canvas& m_canvas;
    Pen m_pen;
    Brush m_brush;
    FontSpec m_font;
    Rgb m_text;
};

}  // namespace vtr
