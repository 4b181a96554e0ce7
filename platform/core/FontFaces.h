#pragma once
// The one table that maps the face names the drawings ask for to faces installed here.

#include <string_view>

namespace vtr {

struct InstalledFace {
    const char* family;      // installed family name
    bool bold;               // drawn bold whatever the weight asked (Impact's heavy strokes)
    bool symbolMapping;      // the program font's symbol codes apply (see Canvas.h)
};

// Case-insensitive; an unknown face gets the default sans face without symbol mapping.
InstalledFace MapFaceName(std::string_view face);

}  // namespace vtr
