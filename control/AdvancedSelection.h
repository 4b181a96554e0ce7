#pragma once
// The advanced nuclide selection: a nuclide chosen by its protons and neutrons, by its mass
// number and protons, or by its chemical symbol and then one of the element's isotopes. This is
// the dialog's logic on plain values: reading the edits, finding a symbol in the French
// element-name file, listing an element's ground states from the nuclide table, and deciding
// what OK does in each mode. Every selection it returns is a nuclide of the nuclide table.

#include "view/ViewTypes.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

class ElementNames;
struct NuclideRecord;

// What the opener gives the dialog.
struct AdvancedSelectionInput {
    std::filesystem::path programFolder;
    bool english = true;
    // true: nuclide selection (its regional chart is shown); false: start of a decay chain.
    bool selectNuclide = true;
};

// What the dialog gives back: the chosen nuclide, or nothing when it was cancelled.
struct AdvancedSelectionResult {
    std::optional<NuclideId> nuclide;
};

// The search mode set by the radio buttons; None until one is clicked.
enum class AdvancedSearchMode { None = 0, ProtonsNeutrons = 1, MassProtons = 2, Symbol = 3 };

// Characters of an edit that are read: a number or a symbol has at most three.
inline constexpr std::size_t kAdvancedEditChars = 3;

// The number in an edit: the leading decimal digits of the first line's first three characters,
// so 0..999; 0 when there are none (an empty edit gives 0).
int ReadEditNumber(std::string_view editText);

// The symbol in an edit: the first line's first three characters, in lower case.
std::string ReadEditSymbol(std::string_view editText);

// The line (Z) whose symbol equals the lower-case symbol: bytes 0 and 1 of the line (the second
// left out when blank), lower-cased. Line 0, the neutron, never matches, so "n" finds nitrogen.
// Nothing for an empty symbol or when no line matches.
std::optional<int> FindElementBySymbol(const ElementNames& names, std::string_view symbol);

// The mass numbers of the ground states of proton number z, each once, increasing.
std::vector<int> GroundStateMassNumbers(std::span<const NuclideRecord> table, int z);

// A mass number as the isotope list shows it: three digits with leading zeros ("056").
std::string IsotopeText(int massNumber);

// An element found by its symbol and its ground states' mass numbers (possibly none).
struct IsotopeList {
    int z = 0;
    std::vector<int> massNumbers;

    bool operator==(const IsotopeList&) const = default;
};

enum class SymbolLookupStatus {
    Empty,           // no symbol typed: nothing happens
    Found,           // the element exists; its isotopes are listed
    NotFound,        // no such symbol
    NamesUnreadable, // the element-name file cannot be read: nothing happens, nothing is said
                     // against the symbol typed
};

struct SymbolLookup {
    SymbolLookupStatus status = SymbolLookupStatus::Empty;
    std::string symbol;     // the lower-cased symbol read from the edit
    IsotopeList isotopes;   // when found; no mass numbers when the table cannot be read

    bool operator==(const SymbolLookup&) const = default;
};

// The symbol lookup of the symbol edit's text in the program folder's element-name file and
// nuclide table.
SymbolLookup LookUpSymbol(const std::filesystem::path& programFolder, std::string_view editText);

// The state of the symbol mode: the symbol whose lookup filled the isotope list and the list
// shown (nothing once emptied, by a failed lookup or by a switch to mode 1 or 2).
struct SymbolModeState {
    std::string symbol;
    std::optional<IsotopeList> isotopes;

    bool operator==(const SymbolModeState&) const = default;
};

// The state after a lookup: found fills the list, not found empties it; an empty symbol or an
// unreadable element-name file changes nothing.
SymbolModeState AfterLookup(const SymbolModeState& state, const SymbolLookup& lookup);

// The state after a radio click: modes 1 and 2 empty the isotope list (the symbol is kept, so
// that OK in mode 3 then asks for an isotope until the symbol is looked up again).
SymbolModeState AfterModeChange(const SymbolModeState& state, AdvancedSearchMode mode);

// Whether the symbol edit's text still needs a lookup: a symbol is typed and the list does not
// already show its isotopes.
bool SymbolLookupDue(const SymbolModeState& state, std::string_view symbolEditText);

// Whether OK is offered: not in the symbol mode while the list shows an element that has no
// ground state (and the symbol edit still names it).
bool AdvancedOkEnabled(AdvancedSearchMode mode, const SymbolModeState& state,
                       std::string_view symbolEditText);

// What the user entered when pressing OK: the edits' texts (code page 1252) and the chosen
// isotope (an index into the list's mass numbers).
struct AdvancedEntries {
    AdvancedSearchMode mode = AdvancedSearchMode::None;
    std::string protons1;   // mode 1
    std::string neutrons1;  // mode 1
    std::string mass2;      // mode 2
    std::string protons2;   // mode 2
    std::string symbol3;    // mode 3
    std::optional<std::size_t> isotopeIndex;  // mode 3
};

enum class AdvancedOkStatus {
    Selected,        // the nuclide exists: the dialog ends with it
    NoMode,          // no mode chosen yet
    NotFound,        // modes 1 and 2: no such nuclide in the table (negative N included)
    TableUnreadable, // modes 1 and 2: the table cannot be read; nothing happens
    NoIsotope,       // mode 3: no isotope chosen
    SymbolChanged,   // mode 3: the symbol edit no longer names the listed element; look it up
};

struct AdvancedOkOutcome {
    AdvancedOkStatus status = AdvancedOkStatus::NoMode;
    NuclideId nuclide;  // when selected

    bool operator==(const AdvancedOkOutcome&) const = default;
};

// The search of mode 1 or 2 for {z, n} in the program folder's nuclide table.
AdvancedOkOutcome SearchAdvancedNuclide(const std::filesystem::path& programFolder, int z, int n);

// OK, by mode.
AdvancedOkOutcome ResolveAdvancedOk(const std::filesystem::path& programFolder,
                                    const AdvancedEntries& entries, const SymbolModeState& state);

// Texts, code page 1252.
std::string AdvancedSelectionCaption(bool selectNuclide, bool english);
std::string NoSearchModeMessage(bool english);
std::string NuclideDoesNotExistMessage(bool english);
std::string NoIsotopeSelectedMessage(bool english);
std::string SymbolDoesNotExistMessage(std::string_view symbol, bool english);
// The caption of the dialog's message boxes.
inline constexpr std::string_view kAdvancedMessageCaption = "Vantrel";

}  // namespace vtr
