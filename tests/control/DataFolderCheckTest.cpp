// The check of the data folder at start, on nuclide tables in every order the format allows.
#include "control/DataFolderCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/FatIndex.h"
#include "tests/control/ElementNamesToZinc.h"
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
        testing::WriteElementNamesToZinc(dir.path());
        const std::vector<NuclideRecord> records = fixtures::MakeNuclideRecords(c.rows);
        const std::filesystem::path table = fixtures::WriteNuclideTableFixture(dir.path(), records);
        std::ofstream(table, std::ios::binary | std::ios::app) << c.trailing;
        ASSERT_TRUE(WriteFatIndex(dir / "TamrixW/Fat.if1", *BuildFatIndex(records)));
        EXPECT_EQ(Problems(dir.path()), c.problems);
        EXPECT_EQ(DataFolderProblem(dir.path()).has_value(), !c.problems.empty());
    }
}

}  // namespace
}  // namespace vtr
