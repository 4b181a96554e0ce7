#pragma once
// The 15 x 15 pictures of the toolbar buttons, drawn in code (no image files to install).

#include <wx/bitmap.h>

namespace vtr {

// The picture of a toolbar button; a plain frame for a command without a picture of its own.
// Background pixels are masked out.
wxBitmap ToolBarIcon(int commandId);

}  // namespace vtr
