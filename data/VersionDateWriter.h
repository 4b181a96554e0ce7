#pragma once
// Writes the version-date file TamrixW/Ref.if1 in the layout ReadVersionDate reads: a title
// line padded to byte 59, then day, blank, French three-letter month, blank, year followed by
// one closing byte that readers drop, blank, CR LF.

#include <filesystem>
#include <string>

#include "data/Result.h"

namespace vtr {

// The file's bytes for a date; an error for a month outside 1..12, a day outside 1..31 or a
// year outside 1..9999. `title` is cut or padded with blanks to fill the 59 bytes before the
// date (CR and LF in it become blanks, so the date stays where readers look for it).
Result<std::string> EncodeVersionDateFile(int year, int month, int day, const std::string& title);

Status WriteVersionDateFile(const std::filesystem::path& path, int year, int month, int day,
                            const std::string& title);

}  // namespace vtr
