/*
 * Loads the help and information texts and prepares them for display. The read functions resolve a
 * path under the program folder, fetch the bytes with a size limit, cut them at the separators
 * where the file has sections, and normalise line ends last. A failed read turns into empty text
 * here, so callers of ReadInfoText and ReadHelpSections see no error.
 */
#include "data/HelpTexts.h"

#include "data/DataPath.h"
#include "data/ReadFileBounded.h"

namespace vtr {

std::string_view InfoTextPath(bool english) { return english ? kInfoTextEnglishPath : kInfoTextFrenchPath; }

std::string NormaliseLineEnds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += '\n';
            // The LF of a CR LF pair is skipped because the CR has already produced the line
            // break: "a\r\r\nb" gives two breaks, not three.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c != '\0') {
            out += c;
        }
    }
    return out;
}

std::string_view HelpSection(std::string_view text, int index)
{
    if (index < 0)
        return {};
    std::size_t begin = 0;
    for (int k = 0; k < index; ++k) {
        const std::size_t separator = text.find(kHelpSectionSeparator, begin);
        if (separator == std::string_view::npos)
            return {};
        begin = separator + 1;
    }
    const std::size_t end = text.find(kHelpSectionSeparator, begin);
    // For "a$b$c" and index 1, begin is 2 and end is 3, which leaves "b". A text ending in '$'
    // puts begin at its size, which substr accepts and answers with an empty view.
    return text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

Result<std::string> ReadHelpTextFile(const std::filesystem::path& file)
{
    return ReadFileBounded(file, kHelpTextMaxBytes);
}

std::string ReadInfoText(const std::filesystem::path& programFolder, bool english)
{
    const Result<std::string> bytes = ReadHelpTextFile(ResolveDataPath(programFolder, InfoTextPath(english)));
    return bytes ? NormaliseLineEnds(*bytes) : std::string();
}

std::vector<std::string> ReadHelpSections(const std::filesystem::path& programFolder)
{
    std::vector<std::string> sections(kHelpSectionCount);
    const Result<std::string> bytes = ReadHelpTextFile(ResolveDataPath(programFolder, kHelpTextPath));
    if (!bytes)
        return sections;
    for (int i = 0; i < kHelpSectionCount; ++i)
        sections[static_cast<std::size_t>(i)] = NormaliseLineEnds(HelpSection(*bytes, i));
    return sections;
}

}  // namespace vtr
