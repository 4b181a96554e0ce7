#pragma once
// The texts that the regional chart writes into its cells, built from the text fields of a
// state (code page 1252 bytes, as stored). Pure functions: no file, no drawing.

#include <functional>
#include <string>
#include <string_view>

namespace vtr {

// "M " + value + " (" + uncertainty + ")"; empty when both fields are empty.
std::string RegionalMassLine(std::string_view massExcess, std::string_view uncertainty);

// "Eex " + value + " (" + uncertainty + ")"; an isomer marked "non-exist" without an
// uncertainty shows just "non-exist".
std::string RegionalExcitationLine(std::string_view energy, std::string_view uncertainty);

// Half-life value, a blank, its unit, then the spin and parity behind two blanks for a ground
// state and one blank for an isomer.
std::string RegionalHalfLifeLine(std::string_view value, std::string_view unit,
                                 std::string_view spinParity, bool groundState);

// The first two entries of the decay-mode field (its texts between '/'), the natural abundance
// left in the first entry as written. An entry that is not empty and does not end in '?' gets
// "%"; the second gets "..." when more entries follow it.
struct RegionalDecayLines {
    std::string first;
    std::string second;  // empty when the field holds one entry
};
RegionalDecayLines RegionalDecayModeLines(std::string_view decayModes);

// The decay value of the medium cells: the field up to its first blank or '/', with "%" when
// not empty and not ending in '?'.
std::string RegionalDecayValue(std::string_view decayModes);

// A complementary text as shown: the one-blank text counts as empty.
std::string RegionalComplementaryText(std::string_view text);

// Theoretical base: "Dev : %.2d keV" of the deviation first - second (at least two digits).
std::string RegionalDeviationLine(int firstMass, int secondMass);
// Theoretical base, large cells: "<theory> : <mass> keV".
std::string RegionalTheoryMassLine(std::string_view theory, int mass);

// Symbol and number texts of the cell heading: "A  " (two trailing blanks) and "  Z " / "  N ".
std::string RegionalMassNumberText(int a);
std::string RegionalNucleonNumberText(int zOrN);

// Field numbers (1..19) of the value line per display mode; 0 for modes that show a field built
// otherwise (decay mode, half-life) or none (complementary, unused modes).
int RegionalValueField(int displayMode);

// field(k) gives field k (1..19) of a state's text record, empty when missing.
using RegionalFieldReader = std::function<std::string(int)>;

// The value line of a cell of 74 to 170 pixels for display modes 0-5 and 10-13; empty for the
// other modes (the complementary and theoretical texts are built by their own functions).
std::string RegionalValueLine(int displayMode, const RegionalFieldReader& field);

}  // namespace vtr
