/*
 * Does the font work for a glyph atlas: text sizes and a coverage picture of the printable ASCII
 * characters. Measure and Paint both take their font from FontAt, which fits a wx font once for
 * each em size and keeps it, so sizes and painted glyphs at one scale agree. The bitmaps they draw
 * on last for one call.
 */
#include "platform/WxGlyphAtlas.h"

#include "data/Cp1252.h"
#include "platform/core/FontFaces.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

namespace vtr {

namespace {

// Windows sizes screen fonts at 96 dots per inch whatever the display: the atlas keeps that size.
constexpr int kScreenDotsPerInch = 96;
constexpr int kFirstChar = 32;
constexpr int kLastChar = 126;

wxString ToWxText(std::string_view text)
{
    const std::string utf8 = Cp1252ToUtf8(text);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

}  // namespace

WxGlyphAtlas::WxGlyphAtlas(std::string face, int points, unsigned flags)
    : m_face(std::move(face)), m_points(points), m_flags(flags)
{
}

int WxGlyphAtlas::EmPixels(float textScale) const
{
    // As a GDI font height from points: rounded points x (dots per inch x scale) / 72.
    const int dots = static_cast<int>(static_cast<float>(kScreenDotsPerInch) * textScale);
    // Adding 36, half of 72, rounds to the nearest pixel: 10 points at scale 1 give (960 + 36) /
    // 72 = 13.
    return std::max(1, (m_points * dots + 36) / 72);
}

const wxFont& WxGlyphAtlas::FontAt(float textScale)
{
    const int em = EmPixels(textScale);
    auto it = m_fonts.find(em);
    if (it != m_fonts.end())
        return it->second;

    const InstalledFace face = MapFaceName(m_face);
    const bool bold = face.bold || (m_flags & kBold) != 0;
    auto make = [&](int pixels) {
        return wxFont(wxFontInfo(wxSize(0, std::max(1, pixels)))
                          .FaceName(face.family)
                          .Weight(bold ? 700 : 400)
                          .Italic((m_flags & kItalic) != 0));
    };
    // A GDI em of `em` pixels gives a sans line about 1.15 em high; a wx pixel size is close to
    // the line height, shrunk while the face's line comes out higher.
    wxBitmap probe(1, 1);
    wxMemoryDC dc(probe);
    // For 16 points at scale 1 the em is 21, and (2415 + 50) / 100 gives a line of 24 pixels.
    const int lineHeight = std::max(1, (em * 115 + 50) / 100);
    int pixels = lineHeight;
    wxFont font = make(pixels);
    dc.SetFont(font);
    // GetCharHeight reads the font selected in the DC, so each smaller font must be set before the
    // next test. At most eight pixels are taken off.
    for (int tries = 0; dc.GetCharHeight() > lineHeight && pixels > 1 && tries < 8; ++tries) {
        font = make(--pixels);
        dc.SetFont(font);
    }
    dc.SelectObject(wxNullBitmap);
    // References into a std::map survive later inserts, so callers may hold this one while other
    // sizes are added.
    return m_fonts.emplace(em, font).first->second;
}

std::pair<int, int> WxGlyphAtlas::Measure(float textScale, std::string_view text)
{
    const wxFont& font = FontAt(textScale);
    wxBitmap probe(1, 1);
    wxMemoryDC dc(probe);
    dc.SetFont(font);
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetTextExtent(ToWxText(text), &width, &height);
    dc.SelectObject(wxNullBitmap);
    return {static_cast<int>(width), static_cast<int>(height)};
}

std::vector<std::uint8_t> WxGlyphAtlas::Paint(float textScale, int width, int height,
                                               const std::vector<std::pair<int, int>>& positions)
{
    if (width <= 0 || height <= 0)
        return {};
    const wxFont& font = FontAt(textScale);
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(font);
        dc.SetTextForeground(*wxWHITE);
        dc.SetTextBackground(*wxBLACK);
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        const std::size_t count = std::min<std::size_t>(positions.size(), kLastChar - kFirstChar + 1);
        for (std::size_t i = 0; i < count; ++i) {
            // Position i belongs to character 32 + i: index 33 places "A", code 65.
            const char c = static_cast<char>(kFirstChar + static_cast<int>(i));
            dc.DrawText(ToWxText(std::string_view(&c, 1)), positions[i].first, positions[i].second);
        }
        // The bitmap must leave the DC before ConvertToImage reads its pixels.
        dc.SelectObject(wxNullBitmap);
    }
    const wxImage image = bitmap.ConvertToImage();
    const unsigned char* rgb = image.GetData();
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Image data has three bytes per pixel without row padding: pixel 2 reads byte 8.
    for (std::size_t i = 0; i < coverage.size(); ++i)
        coverage[i] = rgb[i * 3 + 2];
    return coverage;
}

}  // namespace vtr
