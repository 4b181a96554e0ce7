#include "data/QValueFile.h"

#include "data/BinaryIo.h"
#include "data/DataPath.h"
#include "data/ReadFileBounded.h"

#include <cstddef>
#include <cstdint>

namespace vtr {

namespace {

constexpr char kItemEnd = '\x05';

// The real files hold a few hundred kilobytes; anything far larger is not one of them.
constexpr std::size_t kMaxQValueFileBytes = 64u * 1024u * 1024u;

std::optional<std::string> ReadWhole(const std::filesystem::path& folder, std::string_view relative)
{
    Result<std::string> bytes = ReadFileBounded(ResolveDataPath(folder, relative), kMaxQValueFileBytes);
    if (!bytes)
        return std::nullopt;
    return std::move(*bytes);
}

// The 32-bit entry at byte `offset` of an index; nothing when the index is too short for it.
std::optional<std::size_t> IndexEntry(std::string_view index, std::uint64_t offset)
{
    if (offset > index.size() || index.size() - offset < 4)
        return std::nullopt;
    return static_cast<std::size_t>(LoadLe32(index.data() + offset));
}

// The whole line starting at `pos` (pos < text.size()), its line end included.
std::string_view LineAt(std::string_view text, std::size_t pos)
{
    const std::size_t newline = text.find('\n', pos);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
    return text.substr(pos, end - pos);
}

}  // namespace

QValueLine ParseQValueLine(std::string_view line)
{
    if (line.ends_with('\n')) {
        line.remove_suffix(1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    }
    QValueLine parsed;
    const std::size_t keyEnd = line.find(kItemEnd);
    parsed.key = std::string(line.substr(0, keyEnd));
    if (keyEnd == std::string_view::npos)
        return parsed;
    std::string_view rest = line.substr(keyEnd + 1);
    // Each item is ended by 0x05; text after the last one is a last, unended field.
    while (!rest.empty()) {
        const std::size_t end = rest.find(kItemEnd);
        parsed.fields.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return parsed;
}

std::optional<QValueLines> FindQValueLines(const std::filesystem::path& folder, int a,
                                           std::string_view key)
{
    if (a < 1)
        return std::nullopt;
    const std::optional<std::string> index = ReadWhole(folder, kQValueIndexPath);
    const std::optional<std::string> secondIndex = ReadWhole(folder, kQValueSecondIndexPath);
    const std::optional<std::string> text = ReadWhole(folder, kQValuePath);
    const std::optional<std::string> secondText = ReadWhole(folder, kQValueSecondPath);
    if (!index || !secondIndex || !text || !secondText)
        return std::nullopt;

    const std::uint64_t startOffset = (static_cast<std::uint64_t>(a) - 1) * 4;
    const std::optional<std::size_t> start = IndexEntry(*index, startOffset);
    const std::optional<std::size_t> secondStart = IndexEntry(*secondIndex, startOffset);
    const std::optional<std::size_t> end = IndexEntry(*index, startOffset + 4);
    if (!start || !secondStart || !end || *start > text->size() ||
        *secondStart > secondText->size() || *end > text->size())
        return std::nullopt;

    // Every line is at least one byte long, so both positions only move forward.
    std::size_t pos = *start;
    std::size_t secondPos = *secondStart;
    while (pos < text->size()) {
        const std::string_view line = LineAt(*text, pos);
        if (pos + line.size() > *end)
            break;
        pos += line.size();
        // qbinw.dat is read in step, as long as it has lines.
        std::optional<std::string_view> partner;
        if (secondPos < secondText->size()) {
            partner = LineAt(*secondText, secondPos);
            secondPos += partner->size();
        }
        QValueLine first = ParseQValueLine(line);
        if (first.key != key)
            continue;
        QValueLines found{std::move(first), std::nullopt};
        if (partner) {
            QValueLine second = ParseQValueLine(*partner);
            if (second.key == key)
                found.second = std::move(second);
        }
        return found;
    }
    return std::nullopt;
}

}  // namespace vtr
