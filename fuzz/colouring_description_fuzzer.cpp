// Colouring descriptions (.cmp): the parser and the complementary file built from it against a
// small nuclide table, and the mass-number index decoded from the input's last bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "data/ColouringDescription.h"
#include "data/FatIndex.h"
#include "tools/indexer/ColouringWriter.h"

namespace {

const std::vector<vtr::NuclideRecord>& Table()
{
    static const std::vector<vtr::NuclideRecord> records = [] {
        std::vector<vtr::NuclideRecord> r;
        for (int a = 1; a <= 12; ++a)
            for (int z = 0; z <= a; ++z)
                for (int state = 0; state < (a % 3 == 0 ? 3 : 1); ++state)
                    r.push_back(vtr::MakeNuclideRecord(z, a - z, state, {}));
        return r;
    }();
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto parsed = vtr::ColouringDescription::Parse(bytes);
    auto* description = std::get_if<vtr::ColouringDescription>(&parsed);
    if (!description)
        return 0;

    // Half of the runs use an index made from the input itself: any entries, negative or huge.
    vtr::FatIndex fat = *vtr::BuildFatIndex(Table());
    if (size > 0 && (data[size - 1] & 1))
        fat = vtr::DecodeFatIndex(bytes.substr(size - std::min<std::size_t>(size, 64)));

    vtr::ComplementaryFileBuilder builder =
        vtr::BuildComplementaryFile(*description, Table(), fat);
    std::string bin = builder.Bytes();
    if (bin.size() < vtr::kComplementaryHeaderSize + 8 * Table().size())
        __builtin_trap();
    // Every entry with a text points inside the file.
    for (const vtr::ComplementaryEntry& e : builder.Entries()) {
        bool noText = e.textOffset == vtr::kComplementaryNoText;
        if (!noText && (e.textOffset < 0 || static_cast<std::size_t>(e.textOffset) >= bin.size()))
            __builtin_trap();
    }
    return 0;
}
