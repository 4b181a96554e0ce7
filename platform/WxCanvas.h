#pragma once
// WxCanvas: the Canvas over any wxDC (the view's back buffer, a window, a printer page, a
// capture bitmap). Shapes are drawn without antialiasing so that fills, rectangles and lines
// land on the same pixels as their GDI counterparts. Text is converted from code page 1252 (or
// the program font's symbol codes) to Unicode here, at the edge.

#include "platform/core/Canvas.h"

#include <map>
#include <string>
#include <tuple>

#include <wx/dc.h>
#include <wx/font.h>

namespace vtr {

class WxCanvas : public Canvas {
public:
    // `surface` is the size of the picture in the DC's logical units (the client size when
    // printing through a mapping); without it, the DC's own size.
    WxCanvas(wxDC& dc, Size surface);
    explicit WxCanvas(wxDC& dc);
    ~WxCanvas() override;
    WxCanvas(const WxCanvas&) = delete;
    WxCanvas& operator=(const WxCanvas&) = delete;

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
    struct LoadedFont {
        wxFont font;
        int lineHeight = 0;     // the line height that layouts use
        int glyphHeight = 0;    // the wx font's own character height
        bool symbols = false;   // program font: symbol codes apply
    };
    // A nominal width does not change the wx font (GTK ignores it), so it is not in the key:
    // the fitted texts of a chart, each with its own width, share one font per height.
    using FontKey = std::tuple<std::string, int, int, bool, bool>;

    const LoadedFont& SelectCurrentFont();
    LoadedFont LoadFont(const FontSpec& wanted);
    wxString ToWxText(std::string_view text, const LoadedFont& font) const;
    // Draws one line with its top-left corner at (x, y) in a line box of width `boxWidth`.
    void DrawTextRun(int x, int y, std::string_view text, int boxWidth);
    void ApplyPen();
    void ApplyBrush();

    wxDC& m_dc;
    Size m_surface;
    std::map<FontKey, LoadedFont> m_fonts;
    const LoadedFont* m_selected = nullptr;
    FontSpec m_selectedSpec;
    bool m_restoreAntialias = false;
    int m_savedAntialias = 0;
};

}  // namespace vtr
