#pragma once
// WxCanvas: the Canvas over any wxDC (the view's back buffer, a window, a printer page, a
// capture bitmap). Shapes are drawn without antialiasing so that fills, rectangles and lines
// land on the same pixels as their GDI counterparts. Text is converted from code page 1252 (or
// the program font's symbol codes) to Unicode here, at the edge.
//
// On a scaled DC (a printed page, a print preview) the texts whose font has a nominal width are
// made as pictures at the device's resolution: the font is chosen for the line's height in
// device pixels and each text measured on the very DC that draws it, so a text fills its box
// whole at every scale.
//
// Given a WxCanvasCache, the canvas keeps its fonts and text pictures there between paints and
// makes layers (CanvasLayer) that later canvases with the same cache copy from; without one it
// keeps them for its own life only and makes no layers (a printer page, a one-off picture).

#include "platform/WxCanvasCache.h"
#include "platform/core/Canvas.h"

#include <memory>
#include <optional>
#include <string>

#include <wx/dc.h>

namespace vtr {

class WxCanvas : public Canvas {
public:
    // `surface` is the size of the picture in the DC's logical units (the client size when
    // printing through a mapping); without it, the DC's own size.
    WxCanvas(wxDC& dc, Size surface, WxCanvasCache* cache = nullptr);
    explicit WxCanvas(wxDC& dc, WxCanvasCache* cache = nullptr);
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
    std::unique_ptr<CanvasLayer> CreateLayer(Size size) override;
    void DrawLayer(const CanvasLayer& layer, const Rect& area) override;

protected:
    void DrawTextLayout(std::string_view text, const Rect& rect, unsigned flags,
                        const TextLayout& layout) override;

private:
    using LoadedFont = WxCanvasCache::LoadedFont;
    using Extent = WxCanvasCache::Extent;

    const LoadedFont& SelectCurrentFont();
    LoadedFont LoadFont(const FontSpec& wanted);
    // The font of `wanted` whose lines are at most `lineHeight` high on `measure`.
    LoadedFont MakeFont(const FontSpec& wanted, int lineHeight, wxDC& measure);
    // The current font at the device's resolution, for lines `lineHeight` device pixels high,
    // measured on the DC while one logical unit is one device pixel.
    const LoadedFont& DeviceFont(const LoadedFont& font, int lineHeight);
    // Puts a loaded font on the DC unless it is there already.
    void PutFontOnDc(const LoadedFont& font);
    Extent NaturalExtent(const LoadedFont& font, std::string_view text, const wxString& wxtext);
    wxBitmap StretchedText(const LoadedFont& font, const wxString& wxtext, int boxWidth, Rgb colour) const;
    wxString ToWxText(std::string_view text, const LoadedFont& font) const;
    // Draws one line with its top-left corner at (x, y) in a line box of width `boxWidth`.
    void DrawTextRun(int x, int y, std::string_view text, int boxWidth);
    // Draws a line in a font with a nominal width, fitted to its box of `boxWidth`: the text
    // itself when its natural width is the box's, else its stretched picture.
    void DrawFittedText(const LoadedFont& font, std::string_view text, const wxString& wxtext,
                        int x, int y, int boxWidth);
    void ApplyPen();
    // A polyline of horizontal and vertical segments in a solid two-pixel pen, filled as boxes;
    // false (nothing drawn) for any other.
    bool FillRectilinearPolyline(std::span<const Point> points);
    void ApplyBrush();

    wxDC& m_dc;
    Size m_surface;
    // Device pixels per logical unit (a printed page or a preview scales its DC).
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    std::unique_ptr<WxCanvasCache> m_ownCache;  // when the owner gives none
    WxCanvasCache& m_cache;
    bool m_keepsLayers;
    const LoadedFont* m_selected = nullptr;
    const LoadedFont* m_onDc = nullptr;
    FontSpec m_selectedSpec;
    // The colour of the fill that FillRect last put on the DC (no pen, a solid brush); nothing
    // once any other pen or brush went on it.
    std::optional<Rgb> m_dcFill;
    bool m_restoreAntialias = false;
    int m_savedAntialias = 0;
};

}  // namespace vtr
