#pragma once
// Turns a parsed colouring description into a complementary colouring file for one nuclide
// table: each data line names a state by A, Z and isomeric state, found in the table with the
// help of the first-record index per mass number.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ColouringDescription.h"
#include "data/ComplementaryFile.h"
#include "data/FatIndex.h"
#include "data/NuclideRecord.h"

namespace vtr {

// The description with every line end as CR LF: a line feed alone gets its carriage return.
// The description decides by a line's length in bytes that it is blank ("-" and its line end is
// meaningful) and keeps line ends in the title and legend fields, so a file saved with LF line
// ends must mean, and give, exactly what its CR LF twin does.
std::string WithCrLfLineEnds(std::string_view bytes);

// Finds the record of state (Z, N = A - Z, isomeric state) from the start index of mass number A
// to the end of the table, skipping records already given an entry. Nothing when A has no start
// index in the table (below 1, beyond the index, negative or past the last record).
std::optional<std::size_t> FindStateRecord(const std::vector<NuclideRecord>& records,
                                           const FatIndex& fat, const std::vector<bool>& used,
                                           int a, int z, int state);

// Header and entries of the description. Lines with a state above 1, states the table lacks and
// states already named by an earlier line are skipped. A line without text (ended before column
// 13) writes nothing, yet uses up its state all the same.
ComplementaryFileBuilder BuildComplementaryFile(const ColouringDescription& description,
                                                const std::vector<NuclideRecord>& records,
                                                const FatIndex& fat);

}  // namespace vtr
