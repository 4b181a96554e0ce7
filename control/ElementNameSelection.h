#pragma once
// Selection of a nuclide by its element's name, for users who know no symbols: the names that
// begin with a chosen letter, the sixteen sample names, an element's proton number from its
// name, and the element's ground states from the nuclide table as mass numbers. Plain values
// only; the educational selection dialogs show them. Names are code page 1252.

#include "data/ElementNames.h"
#include "data/NuclideRecord.h"
#include "view/ViewTypes.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

// Name buttons of the selection dialog; names beyond these are not shown.
inline constexpr int kNameButtonCount = 16;
// Entries of the letter list: "A" to "Z", then the names without a letter.
inline constexpr int kLetterListCount = 27;
inline constexpr int kUnnamedLetterIndex = 26;
// A name in parentheses counts for the unnamed entry when its number is at most this.
inline constexpr int kHighestUnnamedNumber = 118;

// The element-name file of a language, relative to the program folder.
std::string_view ElementNameFileFor(bool english);

// The texts of the letter list: "A" to "Z", then "Unnamed" (French "Sans Nom").
std::vector<std::string> LetterListEntries(bool english);

// The first character a letter-list index asks for: 'a' + index for 0..25, '(' for the last
// entry; nothing outside the list.
std::optional<char> WantedInitial(int letterIndex);

// The first byte of a name reduced for the letter match: ASCII letters in lower case, accented
// Latin letters of code page 1252 as their base letter in lower case ("\xC9tain" begins with
// 'e'), any other byte as it is.
char NameInitial(unsigned char firstByte);

struct NamedElement {
    int z = 0;
    std::string name;  // code page 1252

    bool operator==(const NamedElement&) const = default;
};

// Every element whose name begins with the wanted character, in order of Z. For '(' a name
// counts only when the number after the parenthesis (leading blanks and a sign allowed; no
// digits read as 0) is at most kHighestUnnamedNumber.
std::vector<NamedElement> ElementsByInitial(const ElementNames& names, char wanted);

// What the name buttons show after a letter was chosen.
struct LetterFill {
    std::vector<std::string> names;  // the first kNameButtonCount matching names, in order of Z
    std::size_t matched = 0;         // every matching name, shown or not
    std::string message;             // empty when a name matched; else the no-name message
    bool operator==(const LetterFill&) const = default;
};

// The fill for a letter-list index from the language's name file in the program folder.
// Nothing when the index is outside the list or the file cannot be read: the buttons keep
// what they show.
std::optional<LetterFill> FillForLetter(const std::filesystem::path& programFolder, bool english,
                                        int letterIndex);
LetterFill FillForLetter(const ElementNames& names, bool english, char wanted);

// "No nuclide name begins with the letter X." (French "Il n'existe pas de noyau dont le nom
// commence par X."), the wanted character in upper case.
std::string NoNameMessage(bool english, char wanted);

// The sixteen sample elements in the alphabetic order of the language.
const std::array<std::string_view, kNameButtonCount>& SampleElementNames(bool english);

// Equality of two names without regard to case (ASCII and the accented letters of code page
// 1252).
bool NamesEqualNoCase(std::string_view a, std::string_view b);

// The Z of the first line whose name equals the given one without regard to case; nothing for
// an empty name or a name that no line holds.
std::optional<int> FindElementByName(const ElementNames& names, std::string_view name);

// Ground-state mass numbers of element z, increasing, each once.
std::vector<int> GroundStateMassNumbers(const std::vector<NuclideRecord>& table, int z);

// The same from the program folder's nuclide table; empty when it cannot be read.
std::vector<int> ReadGroundStateMassNumbers(const std::filesystem::path& programFolder, int z);

// A mass number as the isotope list shows it: at least three digits, leading zeros ("007").
std::string MassNumberText(int massNumber);

// The nuclide of entry index of an element's mass-number list; nothing outside the list.
std::optional<NuclideId> IsotopeAt(int z, const std::vector<int>& massNumbers, int index);

// The Z of a name in the language's name file of the program folder; nothing when the file
// cannot be read or holds no such name, never a made-up Z.
std::optional<int> LookUpElementZ(const std::filesystem::path& programFolder, bool english,
                                  std::string_view name);

}  // namespace vtr
