/*
 * Turns one named file of the personal folder into the file that goes with it: a '.per' text
 * becomes a '.fat' index, and a '.cmp' colouring description becomes a '.bin' file. The entry
 * point checks the argument, looks for the '.per' first and the '.cmp' second, and hands over to
 * one builder. Each builder reads and checks its input before it writes, so a run that stops on
 * bad input leaves an earlier output as it was. Messages go to the given stream, and the return
 * value tells success, failure or wrong use.
 */
#include "tools/indexer/Drevanix.h"

#include <csignal>
#include <optional>
#include <pthread.h>
#include <system_error>
#include <variant>

#include "data/AtomicFile.h"
#include "data/ColouringDescription.h"
#include "data/DataPath.h"
#include "data/FatIndex.h"
#include "data/PersonalFile.h"
#include "data/ReadFileBounded.h"
#include "data/TableCheck.h"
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

// An error while looking is put in ec instead of being thrown and gives false, so callers treat
// such a file as missing.
bool IsRegularFile(const std::filesystem::path& p)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Holds back the signals that end a run from a terminal or a session (interrupt, quit, hang-up,
// terminate) while an output is written: the writer then always either renames its temporary
// file over the output or removes it, and a signal that came meanwhile ends the run just after.
class TerminationHeldBack {
public:
    // Blocks the signals for the calling thread only. The old mask is kept and put back as it was,
    // so a signal that was blocked before stays blocked afterwards.
    TerminationHeldBack()
    {
        sigset_t held;
        sigemptyset(&held);
        for (int s : {SIGINT, SIGQUIT, SIGHUP, SIGTERM})
            sigaddset(&held, s);
        // False when the mask could not be changed; the destructor then leaves it alone instead of
        // setting a mask that was never saved.
        m_active = pthread_sigmask(SIG_BLOCK, &held, &m_previous) == 0;
    }
    ~TerminationHeldBack()
    {
        if (m_active)
            pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    // A copy would put the old mask back when it dies, while the first object is still meant to
    // hold the signals.
    TerminationHeldBack(const TerminationHeldBack&) = delete;
    TerminationHeldBack& operator=(const TerminationHeldBack&) = delete;

private:
    sigset_t m_previous{};
    bool m_active = false;
};

// Every output goes through here: a temporary file beside it, renamed over it when whole.
Status WriteOutput(const std::filesystem::path& path, std::string_view bytes)
{
    // Must be a named object: it lives until the function returns, so the mask is put back only
    // after the write has finished. A bare temporary would end at its own semicolon.
    TerminationHeldBack held;
    return WriteFileAtomically(path, bytes);
}

// A path as shown to the user: relative to the program folder, with the names found on disk.
std::string Shown(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    // Compares names without touching the disk, and is empty when no relative form exists, as when
    // only one of the two is absolute; the full path is shown then. With folder /p, /p/TamrixW/x
    // becomes TamrixW/x.
    std::filesystem::path relative = path.lexically_relative(folder);
    return (relative.empty() ? path : relative).generic_string();
}

// Scans first and writes last: a bad line or a file without entries ends the run as a failure and
// leaves the index alone.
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
    // Only a warning: the index is written for an unsorted file too.
    if (!scan.index.sorted)
        out << "\nWARNING: This file is not sorted by increasing A.\n"
            << "Sorted files are faster.\n";

    const std::string shown = std::string(kIndexFolder) + "/" + name + ".fat";
    out << "CREATING .FAT FILE, please wait...\n";
    Status written = WriteOutput(ResolveDataPath(folder, shown), EncodePersonalIndex(scan.index));
    if (!written) {
        out << "CANNOT WRITE " << shown << ": " << written.error().why << "\n";
        return kDrevanixFailure;
    }
    out << "SCANNING FINISHED\n";
    return kDrevanixSuccess;
}

// Runs when the parse has failed, before the caller prints its '.BIN' heading; the unknown-colour
// case therefore prints that heading itself.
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
    // Both tables are checked whole before anything is written: a damaged one must not turn
    // into an empty or wrong output over a good one.
    const std::filesystem::path col2Path = ResolveDataPath(folder, kCol2Path);
    std::filesystem::path fatPath = ResolveDataPath(folder, kFatIndexPath);
    // The second path is used only when the first names no regular file; a damaged first file is
    // reported, not passed over.
    if (!IsRegularFile(fatPath))
        fatPath = ResolveDataPath(folder, kFatIndexFallbackPath);
    auto tables = ReadCheckedTables(col2Path, fatPath);
    if (const auto* problem = std::get_if<TableProblem>(&tables)) {
        const bool isTable = problem->table == TableProblem::Table::NuclideTable;
        if (problem->kind == TableProblem::Kind::Unreadable)
            out << (isTable ? "FILE Col2.if1 NOT FOUND\n" : "FAT.IF1 NOT FOUND\n");
        else
            out << "DAMAGED FILE " << Shown(isTable ? col2Path : fatPath, folder) << ": "
                << (problem->error.where.empty() ? "" : problem->error.where + ": ")
                << problem->error.why << "\n";
        return kDrevanixFailure;
    }
    const CheckedTables& checked = std::get<CheckedTables>(tables);
    const std::string shownCmp = std::string(kInputFolder) + "/" + name + ".cmp";
    Result<std::string> bytes = ReadFileBounded(cmpPath, kPersonalFileMaxBytes);
    if (!bytes) {
        out << "CANNOT READ " << shownCmp << ": " << bytes.error().why << "\n";
        return kDrevanixFailure;
    }

    out << "\nPlease wait, Testing File...\n";
    // Line ends become CR LF before the parse, because line length matters there: '-' with a lone
    // line feed is two bytes, with its carriage return three. Only carriage returns are added, so
    // the count of lines stays the same.
    auto parsed = ColouringDescription::Parse(WithCrLfLineEnds(*bytes));
    if (auto* error = std::get_if<ColouringDescriptionError>(&parsed)) {
        PrintHeaderError(*error, out);
        return kDrevanixFailure;
    }
    const ColouringDescription& description = std::get<ColouringDescription>(parsed);

    out << "\nCreating .BIN File ...\n";
    ComplementaryFileBuilder builder = BuildComplementaryFile(description, checked.records, checked.fat);
    const std::string shownBin = std::string(kInputFolder) + "/" + name + ".bin";
    // The output goes beside the '.cmp', in the folder as it was found on disk; that folder's name
    // may differ in case from the one in shownBin.
    Status written = WriteOutput(ResolveDataPath(cmpPath.parent_path(), name + ".bin"), builder.Bytes());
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
    // Both separators are refused, so the name stays a single path element. Dots need no test
    // here: the caller has already turned down names with one, '..' included.
    if (name.find_first_of("/\\") != std::string::npos)
        return "THE NAME MUST NOT CONTAIN A FOLDER";
    return std::nullopt;
}

}  // namespace

// Wrong use returns kDrevanixUsage before any file is looked at; trouble with the files themselves
// returns kDrevanixFailure.
int RunDrevanix(const std::vector<std::string>& args, const std::filesystem::path& folder,
                std::ostream& out)
{
    out << "DREVANIX, VERSION 2.0\n";
    if (args.size() != 1) {
        PrintUsage(out);
        return kDrevanixUsage;
    }
    const std::string& name = args[0];
    // Only the first character counts, so '?abc' asks for help too.
    if (!name.empty() && name[0] == '?') {
        PrintHelp(out);
        PrintUsage(out);
        return kDrevanixSuccess;
    }
    // The extension is added below, so 'abc.per' gets the usage text.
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
    // When both 'abc.per' and 'abc.cmp' exist, only the '.per' is processed. If it cannot be read
    // the run fails; the '.cmp' is not tried instead.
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
