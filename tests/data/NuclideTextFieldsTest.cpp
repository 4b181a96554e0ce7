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

// Field 16's entries are its texts between '/': a field with one '/' gives the text before and
// the text after it, one without '/' is one entry, an empty field has none. The abundance is
// no entry of its own: it stays in the first entry as written.
TEST(NuclideTextFields, DecayEntriesAreTheTextsBetweenSlashes)
{
    using Entries = std::vector<std::string>;
    struct Case {
        const char* field;
        Entries entries;
    };
    const Case cases[] = {
        {"", {}},
        {"B-=100", {"B-=100"}},
        {"A/B", {"A", "B"}},
        {"A/", {"A", ""}},
        {"/B", {"", "B"}},
        {"/", {"", ""}},
        {"A//C", {"A", "", "C"}},
        {"B-?/N=0.2", {"B-?", "N=0.2"}},
        {"Abundance=0.0117,\xE5\xE3=89.28/\xE5\xE4=10.72", {"Abundance=0.0117,\xE5\xE3=89.28", "\xE5\xE4=10.72"}},
        {"Abundance=91.754", {"Abundance=91.754"}},
        {"Abundance=91.754,", {"Abundance=91.754,"}},
        {"Abundance=99.2742,\xED=100/SF=5.44e-5/2\xE5\xE3=2.2e-10",
         {"Abundance=99.2742,\xED=100", "SF=5.44e-5", "2\xE5\xE3=2.2e-10"}},
        {"Abundance=1/2,A,B/C", {"Abundance=1", "2,A,B", "C"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitDecayEntries(c.field), c.entries) << '"' << c.field << '"';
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
