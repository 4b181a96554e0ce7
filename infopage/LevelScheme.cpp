/*
 * Turns a decay-mode text into arrows in three steps: cut the text into tokens, map each token to
 * a kind by its prefix, and look up the colour and shape of that kind. The caller owns the
 * once-only flags and must pass the same set for all tokens of one state, the decay-mode line
 * before the overflow. Shapes are fractions of the client hung from a level's height, so they
 * scale with the window. The order of the prefix tests is part of the result, as short prefixes
 * also match longer tokens.
 */
#include "infopage/LevelScheme.h"

#include <initializer_list>

namespace vtr {
namespace {

bool IsSeparator(char c)
{
    return c == ',' || c == '%' || c == ' ' || c == '(';
}

bool BeginsWithAny(std::string_view token, std::initializer_list<std::string_view> prefixes)
{
    for (const std::string_view prefix : prefixes) {
        if (token.starts_with(prefix))
            return true;
    }
    return false;
}

// A once-only kind: matches while its flag is clear, and sets it.
bool TakeOnce(bool matches, bool& flag)
{
    // A token that does not match leaves the flag alone, so the kind stays open for a later token.
    if (!matches || flag)
        return false;
    flag = true;
    return true;
}

// A coordinate as a fraction of the client: one product, one truncating quotient.
int Fraction(int num, int den, int size)
{
    // The product comes first because the quotient truncates: 2/3 of 1000 gives 666, while
    // dividing first would give 0.
    return (num * size) / den;
}

}  // namespace

std::vector<std::string> TokenizeDecayText(std::string_view text)
{
    // For example "IT=90% p=10%" gives "IT=90" and "p=10": the first '%' ends a token and takes
    // the blank with it, and the last '%' ends the text without being kept.
    std::vector<std::string> tokens;
    std::string token;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        const bool last = i + 1 == n;
        if (last || IsSeparator(c)) {
            // The last character ends the token whatever it is and, unless it is '%', still
            // belongs to it; without this a text ending in a digit would lose that digit.
            if (last && c != '%')
                token += c;
            tokens.push_back(token);
            token.clear();
            // The next character opens the new token untested and is consumed with the
            // separator; a token it leaves open at the end of the text is never emitted.
            ++i;
            // A blank after a separator is dropped here, so ", " makes one cut and not an extra
            // empty token.
            if (i < n && text[i] != ' ' && text[i] != '\n')
                token += text[i];
        } else if (c != '\n') {
            token += c;
        }
    }
    return tokens;
}

std::optional<DecayArrowKind> ClassifyDecayToken(std::string_view token, int pass, LevelBlock block,
                                                 OnceOnlyArrows& drawn)
{
    // Kinds without a flag, such as this one, are returned for every token that matches, so a
    // state may draw them more than once.
    if (token.starts_with("\xED"))
        return DecayArrowKind::Alpha;
    // The longer prefix must be tried before plain beta-minus, which would also match it. The
    // literal is split because '2' is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    if (TakeOnce(token.starts_with("\xE5\xE3" "2n"), drawn.betaMinus2n))
        return DecayArrowKind::BetaMinus2n;
    // The overflow of the second isomer names beta-minus-n and beta-minus-alpha with their
    // intensity only.
    const bool betaMinusN = (pass == 2 && block == LevelBlock::SecondIsomer)
                                ? BeginsWithAny(token, {"\xE5\xE3n=", "\xE5\xE3" "a="})
                                : BeginsWithAny(token, {"\xE5\xE3n", "\xE5\xE3" "a"});
    // In that overflow a token without '=' right after the 'n' or 'a' fails here and goes on to
    // the plain beta-minus test.
    if (TakeOnce(betaMinusN, drawn.betaMinusN))
        return DecayArrowKind::BetaMinusN;
    if (TakeOnce(BeginsWithAny(token, {"\xE5\xE3", "2\xE5\xE3"}), drawn.betaMinus))
        return DecayArrowKind::BetaMinus;
    if (TakeOnce(token.starts_with("\xE5\xE4" "2p"), drawn.betaPlus2p))
        return DecayArrowKind::BetaPlus2p;
    if (TakeOnce(token.starts_with("\xE5\xE4p"), drawn.betaPlusP))
        return DecayArrowKind::BetaPlusP;
    // The data writes electron capture with the epsilon sign ("\xE7=85"): it draws the
    // beta-plus arrow like "EC".
    if (TakeOnce(BeginsWithAny(token, {"e\xE4", "\xE5\xE4", "2\xE5\xE4", "EC", "\xE7"}),
                 drawn.betaPlus))
        return DecayArrowKind::BetaPlus;
    if (token.starts_with("IT"))
        return DecayArrowKind::IsomericTransition;
    if (token.starts_with("SF"))
        return DecayArrowKind::Fission;
    // "2p" has to be tested before the leading digit below, which would take it for a cluster.
    if (BeginsWithAny(token, {"p", "2p"}))
        return DecayArrowKind::Proton;
    if (token.starts_with("n"))
        return DecayArrowKind::Neutron;
    // The tokenizer also hands over empty tokens; the check keeps front() from being called on
    // one, and they end up with no arrow.
    if (!token.empty() && token.front() >= '0' && token.front() <= '9')
        return DecayArrowKind::Cluster;
    return std::nullopt;
}

// The three beta-minus kinds share one entry and the three beta-plus kinds another, so a delayed
// emission has the colour of its parent decay.
int ArrowColourIndex(DecayArrowKind kind)
{
    switch (kind) {
    case DecayArrowKind::Alpha: return 14;
    case DecayArrowKind::BetaMinus2n:
    case DecayArrowKind::BetaMinusN:
    case DecayArrowKind::BetaMinus: return 7;
    case DecayArrowKind::BetaPlus2p:
    case DecayArrowKind::BetaPlusP:
    case DecayArrowKind::BetaPlus: return 2;
    case DecayArrowKind::IsomericTransition: return 5;
    case DecayArrowKind::Fission: return 4;
    case DecayArrowKind::Proton: return 13;
    case DecayArrowKind::Neutron: return 9;
    case DecayArrowKind::Cluster: return 12;
    }
    return 0;
}

ArrowGeometry DecayArrowGeometry(DecayArrowKind kind, int pass, int level, int w, int h)
{
    // P(a, b, c, d): x = (a W) / b, y = L + (c H) / d.
    const auto P = [&](int xn, int xd, int yn, int yd) {
        // Heights are added to the level and y grows downwards, so each shape hangs below its
        // level.
        return Point{Fraction(xn, xd, w), level + Fraction(yn, yd, h)};
    };
    const auto Top = [&](int xn, int xd) { return Point{Fraction(xn, xd, w), level}; };

    ArrowGeometry g;
    switch (kind) {
    case DecayArrowKind::Alpha:
        // Two parallel shafts and an open head. With w = 1200 and h = 800 the shafts stand at x =
        // 800 and 810 and are 50 long; the head runs from 790 to 820 with its tip at x = 805, 60
        // below the level.
        g.polylines = {{Top(2, 3), P(2, 3, 1, 16)},
                       {Top(27, 40), P(27, 40, 1, 16)},
                       {P(2, 3, 1, 16), P(79, 120, 1, 16), P(161, 240, 3, 40), P(41, 60, 1, 16),
                        P(27, 40, 1, 16)}};
        g.label = P(2, 3, 3, 40);
        g.align = LabelAlign::Centre;
        break;
    case DecayArrowKind::BetaMinus2n:
        g.polylines = {{P(301, 400, 1, 160), P(63, 80, 1, 80), P(63, 80, 1, 32)}};
        g.label = P(63, 80, 1, 32);
        g.align = LabelAlign::Left;
        break;
    case DecayArrowKind::BetaMinusN:
        g.polylines = {{P(151, 200, 7, 160), P(31, 40, 1, 20), P(31, 40, 1, 16)}};
        g.label = P(31, 40, 1, 16);
        g.align = LabelAlign::Left;
        break;
    case DecayArrowKind::BetaMinus:
        // With w = 1600 and h = 800 the arrow goes 20 right and 50 down in the overflow pass, but
        // 10 right and 70 down in the first.
        if (pass == 2) {
            g.polylines = {{Top(3, 4), P(61, 80, 1, 16)}};
            g.label = P(61, 80, 1, 16);
        } else {
            g.polylines = {{Top(3, 4), P(121, 160, 7, 80)}};
            g.label = P(61, 80, 7, 80);
        }
        g.align = LabelAlign::Centre;
        break;
    case DecayArrowKind::BetaPlus2p:
        g.polylines = {{P(199, 400, 1, 160), P(37, 80, 1, 80), P(37, 80, 1, 32)}};
        g.label = P(73, 160, 3, 80);
        g.align = LabelAlign::Right;
        break;
    case DecayArrowKind::BetaPlusP:
        g.polylines = {{P(99, 200, 7, 160), P(19, 40, 1, 20), P(19, 40, 1, 16)}};
        g.label = P(19, 40, 1, 16);
        g.align = LabelAlign::Right;
        break;
    case DecayArrowKind::BetaPlus:
        g.polylines = {{Top(1, 2), P(79, 160, 7, 80)}};
        g.label = P(79, 160, 7, 80);
        g.align = LabelAlign::Centre;
        break;
    case DecayArrowKind::IsomericTransition:
        g.polylines = {{Top(5, 8), P(5, 8, 1, 16)}};
        g.label = P(5, 8, 1, 16);
        g.align = LabelAlign::Centre;
        break;
    case DecayArrowKind::Fission:
        // A fork in one stroke: the path goes down the lower branch, returns over it to the bend,
        // then climbs back to level height for the other branch.
        g.polylines = {{Top(1, 2), Top(7, 16), P(17, 40, 3, 160), P(17, 40, 3, 80),
                        P(17, 40, 3, 160), Top(161, 400)}};
        g.label = P(13, 32, 1, 80);
        g.align = LabelAlign::Right;
        break;
    case DecayArrowKind::Proton:
        g.polylines = {{Top(9, 16), P(9, 16, 1, 16)}};
        g.label = P(9, 16, 1, 16);
        g.align = LabelAlign::Centre;
        break;
    case DecayArrowKind::Neutron:
        // Neutron tokens can draw in both passes, so the overflow's arrow stands apart: x = 1150
        // instead of 1100 for w = 1600.
        if (pass == 2) {
            g.polylines = {{Top(23, 32), P(23, 32, 1, 16)}};
            g.label = P(23, 32, 1, 16);
        } else {
            g.polylines = {{Top(11, 16), P(11, 16, 1, 16)}};
            g.label = P(11, 16, 1, 16);
        }
        g.align = LabelAlign::Centre;
        break;
    case DecayArrowKind::Cluster:
        // Same column as the proton arrow but twice as long, so the two labels do not share a
        // line: 100 and 50 below the level for h = 800.
        g.polylines = {{Top(9, 16), P(9, 16, 1, 8)}};
        g.label = P(9, 16, 1, 8);
        g.align = LabelAlign::Centre;
        break;
    }
    return g;
}

int LevelHeight(LevelBlock block, int h)
{
    // For h = 800 the levels lie at 100, 250 and 400. The gap of 3h/16 between them leaves room
    // for the longest arrow, h/8.
    switch (block) {
    case LevelBlock::SecondIsomer: return (2 * h) / 16;
    case LevelBlock::FirstIsomer: return (5 * h) / 16;
    case LevelBlock::Ground: return (8 * h) / 16;
    }
    return 0;
}

}  // namespace vtr
