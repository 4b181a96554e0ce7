/*
 * Exercises the choice of a nuclide by proton and neutron number, by mass and proton number, or by
 * element symbol and isotope list. For a symbol, the typed text becomes a lower-case key, the key
 * gives an element, and the table gives that element's ground-state masses. The lookup is then
 * folded into a state that the OK step reads along with the current entries. In the two numeric
 * modes OK searches the table instead. State rules are tested on values alone, while file tests
 * write a small name file and table into a temporary folder.
 */
#include "control/AdvancedSelection.h"

#include "data/ElementNames.h"
#include "data/NuclideRecord.h"
#include "tests/control/ElementNamesToZinc.h"
#include "tests/fixtures/ElementNamesFixture.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vtr {
namespace {

using fixtures::NuclideRow;

// A program folder with element names up to zinc and a table around nitrogen and iron:
// iron has an isomer of 53Fe and 54Fe listed after its ground state, manganese only an isomer.
class AdvancedSelectionFolder : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture object, so a test may rename or delete these files
    // without affecting the others.
    void SetUp() override
    {
        testing::WriteElementNamesToZinc(dir.path());
        fixtures::WriteNuclideTableFixture(dir.path(), Rows());
    }

    // A row is proton number, neutron number and isomer level, with 0 for the ground state. The
    // mass number is the sum of the first two: {26, 30, 0} is iron-56.
    static std::vector<NuclideRow> Rows()
    {
        return {
            {0, 1, 0},   {1, 0, 0},   {1, 1, 0},   {7, 6, 0},   {6, 8, 0},   {7, 7, 0},
            {7, 8, 0},   {26, 26, 0}, {26, 27, 0}, {26, 27, 1}, {26, 28, 0}, {25, 30, 1},
            {26, 30, 0}, {26, 31, 0}, {28, 30, 0}, {26, 34, 0}, {26, 34, 1},
        };
    }

    fixtures::TempDir dir;
};

// ---------------------------------------------------------------------------------------------
// Reading the edits

TEST(AdvancedEditReadingTest, NumbersAreTheLeadingDigitsOfThreeCharacters)
{
    struct Case {
        const char* text;
        int value;
    };
    // The text is cut to three characters before its digits are read, so "1234" gives 123 and
    // twenty nines give 999 with no overflow. A leading blank is skipped, but a line break ends
    // the text: " 5" gives 5 and "\n12" gives 0. A minus sign is not a digit, so "-5" gives 0.
    const Case cases[] = {
        {"", 0},        {"26", 26},     {"1234", 123},   {"007", 7},      {"12a", 12},
        {"a12", 0},     {" 5", 5},      {"999", 999},    {"56\r\n7", 56}, {"-5", 0},
        {"99999999999999999999", 999},  {"\n12", 0},     {"0", 0},        {"1 2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadEditNumber(c.text), c.value);
    }
}

TEST(AdvancedEditReadingTest, SymbolsAreThreeCharactersInLowerCase)
{
    struct Case {
        const char* text;
        const char* symbol;
    };
    // The cut to three characters applies here too: "fe56" becomes "fe5", which then matches no
    // element. A trailing blank is kept, and the byte \xC9 is left alone because only ASCII
    // letters are lowered.
    const Case cases[] = {
        {"Fe", "fe"}, {"FE", "fe"}, {"fe", "fe"},   {"fe56", "fe5"}, {"", ""},
        {"N\nx", "n"}, {"Zn ", "zn "}, {"\xC9t", "\xC9t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadEditSymbol(c.text), c.symbol);
    }
}

// ---------------------------------------------------------------------------------------------
// Symbols and isotopes

TEST(AdvancedSymbolTest, SymbolsAreFoundByTheirLowerCaseKeyButNeverAsTheNeutron)
{
    fixtures::TempDir dir;
    testing::WriteElementNamesToZinc(dir.path());
    Result<ElementNames> names = ReadElementNameFile(dir / "IFilesW/namfra.if0");
    ASSERT_TRUE(names.ok());

    struct Case {
        const char* symbol;
        std::optional<int> z;
    };
    // The key must match exactly, so "fe " and "Fe" find nothing; callers have to lower the text
    // first. "ga" is missing because the names stop at zinc. "n" must give nitrogen, 7, although
    // the neutron has the same symbol.
    const Case cases[] = {
        {"fe", 26}, {"n", 7},  {"h", 1},  {"he", 2},           {"zn", 30},
        {"xx", {}}, {"", {}},  {"ga", {}}, {"fe ", {}},        {"Fe", {}},  // keys are lower case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(FindElementBySymbol(*names, c.symbol), c.z);
    }

    // Only the neutron's line: "n" finds nothing rather than Z = 0.
    ElementNameEntry neutron;
    // As the sole entry it sits at position 0, the place that the symbol search must pass over.
    neutron.symbol = {'n', 0};
    neutron.massNumber = 1;
    neutron.name = "neutron";
    EXPECT_EQ(FindElementBySymbol(ElementNames(std::vector<ElementNameEntry>{neutron}), "n"), std::nullopt);
    EXPECT_EQ(FindElementBySymbol(ElementNames(), "fe"), std::nullopt);
}

TEST(AdvancedSymbolTest, GroundStatesAreListedOnceInIncreasingOrder)
{
    // The rows are out of order and hold {26, 30, 0} twice, yet 56 appears once and last. Isomer
    // rows add nothing: 53 comes from the ground-state row {26, 27, 0}, and 66 from {26, 40, 2} is
    // absent.
    const std::vector<NuclideRecord> table = fixtures::MakeNuclideRecords({
        {26, 30, 0}, {26, 26, 0}, {26, 27, 1}, {26, 27, 0}, {26, 30, 0}, {25, 30, 0}, {26, 40, 2},
    });
    EXPECT_EQ(GroundStateMassNumbers(table, 26), (std::vector<int>{52, 53, 56}));
    EXPECT_EQ(GroundStateMassNumbers(table, 25), (std::vector<int>{55}));
    EXPECT_TRUE(GroundStateMassNumbers(table, 24).empty());
    EXPECT_TRUE(GroundStateMassNumbers({}, 26).empty());
}

TEST(AdvancedSymbolTest, IsotopeTextsHaveThreeDigits)
{
    // Three digits is a minimum width, not a limit: 1 is padded to "001", while 1000 keeps all
    // four digits.
    EXPECT_EQ(IsotopeText(1), "001");
    EXPECT_EQ(IsotopeText(56), "056");
    EXPECT_EQ(IsotopeText(208), "208");
    EXPECT_EQ(IsotopeText(0), "000");
    EXPECT_EQ(IsotopeText(1000), "1000");
}

TEST_F(AdvancedSelectionFolder, LookUpSymbolListsTheElementsGroundStates)
{
    struct Case {
        const char* text;
        SymbolLookupStatus status;
        const char* symbol;
        int z;
        std::vector<int> masses;
    };
    // Found with no masses differs from NotFound: manganese and zinc are known elements with
    // nothing to list. After NotFound, the symbol still holds the shortened lower-case text and z
    // stays 0. For iron, neutron numbers 26, 27, 28, 30, 31 and 34 give the masses 52 to 60, and
    // the isomer rows add no second 53 or 60.
    const Case cases[] = {
        {"Fe", SymbolLookupStatus::Found, "fe", 26, {52, 53, 54, 56, 57, 60}},
        {"FE", SymbolLookupStatus::Found, "fe", 26, {52, 53, 54, 56, 57, 60}},
        {"fe", SymbolLookupStatus::Found, "fe", 26, {52, 53, 54, 56, 57, 60}},
        {"n", SymbolLookupStatus::Found, "n", 7, {13, 14, 15}},
        {"H", SymbolLookupStatus::Found, "h", 1, {1, 2}},
        {"Ni", SymbolLookupStatus::Found, "ni", 28, {58}},
        {"Mn", SymbolLookupStatus::Found, "mn", 25, {}},  // only an isomer: no ground state
        {"Zn", SymbolLookupStatus::Found, "zn", 30, {}},  // not in the table
        {"xx", SymbolLookupStatus::NotFound, "xx", 0, {}},
        {"fe56", SymbolLookupStatus::NotFound, "fe5", 0, {}},
        {"", SymbolLookupStatus::Empty, "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SymbolLookup lookup = LookUpSymbol(dir.path(), c.text);
        EXPECT_EQ(lookup.status, c.status);
        EXPECT_EQ(lookup.symbol, c.symbol);
        EXPECT_EQ(lookup.isotopes.z, c.z);
        EXPECT_EQ(lookup.isotopes.massNumbers, c.masses);
    }
}

TEST_F(AdvancedSelectionFolder, FilesAreFoundWithoutRegardToCase)
{
    // One rename changes a file name and the other a folder name, so both parts of a path must
    // match whatever their case. Nickel needs both: its 28 comes from the names and its 58 from
    // the table.
    std::filesystem::rename(dir / "IFilesW/namfra.if0", dir / "IFilesW/Namfra.IF0");
    std::filesystem::rename(dir / "TamrixW", dir / "tamrixw");
    const SymbolLookup lookup = LookUpSymbol(dir.path(), "Ni");
    EXPECT_EQ(lookup.status, SymbolLookupStatus::Found);
    EXPECT_EQ(lookup.isotopes, (IsotopeList{28, {58}}));
}

// Without the element-name file nothing happens: no element is found (never the neutron's
// line), and the symbol typed is not reported as unknown.
TEST_F(AdvancedSelectionFolder, AMissingNameFileLooksUpNothingAndBlamesNoSymbol)
{
    std::filesystem::remove(dir / "IFilesW/namfra.if0");
    // "n" and "fe" are valid symbols and "xx" is not, yet all three must give the same status,
    // since without names they cannot be told apart.
    for (const char* text : {"n", "fe", "xx"}) {
        SCOPED_TRACE(text);
        const SymbolLookup lookup = LookUpSymbol(dir.path(), text);
        EXPECT_EQ(lookup.status, SymbolLookupStatus::NamesUnreadable);
        EXPECT_TRUE(lookup.isotopes.massNumbers.empty());
    }
    // The English file is not the one read for symbols.
    EXPECT_TRUE(std::filesystem::exists(dir / "IFilesW/nameng.if0"));
}

TEST_F(AdvancedSelectionFolder, AMissingTableListsNoIsotope)
{
    // The element comes from the name file alone, so it is still found without the table. The
    // result keeps Z = 26 with an empty list of masses.
    std::filesystem::remove(dir / "TamrixW/col2w.if1");
    const SymbolLookup lookup = LookUpSymbol(dir.path(), "Fe");
    EXPECT_EQ(lookup.status, SymbolLookupStatus::Found);
    EXPECT_EQ(lookup.isotopes, (IsotopeList{26, {}}));
}

TEST(AdvancedSymbolTest, MoreThanFiftyIsotopesAreAllListed)
{
    fixtures::TempDir dir;
    testing::WriteElementNamesToZinc(dir.path());
    std::vector<NuclideRow> rows;
    std::vector<int> expected;
    // Neutron numbers 10 to 89 give 80 ground states with masses 36 to 115. Each also gets an
    // isomer row, so 160 rows must still produce 80 entries.
    for (int n = 10; n < 90; ++n) {
        rows.push_back({26, n, 0});
        rows.push_back({26, n, 1});
        expected.push_back(26 + n);
    }
    fixtures::WriteNuclideTableFixture(dir.path(), rows);
    const SymbolLookup lookup = LookUpSymbol(dir.path(), "fe");
    ASSERT_EQ(lookup.status, SymbolLookupStatus::Found);
    EXPECT_EQ(lookup.isotopes.massNumbers, expected);
    EXPECT_EQ(lookup.isotopes.massNumbers.size(), 80u);
}

TEST(AdvancedSymbolTest, ADamagedNameFileIsReadAsFarAsItGoes)
{
    fixtures::TempDir dir;
    // A blank line, a line without its CR LF, a line that ends the file without a line end.
    fixtures::WriteRawFile(dir / "IFilesW/namfra.if0", "n  001 neutron\r\nH  001 Hydrog\xE8ne\n\r\nLi");
    fixtures::WriteNuclideTableFixture(dir.path(), std::vector<NuclideRow>{{1, 0, 0}, {3, 4, 0}});
    EXPECT_EQ(LookUpSymbol(dir.path(), "h").isotopes, (IsotopeList{1, {1}}));
    EXPECT_EQ(LookUpSymbol(dir.path(), "li").isotopes, (IsotopeList{3, {7}}));
    EXPECT_EQ(LookUpSymbol(dir.path(), "he").status, SymbolLookupStatus::NotFound);
}

// ---------------------------------------------------------------------------------------------
// The symbol mode's state

TEST(AdvancedSymbolStateTest, LookupsFillOrEmptyTheList)
{
    const SymbolModeState iron{"fe", IsotopeList{26, {54, 56}}};
    const SymbolLookup foundNickel{SymbolLookupStatus::Found, "ni", IsotopeList{28, {58}}};
    const SymbolLookup notFound{SymbolLookupStatus::NotFound, "xx", {}};
    const SymbolLookup empty{SymbolLookupStatus::Empty, "", {}};
    const SymbolLookup noNames{SymbolLookupStatus::NamesUnreadable, "ni", {}};

    // A lookup that settles nothing, because the names are unreadable or the text is empty, leaves
    // the state as it was. Found replaces both symbol and list. NotFound clears both, so no
    // isotopes of the previous element stay on offer.
    EXPECT_EQ(AfterLookup(iron, noNames), iron);
    EXPECT_EQ(AfterLookup(iron, foundNickel), (SymbolModeState{"ni", IsotopeList{28, {58}}}));
    EXPECT_EQ(AfterLookup(iron, notFound), SymbolModeState{});
    EXPECT_EQ(AfterLookup(iron, empty), iron);
    EXPECT_EQ(AfterLookup({}, empty), SymbolModeState{});
}

TEST(AdvancedSymbolStateTest, ModesOneAndTwoEmptyTheListAndKeepTheSymbol)
{
    const SymbolModeState iron{"fe", IsotopeList{26, {54, 56}}};
    // The list is removed altogether, which is not the same as a list with no masses: the first
    // asks for a new lookup, while the second records that the element has no ground state.
    // Returning to symbol mode does not restore it.
    EXPECT_EQ(AfterModeChange(iron, AdvancedSearchMode::ProtonsNeutrons), (SymbolModeState{"fe", {}}));
    EXPECT_EQ(AfterModeChange(iron, AdvancedSearchMode::MassProtons), (SymbolModeState{"fe", {}}));
    EXPECT_EQ(AfterModeChange(iron, AdvancedSearchMode::Symbol), iron);
}

TEST(AdvancedSymbolStateTest, ALookupIsDueUnlessTheListShowsTheSymbol)
{
    const SymbolModeState iron{"fe", IsotopeList{26, {54, 56}}};
    // The symbol is still "fe" but there is no list, as after a change to a numeric mode. Typing
    // the same symbol must therefore trigger a lookup again.
    const SymbolModeState emptied{"fe", {}};
    struct Case {
        SymbolModeState state;
        const char* text;
        bool due;
    };
    // The text is normalised before it is compared, so "Fe" and "FE" match the state's "fe", while
    // "fe56" is read as "fe5" and counts as another symbol. Empty text never makes a lookup due,
    // with or without a list.
    const Case cases[] = {
        {iron, "Fe", false}, {iron, "FE", false}, {iron, "ni", true}, {iron, "", false},
        {emptied, "fe", true}, {{}, "fe", true},  {{}, "", false},    {iron, "fe56", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SymbolLookupDue(c.state, c.text), c.due);
    }
}

TEST(AdvancedSymbolStateTest, AnElementWithoutGroundStateDisablesOk)
{
    const SymbolModeState manganese{"mn", IsotopeList{25, {}}};
    const SymbolModeState iron{"fe", IsotopeList{26, {54, 56}}};
    struct Case {
        AdvancedSearchMode mode;
        SymbolModeState state;
        const char* text;
        bool enabled;
    };
    // OK is disabled when three things hold together: symbol mode is on, the list exists but has
    // no masses, and the text still names that list's element. With "mn" and no list at all it
    // stays enabled, because nothing is known about the element yet.
    const Case cases[] = {
        {AdvancedSearchMode::Symbol, manganese, "Mn", false},
        {AdvancedSearchMode::Symbol, manganese, "fe", true},  // another symbol typed
        {AdvancedSearchMode::Symbol, iron, "Fe", true},
        {AdvancedSearchMode::Symbol, {}, "", true},
        {AdvancedSearchMode::Symbol, SymbolModeState{"mn", {}}, "mn", true},
        {AdvancedSearchMode::ProtonsNeutrons, manganese, "Mn", true},
        {AdvancedSearchMode::None, manganese, "Mn", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " " << c.text);
        EXPECT_EQ(AdvancedOkEnabled(c.mode, c.state, c.text), c.enabled);
    }
}

// ---------------------------------------------------------------------------------------------
// OK

AdvancedEntries Mode1(const char* protons, const char* neutrons)
{
    // Sets the mode and the two edits that go with it; the other fields keep their defaults.
    AdvancedEntries e;
    e.mode = AdvancedSearchMode::ProtonsNeutrons;
    e.protons1 = protons;
    e.neutrons1 = neutrons;
    return e;
}

AdvancedEntries Mode2(const char* mass, const char* protons)
{
    // The mass comes first here, whereas Mode1 takes the protons first: iron-56 is Mode2("56",
    // "26") but Mode1("26", "30").
    AdvancedEntries e;
    e.mode = AdvancedSearchMode::MassProtons;
    e.mass2 = mass;
    e.protons2 = protons;
    return e;
}

AdvancedEntries Mode3(const char* symbol, std::optional<std::size_t> index)
{
    // The index is a position in the isotope list, not a mass number, and an empty optional means
    // that no isotope is chosen.
    AdvancedEntries e;
    e.mode = AdvancedSearchMode::Symbol;
    e.symbol3 = symbol;
    e.isotopeIndex = index;
    return e;
}

TEST_F(AdvancedSelectionFolder, OkSearchesTheTableInModesOneAndTwo)
{
    using S = AdvancedOkStatus;
    struct Case {
        const char* name;
        AdvancedEntries entries;
        AdvancedOkOutcome outcome;
    };
    // With a mass, the neutron number is the difference: 56 - 26 = 30 selects iron-56, while 20 -
    // 26 = -6 is NotFound. Edits are cut to three characters first, so "0261" is read as 26 and
    // "9999" as 999. Empty edits read as 0 and 0, which no row has. {25, 30} is selected although
    // its one row is an isomer, so this search accepts nuclides that the symbol list leaves out.
    const Case cases[] = {
        {"no mode", AdvancedEntries{}, {S::NoMode, {}}},
        {"iron-56", Mode1("26", "30"), {S::Selected, {26, 30}}},
        {"iron-226", Mode1("26", "200"), {S::NotFound, {}}},
        {"neutron", Mode1("0", "1"), {S::Selected, {0, 1}}},
        {"empty edits", Mode1("", ""), {S::NotFound, {}}},
        {"four digits", Mode1("0261", "30"), {S::Selected, {26, 30}}},
        {"1234 is 123", Mode1("1234", "30"), {S::NotFound, {}}},
        {"isomer-only nuclide", Mode1("25", "30"), {S::Selected, {25, 30}}},
        {"beyond a byte", Mode1("26", "286"), {S::NotFound, {}}},  // 286 & 0xFF would be 30
        {"mass iron-56", Mode2("56", "26"), {S::Selected, {26, 30}}},
        {"mass nitrogen-14", Mode2("14", "7"), {S::Selected, {7, 7}}},
        {"negative N", Mode2("20", "26"), {S::NotFound, {}}},
        {"mass 999", Mode2("9999", "26"), {S::NotFound, {}}},
        {"mass empty", Mode2("", ""), {S::NotFound, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The symbol state is passed empty because these modes take their answer from the entries
        // and the table.
        EXPECT_EQ(ResolveAdvancedOk(dir.path(), c.entries, {}), c.outcome);
    }
}

TEST_F(AdvancedSelectionFolder, AnUnreadableTableSelectsNothing)
{
    // A search that needs the missing table must report TableUnreadable and not NotFound, which
    // would wrongly say that iron-56 does not exist.
    std::filesystem::remove(dir / "TamrixW/col2w.if1");
    EXPECT_EQ(ResolveAdvancedOk(dir.path(), Mode1("26", "30"), {}).status,
              AdvancedOkStatus::TableUnreadable);
    EXPECT_EQ(ResolveAdvancedOk(dir.path(), Mode2("56", "26"), {}).status,
              AdvancedOkStatus::TableUnreadable);
    // A negative N is not searched at all.
    EXPECT_EQ(ResolveAdvancedOk(dir.path(), Mode2("20", "26"), {}).status, AdvancedOkStatus::NotFound);
}

TEST_F(AdvancedSelectionFolder, OkTakesTheChosenIsotopeInModeThree)
{
    using S = AdvancedOkStatus;
    // The state comes from a real lookup, so the indices below refer to the sorted list: index 3
    // is mass 56, and 56 - 26 gives the 30 neutrons expected.
    const SymbolModeState iron = AfterLookup({}, LookUpSymbol(dir.path(), "Fe"));
    ASSERT_EQ(iron.isotopes, (IsotopeList{26, {52, 53, 54, 56, 57, 60}}));
    const SymbolModeState emptied = AfterModeChange(iron, AdvancedSearchMode::ProtonsNeutrons);

    struct Case {
        const char* name;
        AdvancedEntries entries;
        SymbolModeState state;
        AdvancedOkOutcome outcome;
    };
    // The symbol is compared before the index is used, so "ni" with index 3 gives SymbolChanged
    // and not an iron isotope. Empty text does not count as a change, and the chosen iron-56 still
    // stands. The comparison looks at the symbol alone, so an emptied list with "Fe" typed gives
    // NoIsotope. Index 6 is one past the last of the six masses.
    const Case cases[] = {
        {"056", Mode3("Fe", 3), iron, {S::Selected, {26, 30}}},
        {"052", Mode3("fe", 0), iron, {S::Selected, {26, 26}}},
        {"060", Mode3("FE", 5), iron, {S::Selected, {26, 34}}},
        {"nothing chosen", Mode3("Fe", {}), iron, {S::NoIsotope, {}}},
        {"index past the list", Mode3("Fe", 6), iron, {S::NoIsotope, {}}},
        {"list emptied by mode 1", Mode3("Fe", {}), emptied, {S::NoIsotope, {}}},
        {"nothing looked up", Mode3("", {}), {}, {S::NoIsotope, {}}},
        {"symbol typed, never left", Mode3("ni", {}), {}, {S::SymbolChanged, {}}},
        {"symbol changed since", Mode3("ni", 3), iron, {S::SymbolChanged, {}}},
        {"symbol erased", Mode3("", 3), iron, {S::Selected, {26, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolveAdvancedOk(dir.path(), c.entries, c.state), c.outcome);
    }
}

TEST_F(AdvancedSelectionFolder, EveryListedIsotopeIsInTheTable)
{
    // These elements each have at least one ground state in the table, so the inner loop has
    // something to check. Manganese and zinc would give empty lists.
    for (const char* symbol : {"h", "n", "fe", "ni"}) {
        SCOPED_TRACE(symbol);
        const SymbolModeState state = AfterLookup({}, LookUpSymbol(dir.path(), symbol));
        // The list is optional, so its presence has to be established before the loop dereferences
        // it.
        ASSERT_TRUE(state.isotopes);
        for (std::size_t i = 0; i < state.isotopes->massNumbers.size(); ++i) {
            const AdvancedOkOutcome chosen = ResolveAdvancedOk(dir.path(), Mode3(symbol, i), state);
            ASSERT_EQ(chosen.status, AdvancedOkStatus::Selected);
            // Searches the table for the nuclide that OK returned, which ties the two routes
            // together: whatever the list offers must also be found by proton and neutron number.
            EXPECT_EQ(SearchAdvancedNuclide(dir.path(), chosen.nuclide.z, chosen.nuclide.n).status,
                      AdvancedOkStatus::Selected);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Texts

TEST(AdvancedSelectionTextTest, CaptionsAndMessagesInBothLanguages)
{
    // The first argument picks one of two captions and the second the language, true for English.
    // The message functions below take the language flag last as well.
    EXPECT_EQ(AdvancedSelectionCaption(true, true), "Select Nuclide");
    EXPECT_EQ(AdvancedSelectionCaption(true, false), "Selectionner Noyau");
    EXPECT_EQ(AdvancedSelectionCaption(false, true), "Decay Chains");
    // The literal is split after \xE9 because the following c is a hexadecimal digit and would
    // otherwise become part of the escape.
    EXPECT_EQ(AdvancedSelectionCaption(false, false), "D\xE9" "croissances");
    EXPECT_EQ(NoSearchModeMessage(true), "Please choose a type of jump !");
    EXPECT_EQ(NoSearchModeMessage(false), "Choisissez un type de saut !");
    EXPECT_EQ(NuclideDoesNotExistMessage(true), "This nuclide does not exist...");
    EXPECT_EQ(NuclideDoesNotExistMessage(false), "Ce noyau n'existe pas...");
    EXPECT_EQ(NoIsotopeSelectedMessage(true), "You did not select any isotope !");
    EXPECT_EQ(NoIsotopeSelectedMessage(false), "Vous n'avez pas s\xE9lectionn\xE9 d'isotope !");
    // The symbol is inserted as passed, so the message shows whatever form the caller hands over,
    // such as the lower-case one kept by a lookup.
    EXPECT_EQ(SymbolDoesNotExistMessage("xx", true), "The symbol xx does not exist !");
    EXPECT_EQ(SymbolDoesNotExistMessage("xx", false), "Le symbole xx n'existe pas !");
}

}  // namespace
}  // namespace vtr
