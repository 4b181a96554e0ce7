#pragma once
// The offset index (.fat) of a personal file, 1207 bytes, little-endian:
//   0  u8   1 when the entries' mass numbers never decrease in file order, else 0
//   1  u16  line reads of the scan: the file's lines plus one (the read that meets the end),
//           modulo 65536
//   3  s32  sum of the bytes of every line up to its first zero byte, each as a signed 8-bit
//           value, 32-bit wrap-around
//   7  300 s32 slots; slot A (1..300) at 3 + 4 A holds the byte offset of the first entry line
//      of mass number A, or -1. Slot 300 is always -1.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/PersonalFile.h"
#include "tools/indexer/PersonalLineCheck.h"

namespace vtr {

inline constexpr std::size_t kPersonalIndexSize = 1207;
inline constexpr std::size_t kPersonalIndexSlots = 300;

struct PersonalIndex {
    bool sorted = true;
    std::uint64_t lineReads = 0;  // kept whole for messages; the file stores it modulo 65536
    std::int32_t checksum = 0;
    std::array<std::int32_t, kPersonalIndexSlots> slots;  // slots[A - 1]

    PersonalIndex() { slots.fill(-1); }
};

// What the scan of a personal file found.
struct PersonalScan {
    enum class Outcome {
        Indexed,     // index holds the result
        BadLine,     // badLine, problem: the first line that failed its check
        NoEntries,   // no line holds "$("
    };
    Outcome outcome = Outcome::Indexed;
    std::uint64_t badLine = 0;  // 1-based
    PersonalLineCheck::Verdict problem = PersonalLineCheck::Verdict::Text;
    PersonalIndex index;
};

// Checks every line of the file and, when all pass and some entry exists, builds its index.
// The file holds at most kPersonalFileMaxBytes (as PersonalFile::Read ensures), so that every
// offset fits a slot.
PersonalScan ScanPersonalFile(const PersonalFile& file);

// The 1207 bytes of the .fat file.
std::string EncodePersonalIndex(const PersonalIndex& index);

}  // namespace vtr
