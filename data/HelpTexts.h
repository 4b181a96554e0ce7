#pragma once
// The help and information texts of the evaluated base: TamrixW/infobe.doc (English) and
// TamrixW/infobf.doc (French), each shown whole, and TamrixW/helpbf.doc, one file for both
// languages cut into sections by single '$' characters. Texts are code page 1252 bytes; what
// these functions return has LF line ends only, ready for a multi-line edit.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace vtr {

inline constexpr std::string_view kInfoTextEnglishPath = "TamrixW/infobe.doc";
inline constexpr std::string_view kInfoTextFrenchPath = "TamrixW/infobf.doc";
inline constexpr std::string_view kHelpTextPath = "TamrixW/helpbf.doc";

inline constexpr int kHelpSectionCount = 10;
inline constexpr char kHelpSectionSeparator = '$';
// Far above any real text; a larger file is not a text of the base.
inline constexpr std::size_t kHelpTextMaxBytes = 1u << 20;

// The information file of a language, relative to the program folder.
std::string_view InfoTextPath(bool english);

// CR LF, a lone CR and a lone LF each become one LF, so a file saved with either convention
// shows one line break per line end. NUL bytes, which would cut the text in an edit, are dropped.
std::string NormaliseLineEnds(std::string_view text);

// Section `index` of a help text: section 0 is everything before the first '$', section k
// everything between the k-th and the (k+1)-th '$' or the end. A section the text does not
// reach, or a negative index, is empty. Line ends are left as they are.
std::string_view HelpSection(std::string_view text, int index);

// The file's bytes, at most kHelpTextMaxBytes; an error naming the file when it is missing,
// unreadable or larger.
Result<std::string> ReadHelpTextFile(const std::filesystem::path& file);

// The information text of a language from the program folder, line ends normalised; empty when
// the file is missing, unreadable or too large.
std::string ReadInfoText(const std::filesystem::path& programFolder, bool english);

// The kHelpSectionCount sections of the help file of the program folder, line ends normalised;
// all empty when the file is missing, unreadable or too large.
std::vector<std::string> ReadHelpSections(const std::filesystem::path& programFolder);

}  // namespace vtr
