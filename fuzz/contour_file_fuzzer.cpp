// The contour file contour.bin read from disk: each contour's shape where its offset points, and
// the shapes read written again by the encoder read back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/BinaryIo.h"
#include "data/ContourFile.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = vtr::fuzz::AsText(data, size);
    const auto file = vtr::fuzz::ScratchFolder() / "contour.bin";
    vtr::fuzz::WriteScratchFile(file, bytes);

    Check(!vtr::ReadContourShape(file, -1));
    std::vector<vtr::ContourShape> shapes;
    // The first contours, one past the offsets the file can hold, and one picked by the last byte.
    const int offsets = static_cast<int>(size / 4);
    std::vector<int> numbers = {0, 1, 2, 3, offsets, offsets + 1};
    if (size > 0)
        numbers.push_back(data[size - 1] % (offsets + 1));
    for (int c : numbers) {
        auto shape = vtr::ReadContourShape(file, c);
        const std::size_t at = 4 * static_cast<std::size_t>(c);
        const bool hasOffset = at + 4 <= size;
        const std::size_t offset = hasOffset ? vtr::LoadLe32(bytes.data() + at) : 0;
        Check(static_cast<bool>(shape) == (hasOffset && offset < size));
        if (!shape)
            continue;
        const std::size_t rows = std::min<std::size_t>(vtr::kContourRows, (size - offset) / 2);
        Check(shape->rows.size() == rows);
        for (std::size_t i = 0; i < rows; ++i)
            Check(shape->rows[i].first == data[offset + 2 * i] && shape->rows[i].second == data[offset + 2 * i + 1]);
        shapes.push_back(*shape);
    }

    const auto again = vtr::fuzz::ScratchFolder() / "contour-again.bin";
    vtr::fuzz::WriteScratchFile(again, vtr::EncodeContourFile(shapes));
    for (std::size_t c = 0; c < shapes.size(); ++c) {
        auto shape = vtr::ReadContourShape(again, static_cast<int>(c));
        Check(shape && shape->rows.size() == static_cast<std::size_t>(vtr::kContourRows));
        for (std::size_t i = 0; i < shape->rows.size(); ++i)
            Check(shape->rows[i] == (i < shapes[c].rows.size() ? shapes[c].rows[i] : vtr::ContourRow{}));
    }
    return 0;
}
