/*
 * Turns a chart picture into an image file whose format follows the path's extension. A bitmap is
 * first converted to a wxImage, then both kinds take one route: format lookup, palette reduction
 * for GIF, encoding in memory, atomic write. Encoding ends before the disk is touched, so an
 * encoder failure leaves an existing file as it was.
 */
#include "app/ScreenCapture.h"

#include "data/AtomicFile.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/quantize.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace vtr {

namespace {

// "Chart.JPG" gives "jpg"; a name without an extension gives an empty string, which matches no
// format.
std::string LowerExtension(const std::filesystem::path& path)
{
    std::string ext = path.extension().string();
    if (!ext.empty() && ext.front() == '.')
        ext.erase(0, 1);
    // The lambda takes unsigned char because std::tolower is undefined for the negative values
    // that bytes above 127 have where char is signed.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

wxBitmapType BitmapTypeOf(CaptureFormat format)
{
    switch (format) {
    case CaptureFormat::Bmp: return wxBITMAP_TYPE_BMP;
    case CaptureFormat::Gif: return wxBITMAP_TYPE_GIF;
    case CaptureFormat::Jpeg: return wxBITMAP_TYPE_JPEG;
    case CaptureFormat::Png: return wxBITMAP_TYPE_PNG;
    case CaptureFormat::Tiff: return wxBITMAP_TYPE_TIFF;
    }
    return wxBITMAP_TYPE_BMP;
}

DataError Fail(const std::filesystem::path& path, std::string why)
{
    return DataError{path.string(), "", std::move(why)};
}

}  // namespace

std::optional<CaptureFormat> CaptureFormatOf(const std::filesystem::path& path)
{
    const std::string ext = LowerExtension(path);
    if (ext == "bmp")
        return CaptureFormat::Bmp;
    if (ext == "gif")
        return CaptureFormat::Gif;
    if (ext == "jpg" || ext == "jpeg")
        return CaptureFormat::Jpeg;
    if (ext == "png")
        return CaptureFormat::Png;
    if (ext == "tif" || ext == "tiff")
        return CaptureFormat::Tiff;
    return std::nullopt;
}

FileChoice CaptureFileChoice(bool english)
{
    FileChoice choice;
    // Labels and patterns alternate between single bars, and the double bar ends the list.
    choice.filter = english
        ? "Bitmap Pictures (*.bmp)|*.bmp|GIF Pictures (*.gif)|*.gif|JPEG Pictures (*.jpg)|*.jpg|"
          "PNG Pictures (*.png)|*.png|TIFF Pictures (*.tiff)|*.tiff||"
        : "Images Bitmap (*.bmp)|*.bmp|Images GIF (*.gif)|*.gif|Images JPEG (*.jpg)|*.jpg|"
          "Images PNG (*.png)|*.png|Images TIFF (*.tiff)|*.tiff||";
    choice.defaultName = "*.bmp";
    choice.defaultExtension = "bmp";
    // The view asks itself before replacing a file, after the extension is settled.
    choice.confirmOverwrite = false;
    return choice;
}

std::filesystem::path WithCaptureExtension(std::filesystem::path path)
{
    // "chart." has the extension ".", so it is tested apart: "chart" and "chart." both become
    // "chart.bmp". "chart.xyz" stays as it is, and SaveCaptureImage refuses it.
    if (!path.has_extension() || path.extension() == ".")
        path.replace_extension(".bmp");
    return path;
}

Status SaveCaptureImage(const wxImage& image, const std::filesystem::path& path)
{
    std::optional<CaptureFormat> format = CaptureFormatOf(path);
    if (!format)
        return Fail(path, "unknown picture format");
    if (!image.IsOk())
        return Fail(path, "no picture to save");

    wxImage toSave = image;
    if (*format == CaptureFormat::Gif) {
        // GIF holds at most 256 colours. The palette form of the quantizer is used: the default
        // one fails inside the library on these machines.
        wxImage reduced;
        wxPalette* palette = nullptr;
        if (!wxQuantize::Quantize(image, reduced, &palette, 256, nullptr,
                                  wxQUANTIZE_FILL_DESTINATION_IMAGE) || palette == nullptr)
            return Fail(path, "cannot reduce the picture to 256 colours");
        // Quantize allocates the palette and leaves it to the caller to delete; SetPalette keeps
        // its own reference, so freeing this one on leaving the block does no harm.
        std::unique_ptr<wxPalette> owned(palette);
        reduced.SetPalette(*owned);
        toSave = reduced;
    }

    wxMemoryOutputStream out;
    // Fails too when no wxImage handler is registered for the type; wxWidgets registers only BMP
    // by itself.
    if (!toSave.SaveFile(out, BitmapTypeOf(*format)))
        return Fail(path, "the picture could not be encoded");
    const size_t size = out.GetLength();
    std::string bytes(size, '\0');
    if (size > 0)
        out.CopyTo(bytes.data(), size);
    return WriteFileAtomically(path, bytes);
}

Status SaveCaptureBitmap(const wxBitmap& bitmap, const std::filesystem::path& path)
{
    // Tested before the conversion, which needs a valid bitmap.
    if (!bitmap.IsOk())
        return Fail(path, "no picture to save");
    return SaveCaptureImage(bitmap.ConvertToImage(), path);
}

}  // namespace vtr
