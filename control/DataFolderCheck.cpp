#include "control/DataFolderCheck.h"

#include "data/Cp1252.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"

#include <system_error>

namespace vtr {

namespace {

struct Problem {
    std::string english;
    std::string french;
};

std::optional<Problem> FindProblem(const std::filesystem::path& programFolder)
{
    std::error_code ec;
    if (programFolder.empty() || !std::filesystem::is_directory(programFolder, ec))
        return Problem{"the folder itself does not exist", "le dossier lui-m\xEAme n'existe pas"};
    const std::filesystem::path dataFolder = ResolveDataPath(programFolder, "TamrixW");
    if (!std::filesystem::is_directory(dataFolder, ec))
        return Problem{"the data folder TamrixW is missing", "le dossier de donn\xE9" "es TamrixW manque"};
    const std::filesystem::path table = ResolveDataPath(programFolder, kNuclideTablePath);
    if (!std::filesystem::exists(table, ec))
        return Problem{"the nuclide table TamrixW/col2w.if1 is missing",
                       "la table des noyaux TamrixW/col2w.if1 manque"};
    const Result<std::vector<NuclideRecord>> records = ReadNuclideTable(table);
    if (!records) {
        const std::string why = Utf8ToCp1252(records.error().why);
        return Problem{"the nuclide table TamrixW/col2w.if1 cannot be read (" + why + ")",
                       "la table des noyaux TamrixW/col2w.if1 ne peut pas \xEAtre lue (" + why + ")"};
    }
    if (records->empty())
        return Problem{"the nuclide table TamrixW/col2w.if1 holds no nuclide",
                       "la table des noyaux TamrixW/col2w.if1 ne contient aucun noyau"};
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DataFolderProblem(const std::filesystem::path& programFolder)
{
    const std::optional<Problem> problem = FindProblem(programFolder);
    if (!problem)
        return std::nullopt;
    // Paths are UTF-8 on this system; message boxes take code page 1252.
    const std::string folder = programFolder.empty() ? std::string("(?)") : Utf8ToCp1252(programFolder.string());
    return "Vantrel cannot show the chart of nuclides: " + problem->english + ".\n"
           "Folder looked in: " + folder + "\n"
           "The program stays open; what needs no data still works.\n\n"
           "Vantrel ne peut pas afficher la carte des noyaux : " + problem->french + ".\n"
           "Dossier examin\xE9 : " + folder + "\n"
           "Le programme reste ouvert ; ce qui ne demande pas de donn\xE9" "es fonctionne.";
}

}  // namespace vtr
