#pragma once
// The chart view's keyboard in 2D as functions on its state: moving the current nuclide in the
// regional chart, and Enter or Space between the regional chart, the information page and the
// decay chain. The window translates its toolkit's key codes into the virtual-key numbers below,
// calls HandleKeyDown and applies the InputOutcome. The moves themselves are Navigation's.
// No wx here.

#include "control/InputOutcome.h"

#include <optional>

namespace vtr {

class ViewState;

// Key numbers as the keyboard and accelerator tables give them. Letters are their upper-case
// codes 'A'..'Z', digits '0'..'9'; 0 is a key with no number here.
enum VirtualKey : int {
    kVkBack = 8,
    kVkTab = 9,
    kVkClear = 12,
    kVkReturn = 13,
    kVkShift = 16,
    kVkControl = 17,
    kVkMenu = 18,
    kVkEscape = 27,
    kVkSpace = 32,
    kVkPageUp = 33,
    kVkPageDown = 34,
    kVkEnd = 35,
    kVkHome = 36,
    kVkLeft = 37,
    kVkUp = 38,
    kVkRight = 39,
    kVkDown = 40,
    kVkInsert = 45,
    kVkDelete = 46,
    kVkNumpad0 = 96,
    kVkNumpad1 = 97,
    kVkNumpad2 = 98,
    kVkNumpad3 = 99,
    kVkNumpad4 = 100,
    kVkNumpad5 = 101,
    kVkNumpad6 = 102,
    kVkNumpad7 = 103,
    kVkNumpad8 = 104,
    kVkNumpad9 = 105,
    kVkMultiply = 106,  // numeric-pad '*'
    kVkAdd = 107,       // numeric-pad '+'
    kVkSeparator = 108,
    kVkSubtract = 109,  // numeric-pad '-'
    kVkDecimal = 110,   // numeric-pad '.'
    kVkDivide = 111,    // numeric-pad '/'
    kVkF1 = 112,
};

// The move a key makes in the regional chart, in steps of 5 with Ctrl, else 1; nothing for a
// key that does not move.
struct NuclideStep {
    int dz = 0;
    int dn = 0;
    bool operator==(const NuclideStep&) const = default;
};
std::optional<NuclideStep> RegionalKeyStep(int virtualKey, bool ctrl);

// A key pressed in the view (2D; in 3D nothing happens here). Regional chart: Enter and Space
// open the information page, any other key moves the current nuclide (an unknown key keeps it)
// and names it in the status bar. Information page and decay chain: Enter and Space go back to
// the regional chart. Every other key only redraws.
InputOutcome HandleKeyDown(ViewState& state, int virtualKey, bool ctrl);

}  // namespace vtr
