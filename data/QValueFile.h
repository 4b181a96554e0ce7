#pragma once
// The separation energies and Q values of the evaluated base: qbin.dat and qbinw.dat, text
// lines grouped by mass number, and their indexes fqbin.dat and fqbinw.dat (unsigned 32-bit
// little-endian offsets, the one at (A - 1) * 4 where A's lines start; the next entry of
// fqbin.dat where they end). A line is the element symbol in upper case, then 14 fields, each
// item ended by the byte 0x05, the line by CR LF (or LF). The n-th line of A in both text files
// is the same nuclide.
//
// Lines are read whole, however long. A read that fails, an A of 0 or past the index, or an
// index pointing outside its file is "not found", never a hang.

#include "data/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

inline constexpr std::string_view kQValuePath = "TamrixW/qbin.dat";
inline constexpr std::string_view kQValueIndexPath = "TamrixW/fqbin.dat";
inline constexpr std::string_view kQValueSecondPath = "TamrixW/qbinw.dat";
inline constexpr std::string_view kQValueSecondIndexPath = "TamrixW/fqbinw.dat";
inline constexpr int kQValueFields = 14;

// One line cut at its 0x05 terminators: the key (the symbol in upper case) and the fields after
// it, as written. A line with fewer fields has fewer entries.
struct QValueLine {
    std::string key;
    std::vector<std::string> fields;
    bool operator==(const QValueLine&) const = default;
};

QValueLine ParseQValueLine(std::string_view line);

// The nuclide's two lines. `second` is nothing when qbinw.dat has no line there or its line's
// key is not the qbin.dat line's (its values then show as missing).
struct QValueLines {
    QValueLine first;
    std::optional<QValueLine> second;
};

// The lines of the nuclide of mass number `a` whose symbol, upper-cased, is `key` ("FE", "H"),
// from the four files of `folder` (the program folder; names matched without regard to case).
// Nothing when the nuclide has no line.
std::optional<QValueLines> FindQValueLines(const std::filesystem::path& folder, int a,
                                           std::string_view key);

}  // namespace vtr
