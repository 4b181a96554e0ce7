/*
 * Checks how the numbered text fields of a nuclide state become the strings shown for it.
 * ComposeStateTexts picks and joins fields by ground state or isomer and by language, and its
 * decay texts agree with what BuildDecayModeTexts makes of field 16. Two further helpers cut the
 * composed half-life and energy strings down for the level scheme, so they depend on the blanks
 * and parentheses put in earlier.
 */
#include "infopage/StateTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vtr {
namespace {

// Takes the list by value so that the loop can move each text out of it. Fields that are not
// listed stay as a new record has them, which is how the tests express a missing value.
NuclideTextRecord Record(std::vector<std::pair<int, std::string>> fields)
{
    NuclideTextRecord record;
    for (auto& [k, text] : fields)
        record.SetField(k, std::move(text));
    return record;
}

TEST(StateTexts, EnergyAndRemark)
{
    struct Case {
        const char* name;
        NuclideTextRecord record;
        bool ground;
        bool english;
        std::string energy;
        std::string remark;
    };
    // A ground state reads its energy from fields 2 and 3, an isomer from 4 and 5; the first row
    // fills both pairs to show that the other pair is ignored. A missing uncertainty leaves "()"
    // in place, but a missing pair gives an empty string. Field 12 of an isomer joins the energy
    // after "from" or "par" and leaves the remark empty, except for RN and EU, which stay remarks.
    const Case cases[] = {
        {"ground", Record({{2, "-25270.1"}, {3, "0.4"}, {4, "99"}, {5, "9"}}), true, true,
         "-25270.1 (0.4) keV", ""},
        {"ground without values", Record({{4, "99"}}), true, true, "", ""},
        {"ground without uncertainty", Record({{2, "7.5"}}), true, true, "7.5 () keV", ""},
        {"ground keeps every remark", Record({{2, "1"}, {3, "2"}, {12, "Fe57"}}), true, true,
         "1 (2) keV", "Fe57"},
        {"isomer", Record({{2, "1"}, {3, "2"}, {4, "136.5"}, {5, "0.3"}}), false, true,
         "136.5 (0.3) keV", ""},
        {"isomer without values", Record({{2, "1"}, {3, "2"}}), false, true, "", ""},
        {"isomer from a level", Record({{4, "136.5"}, {5, "0.3"}, {12, "Co57m"}}), false, true,
         "136.5 (0.3) keV from Co57m", ""},
        {"isomer par un niveau", Record({{4, "136.5"}, {5, "0.3"}, {12, "Co57m"}}), false, false,
         "136.5 (0.3) keV par Co57m", ""},
        {"isomer remark RN", Record({{4, "50"}, {5, "4"}, {12, "RN"}}), false, true,
         "50 (4) keV", "RN"},
        {"isomer remark EU", Record({{4, "50"}, {5, "4"}, {12, "EU"}}), false, false,
         "50 (4) keV", "EU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StateTexts texts = ComposeStateTexts(c.record, c.ground, c.english);
        EXPECT_EQ(texts.energy, c.energy);
        EXPECT_EQ(texts.remark, c.remark);
    }
}

TEST(StateTexts, HalfLifeAndSpinParity)
{
    struct Case {
        NuclideTextRecord record;
        bool english;
        std::string halfLife;
        std::string spinParity;
        bool known;
    };
    // The order is field 6, field 8 in parentheses, then field 7. Unlike the energy, an empty
    // uncertainty drops its parentheses. The blank before the unit stays even without a unit,
    // hence "stable " with a blank at its end. An empty field 9 gives the word of the chosen
    // language and clears spinParityKnown.
    const Case cases[] = {
        {Record({{6, "12.3"}, {7, "ms"}, {8, "4"}, {9, "3/2-"}}), true, "12.3 (4) ms", "3/2-", true},
        {Record({{6, "12.3"}, {7, "ms"}}), true, "12.3 ms", "Unknown", false},
        {Record({{6, "stable"}}), false, "stable ", "Inconnu", false},
        {Record({{6, ">1"}, {7, "Ey"}, {8, "#"}, {9, "(0+)"}}), false, ">1 (#) Ey", "(0+)", true},
    };
    for (const Case& c : cases) {
        const StateTexts texts = ComposeStateTexts(c.record, true, c.english);
        SCOPED_TRACE(c.halfLife);
        EXPECT_EQ(texts.halfLife, c.halfLife);
        EXPECT_EQ(texts.spinParity, c.spinParity);
        EXPECT_EQ(texts.spinParityKnown, c.known);
    }
}

TEST(StateTexts, FlagsAndDecayComeFromTheirFields)
{
    // Both marks stand in field 14 at once, so this shows that the two flags can be set together,
    // not which mark sets which.
    const StateTexts texts =
        ComposeStateTexts(Record({{14, "*&"}, {16, "IT=100/SF ?"}}), false, true);
    EXPECT_TRUE(texts.uncertainAssignment);
    EXPECT_TRUE(texts.orderDiffers);
    EXPECT_EQ(texts.decay, (DecayModeTexts{"IT=100%, SF ?", ""}));

    // Without field 14 both flags must be clear.
    const StateTexts plain = ComposeStateTexts(Record({{16, "\xED=100"}}), true, true);
    EXPECT_FALSE(plain.uncertainAssignment);
    EXPECT_FALSE(plain.orderDiffers);
}

TEST(StateTexts, DecayModeLineAndOverflow)
{
    struct Case {
        std::string field16;
        DecayModeTexts texts;
    };
    // Entries are split at '/', and the first four go to the line, the rest to the overflow. For
    // "IT=100//SF" the empty second entry still gets a "%", because the text built so far is not
    // empty and does not end in '?'. For "/IT" nothing has been built when the empty entry ends,
    // so only the separator appears before "IT%".
    const Case cases[] = {
        {"", {"", ""}},
        {"\xE5\xE3=100", {"\xE5\xE3=100%", ""}},
        {"IT=100/SF ?", {"IT=100%, SF ?", ""}},
        {"IT=90/SF=10?", {"IT=90%, SF=10?", ""}},
        {"Abundance=91.754,\xE5\xE3=5/\xED=95", {"Abundance=91.754,\xE5\xE3=5%, \xED=95%", ""}},
        // Four entries fill the line; nothing overflows.
        {"a=1/b=2/c ?/d=4", {"a=1%, b=2%, c ?, d=4%", ""}},
        // The line keeps the separator after its fourth entry.
        {"a=1/b=2/c=3/d=4/e=5/f ?", {"a=1%, b=2%, c=3%, d=4%, ", "e=5%, f ?"}},
        {"a=1/b=2/c=3/d ?/e=5", {"a=1%, b=2%, c=3%, d ?, ", "e=5%"}},
        // A new line in the overflow after every seventh separator.
        {"a/b/c/d/1/2/3/4/5/6/7/8/9/10/11/12/13/14/15",
         {"a%, b%, c%, d%, ",
          "1%, 2%, 3%, 4%, 5%, 6%, 7%, \n8%, 9%, 10%, 11%, 12%, 13%, 14%, \n15%"}},
        // The "%" looks at the text built so far, not at the entry.
        {"IT=100//SF", {"IT=100%, %, SF%", ""}},
        {"/IT", {", IT%", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field16);
        EXPECT_EQ(BuildDecayModeTexts(c.field16), c.texts);
    }
}

TEST(StateTexts, LevelSchemeTexts)
{
    struct Case {
        std::string in;
        std::string halfLife;
        std::string energy;
    };
    // The half-life helper removes a parenthesised part together with the blank after it: "12.3
    // (4) ms" becomes "12.3 ms". Two groups both go, and an unclosed one takes the rest of the
    // text, so "5 (1" leaves "5 ". The energy helper stops at the first blank, so a text that
    // starts with one gives an empty string.
    const Case cases[] = {
        {"12.3 (4) ms", "12.3 ms", "12.3"},
        {"12.3 ms", "12.3 ms", "12.3"},
        {"", "", ""},
        {" () keV", " keV", ""},
        {"5 (1", "5 ", "5"},
        {"1.2 (3) (4) s", "1.2 s", "1.2"},
        {"136.5 (0.3) keV from Co57m", "136.5 keV from Co57m", "136.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(HalfLifeWithoutUncertainty(c.in), c.halfLife);
        EXPECT_EQ(EnergyUpToFirstBlank(c.in), c.energy);
    }
}

}  // namespace
}  // namespace vtr
