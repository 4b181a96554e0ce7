#pragma once
// Little-endian loads and stores for the binary file formats. The files come from a
// little-endian machine; these helpers keep the byte order explicit whatever the host is.

#include <cstdint>

namespace vtr {

template <class Byte>
inline std::uint32_t LoadLe32(const Byte* p)
{
    static_assert(sizeof(Byte) == 1);
    return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

template <class Byte>
inline std::uint16_t LoadLe16(const Byte* p)
{
    static_assert(sizeof(Byte) == 1);
    return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                      static_cast<unsigned char>(p[1]) << 8);
}

template <class Byte>
inline void StoreLe32(Byte* p, std::uint32_t v)
{
    static_assert(sizeof(Byte) == 1);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<Byte>((v >> (8 * i)) & 0xFF);
}

template <class Byte>
inline void StoreLe16(Byte* p, std::uint16_t v)
{
    static_assert(sizeof(Byte) == 1);
    p[0] = static_cast<Byte>(v & 0xFF);
    p[1] = static_cast<Byte>(v >> 8);
}

}  // namespace vtr
