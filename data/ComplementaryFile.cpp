/*
 * Reads and builds the binary complementary file: a fixed header, one fixed-size entry per record,
 * then the texts. Entries hold absolute byte offsets into the file, so the parsed
 * ComplementaryFile keeps all the bytes and looks texts up on demand. In the other direction,
 * ComplementaryFileBuilder encodes the header at construction, collects states through AddState,
 * and joins the three parts in Bytes or Write. The record count is not taken from the file: the
 * caller supplies it, and it fixes where the texts begin.
 */
#include "data/ComplementaryFile.h"

#include <limits>
#include <utility>

#include "data/AtomicFile.h"
#include "data/BinaryIo.h"
#include "data/ReadFileBounded.h"

namespace vtr {

namespace {

// These offsets must agree with EncodeComplementaryHeader: six descriptions of 25 bytes end at
// 150, the title's 14 bytes and a zero byte end at 165, and nine legend entries of 16 bytes end at
// 309.
constexpr std::size_t kTitleOffset = 150;
constexpr std::size_t kLegendOffset = 165;
constexpr std::size_t kLegendEntrySize = 16;

// field cut or zero-padded to size bytes.
std::string Fixed(std::string_view field, std::size_t size)
{
    // A field that fills its size gets no zero byte here; the header encoder adds one itself after
    // the title and each legend text.
    std::string out(field.substr(0, size));
    out.resize(size, '\0');
    return out;
}

// The offset takes bytes 0 to 3, lowest first, so 400 is stored as 0x90 0x01 0 0. The class
// follows in byte 4, and whatever remains of the entry stays zero.
std::string EncodeEntry(const ComplementaryEntry& e)
{
    std::string b(kComplementaryEntrySize, '\0');
    StoreLe32(b.data(), static_cast<std::uint32_t>(e.textOffset));
    b[4] = static_cast<char>(e.legendClass);
    return b;
}

DataError Error(const std::string& file, std::string where, std::string why)
{
    return DataError{file, std::move(where), std::move(why)};
}

}  // namespace

std::string ComplementaryFieldText(std::string_view stored)
{
    // The explicit length 2 keeps the zero byte in the search set; without it the literal would
    // end at that byte. When neither character is found, end is npos and substr takes the whole
    // field.
    std::size_t end = stored.find_first_of(std::string_view("\r\0", 2));
    return std::string(stored.substr(0, end));
}

std::string EncodeComplementaryHeader(const ComplementaryHeader& header)
{
    std::string out;
    out.reserve(kComplementaryHeaderSize);
    for (const std::string& d : header.descriptions)
        out += Fixed(d, kComplementaryDescriptionSize);
    out += Fixed(header.title, kComplementaryTitleSize);
    out += '\0';
    for (const LegendEntry& l : header.legend) {
        out += Fixed(l.text, kComplementaryLegendTextSize);
        out += '\0';
        out += static_cast<char>(l.colourCode);
    }
    return out;
}

// Offsets come unchecked from the file, so this is where bad ones are caught: they give an empty
// text. The sign is tested before the cast, which would turn a negative offset into a huge one.
std::string ComplementaryFile::ReadComplementaryText(std::int32_t offset) const
{
    if (offset == kComplementaryNoText || offset < 0 || static_cast<std::size_t>(offset) >= bytes.size())
        return {};
    return ComplementaryFieldText(std::string_view(bytes).substr(static_cast<std::size_t>(offset)));
}

std::string ComplementaryFile::TextOfEntry(std::size_t i) const
{
    if (i >= entries.size())
        return {};
    return ReadComplementaryText(entries[i].textOffset);
}

std::size_t ComplementaryFileMaxBytes(std::size_t recordCount)
{
    // Header, entries, at most one text of 14 characters and CR LF per entry, and room to spare.
    constexpr std::size_t kPerRecord = kComplementaryEntrySize + kComplementaryMaxTextLength + 2;
    constexpr std::size_t kSlack = std::size_t{64} << 10;
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
    // Dividing the limit instead of multiplying the count keeps the test itself from overflowing;
    // a count too large gives the largest size_t.
    if (recordCount > (kMax - kComplementaryHeaderSize - kSlack) / kPerRecord)
        return kMax;
    return kComplementaryHeaderSize + kPerRecord * recordCount + kSlack;
}

Result<ComplementaryFile> ReadComplementaryFile(const std::filesystem::path& file,
                                                std::size_t recordCount)
{
    Result<std::string> bytes = ReadFileBounded(file, ComplementaryFileMaxBytes(recordCount));
    if (!bytes)
        return bytes.error();
    return ParseComplementaryFile(std::move(*bytes), recordCount, file.string());
}

// The bytes are moved into the result before parsing, so the text offsets can still be resolved
// after the return. Bytes beyond the entries are not checked here.
Result<ComplementaryFile> ParseComplementaryFile(std::string bytes, std::size_t recordCount,
                                                 const std::string& fileName)
{
    ComplementaryFile cf;
    cf.bytes = std::move(bytes);
    const std::string& b = cf.bytes;
    if (b.size() < kComplementaryHeaderSize)
        return Error(fileName, "byte " + std::to_string(b.size()),
                     "file ends inside the 309-byte header");
    // The division comes first so that the product in the second test cannot wrap round and let a
    // short file pass.
    if (recordCount > (std::numeric_limits<std::size_t>::max() - kComplementaryHeaderSize) /
                          kComplementaryEntrySize ||
        b.size() < kComplementaryHeaderSize + kComplementaryEntrySize * recordCount)
        return Error(fileName, "byte " + std::to_string(b.size()),
                     "file too short for " + std::to_string(recordCount) +
                         " entries: made for another nuclide table?");

    std::string_view v(b);
    for (std::size_t i = 0; i < 6; ++i)
        cf.header.descriptions[i] =
            std::string(v.substr(i * kComplementaryDescriptionSize, kComplementaryDescriptionSize));
    cf.header.title = std::string(v.substr(kTitleOffset, kComplementaryTitleSize));
    for (std::size_t k = 0; k < 9; ++k) {
        std::size_t at = kLegendOffset + k * kLegendEntrySize;
        LegendEntry& l = cf.header.legend[k];
        l.text = std::string(v.substr(at, kComplementaryLegendTextSize));
        // Byte 15 follows the 14 text bytes and their zero byte. The cast to unsigned makes a byte
        // such as 0xFF read as 255, which the range check refuses, rather than as a negative
        // number.
        l.colourCode = static_cast<std::uint8_t>(b[at + 15]);
        if (l.colourCode > 15)
            return Error(fileName, "legend entry " + std::to_string(k + 1),
                         "colour code " + std::to_string(l.colourCode) + " is not a palette index 0..15");
    }

    cf.entries.resize(recordCount);
    for (std::size_t i = 0; i < recordCount; ++i) {
        std::size_t at = kComplementaryHeaderSize + i * kComplementaryEntrySize;
        ComplementaryEntry& e = cf.entries[i];
        e.textOffset = static_cast<std::int32_t>(LoadLe32(b.data() + at));
        // A class outside 1..9 is kept as read: that state is not drawn (NuclideColourClass).
        e.legendClass = static_cast<std::uint8_t>(b[at + 4]);
    }
    return cf;
}

// The header is encoded at once and the number of entries never changes, so the start of the texts
// is known before the first AddState. That lets each offset be final when it is stored.
ComplementaryFileBuilder::ComplementaryFileBuilder(ComplementaryHeader header, std::size_t recordCount)
    : m_headerBytes(EncodeComplementaryHeader(header)), m_entries(recordCount), m_set(recordCount, false)
{
}

// Each index can be set once. All checks come before the first change, so a refused call leaves
// the builder as it was. Texts are laid down in call order, not index order.
ComplementaryFileBuilder::AddResult ComplementaryFileBuilder::AddState(std::size_t index, int legendClass,
                                                                       std::string_view text)
{
    if (index >= m_entries.size())
        return AddResult::IndexOutOfRange;
    if (legendClass < 1 || legendClass > 9)
        return AddResult::BadClass;
    if (m_set[index])
        return AddResult::AlreadySet;

    std::string t(text.substr(0, kComplementaryMaxTextLength));
    // A CR inside the text would end it early on reading, since ComplementaryFieldText stops
    // there.
    for (char& c : t)
        if (c == '\r' || c == '\n')
            c = ' ';

    const std::size_t textsStart = m_headerBytes.size() + kComplementaryEntrySize * m_entries.size();
    // With "AB" and then "C" added, the first text lies at textsStart and the second 4 bytes
    // later, after "AB" and its CR LF.
    std::size_t offset = textsStart + m_texts.size();
    std::size_t padding = offset == static_cast<std::size_t>(kComplementaryNoText) ? 1 : 0;
    // Offsets are stored as signed 32-bit numbers, so the end of the text, with any padding and
    // its CR LF, must stay within that range.
    if (offset + padding + t.size() + 2 > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return AddResult::FileTooLarge;

    // 65530 in an entry means "no text": a text there would be lost, so it moves one byte on.
    if (padding) {
        m_texts += '\0';
        ++offset;
        ++m_padding;
    }
    // An empty text still writes its CR LF, and its entry points there; it reads back as empty.
    m_texts += t;
    m_texts += "\r\n";
    m_entries[index] = ComplementaryEntry{static_cast<std::int32_t>(offset),
                                          static_cast<std::uint8_t>(legendClass)};
    m_set[index] = true;
    ++m_added;
    return AddResult::Added;
}

// The order of header, entries and texts must match the textsStart computed in AddState, or the
// stored offsets would point elsewhere. Indices never added are written with their default entry.
// The builder is not changed, so this can be called again after more states are added.
std::string ComplementaryFileBuilder::Bytes() const
{
    std::string out = m_headerBytes;
    out.reserve(out.size() + kComplementaryEntrySize * m_entries.size() + m_texts.size());
    for (const ComplementaryEntry& e : m_entries)
        out += EncodeEntry(e);
    out += m_texts;
    return out;
}

Status ComplementaryFileBuilder::Write(const std::filesystem::path& file) const
{
    return WriteFileAtomically(file, Bytes());
}

}  // namespace vtr
