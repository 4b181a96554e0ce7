/*
 * Translates an English error detail into French by cutting it at each ": ", translating the
 * clauses one at a time and joining them with " : ". Each clause is compared with a table of
 * regular expressions, compiled once on first use, and the numbers it holds are carried over into
 * the French wording. A clause that matches no entry stays in English, so a detail may come out
 * partly translated but loses nothing. The French is in code page 1252 bytes.
 */
#include "control/DataDetailFrench.h"

#include <regex>
#include <vector>

namespace vtr {

namespace {

// One clause as the readers write it, and its French ($1, $2... are the numbers it holds).
struct ClauseWording {
    // Parentheses that belong to the text are escaped; the plain ones capture the numbers, counted
    // from the left. The wording must equal the reader's message character for character, so a
    // message changed there needs the same change here, or it appears in English.
    const char* english;  // a whole clause, as a regular expression
    // No digit may directly follow a placeholder: "$1" and then "0" would be read as group 10.
    // Literals are split after an escape such as \xE9 when the next letter is a hexadecimal digit,
    // which the escape would otherwise swallow.
    const char* french;
};

// Places, then reasons; numbers may be negative in damaged files.
constexpr ClauseWording kClauses[] = {
    {R"(record (-?\d+))", "enregistrement $1"},
    {R"(entry for A = (-?\d+))", "entr\xE9" "e de A = $1"},
    {R"(entry (-?\d+))", "entr\xE9" "e $1"},
    {R"(byte (-?\d+))", "octet $1"},
    {R"(line (-?\d+))", "ligne $1"},

    // The nuclide table and its index.
    {R"(the file is empty)", "le fichier est vide"},
    {R"(it holds no nuclide)", "il ne contient aucun noyau"},
    {R"(it holds no entry)", "il ne contient aucune entr\xE9" "e"},
    {R"(its size, (\d+) bytes, is not a whole number of (\d+)-byte records)",
     "sa taille, $1 octets, n'est pas un nombre entier d'enregistrements de $2 octets"},
    {R"(its size, (\d+) bytes, is not a whole number of (\d+)-byte entries)",
     "sa taille, $1 octets, n'est pas un nombre entier d'entr\xE9" "es de $2 octets"},
    {R"(its size, (\d+) bytes, is larger than any nuclide table \(at most (\d+) bytes\))",
     "sa taille, $1 octets, d\xE9passe celle de toute table des noyaux (au plus $2 octets)"},
    {R"(its size, (\d+) bytes, is larger than any index of the nuclide table \(at most (\d+) bytes\))",
     "sa taille, $1 octets, d\xE9passe celle de tout index de la table des noyaux (au plus $2 octets)"},
    {R"(proton number Z = (-?\d+) is out of range \(0 to (\d+)\))",
     "le nombre de protons Z = $1 sort des limites (0 \xE0 $2)"},
    {R"(Z = 0 and N = 0 is no nuclide)", "Z = 0 et N = 0 ne font pas un noyau"},
    {R"(state (\d+) of Z = (-?\d+), N = (\d+) is neither a ground state \(0\) nor an isomer \(1 or 2\))",
     "l'\xE9tat $1 de Z = $2, N = $3 n'est ni un \xE9tat fondamental (0) ni un isom\xE8re (1 ou 2)"},
    {R"(isomer (\d+) of Z = (-?\d+), N = (\d+) does not follow its ground state)",
     "l'isom\xE8re $1 de Z = $2, N = $3 ne suit pas son \xE9tat fondamental"},
    {R"(mass number (-?\d+) comes after mass number (-?\d+))",
     "le nombre de masse $1 vient apr\xE8s le nombre de masse $2"},
    {R"(Z = (-?\d+) comes after Z = (-?\d+) within mass number (-?\d+))",
     "Z = $1 vient apr\xE8s Z = $2 pour le nombre de masse $3"},
    {R"(the records are not sorted by A, then Z)", "les enregistrements ne sont pas tri\xE9s par A, puis par Z"},
    {R"(the records are not sorted by A)", "les enregistrements ne sont pas tri\xE9s par A"},
    {R"(the records of Z = (-?\d+), N = (\d+) do not follow each other)",
     "les enregistrements de Z = $1, N = $2 ne se suivent pas"},
    {R"(a second ground state of Z = (-?\d+), N = (\d+))", "un second \xE9tat fondamental de Z = $1, N = $2"},
    {R"(isomer (\d+) of Z = (-?\d+), N = (\d+) is given twice)",
     "l'isom\xE8re $1 de Z = $2, N = $3 figure deux fois"},
    {R"(isomer (\d+) of Z = (-?\d+), N = (\d+) comes after isomer (\d+))",
     "l'isom\xE8re $1 de Z = $2, N = $3 vient apr\xE8s l'isom\xE8re $4"},
    {R"(the states of a nuclide are not in order)", "les \xE9tats d'un noyau ne sont pas dans l'ordre"},
    {R"(isomer (\d+) of Z = (-?\d+), N = (\d+) comes without isomer (\d+))",
     "l'isom\xE8re $1 de Z = $2, N = $3 vient sans l'isom\xE8re $4"},
    {R"(record index (-?\d+) is outside the nuclide table \(0 to (\d+)\))",
     "l'indice d'enregistrement $1 est hors de la table des noyaux (0 \xE0 $2)"},
    {R"(record index (-?\d+) is smaller than the entry before it \((-?\d+)\))",
     "l'indice d'enregistrement $1 est plus petit que l'entr\xE9" "e qui le pr\xE9" "c\xE8" "de ($2)"},
    {R"(the entries are not ascending)", "les entr\xE9" "es ne sont pas croissantes"},
    {R"(record index (-?\d+) lies past record (\d+), the first of mass number (\d+) or more)",
     "l'indice d'enregistrement $1 d\xE9passe l'enregistrement $2, le premier de nombre de masse $3 ou plus"},
    {R"(the index does not belong to this nuclide table)", "l'index n'appartient pas \xE0 cette table des noyaux"},

    // Reading any file.
    {R"(cannot open)", "ouverture impossible"},
    {R"(cannot open the file)", "le fichier ne peut \xEAtre ouvert"},
    {R"(read failed)", "la lecture a \xE9" "chou\xE9"},
    {R"(read error)", "erreur de lecture"},
    {R"(not a readable file)", "ce n'est pas un fichier lisible"},
    {R"(not a regular file)", "ce n'est pas un fichier ordinaire"},
    {R"(cannot read its size)", "sa taille ne peut \xEAtre lue"},
    {R"(file too large \(more than (\d+) bytes\))", "fichier trop grand (plus de $1 octets)"},

    // The element-name files.
    {R"(is a folder, not an element-name file)", "c'est un dossier, pas un fichier de noms d'\xE9l\xE9ments"},
    {R"(more than (\d+) elements)", "plus de $1 \xE9l\xE9ments"},
    {R"(empty symbol)", "symbole vide"},
    {R"(mass number not of three digits)", "nombre de masse qui n'a pas trois chiffres"},
    {R"(name holds a line break)", "le nom contient un saut de ligne"},
    {R"(it names no element)", "il ne nomme aucun \xE9l\xE9ment"},
    {R"(the symbol of Z = (\d+) is not a chemical symbol)", "le symbole de Z = $1 n'est pas un symbole chimique"},

    // The version file.
    {R"(the file ends before the version date)", "le fichier s'arr\xEAte avant la date de version"},
    {R"(a version date token is longer than (\d+) bytes)", "un \xE9l\xE9ment de la date de version d\xE9passe $1 octets"},
    {R"(the version date lacks its day, month or year)",
     "il manque \xE0 la date de version son jour, son mois ou son ann\xE9" "e"},
};

// A table entry ready for matching; building a regex is costly, so it is done once and not for
// each message.
struct CompiledClause {
    std::regex english;
    std::string french;
};

const std::vector<CompiledClause>& Clauses()
{
    // A function-local static is initialised on the first call, once even if several threads
    // arrive together, and is only read afterwards. A malformed pattern in the table would
    // therefore throw std::regex_error at the first translation, not at program start.
    static const std::vector<CompiledClause> compiled = [] {
        std::vector<CompiledClause> out;
        for (const ClauseWording& c : kClauses)
            out.push_back({std::regex(c.english), c.french});
        return out;
    }();
    return compiled;
}

// Tries the entries in table order and formats the first match: "record -3" becomes
// "enregistrement -3".
std::string FrenchClause(const std::string& clause)
{
    // The match holds iterators into clause, so it is valid only while that string lives; the
    // French text is built before returning.
    std::smatch match;
    for (const CompiledClause& c : Clauses())
        if (std::regex_match(clause, match, c.english))
            return match.format(c.french);
    return clause;
}

}  // namespace

// For example, "record 5: the entries are not ascending" is cut into two clauses and gives
// "enregistrement 5 : les entrées ne sont pas croissantes".
std::string FrenchDataDetail(std::string_view englishDetail)
{
    // The space is part of the separator, so a colon without one stays inside its clause. No
    // pattern in the table contains this pair; one that did could never match, since the text is
    // cut there first.
    constexpr std::string_view kJoin = ": ";
    std::string french;
    // Ends because each pass either returns or removes at least the two separator characters. An
    // empty detail matches no pattern and gives an empty string.
    for (;;) {
        const std::size_t at = englishDetail.find(kJoin);
        // Without a further separator, at is npos and substr takes the whole remainder as the last
        // clause.
        french += FrenchClause(std::string(englishDetail.substr(0, at)));
        if (at == std::string_view::npos)
            return french;
        french += " : ";
        // Only this function's own view is shortened; the caller's text is untouched.
        englishDetail.remove_prefix(at + kJoin.size());
    }
}

}  // namespace vtr
