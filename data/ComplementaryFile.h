#pragma once
// Complementary colouring file (.bin): a 309-byte header (six descriptions, title, nine legend
// entries), one 8-byte entry per record of the nuclide table, then the states' texts.
// The entry count is not stored: it is the record count of the nuclide table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace vtr {

inline constexpr std::size_t kComplementaryDescriptionSize = 25;
inline constexpr std::size_t kComplementaryTitleSize = 14;   // then one zero byte
inline constexpr std::size_t kComplementaryLegendTextSize = 14;  // then a zero and the colour
inline constexpr std::size_t kComplementaryHeaderSize = 309;
inline constexpr std::size_t kComplementaryEntrySize = 8;
inline constexpr std::int32_t kComplementaryNoText = 65530;  // text offset of a state without text
inline constexpr std::size_t kComplementaryMaxTextLength = 14;

struct ComplementaryEntry {
    std::int32_t textOffset = kComplementaryNoText;
    std::uint8_t legendClass = 9;  // 1..9; any other byte is a state that is not drawn
};

// The loaded entries; entry i belongs to record i of the nuclide table. size() is the count.
using ComplementaryEntries = std::vector<ComplementaryEntry>;

struct LegendEntry {
    std::string text;             // the 14 stored bytes (zero padded, may hold CR LF)
    std::uint8_t colourCode = 0;  // index 0..15 into the chart palette
};

// Header fields keep their stored bytes: descriptions 25 bytes, title and legend texts 14.
// The writer zero-pads shorter fields and cuts longer ones.
struct ComplementaryHeader {
    std::array<std::string, 6> descriptions;
    std::string title;
    std::array<LegendEntry, 9> legend;
};

// A stored field as shown: its bytes up to the first CR or zero byte.
std::string ComplementaryFieldText(std::string_view stored);

class ComplementaryFile {
public:
    ComplementaryHeader header;
    ComplementaryEntries entries;

    // The text at an absolute file offset, up to CR, zero byte or end of file. Empty for the
    // no-text offset 65530, negative offsets and offsets past the end.
    std::string ReadComplementaryText(std::int32_t offset) const;
    // The text of entry i; empty when i is beyond the entries.
    std::string TextOfEntry(std::size_t i) const;

    // Whole file as read, so texts need no second opening.
    std::string bytes;
};

// Reads and validates a complementary file made for a nuclide table of recordCount records.
// A file larger than ComplementaryFileMaxBytes(recordCount) is refused unread; otherwise as
// ParseComplementaryFile.
Result<ComplementaryFile> ReadComplementaryFile(const std::filesystem::path& file,
                                                std::size_t recordCount);

// Validates the bytes of a complementary file for a table of recordCount records. A file shorter
// than 309 + 8 * recordCount or a legend colour code above 15 is an error naming fileName and the
// legend index. Entries keep their legend class as read, even outside 1..9.
Result<ComplementaryFile> ParseComplementaryFile(std::string bytes, std::size_t recordCount,
                                                 const std::string& fileName = "");

// Largest file read for a table of recordCount records: the 309-byte header, the entries, one
// text of 14 characters and its line end per entry, and 64 KiB to spare.
std::size_t ComplementaryFileMaxBytes(std::size_t recordCount);

// Builds the bytes of a complementary file: header, recordCount default entries {65530, 9},
// then texts appended in the order the states are added.
class ComplementaryFileBuilder {
public:
    enum class AddResult {
        Added,
        AlreadySet,      // a state already given keeps its first text and class
        IndexOutOfRange, // no record with this index
        BadClass,        // legend class outside 1..9
        FileTooLarge,    // the text offset would not fit the signed 32-bit field
    };

    ComplementaryFileBuilder(ComplementaryHeader header, std::size_t recordCount);

    // Appends text (cut to 14 bytes, CR and LF turned into blanks) followed by CR LF and points
    // entry index at it. A text never starts at offset 65530, which means "no text": one zero
    // padding byte goes before such a text.
    AddResult AddState(std::size_t index, int legendClass, std::string_view text);

    std::size_t StatesAdded() const { return m_added; }
    std::size_t PaddingBytesInserted() const { return m_padding; }
    const ComplementaryEntries& Entries() const { return m_entries; }

    std::string Bytes() const;
    Status Write(const std::filesystem::path& file) const;

private:
    std::string m_headerBytes;
    ComplementaryEntries m_entries;
    std::vector<bool> m_set;
    std::string m_texts;
    std::size_t m_added = 0;
    std::size_t m_padding = 0;
};

// The 309 header bytes of a header.
std::string EncodeComplementaryHeader(const ComplementaryHeader& header);

}  // namespace vtr
