#include "data/NuclideTextFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vtr {
namespace {

TEST(NuclideTextFields, StateFlagsReadFromTheFirstTwoCharacters)
{
    struct Case {
        const char* field;
        bool uncertain;
        bool orderDiffers;
    };
    const Case cases[] = {
        {"", false, false},
        {"*", true, false},
        {"&", false, true},
        {"*&", true, true},
        {"&*", false, true},   // '*' counts only in first place
        {"**", true, false},
        {"*x&", true, false},  // '&' counts only right behind '*'
        {"&&", false, true},
        {"x&", false, false},  // any other first character sets neither
        {" *&", false, false},
        {"x*", false, false},
    };
    for (const Case& c : cases) {
        const StateFlags flags = ParseStateFlags(c.field);
        EXPECT_EQ(flags.uncertainAssignment, c.uncertain) << '"' << c.field << '"';
        EXPECT_EQ(flags.orderDiffers, c.orderDiffers) << '"' << c.field << '"';
    }
}

TEST(NuclideTextFields, DecayModesSplitAfterTheAbundance)
{
    using Entries = std::vector<std::string>;
    struct Case {
        const char* field;
        const char* abundance;
        Entries entries;
    };
    const Case cases[] = {
        {"", "", {}},
        {"B-=100", "", {"B-=100"}},
        {"A/B", "", {"A", "B"}},
        {"A/", "", {"A", ""}},
        {"/B", "", {"", "B"}},
        {"A//C", "", {"A", "", "C"}},
        {"B-?/N=0.2", "", {"B-?", "N=0.2"}},
        {"Abundance=0.0117,\xE5\xE3=89.28/B+=10.72", "Abundance=0.0117", {"\xE5\xE3=89.28", "B+=10.72"}},
        {"Abundance=91.754", "Abundance=91.754", {}},
        {"Abundance=91.754,", "Abundance=91.754", {}},
        {"Abundance=0.012,B-=100", "Abundance=0.012", {"B-=100"}},
        // Only the first ',' ends the abundance; '/' before it belongs to the abundance.
        {"Abundance=1/2,A,B/C", "Abundance=1/2", {"A,B", "C"}},
        // The prefix counts only at the start and as written.
        {"B-=100,Abundance=1", "", {"B-=100,Abundance=1"}},
        {"abundance=1,A", "", {"abundance=1,A"}},
        {"Abundanc,A", "", {"Abundanc,A"}},
    };
    for (const Case& c : cases) {
        const DecayModeEntries split = SplitDecayModes(c.field);
        EXPECT_EQ(split.abundance, c.abundance) << '"' << c.field << '"';
        EXPECT_EQ(split.entries, c.entries) << '"' << c.field << '"';
    }
}

TEST(NuclideTextFields, WithPercentUnlessEmptyOrUnknown)
{
    struct Case {
        const char* entry;
        const char* shown;
    };
    const Case cases[] = {
        {"", ""},
        {"B-=100", "B-=100%"},
        {"B-?", "B-?"},
        {"?", "?"},
        {"IT=85#", "IT=85#%"},  // an intensity from systematics keeps its '#'
        {"Abundance=0.0117", "Abundance=0.0117%"},
        {"?x", "?x%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithPercent(c.entry), c.shown) << '"' << c.entry << '"';
}

}  // namespace
}  // namespace vtr
