/*
 * Breaks a text into lines and places each one inside a rectangle according to the DrawText flags.
 * LayoutText gets its lines from SplitLines, measures them through the caller's function and steps
 * down by a fixed line height. No font or canvas is needed here, so the result depends on the
 * arguments alone.
 */
#include "platform/core/TextLayout.h"

#include "platform/core/TextFlags.h"

#include <algorithm>

namespace vtr {

namespace {

std::vector<std::string> SplitLines(std::string_view text, bool singleLine)
{
    std::vector<std::string> lines;
    if (singleLine) {
        std::string line;
        // Line breaks are dropped without a space: "a\nb" becomes "ab".
        for (char c : text) {
            if (c != '\r' && c != '\n')
                line.push_back(c);
        }
        lines.push_back(std::move(line));
        return lines;
    }
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair counts as one break, so its LF is skipped.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    // A final break opens no extra line: "a\n" gives one line, "a\n\nb" gives three.
    if (!line.empty() || lines.empty())
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace

TextLayout LayoutText(std::string_view text, const Rect& rect, unsigned flags,
                      const std::function<int(std::string_view)>& measureWidth, int lineHeight)
{
    TextLayout layout;
    // Bounds grow from the top left corner of the rectangle, whatever the alignment.
    layout.bounds = Rect{rect.left, rect.top, rect.left, rect.top};
    const bool singleLine = (flags & DT_SINGLELINE) != 0;
    if (text.empty()) {
        // GDI: an empty text measures one line high when single-line, nothing otherwise.
        layout.bounds.bottom = rect.top + (singleLine ? lineHeight : 0);
        layout.height = lineHeight;
        return layout;
    }

    std::vector<std::string> lines = SplitLines(text, singleLine);
    const int totalHeight = lineHeight * static_cast<int>(lines.size());
    int y = rect.top;
    if (singleLine) {
        if (flags & DT_VCENTER)
            y = rect.top + (rect.Height() - lineHeight) / 2;
        else if (flags & DT_BOTTOM)
            y = rect.bottom - lineHeight;
    }

    int maxWidth = 0;
    for (std::string& line : lines) {
        const int width = measureWidth(line);
        maxWidth = std::max(maxWidth, width);
        int x = rect.left;
        if (flags & DT_CENTER)
            x = rect.left + (rect.Width() - width) / 2;
        else if (flags & DT_RIGHT)
            x = rect.right - width;
        layout.lines.push_back(TextLine{std::move(line), Point{x, y}, width});
        y += lineHeight;
    }
    layout.bounds.right = rect.left + maxWidth;
    layout.bounds.bottom = rect.top + totalHeight;
    layout.height = totalHeight;
    return layout;
}

}  // namespace vtr
