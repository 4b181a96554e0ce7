#include "platform/WxImageFile.h"

#include "data/ReadFileBounded.h"

#include <string>

#include <wx/log.h>
#include <wx/mstream.h>

namespace vtr {

wxImage LoadImageFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    const Result<std::string> bytes = ReadFileBounded(file, maxBytes);
    if (!bytes || bytes->empty())
        return wxImage();
    // A damaged picture is no reason for a message box: the caller shows none.
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes->data(), bytes->size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY) || !image.IsOk())
        return wxImage();
    return image;
}

}  // namespace vtr
