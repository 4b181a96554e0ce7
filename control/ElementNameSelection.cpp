/*
 * Finds elements by the first letter of their name or by the whole name, and lists the isotopes of
 * an element. A position in the letter list becomes a wanted initial, the initial a set of names
 * for the buttons, a name its Z, and a Z a list of mass numbers from which IsotopeAt forms the
 * nuclide. The functions that take the program folder read the file and pass the contents to those
 * that work on data in memory. Nothing is cached, so each such call reads its file again.
 */
#include "control/ElementNameSelection.h"

#include "data/DataPath.h"
#include "data/NuclideTable.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace vtr {

namespace {

// Base letters of the code page 1252 bytes 0xC0..0xFF in lower case; 0 where the byte is no
// accented letter (multiplication and division signs, thorn).
constexpr char kAccentedBase[64] = {
    'a', 'a', 'a', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // C0-CF
    'd', 'n', 'o', 'o', 'o', 'o', 'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   's',  // D0-DF
    'a', 'a', 'a', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // E0-EF
    'd', 'n', 'o', 'o', 'o', 'o', 'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   'y',  // F0-FF
};

// One byte in lower case: ASCII letters and the cp1252 capitals that have a small letter.
unsigned char LowerCp1252(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c - 'A' + 'a');
    // In this range a capital lies 0x20 below its small letter: 0xC9 becomes 0xE9. 0xD7 is the
    // multiplication sign and is left out, or it would turn into the division sign 0xF7.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    // These four lie outside the accented block and do not follow the 0x20 rule, so each is paired
    // by hand.
    switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE ligature
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
    }
}

// The number after the opening parenthesis read as the C library's text-to-integer
// conversion does (blanks, a sign, digits; none read as 0), without its overflow: a number out
// of range is reported as such.
std::optional<long long> NumberAfterParenthesis(std::string_view text)
{
    std::size_t i = 0;
    // The range from tab to carriage return takes in line feed, vertical tab and form feed, the
    // blanks the C conversion skips.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::size_t digitsEnd = i;
    while (digitsEnd < text.size() && text[digitsEnd] >= '0' && text[digitsEnd] <= '9')
        ++digitsEnd;
    // No digit gives 0, not a failure, so a parenthesis followed by plain text counts as number 0.
    if (digitsEnd == i)
        return 0;
    long long value = 0;
    // Only the digits are handed over, because from_chars does not accept a plus sign. A number
    // too large for long long, such as twenty nines, sets ec and gives an empty result.
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + digitsEnd, value);
    if (ec != std::errc() || end != text.data() + digitsEnd)
        return std::nullopt;
    // The value is not negative here, so changing its sign cannot overflow.
    return negative ? -value : value;
}

bool CountsForInitial(std::string_view name, char wanted)
{
    // The empty test must come first, since front() needs at least one character.
    if (name.empty() || NameInitial(static_cast<unsigned char>(name.front())) != wanted)
        return false;
    if (wanted != '(')
        return true;
    // Reading stops at the first character that is no digit: "(113)" is passed on as "113)" and
    // gives 113. A name whose number is out of range or above kHighestUnnamedNumber is not listed.
    std::optional<long long> number = NumberAfterParenthesis(name.substr(1));
    return number && *number <= kHighestUnnamedNumber;
}

// The reason for a failed read is dropped here; callers learn only that there are no names.
std::optional<ElementNames> ReadNames(const std::filesystem::path& programFolder, bool english)
{
    Result<ElementNames> names =
        ReadElementNameFile(ResolveDataPath(programFolder, ElementNameFileFor(english)));
    if (!names)
        return std::nullopt;
    return std::move(*names);
}

}  // namespace

std::string_view ElementNameFileFor(bool english)
{
    return english ? kEnglishElementNamesPath : kFrenchElementNamesPath;
}

// The order of the entries is the letterIndex that WantedInitial takes: 0 to 25 for the letters,
// then the unnamed elements.
std::vector<std::string> LetterListEntries(bool english)
{
    std::vector<std::string> entries;
    entries.reserve(kLetterListCount);
    for (char c = 'A'; c <= 'Z'; ++c)
        entries.emplace_back(1, c);
    entries.emplace_back(english ? "Unnamed" : "Sans Nom");
    return entries;
}

// Letters come back in lower case because NameInitial gives them so and the two are compared
// directly. Index 2 gives 'c'; the last entry gives the parenthesis that unnamed elements begin
// with.
std::optional<char> WantedInitial(int letterIndex)
{
    if (letterIndex >= 0 && letterIndex < 26)
        return static_cast<char>('a' + letterIndex);
    if (letterIndex == kUnnamedLetterIndex)
        return '(';
    return std::nullopt;
}

// Accents are removed, so a name beginning with 0xC9, E acute, is listed under 'e': 0xC9 - 0xC0 =
// 9, and entry 9 of the table is 'e'.
char NameInitial(unsigned char firstByte)
{
    if (firstByte >= 0xC0) {
        const char base = kAccentedBase[firstByte - 0xC0];
        // A byte that is no accented letter is returned unchanged and so matches none of the 26
        // letters.
        return base != 0 ? base : static_cast<char>(firstByte);
    }
    switch (firstByte) {
    case 0x8A: case 0x9A: return 's';
    case 0x8C: case 0x9C: return 'o';
    case 0x8E: case 0x9E: return 'z';
    case 0x9F: return 'y';
    default: return static_cast<char>(LowerCp1252(firstByte));
    }
}

std::vector<NamedElement> ElementsByInitial(const ElementNames& names, char wanted)
{
    std::vector<NamedElement> found;
    for (int z = 0; z < names.Count(); ++z) {
        const std::string& name = names.Name(z);
        if (CountsForInitial(name, wanted))
            found.push_back(NamedElement{z, name});
    }
    return found;
}

std::string NoNameMessage(bool english, char wanted)
{
    std::string text = english ? "No nuclide name begins with the letter "
                               : "Il n'existe pas de noyau dont le nom commence par ";
    // The initial is kept in lower case but shown as a capital; the parenthesis is shown as it is.
    text += (wanted >= 'a' && wanted <= 'z') ? static_cast<char>(wanted - 'a' + 'A') : wanted;
    text += '.';
    return text;
}

LetterFill FillForLetter(const ElementNames& names, bool english, char wanted)
{
    LetterFill fill;
    const std::vector<NamedElement> found = ElementsByInitial(names, wanted);
    // Counts all matches, while names holds no more than there are buttons; a matched larger than
    // names.size() shows that some were left out.
    fill.matched = found.size();
    for (std::size_t i = 0; i < found.size() && i < static_cast<std::size_t>(kNameButtonCount); ++i)
        fill.names.push_back(found[i].name);
    if (found.empty())
        fill.message = NoNameMessage(english, wanted);
    return fill;
}

std::optional<LetterFill> FillForLetter(const std::filesystem::path& programFolder, bool english,
                                        int letterIndex)
{
    // The index is checked before the file is read. An empty result means a bad index or an
    // unreadable file; a letter without names gives a fill that holds a message instead.
    const std::optional<char> wanted = WantedInitial(letterIndex);
    if (!wanted)
        return std::nullopt;
    std::optional<ElementNames> names = ReadNames(programFolder, english);
    if (!names)
        return std::nullopt;
    return FillForLetter(*names, english, *wanted);
}

// The arrays are static, so the returned reference stays valid after the call. Each is in the
// alphabetical order of its own language, so the same position does not mean the same element:
// position 6 is Gold in one and Cuivre in the other.
const std::array<std::string_view, kNameButtonCount>& SampleElementNames(bool english)
{
    static const std::array<std::string_view, kNameButtonCount> kEnglish = {
        "Calcium", "Carbon", "Chlorine", "Chromium", "Copper", "Fluorine", "Gold",   "Iodine",
        "Iron",    "Lead",   "Neon",     "Nitrogen", "Oxygen", "Radium",  "Silver", "Uranium"};
    static const std::array<std::string_view, kNameButtonCount> kFrench = {
        "Argent", "Azote", "Calcium", "Carbone",   "Chlore", "Chrome", "Cuivre", "Fer",
        "Fluor",  "Iode",  "N\xE9on", "Or", "Oxyg\xE8ne", "Plomb",  "Radium", "Uranium"};
    return english ? kEnglish : kFrench;
}

bool NamesEqualNoCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. Only case is ignored, not accents: a name with e acute matches its capital form
    // but not one with a plain e, although NameInitial treats the two alike.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerCp1252(static_cast<unsigned char>(x)) ==
                      LowerCp1252(static_cast<unsigned char>(y));
           });
}

std::optional<int> FindElementByName(const ElementNames& names, std::string_view name)
{
    // Without this test an empty text would match the first line that has an empty name.
    if (name.empty())
        return std::nullopt;
    for (int z = 0; z < names.Count(); ++z)
        if (NamesEqualNoCase(names.Name(z), name))
            return z;
    return std::nullopt;
}

// An unreadable file and an unknown name give the same empty result. The name must be in the
// language of the file chosen by english.
std::optional<int> LookUpElementZ(const std::filesystem::path& programFolder, bool english,
                                  std::string_view name)
{
    std::optional<ElementNames> names = ReadNames(programFolder, english);
    if (!names)
        return std::nullopt;
    return FindElementByName(*names, name);
}

std::vector<int> GroundStateMassNumbers(const std::vector<NuclideRecord>& table, int z)
{
    std::vector<int> masses;
    for (const NuclideRecord& r : table)
        if (r.Z() == z && r.IsGroundState())
            masses.push_back(r.A());
    // The table is sorted by A already; sorting keeps the list in order whatever the file holds.
    std::sort(masses.begin(), masses.end());
    // std::unique removes only equal neighbours, so it depends on the sort above: 12, 13, 12 is
    // sorted to 12, 12, 13 and becomes 12, 13.
    masses.erase(std::unique(masses.begin(), masses.end()), masses.end());
    return masses;
}

// An unreadable table gives an empty list, the same as an element without a ground state in the
// table.
std::vector<int> ReadGroundStateMassNumbers(const std::filesystem::path& programFolder, int z)
{
    Result<std::vector<NuclideRecord>> table =
        ReadNuclideTable(ResolveDataPath(programFolder, kNuclideTablePath));
    if (!table)
        return {};
    return GroundStateMassNumbers(*table, z);
}

std::string MassNumberText(int massNumber)
{
    char text[16];
    // Pads with zeros to three digits: 4 gives "004" and 238 stays "238".
    std::snprintf(text, sizeof text, "%.3d", massNumber);
    return text;
}

std::optional<NuclideId> IsotopeAt(int z, const std::vector<int>& massNumbers, int index)
{
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= massNumbers.size())
        return std::nullopt;
    // The identifier takes the neutron number, not the mass number: for Z = 6 and masses 12, 13,
    // 14, index 1 gives 13 - 6 = 7.
    return NuclideId{z, massNumbers[static_cast<std::size_t>(index)] - z};
}

}  // namespace vtr
