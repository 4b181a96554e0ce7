/*
 * Turns the two looked-up Q-value lines of a nuclide into table texts and into the rungs of an
 * energy ladder. BuildSeparationEnergyTexts reads value and uncertainty pairs from both lines,
 * then fills the display rows and a parallel list of values with their integers.
 * LayoutEnergyLadder takes those values and returns rungs that carry an index into them, which
 * RungName turns into a label. The order of the values and that of the names must therefore stay
 * the same.
 */
#include "infopage/EnergyLadder.h"

#include "data/LeadingInteger.h"

#include <algorithm>

namespace vtr {
namespace {

// One value of a line: fields 2 pair - 1 and 2 pair (1-based pair). A missing value field
// reads "*", a missing uncertainty field reads empty.
struct QPair {
    std::string value;
    std::string uncertainty;
};

// Pair 1 reads fields 0 and 1, pair 7 reads fields 12 and 13. Each index is checked on its own, so
// a line cut short after a value still gives that value.
QPair PairOf(const std::optional<QValueLine>& line, int pair)
{
    QPair p{"*", ""};
    if (!line)
        return p;
    const std::size_t valueIndex = static_cast<std::size_t>(2 * pair - 2);
    if (valueIndex < line->fields.size())
        p.value = line->fields[valueIndex];
    if (valueIndex + 1 < line->fields.size())
        p.uncertainty = line->fields[valueIndex + 1];
    return p;
}

std::string ShownText(const QPair& p)
{
    std::string text = p.value + " (" + p.uncertainty + ")";
    // A pair with no value and no uncertainty would read "* ()"; it is shown as a bare "*".
    return text == "* ()" ? std::string("*") : text;
}

ShownQValue Shown(const QPair& p)
{
    // Text without a leading integer, such as "*", becomes 0, which the ladder skips.
    return ShownQValue{p.value, ParseLeadingInt(p.value, IntOutOfRange::Saturate).value_or(0)};
}

}  // namespace

SeparationEnergyTexts BuildSeparationEnergyTexts(const QValueLines& lines)
{
    const std::optional<QValueLine> first = lines.first;
    const auto q = [&](int pair) { return PairOf(first, pair); };
    const auto w = [&](int pair) { return PairOf(lines.second, pair); };

    const QPair sn = q(1), sp = q(2), qAlpha = q(3), qBetaMinus = q(4), qBetaMinusN = q(5),
                qEpsilonP = q(6), qBetaPlus = q(7);
    const QPair s2n = w(1), s2p = w(2), q2BetaMinus = w(4), q2BetaPlus = w(7);

    SeparationEnergyTexts texts;
    texts.rows = {
        {"Sn =  ", ShownText(sn), "S(2n) =  ", ShownText(s2n)},
        {"Sp =  ", ShownText(sp), "S(2p) =  ", ShownText(s2p)},
        {"Q\xED =  ", ShownText(qAlpha), "", ""},
        {"Q\xE5\xE3 =  ", ShownText(qBetaMinus), "Q(2\xE5\xE3) =  ", ShownText(q2BetaMinus)},
        {"Q\xE5\xE3n =  ", ShownText(qBetaMinusN), "", ""},
        {"Q\xE5\xE4 =  ", ShownText(qBetaPlus), "Q(2\xE5\xE4) =  ", ShownText(q2BetaPlus)},
        {"Q\xE7p =  ", ShownText(qEpsilonP), "", ""},
    };
    // This order is that of RungName, not of the rows above: pair 6 comes before pair 7 here.
    texts.values = {Shown(sn),         Shown(s2n),         Shown(sp),         Shown(s2p),
                    Shown(qAlpha),     Shown(qBetaMinus),  Shown(q2BetaMinus), Shown(qBetaMinusN),
                    Shown(qEpsilonP),  Shown(qBetaPlus),   Shown(q2BetaPlus)};
    return texts;
}

const std::string& RungName(int index)
{
    static const std::string names[kShownQValues] = {
        "Sn", "S(2n)", "Sp", "S(2p)", "Q\xED", "Q\xE5\xE3", "Q(2\xE5\xE3)", "Q\xE5\xE3n",
        "Q\xE7p", "Q\xE5\xE4", "Q(2\xE5\xE4)",
    };
    static const std::string none;
    return index >= 0 && index < kShownQValues ? names[index] : none;
}

std::vector<LadderRung> LayoutEnergyLadder(const ShownQValues& values, int /*w*/, int h)
{
    std::array<int, kShownQValues> sorted{};
    for (int i = 0; i < kShownQValues; ++i)
        sorted[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i)].integer;
    std::sort(sorted.begin(), sorted.end());

    const int step = h / 20;
    const int textHeight = h / 36;
    const int negatives = static_cast<int>(std::count_if(sorted.begin(), sorted.end(),
                                                         [](int v) { return v < 0; }));
    // Rungs are stacked from the lowest value upwards at even steps, whatever the gaps between
    // values. With h = 720 and two negatives, y starts at 360 - 20 + 72 = 412.
    int y = h / 2 - textHeight + negatives * step;

    std::array<bool, kShownQValues> used{};
    bool zeroCrossed = false;
    std::vector<LadderRung> rungs;
    for (const int v : sorted) {
        // Past the top edge the remaining, larger values get no rung.
        if (y < 0)
            break;
        if (v == 0)
            continue;  // a missing value has no rung
        // The first unused value equal to v names the rung; a value and its opposite keep
        // their own names.
        int index = 0;
        for (int j = 0; j < kShownQValues; ++j) {
            if (!used[static_cast<std::size_t>(j)] && values[static_cast<std::size_t>(j)].integer == v) {
                index = j;
                break;
            }
        }
        // Marking the index lets a second, equal value take its own name.
        used[static_cast<std::size_t>(index)] = true;
        if (v > 0 && !zeroCrossed) {
            zeroCrossed = true;
            // Leaves one step free at the zero level: for h = 720 the first positive rung is at
            // 304, not 340.
            y -= step;
        }
        rungs.push_back(LadderRung{index, y});
        y -= step;
    }
    return rungs;
}

}  // namespace vtr
