#pragma once
// The length of a WAV sound, read from its RIFF header: the program waits for a sound to end
// without blocking the window.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vtr {

// The program's sounds last a few seconds; a larger file is refused rather than read.
inline constexpr std::size_t kMaxWavFileBytes = std::size_t{64} << 20;

// Milliseconds of PCM audio in a WAV file's bytes: the "data" chunk's size over the byte rate
// of the "fmt " chunk. Nothing for bytes that are not such a file.
std::optional<int> WavDurationMs(std::string_view bytes);

// The same for a file; nothing when it cannot be read or is not a WAV file.
std::optional<int> WavFileDurationMs(const std::filesystem::path& file);

}  // namespace vtr
