// What the start-up check says of damaged data, in both halves of its message: the French half
// says in French what is wrong with each file, place and reason, as the English half does.
#include "control/DataDetailFrench.h"
#include "control/DataFolderCheck.h"

#include "data/FatIndex.h"
#include "tests/control/ElementNamesToOganesson.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace vtr {
namespace {

namespace fs = std::filesystem;
using fixtures::NuclideRow;

// Binary mode keeps CR LF and zero bytes as stored. The extra parentheses around the first
// iterator stop the line from being read as a function declaration. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The neutron, hydrogen-1, deuterium, helium-4: a sound table with its index, the element names
// to zinc and the version file.
void InstallSound(const fs::path& folder)
{
    // The rows give Z, N and state, sorted by A = Z + N: 1, 1, 2, 4. The cases below rely on these
    // positions.
    const std::vector<NuclideRow> rows{{0, 1, 0, {}}, {1, 0, 0, {}}, {1, 1, 0, {}}, {2, 2, 0, {}}};
    testing::WriteElementNamesToOganesson(folder);
    fixtures::WriteNuclideTableFixture(folder, rows);
    // The index is built from the same rows, so it fits the table. A fatal assertion needs a
    // function returning void and leaves only this helper, not the test that called it.
    ASSERT_TRUE(WriteFatIndex(folder / "TamrixW" / "Fat.if1", *BuildFatIndex(fixtures::MakeNuclideRecords(rows))));
}

// Each damage, and the two texts the message gives for its file, written out by hand.
TEST(DataFolderCheck, EachDamagedFileIsDescribedInFrenchInTheFrenchHalf)
{
    struct Case {
        const char* name;
        // Receives the folder after InstallSound has filled it and spoils one thing in it.
        std::function<void(const fs::path&)> damage;
        // The file the problem is reported for, which need not be the one that was damaged: a
        // table cut in a record shows up as an index that does not fit.
        const char* file;
        const char* english;
        const char* french;
    };
    // Keeps the first size bytes of a file; 0 leaves it empty.
    const auto cut = [](const fs::path& file, std::size_t size) {
        fixtures::WriteRawFile(file, ReadAll(file).substr(0, size));
    };
    // Thirty bytes hold two whole 12-byte records. The index has 2 for A = 2, equal to the record
    // count and still allowed, and 3 for A = 3, the first entry past it. In the foreign index, the
    // bytes 07 00 are the low byte first, so the entry for A = 0 is 7, beyond the four records.
    const Case cases[] = {
        {"empty table", [&](const fs::path& f) { cut(f / "TamrixW/col2w.if1", 0); }, "TamrixW/col2w.if1",
         "damaged: the file is empty: it holds no nuclide",
         "endommag\xE9 : le fichier est vide : il ne contient aucun noyau"},
        // Its two whole records are the table; the index made for four does not fit them.
        {"table cut in a record", [&](const fs::path& f) { cut(f / "TamrixW/col2w.if1", 30); }, "TamrixW/Fat.if1",
         "damaged: entry for A = 3: record index 3 is outside the nuclide table (0 to 2)",
         "endommag\xE9 : entr\xE9" "e de A = 3 : l'indice d'enregistrement 3 est hors de la table des noyaux (0 \xE0 2)"},
        {"a state 5",
         [](const fs::path& f) {
             // Only the table is rewritten, and the index still belongs to the four sound records.
             // A single problem is expected all the same: once the table is refused, the index is
             // not reported as well.
             fixtures::WriteNuclideTableFixture(f, std::vector<NuclideRow>{{0, 1, 0, {}}, {1, 0, 5, {}}});
         },
         "TamrixW/col2w.if1",
         "damaged: record 1: state 5 of Z = 1, N = 0 is neither a ground state (0) nor an isomer (1 or 2)",
         "endommag\xE9 : enregistrement 1 : l'\xE9tat 5 de Z = 1, N = 0 n'est ni un \xE9tat fondamental (0) "
         "ni un isom\xE8re (1 ou 2)"},
        {"index of another table",
         [](const fs::path& f) { fixtures::WriteRawFile(f / "TamrixW/Fat.if1", std::string("\x07\x00\x09\x00", 4)); },
         "TamrixW/Fat.if1", "damaged: entry for A = 0: record index 7 is outside the nuclide table (0 to 4)",
         "endommag\xE9 : entr\xE9" "e de A = 0 : l'indice d'enregistrement 7 est hors de la table des noyaux (0 \xE0 4)"},
        {"index cut", [&](const fs::path& f) { cut(f / "TamrixW/Fat.if1", 3); }, "TamrixW/Fat.if1",
         "damaged: its size, 3 bytes, is not a whole number of 2-byte entries",
         "endommag\xE9 : sa taille, 3 octets, n'est pas un nombre entier d'entr\xE9" "es de 2 octets"},
        {"French names garbled",
         [](const fs::path& f) {
             std::string names = ReadAll(f / "IFilesW/namfra.if0");
             names[names.find('\n') + 1] = '#';  // hydrogen's symbol
             fixtures::WriteRawFile(f / "IFilesW/namfra.if0", names);
         },
         "IFilesW/namfra.if0", "damaged: line 2: the symbol of Z = 1 is not a chemical symbol",
         "endommag\xE9 : ligne 2 : le symbole de Z = 1 n'est pas un symbole chimique"},
        {"English names without an element",
         [](const fs::path& f) { fixtures::WriteRawFile(f / "IFilesW/nameng.if0", "n  001 neutron\r\n"); },
         "IFilesW/nameng.if0", "damaged: it names no element", "endommag\xE9 : il ne nomme aucun \xE9l\xE9ment"},
        {"version file cut", [](const fs::path& f) { fixtures::WriteRawFile(f / "TamrixW/Ref.if1", "short"); },
         "TamrixW/Ref.if1", "damaged: byte 59: the file ends before the version date",
         "endommag\xE9 : octet 59 : le fichier s'arr\xEAte avant la date de version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempDir dir;
        // Each case starts from a sound folder of its own, so the single problem expected below
        // can only come from its damage.
        InstallSound(dir.path());
        c.damage(dir.path());
        const std::vector<DataFileProblem> problems = FindDataFileProblems(dir.path());
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].file, c.file);
        EXPECT_EQ(problems[0].english, c.english);
        EXPECT_EQ(problems[0].french, c.french);

        // The message: the English detail in its half, the French one in the other.
        const std::optional<std::string> message = DataFolderProblem(dir.path());
        ASSERT_TRUE(message);
        // The first empty line ends the English half; what follows is searched as the French half.
        const std::size_t french = message->find("\n\n");
        ASSERT_NE(french, std::string::npos);
        // A text that is not found gives npos, the largest value, so this comparison fails for a
        // missing line as well as for one in the wrong half.
        EXPECT_LT(message->find(std::string("- ") + c.file + ": " + c.english + "\n"), french) << *message;
        // The search starts at the French half. The French line has a space before the colon,
        // unlike the English one.
        EXPECT_NE(message->find(std::string("- ") + c.file + " : " + c.french + "\n", french), std::string::npos)
            << *message;
    }
}

// A data file that is a folder cannot be read: the French half says so, and why, in French.
TEST(DataFolderCheck, AnUnreadableFileIsSaidInFrench)
{
    fixtures::TempDir dir;
    InstallSound(dir.path());
    // The file has to go first, because a folder cannot be created where a regular file stands.
    fs::remove(dir.path() / "TamrixW/col2w.if1");
    fs::create_directories(dir.path() / "TamrixW/col2w.if1");
    const std::vector<DataFileProblem> problems = FindDataFileProblems(dir.path());
    // The sound index next to the unreadable table is not reported, so there is one problem.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].english, "cannot be read (cannot open: not a regular file)");
    EXPECT_EQ(problems[0].french, "illisible (ouverture impossible : ce n'est pas un fichier ordinaire)");
}

// The folder's path too long: the French half in code page 1252, as the whole message is.
TEST(DataFolderCheck, APathTooLongIsSaidInFrenchInCodePage1252)
{
    // The folder does not have to exist, since its length alone is at fault: 4101 characters with
    // the slash.
    const std::optional<std::string> message = DataFolderProblem(fs::path("/") / std::string(4100, 'v'));
    ASSERT_TRUE(message);
    // The checks stop at the numbers on both sides, so the length and the limit themselves are not
    // compared.
    EXPECT_NE(message->find("le chemin du dossier est trop long pour le syst\xE8me ("), std::string::npos) << *message;
    EXPECT_NE(message->find(" octets avec le nom d'un fichier de donn\xE9" "es ; au plus "), std::string::npos)
        << *message;
}

// Every clause the readers write, and what is not theirs (a system's text) kept as it stands.
TEST(DataDetailFrench, ClausesOneByOne)
{
    struct Case {
        // The bare clause, without the "damaged: " that the start-up check puts before it.
        const char* english;
        const char* french;
    };
    // The first two rows share all their words up to "sorted by A", so a translation that stopped
    // at the shorter match would lose the end of the first. The two "cannot open" rows that go on
    // after a colon differ in kind: the reader's own reason is translated, the system's text is
    // carried over as it is.
    const Case cases[] = {
        {"record 12: mass number 3 comes after mass number 4: the records are not sorted by A, then Z",
         "enregistrement 12 : le nombre de masse 3 vient apr\xE8s le nombre de masse 4 : les enregistrements ne "
         "sont pas tri\xE9s par A, puis par Z"},
        {"record 5: mass number 3 comes after mass number 4: the records are not sorted by A",
         "enregistrement 5 : le nombre de masse 3 vient apr\xE8s le nombre de masse 4 : les enregistrements ne "
         "sont pas tri\xE9s par A"},
        {"record 2: the records of Z = 37, N = 64 do not follow each other",
         "enregistrement 2 : les enregistrements de Z = 37, N = 64 ne se suivent pas"},
        {"cannot open: not a regular file", "ouverture impossible : ce n'est pas un fichier ordinaire"},
        {"record 3: Z = 36 comes after Z = 37 within mass number 101",
         "enregistrement 3 : Z = 36 vient apr\xE8s Z = 37 pour le nombre de masse 101"},
        {"record 0: proton number Z = -4 is out of range (0 to 255)",
         "enregistrement 0 : le nombre de protons Z = -4 sort des limites (0 \xE0 255)"},
        {"record 0: Z = 0 and N = 0 is no nuclide", "enregistrement 0 : Z = 0 et N = 0 ne font pas un noyau"},
        {"record 0: isomer 1 of Z = 2, N = 2 does not follow its ground state",
         "enregistrement 0 : l'isom\xE8re 1 de Z = 2, N = 2 ne suit pas son \xE9tat fondamental"},
        {"record 9: a second ground state of Z = 26, N = 30",
         "enregistrement 9 : un second \xE9tat fondamental de Z = 26, N = 30"},
        {"record 9: isomer 1 of Z = 26, N = 30 is given twice",
         "enregistrement 9 : l'isom\xE8re 1 de Z = 26, N = 30 figure deux fois"},
        {"record 9: isomer 1 of Z = 26, N = 30 comes after isomer 2: the states of a nuclide are not in order",
         "enregistrement 9 : l'isom\xE8re 1 de Z = 26, N = 30 vient apr\xE8s l'isom\xE8re 2 : les \xE9tats d'un "
         "noyau ne sont pas dans l'ordre"},
        {"record 9: isomer 2 of Z = 26, N = 30 comes without isomer 1",
         "enregistrement 9 : l'isom\xE8re 2 de Z = 26, N = 30 vient sans l'isom\xE8re 1"},
        {"its size, 2000000 bytes, is larger than any nuclide table (at most 1048576 bytes)",
         "sa taille, 2000000 octets, d\xE9passe celle de toute table des noyaux (au plus 1048576 octets)"},
        {"its size, 70000 bytes, is larger than any index of the nuclide table (at most 65536 bytes)",
         "sa taille, 70000 octets, d\xE9passe celle de tout index de la table des noyaux (au plus 65536 octets)"},
        {"the file is empty: it holds no entry", "le fichier est vide : il ne contient aucune entr\xE9" "e"},
        {"entry for A = 7: record index 3 is smaller than the entry before it (5): the entries are not ascending",
         "entr\xE9" "e de A = 7 : l'indice d'enregistrement 3 est plus petit que l'entr\xE9" "e qui le "
         "pr\xE9" "c\xE8" "de (5) : les entr\xE9" "es ne sont pas croissantes"},
        {"entry for A = 7: record index 9 lies past record 4, the first of mass number 7 or more: the index does "
         "not belong to this nuclide table",
         "entr\xE9" "e de A = 7 : l'indice d'enregistrement 9 d\xE9passe l'enregistrement 4, le premier de nombre "
         "de masse 7 ou plus : l'index n'appartient pas \xE0 cette table des noyaux"},
        {"file too large (more than 4096 bytes)", "fichier trop grand (plus de 4096 octets)"},
        {"cannot open: No such file or directory", "ouverture impossible : No such file or directory"},
        {"cannot open the file", "le fichier ne peut \xEAtre ouvert"},
        {"not a readable file", "ce n'est pas un fichier lisible"},
        {"is a folder, not an element-name file", "c'est un dossier, pas un fichier de noms d'\xE9l\xE9ments"},
        {"more than 120 elements", "plus de 120 \xE9l\xE9ments"},
        {"entry 4: empty symbol", "entr\xE9" "e 4 : symbole vide"},
        {"entry 4: mass number not of three digits", "entr\xE9" "e 4 : nombre de masse qui n'a pas trois chiffres"},
        {"entry 4: name holds a line break", "entr\xE9" "e 4 : le nom contient un saut de ligne"},
        {"byte 59: a version date token is longer than 16 bytes",
         "octet 59 : un \xE9l\xE9ment de la date de version d\xE9passe 16 octets"},
        {"byte 59: the version date lacks its day, month or year",
         "octet 59 : il manque \xE0 la date de version son jour, son mois ou son ann\xE9" "e"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrenchDataDetail(c.english), c.french) << c.english;
}

// One line for each problem and an empty string for a sound folder, so a single comparison checks
// both how many problems there are and what they say.
std::string Problems(const std::filesystem::path& folder)
{
    std::string text;
    for (const DataFileProblem& p : FindDataFileProblems(folder))
        text += p.file + ": " + p.english + "\n";
    return text;
}

// Regression: a sound table with hydrogen before the neutron, krypton-101 after rubidium-101,
// or bytes after its last whole record was announced as damaged at every start.
TEST(DataFolderCheck, TablesSortedByAOnlyAreSound)
{
    using Rows = std::vector<fixtures::NuclideRow>;
    struct Case {
        const char* name;
        Rows rows;
        std::string trailing;  // bytes after the last record
        // What Problems() must return; empty when the table counts as sound.
        std::string problems;
    };
    // Krypton-101 is Z = 36, N = 65 and rubidium-101 is Z = 37, N = 64, so either may come first
    // within A = 101. In the last row krypton stands between two states of rubidium, and record 2
    // is the one that comes too late. Three trailing bytes are too few for a 12-byte record.
    const Case cases[] = {
        {"Z ascending within A", {{0, 1, 0, {}}, {1, 0, 0, {}}, {36, 65, 0, {}}, {37, 64, 0, {}}}, "", ""},
        {"hydrogen before the neutron", {{1, 0, 0, {}}, {0, 1, 0, {}}, {2, 2, 0, {}}}, "", ""},
        {"krypton-101 after rubidium-101",
         {{1, 1, 0, {}}, {37, 64, 0, {}}, {37, 64, 1, {}}, {36, 65, 0, {}}}, "", ""},
        {"trailing bytes", {{1, 0, 0, {}}, {0, 1, 0, {}}, {2, 2, 0, {}}}, std::string("\x05\x00\x00", 3), ""},
        {"a nuclide's records apart", {{37, 64, 0, {}}, {36, 65, 0, {}}, {37, 64, 1, {}}}, "",
         "TamrixW/col2w.if1: damaged: record 2: the records of Z = 37, N = 64 do not follow each other\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempDir dir;
        testing::WriteElementNamesToOganesson(dir.path());
        const std::vector<NuclideRecord> records = fixtures::MakeNuclideRecords(c.rows);
        const std::filesystem::path table = fixtures::WriteNuclideTableFixture(dir.path(), records);
        // Added in append mode after the whole records, and without any change to the records from
        // which the index is built.
        std::ofstream(table, std::ios::binary | std::ios::app) << c.trailing;
        ASSERT_TRUE(WriteFatIndex(dir / "TamrixW/Fat.if1", *BuildFatIndex(records)));
        EXPECT_EQ(Problems(dir.path()), c.problems);
        // The message for the user must exist exactly when a problem is expected.
        EXPECT_EQ(DataFolderProblem(dir.path()).has_value(), !c.problems.empty());
    }
}

// The first `lines` lines of a name file, line ends included.
std::string FirstLines(const std::string& text, int lines)
{
    // The variable at is the offset where the next line starts. The text must hold at least the
    // number of lines asked for: past the last line feed, npos + 1 wraps to 0 and the count would
    // begin again at the start of the text.
    std::size_t at = 0;
    for (int i = 0; i < lines; ++i)
        at = text.find('\n', at) + 1;
    return text.substr(0, at);
}

// A name file holds one line per element from the neutron to oganesson, each ended by CR LF: one
// that stops inside a line or before Z = 118 has lost names and is named at start, in English
// and French.
TEST(DataFolderCheck, NameFilesCutOrEndingBeforeOganessonAreDamaged)
{
    fixtures::TempDir dir;
    testing::WriteElementNamesToOganesson(dir.path());
    const std::vector<NuclideRecord> records = fixtures::MakeNuclideRecords({{0, 1, 0, {}}, {1, 0, 0, {}}});
    // The table and its index are small but sound, so a problem found below can only come from the
    // names.
    fixtures::WriteNuclideTableFixture(dir.path(), records);
    ASSERT_TRUE(WriteFatIndex(dir / "TamrixW/Fat.if1", *BuildFatIndex(records)));
    const std::filesystem::path english = dir / "IFilesW/nameng.if0";
    const std::string whole = ReadAll(english);
    // Line n holds Z = n - 1, the rule behind the numbers below: the first 61 lines end with Z =
    // 60. Should the fixture have another number of lines, the test stops here instead of failing
    // in every cut.
    ASSERT_EQ(FirstLines(whole, 119), whole);  // 119 lines: Z = 0 to 118
    std::string lfOnly;
    // Copies all bytes but the CRs, which leaves lines ended by LF alone.
    for (char c : whole)
        if (c != '\r')
            lfOnly += c;
    std::string blankAt50 = whole;
    const std::size_t line50 = FirstLines(whole, 50).size();
    // Replaces the line up to, but not including, its LF with a single CR. An empty line stays in
    // its place, so the elements after it keep their line numbers and only Z = 50 is at fault.
    blankAt50.replace(line50, blankAt50.find('\n', line50) - line50, "\r");
    // A last line without its LF counts as broken off, even when CR is there and only one byte is
    // lost. A file that stops after a whole line is instead told by the last element it names, 60
    // or 117. Empty lines past oganesson do no harm.
    const struct {
        const char* name;
        std::string bytes;
        std::string english;  // "" when sound
        // Compared only as far as it is written here, so it may be just the start of the French
        // text, as in the last row.
        std::string french;
    } cases[] = {
        {"whole", whole, "", ""},
        {"LF alone ends the lines", lfOnly, "", ""},
        {"empty lines after oganesson", whole + "\r\n\r\n", "", ""},
        {"cut after \"Pm 145 Pro\"", FirstLines(whole, 61) + "Pm 145 Pro",
         "damaged: it breaks off inside line 62 (Z = 61)",
         "endommag\xE9 : il s'interrompt au milieu de la ligne 62 (Z = 61)"},
        {"cut between CR and LF of oganesson", whole.substr(0, whole.size() - 1),
         "damaged: it breaks off inside line 119 (Z = 118)",
         "endommag\xE9 : il s'interrompt au milieu de la ligne 119 (Z = 118)"},
        {"ends after Z = 60", FirstLines(whole, 61), "damaged: it ends after Z = 60, before Z = 118",
         "endommag\xE9 : il s'arr\xEAte apr\xE8s Z = 60, avant Z = 118"},
        {"ends after Z = 117", FirstLines(whole, 118), "damaged: it ends after Z = 117, before Z = 118",
         "endommag\xE9 : il s'arr\xEAte apr\xE8s Z = 117, avant Z = 118"},
        {"empty line for Z = 50", blankAt50, "damaged: line 51: the symbol of Z = 50 is not a chemical symbol",
         "endommag\xE9 : ligne 51"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is shared by all the cases, so the file is truncated and written anew; the
        // temporary stream closes before the check reads it.
        std::ofstream(english, std::ios::binary | std::ios::trunc) << c.bytes;
        const std::vector<DataFileProblem> problems = FindDataFileProblems(dir.path());
        if (c.english.empty()) {
            EXPECT_TRUE(problems.empty()) << Problems(dir.path());
            // A sound file gives no problem, so there is no first element for the checks below to
            // look at.
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << Problems(dir.path());
        EXPECT_EQ(problems[0].file, "IFilesW/nameng.if0");
        EXPECT_EQ(problems[0].english, c.english);
        // The found text is cut to the length of the expected one, which makes this a comparison
        // of beginnings.
        EXPECT_EQ(problems[0].french.substr(0, c.french.size()), c.french);
    }
}

}  // namespace
}  // namespace vtr
