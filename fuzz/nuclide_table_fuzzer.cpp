// The nuclide table col2w.if1 read from disk: the records, their count, the search by Z and N,
// the colour class of every display mode and the mass-number index built from the records.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/FatIndex.h"
#include "data/NuclideTable.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = vtr::fuzz::AsText(data, size);
    const auto file = vtr::fuzz::ScratchFolder() / "col2w.if1";
    vtr::fuzz::WriteScratchFile(file, bytes);

    auto records = vtr::ReadNuclideTable(file);
    auto count = vtr::CountNuclideRecords(file);
    Check(records && count);
    const std::vector<vtr::NuclideRecord>& table = *records;
    Check(table.size() == size / vtr::kNuclideRecordSize && *count == table.size());
    // Every record reads back to its own bytes.
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto encoded = vtr::EncodeNuclideRecord(table[i]);
        Check(bytes.substr(i * vtr::kNuclideRecordSize, vtr::kNuclideRecordSize) ==
              std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()));
    }

    // Complementary entries for the first half of the records, any class byte.
    vtr::ComplementaryEntries comp;
    for (std::size_t i = 0; i < table.size() / 2; ++i)
        comp.push_back({0, data[i]});
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (int mode = -1; mode <= 16; ++mode) {
            int withComp = vtr::NuclideColourClass(table[i], i, mode, &comp);
            int without = vtr::NuclideColourClass(table[i], i, mode, nullptr);
            Check(withComp >= 0 && withComp <= 9 && without >= 0 && without <= 9);
            if (mode == vtr::kDisplayModeComplementary)
                Check(without == 0);
        }
        (void)vtr::IsLeftOutOfGlobalChart(table[i]);
    }

    if (!table.empty()) {
        // The nuclide of a record picked by the last byte: found at its first record, or not
        // found only because a heavier record comes before it.
        const std::size_t wanted = data[size - 1] % table.size();
        const vtr::NuclideRecord& want = table[wanted];
        auto found = vtr::SearchNuclideRecord(file, want.Z(), want.N());
        Check(static_cast<bool>(found));
        std::size_t first = 0;
        while (!(table[first].Z() == want.Z() && table[first].N() == want.N()))
            ++first;
        bool heavierBefore = false;
        for (std::size_t j = 0; j < first; ++j)
            heavierBefore = heavierBefore || static_cast<long long>(table[j].z) + table[j].N() >
                                                 static_cast<long long>(want.z) + want.N();
        if (*found)
            Check(!heavierBefore && (*found)->index == first && (*found)->record == table[first]);
        else
            Check(heavierBefore);
        auto simple = vtr::FindNuclideRecord(file, want.Z(), want.N());
        Check(simple.has_value() == found->has_value());
    }

    // The index gives, for each mass number, the first record of that mass number or above.
    auto fat = vtr::BuildFatIndex(table);
    if (fat) {
        for (int a = -1; a <= static_cast<int>(fat->entries.size()); ++a) {
            auto start = fat->StartOf(a, table.size());
            if (!start)
                continue;
            Check(a >= 1 && *start < table.size() && table[*start].A() >= a &&
                  (*start == 0 || table[*start - 1].A() < a));
        }
        Check(vtr::DecodeFatIndex(vtr::EncodeFatIndex(*fat)) == *fat);
    }
    return 0;
}
