/*
 * Builds the start-up message about the program's data, in English and in French.
 * FindDataFileProblems first tests the folder itself and stops at one entry if that fails;
 * otherwise the Check functions run in turn on the files and append to one shared vector, each
 * call adding at most one problem. The small builders at the top turn a DataError or a ready text
 * into an entry with both wordings. DataFolderProblem then joins the entries, in the order they
 * were added, into the two halves of one text.
 */
#include "control/DataFolderCheck.h"

#include "control/DataDetailFrench.h"
#include "data/Cp1252.h"
#include "data/DataPath.h"
#include "data/ElementNames.h"
#include "data/FatIndex.h"
#include "data/NuclideTable.h"
#include "data/TableCheck.h"
#include "data/VersionDate.h"

#include <climits>
#include <system_error>
#include <variant>

namespace vtr {

namespace {

// The ": " put between place and reason is the clause mark FrenchDataDetail splits on, so it must
// stay as it is. Without a place the reason stands alone, with no leading colon.
std::string Detail(const DataError& error)
{
    std::string detail = error.where.empty() ? error.why : error.where + ": " + error.why;
    return Utf8ToCp1252(detail);
}

DataFileProblem Missing(std::string_view file)
{
    return {std::string(file), "missing", "absent"};
}

// The detail is converted to code page 1252 once, before it goes into either half, because
// FrenchDataDetail works on texts in that code page.
DataFileProblem Unreadable(std::string_view file, const DataError& error)
{
    const std::string detail = Detail(error);
    return {std::string(file), "cannot be read (" + detail + ")",
            "illisible (" + FrenchDataDetail(detail) + ")"};
}

// The French half comes from FrenchDataDetail, so a clause its table does not know appears there
// unchanged. The overload below takes both wordings from the caller and translates nothing.
DataFileProblem Damaged(std::string_view file, const std::string& detail)
{
    return {std::string(file), "damaged: " + detail, "endommag\xE9 : " + FrenchDataDetail(detail)};
}

DataFileProblem Damaged(std::string_view file, const std::string& english, const std::string& french)
{
    return {std::string(file), "damaged: " + english, "endommag\xE9 : " + french};
}

// The error-code overload reports failure through ec instead of throwing. A path whose query fails
// therefore counts as absent.
bool Exists(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Table and index are read together, but the result names one culprit, so a single entry is added
// even if both have something wrong.
void CheckTables(const std::filesystem::path& folder, std::vector<DataFileProblem>& problems)
{
    const std::filesystem::path table = ResolveDataPath(folder, kNuclideTablePath);
    const std::filesystem::path fat = ResolveDataPath(folder, kFatIndexPath);
    if (!Exists(table)) {
        problems.push_back(Missing(kNuclideTablePath));
        return;
    }
    const auto checked = ReadCheckedTables(table, fat);
    // The variant holds a TableProblem only when the check failed; a null pointer here means both
    // tables were accepted.
    const auto* problem = std::get_if<TableProblem>(&checked);
    if (problem == nullptr)
        return;
    const bool isTable = problem->table == TableProblem::Table::NuclideTable;
    const std::string_view file = isTable ? kNuclideTablePath : kFatIndexPath;
    // The index is not looked for before the read. Only when the read blames it does this test
    // tell an absent index from one that is there but cannot be read.
    if (!isTable && !Exists(fat))
        problems.push_back(Missing(file));
    else if (problem->kind == TableProblem::Kind::Unreadable)
        problems.push_back(Unreadable(file, problem->error));
    else
        problems.push_back(Damaged(file, Detail(problem->error)));
}

// A symbol reads "H" or "He": an upper-case letter, then a lower-case one or nothing.
bool SoundSymbol(ElementSymbol s)
{
    // The second byte of a one-letter symbol may be 0 or a blank. "H" and "He" pass; "HE", "h" and
    // "1H" do not.
    const bool first = s[0] >= 'A' && s[0] <= 'Z';
    const bool second = s[1] == 0 || s[1] == ' ' || (s[1] >= 'a' && s[1] <= 'z');
    return first && second;
}

// The tests run from the coarsest to the finest and the first failure returns, so one broken file
// gives one entry, not a string of consequences.
void CheckNames(const std::filesystem::path& folder, std::string_view file,
                std::vector<DataFileProblem>& problems)
{
    const std::filesystem::path path = ResolveDataPath(folder, file);
    if (!Exists(path)) {
        problems.push_back(Missing(file));
        return;
    }
    const Result<ElementNames> names = ReadElementNameFile(path);
    if (!names) {
        problems.push_back(Unreadable(file, names.error()));
        return;
    }
    // Line 0 is the neutron; the elements follow from hydrogen on.
    if (names->Count() < 2) {
        problems.push_back(Damaged(file, "it names no element"));
        return;
    }
    // Whole lines first, in file order; a line the file breaks off in is named below.
    const int whole = names->LastLineCut() ? names->Count() - 1 : names->Count();
    // Starts at 1 because the neutron's line has no chemical symbol to test. The cut line is left
    // out, since its symbol may be incomplete for that reason alone.
    for (int z = 1; z < whole; ++z) {
        const ElementSymbol s = names->SymbolBytes(z);
        // Up to kLastElementZ an empty symbol is not let through here: it goes on to SoundSymbol,
        // which rejects it. Beyond that, the first empty line ends the loop and the lines after it
        // are not looked at.
        if (z > kLastElementZ && s[0] == 0 && s[1] == 0)
            break;  // lines after the last element may be empty
        if (!SoundSymbol(s)) {
            problems.push_back(Damaged(file, "line " + std::to_string(z + 1) +
                                                 ": the symbol of Z = " + std::to_string(z) +
                                                 " is not a chemical symbol"));
            return;
        }
    }
    // Every line ends in CR LF: a file that stops inside a line lost the rest of it and every
    // line after.
    if (names->LastLineCut()) {
        const std::string line = std::to_string(names->Count());
        const std::string z = std::to_string(names->Count() - 1);
        problems.push_back(Damaged(file, "it breaks off inside line " + line + " (Z = " + z + ")",
                                   "il s'interrompt au milieu de la ligne " + line + " (Z = " + z + ")"));
        return;
    }
    // The end of the file ends the table, which names every element up to Z = 118.
    if (names->Count() <= kLastElementZ) {
        // A complete table has at least kLastElementZ + 1 lines, the neutron's included. With 100
        // lines the last Z is 99, and the message says that the file ends after 99 and before 118.
        const std::string last = std::to_string(names->Count() - 1);
        const std::string lastZ = std::to_string(kLastElementZ);
        problems.push_back(Damaged(file, "it ends after Z = " + last + ", before Z = " + lastZ,
                                   "il s'arr\xEAte apr\xE8s Z = " + last + ", avant Z = " + lastZ));
    }
}

// A missing version file only leaves the version line out; one that is there must read.
void CheckVersion(const std::filesystem::path& folder, std::vector<DataFileProblem>& problems)
{
    const std::filesystem::path path = ResolveDataPath(folder, kVersionDatePath);
    if (!Exists(path))
        return;
    // Whatever makes the read fail, the entry says "damaged"; the "cannot be read" wording is not
    // used for this file.
    const Result<VersionDate> date = ReadVersionDate(path);
    if (!date)
        problems.push_back(Damaged(kVersionDatePath, Detail(date.error())));
}

}  // namespace

std::vector<DataFileProblem> FindDataFileProblems(const std::filesystem::path& programFolder)
{
    // Only fills the parameter of the non-throwing is_directory calls; its value is not looked at,
    // and a failed query counts as no folder.
    std::error_code ec;
    // Beyond the system's limit no file in the folder can be opened, whatever it holds.
    const std::size_t length = programFolder.string().size() + std::string("/TamrixW/col2w.if1").size();
    // Tested before is_directory, which would also fail on such a path and have the folder
    // reported as not existing. PATH_MAX counts the closing null byte, hence the limit of PATH_MAX
    // - 1. Where it is 4096, the 18 bytes added here leave 4077 for the folder: 4077 + 18 = 4095
    // passes, one byte more does not.
    if (length >= PATH_MAX)
        return {{"", "the folder's path is too long for the system (" + std::to_string(length) +
                         " bytes with a data file's name; at most " + std::to_string(PATH_MAX - 1) + ")",
                 "le chemin du dossier est trop long pour le syst\xE8me (" + std::to_string(length) +
                     " octets avec le nom d'un fichier de donn\xE9" "es ; au plus " +
                     std::to_string(PATH_MAX - 1) + ")"}};
    // The empty file name marks a problem of the folder as a whole; DataFolderProblem then prints
    // the text without a name before it.
    if (programFolder.empty() || !std::filesystem::is_directory(programFolder, ec))
        return {{"", "the folder itself does not exist", "le dossier lui-m\xEAme n'existe pas"}};
    if (!std::filesystem::is_directory(ResolveDataPath(programFolder, "TamrixW"), ec))
        return {{"TamrixW", "the data folder is missing", "le dossier de donn\xE9" "es manque"}};
    std::vector<DataFileProblem> problems;
    CheckTables(programFolder, problems);
    CheckNames(programFolder, kEnglishElementNamesPath, problems);
    CheckNames(programFolder, kFrenchElementNamesPath, problems);
    CheckVersion(programFolder, problems);
    return problems;
}

std::optional<std::string> DataFolderProblem(const std::filesystem::path& programFolder)
{
    const std::vector<DataFileProblem> problems = FindDataFileProblems(programFolder);
    if (problems.empty())
        return std::nullopt;
    // Paths are UTF-8 on this system; message boxes take code page 1252.
    const std::string folder = programFolder.empty() ? std::string("(?)") : Utf8ToCp1252(programFolder.string());
    std::string english = "Vantrel's data is missing or damaged, so the chart of nuclides may be "
                          "empty or incomplete.\nFolder looked in: " + folder + "\n";
    // Literals such as "\xE9" "es" are split because a hex escape takes in every hex digit that
    // follows: unsplit, the "e" would become part of the escape.
    std::string french = "Les donn\xE9" "es de Vantrel manquent ou sont endommag\xE9" "es : la carte "
                         "des noyaux peut \xEAtre vide ou incompl\xE8te.\nDossier examin\xE9 : " + folder + "\n";
    for (const DataFileProblem& p : problems) {
        // French typography puts a blank before the colon, so the prefix is built once for each
        // language.
        const std::string name = p.file.empty() ? std::string() : p.file + ": ";
        const std::string nom = p.file.empty() ? std::string() : p.file + " : ";
        english += "- " + name + p.english + "\n";
        french += "- " + nom + p.french + "\n";
    }
    english += "The program stays open and shows what is sound.";
    french += "Le programme reste ouvert et montre ce qui est sain.";
    return english + "\n\n" + french;
}

}  // namespace vtr
