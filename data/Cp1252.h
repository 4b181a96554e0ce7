#pragma once
// Text in the data files is code page 1252. These are the one place where it is decoded to and
// encoded from UTF-8, including the symbol codes of the program font role "Vantrel-Arial".

#include <string>
#include <string_view>

namespace vtr {

// Code page 1252 bytes to UTF-8. The five bytes that cp1252 leaves undefined map to the C1
// control of the same value, so every byte round-trips.
std::string Cp1252ToUtf8(std::string_view bytes);

// Text drawn in the program font role: 0xE3 minus, 0xE4 plus, 0xE5 beta, 0xE7 epsilon,
// 0xEC delta (the deviation sign), 0xED alpha, 0xEE less-or-equal, 0xF1 pi; other bytes as cp1252.
std::string SymbolFontToUtf8(std::string_view bytes);

// UTF-8 to code page 1252; characters cp1252 lacks and invalid UTF-8 become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace vtr
