#pragma once
// Data files are found by the program folder plus a fixed relative path. The installed data came
// from a case-insensitive file system, so each component is matched without regard to case.

#include <filesystem>
#include <string_view>

namespace vtr {

// The folder of the running executable; empty when it cannot be determined.
std::filesystem::path ProgramFolder();

// folder joined with relative ('/' or '\\' separated). Each component is taken as written when
// it exists, else the first entry of the folder equal to it under ASCII case folding. From the
// first component that matches nothing, the rest is appended as given, so opening it fails.
std::filesystem::path ResolveDataPath(const std::filesystem::path& folder, std::string_view relative);

}  // namespace vtr
