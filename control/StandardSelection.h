#pragma once
// The one-line nuclide entry of the standard selection on plain values: a nuclide typed the way
// a physicist writes it ("56fe", "56 Fe"), a mass number alone and then the protons or the
// symbol when asked, or a symbol alone. Given the typed text, the phase, the element names and
// the nuclide table, it says what the dialog does next. Texts are code page 1252. No wx here.

#include "data/ElementNames.h"
#include "data/NuclideRecord.h"
#include "view/ViewTypes.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

// What the opener gives the dialog.
struct StandardSelectionInput {
    std::filesystem::path folder;  // the program folder
    bool english = true;
    bool selectNuclide = true;     // true: select a nuclide; false: the start of a decay chain
};

// What the dialog gives back: the chosen nuclide, always one of the nuclide table; nothing
// when cancelled.
struct StandardSelectionResult {
    std::optional<NuclideId> nuclide;
    bool operator==(const StandardSelectionResult&) const = default;
};

// Numbers typed (mass number, proton number) above this exist nowhere in the table; larger
// ones are refused instead of overflowing.
inline constexpr int kStandardEntryMaxNumber = 999;

enum class StandardPhase {
    FirstEntry,      // waiting for a nuclide, a mass number alone or a symbol alone
    ProtonsOrSymbol  // a mass number was taken; the protons or the symbol are awaited
};

struct StandardSelectionState {
    StandardPhase phase = StandardPhase::FirstEntry;
    int mass = 0;  // the mass number taken by the first entry
    bool operator==(const StandardSelectionState&) const = default;
};

enum class StandardStep {
    Found,       // close the dialog with `nuclide`
    AskProtons,  // show `prompt`, clear the entry line, wait for the second entry
    Message,     // show `message`, clear the entry line, stay in the phase
    Cleared      // show nothing, clear the entry line, stay in the phase
};

struct StandardEntryOutcome {
    StandardStep step = StandardStep::Message;
    NuclideId nuclide;             // Found
    std::string prompt;            // AskProtons
    std::string message;           // Message
    StandardSelectionState next;   // the state after the entry
    bool operator==(const StandardEntryOutcome&) const = default;
};

// The files an entry is checked against, read afresh for each entry.
struct StandardSelectionData {
    std::optional<ElementNames> names;  // the French name file; nothing when it cannot be read
    std::vector<NuclideRecord> table;   // the nuclide table; empty when it cannot be read
};

// Reads both files from the program folder; a file that cannot be read gives nothing to find.
StandardSelectionData ReadStandardSelectionData(const std::filesystem::path& folder);

// One entry. The entry is case-insensitive; the messages show it in lower case. Without the
// name file (`names` empty) nothing is said against the typing: a first entry just clears the
// line, and in the second phase (the file gone meanwhile) a symbol counts as the neutron's line,
// Z = 0, which the neutron rule turns into nitrogen at any mass number but 1.
StandardEntryOutcome InterpretStandardEntry(std::string_view typed, const StandardSelectionState& state,
                                            bool english, const std::optional<ElementNames>& names,
                                            std::span<const NuclideRecord> table);
// The same with the files read from the program folder.
StandardEntryOutcome InterpretStandardEntry(std::string_view typed, const StandardSelectionState& state,
                                            bool english, const std::filesystem::path& folder);

// --- lookups ---

// Code page 1252 text in lower case (ASCII and the accented capitals), whatever the locale.
std::string Cp1252LowerCased(std::string_view text);

// The Z of a symbol typed alone (lower case): the first line whose symbol, lower-cased, equals
// it; line 0 (the neutron) never answers, so "n" is nitrogen. Nothing for an empty symbol.
std::optional<int> FindSymbolAlone(const ElementNames& names, std::string_view lowerSymbol);
// The Z of a symbol after a mass number or in the second phase: as above, except that line 0
// may answer and a symbol whose first byte is a blank counts by its second byte alone.
std::optional<int> FindSymbolAfterMass(const ElementNames& names, std::string_view lowerSymbol);

// The ground-state record of (z, a): the first record with this Z and Z + N = a, the table
// being sorted by A; the scan stops at the first heavier record.
std::optional<NuclideRecord> FindGroundStateByMass(std::span<const NuclideRecord> table, int z, int a);

// A run of digits as a number, or nothing above kStandardEntryMaxNumber (or no digits).
std::optional<int> BoundedEntryNumber(std::string_view digits);

// --- texts ---

// "Select Nuclide" / "Selectionner Noyau", or "Decay Chains" / "Filiations".
std::string StandardSelectionCaption(bool english, bool selectNuclide);
// "Please enter the nuclide's name :" / "Entrez le nom du noyau :".
std::string StandardSelectionPrompt(bool english);
// "A=" + the digits typed + the request for the protons or the symbol.
std::string StandardSelectionProtonsPrompt(bool english, std::string_view massDigits);
// "Cancel" / "Annuler".
std::string StandardSelectionCancelText(bool english);
// The caption of the dialog's message boxes.
std::string StandardSelectionMessageCaption();

}  // namespace vtr
