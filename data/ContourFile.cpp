/*
 * Reads one contour's shape out of a file of offsets and rows, and builds such a file from a list
 * of shapes. Reading loads the whole file within a size limit, looks up the contour's offset, then
 * collects rows from there until the shape is full or the bytes run out. Both directions rely on
 * the same offset and row sizes.
 */
#include "data/ContourFile.h"

#include "data/BinaryIo.h"
#include "data/ReadFileBounded.h"

#include <cstdint>

namespace vtr {

namespace {

constexpr std::size_t kOffsetSize = 4;
constexpr std::size_t kRowSize = 2;

DataError ContourError(const std::filesystem::path& file, std::string where, std::string why)
{
    return DataError{file.string(), std::move(where), std::move(why)};
}

}  // namespace

Result<ContourShape> ReadContourShape(const std::filesystem::path& file, int contourNumber)
{
    if (contourNumber < 0)
        return ContourError(file, "", "contour number " + std::to_string(contourNumber) + " is negative");
    Result<std::string> read = ReadFileBounded(file, kMaxContourFileBytes);
    if (!read)
        return read.error();
    const std::string& bytes = *read;
    const std::uint64_t size = bytes.size();

    // Computed in 64 bits so that no contour number can overflow it. Contour 3 has its offset at
    // byte 12, and the file must then hold at least 16 bytes.
    const std::uint64_t offsetAt = static_cast<std::uint64_t>(contourNumber) * kOffsetSize;
    const std::string where = "byte " + std::to_string(offsetAt);
    if (offsetAt + kOffsetSize > size)
        return ContourError(file, where, "no offset for contour " + std::to_string(contourNumber));
    const std::uint64_t shapeAt = LoadLe32(bytes.data() + offsetAt);
    if (shapeAt >= size)
        return ContourError(file, where,
                            "offset " + std::to_string(shapeAt) + " lies past the end of the file");

    ContourShape shape;
    shape.rows.reserve(kContourRows);
    for (std::uint64_t at = shapeAt; shape.rows.size() < static_cast<std::size_t>(kContourRows); at += kRowSize) {
        // A single byte left at the end is dropped, so a shape may come back with no rows and
        // still be a success.
        if (at + kRowSize > size)
            break;  // the file ends inside the shape: the rows read stand
        shape.rows.push_back({static_cast<std::uint8_t>(bytes[at]), static_cast<std::uint8_t>(bytes[at + 1])});
    }
    return shape;
}

std::string EncodeContourFile(const std::vector<ContourShape>& shapes)
{
    const std::size_t shapeSize = kContourRows * kRowSize;
    std::string bytes(shapes.size() * kOffsetSize, '\0');
    for (std::size_t c = 0; c < shapes.size(); ++c) {
        // The string holds only the offset table until this loop ends, so its size is where the
        // first shape begins. Three shapes give offsets 12, 512 and 1012.
        StoreLe32(bytes.data() + c * kOffsetSize,
                  static_cast<std::uint32_t>(bytes.size() + c * shapeSize));
    }
    for (const ContourShape& shape : shapes) {
        for (int i = 0; i < kContourRows; ++i) {
            // Starts as "no point" on both sides, which is what pads a short shape.
            ContourRow row;
            if (static_cast<std::size_t>(i) < shape.rows.size())
                row = shape.rows[static_cast<std::size_t>(i)];
            bytes += static_cast<char>(row.first);
            bytes += static_cast<char>(row.second);
        }
    }
    return bytes;
}

}  // namespace vtr
