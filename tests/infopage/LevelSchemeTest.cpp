/*
 * Pins the steps that turn a state's decay text into arrows on a level scheme. The text is cut
 * into tokens, each token is classified with a pass number, a level block and a set of once-only
 * flags, and the resulting kind gives a colour index and, with the pass, level and page size, the
 * arrow's polylines and label. The flags are carried from token to token, so the order of the
 * tokens matters. Expected points are whole numbers that depend on where each division truncates.
 */
#include "infopage/LevelScheme.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vtr {
namespace {

using Kind = DecayArrowKind;
using Tokens = std::vector<std::string>;

TEST(LevelScheme, Tokenizer)
{
    struct Case {
        std::string text;
        Tokens tokens;
    };
    // Trace of "a%%%bc": the first '%' ends "a", the second is taken untested as the start of a
    // token, the third ends that token as "%", and 'c', the last character, ends "bc". In "a  b"
    // the second blank uses up the place after the separator, so 'b' is read as an ordinary last
    // character and makes a token; in "a,b" the 'b' itself is consumed in that place and is lost.
    const Case cases[] = {
        {"", {}},
        {"\xE5\xE3=100%", {"\xE5\xE3=100"}},
        {"\xE5\xE3=100", {"\xE5\xE3=100"}},
        // The character after a separator is taken untested: the comma makes a token.
        {"\xE5\xE3=95%, \xE5\xE3n=5%", {"\xE5\xE3=95", ",", "\xE5\xE3n=5"}},
        {"IT=90%, SF=10?", {"IT=90", ",", "SF=10?"}},
        // A blank after a separator is skipped; the separator before it still ends a token.
        {"a, b", {"a", "b"}},
        {"a  b", {"a", "b"}},
        // Separators in a row give an empty token.
        {"a%,%bc", {"a", ",", "bc"}},
        {"a%%%bc", {"a", "%", "bc"}},
        {"(a)", {"", "a)"}},
        // New lines are dropped inside a token and skipped after a separator.
        {"a%, \nb\nc", {"a", ",", "bc"}},
        {"a,\nb", {"a", "b"}},
        // The last character ends the token; a '%' there is not part of it.
        {"x", {"x"}},
        {"%", {""}},
        // A last character consumed after a separator leaves its token unfinished.
        {"SF ?", {"SF"}},
        {"a,b", {"a"}},
    };
    for (const Case& c : cases) {
        // The loop goes on after a failed row, so the trace tells which text failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TokenizeDecayText(c.text), c.tokens);
    }
}

TEST(LevelScheme, ClassifiesSingleTokens)
{
    struct Case {
        std::string token;
        std::optional<Kind> kind;
    };
    // Some literals are split, as in "\xE5\xE3" "2n", because a hex escape runs on over the hex
    // digits that follow: unsplit, the '2' would join \xE3. An 'n' or 'p' is no hex digit and
    // needs no split. The rows also fix precedence: "2p=40" is a proton and "2\xE5\xE3=100" a
    // beta-minus, while "14C=1E-9" and "0", which match no such spelling, are clusters.
    const Case cases[] = {
        {"\xED=100", Kind::Alpha},
        {"\xE5\xE3" "2n=0.1", Kind::BetaMinus2n},
        {"\xE5\xE3n=5", Kind::BetaMinusN},
        {"\xE5\xE3" "a=0.01", Kind::BetaMinusN},
        {"\xE5\xE3n", Kind::BetaMinusN},
        {"\xE5\xE3=100", Kind::BetaMinus},
        {"\xE5\xE3", Kind::BetaMinus},
        {"2\xE5\xE3=100", Kind::BetaMinus},
        {"\xE5\xE4" "2p=1", Kind::BetaPlus2p},
        {"\xE5\xE4p=3", Kind::BetaPlusP},
        {"\xE5\xE4=97", Kind::BetaPlus},
        {"e\xE4=97", Kind::BetaPlus},
        {"2\xE5\xE4", Kind::BetaPlus},
        {"EC=100", Kind::BetaPlus},
        {"\xE7=85", Kind::BetaPlus},
        {"IT=100", Kind::IsomericTransition},
        {"SF=10?", Kind::Fission},
        {"p=100", Kind::Proton},
        {"2p=40", Kind::Proton},
        {"n=100", Kind::Neutron},
        {"14C=1E-9", Kind::Cluster},
        {"0", Kind::Cluster},
        {"", std::nullopt},
        {",", std::nullopt},
        {"Abundance=100", std::nullopt},
        {"\xE5", std::nullopt},
        {"I", std::nullopt},
        {"S", std::nullopt},
        {"E", std::nullopt},
        {"?", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        // Fresh flags for each row make the result depend on the token alone. With shared flags
        // the row "\xE5\xE3" would draw nothing, because "\xE5\xE3=100" before it had already used
        // the beta-minus arrow.
        OnceOnlyArrows drawn;
        EXPECT_EQ(ClassifyDecayToken(c.token, 1, LevelBlock::Ground, drawn), c.kind);
    }
}

// The arrows one state's tokens draw, in order, with one set of once-only flags.
std::vector<Kind> Arrows(const Tokens& tokens, int pass, LevelBlock block)
{
    // The flags last for one call, which stands for one state; a second call starts with no arrow
    // drawn.
    OnceOnlyArrows drawn;
    std::vector<Kind> kinds;
    for (const std::string& token : tokens) {
        // A token that draws nothing adds no entry, so the result can be shorter than the token
        // list.
        if (const std::optional<Kind> kind = ClassifyDecayToken(token, pass, block, drawn))
            kinds.push_back(*kind);
    }
    return kinds;
}

TEST(LevelScheme, OnceOnlyKindsAndPasses)
{
    struct Case {
        const char* name;
        Tokens tokens;
        int pass;
        LevelBlock block;
        std::vector<Kind> kinds;
    };
    // Trace of the three "2n" tokens: the first takes the beta-minus-2n arrow and sets its flag,
    // the second no longer matches there and falls through to beta-minus, the third finds both
    // used and draws nothing. In the second isomer's pass 2, "\xE5\xE3n" without '=' goes straight
    // to beta-minus, so the "\xE5\xE3" "a" after it has no arrow left; the same token in pass 1,
    // or in the first isomer's pass 2, is still a beta-minus-n.
    const Case cases[] = {
        {"beta-minus and beta-minus-n from one text",
         TokenizeDecayText("\xE5\xE3=95%, \xE5\xE3n=5%"), 1, LevelBlock::Ground,
         {Kind::BetaMinus, Kind::BetaMinusN}},
        {"two beta-minus entries draw one arrow", {"\xE5\xE3=50", "\xE5\xE3=50", "\xE5\xE3"}, 1,
         LevelBlock::Ground, {Kind::BetaMinus}},
        {"double beta-minus first", {"2\xE5\xE3=100", "\xE5\xE3=1"}, 1, LevelBlock::Ground,
         {Kind::BetaMinus}},
        // Once beta-minus is drawn, a later "2\xE5\xE3" starts with a digit: a cluster.
        {"double beta-minus after beta-minus", {"\xE5\xE3=99", "2\xE5\xE3=1"}, 1,
         LevelBlock::Ground, {Kind::BetaMinus, Kind::Cluster}},
        {"beta-minus-2n falls through once drawn",
         {"\xE5\xE3" "2n=1", "\xE5\xE3" "2n=2", "\xE5\xE3" "2n=3"}, 1, LevelBlock::Ground,
         {Kind::BetaMinus2n, Kind::BetaMinus}},
        {"beta-minus-n and beta-minus-alpha share one flag",
         {"\xE5\xE3n=5", "\xE5\xE3" "a=1"}, 1, LevelBlock::Ground, {Kind::BetaMinusN, Kind::BetaMinus}},
        {"every beta-plus spelling shares one flag", {"\xE7=85", "EC", "\xE5\xE4=15", "e\xE4"}, 1,
         LevelBlock::Ground, {Kind::BetaPlus}},
        {"beta-plus-2p falls through to beta-plus", {"\xE5\xE4" "2p=1", "\xE5\xE4" "2p=2"}, 1,
         LevelBlock::Ground, {Kind::BetaPlus2p, Kind::BetaPlus}},
        {"beta-plus-p then beta-plus", {"\xE5\xE4p=1", "\xE5\xE4p=2", "\xE5\xE4p=3"}, 1,
         LevelBlock::Ground, {Kind::BetaPlusP, Kind::BetaPlus}},
        {"repeatable kinds", {"\xED=1", "\xED=2", "IT", "IT", "SF", "SF", "p", "n", "n", "1", "2"}, 1,
         LevelBlock::Ground,
         {Kind::Alpha, Kind::Alpha, Kind::IsomericTransition, Kind::IsomericTransition,
          Kind::Fission, Kind::Fission, Kind::Proton, Kind::Neutron, Kind::Neutron, Kind::Cluster,
          Kind::Cluster}},
        {"second isomer overflow: beta-minus-n needs its '='", {"\xE5\xE3n", "\xE5\xE3" "a"}, 2,
         LevelBlock::SecondIsomer, {Kind::BetaMinus}},
        {"second isomer overflow with intensity", {"\xE5\xE3n=1", "\xE5\xE3" "a=1"}, 2,
         LevelBlock::SecondIsomer, {Kind::BetaMinusN, Kind::BetaMinus}},
        {"second isomer line", {"\xE5\xE3n"}, 1, LevelBlock::SecondIsomer, {Kind::BetaMinusN}},
        {"first isomer overflow", {"\xE5\xE3n"}, 2, LevelBlock::FirstIsomer, {Kind::BetaMinusN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Arrows(c.tokens, c.pass, c.block), c.kinds);
    }
}

TEST(LevelScheme, ArrowColours)
{
    struct Case {
        Kind kind;
        int colour;
    };
    // The variants of a beta decay share the colour of their plain kind: 7 for the three
    // beta-minus kinds, 2 for the three beta-plus kinds. The numbers are palette indices; the
    // pixel test looks up 14 to find the alpha arrow.
    const Case cases[] = {
        {Kind::Alpha, 14},     {Kind::BetaMinus2n, 7}, {Kind::BetaMinusN, 7},
        {Kind::BetaMinus, 7},  {Kind::BetaPlus2p, 2},  {Kind::BetaPlusP, 2},
        {Kind::BetaPlus, 2},   {Kind::IsomericTransition, 5}, {Kind::Fission, 4},
        {Kind::Proton, 13},    {Kind::Neutron, 9},     {Kind::Cluster, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrowColourIndex(c.kind), c.colour) << static_cast<int>(c.kind);
}

TEST(LevelScheme, LevelHeights)
{
    // 1000 / 16 is not whole: each height is one product and one quotient.
    EXPECT_EQ(LevelHeight(LevelBlock::SecondIsomer, 1000), 125);
    // 5 * 1000 / 16 = 312.5 gives 312, while 5 * (1000 / 16) = 5 * 62 would give 310. The height
    // of 100 below tells the two apart as well: 31 against 30.
    EXPECT_EQ(LevelHeight(LevelBlock::FirstIsomer, 1000), 312);
    EXPECT_EQ(LevelHeight(LevelBlock::Ground, 1000), 500);
    EXPECT_EQ(LevelHeight(LevelBlock::FirstIsomer, 100), 31);
}

TEST(LevelScheme, AlphaArrowOfTheFirstIsomer)
{
    constexpr int w = 1000;
    constexpr int h = 800;
    // 5 * 800 / 16 = 250, the y at which both shafts start.
    const int level = LevelHeight(LevelBlock::FirstIsomer, h);
    const ArrowGeometry g = DecayArrowGeometry(Kind::Alpha, 1, level, w, h);
    // Fatal on purpose: the checks below index three polylines.
    ASSERT_EQ(g.polylines.size(), 3u);
    EXPECT_EQ(g.polylines[0], (std::vector<Point>{{666, 250}, {666, 300}}));
    EXPECT_EQ(g.polylines[1], (std::vector<Point>{{675, 250}, {675, 300}}));
    // The head is one open line from the foot of the left shaft out to the left barb, down to the
    // tip, up to the right barb and back to the foot of the right shaft. The gap between the
    // shafts stays open at the top.
    const std::vector<Point> head{{666, 300}, {658, 300}, {670, 310}, {683, 300}, {675, 300}};
    EXPECT_EQ(g.polylines[2], head);
    // The tip: ((161 W) / 240, (31 H) / 80).
    EXPECT_EQ(g.polylines[2][2], (Point{(161 * w) / 240, (31 * h) / 80}));
    // The label takes its x from the left shaft and its y from the tip.
    EXPECT_EQ(g.label, (Point{666, 310}));
    EXPECT_EQ(g.align, LabelAlign::Centre);
}

TEST(LevelScheme, ArrowGeometrySpotChecks)
{
    // W and H chosen so that truncating each whole fraction differs from scaling a truncated
    // quotient.
    constexpr int w = 1000;
    constexpr int h = 999;
    // A round level set by hand, not taken from LevelHeight, so the vertical offsets can be read
    // straight off the expected points: 162 is 100 + 999 / 16 = 100 + 62.
    constexpr int level = 100;
    struct Case {
        Kind kind;
        int pass;
        std::vector<std::vector<Point>> polylines;
        Point label;
        LabelAlign align;
    };
    // The proton's x is 9 * 1000 / 16 = 562; scaling the truncated quotient would give 9 * 62 =
    // 558. The pass moves some arrows so that line and overflow do not coincide: the neutron goes
    // from x = 687 in pass 1 to 718 in pass 2. Beta-minus keeps its start at (750, 100) and
    // changes only its end.
    const Case cases[] = {
        {Kind::BetaMinus2n, 1, {{{752, 106}, {787, 112}, {787, 131}}}, {787, 131}, LabelAlign::Left},
        {Kind::BetaMinusN, 2, {{{755, 143}, {775, 149}, {775, 162}}}, {775, 162}, LabelAlign::Left},
        {Kind::BetaMinus, 1, {{{750, 100}, {756, 187}}}, {762, 187}, LabelAlign::Centre},
        {Kind::BetaMinus, 2, {{{750, 100}, {762, 162}}}, {762, 162}, LabelAlign::Centre},
        {Kind::BetaPlus2p, 1, {{{497, 106}, {462, 112}, {462, 131}}}, {456, 137}, LabelAlign::Right},
        {Kind::BetaPlusP, 1, {{{495, 143}, {475, 149}, {475, 162}}}, {475, 162}, LabelAlign::Right},
        {Kind::BetaPlus, 1, {{{500, 100}, {493, 187}}}, {493, 187}, LabelAlign::Centre},
        {Kind::IsomericTransition, 1, {{{625, 100}, {625, 162}}}, {625, 162}, LabelAlign::Centre},
        {Kind::Fission, 1,
         {{{500, 100}, {437, 100}, {425, 118}, {425, 137}, {425, 118}, {402, 100}}},
         {406, 112}, LabelAlign::Right},
        {Kind::Proton, 1, {{{562, 100}, {562, 162}}}, {562, 162}, LabelAlign::Centre},
        {Kind::Neutron, 1, {{{687, 100}, {687, 162}}}, {687, 162}, LabelAlign::Centre},
        {Kind::Neutron, 2, {{{718, 100}, {718, 162}}}, {718, 162}, LabelAlign::Centre},
        {Kind::Cluster, 1, {{{562, 100}, {562, 224}}}, {562, 224}, LabelAlign::Centre},
    };
    for (const Case& c : cases) {
        // Kind and pass in one number: kind value 3 in pass 2 reads 32. This stays unambiguous
        // because the passes are single digits.
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.pass);
        const ArrowGeometry g = DecayArrowGeometry(c.kind, c.pass, level, w, h);
        EXPECT_EQ(g.polylines, c.polylines);
        EXPECT_EQ(g.label, c.label);
        EXPECT_EQ(g.align, c.align);
    }
}

}  // namespace
}  // namespace vtr
