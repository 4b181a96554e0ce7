// The element-name files nameng.if0 and namfra.if0 read from disk: bounded lookups, and the
// entries written back in the file's layout read the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/ElementNames.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = vtr::fuzz::ScratchFolder() / "nameng.if0";
    vtr::fuzz::WriteScratchFile(file, vtr::fuzz::AsText(data, size));
    auto names = vtr::ReadElementNameFile(file);
    // The read must succeed for any content, an empty input included; the code below uses names
    // without testing it again.
    Check(static_cast<bool>(names));
    Check(names->Count() <= vtr::kElementNameLines);
    // With no entries Count() is 0, so the numbers tried are -1, 0 and 1, and each must give the
    // empty answer.
    for (int z : {-1, names->Count(), names->Count() + 1})
        Check(names->Symbol(z).empty() && names->Name(z).empty() && names->MassNumber(z) == 0);

    std::string again;
    for (int z = 0; z < names->Count(); ++z) {
        Check(names->MassNumber(z) >= 0 && names->MassNumber(z) <= 999);
        // A CR or LF kept in a name would split its line in two when written back below.
        Check(names->Name(z).find_first_of("\r\n") == std::string::npos);
        Check(names->Symbol(z).size() <= 2);
        again += vtr::FormatElementNameLine(names->Entries()[static_cast<std::size_t>(z)]);
    }
    // This overwrites the input file, so the comparison relies on names holding the first read's
    // entries in memory.
    vtr::fuzz::WriteScratchFile(file, again);
    auto reread = vtr::ReadElementNameFile(file);
    Check(reread && reread->Entries() == names->Entries());
    return 0;
}
