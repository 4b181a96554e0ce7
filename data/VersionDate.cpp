/*
 * Turns the bytes of the version file into a day, month and year and turns those back into an
 * English or French text line. ReadVersionDate loads the start of the file and hands it to
 * ParseVersionDate, which cuts three blank-separated tokens from a fixed offset. FormatVersionLine
 * then finds the month by its stored abbreviation and picks the full name in the chosen language,
 * and FormatVersionText supplies the status-bar prefix. Nothing is cached, so the functions share
 * no state and can be called in any order.
 */
#include "data/VersionDate.h"

#include "data/ReadFileBounded.h"

#include <array>
#include <charconv>
#include <iterator>

namespace vtr {

namespace {

// The three month tables share one index, so an entry moved in one must move in the others. Here
// "jui" is June (index 5) and "jul" is July (index 6).
constexpr std::array<const char*, 12> kAbbrev = {"jan", "fev", "mar", "avr", "mai", "jui",
                                                 "jul", "aou", "sep", "oct", "nov", "dec"};
constexpr std::array<const char*, 12> kEnglish = {"January", "February", "March",     "April",
                                                  "May",     "June",     "July",      "August",
                                                  "September", "October", "November", "December"};
// Code page 1252: 0xE9 e acute, 0xFB u circumflex.
constexpr std::array<const char*, 12> kFrench = {"janvier", "f\xE9vrier", "mars",     "avril",
                                                 "mai",     "juin",       "juillet",  "ao\xFBt",
                                                 "septembre", "octobre",  "novembre", "d\xE9" "cembre"};

// The run of bytes from pos up to the next blank or the end; pos moves past the blank.
std::string_view NextToken(std::string_view bytes, std::size_t& pos)
{
    // A missing token comes back empty instead of failing here, which lets ParseVersionDate test
    // all three at once.
    if (pos >= bytes.size())
        return {};
    std::size_t end = bytes.find(' ', pos);
    if (end == std::string_view::npos)
        end = bytes.size();
    std::string_view token = bytes.substr(pos, end - pos);
    // Only one blank is skipped, so two blanks in a row give an empty token, which the parser
    // refuses.
    pos = end < bytes.size() ? end + 1 : end;
    return token;
}

std::string_view TrimControls(std::string_view t)
{
    while (!t.empty() && static_cast<unsigned char>(t.back()) < 0x20)
        t.remove_suffix(1);
    return t;
}

int MonthIndex(std::string_view month)
{
    // The match is exact and case-sensitive: "jan" gives 0, "Jan" gives -1 and is later shown as
    // read.
    for (std::size_t i = 0; i < kAbbrev.size(); ++i)
        if (month == kAbbrev[i])
            return static_cast<int>(i);
    return -1;
}

DataError Fail(const std::string& file, std::string why)
{
    return DataError{file, "byte " + std::to_string(kVersionDateOffset), std::move(why)};
}

}  // namespace

std::string_view VersionMonthAbbreviation(int month)
{
    if (month < 1 || month > 12)
        return {};
    return kAbbrev[static_cast<std::size_t>(month - 1)];
}

Result<VersionDate> ParseVersionDate(std::string_view bytes, const std::string& fileName)
{
    if (bytes.size() <= kVersionDateOffset)
        return Fail(fileName, "the file ends before the version date");
    std::size_t pos = kVersionDateOffset;
    // The three calls must stay in this order because each one moves pos: "1 jan 2022. " gives
    // "1", "jan" and "2022.", and the last becomes "2022".
    std::string_view day = NextToken(bytes, pos);
    std::string_view month = NextToken(bytes, pos);
    std::string_view year = NextToken(bytes, pos);
    // The year token's last byte is not part of the year.
    if (!year.empty())
        year.remove_suffix(1);
    if (day.size() > kVersionTokenMax || month.size() > kVersionTokenMax ||
        year.size() > kVersionTokenMax)
        return Fail(fileName, "a version date token is longer than " +
                                  std::to_string(kVersionTokenMax) + " bytes");
    day = TrimControls(day);
    month = TrimControls(month);
    year = TrimControls(year);
    // Tested after the trimming, since a token made only of control bytes becomes empty there.
    if (day.empty() || month.empty() || year.empty())
        return Fail(fileName, "the version date lacks its day, month or year");
    return VersionDate{std::string(day), std::string(month), std::string(year)};
}

Result<VersionDate> ReadVersionDate(const std::filesystem::path& path)
{
    // The date sits near the start; reading a bounded prefix keeps a huge file harmless.
    constexpr std::size_t kPrefix = kVersionDateOffset + 3 * (kVersionTokenMax + 2) + 1;
    // kPrefix is 102 bytes. The longest accepted date needs 13 + 13 + 14 = 40 of the 43 bytes
    // after the offset, so the cut neither shortens a good date nor hides an overlong token.
    Result<std::string> bytes = ReadFilePrefix(path, kPrefix);
    if (!bytes)
        return bytes.error();
    return ParseVersionDate(*bytes, path.string());
}

const char* DaySuffix(std::string_view day)
{
    // Leading digits only, like a C atoi; anything else counts as 0.
    std::size_t start = 0;
    while (start < day.size() && day[start] == ' ')
        ++start;
    int value = 0;
    // from_chars does not skip blanks, hence the loop above. Leading zeros are harmless: "01"
    // gives 1 and so "st".
    auto [ptr, ec] = std::from_chars(day.data() + start, day.data() + day.size(), value);
    (void)ptr;
    if (ec != std::errc())
        value = 0;
    switch (value) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

std::string FormatVersionLine(const VersionDate& date, bool english, std::string_view prefix)
{
    const int m = MonthIndex(date.month);
    std::string line(prefix);
    if (english) {
        line += m >= 0 ? std::string(kEnglish[static_cast<std::size_t>(m)]) : date.month;
        line += " " + date.day + DaySuffix(date.day) + ", " + date.year;
    } else {
        line += date.day + " ";
        line += m >= 0 ? std::string(kFrench[static_cast<std::size_t>(m)]) : date.month;
        line += " " + date.year;
    }
    return line;
}

std::string FormatVersionText(const VersionDate& date, bool english)
{
    return FormatVersionLine(date, english, english ? "Tamrix version :  " : "Version Tamrix du  ");
}

}  // namespace vtr
