#pragma once
// Fat.if1: the first-record index per mass number of the nuclide table col2w.if1. A bare run of
// signed 16-bit little-endian integers; entry A is the index, in the table, of the first record
// whose mass number is A or more (the table's record count when there is none).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/NuclideRecord.h"
#include "data/Result.h"

namespace vtr {

// Where the index is looked for, relative to the program folder: the evaluated-base folder
// first, then the older folder name.
inline constexpr std::string_view kFatIndexPath = "TamrixW/Fat.if1";
inline constexpr std::string_view kFatIndexFallbackPath = "Tamrix/Fat.if1";

// Readers keep at most this many entries (mass numbers 0 to 799); the rest of a file is ignored.
inline constexpr std::size_t kFatIndexMaxEntries = 800;

struct FatIndex {
    std::vector<std::int16_t> entries;  // entries[A]

    // The table index where the records of mass number a start, or nothing when a is below 1,
    // beyond the entries, or its entry is negative or not below recordCount.
    std::optional<std::size_t> StartOf(int a, std::size_t recordCount) const;

    friend bool operator==(const FatIndex&, const FatIndex&) = default;
};

// Index of records sorted by mass number: one entry for each A from 0 to the largest A of the
// table. Fails when the records are not sorted by A, an A is negative or above 799, or an index
// does not fit 16 bits.
Result<FatIndex> BuildFatIndex(const std::vector<NuclideRecord>& records);

// The file bytes of an index, and back. Decoding keeps the first 800 entries and ignores an odd
// trailing byte.
std::string EncodeFatIndex(const FatIndex& index);
FatIndex DecodeFatIndex(std::string_view bytes);

// Reads the file at path (already resolved).
Result<FatIndex> ReadFatIndex(const std::filesystem::path& file);

// Writes the index atomically.
Status WriteFatIndex(const std::filesystem::path& file, const FatIndex& index);

}  // namespace vtr
