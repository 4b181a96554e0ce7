#pragma once
// Spin and parity of a state read from its evaluated J-pi text ("5/2+", "(3/2-)", "1/2(+)",
// "(1/2,3/2)+", "(4- TO 7-)"). Tentative values in parentheses count as values; of several
// values the first is taken, with the parity that applies to it. A limit ("GE 4", ">3",
// "HIGH J") gives no spin.

#include <string_view>

namespace vtr::sample {

struct SpinParity {
    int twiceJ = -1;  // 2J; -1 when the spin is unknown
    int parity = 0;   // +1, -1, or 0 when unknown

    bool HasSpin() const { return twiceJ >= 0; }
    bool operator==(const SpinParity&) const = default;
};

SpinParity ParseSpinParity(std::string_view jp);

}  // namespace vtr::sample
