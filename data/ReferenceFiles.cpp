/*
 * Looks up and formats the lines of four text files. The Find functions take a file's bytes, split
 * them into lines and scan from the top on every call; two of them match a label and Z through
 * SplitLabelledLine and Names, the other two compare fixed columns. They work on views into the
 * caller's bytes but return copied strings, so results outlive the buffer. The Format functions
 * check their texts first, so that the line they build splits back into the same parts.
 */
#include "data/ReferenceFiles.h"

#include "data/ReadFileBounded.h"

#include <charconv>

namespace vtr {

namespace {

// The real files hold a few hundred kilobytes; a ceiling keeps a wrong file from being loaded
// whole.
constexpr std::size_t kMaxReferenceFileBytes = 32u * 1024u * 1024u;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool HasLineEnd(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Bytes [from, from + count) of a line, cut to what the line has.
std::string_view Columns(std::string_view line, std::size_t from, std::size_t count = std::string_view::npos)
{
    // substr throws when the start lies past the end, so a short line has to be caught here; a
    // count that runs too far is simply clipped.
    if (from >= line.size())
        return {};
    return line.substr(from, count);
}

// The file and place stay empty because these errors concern a text passed in, not a file being
// read.
DataError FormatError(std::string why) { return DataError{"", "", std::move(why)}; }

Status CheckLabel(std::string_view label)
{
    // A blank or colon would end the label early on reading: "56 Fe" would come back as "56".
    if (label.empty() || label.find_first_of(" \t:\r\n") != std::string_view::npos)
        return FormatError("the label \"" + std::string(label) + "\" is empty or holds a blank, colon or line end");
    return Success();
}

std::string LabelWithZ(std::string_view label, std::optional<int> z)
{
    std::string text(label);
    // The leading blank keeps the word apart from the label: "120In Z=49" splits into label and Z,
    // while "120InZ=49" would be one long label.
    if (z)
        text.append(" Z=").append(std::to_string(*z));
    return text;
}

}  // namespace

std::vector<std::string_view> SplitReferenceFileLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        // CR LF is one line end; a CR or LF alone is one too.
        start = end + 1;
        // Without this step each CR LF would add an empty line. With it, "a\r\n\r\nb" gives "a",
        // "" and "b", so real empty lines are kept.
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

bool LabelledLine::Names(std::string_view stateLabel, int stateZ) const
{
    return label == stateLabel && (!z || *z == stateZ);
}

// The label and afterColon are views into the line, so the bytes behind it must outlive the
// result. "56Fe : 2021Wam" gives the label "56Fe", no Z, and " 2021Wam" with its leading blank;
// callers that don't want the blank skip it themselves.
std::optional<LabelledLine> SplitLabelledLine(std::string_view line)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::size_t labelEnd = 0;
    while (labelEnd < colon && !IsBlank(line[labelEnd]))
        ++labelEnd;
    LabelledLine entry{line.substr(0, labelEnd), std::nullopt, line.substr(colon + 1)};
    // The words between the label and the colon: the first "Z=<number>" one gives the Z.
    std::size_t pos = labelEnd;
    // Blanks just before the colon give an empty last word, which fails the size test and ends the
    // loop.
    while (pos < colon && !entry.z) {
        while (pos < colon && IsBlank(line[pos]))
            ++pos;
        std::size_t end = pos;
        while (end < colon && !IsBlank(line[end]))
            ++end;
        const std::string_view word = line.substr(pos, end - pos);
        if (word.size() > 2 && word.starts_with("Z=")) {
            int z = 0;
            const auto [ptr, ec] = std::from_chars(word.data() + 2, word.data() + word.size(), z);
            // The number must fill the whole word: "Z=49x" parses as 49 but stops before the x, so
            // it is passed over and the search goes on with the next word.
            if (ec == std::errc() && ptr == word.data() + word.size())
                entry.z = z;
        }
        pos = end;
    }
    return entry;
}

std::vector<UpdateReference> FindUpdateReferences(std::string_view comrefBytes, std::string_view label, int z)
{
    std::vector<UpdateReference> found;
    for (std::string_view line : SplitReferenceFileLines(comrefBytes)) {
        const std::optional<LabelledLine> entry = SplitLabelledLine(line);
        if (!entry || !entry->Names(label, z))
            continue;
        std::string_view value = entry->afterColon;
        std::size_t begin = 0;
        while (begin < value.size() && IsBlank(value[begin]))
            ++begin;
        std::size_t end = begin;
        while (end < value.size() && !IsBlank(value[end]))
            ++end;
        // Whatever follows the first blank after the value is dropped.
        value = value.substr(begin, end - begin);
        if (value.empty())
            continue;
        // "2021Wam" becomes the key "2021Wa" and the codes "m"; a value of six bytes or fewer has
        // empty codes.
        found.push_back(UpdateReference{std::string(Columns(value, 0, kReferenceKeyLength)),
                                        std::string(Columns(value, kReferenceKeyLength))});
    }
    return found;
}

std::vector<std::string> FindComments(std::string_view commBytes, std::string_view label, int z)
{
    std::vector<std::string> found;
    for (std::string_view line : SplitReferenceFileLines(commBytes)) {
        const std::optional<LabelledLine> entry = SplitLabelledLine(line);
        // The text is taken exactly as it follows the first colon, so later colons stay in it, and
        // an empty comment is still returned as an empty string.
        if (entry && entry->Names(label, z))
            found.emplace_back(entry->afterColon);
    }
    return found;
}

std::optional<ReferenceEntry> FindReferenceEntry(std::string_view tamrefBytes, std::string_view key)
{
    if (key.empty())
        return std::nullopt;
    for (std::string_view line : SplitReferenceFileLines(tamrefBytes)) {
        // The whole column is compared, not a prefix of it: the key "2021" matches only a line
        // that is just those four bytes, and a key longer than six bytes matches nothing.
        if (Columns(line, 0, kReferenceKeyLength) != key)
            continue;
        // Bytes 6 and 7 are skipped unchecked; they are the two blanks that
        // FormatReferenceEntryLine writes.
        return ReferenceEntry{std::string(Columns(line, 0, kReferenceKeyLength)),
                              std::string(Columns(line, 8, kPublicationCodeLength)),
                              std::string(Columns(line, 13))};
    }
    return std::nullopt;
}

std::optional<std::string> FindPublicationName(std::string_view codenBytes, std::string_view code)
{
    if (code.empty())
        return std::nullopt;
    for (std::string_view line : SplitReferenceFileLines(codenBytes)) {
        // Byte 5 separates the code from the name and isn't looked at. A line that ends before
        // byte 6 gives an empty name, which differs from not found.
        if (Columns(line, 0, kPublicationCodeLength) == code)
            return std::string(Columns(line, 6));
    }
    return std::nullopt;
}

Result<std::string> ReadReferenceFile(const std::filesystem::path& file)
{
    return ReadFileBounded(file, kMaxReferenceFileBytes);
}

Result<std::string> FormatUpdateReferenceLine(std::string_view label, std::string_view key, std::string_view codes,
                                              std::optional<int> z)
{
    if (Status s = CheckLabel(label); !s)
        return s.error();
    // The reader cuts the key by length alone, so a short one would take bytes from the codes:
    // "2021W" with "am" would read back as "2021Wa" and "m".
    if (key.size() != kReferenceKeyLength || key.find_first_of(" \t\r\n") != std::string_view::npos)
        return FormatError("the reference key \"" + std::string(key) + "\" is not 6 bytes without blanks");
    // The value ends at its first blank on reading, so codes after one would be lost.
    if (codes.find_first_of(" \t\r\n") != std::string_view::npos)
        return FormatError("the update codes \"" + std::string(codes) + "\" hold a blank or line end");
    std::string line = LabelWithZ(label, z);
    line.append(" : ").append(key).append(codes).append("\r\n");
    return line;
}

Result<std::string> FormatCommentLine(std::string_view label, std::string_view comment, std::optional<int> z)
{
    if (Status s = CheckLabel(label); !s)
        return s.error();
    if (HasLineEnd(comment))
        return FormatError("a comment on " + std::string(label) + " holds a line end");
    std::string line = LabelWithZ(label, z);
    // No blank is put after the colon, since FindComments would return it as part of the comment.
    line.append(":").append(comment).append("\r\n");
    return line;
}

Result<std::string> FormatReferenceEntryLine(std::string_view key, std::string_view publicationCode,
                                             std::string_view rest)
{
    // Blanks are allowed in this key, as the line is read by column and not by word.
    if (key.size() != kReferenceKeyLength || HasLineEnd(key))
        return FormatError("the reference key \"" + std::string(key) + "\" is not 6 bytes");
    if (publicationCode.size() != kPublicationCodeLength || HasLineEnd(publicationCode))
        return FormatError("the publication code \"" + std::string(publicationCode) + "\" is not 5 bytes");
    if (HasLineEnd(rest))
        return FormatError("the citation of " + std::string(key) + " holds a line end");
    std::string line(key);
    // Six key bytes and two blanks put the publication code at byte 8, and its five bytes put the
    // rest at byte 13.
    line.append("  ").append(publicationCode).append(rest).append("\r\n");
    return line;
}

Result<std::string> FormatPublicationLine(std::string_view code, std::string_view name)
{
    if (code.size() != kPublicationCodeLength || HasLineEnd(code))
        return FormatError("the publication code \"" + std::string(code) + "\" is not 5 bytes");
    if (HasLineEnd(name))
        return FormatError("the name of " + std::string(code) + " holds a line end");
    std::string line(code);
    // The single blank fills byte 5, so the name starts at byte 6, where FindPublicationName reads
    // it.
    line.append(" ").append(name).append("\r\n");
    return line;
}

}  // namespace vtr
