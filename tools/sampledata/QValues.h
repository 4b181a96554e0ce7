#pragma once
// The Q-value files of the data base, computed from the ground-state mass excesses of the
// NUBASE2020 table.
//
// qbin.dat and qbinw.dat hold one text line per nuclide, grouped by mass number A ascending and
// within A in the table's order; the n-th line of a mass number is the same nuclide in both
// files. A line is the upper-case element symbol, then 14 fields (7 value/uncertainty pairs in
// keV), each of these 15 items ended by the byte 0x05, and the line by CR LF; with its line end
// it holds at most kQLineLimit bytes.
//   qbin.dat:  Sn, Sp, Q(alpha), Q(beta-), Q(beta- n), Q(EC p), Q(beta+)
//   qbinw.dat: S2n, S2p, -, Q(2beta-), -, -, Q(2beta+)
// Q(beta+) is the positron value, Q(EC) - 2 me c^2 with 2 me c^2 = 1021.998 keV, and Q(2beta+)
// is Q(2EC) - 4 me c^2 = Q(2EC) - 2043.996 keV: negative for a nuclide that can only capture.
// A value that cannot be computed, and a pair the file does not show ("-"), is "*" with an
// empty uncertainty. A value that uses a mass from systematics has '#' after the value and
// after the uncertainty. Value and uncertainty have the same decimals: none when the
// uncertainty is 10 keV or more, one below, two below 0.05 keV when the value is under
// 10000 keV; an uncertainty that would round to zero shows as one unit of the last decimal.
//
// fqbin.dat and fqbinw.dat index them: unsigned 32-bit little-endian integers, the one at byte
// offset (A-1)*4 being where the lines of mass number A start in the text file and the next one
// where they end; the last entry is the size of the text file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/Result.h"
#include "tools/sampledata/NubaseTable.h"

namespace vtr::sample {

// The longest line of qbin.dat and qbinw.dat, CR LF included.
inline constexpr std::size_t kQLineLimit = 99;

struct QValueFiles {
    std::string qbin;
    std::string qbinw;
    std::vector<std::uint32_t> fqbin;   // highest A + 1 entries
    std::vector<std::uint32_t> fqbinw;
};

// Builds the four files from the ground states (state index 0) in the table's order: by A,
// then Z, each nuclide once. A state out of that order, an isomer, a symbol that is not one or
// two letters, a mass excess or uncertainty that is not a plain decimal number (at most six
// decimals, below 10^9 keV), or a line longer than kQLineLimit is an error naming the nuclide.
Result<QValueFiles> BuildQValueFiles(const std::vector<NubaseState>& groundStates);

// Writes qbin.dat, qbinw.dat, fqbin.dat and fqbinw.dat in `tamrixFolder` (created when
// missing), each atomically. An index that does not end at the size of its text file is
// refused before anything is written.
Status WriteQValueFiles(const std::filesystem::path& tamrixFolder, const QValueFiles& files);

}  // namespace vtr::sample
