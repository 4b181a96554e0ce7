// The texts of the regional chart's cells, built from a state's text fields.
#include "chart/RegionalCellText.h"
#include "chart/RegionalTextBuilders.h"

#include <gtest/gtest.h>

#include <map>

namespace vtr {
namespace {

TEST(RegionalTextBuilders, MassLine)
{
    struct Case { const char* value; const char* uncertainty; const char* expected; };
    // The line is empty only when both fields are. If one is missing, its place stays: no
    // uncertainty leaves "()", and no value leaves two blanks after the "M".
    for (const Case& c : {Case{"", "", ""}, Case{"-52", "3", "M -52 (3)"}, Case{"-52", "", "M -52 ()"},
                          Case{"", "3", "M  (3)"}, Case{"12.5#", "200#", "M 12.5# (200#)"}}) {
        EXPECT_EQ(RegionalMassLine(c.value, c.uncertainty), c.expected) << c.value << '|' << c.uncertainty;
    }
}

TEST(RegionalTextBuilders, ExcitationLine)
{
    struct Case { const char* value; const char* uncertainty; const char* expected; };
    // "non-exist" stands alone only while the uncertainty is empty; with one it is treated like an
    // ordinary value. Unlike the mass line, two empty fields still give the "Eex" frame.
    for (const Case& c : {Case{"non-exist", "", "non-exist"}, Case{"1121", "1", "Eex 1121 (1)"},
                          Case{"non-exist", "2", "Eex non-exist (2)"}, Case{"", "", "Eex  ()"}}) {
        EXPECT_EQ(RegionalExcitationLine(c.value, c.uncertainty), c.expected) << c.value;
    }
}

TEST(RegionalTextBuilders, HalfLifeLineSeparatesSpinByTwoBlanksForGroundStatesOneForIsomers)
{
    EXPECT_EQ(RegionalHalfLifeLine("26.9", "s", "5/2+", true), "26.9 s  5/2+");
    EXPECT_EQ(RegionalHalfLifeLine("162", "ns", "5+", false), "162 ns 5+");
    // The separators do not depend on the fields being filled. An empty unit still has its blank
    // in front, and with the two before the spin that makes three.
    EXPECT_EQ(RegionalHalfLifeLine("STABLE", "", "0+", true), "STABLE   0+");
    EXPECT_EQ(RegionalHalfLifeLine("", "", "", false), "  ");
}

TEST(RegionalTextBuilders, DecayModeLines)
{
    struct Case { const char* field; const char* first; const char* second; };
    // The field is split at '/'. An entry gets a "%" unless it is empty or ends in '?', and
    // whatever follows the second entry shrinks to one "..." on the second line. In "A//C" the
    // second entry is empty, so it gets no "%", but the third still adds the dots. In the byte
    // strings below, a \x escape runs on for as long as hex digits follow, so the next character
    // must not be one.
    for (const Case& c : {Case{"A/B?/C", "A%", "B?..."}, Case{"A", "A%", ""}, Case{"", "", ""},
                          Case{"A?/B", "A?", "B%"}, Case{"B- 100/N 0.2", "B- 100%", "N 0.2%"},
                          Case{"A/", "A%", ""}, Case{"/B", "", "B%"}, Case{"A/B/C/D", "A%", "B%..."},
                          Case{"A//C", "A%", "..."},
                          // An intensity from systematics gets its "%" too.
                          Case{"IT=85#/B-=15#", "IT=85#%", "B-=15#%"},
                          // The natural abundance stays in the first entry, as written: 238U,
                          // 40K and 54Fe of the sample installation.
                          Case{"Abundance=99.2742,\xED=100/SF=5.44e-5/2\xE5\xE3=2.2e-10",
                               "Abundance=99.2742,\xED=100%", "SF=5.44e-5%..."},
                          Case{"Abundance=0.0117,\xE5\xE3=89.28/\xE5\xE4=10.72",
                               "Abundance=0.0117,\xE5\xE3=89.28%", "\xE5\xE4=10.72%"},
                          Case{"Abundance=5.845,2\xE5\xE4?", "Abundance=5.845,2\xE5\xE4?", ""},
                          Case{"Abundance=99.2,B-?", "Abundance=99.2,B-?", ""},
                          Case{"Abundance=100", "Abundance=100%", ""},
                          Case{"Abundance=100,", "Abundance=100,%", ""},
                          Case{"Abundance=1,A/", "Abundance=1,A%", ""}}) {
        const RegionalDecayLines lines = RegionalDecayModeLines(c.field);
        EXPECT_EQ(lines.first, c.first) << c.field;
        EXPECT_EQ(lines.second, c.second) << c.field;
    }
}

TEST(RegionalTextBuilders, DecayValueIsTheFieldUpToItsFirstBlankOrSlash)
{
    struct Case { const char* field; const char* value; };
    // Here a blank ends the value as well, so the intensity of "X 100/Y 3" is dropped, while
    // RegionalDecayModeLines would keep it as "X 100%". The "%" is decided after the cut: "B-? /x"
    // keeps its '?' and gets none, but in the last case the '?' stands behind the blank, is cut
    // off, and a "%" is added. A field that starts with a blank or '/' gives an empty value
    // without "%".
    for (const Case& c : {Case{"X 100/Y 3", "X%"}, Case{"B-?", "B-?"}, Case{"EC/B+", "EC%"}, Case{"", ""},
                          Case{" 100", ""}, Case{"/B", ""}, Case{"IT=85#/B-", "IT=85#%"},
                          Case{"B-? /x", "B-?"}, Case{"Abundance=100", "Abundance=100%"},
                          // The abundance and the first decay up to the first blank or '/':
                          // 238U, 40K and 54Fe of the sample installation.
                          Case{"Abundance=99.2742,\xED=100/SF=5.44e-5/2\xE5\xE3=2.2e-10", "Abundance=99.2742,\xED=100%"},
                          Case{"Abundance=0.0117,\xE5\xE3=89.28/\xE5\xE4=10.72", "Abundance=0.0117,\xE5\xE3=89.28%"},
                          Case{"Abundance=5.845,2\xE5\xE4?", "Abundance=5.845,2\xE5\xE4?"},
                          Case{"Abundance=5.845,2\xE5\xE4 ?", "Abundance=5.845,2\xE5\xE4%"}}) {
        EXPECT_EQ(RegionalDecayValue(c.field), c.value) << c.field;
    }
}

TEST(RegionalTextBuilders, ValueLinePerDisplayMode)
{
    // The values differ from one another, so a wrong field number shows up in the result.
    const std::map<int, std::string> fields{{2, "-809"}, {3, "1"}, {6, "26.9"}, {7, "s"},
                                            {9, "5/2+"}, {13, "1925"}, {16, "B- 100/N 0.2"},
                                            {19, "7750"}};
    // An absent field reads as an empty string, as an unset field of a text record does. The map
    // is captured by reference and must outlive the reader.
    const RegionalFieldReader field = [&](int k) {
        auto it = fields.find(k);
        return it == fields.end() ? std::string() : it->second;
    };
    struct Case { int mode; const char* expected; };
    // Mode 0 takes the decay value of field 16, mode 1 joins fields 6 and 7, and modes 2 to 4
    // share field 9. Modes 5 and 10 both read field 3, while 11, 12 and 13 read 19, 13 and 2. The
    // other modes tried here give an empty line.
    for (const Case& c : {Case{0, "B-%"}, Case{1, "26.9 s"}, Case{2, "5/2+"}, Case{3, "5/2+"},
                          Case{4, "5/2+"}, Case{5, "1"}, Case{10, "1"}, Case{11, "7750"},
                          Case{12, "1925"}, Case{13, "-809"}, Case{14, ""}, Case{6, ""},
                          Case{-1, ""}}) {
        EXPECT_EQ(RegionalValueLine(c.mode, field), c.expected) << "mode " << c.mode;
    }
    // Empty fields give empty values; the half-life keeps its separating blank.
    const RegionalFieldReader none = [](int) { return std::string(); };
    EXPECT_EQ(RegionalValueLine(0, none), "");
    EXPECT_EQ(RegionalValueLine(1, none), " ");
}

TEST(RegionalTextBuilders, ComplementaryTextOfOneBlankIsEmpty)
{
    EXPECT_EQ(RegionalComplementaryText(" "), "");
    // Only a text of exactly one blank counts as empty; there is no general trimming.
    EXPECT_EQ(RegionalComplementaryText("  "), "  ");
    EXPECT_EQ(RegionalComplementaryText("Rare"), "Rare");
    EXPECT_EQ(RegionalComplementaryText(""), "");
}

TEST(RegionalTextBuilders, DeviationLineHasAtLeastTwoDigits)
{
    EXPECT_EQ(RegionalDeviationLine(1000, 995), "Dev : 05 keV");
    // The sign does not count towards the two digits. A printf format of "%02d" would include it
    // in the width and give "-5".
    EXPECT_EQ(RegionalDeviationLine(995, 1000), "Dev : -05 keV");
    EXPECT_EQ(RegionalDeviationLine(995, 995), "Dev : 00 keV");
    // The first argument less the second needs more than 32 bits here, so the subtraction must be
    // done in a wider type.
    EXPECT_EQ(RegionalDeviationLine(-2147483647, 2147483647), "Dev : -4294967294 keV");
    EXPECT_EQ(RegionalTheoryMassLine("FRDM", -4737), "FRDM : -4737 keV");
}

TEST(RegionalTextBuilders, HeadingNumbers)
{
    // The blanks are part of the result: two behind the mass number, and two before and one behind
    // the nucleon number.
    EXPECT_EQ(RegionalMassNumberText(56), "56  ");
    EXPECT_EQ(RegionalNucleonNumberText(26), "  26 ");
}

TEST(RegionalCellText, FitMeasureByKind)
{
    struct Case { RegionalFit kind; int measured; int expected; };
    // The cases show two kinds of adjustment. Ground lines, symbols, small mass numbers and value
    // lines are raised to a minimum of 25, 2, 2 and 8; part lines, large mass numbers and nucleon
    // numbers get a fixed 3, 2 and 2 added.
    for (const Case& c : {Case{RegionalFit::GroundLine, 10, 25}, Case{RegionalFit::GroundLine, 30, 30},
                          Case{RegionalFit::PartLine, 0, 3}, Case{RegionalFit::PartLine, 10, 13},
                          Case{RegionalFit::Symbol, 0, 2}, Case{RegionalFit::Symbol, 1, 2},
                          Case{RegionalFit::Symbol, 2, 2}, Case{RegionalFit::MassNumberSmall, 0, 2},
                          Case{RegionalFit::MassNumberSmall, 4, 4}, Case{RegionalFit::MassNumberLarge, 4, 6},
                          Case{RegionalFit::NucleonNumber, 5, 7}, Case{RegionalFit::ValueLine, 3, 8},
                          Case{RegionalFit::ValueLine, 12, 12}}) {
        EXPECT_EQ(RegionalFitMeasure(c.kind, c.measured), c.expected) << c.measured;
    }
}

TEST(RegionalCellText, WhiteTextOnlyOnFilledBlackOrBlue)
{
    struct Case { int palette; bool visible; Rgb expected; };
    // Palette entries 12 and 7 are the dark fills. When the cell's class is hidden the cell is not
    // filled with them, so the text must go back to black to stay readable.
    for (const Case& c : {Case{12, true, kWhite}, Case{7, true, kWhite}, Case{12, false, kBlack},
                          Case{7, false, kBlack}, Case{11, true, kBlack}, Case{15, true, kBlack},
                          Case{0, true, kBlack}}) {
        EXPECT_EQ(RegionalTextColour(c.palette, c.visible), c.expected) << c.palette << ' ' << c.visible;
    }
}

TEST(RegionalCellText, StateTextsOfGroundStateAndIsomer)
{
    // One record serves both kinds of state: the ground state takes its energy from fields 2 and
    // 3, the isomer from 4 and 5. Field 5 is left unset, so the isomer's line is the bare
    // "non-exist".
    NuclideTextRecord r;
    r.SetField(2, "-52");
    r.SetField(3, "3");
    r.SetField(4, "non-exist");
    r.SetField(6, "1.1");
    r.SetField(7, "us");
    r.SetField(9, "(0-)");
    r.SetField(14, "*&");
    r.SetField(16, "A/B?/C");
    const RegionalStateTexts g = BuildRegionalStateTexts(&r, true, " ");
    EXPECT_EQ(g.energy, "M -52 (3)");
    EXPECT_EQ(g.halfLife, "1.1 us  (0-)");
    EXPECT_EQ(g.decay.first, "A%");
    EXPECT_EQ(g.decay.second, "B?...");
    EXPECT_TRUE(g.star);
    // The single blank passed in goes through the rule of RegionalComplementaryText.
    EXPECT_EQ(g.complementary, "");
    const RegionalStateTexts i = BuildRegionalStateTexts(&r, false, "Rare");
    EXPECT_EQ(i.energy, "non-exist");
    EXPECT_EQ(i.halfLife, "1.1 us (0-)");
    EXPECT_EQ(i.complementary, "Rare");

    // The star depends on the first character of field 14, so a '*' further on does not count.
    r.SetField(14, "&*");
    EXPECT_FALSE(BuildRegionalStateTexts(&r, true, "").star);
    r.SetField(16, "Abundance=91.754,B-?");
    const RegionalStateTexts stable = BuildRegionalStateTexts(&r, true, "");
    // A comma does not separate entries, so the abundance and the decay stay together in the first
    // line.
    EXPECT_EQ(stable.decay.first, "Abundance=91.754,B-?");
    EXPECT_EQ(stable.decay.second, "");
    // Without a record the lines are truly empty, not the "  " that RegionalHalfLifeLine makes of
    // empty fields. The complementary text is still passed on, as it comes from the caller and not
    // from the record.
    const RegionalStateTexts none = BuildRegionalStateTexts(nullptr, true, "x");
    EXPECT_EQ(none.energy, "");
    EXPECT_EQ(none.halfLife, "");
    EXPECT_FALSE(none.star);
    EXPECT_EQ(none.complementary, "x");
}

}  // namespace
}  // namespace vtr
