#pragma once
// The entry of one nuclide in a personal file (.per), as the personal-base dialog shows it:
// found by its header line "$(" key ")" at the start of a line, its text the following lines
// whole (line ends included, the first text line from its first byte) up to the next line that
// begins with "$(" or the end of the file. Texts are code page 1252 bytes. No wx here.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PersonalFile.h"

namespace vtr {

struct PersonalEntry {
    std::size_t headerLine = 0;       // index of the header line in the file
    std::vector<std::string> lines;   // the text lines, each whole with its line end
    std::string Text() const;         // the lines one after another
};

// The first entry of the key in the file; nothing when no line begins with its header.
std::optional<PersonalEntry> FindPersonalEntry(const PersonalFile& file, std::string_view key);

// What the dialog shows for a key.
struct PersonalEntryLookup {
    enum class Status {
        Found,           // the entry has text
        EmptyEntry,      // the header is there, no text follows it
        NoEntry,         // no line begins with the header
        NoFile,          // no personal file was given
        FileUnreadable,  // the file cannot be opened or read
    };
    Status status = Status::NoEntry;
    std::string text;  // Found: the entry's text as the file holds it
};

PersonalEntryLookup LookUpPersonalEntry(const std::filesystem::path& file, std::string_view key);

// The text of the dialog's edit field: the entry's text, or "No data" (French "Pas de données"),
// followed, when the file is missing or unreadable, by a line that says so and names the file.
std::string PersonalEntryShownText(const PersonalEntryLookup& lookup, const std::filesystem::path& file,
                                   bool english);

// The dialog's caption.
std::string PersonalEntryCaption(bool english);

}  // namespace vtr
