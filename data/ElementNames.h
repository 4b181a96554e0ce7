#pragma once
// The element-name files nameng.if0 and namfra.if0: one line per proton number Z (line 0 the
// neutron), each "SS AAA Name" + CR LF. Bytes 0-1 hold the symbol (a one-letter symbol is
// followed by a blank), bytes 3-5 the three-digit mass number of the element's reference
// isotope, and the name runs from byte 7 up to the CR. Text is code page 1252.

#include "data/Result.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

// The two name files, relative to the program folder (resolve with ResolveDataPath).
inline constexpr std::string_view kEnglishElementNamesPath = "IFilesW/nameng.if0";
inline constexpr std::string_view kFrenchElementNamesPath = "IFilesW/namfra.if0";

// Lines a name file may hold; lines beyond are not read.
// A whole name file describes every element up to oganesson: its lines run at least to this Z.
inline constexpr int kLastElementZ = 118;
inline constexpr int kElementNameLines = 130;
// A name file is a few kilobytes; a larger file is refused rather than read.
inline constexpr std::size_t kMaxElementNameFileSize = 64 * 1024;

// Two symbol bytes; the second is 0 for a one-letter symbol. {0, 0} marks "no element".
using ElementSymbol = std::array<char, 2>;

struct ElementNameEntry {
    ElementSymbol symbol{};
    int massNumber = 0;  // reference isotope's A; 0 when the field holds no number
    std::string name;    // code page 1252

    bool operator==(const ElementNameEntry&) const = default;
};

// A symbol as text: "H", "He"; empty for {0, 0}.
std::string ElementSymbolText(ElementSymbol symbol);

// The entries of one name file, indexed by Z. Every lookup is bounded: a Z outside the lines
// read gives the empty symbol {0, 0}, an empty name and mass number 0, so the entry after the
// last line read always reads as the end of the table.
class ElementNames {
public:
    ElementNames() = default;
    // lastLineCut: the last line read had no line end (the file stops inside it).
    explicit ElementNames(std::vector<ElementNameEntry> entries, bool lastLineCut = false);

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool Empty() const { return m_entries.empty(); }
    // Whether the file stopped inside its last line read, with no LF after it.
    bool LastLineCut() const { return m_lastLineCut; }

    ElementSymbol SymbolBytes(int z) const;
    std::string Symbol(int z) const;  // "H", "He"; empty outside the table
    const std::string& Name(int z) const;
    int MassNumber(int z) const;

    const std::vector<ElementNameEntry>& Entries() const { return m_entries; }

private:
    bool Has(int z) const { return z >= 0 && z < Count(); }

    std::vector<ElementNameEntry> m_entries;
    bool m_lastLineCut = false;
};

// Reads at most kElementNameLines lines, each read whole. A line may end in CR LF, LF alone or
// the end of the file; the name stops at the first CR. A file that cannot be opened or read is
// an error naming it.
Result<ElementNames> ReadElementNameFile(const std::filesystem::path& path);

// One line in the file's layout, CR LF included: "He 004 Helium\r\n".
std::string FormatElementNameLine(const ElementNameEntry& entry);

// Writes the entries as a name file (atomically). Refuses more than kElementNameLines entries,
// an empty or blank-led symbol, a mass number outside 0..999 and a name holding CR or LF.
Status WriteElementNameFile(const std::filesystem::path& path,
                            const std::vector<ElementNameEntry>& entries);

}  // namespace vtr
