#pragma once
// The nuclide table col2w.if1 of the evaluated base: a bare run of 12-byte records sorted by A,
// the ground state of each nuclide before its isomers.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/ComplementaryFile.h"
#include "data/NuclideRecord.h"
#include "data/Result.h"

namespace vtr {

// Path of the table relative to the program folder (resolve with ResolveDataPath).
inline constexpr std::string_view kNuclideTablePath = "TamrixW/col2w.if1";

inline constexpr int kDisplayModeComplementary = 14;

// Largest nuclide table read (about 87,000 records, far more than every known state). A larger
// file is refused without being read.
inline constexpr std::size_t kNuclideTableMaxBytes = 1024 * 1024;

// Every whole record of the table; trailing bytes that make no whole record are ignored. A file
// over kNuclideTableMaxBytes, or one that is not a regular file, is an error.
Result<std::vector<NuclideRecord>> ReadNuclideTable(const std::filesystem::path& file);

using SharedNuclideTable = std::shared_ptr<const std::vector<NuclideRecord>>;
// ReadNuclideTable, read again only when the file changed (another path, file, size or
// modification time) since the last call: the charts ask for the table at every paint. An
// error is kept as well, so a refused file is not read again until it changes.
Result<SharedNuclideTable> ReadNuclideTableCached(const std::filesystem::path& file);

// Number of whole records (file size / 12), as the complementary files count their entries.
Result<std::size_t> CountNuclideRecords(const std::filesystem::path& file);

// Writes the records atomically.
Status WriteNuclideTable(const std::filesystem::path& file, const std::vector<NuclideRecord>& records);

struct FoundNuclideRecord {
    NuclideRecord record;
    std::size_t index = 0;  // position in the table, counting every state
};

// The first record with this Z and N (the ground state), reading record by record and
// stopping at the first record heavier than Z + N. Nothing when the file cannot be read.
std::optional<NuclideRecord> FindNuclideRecord(const std::filesystem::path& file, int z, int n);
std::optional<FoundNuclideRecord> FindNuclideRecordWithIndex(const std::filesystem::path& file,
                                                             int z, int n);
// The same search, telling a table that cannot be opened (an error) from a nuclide it does not
// hold (nothing).
Result<std::optional<FoundNuclideRecord>> SearchNuclideRecord(const std::filesystem::path& file,
                                                              int z, int n);

// Colour class 1..9 of a record in a display mode, or 0 for no class (class 0, classes above 9,
// unused display modes, mode 14 without entries or beyond their count, a complementary class
// byte outside 1..9 read as signed).
int NuclideColourClass(const NuclideRecord& record, std::size_t recordIndex, int displayMode,
                       const ComplementaryEntries* comp);

// The global chart and the 3D relief leave out isomers and the two records Z = 116, N = 187/188.
bool IsLeftOutOfGlobalChart(const NuclideRecord& record);

}  // namespace vtr
