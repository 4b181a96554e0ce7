#include "control/StandardSelection.h"

#include "data/Ascii.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"

#include <charconv>
#include <system_error>

namespace vtr {

namespace {

// Nitrogen: its lower-cased symbol "n" is also the neutron's.
constexpr int kNitrogenZ = 7;
// After a mass number, "n" means the neutron only below this mass number.
constexpr int kLightestNitrogenTyped = 9;

char Cp1252Lower(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z')
        return static_cast<char>(b + 0x20);
    // Accented capitals 0xC0-0xDE (not 0xD7, the multiplication sign), and the four capitals
    // that code page 1252 places in 0x80-0x9F.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
        return static_cast<char>(b + 0x20);
    switch (b) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
    }
}

// The lower-cased key of a name line's symbol. A blank first byte counts only in the form used
// after a mass number, where the key is then the second byte alone.
std::string SymbolKey(ElementSymbol symbol, bool blankLeadSkipped)
{
    std::string key;
    if (blankLeadSkipped && symbol[0] == ' ') {
        if (symbol[1] != 0)
            key += symbol[1];
    } else {
        key = ElementSymbolText(symbol);
    }
    return Cp1252LowerCased(key);
}

std::optional<int> FindSymbol(const ElementNames& names, std::string_view lowerSymbol, int firstLine,
                              bool blankLeadSkipped)
{
    // An empty key (an empty or blank line) never matches: an empty entry is no symbol.
    if (lowerSymbol.empty())
        return std::nullopt;
    for (int z = firstLine; z < names.Count(); ++z)
        if (SymbolKey(names.SymbolBytes(z), blankLeadSkipped) == lowerSymbol)
            return z;
    return std::nullopt;
}

std::size_t LeadingDigitCount(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && IsAsciiDigit(text[n]))
        ++n;
    return n;
}

// The digits as "%d" shows their value, without overflowing for long runs: leading zeros go.
std::string DecimalText(std::string_view digits)
{
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return std::string(digits);
}

std::string SymbolMessage(bool english, std::string_view symbol)
{
    return english ? "The symbol " + std::string(symbol) + " does not exist !"
                   : "Le symbole " + std::string(symbol) + " n'existe pas !";
}

std::string UnknownNuclideMessage(bool english, std::string_view massText, std::string_view symbol)
{
    const std::string label = std::string(massText) + std::string(symbol);
    return english ? "The nuclide " + label + " is unknown..."
                   : "Le nucl\xE9ide " + label + " est inconnu...";
}

std::string NoSuchNuclideMessage(bool english)
{
    return english ? "This nuclide does not exist..." : "Ce noyau n'existe pas...";
}

StandardEntryOutcome Message(std::string text, const StandardSelectionState& state)
{
    StandardEntryOutcome out;
    out.step = StandardStep::Message;
    out.message = std::move(text);
    out.next = state;
    return out;
}

// Nothing said: the line is cleared and the phase stays.
StandardEntryOutcome Cleared(const StandardSelectionState& state)
{
    StandardEntryOutcome out;
    out.step = StandardStep::Cleared;
    out.next = state;
    return out;
}

StandardEntryOutcome Found(const NuclideRecord& record, const StandardSelectionState& state)
{
    StandardEntryOutcome out;
    out.step = StandardStep::Found;
    out.nuclide = NuclideId{record.Z(), record.N()};
    out.next = state;
    return out;
}

StandardEntryOutcome FirstEntry(const std::string& entry, const StandardSelectionState& state,
                                bool english, const std::optional<ElementNames>& names,
                                std::span<const NuclideRecord> table)
{
    // Without the name file the first entry is not read at all: the typing is not at fault,
    // so nothing is said against it.
    if (!names)
        return Cleared(state);
    const std::size_t digitCount = LeadingDigitCount(entry);
    if (digitCount == 0) {
        // A symbol alone: the element's reference isotope from its name line, which must be
        // in the table like every nuclide the dialog hands back.
        const std::optional<int> z = FindSymbolAlone(*names, entry);
        if (!z)
            return Message(SymbolMessage(english, entry), state);
        const int a = names->MassNumber(*z);
        if (std::optional<NuclideRecord> r = FindGroundStateByMass(table, *z, a))
            return Found(*r, state);
        return Message(UnknownNuclideMessage(english, std::to_string(a), entry), state);
    }

    const std::string_view digits = std::string_view(entry).substr(0, digitCount);
    std::string_view rest = std::string_view(entry).substr(digitCount);
    while (!rest.empty() && IsCSpace(rest.front()))
        rest.remove_prefix(1);
    const std::optional<int> mass = BoundedEntryNumber(digits);

    if (rest.empty()) {
        // A mass number alone: ask for the protons or the symbol.
        if (!mass)
            return Message(NoSuchNuclideMessage(english), state);
        StandardEntryOutcome out;
        out.step = StandardStep::AskProtons;
        out.prompt = StandardSelectionProtonsPrompt(english, digits);
        out.next = StandardSelectionState{StandardPhase::ProtonsOrSymbol, *mass};
        return out;
    }

    std::optional<int> z = FindSymbolAfterMass(*names, rest);
    if (!z)
        return Message(SymbolMessage(english, rest), state);
    if (mass) {
        if (*z == 0 && *mass >= kLightestNitrogenTyped)
            z = kNitrogenZ;
        if (std::optional<NuclideRecord> r = FindGroundStateByMass(table, *z, *mass))
            return Found(*r, state);
    }
    return Message(UnknownNuclideMessage(english, DecimalText(digits), rest), state);
}

// The neutron's record: Z 0 among the records of the table's first mass number, which need not
// come first (hydrogen may stand before it). Nothing when the table does not begin with it.
std::optional<NuclideRecord> TableNeutron(std::span<const NuclideRecord> table)
{
    for (const NuclideRecord& r : table) {
        if (r.A() != table.front().A())
            break;
        if (r.Z() == 0)
            return r;
    }
    return std::nullopt;
}

StandardEntryOutcome SecondEntry(const std::string& entry, const StandardSelectionState& state,
                                 bool english, const std::optional<ElementNames>& names,
                                 std::span<const NuclideRecord> table)
{
    std::optional<int> z;
    if (const std::size_t digitCount = LeadingDigitCount(entry); digitCount > 0)
        z = BoundedEntryNumber(std::string_view(entry).substr(0, digitCount));  // the rest is ignored
    else
        z = names ? FindSymbolAfterMass(*names, entry) : std::optional<int>(0);  // no names: the neutron's line

    if (z) {
        // The neutron's Z with a mass number other than the neutron's means nitrogen.
        const std::optional<NuclideRecord> neutron = TableNeutron(table);
        if (*z == 0 && neutron && neutron->A() != state.mass)
            z = kNitrogenZ;
        if (std::optional<NuclideRecord> r = FindGroundStateByMass(table, *z, state.mass))
            return Found(*r, state);
    }
    // The phase and the mass number stay: other protons or another symbol may follow.
    return Message(NoSuchNuclideMessage(english), state);
}

}  // namespace

std::string Cp1252LowerCased(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = Cp1252Lower(c);
    return out;
}

std::optional<int> FindSymbolAlone(const ElementNames& names, std::string_view lowerSymbol)
{
    return FindSymbol(names, lowerSymbol, 1, false);
}

std::optional<int> FindSymbolAfterMass(const ElementNames& names, std::string_view lowerSymbol)
{
    return FindSymbol(names, lowerSymbol, 0, true);
}

std::optional<NuclideRecord> FindGroundStateByMass(std::span<const NuclideRecord> table, int z, int a)
{
    for (const NuclideRecord& r : table) {
        if (r.Z() == z && r.A() == a)
            return r;
        if (r.A() > a)
            break;
    }
    return std::nullopt;
}

std::optional<int> BoundedEntryNumber(std::string_view digits)
{
    if (digits.empty() || !AllAsciiDigits(digits))
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || value > kStandardEntryMaxNumber)
        return std::nullopt;
    return value;
}

StandardSelectionData ReadStandardSelectionData(const std::filesystem::path& folder)
{
    StandardSelectionData data;
    if (Result<ElementNames> names = ReadElementNameFile(ResolveDataPath(folder, kFrenchElementNamesPath)))
        data.names = std::move(*names);
    if (Result<std::vector<NuclideRecord>> table = ReadNuclideTable(ResolveDataPath(folder, kNuclideTablePath)))
        data.table = std::move(*table);
    return data;
}

StandardEntryOutcome InterpretStandardEntry(std::string_view typed, const StandardSelectionState& state,
                                            bool english, const std::optional<ElementNames>& names,
                                            std::span<const NuclideRecord> table)
{
    const std::string entry = Cp1252LowerCased(typed);
    if (state.phase == StandardPhase::FirstEntry)
        return FirstEntry(entry, state, english, names, table);
    return SecondEntry(entry, state, english, names, table);
}

StandardEntryOutcome InterpretStandardEntry(std::string_view typed, const StandardSelectionState& state,
                                            bool english, const std::filesystem::path& folder)
{
    const StandardSelectionData data = ReadStandardSelectionData(folder);
    return InterpretStandardEntry(typed, state, english, data.names, data.table);
}

std::string StandardSelectionCaption(bool english, bool selectNuclide)
{
    if (selectNuclide)
        return english ? "Select Nuclide" : "Selectionner Noyau";
    return english ? "Decay Chains" : "Filiations";
}

std::string StandardSelectionPrompt(bool english)
{
    return english ? "Please enter the nuclide's name :" : "Entrez le nom du noyau :";
}

std::string StandardSelectionProtonsPrompt(bool english, std::string_view massDigits)
{
    return "A=" + std::string(massDigits) +
           (english ? "\tPlease enter the number of protons\nor the chemical symbol :"
                    : "\tEntrez le nombre de protons\nou le symbole chimique :");
}

std::string StandardSelectionCancelText(bool english)
{
    return english ? "Cancel" : "Annuler";
}

std::string StandardSelectionMessageCaption()
{
    return "Vantrel";
}

}  // namespace vtr
