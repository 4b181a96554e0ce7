#pragma once
// What WxCanvas keeps between paints when its owner gives it a cache: the wx fonts built for
// each face, height and device scale, the natural extent of each text in each font, and the
// stretched pictures of the texts drawn in a font with a nominal width (made at the device's
// resolution). The view keeps one for its screen paints, so a chart redrawn at the same zoom
// measures and renders each text once. Bounded: past its limits the texts are dropped and
// measured again as needed; fonts stay.

#include "platform/core/Colour.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <wx/bitmap.h>
#include <wx/font.h>

namespace vtr {

class WxCanvasCache {
public:
    WxCanvasCache() = default;
    WxCanvasCache(const WxCanvasCache&) = delete;
    WxCanvasCache& operator=(const WxCanvasCache&) = delete;

    // Drops every text picture and extent (fonts stay: they do not depend on what is drawn).
    void ClearTexts();
    // Memory held by the text pictures, in bytes.
    std::size_t TextPictureBytes() const { return m_pictureBytes; }
    std::size_t FontCount() const { return m_fonts.size() + m_deviceFonts.size(); }
    std::size_t TextCount() const { return m_extents.size() + m_pictures.size(); }

private:
    friend class WxCanvas;

    struct LoadedFont {
        wxFont font;
        int lineHeight = 0;     // the line height that layouts use
        int glyphHeight = 0;    // the wx font's own character height
        bool symbols = false;   // program font: symbol codes apply
    };
    // A nominal width does not change the wx font (GTK ignores it), so it is not in the key:
    // the fitted texts of a chart, each with its own width, share one font per height. The
    // DC's scale is (as a printed page or a preview has another): the font is measured there.
    using FontKey = std::tuple<std::string, int, int, bool, bool, double, double>;
    // The same font at the device's resolution, by its line height in device pixels: the font
    // of the pictures drawn on a scaled DC.
    using DeviceFontKey = std::tuple<const LoadedFont*, int>;
    // Texts by the font they are drawn in (fonts never move: they stay in a std::map).
    using ExtentKey = std::tuple<const LoadedFont*, std::string>;
    struct Extent {
        int width = 0;
        int height = 0;
    };
    using PictureKey = std::tuple<const LoadedFont*, std::string, int, std::uint32_t>;

    // Past these the texts are dropped at once; a chart's texts stay far below them.
    static constexpr std::size_t kMaxTexts = 50000;
    static constexpr std::size_t kMaxPictureBytes = std::size_t{64} << 20;

    void KeepPicture(PictureKey key, const wxBitmap& picture);
    void KeepExtent(ExtentKey key, Extent extent);

    std::map<FontKey, LoadedFont> m_fonts;
    std::map<DeviceFontKey, LoadedFont> m_deviceFonts;
    std::map<ExtentKey, Extent> m_extents;
    std::map<PictureKey, wxBitmap> m_pictures;
    std::size_t m_pictureBytes = 0;
};

}  // namespace vtr
