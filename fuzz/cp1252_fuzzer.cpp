// The code page 1252 and program-font decoders and the UTF-8 encoder, on any bytes: decoding
// gives well-formed UTF-8 of one character per byte, and code page 1252 round-trips.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/Cp1252.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = vtr::fuzz::AsText(data, size);

    const std::string utf8 = vtr::Cp1252ToUtf8(bytes);
    Check(utf8.size() >= size && utf8.size() <= 3 * size);
    Check(vtr::Utf8ToCp1252(utf8) == bytes);

    // Each byte becomes one character: encoding again gives one byte for each, '?' or not, which
    // an ill-formed sequence would not.
    const std::string symbols = vtr::SymbolFontToUtf8(bytes);
    Check(symbols.size() >= size && symbols.size() <= 3 * size);
    Check(vtr::Utf8ToCp1252(symbols).size() == size);

    // The input taken as UTF-8: never longer once encoded, and stable after one decode.
    const std::string encoded = vtr::Utf8ToCp1252(bytes);
    Check(encoded.size() <= size);
    Check(vtr::Utf8ToCp1252(vtr::Cp1252ToUtf8(encoded)) == encoded);
    return 0;
}
