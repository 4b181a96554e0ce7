#pragma once
// The version date of the evaluated base, read from TamrixW/Ref.if1 (text, code page 1252).
// From byte 59: day, blank, month, blank, year, blank. The month is a French three-letter
// abbreviation ("jan", "fev", ... "dec"); the year token carries one trailing byte that is not
// part of the year and is dropped.

#include "data/Result.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vtr {

// The version file, relative to the program folder (resolve with ResolveDataPath).
inline constexpr std::string_view kVersionDatePath = "TamrixW/Ref.if1";

inline constexpr std::size_t kVersionDateOffset = 59;
// Longest token accepted; a longer one means the file is not a version file.
inline constexpr std::size_t kVersionTokenMax = 12;

struct VersionDate {
    std::string day;    // as read, e.g. "01"
    std::string month;  // as read, e.g. "jan"
    std::string year;   // as read, without its trailing byte

    bool operator==(const VersionDate&) const = default;
};

// Splits the file's bytes. A file too short to hold a day, a missing month or year, or a token
// longer than kVersionTokenMax is an error naming `fileName`. Control bytes (CR, LF) at the end
// of a token are not part of it.
Result<VersionDate> ParseVersionDate(std::string_view bytes, const std::string& fileName = "Ref.if1");

// Reads and parses the file; a file that cannot be opened is an error.
Result<VersionDate> ReadVersionDate(const std::filesystem::path& path);

// The date after a caller's prefix, code page 1252: prefix + "January 1st, 2022" in English,
// prefix + "1 janvier 2022" in French. A month abbreviation that is not one of the twelve is
// shown as read.
std::string FormatVersionLine(const VersionDate& date, bool english, std::string_view prefix);

// The three-letter French month abbreviation of month 1..12 as Ref.if1 stores it ("jan" ...
// "dec"); empty for any other number.
std::string_view VersionMonthAbbreviation(int month);

// The status-bar text: "Tamrix version :  January 1st, 2022" / "Version Tamrix du  1 janvier 2022".
std::string FormatVersionText(const VersionDate& date, bool english);

// "st", "nd", "rd" for days 1, 2, 3; "th" for every other value (21 included).
const char* DaySuffix(std::string_view day);

}  // namespace vtr
