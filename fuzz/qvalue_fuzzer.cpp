// The separation energies and Q values: qbin.dat, fqbin.dat, qbinw.dat and fqbinw.dat in a
// program folder, looked up by mass number and symbol, and the line parser on their lines. The
// input holds five parts (see FuzzSupport.h): two control bytes, then the four files in that order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/QValueFile.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

namespace {

// The line's bytes again from its parts: the key, then each field ended by 0x05.
std::string Rebuild(const vtr::QValueLine& line)
{
    std::string text = line.key + '\x05';
    for (const std::string& field : line.fields)
        text += field + '\x05';
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parts = vtr::fuzz::SplitParts(vtr::fuzz::AsText(data, size), 5);
    const std::string_view control = parts[0], text = parts[1];
    const auto folder = vtr::fuzz::ScratchFolder() / "q";
    vtr::fuzz::WriteScratchFile(folder / vtr::kQValuePath, text);
    vtr::fuzz::WriteScratchFile(folder / vtr::kQValueIndexPath, parts[2]);
    vtr::fuzz::WriteScratchFile(folder / vtr::kQValueSecondPath, parts[3]);
    vtr::fuzz::WriteScratchFile(folder / vtr::kQValueSecondIndexPath, parts[4]);

    // Every line of qbin.dat parses to a key without terminator and fields that rebuild it.
    std::string key = "FE";
    const std::size_t pick = control.size() > 1 ? static_cast<unsigned char>(control[1]) : 0;
    std::size_t lineNumber = 0;
    for (std::size_t pos = 0; pos < text.size(); ++lineNumber) {
        const std::size_t lf = text.find('\n', pos);
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf + 1;
        const vtr::QValueLine line = vtr::ParseQValueLine(text.substr(pos, end - pos));
        Check(line.key.find('\x05') == std::string::npos);
        Check(vtr::ParseQValueLine(Rebuild(line)) == line);
        if (lineNumber == pick)
            key = line.key;
        pos = end;
    }

    const int a = control.empty() ? 56 : static_cast<unsigned char>(control[0]);
    for (int mass : {a, a + 1, 0, -1, 1 << 30}) {
        auto found = vtr::FindQValueLines(folder, mass, key);
        if (!found)
            continue;
        Check(mass >= 1 && found->first.key == key);
        Check(!found->second || found->second->key == key);
    }
    return 0;
}
