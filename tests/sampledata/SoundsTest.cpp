// The spoken decay-chain sounds of the sample installation: every stem the chain can play has an
// English and a French WAV that decodes as PCM and lasts long enough to be heard.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "data/BinaryIo.h"
#include "data/DecayTable.h"
#include "data/ReadFileBounded.h"

namespace vtr::sample {
namespace {

// Checks WAV files byte by byte, without an audio library. ParseWav turns the bytes into a Wav and
// reports a refusal as text in its error field. The first test feeds it small files assembled in
// memory from Chunk, Format and Riff, to pin which headers pass. The second runs the same parser
// over the files in the sound directory, and skips when that holds no .wav at all.
const std::filesystem::path kSons = VANTREL_SOUND_DIR;

// What a WAV file holds, or why it is not a plain PCM one.
struct Wav {
    std::string error;  // empty when the file is PCM
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t byteRate = 0;
    // A view into the bytes given to ParseWav, not a copy: those bytes must outlive the Wav.
    std::string_view samples;

    // Meaningful only while error is empty: a refused Wav has a byteRate of 0 and this gives NaN.
    double Seconds() const { return static_cast<double>(samples.size()) / byteRate; }
    bool Silent() const
    {
        // 8-bit PCM is unsigned with its midpoint at 0x80, while wider samples are signed and rest
        // at zero.
        const char quiet = bitsPerSample == 8 ? static_cast<char>(0x80) : '\0';
        // Empty samples count as silent too, since nothing is found.
        return samples.find_first_not_of(quiet) == std::string_view::npos;
    }
};

// Starts from a fresh Wav, so format fields read before the refusal do not reach the caller.
Wav Refused(std::string why)
{
    Wav wav;
    wav.error = std::move(why);
    return wav;
}

// Walks the RIFF chunks: a "fmt " chunk of integer PCM, then a "data" chunk held whole by the
// file. Chunks are padded to an even size; unknown ones are skipped.
Wav ParseWav(std::string_view bytes)
{
    Wav wav;
    // The length test must come first: substr throws when its start lies past the end.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return Refused("not a RIFF WAVE file");
    bool haveFormat = false;
    std::size_t at = 12;
    while (bytes.size() - at >= 8) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = LoadLe32(bytes.data() + at + 4);
        at += 8;
        // Without this check substr would quietly shorten the body and a truncated file would
        // pass.
        if (size > bytes.size() - at)
            return Refused("chunk '" + std::string(id) + "' runs past the end of the file");
        const std::string_view body = bytes.substr(at, size);
        if (id == "fmt ") {
            // The fields read below end at byte 15.
            if (size < 16)
                return Refused("format chunk too short");
            const int tag = LoadLe16(body.data());
            // WAVE_FORMAT_EXTENSIBLE names its format in the first two bytes of its subformat.
            const bool pcm = tag == 1 || (tag == 0xFFFE && size >= 26 && LoadLe16(body.data() + 24) == 1);
            // The message gives the outer tag, so an extensible file with another subformat is
            // reported as format 65534.
            if (!pcm)
                return Refused("format " + std::to_string(tag) + " is not PCM");
            wav.channels = LoadLe16(body.data() + 2);
            wav.sampleRate = LoadLe32(body.data() + 4);
            wav.byteRate = LoadLe32(body.data() + 8);
            const int blockAlign = LoadLe16(body.data() + 12);
            wav.bitsPerSample = LoadLe16(body.data() + 14);
            // Leaves 8, 16, 24 or 32 bits and at least one channel, so the frame size that the
            // data branch divides by is never zero.
            if (wav.channels < 1 || wav.sampleRate == 0 || wav.bitsPerSample % 8 != 0 ||
                wav.bitsPerSample < 8 || wav.bitsPerSample > 32)
                return Refused("impossible sample layout");
            // 16-bit mono at 8000 Hz needs a block of 2 and a byte rate of 16000. Seconds() relies
            // on that rate.
            if (blockAlign != wav.channels * wav.bitsPerSample / 8 || wav.byteRate != wav.sampleRate * blockAlign)
                return Refused("block size or byte rate disagrees with the sample layout");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return Refused("data before the format");
            // A 16-bit stereo frame is 4 bytes, so 4002 bytes are refused. A size of 0 passes and
            // gives no samples.
            if (size % static_cast<std::uint32_t>(wav.channels * wav.bitsPerSample / 8) != 0)
                return Refused("data ends inside a sample frame");
            wav.samples = body;
            return wav;
        }
        at += size + (size & 1u);
    }
    return Refused("no data chunk");
}

// The id must be four characters, as the size is stored right after it. The size leaves out the
// pad byte: "abc" is stored as size 3 but takes 8 + 3 + 1 = 12 bytes.
std::string Chunk(std::string_view id, std::string_view body)
{
    std::string c(id);
    c.resize(8);
    StoreLe32(c.data() + 4, static_cast<std::uint32_t>(body.size()));
    c += body;
    if (body.size() % 2 != 0)
        c += '\0';
    return c;
}

// A byteRate of 0 means the matching one is computed; another value is written as it stands, which
// lets a test make the header contradict itself.
std::string Format(int tag, int channels, std::uint32_t rate, int bits, std::uint32_t byteRate = 0)
{
    std::string f(16, '\0');
    const int blockAlign = channels * bits / 8;
    StoreLe16(f.data(), static_cast<std::uint16_t>(tag));
    StoreLe16(f.data() + 2, static_cast<std::uint16_t>(channels));
    StoreLe32(f.data() + 4, rate);
    StoreLe32(f.data() + 8, byteRate != 0 ? byteRate : rate * static_cast<std::uint32_t>(blockAlign));
    StoreLe16(f.data() + 12, static_cast<std::uint16_t>(blockAlign));
    StoreLe16(f.data() + 14, static_cast<std::uint16_t>(bits));
    return Chunk("fmt ", f);
}

// The dots hold the place of the size, which does not count the first 8 bytes. ParseWav does not
// read it.
std::string Riff(const std::string& chunks)
{
    std::string r = "RIFF....WAVE" + chunks;
    StoreLe32(r.data() + 4, static_cast<std::uint32_t>(r.size() - 8));
    return r;
}

TEST(SoundFiles, HeaderCheckAcceptsPcmOnly)
{
    // The byte is neither 0 nor 0x80, so the tone is not silent at either sample width. At 16000
    // bytes per second it lasts 0.25 s, at 2000 it lasts 2 s.
    const std::string tone(4000, '\x11');  // 2000 16-bit samples
    const std::string pcm = Format(1, 1, 8000, 16);
    std::string cut = Riff(pcm + Chunk("data", tone));
    // The data chunk still declares 4000 bytes but only 3998 remain.
    cut.resize(cut.size() - 2);
    const struct {
        const char* name;
        std::string bytes;
        bool pcm;
        double seconds;
    } cases[] = {
        {"16-bit mono", Riff(pcm + Chunk("data", tone)), true, 0.25},
        {"8-bit stereo after an odd chunk", Riff(Chunk("LIST", "abc") + Format(1, 2, 1000, 8) + Chunk("data", tone)),
         true, 2.0},
        {"float samples", Riff(Format(3, 1, 8000, 32) + Chunk("data", tone)), false, 0},
        {"byte rate off", Riff(Format(1, 1, 8000, 16, 8000) + Chunk("data", tone)), false, 0},
        {"data cut short", cut, false, 0},
        {"data without a format", Riff(Chunk("data", tone)), false, 0},
        {"no data", Riff(pcm), false, 0},
        {"not RIFF", "RIFX" + Riff(pcm + Chunk("data", tone)).substr(4), false, 0},
        {"empty", "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Wav wav = ParseWav(c.bytes);
        EXPECT_EQ(wav.error.empty(), c.pcm) << wav.error;
        if (c.pcm) {
            EXPECT_DOUBLE_EQ(wav.Seconds(), c.seconds);
            EXPECT_FALSE(wav.Silent());
        }
    }
    EXPECT_TRUE(ParseWav(Riff(pcm + Chunk("data", std::string(100, '\0')))).Silent());
}

TEST(SoundFiles, EveryChainSoundIsSpokenInBothLanguages)
{
    bool anyWav = false;
    // directory_iterator throws on a missing directory, hence the test before it.
    if (std::filesystem::is_directory(kSons))
        for (const auto& entry : std::filesystem::directory_iterator(kSons))
            anyWav = anyWav || entry.path().extension() == ".wav";
    if (!anyWav)
        GTEST_SKIP() << "no sounds in " << kSons.string()
                     << " (espeak-ng was missing, or the sample installation is not built)";

    // Each code's sound, the two openings of a chain, and the bare stem of a decay without one.
    std::set<std::string> stems = {"nec", "nemis", ""};
    // Codes that share a sound collapse into one stem in the set.
    for (const DecayCodeEffect& effect : kDecayCodeEffects)
        if (!effect.sound.empty())
            stems.insert(std::string(effect.sound.substr(1)));  // drop the leading separator

    for (const std::string& stem : stems) {
        for (const char* language : {"e", "f"}) {
            // The stem "nec" gives nece.wav and necf.wav; the empty stem gives e.wav and f.wav.
            const std::filesystem::path file = kSons / (stem + language + ".wav");
            SCOPED_TRACE(file.filename().string());
            const Result<std::string> bytes = ReadFileBounded(file, 16u * 1024u * 1024u);
            // ASSERT leaves the whole test, so the first unreadable or refused file hides the
            // state of those after it.
            ASSERT_TRUE(bytes) << bytes.error().Message();
            const Wav wav = ParseWav(*bytes);
            ASSERT_TRUE(wav.error.empty()) << wav.error;
            EXPECT_GT(wav.Seconds(), 0.2);
            EXPECT_FALSE(wav.Silent());
        }
    }
}

}  // namespace
}  // namespace vtr::sample
