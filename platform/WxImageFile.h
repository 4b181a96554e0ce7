#pragma once
// Pictures the program shows from its data folder (the splash, the 3D reticle), read like every
// other data file: only a regular file, within a ceiling, then decoded from memory.

#include <cstddef>
#include <filesystem>

#include <wx/image.h>

namespace vtr {

// A picture file is a few hundred kilobytes; a screen-sized uncompressed bitmap stays well
// below this.
inline constexpr std::size_t kMaxPictureFileBytes = std::size_t{64} << 20;

// The picture in the file, of any format wx decodes; an invalid image when the file is missing,
// is not a regular file (a FIFO or a device is never waited on), holds more than maxBytes or is
// not a picture. Logs nothing.
wxImage LoadImageFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxPictureFileBytes);

}  // namespace vtr
