// The check of the data folder at start, on nuclide tables in every order the format allows.
#include "control/DataFolderCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/FatIndex.h"
#include "tests/control/ElementNamesToOganesson.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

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
        std::string problems;
    };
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
        std::ofstream(table, std::ios::binary | std::ios::app) << c.trailing;
        ASSERT_TRUE(WriteFatIndex(dir / "TamrixW/Fat.if1", *BuildFatIndex(records)));
        EXPECT_EQ(Problems(dir.path()), c.problems);
        EXPECT_EQ(DataFolderProblem(dir.path()).has_value(), !c.problems.empty());
    }
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first `lines` lines of a name file, line ends included.
std::string FirstLines(const std::string& text, int lines)
{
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
    fixtures::WriteNuclideTableFixture(dir.path(), records);
    ASSERT_TRUE(WriteFatIndex(dir / "TamrixW/Fat.if1", *BuildFatIndex(records)));
    const std::filesystem::path english = dir / "IFilesW/nameng.if0";
    const std::string whole = ReadAll(english);
    ASSERT_EQ(FirstLines(whole, 119), whole);  // 119 lines: Z = 0 to 118
    std::string lfOnly;
    for (char c : whole)
        if (c != '\r')
            lfOnly += c;
    std::string blankAt50 = whole;
    const std::size_t line50 = FirstLines(whole, 50).size();
    blankAt50.replace(line50, blankAt50.find('\n', line50) - line50, "\r");
    const struct {
        const char* name;
        std::string bytes;
        std::string english;  // "" when sound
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
         "endommag\xE9 : line 51"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(english, std::ios::binary | std::ios::trunc) << c.bytes;
        const std::vector<DataFileProblem> problems = FindDataFileProblems(dir.path());
        if (c.english.empty()) {
            EXPECT_TRUE(problems.empty()) << Problems(dir.path());
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << Problems(dir.path());
        EXPECT_EQ(problems[0].file, "IFilesW/nameng.if0");
        EXPECT_EQ(problems[0].english, c.english);
        EXPECT_EQ(problems[0].french.substr(0, c.french.size()), c.french);
    }
}

}  // namespace
}  // namespace vtr
