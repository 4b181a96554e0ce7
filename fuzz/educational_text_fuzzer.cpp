// The free texts of the educational base (GruvelW/<symbol>.<A>) read from disk in both languages:
// the marks '{', '}' and '~' never show, and the text shown is never longer than the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/EducationalText.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = vtr::fuzz::AsText(data, size);
    const auto file = vtr::fuzz::ScratchFolder() / "Fe.56";
    vtr::fuzz::WriteScratchFile(file, bytes);
    for (bool english : {true, false}) {
        const std::string shown = vtr::EducationalTextOf(bytes, english);
        Check(shown.size() <= size && shown.find_first_of("{}~") == std::string::npos);
        auto read = vtr::ReadEducationalText(file, english);
        Check(read && *read == shown);
    }
    return 0;
}
