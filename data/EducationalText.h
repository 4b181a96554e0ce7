#pragma once
// The free texts of the educational base: one file per nuclide, GruvelW/<symbol>.<A> ("Fe.56",
// "H.1"), code page 1252 text whose line ends are kept. The French text comes first; a marker
// line (its first five characters '*') separates it from the English text, which starts on the
// second line after the marker (the line right after it is not shown). Lines are read whole.
//
// Inline marks in either text: '{' is shown as '[' and hides what follows, '~' (not shown) shows
// what follows again, '}' is shown as ']' when showing. Without a marker line both languages
// read from the start with showing off, so only what follows a '~' appears; the French text then
// stops at the end of the last line that ends with a line break.

#include "data/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vtr {

// "GruvelW/Fe.56": the folder, the symbol as the symbol table holds it, '.', A in decimal.
std::string EducationalTextPath(std::string_view symbol, int a);

// The text shown in one language, from the file's bytes.
std::string EducationalTextOf(std::string_view fileBytes, bool english);

// The same from the file; an error when it cannot be read (the page then shows no free text).
Result<std::string> ReadEducationalText(const std::filesystem::path& file, bool english);

}  // namespace vtr
