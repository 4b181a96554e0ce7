#pragma once
// The reference files of the evaluated base (folder TamrixW), code page 1252 text, one entry per
// line:
//   comref.dat  "<label> : <value>": the references that updated a state. The label runs to the
//               first blank or colon; the value follows the first colon (leading blanks skipped)
//               up to a blank or the line's end: bytes 0-5 a reference key, every further byte
//               one update code ("56Fe : 2021Wam").
//   comm.dat    "<label>:<comment>": free comments on a state, the text after the first colon
//               up to the line's end, blanks kept.
// A label (A, element symbol, "m" or "n" for an isomer) can name two states: "120In" is the
// ground state of indium-120 and the second isomer of iodine-120. Between the label and the
// colon, where anything may stand, a word "Z=<number>" tells them apart: such a line names only
// the state of that Z. A line without it names every state of its label.
//   tamref.dat  the citations: bytes 0-5 the reference key, bytes 8-12 a publication code,
//               from byte 13 the rest of the citation (volume, page, year, authors).
//   coden.dat   the publications: bytes 0-4 the code, from byte 6 the publication's name.
// A line ends with CR LF, LF or CR alone, and the last line counts whether or not it has an end;
// line ends are never part of a text. Lines of comref.dat and comm.dat without a colon are not
// entries. Fixed columns that a short line lacks are empty or cut short, never read past the
// line.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace vtr {

inline constexpr std::string_view kUpdateReferencesPath = "TamrixW/comref.dat";
inline constexpr std::string_view kCommentsPath = "TamrixW/comm.dat";
inline constexpr std::string_view kReferenceListPath = "TamrixW/tamref.dat";
inline constexpr std::string_view kPublicationCodesPath = "TamrixW/coden.dat";

inline constexpr std::size_t kReferenceKeyLength = 6;
inline constexpr std::size_t kPublicationCodeLength = 5;

// The lines of a file, without their ends; a final line end does not start another line.
std::vector<std::string_view> SplitReferenceFileLines(std::string_view bytes);

// A line of comref.dat or comm.dat: the label (up to the first blank or colon), the Z of a
// "Z=<number>" word before the colon, and what follows the first colon. Nothing for a line
// without a colon.
struct LabelledLine {
    std::string_view label;
    std::optional<int> z;
    std::string_view afterColon;

    // Whether the line names the state of this label and Z: the label equal byte for byte
    // (case counts), the Z equal when the line gives one.
    bool Names(std::string_view stateLabel, int stateZ) const;
};
std::optional<LabelledLine> SplitLabelledLine(std::string_view line);

// One comref.dat entry: the key (the value's bytes 0-5, the whole value when shorter) and the
// update codes (its bytes from 6 on, as written).
struct UpdateReference {
    std::string key;
    std::string codes;
    bool operator==(const UpdateReference&) const = default;
};

// The entries of comref.dat that name the state of this label and Z, in file order. A line
// whose value is empty names no reference and is not an entry.
std::vector<UpdateReference> FindUpdateReferences(std::string_view comrefBytes, std::string_view label, int z);

// The comments of comm.dat that name the state of this label and Z, in file order.
std::vector<std::string> FindComments(std::string_view commBytes, std::string_view label, int z);

// One tamref.dat line.
struct ReferenceEntry {
    std::string key;              // bytes 0-5
    std::string publicationCode;  // bytes 8-12 (what the line has of them)
    std::string rest;             // from byte 13
    bool operator==(const ReferenceEntry&) const = default;
};

// The first tamref.dat line whose bytes 0-5 equal `key`; nothing for an empty key or none found.
std::optional<ReferenceEntry> FindReferenceEntry(std::string_view tamrefBytes, std::string_view key);

// The name of the first coden.dat line whose bytes 0-4 equal `code`; nothing for an empty code
// or none found.
std::optional<std::string> FindPublicationName(std::string_view codenBytes, std::string_view code);

// The whole of one of these files. An error naming the file when it cannot be read or is larger
// than any real reference file.
Result<std::string> ReadReferenceFile(const std::filesystem::path& file);

// Lines as the files hold them, each with its CR LF; with a Z, the label is followed by its
// "Z=" word. An error for a text that would not read back the same: a label that is empty or
// holds a blank or colon, a key not of 6 bytes, a publication code not of 5 bytes, a value or
// code holding a blank, any text holding CR or LF.
Result<std::string> FormatUpdateReferenceLine(std::string_view label, std::string_view key, std::string_view codes,
                                              std::optional<int> z = std::nullopt);  // "56Fe : 2021Wam"
Result<std::string> FormatCommentLine(std::string_view label, std::string_view comment,
                                      std::optional<int> z = std::nullopt);  // "56Fe:...", "120In Z=49:..."
Result<std::string> FormatReferenceEntryLine(std::string_view key, std::string_view publicationCode,
                                             std::string_view rest);           // "2021Wa  CHPHC..."
Result<std::string> FormatPublicationLine(std::string_view code, std::string_view name);  // "CHPHC Chinese..."

}  // namespace vtr
