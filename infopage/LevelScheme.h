#pragma once
// The level scheme of the scientific page: each state a level with one short arrow per kind of
// decay its decay-mode texts name. The tokenizer, the classification of a token into an arrow
// kind (with the once-only kinds of one state), and the fixed geometry of each arrow, as pure
// functions of the client size. No drawing here.

#include "platform/core/Geometry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

enum class DecayArrowKind {
    Alpha,
    BetaMinus2n,
    BetaMinusN,     // also beta-minus alpha
    BetaMinus,
    BetaPlus2p,
    BetaPlusP,
    BetaPlus,       // also EC and e+
    IsomericTransition,
    Fission,
    Proton,
    Neutron,
    Cluster,
};

// Which block a level belongs to (its level height and one special case of the classifier).
enum class LevelBlock { SecondIsomer, FirstIsomer, Ground };

// The tokens of a decay-mode text, as the scheme cuts them: separators ',', '%', ' ', '(' end
// a token (evaluated even when empty); the character after a separator starts the next token
// untested. Every token is returned, the empty ones included, in order.
std::vector<std::string> TokenizeDecayText(std::string_view text);

// The once-only arrow kinds already drawn for one state.
struct OnceOnlyArrows {
    bool betaMinus2n = false;
    bool betaMinusN = false;
    bool betaMinus = false;
    bool betaPlus2p = false;
    bool betaPlusP = false;
    bool betaPlus = false;
};

// The arrow a token draws, trying the kinds in their order; a once-only kind matches while its
// flag is clear and sets it. pass: 1 for the decay-mode line, 2 for the overflow.
std::optional<DecayArrowKind> ClassifyDecayToken(std::string_view token, int pass, LevelBlock block,
                                                 OnceOnlyArrows& drawn);

// Palette entry of a kind's pen and label.
int ArrowColourIndex(DecayArrowKind kind);

enum class LabelAlign { Left, Centre, Right };

struct ArrowGeometry {
    std::vector<std::vector<Point>> polylines;
    Point label;         // the anchor of the token's label (its top)
    LabelAlign align = LabelAlign::Centre;
};

// Where a kind's arrow and label go below the level at height `level` (L) on a client of
// width w and height h; pass as above (beta-minus and neutron differ by pass).
ArrowGeometry DecayArrowGeometry(DecayArrowKind kind, int pass, int level, int w, int h);

// The level height of a block: 2H/16, 5H/16, 8H/16.
int LevelHeight(LevelBlock block, int h);

}  // namespace vtr
