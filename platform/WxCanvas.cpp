#include "platform/WxCanvas.h"

#include "data/Cp1252.h"
#include "platform/core/FontFaces.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

namespace vtr {

namespace {

constexpr int kDefaultFontHeight = 16;

wxColour ToWx(Rgb c)
{
    return wxColour(c.r, c.g, c.b);
}

std::vector<wxPoint> ToWx(std::span<const Point> points)
{
    std::vector<wxPoint> result;
    result.reserve(points.size());
    for (const Point& p : points)
        result.emplace_back(p.x, p.y);
    return result;
}

}  // namespace

// A picture kept in a bitmap; canvases with the same cache draw it and copy from it.
class WxCanvasLayer : public CanvasLayer {
public:
    WxCanvasLayer(Size size, WxCanvasCache& cache)
        : m_bitmap(std::max(1, size.width), std::max(1, size.height)), m_size(size), m_cache(cache)
    {
    }

    Size LayerSize() const override { return m_size; }
    std::size_t MemoryBytes() const override
    {
        return static_cast<std::size_t>(m_bitmap.GetWidth()) *
               static_cast<std::size_t>(m_bitmap.GetHeight()) * 4;
    }
    void Paint(const std::function<void(Canvas&)>& draw) override
    {
        wxMemoryDC dc(m_bitmap);
        WxCanvas canvas(dc, m_size, &m_cache);
        draw(canvas);
    }
    const wxBitmap& Bitmap() const { return m_bitmap; }
    const WxCanvasCache& Cache() const { return m_cache; }

private:
    wxBitmap m_bitmap;
    Size m_size;
    WxCanvasCache& m_cache;
};

WxCanvas::WxCanvas(wxDC& dc, Size surface, WxCanvasCache* cache)
    : m_dc(dc),
      m_surface(surface),
      m_ownCache(cache != nullptr ? nullptr : std::make_unique<WxCanvasCache>()),
      m_cache(cache != nullptr ? *cache : *m_ownCache),
      m_keepsLayers(cache != nullptr)
{
    double userX = 1.0;
    double userY = 1.0;
    double logicalX = 1.0;
    double logicalY = 1.0;
    m_dc.GetUserScale(&userX, &userY);
    m_dc.GetLogicalScale(&logicalX, &logicalY);
    m_scaleX = std::abs(userX * logicalX);
    m_scaleY = std::abs(userY * logicalY);
    // Antialiased edges would spread fills and outlines over neighbouring pixels.
    if (wxGraphicsContext* gc = m_dc.GetGraphicsContext()) {
        m_savedAntialias = gc->GetAntialiasMode();
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
        m_restoreAntialias = true;
    }
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

WxCanvas::WxCanvas(wxDC& dc, WxCanvasCache* cache)
    : WxCanvas(dc, Size{dc.GetSize().x, dc.GetSize().y}, cache)
{
}

WxCanvas::~WxCanvas()
{
    if (m_restoreAntialias) {
        if (wxGraphicsContext* gc = m_dc.GetGraphicsContext())
            gc->SetAntialiasMode(static_cast<wxAntialiasMode>(m_savedAntialias));
    }
}

void WxCanvas::ApplyPen()
{
    m_dcFill.reset();
    const Pen& pen = CurrentPen();
    if (pen.style == PenStyle::None) {
        m_dc.SetPen(*wxTRANSPARENT_PEN);
        return;
    }
    const int width = std::max(1, pen.width);
    wxPenStyle style = wxPENSTYLE_SOLID;
    // A plain pen wider than one pixel draws solid in GDI whatever its style.
    if (pen.geometric || width == 1) {
        if (pen.style == PenStyle::Dash)
            style = wxPENSTYLE_SHORT_DASH;
        else if (pen.style == PenStyle::Dot)
            style = wxPENSTYLE_DOT;
    }
    wxPen wxpen(ToWx(pen.colour), width, style);
    // GDI's wide pens have round ends and joins: a closed frame has no notch at the corner
    // where its path starts and ends. A one-pixel line keeps square ends, so its last point
    // stays undrawn.
    const bool wide = width > 1;
    wxpen.SetCap(wide ? wxCAP_ROUND : wxCAP_BUTT);
    wxpen.SetJoin(wide ? wxJOIN_ROUND : wxJOIN_MITER);
    m_dc.SetPen(wxpen);
}

void WxCanvas::ApplyBrush()
{
    m_dcFill.reset();
    const Brush& brush = CurrentBrush();
    if (brush.hollow)
        m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    else
        m_dc.SetBrush(wxBrush(ToWx(brush.colour)));
}

void WxCanvas::FillRect(const Rect& rect, Rgb colour)
{
    const Rect r = rect.Normalized();
    if (r.IsEmpty())
        return;
    // Fills come in runs of one colour (a cell's frame, a band of cells): a new brush only when
    // the colour changes.
    if (m_dcFill != colour) {
        m_dc.SetPen(*wxTRANSPARENT_PEN);
        m_dc.SetBrush(wxBrush(ToWx(colour)));
        m_dcFill = colour;
    }
    m_dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
}

void WxCanvas::Rectangle(const Rect& rect)
{
    const Rect r = rect.Normalized();
    if (r.IsEmpty())
        return;
    const Pen& pen = CurrentPen();
    const Brush& brush = CurrentBrush();
    if (pen.style == PenStyle::None) {
        if (!brush.hollow)
            FillRect(Rect{r.left, r.top, r.right - 1, r.bottom - 1}, brush.colour);
        return;
    }
    const int width = std::max(1, pen.width);
    if (!brush.hollow)
        FillRect(r, brush.colour);
    const bool solid = pen.style == PenStyle::Solid || (!pen.geometric && width > 1);
    if (solid) {
        // The outline lies inside the rectangle: four bands of the pen's width.
        FillRect(Rect{r.left, r.top, r.right, std::min(r.bottom, r.top + width)}, pen.colour);
        FillRect(Rect{r.left, std::max(r.top, r.bottom - width), r.right, r.bottom}, pen.colour);
        FillRect(Rect{r.left, r.top, std::min(r.right, r.left + width), r.bottom}, pen.colour);
        FillRect(Rect{std::max(r.left, r.right - width), r.top, r.right, r.bottom}, pen.colour);
        return;
    }
    // Styled outline: stroke the path whose band of the pen's width lies inside.
    const int near = width / 2;
    const int far = (width - 1) / 2;
    const Point corners[] = {{r.left + near, r.top + near},
                             {r.right - 1 - far, r.top + near},
                             {r.right - 1 - far, r.bottom - 1 - far},
                             {r.left + near, r.bottom - 1 - far},
                             {r.left + near, r.top + near}};
    ApplyPen();
    std::vector<wxPoint> points = ToWx(corners);
    m_dc.DrawLines(static_cast<int>(points.size()), points.data());
}

void WxCanvas::Ellipse(const Rect& rect)
{
    const Rect r = rect.Normalized();
    if (r.IsEmpty())
        return;
    ApplyPen();
    ApplyBrush();
    m_dc.DrawEllipse(r.left, r.top, r.Width(), r.Height());
}

// A solid two-pixel pen with round ends and joins covers, along a horizontal or vertical
// segment, the segment's box widened by one pixel on every side: a round end or join reaches the
// centres of the 2 x 2 pixels around its point and no other. Cairo fills such boxes many times
// faster than it strokes round joins, and the charts' cell frames and magic lines are all such.
// Only where one logical unit is one pixel and the drawing goes through cairo, whose stroke this
// reproduces.
bool WxCanvas::FillRectilinearPolyline(std::span<const Point> points)
{
    const Pen& pen = CurrentPen();
    const int width = std::max(1, pen.width);
    const bool solid = pen.style == PenStyle::Solid || (!pen.geometric && width > 1);
    if (width != 2 || !solid || m_scaleX != 1.0 || m_scaleY != 1.0 || m_dc.GetGraphicsContext() == nullptr)
        return false;
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (points[k].x != points[k - 1].x && points[k].y != points[k - 1].y)
            return false;
    }
    for (std::size_t k = 1; k < points.size(); ++k) {
        const Point a = points[k - 1];
        const Point b = points[k];
        FillRect(Rect{std::min(a.x, b.x) - 1, std::min(a.y, b.y) - 1, std::max(a.x, b.x) + 1,
                      std::max(a.y, b.y) + 1},
                 pen.colour);
    }
    return true;
}

void WxCanvas::Polyline(std::span<const Point> points)
{
    if (points.size() < 2 || CurrentPen().style == PenStyle::None)
        return;
    if (FillRectilinearPolyline(points))
        return;
    ApplyPen();
    std::vector<wxPoint> wxpoints = ToWx(points);
    m_dc.DrawLines(static_cast<int>(wxpoints.size()), wxpoints.data());
}

void WxCanvas::Polygon(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    ApplyPen();
    ApplyBrush();
    std::vector<wxPoint> wxpoints = ToWx(points);
    m_dc.DrawPolygon(static_cast<int>(wxpoints.size()), wxpoints.data(), 0, 0, wxODDEVEN_RULE);
}

WxCanvas::LoadedFont WxCanvas::LoadFont(const FontSpec& wanted)
{
    const int asked = wanted.height == 0 ? kDefaultFontHeight : wanted.height;
    // A wx pixel size is close to the line height. A GDI character height (negative) is
    // the em height: the line of a sans face is about 1.15 times as high.
    const int lineHeight = asked > 0 ? asked : std::max(1, (-asked * 115 + 50) / 100);
    return MakeFont(wanted, lineHeight, m_dc);
}

WxCanvas::LoadedFont WxCanvas::MakeFont(const FontSpec& wanted, int lineHeight, wxDC& measure)
{
    const InstalledFace face = MapFaceName(wanted.face);
    const int weight = face.bold ? 700 : std::clamp(wanted.weight <= 0 ? 400 : wanted.weight, 1, 1000);
    auto make = [&](int pixels) {
        return wxFont(wxFontInfo(wxSize(0, std::max(1, pixels)))
                          .FaceName(face.family)
                          .Weight(weight)
                          .Italic(wanted.italic)
                          .Underlined(wanted.underline));
    };
    auto charHeight = [&](const wxFont& font) {
        measure.SetFont(font);
        m_onDc = nullptr;
        return static_cast<int>(measure.GetCharHeight());
    };

    LoadedFont loaded;
    loaded.symbols = face.symbolMapping;
    int pixels = lineHeight;
    loaded.font = make(pixels);
    int height = charHeight(loaded.font);
    if (height > lineHeight) {
        pixels = std::max(1, pixels * lineHeight / height);
        loaded.font = make(pixels);
        height = charHeight(loaded.font);
        for (int tries = 0; height > lineHeight && pixels > 1 && tries < 8; ++tries) {
            --pixels;
            loaded.font = make(pixels);
            height = charHeight(loaded.font);
        }
    }
    loaded.glyphHeight = height;
    loaded.lineHeight = lineHeight;
    return loaded;
}

const WxCanvas::LoadedFont& WxCanvas::DeviceFont(const LoadedFont& font, int lineHeight)
{
    const WxCanvasCache::DeviceFontKey key{&font, lineHeight};
    auto it = m_cache.m_deviceFonts.find(key);
    if (it == m_cache.m_deviceFonts.end())
        it = m_cache.m_deviceFonts.emplace(key, MakeFont(CurrentFont(), lineHeight, m_dc)).first;
    return it->second;
}

const WxCanvas::LoadedFont& WxCanvas::SelectCurrentFont()
{
    const FontSpec& wanted = CurrentFont();
    if (m_selected == nullptr || !(m_selectedSpec == wanted)) {
        const WxCanvasCache::FontKey key{wanted.face, wanted.height, wanted.weight, wanted.italic,
                                         wanted.underline, m_scaleX, m_scaleY};
        auto it = m_cache.m_fonts.find(key);
        if (it == m_cache.m_fonts.end())
            it = m_cache.m_fonts.emplace(key, LoadFont(wanted)).first;
        m_selected = &it->second;
        m_selectedSpec = wanted;
    }
    return *m_selected;
}

void WxCanvas::PutFontOnDc(const LoadedFont& font)
{
    if (m_onDc != &font) {
        m_dc.SetFont(font.font);
        m_onDc = &font;
    }
}

wxString WxCanvas::ToWxText(std::string_view text, const LoadedFont& font) const
{
    const std::string utf8 = font.symbols ? SymbolFontToUtf8(text) : Cp1252ToUtf8(text);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

WxCanvas::Extent WxCanvas::NaturalExtent(const LoadedFont& font, std::string_view text,
                                         const wxString& wxtext)
{
    WxCanvasCache::ExtentKey key{&font, std::string(text)};
    auto it = m_cache.m_extents.find(key);
    if (it != m_cache.m_extents.end())
        return it->second;
    PutFontOnDc(font);
    wxCoord width = 0;
    wxCoord height = 0;
    m_dc.GetTextExtent(wxtext, &width, &height);
    const Extent extent{static_cast<int>(width), static_cast<int>(height)};
    m_cache.KeepExtent(std::move(key), extent);
    return extent;
}

int WxCanvas::LineHeight()
{
    return SelectCurrentFont().lineHeight;
}

Size WxCanvas::MeasureText(std::string_view text)
{
    const LoadedFont& font = SelectCurrentFont();
    const int nominalWidth = std::abs(CurrentFont().width);
    if (nominalWidth > 0)
        return Size{static_cast<int>(text.size()) * nominalWidth, font.lineHeight};
    return Size{NaturalExtent(font, text, ToWxText(text, font)).width, font.lineHeight};
}

// The text drawn at its natural width off screen and stretched to `boxWidth`, as a picture in
// the text colour whose alpha is the glyphs' coverage. The text is measured on the DC that
// draws it, so the picture holds every glyph whole.
wxBitmap WxCanvas::StretchedText(const LoadedFont& font, const wxString& wxtext, int boxWidth, Rgb colour) const
{
    wxBitmap coverage(1, 1, 24);
    wxMemoryDC offscreen(coverage);
    offscreen.SetFont(font.font);
    wxCoord width = 0;
    wxCoord height = 0;
    offscreen.GetTextExtent(wxtext, &width, &height);
    if (width <= 0 || height <= 0)
        return wxNullBitmap;
    coverage = wxBitmap(width, height, 24);
    offscreen.SelectObject(coverage);
    offscreen.SetBackground(*wxBLACK_BRUSH);
    offscreen.Clear();
    offscreen.SetFont(font.font);
    offscreen.SetTextForeground(*wxWHITE);
    offscreen.DrawText(wxtext, 0, 0);
    offscreen.SelectObject(wxNullBitmap);

    const wxImage mask = coverage.ConvertToImage().Scale(boxWidth, height, wxIMAGE_QUALITY_HIGH);
    wxImage tinted(boxWidth, height);
    tinted.SetRGB(wxRect(0, 0, boxWidth, height), colour.r, colour.g, colour.b);
    tinted.SetAlpha();
    const unsigned char* level = mask.GetData();
    unsigned char* alpha = tinted.GetAlpha();
    const std::size_t pixels = static_cast<std::size_t>(boxWidth) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < pixels; ++i)
        alpha[i] = level[3 * i];
    return wxBitmap(tinted);
}

namespace {

// For its life, one logical unit of the DC is one device pixel (device origin kept).
class DeviceUnits {
public:
    explicit DeviceUnits(wxDC& dc) : m_dc(dc), m_origin(dc.GetLogicalOrigin())
    {
        m_dc.GetUserScale(&m_userX, &m_userY);
        m_dc.GetLogicalScale(&m_logicalX, &m_logicalY);
        m_dc.SetUserScale(1.0, 1.0);
        m_dc.SetLogicalScale(1.0, 1.0);
        m_dc.SetLogicalOrigin(0, 0);
    }
    ~DeviceUnits()
    {
        m_dc.SetLogicalOrigin(m_origin.x, m_origin.y);
        m_dc.SetLogicalScale(m_logicalX, m_logicalY);
        m_dc.SetUserScale(m_userX, m_userY);
    }
    DeviceUnits(const DeviceUnits&) = delete;
    DeviceUnits& operator=(const DeviceUnits&) = delete;

private:
    wxDC& m_dc;
    wxPoint m_origin;
    double m_userX = 1.0;
    double m_userY = 1.0;
    double m_logicalX = 1.0;
    double m_logicalY = 1.0;
};

}  // namespace

void WxCanvas::DrawFittedText(const LoadedFont& font, std::string_view text, const wxString& wxtext,
                              int x, int y, int boxWidth)
{
    const int top = y + (font.lineHeight - font.glyphHeight) / 2;
    const Rgb colour = TextColour();
    const Extent natural = NaturalExtent(font, text, wxtext);
    if (natural.width <= 0 || natural.height <= 0 || boxWidth <= 0)
        return;
    if (natural.width == boxWidth) {
        PutFontOnDc(font);
        m_dc.SetTextForeground(ToWx(colour));
        m_dc.DrawText(wxtext, x, top);
        return;
    }
    const std::uint32_t colourKey = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
    WxCanvasCache::PictureKey key{&font, std::string(text), boxWidth, colourKey};
    auto it = m_cache.m_pictures.find(key);
    if (it != m_cache.m_pictures.end()) {
        m_dc.DrawBitmap(it->second, x, top, true);
        return;
    }
    const wxBitmap picture = StretchedText(font, wxtext, boxWidth, colour);
    if (!picture.IsOk())
        return;
    m_dc.DrawBitmap(picture, x, top, true);
    m_cache.KeepPicture(std::move(key), picture);
}

void WxCanvas::DrawTextRun(int x, int y, std::string_view text, int boxWidth)
{
    if (text.empty())
        return;
    const LoadedFont& font = SelectCurrentFont();
    const wxString wxtext = ToWxText(text, font);
    if (CurrentFont().width == 0) {
        PutFontOnDc(font);
        m_dc.SetTextForeground(ToWx(TextColour()));
        m_dc.DrawText(wxtext, x, y + (font.lineHeight - font.glyphHeight) / 2);
        return;
    }
    // A font with a nominal width: GTK ignores widths, so the text is drawn at its natural
    // width off screen and stretched to the box that the width implies, as GDI would have drawn
    // it. (A scaled cairo context does not do: it scales the glyphs but not their advances.)
    if (m_scaleX == 1.0 && m_scaleY == 1.0) {
        DrawFittedText(font, text, wxtext, x, y, boxWidth);
        return;
    }
    // On a scaled DC the line box is taken in device pixels and the text fitted to it there,
    // in the font chosen for the box's device height and measured in device units: a text
    // measured at one scale and drawn at another would lose its last glyphs.
    const int left = m_dc.LogicalToDeviceX(x);
    const int top = m_dc.LogicalToDeviceY(y);
    const int width = std::abs(m_dc.LogicalToDeviceX(x + boxWidth) - left);
    const int lineHeight = std::abs(m_dc.LogicalToDeviceY(y + font.lineHeight) - top);
    if (boxWidth <= 0 || width <= 0 || lineHeight <= 0)
        return;
    DeviceUnits units(m_dc);
    const LoadedFont& deviceFont = DeviceFont(font, lineHeight);
    DrawFittedText(deviceFont, text, wxtext, m_dc.DeviceToLogicalX(left), m_dc.DeviceToLogicalY(top), width);
}

void WxCanvas::TextOut(int x, int y, std::string_view text)
{
    DrawTextRun(x, y, text, MeasureText(text).width);
}

void WxCanvas::DrawTextLayout(std::string_view, const Rect& rect, unsigned flags, const TextLayout& layout)
{
    std::optional<wxDCClipper> clip;
    if ((flags & DT_NOCLIP) == 0)
        clip.emplace(m_dc, wxRect(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height())));
    for (const TextLine& line : layout.lines)
        DrawTextRun(line.origin.x, line.origin.y, line.text, line.width);
}

std::unique_ptr<CanvasLayer> WxCanvas::CreateLayer(Size size)
{
    if (!m_keepsLayers || size.width <= 0 || size.height <= 0)
        return nullptr;
    return std::make_unique<WxCanvasLayer>(size, m_cache);
}

void WxCanvas::DrawLayer(const CanvasLayer& layer, const Rect& area)
{
    const auto* kept = dynamic_cast<const WxCanvasLayer*>(&layer);
    if (kept == nullptr)
        return;
    const Size size = kept->LayerSize();
    const Rect r = area.Normalized().Intersect(Rect{0, 0, size.width, size.height});
    if (r.IsEmpty())
        return;
    wxMemoryDC source;
    source.SelectObjectAsSource(kept->Bitmap());
    m_dc.Blit(r.left, r.top, r.Width(), r.Height(), &source, r.left, r.top);
}

}  // namespace vtr
