#pragma once
// What the program says at start when its data cannot be found or read: the chart would be
// empty without a word otherwise.

#include <filesystem>
#include <optional>
#include <string>

namespace vtr {

// A message in English then French (code page 1252) naming the folder looked in and what is
// missing or unreadable in it; nothing when the nuclide table can be read and holds nuclides.
std::optional<std::string> DataFolderProblem(const std::filesystem::path& programFolder);

}  // namespace vtr
