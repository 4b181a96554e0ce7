#pragma once
// Saving the chart picture to an image file, the format chosen by the file's extension.

#include "data/Result.h"
#include "platform/core/Desktop.h"

#include <filesystem>
#include <optional>

class wxBitmap;
class wxImage;

namespace vtr {

enum class CaptureFormat { Bmp, Gif, Jpeg, Png, Tiff };

// By the extension, without regard to case: bmp, gif, jpg or jpeg, png, tif or tiff. Nothing
// for any other extension or none.
std::optional<CaptureFormat> CaptureFormatOf(const std::filesystem::path& path);

// The save dialog of the capture command, in the view's language.
FileChoice CaptureFileChoice(bool english);

// The name the user chose, with ".bmp" added when it has no extension.
std::filesystem::path WithCaptureExtension(std::filesystem::path path);

// Encodes the image in the format of the path's extension and writes it atomically. GIF is
// reduced to a 256-colour palette first. An unknown extension or an encoder failure is an error
// naming the file.
Status SaveCaptureImage(const wxImage& image, const std::filesystem::path& path);
Status SaveCaptureBitmap(const wxBitmap& bitmap, const std::filesystem::path& path);

}  // namespace vtr
