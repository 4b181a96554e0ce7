/*
 * Finds a nuclide's text in a personal file and turns the result into what the dialog displays.
 * LookUpPersonalEntry reads the file afresh on each call, has FindPersonalEntry search it and
 * records how far it got as a status. PersonalEntryShownText words its answer from that status, so
 * it should be given the same path as the lookup.
 */
#include "control/PersonalEntry.h"

#include <utility>

#include "data/Cp1252.h"

namespace vtr {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix)
{
    // substr stops at the end of s, so a line shorter than the prefix simply compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string PersonalEntry::Text() const
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

std::optional<PersonalEntry> FindPersonalEntry(const PersonalFile& file, std::string_view key)
{
    // Without this test an empty key would search for the header "$()".
    if (key.empty())
        return std::nullopt;
    // The closing bracket belongs to the header, so key 13C does not match a line that begins with
    // "$(13CX)".
    const std::string header = "$(" + std::string(key) + ")";
    const std::size_t count = file.Lines().size();
    std::size_t i = 0;
    while (i < count && !StartsWith(file.LineText(i), header))
        ++i;
    if (i == count)
        return std::nullopt;
    PersonalEntry entry;
    entry.headerLine = i;
    // The text runs to the next header; "$T(" lines are text.
    for (++i; i < count && !StartsWith(file.LineText(i), "$("); ++i)
        entry.lines.emplace_back(file.LineText(i));
    return entry;
}

PersonalEntryLookup LookUpPersonalEntry(const std::filesystem::path& file, std::string_view key)
{
    using Status = PersonalEntryLookup::Status;
    PersonalEntryLookup lookup;
    // An empty path is caught before the read so that "none chosen" stays distinct from "cannot be
    // read".
    if (file.empty()) {
        lookup.status = Status::NoFile;
        return lookup;
    }
    Result<PersonalFile> personal = PersonalFile::Read(file);
    if (!personal) {
        lookup.status = Status::FileUnreadable;
        return lookup;
    }
    std::optional<PersonalEntry> entry = FindPersonalEntry(*personal, key);
    if (!entry) {
        lookup.status = Status::NoEntry;
        return lookup;
    }
    lookup.text = entry->Text();
    // The test is on bytes, so an entry made up of nothing but line ends still counts as Found.
    lookup.status = lookup.text.empty() ? Status::EmptyEntry : Status::Found;
    return lookup;
}

std::string PersonalEntryShownText(const PersonalEntryLookup& lookup, const std::filesystem::path& file,
                                   bool english)
{
    using Status = PersonalEntryLookup::Status;
    if (lookup.status == Status::Found)
        return lookup.text;
    // NoEntry and EmptyEntry get these words alone; the two file problems add their reason below.
    std::string text = english ? "No data" : "Pas de donn\xE9" "es";
    if (lookup.status == Status::NoFile)
        text += english ? "\r\n\r\nNo personal file has been chosen."
                        : "\r\n\r\nAucun fichier personnel n'a \xE9t\xE9 choisi.";
    else if (lookup.status == Status::FileUnreadable)
        text += (english ? "\r\n\r\nThe personal file cannot be read:\r\n"
                         : "\r\n\r\nLe fichier personnel ne peut pas \xEAtre lu :\r\n") +
                Utf8ToCp1252(file.string());
    return text;
}

std::string PersonalEntryCaption(bool english)
{
    return english ? "Personal Base" : "Donn\xE9" "es Personnelles";
}

}  // namespace vtr
