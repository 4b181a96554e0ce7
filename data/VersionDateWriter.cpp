/*
 * Builds the version file as one string and writes it in a single atomic step. The title fills the
 * fixed space before the date, so its length cannot shift the date.
 */
#include "data/VersionDateWriter.h"

#include "data/AtomicFile.h"
#include "data/VersionDate.h"

namespace vtr {

Result<std::string> EncodeVersionDateFile(int year, int month, int day, const std::string& title)
{
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 9999)
        return DataError{"", "", "not a valid date: " + std::to_string(year) + "-" +
                                     std::to_string(month) + "-" + std::to_string(day)};
    std::string bytes = title.substr(0, kVersionDateOffset);
    for (char& c : bytes)
        if (c == '\r' || c == '\n')
            c = ' ';
    bytes.resize(kVersionDateOffset, ' ');
    // The closing '.' after the year is the byte that readers drop from the year token.
    bytes += std::to_string(day) + " ";
    bytes += VersionMonthAbbreviation(month);
    // The blank after the '.' ends the year token there; without it the byte dropped by readers
    // would be the line feed.
    bytes += " " + std::to_string(year) + ". \r\n";
    return bytes;
}

Status WriteVersionDateFile(const std::filesystem::path& path, int year, int month, int day,
                            const std::string& title)
{
    Result<std::string> bytes = EncodeVersionDateFile(year, month, day, title);
    // The encoder knows no file, so its reason is wrapped again with the path.
    if (!bytes)
        return DataError{path.string(), "", bytes.error().why};
    return WriteFileAtomically(path, *bytes);
}

}  // namespace vtr
