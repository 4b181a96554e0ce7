/*
 * Builds, stores and queries a table that maps a mass number to the position of its first record
 * in a list sorted by mass number. Building validates the whole list before filling anything. On
 * disk the table is a bare run of 16-bit values, entry a at byte 2a, with no header or count, so
 * its length comes from the number of bytes read. Decoding does not judge the values; StartOf
 * checks them against the real record count at lookup.
 */
#include "data/FatIndex.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "data/AtomicFile.h"
#include "data/BinaryIo.h"
#include "data/CFile.h"

namespace vtr {

std::optional<std::size_t> FatIndex::StartOf(int a, std::size_t recordCount) const
{
    if (a < 1 || static_cast<std::size_t>(a) >= entries.size())
        return std::nullopt;
    std::int16_t start = entries[static_cast<std::size_t>(a)];
    // The entry may come from a file that does not match the records, so a negative or too large
    // start counts as no start.
    if (start < 0 || static_cast<std::size_t>(start) >= recordCount)
        return std::nullopt;
    return static_cast<std::size_t>(start);
}

Result<FatIndex> BuildFatIndex(const std::vector<NuclideRecord>& records)
{
    const std::string name = "Fat.if1";
    std::int64_t lastA = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::int64_t a = records[i].A();
        std::string where = "record " + std::to_string(i);
        if (a < 0 || static_cast<std::size_t>(a) >= kFatIndexMaxEntries)
            return DataError{name, where, "mass number " + std::to_string(a) + " out of range"};
        if (a < lastA)
            return DataError{name, where, "records are not sorted by mass number"};
        lastA = a;
    }
    // Positions are stored as signed 16-bit values, so a longer list could not be indexed without
    // wrapping.
    if (records.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        return DataError{name, "", "too many records for 16-bit indexes: " +
                                       std::to_string(records.size())};

    FatIndex index;
    if (records.empty())
        return index;
    index.entries.resize(static_cast<std::size_t>(lastA) + 1);
    std::size_t i = 0;
    // i only moves forward, so one pass serves all mass numbers. Records with A 1, 1, 3 give the
    // entries 0, 0, 2, 2: the absent mass number 2 gets the position of the next greater one, so a
    // caller must still compare the record's A.
    for (std::size_t a = 0; a < index.entries.size(); ++a) {
        while (i < records.size() && static_cast<std::size_t>(records[i].A()) < a)
            ++i;
        index.entries[a] = static_cast<std::int16_t>(i);
    }
    return index;
}

std::string EncodeFatIndex(const FatIndex& index)
{
    std::string bytes(index.entries.size() * 2, '\0');
    for (std::size_t a = 0; a < index.entries.size(); ++a)
        StoreLe16(bytes.data() + 2 * a, static_cast<std::uint16_t>(index.entries[a]));
    return bytes;
}

FatIndex DecodeFatIndex(std::string_view bytes)
{
    FatIndex index;
    // Halving drops an odd last byte: 5 bytes give 2 entries.
    std::size_t count = std::min(bytes.size() / 2, kFatIndexMaxEntries);
    index.entries.resize(count);
    for (std::size_t a = 0; a < count; ++a)
        index.entries[a] = static_cast<std::int16_t>(LoadLe16(bytes.data() + 2 * a));
    return index;
}

Result<FatIndex> ReadFatIndex(const std::filesystem::path& file)
{
    CFile f = OpenCFile(file, "rb");
    if (!f)
        return OpenFailure(file);
    // Only the entries a reader keeps are read: a longer file cannot overrun the table.
    std::string bytes(kFatIndexMaxEntries * 2, '\0');
    std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f.get());
    // A short count alone is normal, as files may be smaller than the buffer; only ferror tells a
    // failed read from the end of the file.
    if (std::ferror(f.get()))
        return DataError{file.string(), "byte " + std::to_string(got), "read failed"};
    bytes.resize(got);
    return DecodeFatIndex(bytes);
}

Status WriteFatIndex(const std::filesystem::path& file, const FatIndex& index)
{
    return WriteFileAtomically(file, EncodeFatIndex(index));
}

}  // namespace vtr
