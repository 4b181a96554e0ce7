// The version file Ref.if1: its date tokens are cut from any bytes and shown in the status bar.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/VersionDate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vtr::Result<vtr::VersionDate> date = vtr::ParseVersionDate(bytes, "Ref.if1");
    if (!date)
        return 0;
    if (date->day.size() > vtr::kVersionTokenMax || date->month.size() > vtr::kVersionTokenMax ||
        date->year.size() > vtr::kVersionTokenMax)
        __builtin_trap();
    std::string english = vtr::FormatVersionText(*date, true);
    std::string french = vtr::FormatVersionText(*date, false);
    if (english.empty() || french.empty())
        __builtin_trap();
    (void)vtr::DaySuffix(date->day);
    return 0;
}
