#include "data/ContourFile.h"

#include "data/BinaryIo.h"

#include <array>
#include <fstream>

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
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return ContourError(file, "", "cannot open the contour file");
    if (contourNumber < 0)
        return ContourError(file, "", "contour number " + std::to_string(contourNumber) + " is negative");

    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0)
        return ContourError(file, "", "cannot read the file size");

    const std::streamoff offsetAt = static_cast<std::streamoff>(contourNumber) * kOffsetSize;
    const std::string where = "byte " + std::to_string(offsetAt);
    std::array<char, kOffsetSize> offsetBytes{};
    if (offsetAt + static_cast<std::streamoff>(kOffsetSize) > size)
        return ContourError(file, where, "no offset for contour " + std::to_string(contourNumber));
    in.seekg(offsetAt);
    if (!in.read(offsetBytes.data(), offsetBytes.size()))
        return ContourError(file, where, "read error");

    const std::streamoff shapeAt = LoadLe32(offsetBytes.data());
    if (shapeAt >= size)
        return ContourError(file, where,
                            "offset " + std::to_string(shapeAt) + " lies past the end of the file");
    in.seekg(shapeAt);

    ContourShape shape;
    shape.rows.reserve(kContourRows);
    std::array<char, kRowSize> row{};
    for (int i = 0; i < kContourRows; ++i) {
        if (!in.read(row.data(), row.size()))
            break;  // the file ends inside the shape: the rows read stand
        shape.rows.push_back({static_cast<std::uint8_t>(row[0]), static_cast<std::uint8_t>(row[1])});
    }
    return shape;
}

std::string EncodeContourFile(const std::vector<ContourShape>& shapes)
{
    const std::size_t shapeSize = kContourRows * kRowSize;
    std::string bytes(shapes.size() * kOffsetSize, '\0');
    for (std::size_t c = 0; c < shapes.size(); ++c) {
        StoreLe32(bytes.data() + c * kOffsetSize,
                  static_cast<std::uint32_t>(bytes.size() + c * shapeSize));
    }
    for (const ContourShape& shape : shapes) {
        for (int i = 0; i < kContourRows; ++i) {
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
