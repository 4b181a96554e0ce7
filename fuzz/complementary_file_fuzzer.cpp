// Complementary colouring files (.bin): a user picks any file, so the reader must take any bytes.
// The first input byte gives the record count of the nuclide table; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/ComplementaryFile.h"
#include "data/NuclideTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t recordCount = data[0] % 64;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    vtr::Result<vtr::ComplementaryFile> file = vtr::ParseComplementaryFile(bytes, recordCount, "fuzz.bin");
    if (!file)
        return 0;

    // An accepted file has one entry per record and palette indexes 0..15; a class outside 1..9
    // gives no colour class.
    if (file->entries.size() != recordCount)
        __builtin_trap();
    for (const vtr::LegendEntry& l : file->header.legend) {
        if (l.colourCode > 15)
            __builtin_trap();
        (void)vtr::ComplementaryFieldText(l.text);
    }
    for (std::size_t i = 0; i <= recordCount; ++i) {
        const int cls = vtr::NuclideColourClass(vtr::NuclideRecord{}, i, vtr::kDisplayModeComplementary,
                                                &file->entries);
        if (i < recordCount && cls != ((file->entries[i].legendClass >= 1 && file->entries[i].legendClass <= 9)
                                           ? file->entries[i].legendClass
                                           : 0))
            __builtin_trap();
        if (i == recordCount && cls != 0)
            __builtin_trap();
        // Texts are read from wherever the offsets point, inside the file or not.
        if (file->TextOfEntry(i).size() > bytes.size())
            __builtin_trap();
    }
    (void)vtr::ComplementaryFieldText(file->header.title);
    return 0;
}
