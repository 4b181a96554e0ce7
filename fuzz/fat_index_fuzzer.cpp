// The mass-number index Fat.if1 read from disk: the entries kept, their bytes, and the start of
// each mass number's records for a table of any size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/FatIndex.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = vtr::fuzz::AsText(data, size);
    const auto file = vtr::fuzz::ScratchFolder() / "Fat.if1";
    vtr::fuzz::WriteScratchFile(file, bytes);
    auto index = vtr::ReadFatIndex(file);
    Check(index && *index == vtr::DecodeFatIndex(bytes));
    const std::size_t kept = std::min(size / 2, vtr::kFatIndexMaxEntries);
    Check(index->entries.size() == kept);
    Check(vtr::EncodeFatIndex(*index) == bytes.substr(0, 2 * kept));

    // A record count taken from the first entry, so that some starts lie inside the table.
    const std::size_t recordCount = kept > 0 ? static_cast<std::uint16_t>(index->entries[0]) : 0;
    for (int a = -1; a <= static_cast<int>(kept) + 1; ++a) {
        auto start = index->StartOf(a, recordCount);
        if (start)
            Check(a >= 1 && static_cast<std::size_t>(a) < kept && *start < recordCount &&
                  static_cast<std::int16_t>(*start) == index->entries[static_cast<std::size_t>(a)]);
        else if (a >= 1 && static_cast<std::size_t>(a) < kept)
            Check(index->entries[static_cast<std::size_t>(a)] < 0 ||
                  static_cast<std::size_t>(index->entries[static_cast<std::size_t>(a)]) >= recordCount);
    }
    return 0;
}
