// Selection by element name: names by initial letter, the sample names, Z from a name and an
// element's ground states as mass numbers.
#include "control/ElementNameSelection.h"

#include "data/ElementNames.h"
#include "data/NuclideRecord.h"
#include "tests/control/ElementNamesToZinc.h"
#include "tests/fixtures/ElementNamesFixture.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vtr {
namespace {

using fixtures::NuclideRow;
using fixtures::TempDir;

// Builds a name table in which an entry's place in the list is its Z, counted from 0. That is why
// the lists below usually start with "neutron": it takes Z = 0, so the next name is Z = 1.
ElementNames NamesOf(const std::vector<std::string>& names)
{
    std::vector<ElementNameEntry> entries;
    for (const std::string& name : names) {
        ElementNameEntry e;
        // One placeholder symbol serves for the whole list, because the calls made on these tables
        // go by name.
        e.symbol = {'X', 'x'};
        e.name = name;
        entries.push_back(e);
    }
    return ElementNames(std::move(entries));
}

// Drops the Z values and keeps the order, so a comparison with a plain list of names also checks
// the sorting.
std::vector<std::string> NamesIn(const std::vector<NamedElement>& elements)
{
    std::vector<std::string> names;
    for (const NamedElement& e : elements)
        names.push_back(e.name);
    return names;
}

// List index 0 to 25 stands for A to Z and 26 for the unnamed elements. WantedInitial and
// FillForLetter take the same index, so the order here and the mapping there must change together.
TEST(ElementNameSelectionTest, LetterListHoldsTheAlphabetThenTheUnnamedEntry)
{
    for (bool english : {true, false}) {
        const std::vector<std::string> entries = LetterListEntries(english);
        // ASSERT rather than EXPECT: the indexed reads below would run past the end of a shorter
        // list.
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(kLetterListCount));
        EXPECT_EQ(entries[0], "A");
        EXPECT_EQ(entries[1], "B");
        EXPECT_EQ(entries[25], "Z");
        EXPECT_EQ(entries[26], english ? "Unnamed" : "Sans Nom");
    }
}

TEST(ElementNameSelectionTest, WantedInitialByListIndex)
{
    struct Case {
        int index;
        std::optional<char> wanted;
    };
    // Index 26 maps to '(' because unnamed elements are written as a number in parentheses, such
    // as "(104)". An index below 0 or above 26 gives no initial at all rather than a default
    // letter.
    const Case cases[] = {{0, 'a'},  {1, 'b'},           {25, 'z'},          {26, '('},
                          {-1, std::nullopt}, {27, std::nullopt}, {1000, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(WantedInitial(c.index), c.wanted) << "index " << c.index;
}

TEST(ElementNameSelectionTest, NameInitialFoldsCaseAndAccents)
{
    struct Case {
        unsigned char byte;
        char initial;
    };
    // The bytes are code page 1252. Accented capitals and small letters fold to the same plain
    // letter (0xC9 and 0xE9 both to 'e'), and the ligature 0x8C folds to its first letter, 'o'.
    // The value 0xD7 lies among the accented capitals but must come back unchanged, so the range
    // can't be folded as a whole.
    const Case cases[] = {
        {'B', 'b'},  {'b', 'b'},  {'Z', 'z'},  {'(', '('},  {'1', '1'},  {' ', ' '},
        {0xC9, 'e'},  // E acute
        {0xE9, 'e'},  // e acute
        {0xC0, 'a'}, {0xC7, 'c'}, {0xD6, 'o'}, {0xDC, 'u'}, {0x8A, 's'}, {0x8C, 'o'},
        {0xD7, static_cast<char>(0xD7)},  // multiplication sign: no letter
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameInitial(c.byte), c.initial) << "byte " << int(c.byte);
}

// Matches come in the order of the name file, which is the order of Z, not alphabetically. Index
// 13 is N and gives neutron (0), Nitrogen (7), Neon (10), Nickel (28); the small n of "neutron"
// counts as well.
TEST(ElementNameSelectionTest, NamesByLetterComeInOrderOfZ)
{
    TempDir dir;
    testing::WriteElementNamesToZinc(dir.path());
    struct Case {
        bool english;
        int letter;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {true, 1, {"Beryllium", "Boron"}},
        {true, 13, {"neutron", "Nitrogen", "Neon", "Nickel"}},
        {true, 2, {"Carbon", "Chlorine", "Calcium", "Chromium", "Cobalt", "Copper"}},
        {false, 2, {"Carbone", "Chlore", "Calcium", "Chrome", "Cobalt", "Cuivre"}},
        {false, 12, {"Magn\xE9sium", "Mangan\xE8se"}},
        {false, 5, {"Fluor", "Fer"}},
        {true, 25, {"Zinc"}},
    };
    for (const Case& c : cases) {
        std::optional<LetterFill> fill = FillForLetter(dir.path(), c.english, c.letter);
        ASSERT_TRUE(fill.has_value()) << c.letter;
        EXPECT_EQ(fill->names, c.names) << "letter " << c.letter << " english " << c.english;
        // The two counts agree here because none of these lists is longer than the row of buttons;
        // with more matches than buttons they differ.
        EXPECT_EQ(fill->matched, c.names.size());
        EXPECT_EQ(fill->message, "");
    }
}

// A valid letter without matches still returns a fill, with no names and a message. This keeps it
// apart from an empty optional, which stands for an unreadable file or a bad index. The message
// shows the capital letter: index 16 is Q, and index 26 shows the parenthesis itself.
TEST(ElementNameSelectionTest, LetterWithoutNamesGivesTheMessage)
{
    TempDir dir;
    testing::WriteElementNamesToZinc(dir.path());
    struct Case {
        bool english;
        int letter;
        std::string message;
    };
    const Case cases[] = {
        {true, 16, "No nuclide name begins with the letter Q."},
        {false, 16, "Il n'existe pas de noyau dont le nom commence par Q."},
        {true, 23, "No nuclide name begins with the letter X."},
        {true, 26, "No nuclide name begins with the letter (."},
        {false, 26, "Il n'existe pas de noyau dont le nom commence par (."},
    };
    for (const Case& c : cases) {
        std::optional<LetterFill> fill = FillForLetter(dir.path(), c.english, c.letter);
        ASSERT_TRUE(fill.has_value());
        EXPECT_TRUE(fill->names.empty());
        EXPECT_EQ(fill->matched, 0u);
        EXPECT_EQ(fill->message, c.message);
    }
}

// For '(' the number after the parenthesis decides: above 118 the entry is dropped, otherwise it
// stays. So "(118)" stays and "(119)" goes. A leading space, a minus sign or text without a number
// doesn't exclude a name. The 23-digit number doesn't fit an int and must still count as above 118
// instead of wrapping round to a small value.
TEST(ElementNameSelectionTest, UnnamedEntryTakesParenthesesUpTo118)
{
    const ElementNames names = NamesOf({"neutron", "(104)", "(118)", "(119)", "( 50)", "(-3)",
                                        "(abc)", "(99999999999999999999999)", "Xenon", "(+7x"});
    EXPECT_EQ(NamesIn(ElementsByInitial(names, '(')),
              (std::vector<std::string>{"(104)", "(118)", "( 50)", "(-3)", "(abc)", "(+7x"}));
    std::vector<NamedElement> found = ElementsByInitial(names, '(');
    // front() on an empty vector is undefined, so the test has to stop here if nothing was found.
    ASSERT_FALSE(found.empty());
    // Z comes from the place in the table, not from the number in the name: "(104)" is the second
    // entry, so its z is 1.
    EXPECT_EQ(found.front().z, 1);
}

TEST(ElementNameSelectionTest, AccentedInitialIsFoundUnderItsLetter)
{
    // A hex escape in a string literal takes in every hex digit that follows it. "\xC9tain" works
    // because 't' is none; a name with a letter from a to f after the accent would need a split
    // literal.
    const ElementNames names = NamesOf({"neutron", "Europium", "\xC9tain", "Erbium"});
    EXPECT_EQ(NamesIn(ElementsByInitial(names, 'e')),
              (std::vector<std::string>{"Europium", "\xC9tain", "Erbium"}));
}

// The names shown are cut at kNameButtonCount, sixteen, while `matched` keeps the full count of
// 40, so a caller can tell that some are left out. The cut-off names cause no message.
TEST(ElementNameSelectionTest, MoreNamesThanButtonsShowsTheFirstSixteen)
{
    std::vector<std::string> many{"neutron"};
    for (int i = 1; i <= 40; ++i)
        many.push_back("Aname" + std::to_string(i));
    // This overload takes a table already in memory and the initial itself, where the one used
    // above takes a folder and a list index.
    const LetterFill fill = FillForLetter(NamesOf(many), true, 'a');
    EXPECT_EQ(fill.matched, 40u);
    ASSERT_EQ(fill.names.size(), static_cast<std::size_t>(kNameButtonCount));
    EXPECT_EQ(fill.names.front(), "Aname1");
    EXPECT_EQ(fill.names.back(), "Aname16");
    EXPECT_EQ(fill.message, "");
}

TEST(ElementNameSelectionTest, NamesOnlyCountWhenTheLineHasOne)
{
    // Lines too short to reach the name hold no name and match no letter.
    const ElementNames names = NamesOf({"", "", "Boron"});
    EXPECT_EQ(NamesIn(ElementsByInitial(names, 'b')), (std::vector<std::string>{"Boron"}));
    // An empty name has no first character. Reading one through a C string would give '\0', so a
    // search for that value must not return the two empty entries.
    EXPECT_TRUE(ElementsByInitial(names, '\0').empty());
}

// An empty optional has two causes, a missing name file and an index outside the list. The first
// two calls run before the files exist; the last two run with the files in place, so there the
// index alone makes them fail.
TEST(ElementNameSelectionTest, UnreadableNameFileOrIndexLeavesTheButtons)
{
    TempDir dir;
    EXPECT_FALSE(FillForLetter(dir.path(), true, 1).has_value());
    EXPECT_FALSE(FillForLetter(dir.path(), false, 1).has_value());
    testing::WriteElementNamesToZinc(dir.path());
    EXPECT_FALSE(FillForLetter(dir.path(), true, -1).has_value());
    EXPECT_FALSE(FillForLetter(dir.path(), true, 27).has_value());
}

TEST(ElementNameSelectionTest, NameFileIsFoundWithoutRegardToCase)
{
    TempDir dir;
    // Both the folder and the file name differ in case from IFilesW/nameng.if0. On a file system
    // that tells case apart, the path can't be opened as spelled by the program and has to be
    // searched for.
    fixtures::WriteRawFile(dir / "ifilesw/NAMENG.IF0",
                           fixtures::ElementNameFileText(fixtures::FixtureElementNames(true)));
    std::optional<LetterFill> fill = FillForLetter(dir.path(), true, 1);
    ASSERT_TRUE(fill.has_value());
    EXPECT_EQ(fill->names, (std::vector<std::string>{"Beryllium", "Boron"}));
}

// The line ending may be a bare line feed. Z is the line number counted from 0, so "helium" on the
// third line gives 2; the 004 beside it plays no part.
TEST(ElementNameSelectionTest, NameFileWithLineFeedsOnly)
{
    TempDir dir;
    fixtures::WriteRawFile(dir / "IFilesW/nameng.if0",
                           "n  001 Neutron\nH  001 Hydrogen\nHe 004 Helium\n");
    std::optional<LetterFill> fill = FillForLetter(dir.path(), true, 7);
    ASSERT_TRUE(fill.has_value());
    EXPECT_EQ(fill->names, (std::vector<std::string>{"Hydrogen", "Helium"}));
    EXPECT_EQ(LookUpElementZ(dir.path(), true, "helium"), 2);
}

// The two lists are ordered separately, so one index does not name the same element in both
// languages: index 0 is Calcium in English but Argent in French, and silver sits at 14 in the
// English list.
TEST(ElementNameSelectionTest, SampleNamesInBothLanguages)
{
    const auto& en = SampleElementNames(true);
    const auto& fr = SampleElementNames(false);
    EXPECT_EQ(en[0], "Calcium");
    EXPECT_EQ(en[8], "Iron");
    EXPECT_EQ(en[14], "Silver");
    EXPECT_EQ(en[15], "Uranium");
    EXPECT_EQ(fr[0], "Argent");
    EXPECT_EQ(fr[7], "Fer");
    EXPECT_EQ(fr[10], "N\xE9on");
    EXPECT_EQ(fr[11], "Or");
    EXPECT_EQ(fr[12], "Oxyg\xE8ne");
    EXPECT_EQ(fr[15], "Uranium");
}

// Case is ignored for accented code page 1252 letters too (0xC9 equals 0xE9), but the accent
// itself counts, so "Neon" differs from "N\xE9on". This is stricter than NameInitial, which drops
// accents. A shorter name that is only a prefix does not match.
TEST(ElementNameSelectionTest, NameComparisonIgnoresCase)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"Iron", "iron", true},          {"IRON", "Iron", true},
        {"Iron", "Iro", false},          {"N\xC9ON", "N\xE9on", true},
        {"Oxyg\xE8ne", "OXYG\xC8NE", true}, {"Neon", "N\xE9on", false},
        {"", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamesEqualNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

// The language selects the file that is searched, so "Iron" is unknown in French and "Fer" in
// English. The result is an optional because 0 is a real answer, the neutron. Gold gives nothing
// since the files end at zinc.
TEST(ElementNameSelectionTest, ElementByName)
{
    TempDir dir;
    testing::WriteElementNamesToZinc(dir.path());
    struct Case {
        bool english;
        const char* name;
        std::optional<int> z;
    };
    const Case cases[] = {
        {true, "Iron", 26},         {true, "iron", 26},         {true, "IRON", 26},
        {false, "Fer", 26},         {false, "Mangan\xE8se", 25}, {false, "MANGAN\xC8SE", 25},
        {true, "neutron", 0},       {true, "Hydrogen", 1},      {true, "Zinc", 30},
        {true, "Gold", std::nullopt}, {true, "", std::nullopt}, {false, "Iron", std::nullopt},
        {true, "Fer", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LookUpElementZ(dir.path(), c.english, c.name), c.z) << c.name;
}

// A missing file gives the same answer as an unknown name; the caller can't tell the two apart.
TEST(ElementNameSelectionTest, MissingNameFileFindsNoElement)
{
    TempDir dir;
    EXPECT_EQ(LookUpElementZ(dir.path(), true, "Iron"), std::nullopt);
    EXPECT_EQ(LookUpElementZ(dir.path(), false, "neutron"), std::nullopt);
}

// NamesEqualNoCase calls two empty strings equal, so the search itself must refuse an empty name,
// or it would find the blank line at Z = 1. The blank line still takes up its Z, which keeps
// Helium at 2.
TEST(ElementNameSelectionTest, EmptyNameLineMatchesNoEmptyName)
{
    const ElementNames names = NamesOf({"neutron", "", "Helium"});
    EXPECT_EQ(FindElementByName(names, ""), std::nullopt);
    EXPECT_EQ(FindElementByName(names, "HELIUM"), 2);
}

// The fields are Z, N, state and classes, with state 0 for the ground state. Isomers of iron and
// rows of Z = 8, 25 and 27 are mixed in, so a lookup that forgets to filter by Z or by state gives
// a wrong list.
std::vector<NuclideRow> IronRows()
{
    return {
        {8, 8, 0, {}},   {26, 26, 0, {}}, {26, 27, 0, {}}, {26, 27, 1, {}},
        {26, 28, 0, {}}, {25, 30, 0, {}}, {26, 30, 0, {}}, {26, 31, 0, {}},
        {26, 32, 0, {}}, {26, 32, 1, {}}, {26, 32, 2, {}}, {27, 32, 0, {}},
    };
}

TEST(ElementNameSelectionTest, GroundStatesOfAnElementByMassNumber)
{
    TempDir dir;
    fixtures::WriteNuclideTableFixture(dir.path(), IronRows());
    struct Case {
        int z;
        std::vector<int> masses;
    };
    // The mass number is Z + N: 26 + 26 = 52 up to 26 + 32 = 58. The isomers with N = 27 and N =
    // 32 add no second 53 or 58, and 55 is absent because that row belongs to Z = 25. A Z without
    // rows, even a negative one, gives an empty list.
    const Case cases[] = {
        {26, {52, 53, 54, 56, 57, 58}}, {8, {16}}, {27, {59}}, {1, {}}, {-1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadGroundStateMassNumbers(dir.path(), c.z), c.masses) << "Z " << c.z;
}

// The rows are out of order and N = 30 comes twice, so the result must be sorted and freed of
// duplicates. The row with N = 29 is an isomer without a ground state, so 55 does not appear.
TEST(ElementNameSelectionTest, GroundStatesAreSortedAndListedOnce)
{
    const std::vector<NuclideRecord> table = fixtures::MakeNuclideRecords({
        {26, 30, 0, {}}, {26, 28, 0, {}}, {26, 30, 0, {}}, {26, 29, 1, {}}, {26, 26, 0, {}},
    });
    EXPECT_EQ(GroundStateMassNumbers(table, 26), (std::vector<int>{52, 54, 56}));
}

// N runs from 40 to 139, which gives A from 100 to 199, a hundred entries with no upper limit. The
// last one, index 99, leads back to N = 199 - 60 = 139.
TEST(ElementNameSelectionTest, MoreThanFiftyGroundStatesAreAllListed)
{
    std::vector<NuclideRow> rows;
    for (int n = 40; n < 140; ++n)
        rows.push_back({60, n, 0, {}});
    TempDir dir;
    fixtures::WriteNuclideTableFixture(dir.path(), rows);
    const std::vector<int> masses = ReadGroundStateMassNumbers(dir.path(), 60);
    ASSERT_EQ(masses.size(), 100u);
    EXPECT_EQ(masses.front(), 100);
    EXPECT_EQ(masses.back(), 199);
    EXPECT_EQ(IsotopeAt(60, masses, 99), (NuclideId{60, 139}));
}

TEST(ElementNameSelectionTest, MissingOrTruncatedTable)
{
    TempDir dir;
    EXPECT_TRUE(ReadGroundStateMassNumbers(dir.path(), 26).empty());
    // One whole record and trailing bytes: the trailing bytes are no record.
    std::string bytes;
    for (unsigned char b : EncodeNuclideRecord(MakeNuclideRecord(26, 30, 0, {})))
        bytes += static_cast<char>(b);
    // The length is passed because the literal holds zero bytes; without it the string would end
    // at the first of them and add a single byte.
    bytes += std::string("\x1A\0\0\0\x1F", 5);
    fixtures::WriteRawFile(dir / "TamrixW/Col2W.if1", bytes);
    EXPECT_EQ(ReadGroundStateMassNumbers(dir.path(), 26), (std::vector<int>{56}));
}

// Mass numbers are padded with zeros to at least three digits, and longer ones are not cut.
TEST(ElementNameSelectionTest, MassNumberTexts)
{
    struct Case {
        int a;
        const char* text;
    };
    const Case cases[] = {{1, "001"}, {7, "007"}, {56, "056"}, {208, "208"}, {1000, "1000"}, {0, "000"}};
    for (const Case& c : cases)
        EXPECT_EQ(MassNumberText(c.a), c.text);
}

// The list holds mass numbers, so N is worked out as A - Z: index 0 is 54, and 54 - 26 = 28. An
// index outside the list, or an empty list, gives no nuclide.
TEST(ElementNameSelectionTest, IsotopeAtIndex)
{
    const std::vector<int> masses{54, 56, 57, 58};
    struct Case {
        int index;
        std::optional<NuclideId> nuclide;
    };
    const Case cases[] = {{0, NuclideId{26, 28}}, {1, NuclideId{26, 30}}, {3, NuclideId{26, 32}},
                          {4, std::nullopt},      {-1, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(IsotopeAt(26, masses, c.index), c.nuclide) << c.index;
    EXPECT_EQ(IsotopeAt(26, {}, 0), std::nullopt);
}

}  // namespace
}  // namespace vtr
