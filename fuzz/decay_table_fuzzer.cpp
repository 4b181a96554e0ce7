// The decay-mode table atofil.if1 read from disk: one record per 8 bytes, each reading back to its
// bytes, the lookup by A and Z, and the decay chains, which end whatever the codes (cycles too).
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DecayTable.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = vtr::fuzz::AsText(data, size);
    const auto file = vtr::fuzz::ScratchFolder() / "atofil.if1";
    vtr::fuzz::WriteScratchFile(file, bytes);
    auto table = vtr::ReadDecayTable(file);
    Check(table && table->size() == size / vtr::kDecayRecordSize);
    for (std::size_t i = 0; i < table->size(); ++i) {
        auto encoded = vtr::EncodeDecayRecord((*table)[i]);
        Check(encoded && bytes.substr(i * vtr::kDecayRecordSize, vtr::kDecayRecordSize) ==
                             std::string_view(reinterpret_cast<const char*>(encoded->data()), encoded->size()));
        for (int code : (*table)[i].codes)
            (void)vtr::EffectOfDecayCode(code);
    }
    if (table->empty())
        return 0;

    // Chains from a few records: the start first, each nuclide once, every member a record.
    std::set<std::pair<int, int>> inTable;
    for (const vtr::DecayRecord& r : *table)
        inTable.insert({r.a, r.z});
    for (std::size_t pick : {std::size_t{0}, static_cast<std::size_t>(data[size - 1]), table->size() / 2}) {
        const vtr::DecayRecord& start = (*table)[pick % table->size()];
        auto found = vtr::FindDecayRecord(*table, start.a, start.z);
        if (found)
            Check(found->a == start.a && found->z == start.z);
        std::vector<vtr::DecayRecord> chain = vtr::BuildDecayChain(*table, start);
        Check(!chain.empty() && chain[0] == start && chain.size() <= table->size() + 1);
        std::set<std::pair<int, int>> members;
        for (std::size_t k = 0; k < chain.size(); ++k) {
            Check(members.insert({chain[k].a, chain[k].z}).second);
            if (k > 0)
                Check(inTable.count({chain[k].a, chain[k].z}) == 1);
        }
    }
    return 0;
}
