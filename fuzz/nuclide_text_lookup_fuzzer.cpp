// The text-offset lookup: col2w.if1 and pointerw.if1 walked in step (FindNuclideTextOffsets),
// the whole pointer file (ReadNuclideTextPointers), and the records of atomesw.if1 read from disk
// at the offsets found, against the same records parsed in memory. The input holds four parts
// (see FuzzSupport.h): two control bytes, the table, the pointer file and the text file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/BinaryIo.h"
#include "data/NuclideRecord.h"
#include "data/NuclideTextFile.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parts = vtr::fuzz::SplitParts(vtr::fuzz::AsText(data, size), 4);
    const std::string_view control = parts[0], tableBytes = parts[1], pointerBytes = parts[2],
                           textBytes = parts[3];
    const auto folder = vtr::fuzz::ScratchFolder();
    const auto tableFile = folder / "col2w.if1", pointerFile = folder / "pointerw.if1",
               textFile = folder / "atomesw.if1";
    vtr::fuzz::WriteScratchFile(tableFile, tableBytes);
    vtr::fuzz::WriteScratchFile(pointerFile, pointerBytes);
    vtr::fuzz::WriteScratchFile(textFile, textBytes);

    auto pointers = vtr::ReadNuclideTextPointers(pointerFile);
    Check(pointers && pointers->size() == pointerBytes.size() / 4);
    for (std::size_t i = 0; i < pointers->size(); ++i)
        Check((*pointers)[i] == vtr::LoadLe32(pointerBytes.data() + 4 * i));

    std::vector<vtr::NuclideRecord> records;
    for (std::size_t at = 0; at + vtr::kNuclideRecordSize <= tableBytes.size(); at += vtr::kNuclideRecordSize)
        records.push_back(vtr::DecodeNuclideRecord(
            std::span<const char, vtr::kNuclideRecordSize>(tableBytes.data() + at, vtr::kNuclideRecordSize)));

    // The nuclide of a record picked by the first control byte, or Z and N from the control bytes.
    int z = control.size() > 1 ? static_cast<unsigned char>(control[1]) : 26;
    int n = control.size() > 2 ? static_cast<unsigned char>(control[2]) : 30;
    if (!records.empty() && !control.empty() && (static_cast<unsigned char>(control[0]) & 0x80) == 0) {
        const vtr::NuclideRecord& r = records[static_cast<unsigned char>(control[0]) % records.size()];
        z = r.Z();
        n = r.N();
    }
    auto found = vtr::FindNuclideTextOffsets(tableFile, pointerFile, z, n);
    Check(static_cast<bool>(found));

    // What the lookup promises: the pointer of the first record of each state 0..2 of the nuclide
    // before the first heavier record (0 past the pointer file's end); nothing without a record.
    std::optional<vtr::NuclideTextOffsets> expected;
    bool seen[3] = {false, false, false};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const vtr::NuclideRecord& r = records[i];
        if (r.Z() == z && r.N() == n) {
            if (!expected)
                expected = vtr::NuclideTextOffsets{};
            const int state = r.State();
            if (state <= 2 && !seen[state]) {
                seen[state] = true;
                const std::uint32_t offset = i < pointers->size() ? (*pointers)[i] : 0;
                (state == 0 ? expected->ground : state == 1 ? expected->firstIsomer : expected->secondIsomer) = offset;
            }
        }
        if (static_cast<long long>(r.z) + r.N() > static_cast<long long>(z) + n)
            break;
    }
    Check(found->has_value() == expected.has_value());
    if (expected)
        Check((*found)->ground == expected->ground && (*found)->firstIsomer == expected->firstIsomer &&
              (*found)->secondIsomer == expected->secondIsomer);

    // The text records at the offsets found and at the first pointers, read from disk and in memory.
    std::vector<std::uint64_t> offsets;
    if (*found)
        offsets = {(*found)->ground, (*found)->firstIsomer, (*found)->secondIsomer};
    for (std::size_t i = 0; i < std::min<std::size_t>(pointers->size(), 8); ++i)
        offsets.push_back((*pointers)[i]);
    offsets.push_back(textBytes.size());
    offsets.push_back(~std::uint64_t{0});
    for (std::uint64_t offset : offsets) {
        auto fromDisk = vtr::ReadNuclideTextRecord(textFile, offset);
        Check(fromDisk && *fromDisk == vtr::ParseNuclideTextRecord(textBytes, offset));
    }
    return 0;
}
