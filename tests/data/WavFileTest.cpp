// The length of a WAV sound from its header, and what is not a WAV file.
#include "data/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace vtr {
namespace {

void Le32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Le16(std::string& s, std::uint16_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

// A mono 16-bit WAV of `dataBytes` bytes at 22050 Hz (44100 bytes a second), with a format
// tag and a claimed data size of its own.
std::string Wav(std::uint16_t format, std::uint32_t claimed, std::size_t dataBytes, bool listChunk = false)
{
    std::string s = "RIFF";
    Le32(s, 0);
    s += "WAVE";
    if (listChunk) {
        s += "LIST";
        Le32(s, 3);
        s += "abc";
        s += '\0';  // padding to an even size
    }
    s += "fmt ";
    Le32(s, 16);
    Le16(s, format);
    Le16(s, 1);
    Le32(s, 22050);
    Le32(s, 44100);
    Le16(s, 2);
    Le16(s, 16);
    s += "data";
    Le32(s, claimed);
    s += std::string(dataBytes, '\0');
    return s;
}

TEST(WavFile, DurationFromTheHeader)
{
    EXPECT_EQ(WavDurationMs(Wav(1, 44100, 44100)), 1000);
    EXPECT_EQ(WavDurationMs(Wav(1, 22050, 22050, true)), 500);  // chunks before fmt are passed over
    // A header written before the length was known: the bytes there count.
    EXPECT_EQ(WavDurationMs(Wav(1, 0xFFFFFFFF, 4410)), 100);
    EXPECT_FALSE(WavDurationMs(Wav(3, 44100, 44100)));  // not PCM
    // A byte rate of 1 with 3 MB of data: more milliseconds than an int holds, never negative.
    std::string slow = Wav(1, 3'000'000, 3'000'000);
    slow[28] = 1;
    slow[29] = slow[30] = slow[31] = 0;
    EXPECT_EQ(WavDurationMs(slow), std::numeric_limits<int>::max());
    EXPECT_FALSE(WavDurationMs("RIFF1234WAVEfmt "));
    EXPECT_FALSE(WavDurationMs("not a sound at all"));
    EXPECT_FALSE(WavDurationMs(""));
    EXPECT_FALSE(WavFileDurationMs("/nonexistent/sound.wav"));
}

}  // namespace
}  // namespace vtr
