#pragma once
// Every file the programs write goes to a temporary file in the same folder and is renamed over
// the target, so a failure never leaves a half-written file.

#include "data/Result.h"

#include <filesystem>
#include <string_view>

namespace vtr {

// Writes bytes to path atomically. A missing folder, a write error or a failed rename is an
// error naming the file; on any error the target is untouched and no temporary file is left.
Status WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vtr
