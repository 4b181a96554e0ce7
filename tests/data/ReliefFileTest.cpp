/*
 * Checks heights by proton and neutron number in both directions: text parsed into a ReliefGrid,
 * and line structs formatted into text. A mode number selects the file, the column layout and the
 * divisor, so a text must be read in the mode it was written for. Grids are compared through a
 * sparse map of their non-zero cells, which makes a stray cell fail as surely as a wrong height.
 * The last tests take the same texts through real files in a temporary folder.
 */
#include "data/ReliefFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using fixtures::TempDir;
using fixtures::WriteRawFile;

using Heights = std::map<std::pair<int, int>, float>;

// The cells of the grid that hold a height, by (Z, N).
Heights NonZero(const ReliefGrid& grid)
{
    // A stored height of 0 looks the same as a cell that was never set, so expected heights must
    // not be zero.
    Heights out;
    for (int z = 0; z < kReliefGridSide; ++z)
        for (int n = 0; n < kReliefGridSide; ++n)
            if (grid.At(z, n) != 0.0f)
                out[{z, n}] = grid.At(z, n);
    return out;
}

// Equal sizes together with a lookup of each expected cell leave no room for an extra one. An
// ASSERT that fails here returns from this helper only; the calling test goes on.
void ExpectHeights(const Heights& expected, const ReliefGrid& grid)
{
    const Heights got = NonZero(grid);
    ASSERT_EQ(expected.size(), got.size());
    for (const auto& [zn, h] : expected) {
        ASSERT_TRUE(got.count(zn)) << "Z=" << zn.first << " N=" << zn.second;
        // Compares with a small tolerance, because 879 / 5 computed in float need not have the
        // same last bit as the literal 175.8f.
        EXPECT_FLOAT_EQ(h, got.at(zn)) << "Z=" << zn.first << " N=" << zn.second;
    }
}

// The numbers tried outside 0 to 2, both ends of the int range included, give the path of mode 0,
// so a damaged setting still leads to a usable file name.
TEST(ReliefFile, PathOfEachModeAndOfADamagedMode)
{
    const std::pair<int, std::string_view> cases[] = {
        {0, "TamrixW/vtr3dm.if1"}, {1, "TamrixW/vtr3d.if1"}, {2, "TamrixW/vtr3d.epp"},
        {3, "TamrixW/vtr3dm.if1"}, {-1, "TamrixW/vtr3dm.if1"}, {INT_MIN, "TamrixW/vtr3dm.if1"},
        {INT_MAX, "TamrixW/vtr3dm.if1"},
    };
    for (const auto& [mode, path] : cases)
        EXPECT_EQ(path, ReliefFilePath(mode)) << "mode " << mode;
}

TEST(ReliefFile, GridIsZeroAndBoundedOutsideItsSide)
{
    ReliefGrid grid;
    ASSERT_EQ(static_cast<std::size_t>(kReliefGridSide * kReliefGridSide), grid.heights.size());
    // The cells lie in rows of 256, so (255, 255) is the last one, at 65535.
    grid.heights[255 * 256 + 255] = 7.0f;
    grid.heights[0] = 3.0f;
    EXPECT_EQ(7.0f, grid.At(255, 255));
    EXPECT_EQ(3.0f, grid.At(0, 0));
    // Each coordinate needs its own bound: an index such as 0 * 256 + 256 still lies inside the
    // vector and would read another nuclide's cell.
    for (const auto& [z, n] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {256, 0}, {0, 256}, {INT_MIN, INT_MAX}})
        EXPECT_EQ(0.0f, grid.At(z, n)) << z << " " << n;
    // A grid shrunk by its user is not read past its end.
    grid.heights.resize(10);
    EXPECT_EQ(0.0f, grid.At(255, 255));
}

// One text and the cells it must fill. The expected heights are already divided, by 50 in modes 0
// and 2 and by 5 in mode 1.
struct ParseCase {
    const char* name;
    int mode;
    std::string text;
    Heights expected;
};

// A line whose numbers cannot be read ends the reading, and the cells set before it stay. A line
// that reads well but has Z or N outside 0 to 255 is passed over, as is a blank line, and reading
// goes on.
TEST(ReliefFile, ParsesEachLayoutAndStopsOrSkipsAsTheLinesSay)
{
    // In mode 2 "208 82 0 4085.52" gives Z = 82, N = 208 - 82 = 126 and the height 81.7104. In the
    // overflow row, -2147483648 - 2147483647 does not fit an int, so the difference must not be
    // taken in plain int. In mode 1 "10.9" is read as 10, which gives 2; the ".9" counts as text
    // after the last number.
    const ParseCase cases[] = {
        {"mode 0: Z N real, value / 50", 0, "26 30 -6060.716\n82 126 -2174.85\n",
         {{{26, 30}, -6060.716f / 50.0f}, {{82, 126}, -2174.85f / 50.0f}}},
        {"mode 1: Z N integer, value / 5", 1, "26 30 879\n1 1 111\n", {{{26, 30}, 175.8f}, {{1, 1}, 22.2f}}},
        {"mode 2: A Z unused real at N = A - Z", 2, "208 82 0 4085.52\n16 8 7 6917.1\n",
         {{{82, 126}, 4085.52f / 50.0f}, {{8, 8}, 6917.1f / 50.0f}}},
        {"CR LF, tabs, several blanks, leading blanks", 0, "  1\t2   50\r\n3 \t 4\t100\r\n",
         {{{1, 2}, 1.0f}, {{3, 4}, 2.0f}}},
        {"last line without a line end", 1, "1 1 5\n2 2 10", {{{1, 1}, 1.0f}, {{2, 2}, 2.0f}}},
        {"stops at a line that is not numbers", 0, "1 1 50\nZ N value\n2 2 100\n", {{{1, 1}, 1.0f}}},
        {"stops at a line missing its value", 1, "1 1 5\n2 2\n3 3 15\n", {{{1, 1}, 1.0f}}},
        {"stops at a number glued to a letter", 0, "1 1 50\n2x 2 100\n3 3 150\n", {{{1, 1}, 1.0f}}},
        {"mode 2 stops at a line without its unused integer", 2, "4 2 0 50\n6 2 50\n8 4 0 50\n",
         {{{2, 2}, 1.0f}}},
        {"stops at a number too large for an int", 1, "1 1 5\n99999999999 1 5\n2 2 10\n", {{{1, 1}, 1.0f}}},
        {"stops at an infinite or undefined value", 0, "1 1 50\n2 2 inf\n3 3 50\n", {{{1, 1}, 1.0f}}},
        {"stops at nan", 0, "1 1 50\n2 2 nan\n", {{{1, 1}, 1.0f}}},
        {"stops at a value beyond the float range", 0, "1 1 50\n2 2 1e39\n3 3 50\n", {{{1, 1}, 1.0f}}},
        {"out-of-range Z or N skipped, reading goes on", 0,
         "256 1 50\n1 256 50\n-1 1 50\n1 -1 50\n255 255 50\n0 0 100\n", {{{255, 255}, 1.0f}, {{0, 0}, 2.0f}}},
        {"mode 2: N = A - Z out of range skipped", 2, "10 20 0 50\n600 80 0 50\n40 20 0 100\n",
         {{{20, 20}, 2.0f}}},
        {"mode 2: A - Z does not overflow", 2, "-2147483648 2147483647 0 50\n4 2 0 50\n", {{{2, 2}, 1.0f}}},
        {"blank lines are skipped", 1, "1 1 5\n\n   \r\n2 2 10\n", {{{1, 1}, 1.0f}, {{2, 2}, 2.0f}}},
        {"text after the last number is ignored", 1, "1 1 5 comment\n2 2 10.9\n", {{{1, 1}, 1.0f}, {{2, 2}, 2.0f}}},
        {"explicit plus signs", 0, "+1 +2 +50\n", {{{1, 2}, 1.0f}}},
        {"a lone plus is not a number", 0, "1 1 50\n+ 2 50\n", {{{1, 1}, 1.0f}}},
        {"exponent notation", 0, "1 1 5e1\n", {{{1, 1}, 1.0f}}},
        {"a later line of the same nuclide wins", 1, "1 1 5\n1 1 10\n", {{{1, 1}, 2.0f}}},
        {"mode outside 0..2 reads as mode 0", 7, "1 1 50\n", {{{1, 1}, 1.0f}}},
        {"negative mode reads as mode 0", -3, "1 1 50 9\n", {{{1, 1}, 1.0f}}},
        {"empty text", 0, "", {}},
    };
    for (const ParseCase& c : cases) {
        // Failures are reported at lines inside ExpectHeights, so the trace is what tells which
        // row they belong to.
        SCOPED_TRACE(c.name);
        ExpectHeights(c.expected, ParseReliefText(c.text, c.mode));
    }
}

TEST(ReliefFile, IntegerHeightIsComputedInFloatingPoint)
{
    // 7 / 5 would be 1 in integer arithmetic.
    EXPECT_FLOAT_EQ(1.4f, ParseReliefText("3 4 7\n", 1).At(3, 4));
    // Integer division cuts towards zero, so -7 / 5 would give -1. The negative sign is tested as
    // well as the positive one.
    EXPECT_FLOAT_EQ(-1.4f, ParseReliefText("3 4 -7\n", 1).At(3, 4));
}

// The process locale as GTK leaves it in French: a decimal comma for the C library.
class FrenchLocale {
public:
    FrenchLocale()
    {
        // A null name only asks for the current locale. The string returned may be overwritten by
        // the next setlocale call, so it is copied into m_old before the locale is changed.
        const char* old = std::setlocale(LC_ALL, nullptr);
        m_old = old ? old : "C";
        // Systems name the same locale differently; the first name that setlocale accepts is used
        // and the others are not tried.
        for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"})
            if (std::setlocale(LC_ALL, name)) {
                // An accepted name does not prove that the C library now uses a comma, so the
                // separator itself is looked at.
                m_ok = std::string(std::localeconv()->decimal_point) == ",";
                break;
            }
    }
    // Puts the old locale back at the end of the scope, also when the test skips or returns early,
    // as the locale is shared by the whole process.
    ~FrenchLocale() { std::setlocale(LC_ALL, m_old.c_str()); }
    bool ok() const { return m_ok; }

private:
    std::string m_old;
    // Stays false when no French locale can be set, and the test then skips instead of passing
    // without having tried a comma.
    bool m_ok = false;
};

// "2.5" must give 2.5 / 50 = 0.05 even under a decimal comma. "2,5" is read as 2 with ",5" ignored
// behind it, so it gives 2 / 50 = 0.04.
TEST(ReliefFile, ReadsAndWritesTheDecimalPointWhateverTheLocale)
{
    FrenchLocale french;
    if (!french.ok())
        GTEST_SKIP() << "no French locale with a decimal comma is installed";
    // The point is the decimal separator; a comma ends the number as any other character does.
    ExpectHeights({{{1, 1}, 0.05f}, {{2, 2}, 0.04f}}, ParseReliefText("1 1 2.5\n2 2 2,5\n", 0));
    // Output needs the point too: with a comma, the reader would take -2,500 for -2.
    EXPECT_EQ("1 2 -2.500\r\n", FormatReliefLine(ReliefRealLine{1, 2, -2.5}));
    EXPECT_EQ("10 5 0 2.500\r\n", FormatReliefLine(ReliefE2Line{10, 5, 2.5}));
}

TEST(ReliefFile, FormatsTheLinesTheReaderScans)
{
    // The parser stops at nan and inf, so writing one out would hide all lines behind it. Such
    // values are written as 0.000 instead.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Reals are rounded to three decimals, so 807.1318 becomes 807.132. An E2 line gets a constant
    // 0 in its third column, the unused integer without which mode 2 stops reading.
    const std::pair<std::string, std::string> cases[] = {
        {FormatReliefLine(ReliefRealLine{26, 30, -6060.716}), "26 30 -6060.716\r\n"},
        {FormatReliefLine(ReliefRealLine{0, 1, 807.1318}), "0 1 807.132\r\n"},
        {FormatReliefLine(ReliefRealLine{118, 177, 20137.0}), "118 177 20137.000\r\n"},
        {FormatReliefLine(ReliefRealLine{1, 2, nan}), "1 2 0.000\r\n"},
        {FormatReliefLine(ReliefRealLine{1, 2, -inf}), "1 2 0.000\r\n"},
        {FormatReliefLine(ReliefIntegerLine{26, 30, 879}), "26 30 879\r\n"},
        {FormatReliefLine(ReliefIntegerLine{3, 0, -227}), "3 0 -227\r\n"},
        {FormatReliefLine(ReliefE2Line{208, 82, 4085.52}), "208 82 0 4085.520\r\n"},
        {FormatReliefLine(ReliefE2Line{254, 100, 44.992}), "254 100 0 44.992\r\n"},
        {FormatReliefLine(ReliefE2Line{4, 2, inf}), "4 2 0 0.000\r\n"},
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(expected, got);
    // An empty list gives an empty text, without even a line end.
    EXPECT_EQ("", EncodeReliefMassText({}));
    EXPECT_EQ("1 1 5\r\n2 2 10\r\n", EncodeReliefBindingText({{1, 1, 5}, {2, 2, 10}}));
}

TEST(ReliefFile, WrittenTextsReadBackInEveryMode)
{
    // The rows reach the edges of the grid, among them (255, 255) and (0, 0). No value has more
    // than three decimals, so rounding on output loses nothing.
    const std::vector<ReliefRealLine> mass = {{0, 1, 807.132}, {26, 30, -6060.716}, {255, 255, 0.5}, {0, 0, -1.25}};
    const std::vector<ReliefIntegerLine> binding = {{26, 30, 879}, {3, 0, -227}, {255, 0, 1}, {0, 255, 2}};
    const std::vector<ReliefE2Line> e2 = {{208, 82, 4085.52}, {12, 6, 4439.82}, {510, 255, 3.0}, {255, 0, 7.5}};

    // The expected heights are worked out from the structs and not from the text, so columns
    // swapped or a wrong divisor on either side would show.
    Heights massExpected, bindingExpected, e2Expected;
    for (const auto& l : mass)
        massExpected[{l.z, l.n}] = static_cast<float>(l.value) / 50.0f;
    for (const auto& l : binding)
        bindingExpected[{l.z, l.n}] = static_cast<float>(l.value) / 5.0f;
    // E2 rows carry A, and the grid is addressed by N: A = 510 with Z = 255 gives N = 255, the
    // last column.
    for (const auto& l : e2)
        e2Expected[{l.z, l.a - l.z}] = static_cast<float>(l.value) / 50.0f;

    ExpectHeights(massExpected, ParseReliefText(EncodeReliefMassText(mass), 0));
    ExpectHeights(bindingExpected, ParseReliefText(EncodeReliefBindingText(binding), 1));
    ExpectHeights(e2Expected, ParseReliefText(EncodeReliefE2Text(e2), 2));
}

// Both the folder and the file names differ in case from the paths that ReliefFilePath gives, so
// both parts have to be matched without regard to case.
TEST(ReliefFile, ReadsTheFileOfTheModeFromTheProgramFolder)
{
    TempDir dir;
    // Written as an installation from a case-insensitive file system may name them.
    WriteRawFile(dir / "tamrixw/VTR3DM.IF1", "26 30 -6060.716\r\n");
    WriteRawFile(dir / "tamrixw/vtr3d.if1", "26 30 879\r\n");
    WriteRawFile(dir / "tamrixw/Vtr3d.Epp", "208 82 0 4085.52\r\n");

    // Modes 0 and 1 use the same nuclide with different values, so the height tells which file was
    // read: about -121.2 from the first, 175.8 from the second. Mode 9 has to end up at the file
    // of mode 0.
    const std::pair<int, Heights> cases[] = {
        {0, {{{26, 30}, -6060.716f / 50.0f}}},
        {1, {{{26, 30}, 175.8f}}},
        {2, {{{82, 126}, 4085.52f / 50.0f}}},
        {9, {{{26, 30}, -6060.716f / 50.0f}}},
    };
    for (const auto& [mode, expected] : cases) {
        SCOPED_TRACE(mode);
        auto grid = ReadReliefFile(dir.path(), mode);
        ASSERT_TRUE(grid.ok()) << grid.error().Message();
        ExpectHeights(expected, *grid);
    }
}

TEST(ReliefFile, AMissingFileIsAnErrorNamingIt)
{
    TempDir dir;
    // The file of another mode is present, which shows that mode 2 reports its own missing file
    // and does not fall back to that one.
    WriteRawFile(dir / "TamrixW/vtr3dm.if1", "1 1 50\r\n");
    auto grid = ReadReliefFile(dir.path(), 2);
    ASSERT_FALSE(grid.ok());
    EXPECT_NE(std::string::npos, grid.error().file.find("vtr3d.epp")) << grid.error().Message();
}

TEST(ReliefFile, WritesAtomicallyIntoAnExistingFolder)
{
    TempDir dir;
    // This file is there only so that the folder TamrixW exists before the write.
    WriteRawFile(dir / "TamrixW/old.txt", "");
    const std::string text = EncodeReliefE2Text({{208, 82, 4085.52}});
    ASSERT_TRUE(WriteReliefText(dir / "TamrixW/vtr3d.epp", text).ok());
    auto grid = ReadReliefFile(dir.path(), 2);
    ASSERT_TRUE(grid.ok());
    // 4085.52 / 50 is 81.7104, within 0.001 of 81.71.
    EXPECT_NEAR(81.71f, grid->At(82, 126), 0.001f);
    EXPECT_FALSE(WriteReliefText(dir / "missing/vtr3d.epp", text).ok());
}

}  // namespace
}  // namespace vtr
