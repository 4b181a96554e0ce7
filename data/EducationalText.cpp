#include "data/EducationalText.h"

#include "data/ReadFileBounded.h"

#include <charconv>
#include <cstddef>
#include <optional>

namespace vtr {

namespace {

// The texts are a few kilobytes; a ceiling keeps a wrong file from being loaded whole.
constexpr std::size_t kMaxEducationalTextBytes = 4u * 1024u * 1024u;

constexpr std::string_view kMarker = "*****";

// Where the line starting at `pos` ends, its line end included.
std::size_t LineEnd(std::string_view bytes, std::size_t pos)
{
    const std::size_t newline = bytes.find('\n', pos);
    return newline == std::string_view::npos ? bytes.size() : newline + 1;
}

// The start of the first marker line, if any.
std::optional<std::size_t> FindMarkerLine(std::string_view bytes)
{
    for (std::size_t pos = 0; pos < bytes.size(); pos = LineEnd(bytes, pos)) {
        if (bytes.substr(pos).starts_with(kMarker))
            return pos;
    }
    return std::nullopt;
}

// Copies `text` applying the inline marks: '{' shows '[' and hides what follows, '~' shows
// again (itself never shown), '}' shows ']' when showing.
std::string ApplyMarks(std::string_view text, bool showing)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (c == '{') {
            shown += '[';
            showing = false;
        } else if (c == '~') {
            showing = true;
        } else if (showing) {
            shown += c == '}' ? ']' : c;
        }
    }
    return shown;
}

}  // namespace

std::string EducationalTextPath(std::string_view symbol, int a)
{
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, a);
    std::string path = "GruvelW/";
    path.append(symbol).append(".");
    if (ec == std::errc())
        path.append(digits, end);
    return path;
}

std::string EducationalTextOf(std::string_view fileBytes, bool english)
{
    const std::optional<std::size_t> marker = FindMarkerLine(fileBytes);
    if (!marker) {
        if (english)
            return ApplyMarks(fileBytes, false);
        // French stops after the last whole line: an unended last line is not part of it.
        const std::size_t lastNewline = fileBytes.rfind('\n');
        const std::size_t end = lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
        return ApplyMarks(fileBytes.substr(0, end), false);
    }
    if (!english)
        return ApplyMarks(fileBytes.substr(0, *marker), true);
    // The line right after the marker is not shown.
    const std::size_t afterMarker = LineEnd(fileBytes, *marker);
    return ApplyMarks(fileBytes.substr(LineEnd(fileBytes, afterMarker)), true);
}

Result<std::string> ReadEducationalText(const std::filesystem::path& file, bool english)
{
    Result<std::string> bytes = ReadFileBounded(file, kMaxEducationalTextBytes);
    if (!bytes)
        return bytes.error();
    return EducationalTextOf(*bytes, english);
}

}  // namespace vtr
