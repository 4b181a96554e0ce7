// The length of a WAV sound from its RIFF header, from memory and from disk: the same answer,
// never negative, and only for bytes that start as a RIFF WAVE file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/WavFile.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = vtr::fuzz::AsText(data, size);
    const auto file = vtr::fuzz::ScratchFolder() / "sound.wav";
    vtr::fuzz::WriteScratchFile(file, bytes);
    auto duration = vtr::WavDurationMs(bytes);
    Check(vtr::WavFileDurationMs(file) == duration);
    if (duration)
        Check(*duration >= 0 && size >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE");
    return 0;
}
