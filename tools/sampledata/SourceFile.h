#pragma once
// Reading a source table of the sample installation: the whole file, or an error that names it
// and says what went wrong (missing, a folder, unreadable, too large), never an exception.

#include <cstddef>
#include <filesystem>
#include <string>

#include "data/Result.h"

namespace vtr::sample {

// The bytes of `file` when it is a readable file of at most maxBytes.
Result<std::string> ReadSourceFile(const std::filesystem::path& file, std::size_t maxBytes);

// An error at a line of a source table.
DataError SourceLineError(const std::string& file, int line, std::string why);

}  // namespace vtr::sample
