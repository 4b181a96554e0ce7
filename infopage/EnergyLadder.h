#pragma once
// The separation energies and Q values of the scientific page: the eleven values shown, their
// row texts, and the ladder at the right edge (one rung per value, sorted, evenly spaced around
// a zero line). Pure functions: no file, no drawing.

#include "data/QValueFile.h"

#include <array>
#include <string>
#include <vector>

namespace vtr {

inline constexpr int kShownQValues = 11;

// One shown value: its text without uncertainty and the integer the C library's atoi gives for
// it (0 for "*" or an empty text: a missing value).
struct ShownQValue {
    std::string text;
    int integer = 0;
    bool operator==(const ShownQValue&) const = default;
};

// In this order: 0 Sn, 1 S(2n), 2 Sp, 3 S(2p), 4 Q-alpha, 5 Q-beta-minus, 6 Q double beta-minus,
// 7 Q beta-minus-n, 8 Q epsilon-p, 9 Q-beta-plus, 10 Q double beta-plus.
using ShownQValues = std::array<ShownQValue, kShownQValues>;

// The rows of the page: a label and the shown text ("value (uncertainty)", or "*" for a missing
// value) on the left and, for some rows, on the right (empty label: nothing there).
struct QValueRow {
    std::string leftLabel;
    std::string leftText;
    std::string rightLabel;
    std::string rightText;
    bool operator==(const QValueRow&) const = default;
};

struct SeparationEnergyTexts {
    std::vector<QValueRow> rows;  // seven rows, top to bottom
    ShownQValues values;
};

SeparationEnergyTexts BuildSeparationEnergyTexts(const QValueLines& lines);

// Names of the rungs by index ("Sn", "S(2n)", "Sp", "S(2p)", "Q\xED", "Q\xE5\xE3", ...).
const std::string& RungName(int index);

struct LadderRung {
    int index = 0;       // which value names the rung
    int y = 0;           // the rung's text line; the rung itself is drawn at y + H/36
    bool operator==(const LadderRung&) const = default;
};

// The rungs of the ladder on a client of width w and height h, bottom up: sorted values, zeros
// (missing) left out, each named by the first unused value equal to it (ties in index order),
// stopping at the first rung above the top edge.
std::vector<LadderRung> LayoutEnergyLadder(const ShownQValues& values, int w, int h);

}  // namespace vtr
