#pragma once
// One 12-byte record of the nuclide table col2w.if1: one nuclear state with its ten 4-bit
// colour classes. Little-endian: s32 Z; u32 word2 = N (bits 0-7) and six classes;
// u32 word3 = state (bits 12-14) and four classes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/BinaryIo.h"

namespace vtr {

inline constexpr std::size_t kNuclideRecordSize = 12;

// The ten colour classes of a state, each 0..15 (0 = no value, 1..9 legend bins).
struct NuclideClasses {
    std::uint8_t decay = 0;
    std::uint8_t halfLife = 0;
    std::uint8_t spinParity = 0;
    std::uint8_t massPrecision = 0;
    std::uint8_t spin = 0;
    std::uint8_t parity = 0;
    std::uint8_t extrapolatedMass = 0;
    std::uint8_t bindingPerA = 0;
    std::uint8_t discoveryYear = 0;
    std::uint8_t massExcess = 0;
};

struct NuclideRecord {
    std::int32_t z = 0;
    std::uint32_t word2 = 0;
    std::uint32_t word3 = 0;

    int Z() const { return z; }
    int N() const { return static_cast<int>(word2 & 0xFF); }
    // In 64 bits: Z is a signed 32-bit field of the file, and a damaged record may hold any value.
    std::int64_t A() const { return std::int64_t{z} + N(); }
    // 0 ground state, 1 first isomer, 2 second isomer.
    int State() const { return static_cast<int>((word3 >> 12) & 0x7); }
    bool IsGroundState() const { return State() == 0; }

    int DecayClass() const { return Nibble(word2, 8); }
    int HalfLifeClass() const { return Nibble(word2, 12); }
    int SpinParityClass() const { return Nibble(word2, 16); }
    int MassPrecisionClass() const { return Nibble(word2, 20); }
    int SpinClass() const { return Nibble(word2, 24); }
    int ParityClass() const { return Nibble(word2, 28); }
    int ExtrapolatedMassClass() const { return Nibble(word3, 16); }
    int BindingPerAClass() const { return Nibble(word3, 20); }
    int DiscoveryYearClass() const { return Nibble(word3, 24); }
    int MassExcessClass() const { return Nibble(word3, 28); }

    NuclideClasses Classes() const
    {
        auto c = [](int v) { return static_cast<std::uint8_t>(v); };
        return {c(DecayClass()),         c(HalfLifeClass()),    c(SpinParityClass()),
                c(MassPrecisionClass()), c(SpinClass()),        c(ParityClass()),
                c(ExtrapolatedMassClass()), c(BindingPerAClass()), c(DiscoveryYearClass()),
                c(MassExcessClass())};
    }

    friend bool operator==(const NuclideRecord&, const NuclideRecord&) = default;

private:
    static int Nibble(std::uint32_t word, int shift) { return static_cast<int>((word >> shift) & 0xF); }
};

// Builds a record; N is kept to its low byte, state to 3 bits and each class to 4 bits,
// as the file holds them. Bits that the program does not read stay zero.
inline NuclideRecord MakeNuclideRecord(int z, int n, int state, const NuclideClasses& c)
{
    auto nib = [](unsigned v, int shift) { return static_cast<std::uint32_t>(v & 0xF) << shift; };
    NuclideRecord r;
    r.z = z;
    r.word2 = (static_cast<std::uint32_t>(n) & 0xFF) | nib(c.decay, 8) | nib(c.halfLife, 12) |
              nib(c.spinParity, 16) | nib(c.massPrecision, 20) | nib(c.spin, 24) | nib(c.parity, 28);
    r.word3 = (static_cast<std::uint32_t>(state) & 0x7) << 12 | nib(c.extrapolatedMass, 16) |
              nib(c.bindingPerA, 20) | nib(c.discoveryYear, 24) | nib(c.massExcess, 28);
    return r;
}

inline std::array<unsigned char, kNuclideRecordSize> EncodeNuclideRecord(const NuclideRecord& r)
{
    std::array<unsigned char, kNuclideRecordSize> b{};
    StoreLe32(b.data(), static_cast<std::uint32_t>(r.z));
    StoreLe32(b.data() + 4, r.word2);
    StoreLe32(b.data() + 8, r.word3);
    return b;
}

inline NuclideRecord DecodeNuclideRecord(std::span<const unsigned char, kNuclideRecordSize> b)
{
    NuclideRecord r;
    r.z = static_cast<std::int32_t>(LoadLe32(b.data()));
    r.word2 = LoadLe32(b.data() + 4);
    r.word3 = LoadLe32(b.data() + 8);
    return r;
}

inline NuclideRecord DecodeNuclideRecord(std::span<const char, kNuclideRecordSize> b)
{
    return DecodeNuclideRecord(std::span<const unsigned char, kNuclideRecordSize>(
        reinterpret_cast<const unsigned char*>(b.data()), kNuclideRecordSize));
}

}  // namespace vtr
