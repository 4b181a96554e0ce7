/*
 * Holds the raw bytes of the text file and the offset of each record in it, and parses a record
 * only when it is asked for. The two load methods are independent and come before the lookups;
 * until a load succeeds, its lookups return nothing or an empty text.
 */
#include "chart/RegionalTextSource.h"

#include "chart/RegionalTextBuilders.h"
#include "data/ReadFileBounded.h"

namespace vtr {

void RegionalTextSource::LoadNuclideTexts(const std::filesystem::path& pointerFile,
                                          const std::filesystem::path& textFile)
{
    // Cleared first, so a failed reload does not leave the texts of an earlier load behind.
    m_offsets.clear();
    m_textBytes.clear();
    m_haveTexts = false;
    // The texts of a real installation are a few hundred kilobytes; the ceiling only keeps a wrong
    // file from being read without bound.
    constexpr std::size_t kMaxTextBytes = 256u << 20;
    Result<std::vector<std::uint32_t>> pointers = ReadNuclideTextPointers(pointerFile);
    Result<std::string> texts = ReadFileBounded(textFile, kMaxTextBytes);
    // Both files are read into locals before either is stored, so offsets are never paired with
    // the wrong text bytes.
    if (!pointers || !texts)
        return;
    m_offsets = std::move(pointers.value());
    m_textBytes = std::move(texts.value());
    m_haveTexts = true;
}

void RegionalTextSource::LoadComplementary(const std::filesystem::path& file,
                                           const ComplementaryEntries& entries)
{
    m_complementary.reset();
    if (entries.empty())
        return;
    Result<ComplementaryFile> loaded = ReadComplementaryFile(file, entries.size());
    if (loaded)
        m_complementary = std::move(loaded.value());
}

std::optional<NuclideTextRecord> RegionalTextSource::Record(std::size_t index, int state) const
{
    if (!m_haveTexts || index >= m_offsets.size() || state < 0 || state > 2)
        return std::nullopt;
    const std::uint32_t offset = m_offsets[index];
    // Offset 0 is a real position for a ground state, the start of the text bytes, but means no
    // record for an isomer. The state does not shift the offset; the index alone picks the record.
    if (offset == 0 && state != 0)
        return std::nullopt;
    return ParseNuclideTextRecord(m_textBytes, offset);
}

std::string RegionalTextSource::ComplementaryText(std::size_t index) const
{
    if (!m_complementary)
        return {};
    return RegionalComplementaryText(m_complementary->TextOfEntry(index));
}

}  // namespace vtr
