#pragma once
// Checks of the evaluated base's nuclide table (col2w.if1) and its first-record index (Fat.if1)
// before a program trusts them: a damaged file is named, with what is wrong with it, instead of
// giving empty or wrong results.
//
// A sound nuclide table holds at least one whole 12-byte record (bytes after the last whole
// record are not a record and are ignored), Z from 0 to kHighestTableNumber, A = Z + N at least
// 1, state 0 to 2, sorted by A; within one A the nuclides may come in any order, but the records
// of one nuclide follow each other: its ground state, then its isomers in turn (state 1, then 2).
// A sound index is a non-empty run of whole 16-bit entries (only the first kFatIndexMaxEntries
// count, as readers keep no more), each one a record index from 0 to the record count, never
// smaller than the entry before it, and never past the first record of its mass number or more,
// so a search that starts there misses no state.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/DataError.h"
#include "data/FatIndex.h"
#include "data/NuclideRecord.h"
#include "data/NuclideTable.h"

namespace vtr {

// The largest proton number a record may hold (the neutron number is one byte: 0 to 255 too).
inline constexpr int kHighestTableNumber = 255;

// Largest index file read; readers keep only its first kFatIndexMaxEntries entries.
inline constexpr std::size_t kFatIndexMaxBytes = 64 * 1024;

struct TableProblem {
    enum class Table { NuclideTable, FatIndex };
    enum class Kind {
        Unreadable,  // the file cannot be opened or read
        Damaged,     // it can be read, but its contents are not a sound table
    };
    Table table = Table::NuclideTable;
    Kind kind = Kind::Damaged;
    // file: as the caller named it; where: "record 12" or "entry for A = 56", empty when it
    // concerns the whole file; why: what is wrong, in plain English.
    DataError error;
};

// Nothing when bytes make a sound nuclide table; file names it in the problem.
std::optional<TableProblem> CheckNuclideTable(std::string_view bytes, const std::string& file);

// Nothing when bytes make a sound index of records (a table already found sound).
std::optional<TableProblem> CheckFatIndex(std::string_view bytes,
                                          const std::vector<NuclideRecord>& records,
                                          const std::string& file);

struct CheckedTables {
    std::vector<NuclideRecord> records;
    FatIndex fat;
};

// Reads both files (paths already resolved) and checks them, the table first. A problem names
// the file by its path as given.
std::variant<CheckedTables, TableProblem> ReadCheckedTables(const std::filesystem::path& tableFile,
                                                            const std::filesystem::path& fatFile);

}  // namespace vtr
