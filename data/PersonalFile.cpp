/*
 * Splits the bytes of a notes file into lines once, then answers lookups by scanning those lines
 * from the top. The line table holds offsets into the owned bytes rather than views, so a
 * PersonalFile can be copied or moved without the table dangling; LineText builds each view on
 * demand.
 */
#include "data/PersonalFile.h"

#include <utility>

#include "data/Ascii.h"
#include "data/ReadFileBounded.h"

namespace vtr {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

Result<PersonalFile> PersonalFile::Read(const std::filesystem::path& file)
{
    Result<std::string> bytes = ReadFileBounded(file, kPersonalFileMaxBytes);
    if (!bytes)
        return bytes.error();
    return FromBytes(std::move(*bytes));
}

PersonalFile PersonalFile::FromBytes(std::string bytes)
{
    PersonalFile file;
    file.m_bytes = std::move(bytes);
    std::size_t start = 0;
    const std::string& b = file.m_bytes;
    while (start < b.size()) {
        std::size_t lf = b.find('\n', start);
        // Ending one past the line feed makes each pass move forward, even on an empty line:
        // "a\n\nb" gives (0,2), (2,1), (3,1).
        std::size_t end = (lf == std::string::npos) ? b.size() : lf + 1;
        file.m_lines.push_back({start, end - start});
        start = end;
    }
    return file;
}

std::string_view PersonalFile::LineText(std::size_t i) const
{
    if (i >= m_lines.size())
        return {};
    return std::string_view(m_bytes).substr(m_lines[i].offset, m_lines[i].length);
}

std::optional<std::string> PersonalFile::FindEntry(std::string_view key) const
{
    std::string header = "$(" + std::string(key) + ")";
    std::size_t i = 0;
    while (i < m_lines.size() && !StartsWith(LineText(i), header))
        ++i;
    if (i == m_lines.size())
        return std::nullopt;
    std::string text;
    // A header with no lines under it gives an empty text, not nothing.
    for (++i; i < m_lines.size() && !StartsWith(LineText(i), "$("); ++i)
        text += LineText(i);
    return text;
}

std::string PersonalEntryKey(int a, std::string_view symbol)
{
    return std::to_string(a) + " " + AsciiUpperCased(symbol);
}

}  // namespace vtr
