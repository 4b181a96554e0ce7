// The settings file config.cfg: a damaged or foreign file must give a record whose every value is
// in range, and that record must survive a write and a read unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/ConfigFile.h"

namespace {

bool SizeOk(std::int32_t v) { return v > 0 && v <= vtr::kConfigMaxSize; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vtr::DecodedConfig d = vtr::DecodeConfigRecord(bytes);
    const vtr::ConfigRecord& r = d.record;
    if (d.fieldsRead < 0 || d.fieldsRead > vtr::kConfigFieldCount)
        __builtin_trap();
    if (!vtr::IsValidBase(r.base) || !vtr::IsValidDisplayMode(r.dataType) || !vtr::IsValidParity(r.parity) ||
        r.relief < 0 || r.relief > 2)
        __builtin_trap();
    if (!SizeOk(r.legendWidth) || !SizeOk(r.legendHeight) || !SizeOk(r.width3D) || !SizeOk(r.height3D))
        __builtin_trap();
    if (!std::isfinite(r.speed3D) || r.speed3D <= 0.0f)
        __builtin_trap();
    for (std::uint8_t flag : {r.english, r.showShape, r.showDriplines, r.grid, r.magic, r.dots, r.legend,
                              r.symbols3D, r.boxes3D, r.reticle3D})
        if (flag > 1)
            __builtin_trap();

    vtr::DecodedConfig again = vtr::DecodeConfigRecord(vtr::EncodeConfigRecord(r));
    if (!(again.record == r) || !again.rejected.empty() || again.fieldsRead != vtr::kConfigFieldCount)
        __builtin_trap();
    return 0;
}
