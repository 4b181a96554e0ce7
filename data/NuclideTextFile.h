#pragma once
// The text fields of the evaluated base. atomesw.if1 is a run of text records, each 19 fields
// of code page 1252 text ended by the byte 0x05; pointerw.if1 holds one u32 little-endian offset
// into atomesw.if1 per record of the nuclide table col2w.if1, in the same order. Offset 0 means
// "no text record"; the writer keeps a record of empty fields at offset 0, so a reader that uses
// the offset unchecked still finds empty texts there.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace vtr {

inline constexpr int kNuclideTextFieldCount = 19;
inline constexpr char kNuclideTextTerminator = '\x05';

inline constexpr std::string_view kNuclideTextPath = "TamrixW/atomesw.if1";
inline constexpr std::string_view kNuclideTextPointerPath = "TamrixW/pointerw.if1";

// The 19 numbered fields of one nuclear state (1 not shown, 2-3 mass excess and its uncertainty
// in keV, 4-5 excitation energy, 6-8 half-life value, unit and uncertainty, 9 spin and parity,
// 12 code, 13 discovery year, 14 flags, 15 ENSDF year, 16 decay modes, 17-18 atomic mass,
// 19 binding energy per nucleon).
struct NuclideTextRecord {
    std::array<std::string, kNuclideTextFieldCount> fields;

    // Field k (1..19); an empty string for an empty field or a k outside 1..19.
    const std::string& Field(int k) const;
    // Sets field k (1..19); a k outside is ignored.
    void SetField(int k, std::string text);

    bool operator==(const NuclideTextRecord&) const = default;
};

// Offsets of one nuclide's states; 0 for a state the table does not list or that has no record.
struct NuclideTextOffsets {
    std::uint32_t ground = 0;
    std::uint32_t firstIsomer = 0;
    std::uint32_t secondIsomer = 0;
};

// Walks col2w.if1 and pointerw.if1 in step, stopping at the first record heavier than Z + N.
// Nothing when the nuclide is not in the table; an error when either file cannot be opened.
// A pointer file shorter than the table gives offset 0 to the records it lacks; states other
// than 0, 1 and 2 are ignored; the first record found for each state is kept.
Result<std::optional<NuclideTextOffsets>> FindNuclideTextOffsets(
    const std::filesystem::path& nuclideTable, const std::filesystem::path& pointerFile, int z, int n);

// Every offset of pointerw.if1, entry i for record i of the nuclide table; trailing bytes that
// make no whole entry are not an entry. An error when the file cannot be read or is larger than
// any real pointer file.
Result<std::vector<std::uint32_t>> ReadNuclideTextPointers(const std::filesystem::path& pointerFile);

// The record at `offset` in atomesw.if1. The end of the file ends the field being read (it keeps
// the bytes before the end) and every field after it is empty; an offset at or past the end
// gives 19 empty fields. An error
// only when the file cannot be opened or read.
Result<NuclideTextRecord> ReadNuclideTextRecord(const std::filesystem::path& textFile,
                                                std::uint64_t offset);

// The same on the bytes of a whole atomesw.if1 held in memory.
NuclideTextRecord ParseNuclideTextRecord(std::string_view fileBytes, std::uint64_t offset);

// The bytes of one record: each field followed by 0x05. A field holding 0x05 would end early
// and shift every later field, so it is an error naming the field.
Result<std::string> EncodeNuclideTextRecord(const NuclideTextRecord& record);

// Writes atomesw.if1 and pointerw.if1 (each atomically) for a nuclide table whose record i has
// the text record texts[i], or none (offset 0). An error when a field holds 0x05 or the text
// file would outgrow 32-bit offsets.
Status WriteNuclideTextFiles(const std::filesystem::path& textFile,
                             const std::filesystem::path& pointerFile,
                             const std::vector<std::optional<NuclideTextRecord>>& texts);

}  // namespace vtr
