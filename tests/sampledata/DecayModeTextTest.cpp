/*
 * Checks the text made from decay-mode codes for the decay field: single codes turned into the
 * symbols of the program's font, markup taken out of codes, and whole fields put together from a
 * ground-state row. The expected texts are raw bytes of that font, not readable characters.
 */
#include <gtest/gtest.h>

#include "tools/sampledata/DecayModeText.h"

namespace vtr::sample {
namespace {

TEST(DecayModeText, CodesBecomeProgramFontSymbols)
{
    // Some literals are split, as in "\xE5\xE3" "2n", because a hex escape runs on over every hex
    // digit that follows; the 2 would otherwise become part of it. Before p, S or + no split is
    // needed.
    const struct {
        const char* code;
        const char* text;
    } cases[] = {
        {"B-", "\xE5\xE3"},          {"B+", "\xE5\xE4"},       {"EC+B+", "\xE7"},
        {"EC", "\xE7"},              {"B++EC", "\xE7"},        {"A", "\xED"},
        {"IT", "IT"},                {"SF", "SF"},             {"P", "p"},
        {"2P", "2p"},                {"N", "n"},               {"2N", "2n"},
        {"B-N", "\xE5\xE3n"},        {"B-2N", "\xE5\xE3" "2n"}, {"2B-", "2\xE5\xE3"},
        {"ECP", "\xE7p"},            {"EC2P", "\xE7" "2p"},    {"ECA", "\xE7\xED"},
        {"B+A", "\xE5\xE4\xED"},     {"ECSF", "\xE7SF"},       {"2EC", "2\xE7"},
        {"ECP+EC2P", "\xE7p+\xE7" "2p"},
        {"SF+EC+B-", "SF+\xE7+\xE5\xE3"},
        {"|b{+-}fission", "\xE5\xE3" "F"},
        {"14C", "14C"},              {"24NE", "24Ne"},         {"34SI", "34Si"},
        {"{+22}Ne", "22Ne"},         {"Mg", "Mg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DecaySymbolText(c.code), c.text);
    }
}

TEST(DecayModeText, MarkupIsRemoved)
{
    // An unclosed brace drops everything from the brace on: "{" gives nothing and "|b{+" keeps
    // only "|b", as the beta is recognised only with its closed sign.
    const struct {
        const char* code;
        const char* plain;
    } cases[] = {
        {"|b{+-}", "B-"}, {"|b{++}", "B+"}, {"|b{+-}fission", "B-F"}, {"{+24}Ne", "24Ne"},
        {"2|b{+-}", "2B-"}, {"EC+B+", "EC+B+"}, {"", ""}, {"{", ""}, {"|b{+", "|b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveMarkup(c.code), c.plain) << c.code;
}

TEST(DecayModeText, FieldListsModesWithBranchingsAndAbundance)
{
    // The row is changed step by step, so each expectation builds on the fields set before it.
    GroundState row;
    row.decay[0] = "B-";
    row.decayPercent[0] = "89.28";
    row.decay[1] = "EC";
    row.decayPercent[1] = "10.72";
    EXPECT_EQ(DecayModesField(row), "\xE5\xE3=89.28/\xE7=10.72");

    // Unknown branching: '?' straight after the mode, no blank, so no '%' gets appended.
    row.decayPercent[1].clear();
    EXPECT_EQ(DecayModesField(row), "\xE5\xE3=89.28/\xE7?");

    // The abundance comes first and ends with a comma, while modes are parted by '/'. Without any
    // mode there is no comma either, as the stable row below shows.
    row.abundance = "0.0117";
    EXPECT_EQ(DecayModesField(row), "Abundance=0.0117,\xE5\xE3=89.28/\xE7?");

    GroundState stable;
    stable.abundance = "91.754";
    EXPECT_EQ(DecayModesField(stable), "Abundance=91.754");
    EXPECT_EQ(DecayModesField(GroundState{}), "");

    // A gap in the columns leaves no empty entry.
    GroundState gap;
    // Only the second column is filled, so a separator written per column would show up as a
    // leading '/'.
    gap.decay[1] = "A";
    gap.decayPercent[1] = "100";
    EXPECT_EQ(DecayModesField(gap), "\xED=100");
}

}  // namespace
}  // namespace vtr::sample
