#pragma once
// Whole element-name files for tests that need every element: the fixture's names up to zinc,
// then Z = 31 to 118 from the sample installation's element table.

#include <filesystem>

namespace vtr::testing {

// Writes <programFolder>/IFilesW/namfra.if0 and nameng.if0, neutron to oganesson (119 lines),
// creating the folder. Throws when they cannot be written.
void WriteElementNamesToOganesson(const std::filesystem::path& programFolder);

}  // namespace vtr::testing
