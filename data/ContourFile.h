#pragma once
// Shape contours of the theoretical base, contour.bin: a table of u32 byte offsets, one per
// contour (their number is not stored), then the shapes. A shape is 250 rows of two bytes, the
// neutron numbers of its two boundaries in that row; 0xFF means no point. Row i stands for the
// chart row r = 120 - i. Little-endian.

#include "data/Result.h"

#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

inline constexpr std::string_view kContourFilePath = "KelbrinW/contour.bin";
inline constexpr int kContourRows = 250;
inline constexpr std::uint8_t kContourNoPoint = 0xFF;
// Largest contour file read (room for some 2,000 contours; a base has one per theory, at most 255).
inline constexpr std::size_t kMaxContourFileBytes = 1024 * 1024;

struct ContourRow {
    std::uint8_t first = kContourNoPoint;
    std::uint8_t second = kContourNoPoint;

    bool operator==(const ContourRow&) const = default;
};

struct ContourShape {
    // Up to kContourRows rows; fewer when the file ends inside the shape.
    std::vector<ContourRow> rows;
};

// The shape of contour `contourNumber`. A negative number, an offset table too short for it or
// an offset at or past the end of the file is an error naming the file and the place. A shape
// cut short by the end of the file keeps the whole rows read.
Result<ContourShape> ReadContourShape(const std::filesystem::path& file, int contourNumber);

// The bytes of a contour file holding these shapes in order (each padded with "no point" rows
// to 250 rows, longer ones cut): offsets, then shapes.
std::string EncodeContourFile(const std::vector<ContourShape>& shapes);

}  // namespace vtr
