#pragma once
// The pictures of the toolbar buttons, drawn in code (no image files to install): 15 x 15 at
// 1x and drawn again natively at 30 x 30 for 2x screens, on a transparent background.

#include <wx/bitmap.h>
#include <wx/image.h>

namespace vtr {

// The picture of a toolbar button drawn at `scale` (1 or 2): kToolButtonSize * scale pixels
// square, with alpha. A command without a picture of its own gets a plain frame.
wxImage ToolBarPicture(int commandId, int scale);
// The greyed picture of a disabled button, made from ToolBarPicture.
wxImage DisabledToolBarPicture(int commandId, int scale);

// The 1x picture as a plain bitmap with its background masked out, for places that take
// neither alpha nor a bundle.
wxBitmap ToolBarIcon(int commandId);

}  // namespace vtr
