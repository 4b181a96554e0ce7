// The evaluated text records (atomesw.if1) read at an offset taken from pointerw.if1: any bytes,
// any offset. The first four input bytes are the offset, the rest the text file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/BinaryIo.h"
#include "data/NuclideTextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    // Small offsets most of the time, so that records inside the file are reached.
    std::uint32_t offset = vtr::LoadLe32(data);
    if ((offset & 0x80000000u) == 0)
        offset %= static_cast<std::uint32_t>(size);
    std::string_view bytes(reinterpret_cast<const char*>(data) + 4, size - 4);
    vtr::NuclideTextRecord record = vtr::ParseNuclideTextRecord(bytes, offset);

    std::size_t total = 0;
    for (int k = 1; k <= vtr::kNuclideTextFieldCount; ++k) {
        const std::string& field = record.Field(k);
        if (field.find(vtr::kNuclideTextTerminator) != std::string::npos)
            __builtin_trap();
        total += field.size() + 1;
    }
    if (!record.Field(0).empty() || !record.Field(20).empty())
        __builtin_trap();
    // The fields come from the bytes after the offset, with their terminators.
    if (offset >= bytes.size() ? total != 19 : total > bytes.size() - offset + 19)
        __builtin_trap();

    // A record read back from its own bytes is the same record.
    vtr::Result<std::string> encoded = vtr::EncodeNuclideTextRecord(record);
    if (!encoded || !(vtr::ParseNuclideTextRecord(*encoded, 0) == record))
        __builtin_trap();
    return 0;
}
