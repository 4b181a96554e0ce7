#include "chart/RegionalTextSource.h"

#include "chart/RegionalTextBuilders.h"
#include "data/BinaryIo.h"

#include <fstream>
#include <iterator>

namespace vtr {

namespace {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

}  // namespace

void RegionalTextSource::LoadNuclideTexts(const std::filesystem::path& pointerFile,
                                          const std::filesystem::path& textFile)
{
    m_offsets.clear();
    m_textBytes.clear();
    m_haveTexts = false;
    std::optional<std::string> pointers = ReadWholeFile(pointerFile);
    std::optional<std::string> texts = ReadWholeFile(textFile);
    if (!pointers || !texts)
        return;
    // Trailing bytes that make no whole entry are not an entry.
    const std::size_t count = pointers->size() / 4;
    m_offsets.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        m_offsets.push_back(LoadLe32(pointers->data() + 4 * i));
    m_textBytes = std::move(*texts);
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
