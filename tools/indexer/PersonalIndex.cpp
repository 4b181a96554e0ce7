#include "tools/indexer/PersonalIndex.h"

#include <cassert>
#include <cstdint>
#include <limits>

#include "data/BinaryIo.h"

namespace vtr {

static_assert(kPersonalFileMaxBytes <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()),
              "a personal file's offsets must fit the index's signed 32-bit slots");

PersonalScan ScanPersonalFile(const PersonalFile& file)
{
    PersonalScan scan;
    const auto& lines = file.Lines();
    // PersonalFile::Read refuses larger files, so every line offset fits a slot.
    assert(file.Bytes().size() <= kPersonalFileMaxBytes);

    PersonalIndex& index = scan.index;
    bool anyEntry = false;
    int lastA = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PersonalLineCheck check = CheckPersonalLine(file.LineText(i));
        if (!check.Good()) {
            scan.outcome = PersonalScan::Outcome::BadLine;
            scan.badLine = i + 1;
            scan.problem = check.verdict;
            return scan;
        }
        if (check.verdict != PersonalLineCheck::Verdict::Entry)
            continue;
        if (anyEntry && check.massNumber < lastA)
            index.sorted = false;
        anyEntry = true;
        lastA = check.massNumber;
        std::int32_t& slot = index.slots[static_cast<std::size_t>(check.massNumber) - 1];
        if (slot < 0)
            slot = static_cast<std::int32_t>(lines[i].offset);
    }
    if (!anyEntry) {
        scan.outcome = PersonalScan::Outcome::NoEntries;
        return scan;
    }
    // One read per line and a last one that meets the end of the file.
    index.lineReads = lines.size() + 1;
    // Each line counts up to its first zero byte, as a C string read by line would.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = file.LineText(i);
        for (char c : line.substr(0, line.find('\0')))
            sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    }
    index.checksum = static_cast<std::int32_t>(sum);
    return scan;
}

std::string EncodePersonalIndex(const PersonalIndex& index)
{
    std::string out(kPersonalIndexSize, '\0');
    out[0] = index.sorted ? 1 : 0;
    // The field keeps the low 16 bits of the count.
    StoreLe16(out.data() + 1, static_cast<std::uint16_t>(index.lineReads & 0xFFFF));
    StoreLe32(out.data() + 3, static_cast<std::uint32_t>(index.checksum));
    for (std::size_t a = 1; a <= kPersonalIndexSlots; ++a)
        StoreLe32(out.data() + 3 + 4 * a, static_cast<std::uint32_t>(index.slots[a - 1]));
    return out;
}

}  // namespace vtr
