#pragma once
// Element-name files from the neutron to zinc, for tests around iron: the shared fixture's first
// elements followed by Z = 11 to 30, French names in code page 1252.

#include "data/ElementNames.h"

#include <filesystem>
#include <vector>

namespace vtr::testing {

// Writes <programFolder>/IFilesW/namfra.if0 and nameng.if0, creating the folder. Throws when
// they cannot be written, so a broken fixture stops the test.
void WriteElementNamesToZinc(const std::filesystem::path& programFolder);

// The entries the files above hold, neutron to zinc, in one language.
std::vector<ElementNameEntry> ElementNamesToZinc(bool english);

// Writes both name files under <programFolder>/IFilesW from `entries` of each language.
void WriteElementNames(const std::filesystem::path& programFolder,
                       std::vector<ElementNameEntry> (*entries)(bool english));

}  // namespace vtr::testing
