// Personal files (.per): line splitting, entry lookup, the indexer's line checks and the index.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/PersonalFile.h"
#include "tools/indexer/PersonalIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    vtr::PersonalFile file = vtr::PersonalFile::FromBytes(bytes);

    // Look up the key of the first line's header when it has one, and a fixed key.
    std::string key = "56 FE";
    if (!file.Lines().empty()) {
        std::string_view first = file.LineText(0);
        std::size_t close = first.find(')');
        if (first.substr(0, 2) == "$(" && close != std::string_view::npos)
            key = std::string(first.substr(2, close - 2));
    }
    (void)file.FindEntry(key);
    (void)file.FindEntry("56 FE");

    vtr::PersonalScan scan = vtr::ScanPersonalFile(file);
    if (scan.outcome == vtr::PersonalScan::Outcome::Indexed) {
        std::string fat = vtr::EncodePersonalIndex(scan.index);
        if (fat.size() != vtr::kPersonalIndexSize)
            __builtin_trap();
        // Every slot points at the start of a line that holds "$(".
        for (std::int32_t offset : scan.index.slots) {
            if (offset < 0)
                continue;
            std::size_t start = static_cast<std::size_t>(offset);
            if (start >= bytes.size() || (start > 0 && bytes[start - 1] != '\n'))
                __builtin_trap();
            std::string_view line = std::string_view(bytes).substr(start, bytes.find('\n', start) - start);
            if (line.find("$(") == std::string_view::npos)
                __builtin_trap();
        }
    }
    return 0;
}
