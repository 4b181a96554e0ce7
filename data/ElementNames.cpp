/*
 * Reads and writes the element-name files and answers lookups by proton number. Reading cuts the
 * bytes into lines and parses each into an entry whose position in the vector is its Z, so a
 * malformed line still takes up its place. Parsing is lenient and falls back to empty or zero
 * fields, while writing checks each entry and refuses bad ones before the file is touched. The
 * lookups share one bounds test and return neutral values outside the table.
 */
#include "data/ElementNames.h"

#include "data/AtomicFile.h"
#include "data/ReadFileBounded.h"

#include <charconv>
#include <system_error>
#include <utility>

namespace vtr {

namespace {

constexpr std::size_t kMassOffset = 3;
constexpr std::size_t kMassWidth = 3;
constexpr std::size_t kNameOffset = 7;

// Name returns a reference, so its fallback needs a string that outlives the call.
const std::string& EmptyName()
{
    static const std::string empty;
    return empty;
}

// Bytes 3-5: a number, possibly led by blanks; anything else gives 0.
int ParseMassNumber(std::string_view line)
{
    if (line.size() <= kMassOffset)
        return 0;
    std::string_view field = line.substr(kMassOffset, kMassWidth);
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The number must fill the rest of the field: "004" gives 4 and " 12" gives 12, but "12 "
    // gives 0 because parsing stops before the trailing blank. A blank field fails in from_chars
    // and also gives 0.
    if (ec != std::errc() || end != field.data() + field.size() || value < 0)
        return 0;
    return value;
}

// One line without its LF; everything from the first CR on is not part of the record.
ElementNameEntry ParseLine(std::string_view line)
{
    // Without a CR, find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('\r'));
    ElementNameEntry entry;
    if (!line.empty())
        entry.symbol[0] = line[0];
    // A blank second byte leaves the stored 0 in place, so "H " becomes {'H', 0}, the form
    // ElementSymbolText and FormatElementNameLine expect for one letter.
    if (line.size() > 1 && line[1] != ' ')
        entry.symbol[1] = line[1];
    entry.massNumber = ParseMassNumber(line);
    if (line.size() > kNameOffset)
        entry.name = std::string(line.substr(kNameOffset));
    return entry;
}

DataError EntryError(const std::filesystem::path& path, std::size_t index, std::string why)
{
    return DataError{path.string(), "entry " + std::to_string(index), std::move(why)};
}

}  // namespace

ElementNames::ElementNames(std::vector<ElementNameEntry> entries, bool lastLineCut)
    : m_entries(std::move(entries)), m_lastLineCut(lastLineCut)
{
}

ElementSymbol ElementNames::SymbolBytes(int z) const
{
    return Has(z) ? m_entries[static_cast<std::size_t>(z)].symbol : ElementSymbol{};
}

std::string ElementSymbolText(ElementSymbol symbol)
{
    std::string text;
    if (symbol[0] != 0) {
        text += symbol[0];
        if (symbol[1] != 0)
            text += symbol[1];
    }
    return text;
}

std::string ElementNames::Symbol(int z) const
{
    return ElementSymbolText(SymbolBytes(z));
}

const std::string& ElementNames::Name(int z) const
{
    return Has(z) ? m_entries[static_cast<std::size_t>(z)].name : EmptyName();
}

int ElementNames::MassNumber(int z) const
{
    return Has(z) ? m_entries[static_cast<std::size_t>(z)].massNumber : 0;
}

Result<ElementNames> ReadElementNameFile(const std::filesystem::path& path)
{
    std::error_code ec;
    // Checked first to give a folder its own message. If the check itself fails it returns false,
    // and the read below reports the problem.
    if (std::filesystem::is_directory(path, ec))
        return DataError{path.string(), "", "is a folder, not an element-name file"};
    Result<std::string> bytes = ReadFileBounded(path, kMaxElementNameFileSize);
    if (!bytes)
        return DataError{path.string(), "", bytes.error().why};

    std::vector<ElementNameEntry> entries;
    std::string_view rest(*bytes);
    bool cut = false;
    // A blank line still adds an entry, which keeps later lines at their Z. An LF at the very end
    // leaves rest empty, so it does not produce an extra entry.
    while (static_cast<int>(entries.size()) < kElementNameLines && !rest.empty()) {
        const std::size_t end = rest.find('\n');
        entries.push_back(ParseLine(rest.substr(0, end)));
        // Overwritten on each pass, so it ends up describing the last line read, even when the
        // line limit stops the loop.
        cut = end == std::string_view::npos;
        rest = cut ? std::string_view() : rest.substr(end + 1);
    }
    return ElementNames(std::move(entries), cut);
}

// Expects a mass number in 0..999, which WriteElementNameFile checks beforehand; of a larger one
// only the last three digits would be kept.
std::string FormatElementNameLine(const ElementNameEntry& entry)
{
    std::string line;
    line += entry.symbol[0];
    line += entry.symbol[1] != 0 ? entry.symbol[1] : ' ';
    line += ' ';
    char digits[4] = {'0', '0', '0', 0};
    int value = entry.massNumber;
    // Filled from the right so leading zeros remain: 4 puts '4' in the last place and '0' in the
    // other two. The fourth byte stays 0 to end the string for the append below.
    for (int i = 2; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    line += digits;
    line += ' ';
    line += entry.name;
    line += "\r\n";
    return line;
}

Status WriteElementNameFile(const std::filesystem::path& path,
                            const std::vector<ElementNameEntry>& entries)
{
    if (entries.size() > static_cast<std::size_t>(kElementNameLines))
        return DataError{path.string(), "",
                         "more than " + std::to_string(kElementNameLines) + " elements"};
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ElementNameEntry& e = entries[i];
        if (e.symbol[0] == 0 || e.symbol[0] == ' ')
            return EntryError(path, i, "empty symbol");
        if (e.massNumber < 0 || e.massNumber > 999)
            return EntryError(path, i, "mass number not of three digits");
        // A line break inside a name would end the record early on reading and shift the Z of the
        // entries after it.
        if (e.name.find_first_of("\r\n") != std::string::npos)
            return EntryError(path, i, "name holds a line break");
        text += FormatElementNameLine(e);
    }
    return WriteFileAtomically(path, text);
}

}  // namespace vtr
