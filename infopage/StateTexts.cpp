#include "infopage/StateTexts.h"

#include "data/NuclideTextFields.h"

namespace vtr {
namespace {

constexpr int kLineEntries = 4;      // entries on the decay-mode line
constexpr int kOverflowPerLine = 7;  // separators in the overflow before a line break

bool EndsWithQuestion(const std::string& text)
{
    return !text.empty() && text.back() == '?';
}

// "%" after an entry whose intensity is given; the test looks at the text built so far, as the
// page always has.
void AppendPercent(std::string& text)
{
    if (!text.empty() && !EndsWithQuestion(text))
        text += '%';
}

// f12 "RN" and "EU" are remarks; any other f12 of an isomer names the level it sits on.
bool IsRemark(const std::string& f12)
{
    return f12.empty() || f12 == "RN" || f12 == "EU";
}

}  // namespace

DecayModeTexts BuildDecayModeTexts(std::string_view field16)
{
    // The entries are taken as written: an abundance prefix stays part of the first entry.
    DecayModeTexts texts;
    int lineSeparators = 0;
    std::size_t i = 0;
    for (; i < field16.size() && lineSeparators < kLineEntries; ++i) {
        const char c = field16[i];
        if (c == '/') {
            AppendPercent(texts.line);
            texts.line += ", ";
            ++lineSeparators;
        } else {
            texts.line += c;
        }
    }
    if (!texts.line.empty() && !EndsWithQuestion(texts.line) && !texts.line.ends_with(", "))
        texts.line += '%';

    int overflowSeparators = 0;
    for (; i < field16.size(); ++i) {
        const char c = field16[i];
        if (c == '/') {
            AppendPercent(texts.overflow);
            texts.overflow += ", ";
            if (++overflowSeparators % kOverflowPerLine == 0)
                texts.overflow += '\n';
        } else {
            texts.overflow += c;
        }
    }
    AppendPercent(texts.overflow);
    return texts;
}

StateTexts ComposeStateTexts(const NuclideTextRecord& record, bool groundState, bool english)
{
    StateTexts texts;
    const std::string& f12 = record.Field(12);

    texts.energy = groundState ? record.Field(2) + " (" + record.Field(3) + ") keV"
                               : record.Field(4) + " (" + record.Field(5) + ") keV";
    if (texts.energy == " () keV")
        texts.energy.clear();
    if (groundState || IsRemark(f12)) {
        texts.remark = f12;
    } else {
        texts.energy += english ? " from " : " par ";
        texts.energy += f12;
    }

    texts.halfLife = record.Field(6) + " (" + record.Field(8);
    if (texts.halfLife.back() == '(')
        texts.halfLife.pop_back();  // no uncertainty: keep the blank before the unit
    else
        texts.halfLife += ") ";
    texts.halfLife += record.Field(7);

    texts.spinParityKnown = !record.Field(9).empty();
    texts.spinParity = texts.spinParityKnown ? record.Field(9) : (english ? "Unknown" : "Inconnu");

    const StateFlags flags = ParseStateFlags(record.Field(14));
    texts.uncertainAssignment = flags.uncertainAssignment;
    texts.orderDiffers = flags.orderDiffers;

    texts.decay = BuildDecayModeTexts(record.Field(16));
    return texts;
}

std::string HalfLifeWithoutUncertainty(std::string_view halfLife)
{
    std::string result;
    bool inUncertainty = false;
    for (const char c : halfLife) {
        if (inUncertainty) {
            if (c == ' ')
                inUncertainty = false;
        } else if (c == '(') {
            inUncertainty = true;
        } else {
            result += c;
        }
    }
    return result;
}

std::string EnergyUpToFirstBlank(std::string_view energy)
{
    return std::string(energy.substr(0, energy.find(' ')));
}

}  // namespace vtr
