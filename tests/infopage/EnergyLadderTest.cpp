/*
 * Tests the two steps that lead to the energy ladder: turning lines of Q-value fields into display
 * texts with whole-number values, and stacking the non-zero values as rungs. ShownQValues links
 * them, because a position in that array names the same quantity in the texts, in RungName and in
 * a rung. The layout tests fill the array directly, so they do not depend on the parsing.
 */
#include "infopage/EnergyLadder.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vtr {
namespace {

// Fields alternate between a value and its uncertainty. The "FE" is the same for each line and
// turns up in none of the expected texts.
QValueLine Line(std::vector<std::string> fields)
{
    return QValueLine{"FE", std::move(fields)};
}

TEST(EnergyLadder, SeparationEnergyTexts)
{
    struct Case {
        const char* name;
        // The second line is optional. When it is absent, the quantities it would supply are shown
        // as "*" with the value 0, just like fields missing from a short line.
        QValueLines lines;
        std::vector<QValueRow> rows;
        // The text is kept as it stood, with blanks and "#", while the integer is cut toward zero:
        // "  7.5" gives 7, "1144.6#" gives 1144 and "-4566.7" gives -4566.
        ShownQValues values;
    };
    // In the first case the second line supplies only the pairs at fields 0, 2, 6 and 12; "x", "y"
    // and "a" to "d" appear nowhere. A value whose uncertainty is empty or missing gets "()", but
    // a "*" in that position stays bare. A "*" with an uncertainty keeps it, as in "* (2)".
    const Case cases[] = {
        {"both lines",
         {Line({"8000.1", "0.5", "5000.2", "0.6", "-4566.7", "1.0", "1144.6#", "2#", "*", "", "300",
                "4", "-20", "3"}),
          Line({"16000", "1", "*", "", "x", "y", "-300", "7", "a", "b", "c", "d", "200", "9"})},
         {
             {"Sn =  ", "8000.1 (0.5)", "S(2n) =  ", "16000 (1)"},
             {"Sp =  ", "5000.2 (0.6)", "S(2p) =  ", "*"},
             {"Q\xED =  ", "-4566.7 (1.0)", "", ""},
             {"Q\xE5\xE3 =  ", "1144.6# (2#)", "Q(2\xE5\xE3) =  ", "-300 (7)"},
             {"Q\xE5\xE3n =  ", "*", "", ""},
             {"Q\xE5\xE4 =  ", "-20 (3)", "Q(2\xE5\xE4) =  ", "200 (9)"},
             {"Q\xE7p =  ", "300 (4)", "", ""},
         },
         {{{"8000.1", 8000}, {"16000", 16000}, {"5000.2", 5000}, {"*", 0}, {"-4566.7", -4566},
           {"1144.6#", 1144}, {"-300", -300}, {"*", 0}, {"300", 300}, {"-20", -20},
           {"200", 200}}}},
        {"short first line, no second line",
         {Line({"12", "", "  7.5", "0.3"}), std::nullopt},
         {
             {"Sn =  ", "12 ()", "S(2n) =  ", "*"},
             {"Sp =  ", "  7.5 (0.3)", "S(2p) =  ", "*"},
             {"Q\xED =  ", "*", "", ""},
             {"Q\xE5\xE3 =  ", "*", "Q(2\xE5\xE3) =  ", "*"},
             {"Q\xE5\xE3n =  ", "*", "", ""},
             {"Q\xE5\xE4 =  ", "*", "Q(2\xE5\xE4) =  ", "*"},
             {"Q\xE7p =  ", "*", "", ""},
         },
         {{{"12", 12}, {"*", 0}, {"  7.5", 7}, {"*", 0}, {"*", 0}, {"*", 0}, {"*", 0}, {"*", 0},
           {"*", 0}, {"*", 0}, {"*", 0}}}},
        {"a value without its uncertainty field",
         {Line({"*", "2", "+15"}), Line({"-3"})},
         {
             {"Sn =  ", "* (2)", "S(2n) =  ", "-3 ()"},
             {"Sp =  ", "+15 ()", "S(2p) =  ", "*"},
             {"Q\xED =  ", "*", "", ""},
             {"Q\xE5\xE3 =  ", "*", "Q(2\xE5\xE3) =  ", "*"},
             {"Q\xE5\xE3n =  ", "*", "", ""},
             {"Q\xE5\xE4 =  ", "*", "Q(2\xE5\xE4) =  ", "*"},
             {"Q\xE7p =  ", "*", "", ""},
         },
         {{{"*", 0}, {"-3", -3}, {"+15", 15}, {"*", 0}, {"*", 0}, {"*", 0}, {"*", 0}, {"*", 0},
           {"*", 0}, {"*", 0}, {"*", 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SeparationEnergyTexts texts = BuildSeparationEnergyTexts(c.lines);
        EXPECT_EQ(texts.rows, c.rows);
        EXPECT_EQ(texts.values, c.values);
    }
}

TEST(EnergyLadder, RungNames)
{
    // This is the order of ShownQValues, not of the text rows: the last two rows are Q\xE5\xE4 and
    // then Q\xE7p, whereas here Q\xE7p has index 8 and Q\xE5\xE4 index 9.
    const char* const names[kShownQValues] = {
        "Sn", "S(2n)", "Sp", "S(2p)", "Q\xED", "Q\xE5\xE3", "Q(2\xE5\xE3)", "Q\xE5\xE3n",
        "Q\xE7p", "Q\xE5\xE4", "Q(2\xE5\xE4)",
    };
    for (int i = 0; i < kShownQValues; ++i)
        EXPECT_EQ(RungName(i), names[i]) << i;
}

ShownQValues Values(const std::array<int, kShownQValues>& integers)
{
    ShownQValues values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = ShownQValue{std::to_string(integers[i]), integers[i]};
    return values;
}

// Rungs go upwards from the lowest value, and y falls by one step each time. In the first case two
// negatives start at 340 + 2 * 36 = 412 and 376, the zero line at 340 is passed over, and the
// positives follow at 304 and 268.
TEST(EnergyLadder, Layout)
{
    using Rungs = std::vector<LadderRung>;
    struct Case {
        const char* name;
        std::array<int, kShownQValues> integers;
        int h;
        // Each rung is the index of its quantity and its y, in the order laid out. Equal values
        // follow their index. With H = 100 the ninth positive rung stands at 3 and a tenth would
        // be at -2, so the values 10 and 11 are dropped.
        Rungs rungs;
    };
    // With H = 720: a step of 36, a text height of 20, the first rung at 340 + 36 n.
    const Case cases[] = {
        {"negatives below the zero line, zeros left out",
         {8000, 0, 5000, 0, -4566, -1000, 0, 0, 0, 0, 0}, 720,
         {{4, 412}, {5, 376}, {2, 304}, {0, 268}}},
        {"only positives start one step above the middle", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, 720,
         {{10, 304}}},
        {"only negatives", {0, -1, 0, 0, 0, 0, 0, 0, 0, -2, 0}, 720, {{9, 412}, {1, 376}}},
        {"nothing shown", {}, 720, {}},
        {"equal values named in index order", {100, 0, 100, 0, 0, 0, 0, 0, 0, 100, 0}, 720,
         {{0, 304}, {2, 268}, {9, 232}}},
        {"a value and its opposite keep their own names", {500, -500, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         720, {{1, 376}, {0, 304}}},
        {"the opposite listed first", {-500, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 720,
         {{0, 376}, {1, 304}}},
        // H = 100: a step of 5, a text height of 2, the first rung at 48.
        {"a small window stops above its top", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 100,
         {{0, 43}, {1, 38}, {2, 33}, {3, 28}, {4, 23}, {5, 18}, {6, 13}, {7, 8}, {8, 3}}},
        {"negatives push the first rung up", {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11}, 100,
         {{10, 103}, {9, 98}, {8, 93}, {7, 88}, {6, 83}, {5, 78}, {4, 73}, {3, 68}, {2, 63},
          {1, 58}, {0, 53}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The width is the same in all cases, and the expected rungs hold no horizontal position.
        EXPECT_EQ(LayoutEnergyLadder(Values(c.integers), 640, c.h), c.rungs);
    }
}

}  // namespace
}  // namespace vtr
