#pragma once
// The relief files of the 3D view (folder TamrixW): plain text, one nuclide per line, numbers
// separated by blanks or tabs. The relief mode chooses the file and how its lines are read:
// - mode 0, vtr3dm.if1: "Z N real"; height = value / 50
// - mode 1, vtr3d.if1:  "Z N integer"; height = value / 5
// - mode 2, vtr3d.epp:  "A Z integer real" (the integer is not used); height = value / 50 at
//   N = A - Z
// The heights land in a 256 x 256 grid indexed by Z * 256 + N; a nuclide without a line has
// height 0.

#include "data/Result.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

inline constexpr int kReliefGridSide = 256;
inline constexpr int kReliefModes = 3;
// Ceiling on the size of a relief file the reader accepts.
inline constexpr std::size_t kMaxReliefFileSize = 16u << 20;

// The relief file of a mode, relative to the program folder: "TamrixW/vtr3dm.if1" (0),
// "TamrixW/vtr3d.if1" (1), "TamrixW/vtr3d.epp" (2). A mode outside 0..2 (a damaged settings
// file) is taken as mode 0.
std::string_view ReliefFilePath(int mode);

struct ReliefGrid {
    std::vector<float> heights = std::vector<float>(kReliefGridSide * kReliefGridSide, 0.0f);  // index Z*256+N

    // The height of nuclide (z, n); 0 outside 0..255.
    float At(int z, int n) const;
};

// Reads the lines of a relief file as its mode says (a mode outside 0..2 as mode 0), to the end
// of the text or up to the first line that does not yield all its numbers; the heights read so
// far stay. A line whose Z or N lies outside 0..255 is skipped and the reading goes on, as is a
// blank line. Lines end with LF or CR LF; numbers are separated by blanks or tabs and parsed
// without the locale; text after the last number of a line is ignored.
ReliefGrid ParseReliefText(std::string_view text, int mode);

// The relief file of `mode` in the program folder (path through ResolveDataPath), read bounded
// by kMaxReliefFileSize. A missing, unreadable or too large file is an error naming it.
Result<ReliefGrid> ReadReliefFile(const std::filesystem::path& programFolder, int mode);

// Writers, for the sample installation: lines the reader above scans, CR LF ended, with '.' as
// the decimal point whatever the locale.

// "Z N value" with three decimals (mode 0).
struct ReliefRealLine {
    int z = 0;
    int n = 0;
    double value = 0.0;
};
// "Z N value" with an integer value (mode 1).
struct ReliefIntegerLine {
    int z = 0;
    int n = 0;
    int value = 0;
};
// "A Z 0 value" with three decimals (mode 2).
struct ReliefE2Line {
    int a = 0;
    int z = 0;
    double value = 0.0;
};

// One line each, CR LF included. A value that is not finite is written as 0.
std::string FormatReliefLine(const ReliefRealLine& line);
std::string FormatReliefLine(const ReliefIntegerLine& line);
std::string FormatReliefLine(const ReliefE2Line& line);

std::string EncodeReliefMassText(const std::vector<ReliefRealLine>& lines);        // mode 0
std::string EncodeReliefBindingText(const std::vector<ReliefIntegerLine>& lines);  // mode 1
std::string EncodeReliefE2Text(const std::vector<ReliefE2Line>& lines);            // mode 2

// Writes the text to `file` atomically.
Status WriteReliefText(const std::filesystem::path& file, std::string_view text);

}  // namespace vtr
