#pragma once
// The decay-mode table atofil.if1 of the evaluated base: a bare run of 8-byte little-endian
// records sorted by increasing A, one per nuclear state. Each holds the state's decay colour
// class and up to three decay-mode codes, strongest first; a code names the daughter the decay
// leads to and the sound the decay chain plays for it.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace vtr {

// Path of the table relative to the program folder (resolve with ResolveDataPath).
inline constexpr std::string_view kDecayTablePath = "TamrixW/atofil.if1";

// Layout: s16 A, s16 Z, s8 decay class, s8 first code, s8 second code, s8 third code.
inline constexpr std::size_t kDecayRecordSize = 8;
inline constexpr int kDecayCodesPerRecord = 3;
// The real table holds a few thousand records (tens of kilobytes); anything far larger is not it.
inline constexpr std::size_t kMaxDecayTableBytes = 1024u * 1024u;

struct DecayRecord {
    int a = 0;
    int z = 0;
    // Decay colour class 1..9: 1 beta+ and electron capture, 2 beta-, 3 alpha, 4 internal
    // transition, 5 spontaneous fission, 6 proton emission, 7 neutron emission, 8 stable,
    // 9 unknown.
    int decayClass = 0;
    // Decay-mode codes, strongest decay first; 0 = none.
    std::array<int, kDecayCodesPerRecord> codes{};

    bool operator==(const DecayRecord&) const = default;
};

// The decay-mode codes. Several share a change of A and Z and differ only in the sound.
enum DecayCode : int {
    kDecayCodeNone = 0,
    kDecayCodeBetaMinus = 1,
    kDecayCodeDoubleBetaMinus = 2,
    kDecayCodeBetaMinusNeutron = 3,
    kDecayCodeBetaMinusTwoNeutrons = 4,
    kDecayCodeBetaMinusThreeNeutrons = 5,
    kDecayCodeBetaMinusFission = 6,
    kDecayCodeBetaMinusAlpha = 7,
    kDecayCodeBetaPlusOrCapture = 8,  // beta+ and electron capture together
    kDecayCodeDoubleBetaPlus = 9,
    kDecayCodePositron = 10,          // beta+ alone
    kDecayCodeBetaPlusProton = 11,
    kDecayCodeBetaPlusTwoProtons = 12,
    kDecayCodeBetaPlusAlpha = 13,
    kDecayCodeBetaPlusFission = 14,
    kDecayCodeElectronCapture = 15,
    kDecayCodeIsomericTransition = 16,  // the daughter is the nuclide itself
    kDecayCodeNeutron = 17,
    kDecayCodeTwoNeutrons = 18,
    kDecayCodeThreeNeutrons = 19,
    kDecayCodeFourNeutrons = 20,
    kDecayCodeProton = 21,
    kDecayCodeTwoProtons = 22,
    kDecayCodeAlpha = 23,
    kDecayCodeFission = 24,  // ends the chain
    kDecayCodeCarbon12 = 25,
    kDecayCodeCarbon14 = 26,
    kDecayCodeOxygen20 = 27,
    kDecayCodeNeon24 = 28,
    kDecayCodeNeon25 = 29,
    kDecayCodeStable = 30,  // ends the chain
};

inline constexpr int kLastDecayCode = kDecayCodeStable;

// What a code does: the daughter's change of A and Z when it has one, and its sound stem (a
// name relative to the sound folder). A code that ends the chain has no daughter; its sound is
// the end sound. Empty sound: none.
struct DecayCodeEffect {
    bool hasDaughter = false;
    int dA = 0;
    int dZ = 0;
    std::string_view sound;

    bool operator==(const DecayCodeEffect&) const = default;
};

// Indexed by code.
inline constexpr std::array<DecayCodeEffect, kLastDecayCode + 1> kDecayCodeEffects = {{
    /*  0 */ {false, 0, 0, ""},
    /*  1 */ {true, 0, +1, "\\bm"},
    /*  2 */ {true, 0, +2, "\\bmm"},
    /*  3 */ {true, -1, +1, "\\nr"},
    /*  4 */ {true, -2, +1, "\\dnr"},
    /*  5 */ {true, -3, +1, "\\tnr"},
    /*  6 */ {true, 0, +1, "\\fr"},
    /*  7 */ {true, -4, -1, "\\ar"},
    /*  8 */ {true, 0, -1, "\\bp"},
    /*  9 */ {true, 0, -2, "\\bpp"},
    /* 10 */ {true, 0, -1, "\\bp"},
    /* 11 */ {true, -1, -2, "\\pr"},
    /* 12 */ {true, -2, -3, "\\dpr"},
    /* 13 */ {true, -4, -3, "\\ar"},
    /* 14 */ {true, 0, -1, "\\fr"},
    /* 15 */ {true, 0, -1, "\\ec"},
    /* 16 */ {true, 0, 0, ""},
    /* 17 */ {true, -1, 0, "\\n"},
    /* 18 */ {true, -2, 0, "\\dn"},
    /* 19 */ {true, -3, 0, "\\tn"},
    /* 20 */ {true, -4, 0, "\\qn"},
    /* 21 */ {true, -1, -1, "\\p"},
    /* 22 */ {true, -2, -2, "\\dp"},
    /* 23 */ {true, -4, -2, "\\a"},
    /* 24 */ {false, 0, 0, "\\nf"},
    /* 25 */ {true, -12, -6, "\\c2"},
    /* 26 */ {true, -14, -6, "\\c2"},
    /* 27 */ {true, -20, -8, "\\c2"},
    /* 28 */ {true, -24, -10, "\\ne"},
    /* 29 */ {true, -25, -10, "\\ne"},
    /* 30 */ {false, 0, 0, "\\nst"},
}};

// The effect of any code read from a file: a code below 0 or above the last behaves as an
// isomeric transition.
constexpr const DecayCodeEffect& EffectOfDecayCode(int code)
{
    if (code < 0 || code > kLastDecayCode)
        code = kDecayCodeIsomericTransition;
    return kDecayCodeEffects[static_cast<std::size_t>(code)];
}

// The eight bytes of a record, or an error naming the field whose value does not fit it.
Result<std::array<unsigned char, kDecayRecordSize>> EncodeDecayRecord(const DecayRecord& record);

// Writes the records atomically. A value outside its field's signed range, or a record whose A
// is below the one before it, is an error naming the record; the file is then left untouched.
Status WriteDecayTable(const std::filesystem::path& file, const std::vector<DecayRecord>& records);

// The records of the file, in file order. Trailing bytes too few for a whole record are not a
// record. An error when the file cannot be read or exceeds kMaxDecayTableBytes.
Result<std::vector<DecayRecord>> ReadDecayTable(const std::filesystem::path& file);

// The first record with this A and Z, searching from the start and giving up at the first record
// of a greater A (the table is sorted by A). An isomer's record follows its ground state's, so
// this is the ground state.
std::optional<DecayRecord> FindDecayRecord(const std::vector<DecayRecord>& table, int a, int z);

// The record the decay `code` of `parent` leads to: nothing for a code without a daughter (none,
// fission, stable) or a daughter not in the table. A code outside the table leads to the
// nuclide itself, as an isomeric transition does.
std::optional<DecayRecord> DaughterOf(const std::vector<DecayRecord>& table, const DecayRecord& parent,
                                      int code);

// The chain of `start`: every record reached through the daughters of its codes, each nuclide
// (A and Z) once, in the order first reached depth first: a member, then the whole sub-chain of
// its first code's daughter before its second code's daughter, and so on. Cycles in the data end.
std::vector<DecayRecord> BuildDecayChain(const std::vector<DecayRecord>& table, const DecayRecord& start);

}  // namespace vtr
