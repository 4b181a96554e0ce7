#pragma once
// Where DrawText puts each line of a text, by the Win32 rules, for a given text metric. Shared
// by every Canvas so that the screen, the printer and the tests place text alike.

#include "platform/core/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

struct TextLine {
    std::string text;   // the line's bytes, without line breaks
    Point origin;       // top-left corner of the line
    int width = 0;      // measured width
};

struct TextLayout {
    std::vector<TextLine> lines;
    Rect bounds;        // what DT_CALCRECT gives back: left/top kept, right/bottom measured
    int height = 0;     // DrawText's result: the height of the text
};

// Lays out `text` in `rect` by the DT_ flags: DT_LEFT/CENTER/RIGHT per line, DT_VCENTER and
// DT_BOTTOM only with DT_SINGLELINE. Without DT_SINGLELINE the text breaks at its own line ends
// ("\r\n", "\n" or "\r") and nowhere else; a final line end adds no empty line. With it, line
// end bytes are dropped. Centring divides by two toward zero, as GDI does.
TextLayout LayoutText(std::string_view text, const Rect& rect, unsigned flags,
                      const std::function<int(std::string_view)>& measureWidth, int lineHeight);

}  // namespace vtr
