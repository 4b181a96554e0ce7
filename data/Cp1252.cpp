/*
 * Converts text between single-byte encodings and UTF-8. Decoding maps each byte to a code point,
 * through either the plain cp1252 mapping or a symbol variant, and one shared routine writes the
 * UTF-8. Encoding reads code points back one at a time and searches the same table in reverse.
 * Neither direction fails: what cannot be represented in cp1252 becomes a question mark.
 */
#include "data/Cp1252.h"

#include <array>
#include <cstdint>

namespace vtr {

namespace {

// Code points of bytes 0x80..0x9F; the rest of cp1252 equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Cp1252CodePoint(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kHigh[b - 0x80];
    return b;
}

// Bytes without a symbol of their own fall back to cp1252, so ordinary text passes through
// unchanged.
char32_t SymbolCodePoint(unsigned char b)
{
    switch (b) {
    case 0xE3: return 0x2212;  // minus sign
    case 0xE4: return U'+';
    case 0xE5: return 0x03B2;  // beta
    case 0xE7: return 0x03B5;  // epsilon
    case 0xEC: return 0x0394;  // deviation sign
    case 0xED: return 0x03B1;  // alpha
    case 0xEE: return 0x2264;  // less-or-equal
    case 0xF1: return 0x03C0;  // pi
    default: return Cp1252CodePoint(b);
    }
}

// The first byte carries the length and the top bits, each later one six more bits: 0x20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

template <class Map>
std::string Decode(std::string_view bytes, Map map)
{
    std::string out;
    // Half as much again is only a first guess; the string grows if many bytes need two or three.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes)
        AppendUtf8(out, map(static_cast<unsigned char>(ch)));
    return out;
}

// Next code point of UTF-8 text at pos, advancing pos; 0xFFFFFFFF for an invalid sequence
// (one byte is consumed then).
char32_t NextCodePoint(std::string_view s, std::size_t& pos)
{
    constexpr char32_t kInvalid = 0xFFFFFFFF;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra;
    char32_t c;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; min = 0x10000; }
    else { ++pos; return kInvalid; }
    // pos + extra is the index of the sequence's last byte and must lie inside the text. This has
    // to precede the loop below, which reads that far.
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {
        ++pos;
        return kInvalid;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so a good character after it survives: C3 41 gives an
            // invalid mark, then "A".
            ++pos;
            return kInvalid;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses values written longer than needed, such as C0 80 for zero, along with surrogates and
    // values beyond Unicode.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kInvalid;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes)
{
    return Decode(bytes, Cp1252CodePoint);
}

std::string SymbolFontToUtf8(std::string_view bytes)
{
    return Decode(bytes, SymbolCodePoint);
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = NextCodePoint(utf8, pos);
        // These code points equal their cp1252 byte. The range 0x80 to 0x9F is left to the table,
        // where five bytes such as 0x81 stand for themselves and so survive a round trip.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        // Stays when the table has no match. The invalid mark matches no entry either, so each
        // byte skipped as invalid yields one question mark.
        char mapped = '?';
        for (std::size_t i = 0; i < kHigh.size(); ++i) {
            if (kHigh[i] == c) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        out += mapped;
    }
    return out;
}

}  // namespace vtr
