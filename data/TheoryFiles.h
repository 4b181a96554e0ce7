#pragma once
// The theoretical-mass base (folder KelbrinW), little-endian:
// - Theo.bin: u8 T (number of theories), u8 not used, T headers (9-byte blank-padded name,
//   36-byte blank-padded authors, description up to and including a line feed), then records
//   to the end of the file: u8 Z, u8 N, T x s32 masses in units of 10 keV (0 = no mass),
//   sorted by A = Z + N.
// - Theofat.bin: s32 entry A = byte offset in Theo.bin of the first record of mass number A.
// - Drip.bin: two tables of 200 rows x 30 theories of s32, row-major (entry 30 x row + theory).
// - contour.bin: see data/ContourFile.h; written here.

#include "data/ContourFile.h"
#include "data/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

inline constexpr std::string_view kTheoryFilePath = "KelbrinW/Theo.bin";
inline constexpr std::string_view kTheoryFatFilePath = "KelbrinW/Theofat.bin";
inline constexpr std::string_view kDripFilePath = "KelbrinW/Drip.bin";

inline constexpr std::size_t kTheoryNameSize = 9;
inline constexpr std::size_t kTheoryAuthorsSize = 36;
inline constexpr int kMaxTheories = 255;           // T is one unsigned byte
inline constexpr int kDripTheories = 30;           // columns of each Drip.bin table
inline constexpr int kDripRows = 200;
inline constexpr std::size_t kDripTableEntries = kDripTheories * kDripRows;  // 6000
inline constexpr std::size_t kDripFileSize = 2 * kDripTableEntries * 4;      // 48,000 bytes
// Ceiling on the size of Theo.bin and Theofat.bin the readers accept.
inline constexpr std::size_t kMaxTheoryFileSize = 64u << 20;

struct TheoryHeader {
    std::string name;         // at most 9 bytes; trailing blanks dropped on reading
    std::string authors;      // at most 36 bytes; trailing blanks dropped on reading
    std::string description;  // without its line feed

    bool operator==(const TheoryHeader&) const = default;
};

struct TheoryRecord {
    std::uint8_t z = 0;
    std::uint8_t n = 0;
    std::vector<std::int32_t> masses;  // one per theory, 10 keV units, 0 = none

    int A() const { return int{z} + int{n}; }
    bool operator==(const TheoryRecord&) const = default;
};

struct TheoryTable {
    std::uint8_t unusedByte = 0;  // byte 1, kept as read
    std::vector<TheoryHeader> theories;
    std::vector<TheoryRecord> records;  // sorted by A

    bool operator==(const TheoryTable&) const = default;
};

// Theo.bin's bytes. Refuses (error naming `fileName` and the place) more than 255 theories, a
// name or authors text longer than its field, a description holding a line feed, a record whose
// mass count is not T, or records not sorted by A.
Result<std::string> EncodeTheoryFile(const TheoryTable& table, const std::string& fileName);

// Parses Theo.bin's bytes. A header cut by the end of the file, a description without its line
// feed or a last record cut short is an error naming the file and the byte.
Result<TheoryTable> DecodeTheoryFile(std::string_view bytes, const std::string& fileName);

// Only the headers of Theo.bin, as the theory choices read them: the records are not looked at,
// and the last description may run to the end of the file. A header cut inside its name or
// authors is an error naming the file and the byte.
Result<std::vector<TheoryHeader>> DecodeTheoryHeaders(std::string_view bytes, const std::string& fileName);

// The byte offset of the first record in Theo.bin (just after the headers).
std::size_t TheoryRecordsOffset(const std::vector<TheoryHeader>& theories);

// Theofat.bin's entries for the table: entry A for A = 0 .. (largest A) + 1 is the offset of
// the first record of mass number A or, when there is none, of the first record beyond it (the
// file size after the last record).
std::vector<std::int32_t> TheoryFatEntries(const TheoryTable& table);
std::string EncodeTheoryFat(const std::vector<std::int32_t>& entries);

// Parses Theofat.bin's bytes against the size of Theo.bin and its records' start and size: a
// size that is not a whole number of entries, a negative offset, an offset before the records,
// past the end of Theo.bin, not on a record boundary or smaller than the one before is an error
// naming the file and the entry.
Result<std::vector<std::int32_t>> DecodeTheoryFat(std::string_view bytes, const std::string& fileName,
                                                  std::size_t theoryFileSize, std::size_t recordsOffset,
                                                  std::size_t recordSize);

struct DripTables {
    std::array<std::int32_t, kDripTableEntries> first{};   // row Z: N of the neutron dripline
    std::array<std::int32_t, kDripTableEntries> second{};  // row N: Z of the proton dripline

    bool operator==(const DripTables&) const = default;
};

struct DripPair {
    std::int32_t first = 0;
    std::int32_t second = 0;

    bool operator==(const DripPair&) const = default;
};

std::string EncodeDripFile(const DripTables& tables);
// Drip.bin must be exactly 48,000 bytes; anything else is an error naming the file.
Result<DripTables> DecodeDripFile(std::string_view bytes, const std::string& fileName);

// Column `theory` of both tables: 200 pairs. A theory outside 0 .. theoryCount - 1 or outside
// 0 .. 29 is an error naming the file.
Result<std::vector<DripPair>> DripColumn(const DripTables& tables, int theory, int theoryCount,
                                         const std::string& fileName);
// Sets the value of row `row` of theory `theory` in one table; false when either is out of range.
bool SetDripValue(std::array<std::int32_t, kDripTableEntries>& table, int row, int theory,
                  std::int32_t value);

// Theo.bin with its Theofat.bin, both checked against each other.
struct TheoryBase {
    TheoryTable table;
    std::vector<std::int32_t> fat;

    // The index in table.records of nuclide (z, n): the scan starts at the record that the fat
    // entry of A = z + n points to and stops at a larger A or at the end of the records.
    std::optional<std::size_t> FindRecord(int z, int n) const;
};

// Files: reads bounded by kMaxTheoryFileSize (Drip.bin by its fixed size); writes atomic.
Result<TheoryTable> ReadTheoryFile(const std::filesystem::path& file);
Status WriteTheoryFile(const std::filesystem::path& file, const TheoryTable& table);
Result<std::vector<std::int32_t>> ReadTheoryFat(const std::filesystem::path& fatFile,
                                                const std::filesystem::path& theoryFile);
Status WriteTheoryFat(const std::filesystem::path& file, const TheoryTable& table);
Result<std::vector<TheoryHeader>> ReadTheoryHeaders(const std::filesystem::path& file);
Result<TheoryBase> ReadTheoryBase(const std::filesystem::path& theoryFile, const std::filesystem::path& fatFile);
Result<DripTables> ReadDripFile(const std::filesystem::path& file);
Status WriteDripFile(const std::filesystem::path& file, const DripTables& tables);
// contour.bin holding these shapes, contour c = shapes[c]. A shape longer than 250 rows is
// refused (the file could not hold it).
Status WriteContourFile(const std::filesystem::path& file, const std::vector<ContourShape>& shapes);

}  // namespace vtr
