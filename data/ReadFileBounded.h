#pragma once
// Reading a whole file that a user chose or that may be damaged, with a ceiling on its size so a
// wrong file cannot make the program allocate without bound.

#include <cstddef>
#include <filesystem>
#include <string>

#include "data/Result.h"

namespace vtr {

// The bytes of the file when it holds at most maxBytes. An error naming the file when it cannot be
// opened or read, or when it is larger than maxBytes (then no more than maxBytes + 1 bytes are
// read).
Result<std::string> ReadFileBounded(const std::filesystem::path& file, std::size_t maxBytes);

// At most the first maxBytes bytes of the file, for readers that use only its start: what lies
// beyond is not read and is no error. An error naming the file when it cannot be opened or read.
Result<std::string> ReadFilePrefix(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace vtr
