/*
 * Checks how a typed nuclide name becomes a nuclide, a question or a message, in a dialogue of two
 * phases. A first entry may hold a mass number with a symbol, or a symbol alone; a mass number
 * alone leads to the second phase, where the number of protons or a symbol completes it. The state
 * is handed in with the typed text and the outcome carries the next one, so the caller must pass
 * that on. Tests either give names and table in memory or let both be read from a folder.
 */
#include "control/StandardSelection.h"

#include "data/ElementNames.h"
#include "tests/control/ElementNamesToZinc.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vtr {
namespace {

using fixtures::NuclideRow;

// The rows give Z, N and the isomer number, so A is the sum of the first two: 26 + 30 = 56. They
// rise in A because the search stops at the first heavier record. Three rows share A = 56, so Z
// and the isomer number have to decide between them. Lithium is left out on purpose for the test
// of a known symbol without a nuclide.
const std::vector<NuclideRow> kTableRows = {
    {0, 1, 0, {}},    // 0  the neutron
    {1, 0, 0, {}},    // 1  H-1
    {1, 1, 0, {}},    // 2  H-2
    {2, 2, 0, {}},    // 3  He-4
    {7, 7, 0, {}},    // 4  N-14
    {8, 8, 0, {}},    // 5  O-16
    {25, 30, 0, {}},  // 6  Mn-55
    {26, 30, 0, {}},  // 7  Fe-56
    {26, 30, 1, {}},  // 8  Fe-56, first isomer
    {27, 29, 0, {}},  // 9  Co-56
    {26, 31, 0, {}},  // 10 Fe-57
};

// Makes a new vector at each call, so a test may change its table without touching the others.
std::vector<NuclideRecord> Table()
{
    return fixtures::MakeNuclideRecords(kTableRows);
}

// Names from the neutron to zinc as the files hold them; iron's line carries its reference
// mass number 56 (the shared fixture leaves 0 beyond neon), cobalt's stays 0.
ElementNames NamesToZinc()
{
    // The folder lives only until the return; the names handed back are built from a vector in
    // memory.
    fixtures::TempDir dir;
    testing::WriteElementNamesToZinc(dir.path());
    Result<ElementNames> read = ReadElementNameFile(dir.path() / "IFilesW" / "namfra.if0");
    // An ASSERT cannot be used here, because it returns without a value and this function has one
    // to return.
    EXPECT_TRUE(read.ok());
    std::vector<ElementNameEntry> entries = read->Entries();
    // The index is the number of protons. This mass number is what lets "fe" alone be completed:
    // 56 - 26 = 30 neutrons.
    entries.at(26).massNumber = 56;
    return ElementNames(std::move(entries));
}

// The starting state of the dialogue: first phase, no mass number typed yet.
const StandardSelectionState kFirst{};

StandardSelectionState AskingFor(int mass)
{
    return StandardSelectionState{StandardPhase::ProtonsOrSymbol, mass};
}

// This and the two builders below set only what their step needs. Outcomes are compared whole, so
// a stray message or prompt beside a found nuclide fails the test as well.
StandardEntryOutcome FoundOutcome(int z, int n, StandardSelectionState next)
{
    StandardEntryOutcome out;
    out.step = StandardStep::Found;
    out.nuclide = NuclideId{z, n};
    out.next = next;
    return out;
}

StandardEntryOutcome MessageOutcome(std::string text, StandardSelectionState next)
{
    StandardEntryOutcome out;
    out.step = StandardStep::Message;
    out.message = std::move(text);
    out.next = next;
    return out;
}

// Of the three builders this one moves the dialogue on: the next state is the second phase with
// the mass number kept in it.
StandardEntryOutcome AskOutcome(std::string prompt, int mass)
{
    StandardEntryOutcome out;
    out.step = StandardStep::AskProtons;
    out.prompt = std::move(prompt);
    out.next = AskingFor(mass);
    return out;
}

// The state field is the one before the entry; the one after it is expected.next.
struct EntryCase {
    const char* typed;
    StandardSelectionState state;
    bool english;
    StandardEntryOutcome expected;
};

// Names and table are passed in, so a test can leave out or disorder one of them while the other
// stays complete.
void CheckCases(const std::vector<EntryCase>& cases, const ElementNames& names,
                const std::vector<NuclideRecord>& table)
{
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string("entry \"") + c.typed + "\", phase " +
                     std::to_string(static_cast<int>(c.state.phase)) + ", mass " +
                     std::to_string(c.state.mass) + (c.english ? ", English" : ", French"));
        EXPECT_EQ(InterpretStandardEntry(c.typed, c.state, c.english, names, table), c.expected);
    }
}

// These follow directly on "A=" and the typed digits, which is why they begin with a tab.
const char* const kProtonsPromptEn = "\tPlease enter the number of protons\nor the chemical symbol :";
const char* const kProtonsPromptFr = "\tEntrez le nombre de protons\nou le symbole chimique :";

// The leading digits are the mass number, blanks and tabs after them are skipped, and the rest in
// lower case is the symbol. "56 FE" gives A = 56 and "fe", so Z = 26 and N = 30. Blanks at the end
// are not removed, so "fe " is no symbol.
TEST(StandardEntry, MassNumberAndSymbolInOneEntry)
{
    // The letter n stands for two things: with mass number 1 it is the neutron, otherwise
    // nitrogen, so "14n" gives Z = 7 and N = 7. A symbol without a line in the names and a known
    // symbol without such a nuclide get different messages; "56mn" is the second kind, as the
    // table holds manganese only at 55.
    CheckCases({
        {"56fe", kFirst, true, FoundOutcome(26, 30, kFirst)},
        {"56 FE", kFirst, true, FoundOutcome(26, 30, kFirst)},
        {"56Fe", kFirst, true, FoundOutcome(26, 30, kFirst)},
        {"56    fe", kFirst, true, FoundOutcome(26, 30, kFirst)},
        {"56\tfe", kFirst, true, FoundOutcome(26, 30, kFirst)},
        {"056fe", kFirst, true, FoundOutcome(26, 30, kFirst)},
        {"57fe", kFirst, false, FoundOutcome(26, 31, kFirst)},
        {"14n", kFirst, true, FoundOutcome(7, 7, kFirst)},
        {"14 N", kFirst, true, FoundOutcome(7, 7, kFirst)},
        {"1n", kFirst, true, FoundOutcome(0, 1, kFirst)},
        {"2h", kFirst, true, FoundOutcome(1, 1, kFirst)},
        {"8n", kFirst, true, MessageOutcome("The nuclide 8n is unknown...", kFirst)},
        {"300fe", kFirst, true, MessageOutcome("The nuclide 300fe is unknown...", kFirst)},
        {"300fe", kFirst, false, MessageOutcome("Le nucl\xE9ide 300fe est inconnu...", kFirst)},
        {"56mn", kFirst, true, MessageOutcome("The nuclide 56mn is unknown...", kFirst)},
        {"56xx", kFirst, true, MessageOutcome("The symbol xx does not exist !", kFirst)},
        {"56XX", kFirst, false, MessageOutcome("Le symbole xx n'existe pas !", kFirst)},
        {"56fe ", kFirst, true, MessageOutcome("The symbol fe  does not exist !", kFirst)},
    }, NamesToZinc(), Table());
}

// Without a typed mass number, A is taken from the line of the element: oxygen's 16 less 8 protons
// leaves N = 8.
TEST(StandardEntry, SymbolAlone)
{
    // An entry that does not begin with a digit is looked up whole. So "fe56" is not split, and a
    // blank in front of "56fe" makes the entry a symbol too. The message quotes the text in lower
    // case, accented letters included: C9 is shown as E9.
    CheckCases({
        {"n", kFirst, true, FoundOutcome(7, 7, kFirst)},   // nitrogen, never the neutron
        {"N", kFirst, true, FoundOutcome(7, 7, kFirst)},
        {"fe", kFirst, true, FoundOutcome(26, 30, kFirst)},
        {"O", kFirst, false, FoundOutcome(8, 8, kFirst)},
        {"fe56", kFirst, true, MessageOutcome("The symbol fe56 does not exist !", kFirst)},
        {"FE56", kFirst, false, MessageOutcome("Le symbole fe56 n'existe pas !", kFirst)},
        {"", kFirst, true, MessageOutcome("The symbol  does not exist !", kFirst)},
        {" 56fe", kFirst, true, MessageOutcome("The symbol  56fe does not exist !", kFirst)},
        {"\xC9T", kFirst, false, MessageOutcome("Le symbole \xE9t n'existe pas !", kFirst)},
    }, NamesToZinc(), Table());
}

// The message joins the mass number of the line and the symbol, which is why cobalt, with 0 on its
// line, is reported as 0co.
TEST(StandardEntry, SymbolAloneIsCheckedInTheNuclideTable)
{
    // Lithium's line names 7Li and cobalt's line no mass number; neither is in the table, so
    // neither may come back as a nuclide.
    CheckCases({
        {"li", kFirst, true, MessageOutcome("The nuclide 7li is unknown...", kFirst)},
        {"co", kFirst, true, MessageOutcome("The nuclide 0co is unknown...", kFirst)},
        {"co", kFirst, false, MessageOutcome("Le nucl\xE9ide 0co est inconnu...", kFirst)},
    }, NamesToZinc(), Table());
}

// Nothing is looked up yet, so 0 and 999 are asked about although no nuclide has them. The state
// keeps the number and the prompt keeps the digits: "056" is stored as 56.
TEST(StandardEntry, MassNumberAloneAsksForTheProtons)
{
    CheckCases({
        {"56", kFirst, true, AskOutcome(std::string("A=56") + kProtonsPromptEn, 56)},
        {"56", kFirst, false, AskOutcome(std::string("A=56") + kProtonsPromptFr, 56)},
        {"0", kFirst, true, AskOutcome(std::string("A=0") + kProtonsPromptEn, 0)},
        {"999", kFirst, true, AskOutcome(std::string("A=999") + kProtonsPromptEn, 999)},
        // Digits kept as typed in the prompt.
        {"056", kFirst, true, AskOutcome(std::string("A=056") + kProtonsPromptEn, 56)},
    }, NamesToZinc(), Table());
}

TEST(StandardEntry, NumbersTooLargeAreRefusedWithoutOverflow)
{
    // The large values are chosen to wrap: 4294967352 is 2^32 + 56 and 4294967322 is 2^32 + 26, so
    // 32-bit arithmetic would wrongly find Fe-56. The message about an unknown nuclide drops
    // leading zeros, unlike the prompt for the protons.
    CheckCases({
        {"1000", kFirst, true, MessageOutcome("This nuclide does not exist...", kFirst)},
        {"99999999999999999999", kFirst, false, MessageOutcome("Ce noyau n'existe pas...", kFirst)},
        {"4294967352fe", kFirst, true, MessageOutcome("The nuclide 4294967352fe is unknown...", kFirst)},
        {"0004294967352fe", kFirst, true, MessageOutcome("The nuclide 4294967352fe is unknown...", kFirst)},
        {"4294967322", AskingFor(56), true, MessageOutcome("This nuclide does not exist...", AskingFor(56))},
    }, NamesToZinc(), Table());
}

// An entry that begins with digits gives Z and the rest is ignored, so "26xyz" is 26 and N = 56 -
// 26 = 30. For the same reason "56fe" means Z = 56 here and finds nothing.
TEST(StandardEntry, ProtonsOrSymbolAfterTheMassNumber)
{
    // Z 0 is the neutron only at mass number 1; at another one, "0" and "n" both mean nitrogen, so
    // 14 gives N = 14 - 7 = 7. At 8 that nitrogen is not in the table. An unknown symbol gets the
    // same message as an unknown nuclide in this phase.
    CheckCases({
        {"26", AskingFor(56), true, FoundOutcome(26, 30, AskingFor(56))},
        {"fe", AskingFor(56), true, FoundOutcome(26, 30, AskingFor(56))},
        {"FE", AskingFor(56), false, FoundOutcome(26, 30, AskingFor(56))},
        {"26xyz", AskingFor(56), true, FoundOutcome(26, 30, AskingFor(56))},
        {"026", AskingFor(56), true, FoundOutcome(26, 30, AskingFor(56))},
        {"n", AskingFor(14), true, FoundOutcome(7, 7, AskingFor(14))},
        {"0", AskingFor(14), true, FoundOutcome(7, 7, AskingFor(14))},
        {"7", AskingFor(14), true, FoundOutcome(7, 7, AskingFor(14))},
        {"n", AskingFor(1), true, FoundOutcome(0, 1, AskingFor(1))},
        {"0", AskingFor(1), true, FoundOutcome(0, 1, AskingFor(1))},
        {"1", AskingFor(1), true, FoundOutcome(1, 0, AskingFor(1))},
        {"h", AskingFor(2), true, FoundOutcome(1, 1, AskingFor(2))},
        // Not found: the phase and the mass number stay for another try.
        {"25", AskingFor(56), true, MessageOutcome("This nuclide does not exist...", AskingFor(56))},
        {"mn", AskingFor(56), false, MessageOutcome("Ce noyau n'existe pas...", AskingFor(56))},
        {"xyz", AskingFor(56), true, MessageOutcome("This nuclide does not exist...", AskingFor(56))},
        {"", AskingFor(56), true, MessageOutcome("This nuclide does not exist...", AskingFor(56))},
        {"56fe", AskingFor(56), true, MessageOutcome("This nuclide does not exist...", AskingFor(56))},
        {"n", AskingFor(8), true, MessageOutcome("This nuclide does not exist...", AskingFor(8))},
    }, NamesToZinc(), Table());
}

TEST(StandardEntry, MissingNameFileFindsNoSymbol)
{
    // With no name file a symbol is not found: in the second phase it never counts as the
    // neutron's Z 0, so "fe" after the mass number 1 does not give the neutron.
    const ElementNames none;
    // These names are empty but were passed in, so the typed symbol is refused. The call that
    // reads from a folder treats an absent name file differently, as MissingNameFileBlamesNoTyping
    // shows.
    CheckCases({
        {"56fe", kFirst, true, MessageOutcome("The symbol fe does not exist !", kFirst)},
        {"fe", kFirst, true, MessageOutcome("The symbol fe does not exist !", kFirst)},
        {"fe", AskingFor(1), true, MessageOutcome("This nuclide does not exist...", AskingFor(1))},
        {"n", AskingFor(14), true, MessageOutcome("This nuclide does not exist...", AskingFor(14))},
        // Numbers need no name file.
        {"56", kFirst, true, AskOutcome(std::string("A=56") + kProtonsPromptEn, 56)},
        {"26", AskingFor(56), true, FoundOutcome(26, 30, AskingFor(56))},
    }, none, Table());
}

TEST(StandardEntry, MissingNuclideTableFindsNoNuclide)
{
    const std::vector<NuclideRecord> none;
    // Symbols are still resolved from the names, so "fe" alone is reported as 56fe. The neutron
    // gets no exception: it too must have a record to be found.
    CheckCases({
        {"56fe", kFirst, true, MessageOutcome("The nuclide 56fe is unknown...", kFirst)},
        {"fe", kFirst, true, MessageOutcome("The nuclide 56fe is unknown...", kFirst)},
        {"26", AskingFor(56), true, MessageOutcome("This nuclide does not exist...", AskingFor(56))},
        {"n", AskingFor(1), false, MessageOutcome("Ce noyau n'existe pas...", AskingFor(1))},
    }, NamesToZinc(), none);
}

TEST(StandardEntry, NeutronRuleOfTheSecondPhaseNeedsTheNeutronFirst)
{
    // A table that does not begin with the neutron: Z 0 stays the neutron's Z and is not found.
    std::vector<NuclideRecord> table = Table();
    // Removes the neutron. N-14 is still in the table, yet "0" after 14 no longer turns into
    // nitrogen, while the search for hydrogen is unaffected.
    table.erase(table.begin());
    CheckCases({
        {"0", AskingFor(14), true, MessageOutcome("This nuclide does not exist...", AskingFor(14))},
        {"1", AskingFor(2), true, FoundOutcome(1, 1, AskingFor(2))},
    }, NamesToZinc(), table);
}

// Regression: within one mass number the nuclides may come in any order. With hydrogen before
// the neutron, the neutron rule of the second phase (0 or n with a mass number other than 1 is
// nitrogen) was lost, and "0" after 14 found nothing.
TEST(StandardEntry, TableWithZDescendingWithinA)
{
    // The mass numbers run 1, 1, 2, 4, 14, 56, 56, 56, 55, so only the last row breaks their
    // rising order; within 1 and 56 it is Z that falls.
    const std::vector<NuclideRecord> table = fixtures::MakeNuclideRecords({
        {1, 0, 0, {}},    // H-1
        {0, 1, 0, {}},    // the neutron
        {1, 1, 0, {}},    // H-2
        {2, 2, 0, {}},    // He-4
        {7, 7, 0, {}},    // N-14
        {27, 29, 0, {}},  // Co-56
        {26, 30, 0, {}},  // Fe-56
        {26, 30, 1, {}},  // Fe-56, first isomer
        {25, 30, 0, {}},  // Mn-55 after the heavier Co-56: out of order, never found
    });
    // At mass number 1, H-1 stands before the neutron, so Z has to be compared and the first
    // record of that mass cannot simply be taken. The same holds for iron behind cobalt at 56. The
    // search for 55mn meets Co-56 first and ends there.
    CheckCases({
        {"0", AskingFor(14), true, FoundOutcome(7, 7, AskingFor(14))},
        {"n", AskingFor(14), true, FoundOutcome(7, 7, AskingFor(14))},
        {"0", AskingFor(1), true, FoundOutcome(0, 1, AskingFor(1))},
        {"n", AskingFor(1), false, FoundOutcome(0, 1, AskingFor(1))},
        {"1", AskingFor(1), true, FoundOutcome(1, 0, AskingFor(1))},
        {"1n", kFirst, true, FoundOutcome(0, 1, kFirst)},
        {"1h", kFirst, true, FoundOutcome(1, 0, kFirst)},
        {"14n", kFirst, true, FoundOutcome(7, 7, kFirst)},
        {"56fe", kFirst, true, FoundOutcome(26, 30, kFirst)},
        {"56 Co", kFirst, true, FoundOutcome(27, 29, kFirst)},
        {"26", AskingFor(56), true, FoundOutcome(26, 30, AskingFor(56))},
        {"co", AskingFor(56), true, FoundOutcome(27, 29, AskingFor(56))},
        {"55mn", kFirst, true, MessageOutcome("The nuclide 55mn is unknown...", kFirst)},
    }, NamesToZinc(), table);
}

TEST(StandardSymbolLookup, TwoFormsOfTheKey)
{
    // A symbol has two characters, and a one-letter symbol is closed by a zero. The lookups answer
    // with the index of the line, which is the number of protons.
    std::vector<ElementNameEntry> entries(4);
    entries[0].symbol = {' ', 'n'};  // the neutron written after a blank
    entries[1].symbol = {'H', 0};
    entries[2].symbol = {' ', 0};    // a blank line
    entries[3].symbol = {'L', 'i'};
    const ElementNames names(entries);

    EXPECT_EQ(FindSymbolAfterMass(names, "n"), 0);
    EXPECT_EQ(FindSymbolAlone(names, "n"), std::nullopt);
    EXPECT_EQ(FindSymbolAlone(names, "h"), 1);
    EXPECT_EQ(FindSymbolAfterMass(names, "h"), 1);
    EXPECT_EQ(FindSymbolAlone(names, "li"), 3);
    EXPECT_EQ(FindSymbolAlone(names, " "), 2);
    EXPECT_EQ(FindSymbolAfterMass(names, " "), std::nullopt);
    // An empty entry never matches, not even the blank line.
    EXPECT_EQ(FindSymbolAlone(names, ""), std::nullopt);
    EXPECT_EQ(FindSymbolAfterMass(names, ""), std::nullopt);
    EXPECT_EQ(FindSymbolAlone(names, "Li"), std::nullopt);  // callers lower-case the entry
}

TEST(StandardSymbolLookup, FirstMatchingLineAnswers)
{
    const ElementNames names = NamesToZinc();
    // After a mass number the neutron's line comes first and wins over nitrogen at 7; choosing
    // nitrogen for other mass numbers is left to InterpretStandardEntry. Gallium lies beyond zinc,
    // the last line at 30.
    EXPECT_EQ(FindSymbolAfterMass(names, "n"), 0);
    EXPECT_EQ(FindSymbolAlone(names, "n"), 7);
    EXPECT_EQ(FindSymbolAlone(names, "zn"), 30);
    EXPECT_EQ(FindSymbolAlone(names, "ga"), std::nullopt);
}

TEST(StandardTableSearch, GroundStateByMass)
{
    const std::vector<NuclideRecord> table = Table();
    struct Case {
        int z;
        int a;
        std::optional<NuclideId> found;
    };
    // The search itself has no neutron rule: Z 0 with A 14 finds nothing here. Negative values and
    // a mass beyond the last row give no record either.
    const Case cases[] = {
        {0, 1, NuclideId{0, 1}}, {26, 56, NuclideId{26, 30}}, {27, 56, NuclideId{27, 29}},
        {26, 57, NuclideId{26, 31}}, {26, 55, std::nullopt}, {0, 14, std::nullopt},
        {-1, 56, std::nullopt}, {26, -5, std::nullopt}, {100, 400, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Z " + std::to_string(c.z) + " A " + std::to_string(c.a));
        const std::optional<NuclideRecord> r = FindGroundStateByMass(table, c.z, c.a);
        // An ASSERT, because the comparison below reads the expected value, which must then be
        // present.
        ASSERT_EQ(r.has_value(), c.found.has_value());
        if (r) {
            EXPECT_EQ((NuclideId{r->Z(), r->N()}), *c.found);
            // Fe-56 is in the table twice with the same Z and N, so only this check tells the
            // ground state from the isomer.
            EXPECT_TRUE(r->IsGroundState());
        }
    }
}

TEST(StandardTableSearch, StopsAtTheFirstHeavierRecord)
{
    // Out of order: H-2 after He-4 is never reached.
    const std::vector<NuclideRecord> table = fixtures::MakeNuclideRecords({
        {1, 0, 0, {}}, {2, 2, 0, {}}, {1, 1, 0, {}}});
    // The mass numbers run 1, 4, 2. The search for 2 ends at the 4, while the search for 4 still
    // succeeds because an equal mass does not stop it.
    EXPECT_FALSE(FindGroundStateByMass(table, 1, 2).has_value());
    EXPECT_TRUE(FindGroundStateByMass(table, 2, 4).has_value());
}

TEST(StandardEntryNumber, Bounded)
{
    // The limit is on the value, not on the count of digits: "0056" is 56, 999 is the last number
    // accepted and 1000 the first refused. A sign, a letter or an empty text gives nothing, so
    // callers must first cut the digits out of an entry.
    EXPECT_EQ(BoundedEntryNumber("0"), 0);
    EXPECT_EQ(BoundedEntryNumber("56"), 56);
    EXPECT_EQ(BoundedEntryNumber("0056"), 56);
    EXPECT_EQ(BoundedEntryNumber("999"), 999);
    EXPECT_EQ(BoundedEntryNumber("1000"), std::nullopt);
    EXPECT_EQ(BoundedEntryNumber("2147483648"), std::nullopt);
    EXPECT_EQ(BoundedEntryNumber("99999999999999999999999"), std::nullopt);
    EXPECT_EQ(BoundedEntryNumber(""), std::nullopt);
    EXPECT_EQ(BoundedEntryNumber("-1"), std::nullopt);
    EXPECT_EQ(BoundedEntryNumber("5a"), std::nullopt);
}

TEST(StandardEntryText, LowerCaseOfCodePage1252)
{
    EXPECT_EQ(Cp1252LowerCased("56 FE"), "56 fe");
    // Capitals from C0 to DE move up by 20 hex, as C9 to E9. D7 lies among them but is the
    // multiplication sign and stays. 8A, 8C and 8E move by 10 hex only, and 9F goes to FF.
    EXPECT_EQ(Cp1252LowerCased("\xC9\xC0\xDE\xD7\x8A\x8C\x8E\x9F"), "\xE9\xE0\xFE\xD7\x9A\x9C\x9E\xFF");
    // DF comes right after the capitals but is already a small letter, so it must not be moved.
    EXPECT_EQ(Cp1252LowerCased("\xDF\xE9"), "\xDF\xE9");
}

TEST(StandardEntryText, CaptionsAndPrompts)
{
    // The first argument chooses English or French, the second between selecting a nuclide and
    // opening the decay chains.
    EXPECT_EQ(StandardSelectionCaption(true, true), "Select Nuclide");
    EXPECT_EQ(StandardSelectionCaption(false, true), "Selectionner Noyau");
    EXPECT_EQ(StandardSelectionCaption(true, false), "Decay Chains");
    EXPECT_EQ(StandardSelectionCaption(false, false), "Filiations");
    EXPECT_EQ(StandardSelectionPrompt(true), "Please enter the nuclide's name :");
    EXPECT_EQ(StandardSelectionPrompt(false), "Entrez le nom du noyau :");
    EXPECT_EQ(StandardSelectionProtonsPrompt(true, "56"),
              "A=56\tPlease enter the number of protons\nor the chemical symbol :");
    EXPECT_EQ(StandardSelectionProtonsPrompt(false, "56"),
              "A=56\tEntrez le nombre de protons\nou le symbole chimique :");
    EXPECT_EQ(StandardSelectionCancelText(true), "Cancel");
    EXPECT_EQ(StandardSelectionCancelText(false), "Annuler");
}

TEST(StandardEntryFiles, ReadFromTheProgramFolder)
{
    fixtures::TempDir dir;
    testing::WriteElementNamesToZinc(dir.path());
    fixtures::WriteNuclideTableFixture(dir.path(), kTableRows);
    // The same outcomes as in memory, now with names and table read from the folder. The names
    // file has no mass number for iron, so the entries here bring the 56 themselves.
    EXPECT_EQ(InterpretStandardEntry("56 Fe", kFirst, true, dir.path()), FoundOutcome(26, 30, kFirst));
    EXPECT_EQ(InterpretStandardEntry("fe", AskingFor(56), true, dir.path()),
              FoundOutcome(26, 30, AskingFor(56)));

    const StandardSelectionData data = ReadStandardSelectionData(dir.path());
    // Checked before use, since the names can be absent. The count of 31 covers Z from 0, the
    // neutron, to 30, zinc.
    ASSERT_TRUE(data.names);
    EXPECT_EQ(data.names->Count(), 31);
    EXPECT_EQ(data.table.size(), kTableRows.size());
}

TEST(StandardEntryFiles, NamesMatchedWithoutRegardToCase)
{
    fixtures::TempDir dir;
    testing::WriteElementNamesToZinc(dir.path());
    fixtures::WriteNuclideTableFixture(dir.path(), kTableRows);
    // Renaming after writing gives both files a spelling other than the usual one. This matters on
    // file systems that tell upper and lower case apart.
    std::filesystem::rename(dir.path() / "IFilesW" / "namfra.if0", dir.path() / "IFilesW" / "Namfra.if0");
    std::filesystem::rename(dir.path() / "TamrixW" / "col2w.if1", dir.path() / "TamrixW" / "Col2W.if1");
    EXPECT_EQ(InterpretStandardEntry("14n", kFirst, true, dir.path()), FoundOutcome(7, 7, kFirst));
}

// Without the element-name file nothing is said against the typing: a first entry, whatever it
// is, clears the line and shows nothing; a symbol in the second phase is the neutron's line.
TEST(StandardEntryFiles, MissingNameFileBlamesNoTyping)
{
    fixtures::TempDir dir;
    fixtures::WriteNuclideTableFixture(dir.path(), kTableRows);
    // The expected outcome has no message and no prompt. Its state is the first phase, so even
    // "56", which needs no names, does not move on to the protons.
    StandardEntryOutcome cleared;
    cleared.step = StandardStep::Cleared;
    cleared.next = kFirst;
    for (const char* typed : {"56fe", "56 Fe", "fe", "1n", "56", "", "8n", "xx"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(InterpretStandardEntry(typed, kFirst, true, dir.path()), cleared);
        EXPECT_EQ(InterpretStandardEntry(typed, kFirst, false, dir.path()), cleared);
    }
    // The second phase (the file gone after the mass number): a symbol counts as Z = 0, the
    // neutron at A = 1 and nitrogen at any other mass number; protons typed still count.
    EXPECT_EQ(InterpretStandardEntry("fe", AskingFor(1), true, dir.path()), FoundOutcome(0, 1, AskingFor(1)));
    EXPECT_EQ(InterpretStandardEntry("fe", AskingFor(14), true, dir.path()), FoundOutcome(7, 7, AskingFor(14)));
    EXPECT_EQ(InterpretStandardEntry("26", AskingFor(56), true, dir.path()), FoundOutcome(26, 30, AskingFor(56)));
    // The symbol counts as Z 0, which at 56 means nitrogen with N = 56 - 7 = 49. That is not in
    // the table, so nothing is found although Fe-56 is there.
    EXPECT_EQ(InterpretStandardEntry("fe", AskingFor(56), false, dir.path()),
              MessageOutcome("Ce noyau n'existe pas...", AskingFor(56)));
}

TEST(StandardEntryFiles, MissingTable)
{
    fixtures::TempDir noTable;
    testing::WriteElementNamesToZinc(noTable.path());
    // An absent table file acts like an empty table: the names are read, the symbol is accepted,
    // and the nuclide is then reported as unknown. Unlike an absent name file, it does not clear
    // the line.
    EXPECT_EQ(InterpretStandardEntry("14n", kFirst, true, noTable.path()),
              MessageOutcome("The nuclide 14n is unknown...", kFirst));
    EXPECT_EQ(InterpretStandardEntry("n", AskingFor(14), true, noTable.path()),
              MessageOutcome("This nuclide does not exist...", AskingFor(14)));
}

}  // namespace
}  // namespace vtr
