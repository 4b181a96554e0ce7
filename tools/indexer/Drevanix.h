#pragma once
// Drevanix, the console tool: given the base name of a user file in the personal folder, it
// indexes the personal file (.per -> PERSONAL/name.fat) or, when there is none, builds the
// complementary colouring file from the colouring description (.cmp -> personalW/name.bin).

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace vtr {

inline constexpr int kDrevanixSuccess = 0;  // done, or help shown
inline constexpr int kDrevanixFailure = 1;  // a file is missing or wrong, or cannot be written
inline constexpr int kDrevanixUsage = 2;    // the command line is wrong

// Longest base name accepted; the temporary file beside the output needs room in a file name.
inline constexpr std::size_t kDrevanixMaxNameLength = 200;

// Runs the tool with the arguments that follow the program name, opening every file relative to
// folder (the program folder), and prints its messages to out. Returns the exit status.
int RunDrevanix(const std::vector<std::string>& args, const std::filesystem::path& folder,
                std::ostream& out);

}  // namespace vtr
