#pragma once
// Canvas: the drawing surface every picture is drawn on (the view's back buffer, a printer page,
// a capture bitmap, a test recorder). Coordinates are device pixels with y downwards; rectangles
// have exclusive right and bottom edges (GDI). The calls mirror GDI's (pen and brush selection,
// DrawText flags, edge rules), so a drawing made for a GDI device context carries over call
// for call.
//
// State: like a device context, the canvas holds a current pen, brush, font and text colour,
// used by the calls that follow. Defaults are those of a fresh DC: black 1-pixel solid pen,
// white solid brush, a 16-pixel "MS Shell Dlg" font, black text. Text is always drawn with a
// transparent background.
//
// Text bytes are code page 1252, as the data files hold them. In the "Vantrel-Arial" face the
// bytes 0xE3, 0xE4, 0xE5, 0xE7, 0xEC, 0xED, 0xEE, 0xF1 are the program font's symbols (minus,
// plus, beta, epsilon, deviation sign, alpha, less-or-equal, pi); in other faces they are cp1252.

#include "platform/core/Colour.h"
#include "platform/core/DrawStyle.h"
#include "platform/core/Geometry.h"
#include "platform/core/TextFlags.h"
#include "platform/core/TextLayout.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

namespace vtr {

class Canvas;

// A picture kept between paints, the size of a canvas: drawn once through a canvas of its own,
// then copied, whole or in part, onto the canvas that made it or a later one of the same kind.
class CanvasLayer {
public:
    virtual ~CanvasLayer() = default;
    virtual Size LayerSize() const = 0;
    // What the kept picture takes in memory.
    virtual std::size_t MemoryBytes() const = 0;
    // Draws into the layer: `draw` gets a canvas over it.
    virtual void Paint(const std::function<void(Canvas&)>& draw) = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Size of the drawing surface in pixels (the client area for the view).
    virtual Size SurfaceSize() const = 0;

    // Current drawing state (SelectObject / SetTextColor).
    void SetPen(const Pen& pen) { m_pen = pen; }
    void SetBrush(const Brush& brush) { m_brush = brush; }
    void SetFont(const FontSpec& font) { m_font = font; }
    void SetTextColour(Rgb colour) { m_textColour = colour; }
    const Pen& CurrentPen() const { return m_pen; }
    const Brush& CurrentBrush() const { return m_brush; }
    const FontSpec& CurrentFont() const { return m_font; }
    Rgb TextColour() const { return m_textColour; }

    // Rectangles given to FillRect, Rectangle and Ellipse may have their sides swapped (a cell
    // given with top below bottom); they are normalised first, as GDI does.
    // FillRect: fills left..right-1 x top..bottom-1 with a colour; ignores pen and brush.
    virtual void FillRect(const Rect& rect, Rgb colour) = 0;
    // Rectangle: outline with the current pen drawn inside the rectangle, inside filled with
    // the current brush; the whole shape stays within left..right-1 x top..bottom-1. This
    // differs from GDI, whose PS_SOLID pen centres a wide outline on the border (half of it
    // outside): here a rectangle covers exactly the pixels a FillRect of it would, so boxes
    // and cells abut pixel-exactly and the legend's border keeps its full width at the edge
    // of the client area. With a pen of style None, the brush fills left..right-2 x
    // top..bottom-2, as in GDI.
    virtual void Rectangle(const Rect& rect) = 0;
    // Ellipse inscribed in the rectangle, pen outline and brush fill as Rectangle.
    virtual void Ellipse(const Rect& rect) = 0;
    // Polyline: segments joining the points in order with the current pen; like GDI, the last
    // point itself is not drawn by a 1-pixel pen, and a wider pen has round ends and joins (a
    // closed outline shows no notch where its path starts and ends).
    virtual void Polyline(std::span<const Point> points) = 0;
    void Polyline(std::initializer_list<Point> points) { Polyline(std::span<const Point>(points.begin(), points.size())); }
    void Line(Point from, Point to) { Polyline({from, to}); }
    // Polygon: closed outline with the pen, filled with the brush.
    virtual void Polygon(std::span<const Point> points) = 0;
    void Polygon(std::initializer_list<Point> points) { Polygon(std::span<const Point>(points.begin(), points.size())); }

    // TextOut: one line of text with its top-left corner at (x, y); line ends are not
    // interpreted.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Extent of one line of text in the current font: width x line height. In a font with a
    // nominal width, the width is the number of bytes times that width.
    virtual Size MeasureText(std::string_view text) = 0;
    // Line height of the current font (for a positive font height, that height).
    virtual int LineHeight() = 0;

    // DrawText with the DT_ flags of TextFlags.h (placement rules in TextLayout.h). Returns the
    // height of the text. With DT_CALCRECT nothing is drawn and `rect` becomes the measured
    // rectangle (left and top kept). Without DT_NOCLIP the text is clipped to `rect`.
    int DrawText(std::string_view text, Rect& rect, unsigned flags);
    int DrawText(std::string_view text, const Rect& rect, unsigned flags);

    // A layer of `size` to keep a picture in; null when this canvas keeps none (a printer page,
    // a recorder, a canvas without a cache): the caller then draws directly.
    virtual std::unique_ptr<CanvasLayer> CreateLayer(Size size);
    // Copies `area` of a layer made by a canvas of this kind to the same place here.
    virtual void DrawLayer(const CanvasLayer& layer, const Rect& area);

protected:
    // Draws a text laid out by DrawText (never called with DT_CALCRECT).
    virtual void DrawTextLayout(std::string_view text, const Rect& rect, unsigned flags,
                                const TextLayout& layout) = 0;

private:
    Pen m_pen;
    Brush m_brush;
    FontSpec m_font;
    Rgb m_textColour = kBlack;
};

}  // namespace vtr
