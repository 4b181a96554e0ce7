#include "data/WavFile.h"

#include "data/ReadFileBounded.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vtr {

namespace {

std::uint32_t Le32(std::string_view b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24);
}

std::uint16_t Le16(std::string_view b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

}  // namespace

std::optional<int> WavDurationMs(std::string_view b)
{
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    bool pcm = false;
    // Chunks follow the header: an id, a 32-bit size, the body, padded to an even size.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const std::uint64_t size = Le32(b, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size())
                return std::nullopt;
            pcm = Le16(b, body) == 1;
            byteRate = Le32(b, body + 8);
        } else if (id == "data") {
            if (!pcm || byteRate == 0)
                return std::nullopt;
            // A header written before the length was known may claim more than the file holds.
            const std::uint64_t bytes = std::min<std::uint64_t>(size, b.size() - body);
            // A tiny byte rate can give more milliseconds than an int holds.
            const std::uint64_t ms = bytes * 1000 / byteRate;
            return static_cast<int>(std::min<std::uint64_t>(ms, std::numeric_limits<int>::max()));
        }
        at = static_cast<std::size_t>(std::min<std::uint64_t>(b.size(), body + size + (size & 1)));
    }
    return std::nullopt;
}

std::optional<int> WavFileDurationMs(const std::filesystem::path& file)
{
    Result<std::string> bytes = ReadFileBounded(file, kMaxWavFileBytes);
    if (!bytes)
        return std::nullopt;
    return WavDurationMs(*bytes);
}

}  // namespace vtr
