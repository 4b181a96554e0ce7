#pragma once
// Element-name files from the neutron to zinc, for tests around iron: the shared fixture's first
// elements followed by Z = 11 to 30, French names in code page 1252.

#include <filesystem>

namespace vtr::testing {

// Writes <programFolder>/IFilesW/namfra.if0 and nameng.if0, creating the folder. Throws when
// they cannot be written, so a broken fixture stops the test.
void WriteElementNamesToZinc(const std::filesystem::path& programFolder);

}  // namespace vtr::testing
