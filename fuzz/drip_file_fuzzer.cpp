// The dripline file Drip.bin read from disk. The file has one valid size, 48,000 bytes, more than
// an input holds: an input of even size is repeated to that size, one of odd size is the file as
// it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/BinaryIo.h"
#include "data/TheoryFiles.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = vtr::fuzz::AsText(data, size);
    std::string bytes(input);
    if (size % 2 == 0 && size > 0) {
        bytes.clear();
        while (bytes.size() < vtr::kDripFileSize)
            bytes += input;
        bytes.resize(vtr::kDripFileSize);
    }
    const auto file = vtr::fuzz::ScratchFolder() / "Drip.bin";
    vtr::fuzz::WriteScratchFile(file, bytes);
    auto tables = vtr::ReadDripFile(file);
    Check(static_cast<bool>(tables) == (bytes.size() == vtr::kDripFileSize));
    if (!tables)
        return 0;
    Check(vtr::EncodeDripFile(*tables) == bytes);

    // Columns: only for a theory below both the theory count (from the first byte) and 30.
    const int theoryCount = data[0] % 40;
    for (int theory = -1; theory <= vtr::kDripTheories + 1; ++theory) {
        auto column = vtr::DripColumn(*tables, theory, theoryCount, "Drip.bin");
        Check(static_cast<bool>(column) == (theory >= 0 && theory < theoryCount && theory < vtr::kDripTheories));
        if (!column)
            continue;
        Check(column->size() == static_cast<std::size_t>(vtr::kDripRows));
        for (int row = 0; row < vtr::kDripRows; ++row) {
            const std::size_t i = static_cast<std::size_t>(vtr::kDripTheories * row + theory);
            Check((*column)[static_cast<std::size_t>(row)].first ==
                      static_cast<std::int32_t>(vtr::LoadLe32(bytes.data() + 4 * i)) &&
                  (*column)[static_cast<std::size_t>(row)].second ==
                      static_cast<std::int32_t>(vtr::LoadLe32(bytes.data() + 4 * (vtr::kDripTableEntries + i))));
        }
    }
    vtr::DripTables copy = *tables;
    Check(!vtr::SetDripValue(copy.first, vtr::kDripRows, 0, 1) && !vtr::SetDripValue(copy.first, 0, -1, 1) &&
          copy == *tables);
    return 0;
}
