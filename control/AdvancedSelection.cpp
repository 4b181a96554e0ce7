/*
 * Turns what is typed in the advanced selection into a nuclide, by Z and N, by A and Z, or by
 * element symbol and isotope. In symbol mode LookUpSymbol reads the files, AfterLookup folds its
 * result into the SymbolModeState, and SymbolLookupDue, AdvancedOkEnabled and ResolveAdvancedOk
 * compare that state with the edit. The state is passed in and returned rather than kept here, so
 * the caller must store each new one. ResolveAdvancedOk reports a status with the nuclide, and the
 * message functions supply texts in both languages.
 */
#include "control/AdvancedSelection.h"

#include "data/Ascii.h"
#include "data/DataPath.h"
#include "data/ElementNames.h"
#include "data/NuclideRecord.h"
#include "data/NuclideTable.h"

#include <algorithm>
#include <charconv>

namespace vtr {

namespace {

// The first line of an edit's text, cut to the characters that are read.
std::string_view ReadPart(std::string_view editText)
{
    // When no line end is found, npos makes substr keep the whole text. The line is cut before the
    // length, so nothing from a second line is ever read.
    editText = editText.substr(0, editText.find_first_of("\r\n"));
    return editText.substr(0, kAdvancedEditChars);
}

}  // namespace

int ReadEditNumber(std::string_view editText)
{
    // The cut comes before the blanks are skipped, so leading blanks use up characters that are
    // read.
    std::string_view part = ReadPart(editText);
    // Blanks before the digits are skipped, as the standard conversion does.
    while (!part.empty() && IsCSpace(part.front()))
        part.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < part.size() && IsAsciiDigit(part[digits]))
        ++digits;
    // Stays 0 when no digit leads, so an empty edit, "x" and "0" all read as 0. Reading stops at
    // the first other character: "12a" gives 12.
    int value = 0;
    if (digits > 0)
        std::from_chars(part.data(), part.data() + digits, value);  // at most 999
    return value;
}

std::string ReadEditSymbol(std::string_view editText)
{
    // Blanks are kept, so " u" does not match "u". The lower-cased form is what the state stores
    // and what later comparisons rely on.
    return AsciiLowerCased(ReadPart(editText));
}

// The symbol must already be lower case, since only the names' side is lowered here. The lowest Z
// wins if a symbol occurs twice.
std::optional<int> FindElementBySymbol(const ElementNames& names, std::string_view symbol)
{
    if (symbol.empty())
        return std::nullopt;
    // Line 0 is the neutron: its "n" would hide nitrogen.
    for (int z = 1; z < names.Count(); ++z) {
        const std::string key = AsciiLowerCased(names.Symbol(z));
        if (!key.empty() && key == symbol)
            return z;
    }
    return std::nullopt;
}

std::vector<int> GroundStateMassNumbers(std::span<const NuclideRecord> table, int z)
{
    std::vector<int> masses;
    for (const NuclideRecord& r : table)
        if (r.Z() == z && r.IsGroundState())
            masses.push_back(r.A());
    // unique removes only neighbouring duplicates, so the sort must come first: 238, 235, 238
    // becomes 235, 238. An isotope index refers to this ascending order.
    std::sort(masses.begin(), masses.end());
    masses.erase(std::unique(masses.begin(), masses.end()), masses.end());
    return masses;
}

std::string IsotopeText(int massNumber)
{
    // The sign is taken off before padding, so that the zeros go between it and the digits: 7
    // gives "007" and -7 gives "-007".
    std::string digits = std::to_string(massNumber < 0 ? -massNumber : massNumber);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return massNumber < 0 ? "-" + digits : digits;
}

SymbolLookup LookUpSymbol(const std::filesystem::path& programFolder, std::string_view editText)
{
    SymbolLookup lookup;
    lookup.symbol = ReadEditSymbol(editText);
    if (lookup.symbol.empty())
        return lookup;

    Result<ElementNames> names =
        ReadElementNameFile(ResolveDataPath(programFolder, kFrenchElementNamesPath));
    if (!names) {
        lookup.status = SymbolLookupStatus::NamesUnreadable;
        return lookup;
    }
    std::optional<int> z = FindElementBySymbol(*names, lookup.symbol);
    if (!z) {
        lookup.status = SymbolLookupStatus::NotFound;
        return lookup;
    }

    lookup.status = SymbolLookupStatus::Found;
    lookup.isotopes.z = *z;
    // A table that cannot be read lists no isotope.
    Result<std::vector<NuclideRecord>> table =
        ReadNuclideTable(ResolveDataPath(programFolder, kNuclideTablePath));
    // The status stays Found with an empty list, which AdvancedOkEnabled later uses to disable OK
    // for this symbol.
    if (table)
        lookup.isotopes.massNumbers = GroundStateMassNumbers(*table, *z);
    return lookup;
}

// An empty edit or unreadable names say nothing about the symbol, so the earlier state stays. A
// symbol not found clears the state, so its old isotopes can no longer be chosen.
SymbolModeState AfterLookup(const SymbolModeState& state, const SymbolLookup& lookup)
{
    switch (lookup.status) {
    case SymbolLookupStatus::Empty:
    case SymbolLookupStatus::NamesUnreadable: return state;
    case SymbolLookupStatus::Found: return SymbolModeState{lookup.symbol, lookup.isotopes};
    case SymbolLookupStatus::NotFound: break;
    }
    return SymbolModeState{};
}

SymbolModeState AfterModeChange(const SymbolModeState& state, AdvancedSearchMode mode)
{
    SymbolModeState next = state;
    // Only the isotopes are dropped; the symbol stays. SymbolLookupDue then asks for a new lookup
    // even when the same symbol is still in the edit.
    if (mode == AdvancedSearchMode::ProtonsNeutrons || mode == AdvancedSearchMode::MassProtons)
        next.isotopes.reset();
    return next;
}

bool SymbolLookupDue(const SymbolModeState& state, std::string_view symbolEditText)
{
    const std::string symbol = ReadEditSymbol(symbolEditText);
    if (symbol.empty())
        return false;
    return !(state.isotopes && state.symbol == symbol);
}

bool AdvancedOkEnabled(AdvancedSearchMode mode, const SymbolModeState& state,
                       std::string_view symbolEditText)
{
    // OK is off only while the edit still shows the symbol whose list is empty. Typing another
    // symbol turns it on again, so that ResolveAdvancedOk can answer SymbolChanged.
    return !(mode == AdvancedSearchMode::Symbol && state.isotopes &&
             state.isotopes->massNumbers.empty() &&
             ReadEditSymbol(symbolEditText) == state.symbol);
}

AdvancedOkOutcome SearchAdvancedNuclide(const std::filesystem::path& programFolder, int z, int n)
{
    // A mass number below the protons gives a negative N: no such nuclide.
    if (z < 0 || n < 0)
        return {AdvancedOkStatus::NotFound, {}};
    Result<std::optional<FoundNuclideRecord>> found =
        SearchNuclideRecord(ResolveDataPath(programFolder, kNuclideTablePath), z, n);
    // Two levels are tested: the outer result fails when the table cannot be read, the inner
    // optional is empty when the table has no such nuclide.
    if (!found)
        return {AdvancedOkStatus::TableUnreadable, {}};
    if (!*found)
        return {AdvancedOkStatus::NotFound, {}};
    return {AdvancedOkStatus::Selected, NuclideId{z, n}};
}

AdvancedOkOutcome ResolveAdvancedOk(const std::filesystem::path& programFolder,
                                    const AdvancedEntries& entries, const SymbolModeState& state)
{
    switch (entries.mode) {
    case AdvancedSearchMode::None: break;
    case AdvancedSearchMode::ProtonsNeutrons:
        // Empty edits read as 0, so they are searched as Z = 0 or N = 0 rather than refused.
        return SearchAdvancedNuclide(programFolder, ReadEditNumber(entries.protons1),
                                     ReadEditNumber(entries.neutrons1));
    case AdvancedSearchMode::MassProtons: {
        const int a = ReadEditNumber(entries.mass2);
        const int z = ReadEditNumber(entries.protons2);
        // With A = 238 and Z = 92 this searches N = 146; with A = 10 and Z = 20, N is -10 and the
        // answer is NotFound.
        return SearchAdvancedNuclide(programFolder, z, a - z);
    }
    case AdvancedSearchMode::Symbol: {
        // A symbol typed since the last lookup is looked up first, so the isotope chosen
        // always belongs to the symbol shown.
        const std::string symbol = ReadEditSymbol(entries.symbol3);
        // An emptied edit passes this test, and the isotopes of the last lookup stay usable.
        if (!symbol.empty() && symbol != state.symbol)
            return {AdvancedOkStatus::SymbolChanged, {}};
        // The index check also covers an empty list, where even index 0 is out of range.
        if (!state.isotopes || !entries.isotopeIndex ||
            *entries.isotopeIndex >= state.isotopes->massNumbers.size())
            return {AdvancedOkStatus::NoIsotope, {}};
        const int z = state.isotopes->z;
        const int a = state.isotopes->massNumbers[*entries.isotopeIndex];
        // No table search is needed, as the listed mass numbers were taken from the table's ground
        // states.
        return {AdvancedOkStatus::Selected, NuclideId{z, a - z}};
    }
    }
    return {AdvancedOkStatus::NoMode, {}};
}

std::string AdvancedSelectionCaption(bool selectNuclide, bool english)
{
    if (selectNuclide)
        return english ? "Select Nuclide" : "Selectionner Noyau";
    // The literal is split because a hex escape takes every hex digit after it, and the "c" of
    // "croissances" would be read as part of it.
    return english ? "Decay Chains" : "D\xE9" "croissances";
}

std::string NoSearchModeMessage(bool english)
{
    return english ? "Please choose a type of jump !" : "Choisissez un type de saut !";
}

std::string NuclideDoesNotExistMessage(bool english)
{
    return english ? "This nuclide does not exist..." : "Ce noyau n'existe pas...";
}

std::string NoIsotopeSelectedMessage(bool english)
{
    return english ? "You did not select any isotope !"
                   : "Vous n'avez pas s\xE9lectionn\xE9 d'isotope !";
}

std::string SymbolDoesNotExistMessage(std::string_view symbol, bool english)
{
    std::string text = english ? "The symbol " : "Le symbole ";
    text += symbol;
    text += english ? " does not exist !" : " n'existe pas !";
    return text;
}

}  // namespace vtr
