#include "tools/indexer/Drevanix.h"

#include <optional>
#include <system_error>
#include <variant>

#include "data/AtomicFile.h"
#include "data/ColouringDescription.h"
#include "data/DataPath.h"
#include "data/FatIndex.h"
#include "data/NuclideTable.h"
#include "data/PersonalFile.h"
#include "data/ReadFileBounded.h"
#include "tools/indexer/ColouringWriter.h"
#include "tools/indexer/PersonalIndex.h"

namespace vtr {

namespace {

// Folders as the tool names them; matched without regard to case.
constexpr std::string_view kInputFolder = "personalW";
constexpr std::string_view kIndexFolder = "PERSONAL";
constexpr std::string_view kCol2Path = "TamrixW/Col2W.if1";

void PrintUsage(std::ostream& out)
{
    out << "\nUse of this program:\n"
        << "DREVANIX <name of the '.per' file to process (without extension)>\n"
        << "for help, type: DREVANIX ?\n\n";
}

void PrintHelp(std::ostream& out)
{
    out << "DREVANIX: Direct REtrieval of VAlues: the persoNal file IndeXer\n"
        << "The software VANTREL can be used with personnal files. For that, the user\n"
        << "writes a plain text (ASCII) file which holds, for each nuclide, its mass\n"
        << "number and symbol followed by the text that belongs to it.\n"
        << "\n"
        << "Searching a large personal file can take a long time. This program writes\n"
        << "a second file which makes that search faster.\n"
        << "\n"
        << "To get an optimized speed, it is asked to write the personnal file by\n"
        << "increasing A.\n";
}

bool IsRegularFile(const std::filesystem::path& p)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

int BuildIndex(const PersonalFile& file, const std::filesystem::path& folder,
               const std::string& name, std::ostream& out)
{
    out << "\nSCANNING FILE...\n";
    PersonalScan scan = ScanPersonalFile(file);
    switch (scan.outcome) {
    case PersonalScan::Outcome::BadLine:
        if (scan.problem == PersonalLineCheck::Verdict::TooLong)
            out << "\nLINE TOO LONG, ";
        else if (scan.problem == PersonalLineCheck::Verdict::UnknownSymbol)
            out << "\nUNKNOWN SYMBOL, ";
        out << "ERREUR IN LINE " << scan.badLine << "\n";
        return kDrevanixFailure;
    case PersonalScan::Outcome::NoEntries:
        out << "NO INTERESTING DATA IN THIS FILE\n";
        return kDrevanixFailure;
    case PersonalScan::Outcome::Indexed:
        break;
    }
    if (!scan.index.sorted)
        out << "\nWARNING: This file is not sorted by increasing A.\n"
            << "Sorted files are faster.\n";

    const std::string shown = std::string(kIndexFolder) + "/" + name + ".fat";
    out << "CREATING .FAT FILE, please wait...\n";
    Status written = WriteFileAtomically(ResolveDataPath(folder, shown),
                                         EncodePersonalIndex(scan.index));
    if (!written) {
        out << "CANNOT WRITE " << shown << ": " << written.error().why << "\n";
        return kDrevanixFailure;
    }
    out << "SCANNING FINISHED\n";
    return kDrevanixSuccess;
}

void PrintHeaderError(const ColouringDescriptionError& e, std::ostream& out)
{
    using Kind = ColouringDescriptionError::Kind;
    switch (e.kind) {
    case Kind::NotADescriptionLine:
        out << "Error in line " << e.line
            << " => I should have found a line starting with '-'\nand a text in it (or nothing). "
               "There must be 6 lines like this \n(See documentation for more informations).\n";
        break;
    case Kind::MissingColourNumber:
        out << "Error in line " << e.line << " => I should have found: " << e.legendClass
            << " 'any color'\n";
        break;
    case Kind::MissingLegendNumber:
        out << "Error in line " << e.line << " => I should have found: " << e.legendClass
            << " 'any text'\n";
        break;
    case Kind::TooShort:
        out << "The file doesn't correspond to the format needed...  Please see MANUAL.\n";
        break;
    case Kind::UnknownColour:
        out << "\nCreating .BIN File ...\n"
            << "\n"
            << e.lineText << " => I don't know this color.\n";
        break;
    }
}

int BuildComplementary(const std::filesystem::path& cmpPath, const std::filesystem::path& folder,
                       const std::string& name, std::ostream& out)
{
    Result<std::vector<NuclideRecord>> records = ReadNuclideTable(ResolveDataPath(folder, kCol2Path));
    if (!records) {
        out << "FILE Col2.if1 NOT FOUND\n";
        return kDrevanixFailure;
    }
    std::filesystem::path fatPath = ResolveDataPath(folder, kFatIndexPath);
    if (!IsRegularFile(fatPath))
        fatPath = ResolveDataPath(folder, kFatIndexFallbackPath);
    Result<FatIndex> fat = ReadFatIndex(fatPath);
    if (!fat) {
        out << "FAT.IF1 NOT FOUND\n";
        return kDrevanixFailure;
    }
    const std::string shownCmp = std::string(kInputFolder) + "/" + name + ".cmp";
    Result<std::string> bytes = ReadFileBounded(cmpPath, kPersonalFileMaxBytes);
    if (!bytes) {
        out << "CANNOT READ " << shownCmp << ": " << bytes.error().why << "\n";
        return kDrevanixFailure;
    }

    out << "\nPlease wait, Testing File...\n";
    auto parsed = ColouringDescription::Parse(*bytes);
    if (auto* error = std::get_if<ColouringDescriptionError>(&parsed)) {
        PrintHeaderError(*error, out);
        return kDrevanixFailure;
    }
    const ColouringDescription& description = std::get<ColouringDescription>(parsed);

    out << "\nCreating .BIN File ...\n";
    ComplementaryFileBuilder builder = BuildComplementaryFile(description, *records, *fat);
    const std::string shownBin = std::string(kInputFolder) + "/" + name + ".bin";
    Status written = builder.Write(ResolveDataPath(cmpPath.parent_path(), name + ".bin"));
    if (!written) {
        out << "CANNOT WRITE " << shownBin << ": " << written.error().why << "\n";
        return kDrevanixFailure;
    }
    out << "\n\nNombre de noyaux traites: " << builder.StatesAdded() << "\n";
    out << "\n\nSCANNING FINISHED....\n";
    return kDrevanixSuccess;
}

// A message when the name cannot be a base name in the personal folder, else nothing.
std::optional<std::string> NameProblem(const std::string& name)
{
    if (name.empty())
        return "THE NAME IS EMPTY";
    if (name.size() > kDrevanixMaxNameLength)
        return "THE NAME IS TOO LONG (AT MOST " + std::to_string(kDrevanixMaxNameLength) +
               " CHARACTERS)";
    if (name.find_first_of("/\\") != std::string::npos)
        return "THE NAME MUST NOT CONTAIN A FOLDER";
    return std::nullopt;
}

}  // namespace

int RunDrevanix(const std::vector<std::string>& args, const std::filesystem::path& folder,
                std::ostream& out)
{
    out << "DREVANIX, VERSION 2.0\n";
    if (args.size() != 1) {
        PrintUsage(out);
        return kDrevanixUsage;
    }
    const std::string& name = args[0];
    if (!name.empty() && name[0] == '?') {
        PrintHelp(out);
        PrintUsage(out);
        return kDrevanixSuccess;
    }
    if (name.find('.') != std::string::npos) {
        PrintUsage(out);
        return kDrevanixUsage;
    }
    if (auto problem = NameProblem(name)) {
        out << *problem << "\n";
        PrintUsage(out);
        return kDrevanixUsage;
    }

    const std::string base = std::string(kInputFolder) + "/" + name;
    std::filesystem::path perPath = ResolveDataPath(folder, base + ".per");
    if (IsRegularFile(perPath)) {
        Result<PersonalFile> file = PersonalFile::Read(perPath);
        if (!file) {
            out << "CANNOT READ " << base << ".per: " << file.error().why << "\n";
            return kDrevanixFailure;
        }
        return BuildIndex(*file, folder, name, out);
    }
    std::filesystem::path cmpPath = ResolveDataPath(folder, base + ".cmp");
    if (IsRegularFile(cmpPath))
        return BuildComplementary(cmpPath, folder, name, out);

    out << base << ".cmp DOESN'T EXIST...\n";
    return kDrevanixFailure;
}

}  // namespace vtr
