// Drevanix run in process: the command line, the personal-file index and hostile inputs.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/BinaryIo.h"
#include "tools/indexer/Drevanix.h"
#include "tests/indexer/IndexerTestSupport.h"

namespace vtr {
namespace {

using testing::CrLf;
using testing::Installation;
using testing::ReadBytes;
using testing::RunInProcess;

// Runs the indexer inside the test process and compares its exit status, its printed text and the
// files left in the folder. A run first judges the name, then looks for a .per file and falls back
// to a .cmp file; a .per file is scanned whole before its .fat index is written. The tests follow
// that path from a refused name to a finished index. They share the two texts below and one small
// table, but each builds its own Installation, so their order does not matter.
const std::string kBanner = "DREVANIX, VERSION 2.0\n";
// Begins and ends with an empty line, so it can follow the banner or an error message directly in
// the exact comparisons.
const std::string kUsage = "\nUse of this program:\n"
                           "DREVANIX <name of the '.per' file to process (without extension)>\n"
                           "for help, type: DREVANIX ?\n\n";

// The rows give Z and N, so A is 1, 4 and 56. They stay in rising A because BuildFatIndex refuses
// a table in any other order.
std::vector<fixtures::NuclideRow> SmallTable()
{
    return {{1, 0, 0, {}}, {2, 2, 0, {}}, {26, 30, 0, {}}};
}

TEST(DrevanixCommand, UsageAndHelp)
{
    Installation inst(SmallTable());
    testing::ToolRun none = RunInProcess({}, inst.path());
    EXPECT_EQ(none.status, kDrevanixUsage);
    EXPECT_EQ(none.output, kBanner + kUsage);

    // The leading question mark decides: the rest of the argument is ignored, and its dot does not
    // turn the run into a usage error.
    testing::ToolRun help = RunInProcess({"?anything.else"}, inst.path());
    EXPECT_EQ(help.status, kDrevanixSuccess);
    EXPECT_EQ(help.output.rfind(kBanner + "DREVANIX: ", 0), 0u);
    EXPECT_NE(help.output.find("The software VANTREL can be used with personnal files. For that, "
                               "the user\n"),
              std::string::npos);
    EXPECT_NE(help.output.find("To get an optimized speed, it is asked to write the personnal "
                               "file by\nincreasing A.\n" + kUsage),
              std::string::npos);
    // Ten lines of help between the banner and the usage.
    std::string between = help.output.substr(kBanner.size(),
                                             help.output.size() - kBanner.size() - kUsage.size());
    // The cut relies on the banner being first and the usage last in the output. The empty line
    // that opens the usage is therefore not among the ten.
    EXPECT_EQ(std::count(between.begin(), between.end(), '\n'), 10);

    // A name with an extension gets the usage alone, without a message of its own, unlike the
    // names in the next test.
    testing::ToolRun dot = RunInProcess({"notes.per"}, inst.path());
    EXPECT_EQ(dot.status, kDrevanixUsage);
    EXPECT_EQ(dot.output, kBanner + kUsage);
}

TEST(DrevanixCommand, BadNamesAreRefusedWithAMessage)
{
    Installation inst(SmallTable());
    // The pair of 201 characters here and 200 below fixes the limit exactly; the 100 KiB name
    // shows that sheer size changes nothing in the answer.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "THE NAME IS EMPTY\n"},
        {"sub/notes", "THE NAME MUST NOT CONTAIN A FOLDER\n"},
        {"sub\\notes", "THE NAME MUST NOT CONTAIN A FOLDER\n"},
        {std::string(201, 'n'), "THE NAME IS TOO LONG (AT MOST 200 CHARACTERS)\n"},
        {std::string(100 * 1024, 'n'), "THE NAME IS TOO LONG (AT MOST 200 CHARACTERS)\n"},
    };
    for (const auto& [name, message] : cases) {
        testing::ToolRun run = RunInProcess({name}, inst.path());
        EXPECT_EQ(run.status, kDrevanixUsage);
        EXPECT_EQ(run.output, kBanner + message + kUsage);
    }
    // 200 characters is still a name: the file is simply missing.
    testing::ToolRun longest = RunInProcess({std::string(200, 'n')}, inst.path());
    EXPECT_EQ(longest.status, kDrevanixFailure);
    // The message names the .cmp file because that is the last one tried, after no .per file was
    // found. The status is a failure, not a usage error, since the name itself was accepted.
    EXPECT_EQ(longest.output, kBanner + "personalW/" + std::string(200, 'n') + ".cmp DOESN'T EXIST...\n");
}

TEST(DrevanixCommand, IndexOfAPersonalFile)
{
    Installation inst(SmallTable());
    inst.AddPersonalFile("Notes.per", CrLf({"$(1 H)", "proton", "$(56 FE)", "iron"}));
    // The name is matched without regard to case, as on the original file system.
    testing::ToolRun run = RunInProcess({"notes"}, inst.path());
    EXPECT_EQ(run.status, kDrevanixSuccess);
    EXPECT_EQ(run.output, kBanner + "\nSCANNING FILE...\nCREATING .FAT FILE, please wait...\n"
                                    "SCANNING FINISHED\n");
    std::string fat = ReadBytes(inst / "PERSONAL/notes.fat");
    // One flag byte and a 16-bit number take 3 bytes; the remaining 1204 hold 301 slots of 4
    // bytes, one for each A from 0 to 300.
    ASSERT_EQ(fat.size(), 1207u);
    EXPECT_EQ(fat[0], 1);
    EXPECT_EQ(LoadLe16(fat.data() + 1), 5);
    // The slot for A = 56 starts at byte 3 + 4 * 56 = 227. It holds the offset of the header line
    // in the .per file: "$(1 H)" and "proton" take 8 bytes each with their line ends, so 16.
    EXPECT_EQ(static_cast<std::int32_t>(LoadLe32(fat.data() + 3 + 4 * 56)), 16);
}

TEST(DrevanixCommand, UnsortedFileWarnsAndStillWrites)
{
    Installation inst(SmallTable());
    // The table has no iron of A = 57, yet the entry is indexed: the symbol must be known, but the
    // nuclide need not be in the table.
    inst.AddPersonalFile("u.per", CrLf({"$(57 FE)", "$(56 FE)"}));
    testing::ToolRun run = RunInProcess({"u"}, inst.path());
    EXPECT_EQ(run.status, kDrevanixSuccess);
    EXPECT_EQ(run.output, kBanner + "\nSCANNING FILE...\n"
                                    "\nWARNING: This file is not sorted by increasing A.\n"
                                    "Sorted files are faster.\n"
                                    "CREATING .FAT FILE, please wait...\nSCANNING FINISHED\n");
    std::string fat = ReadBytes(inst / "PERSONAL/u.fat");
    // The first byte is 1 for a file sorted by A and 0 otherwise.
    EXPECT_EQ(fat[0], 0);
    // Slots go by A and not by place in the file: 57 comes first at offset 0, and 56 follows after
    // the 10 bytes of that line.
    EXPECT_EQ(static_cast<std::int32_t>(LoadLe32(fat.data() + 3 + 4 * 56)), 10);
    EXPECT_EQ(static_cast<std::int32_t>(LoadLe32(fat.data() + 3 + 4 * 57)), 0);
}

TEST(DrevanixCommand, BadPersonalFilesWriteNoIndex)
{
    struct Case {
        std::string name;
        std::string bytes;
        std::string message;
    };
    const std::vector<Case> cases{
        {"no entries", CrLf({"notes", "only"}), "NO INTERESTING DATA IN THIS FILE\n"},
        {"long line", CrLf({"$(1 H)", std::string(300, 'x'), "$(4 HE)"}),
         "\nLINE TOO LONG, ERREUR IN LINE 2\n"},
        {"unknown symbol", CrLf({"$(1 H)", "x", "$(56 QQ)"}), "\nUNKNOWN SYMBOL, ERREUR IN LINE 3\n"},
        {"A of 300", CrLf({"$(300 FE)"}), "ERREUR IN LINE 1\n"},
        {"missing parenthesis", CrLf({"$(56 FE"}), "ERREUR IN LINE 1\n"},
        {"NUL bytes", std::string("$(1 H)\r\n\0\0\0\r\n$(0\0 FE)\r\n", 23), "ERREUR IN LINE 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new installation for each case keeps files of an earlier case out of the check for an
        // empty folder.
        Installation inst(SmallTable());
        inst.AddPersonalFile("bad.per", c.bytes);
        testing::ToolRun run = RunInProcess({"bad"}, inst.path());
        EXPECT_EQ(run.status, kDrevanixFailure);
        // The comparison is exact, so it also proves that the run stopped before announcing the
        // .FAT file.
        EXPECT_EQ(run.output, kBanner + "\nSCANNING FILE...\n" + c.message);
        EXPECT_TRUE(testing::FilesUnder(inst / "PERSONAL").empty());
    }
}

TEST(DrevanixCommand, MissingIndexFolderIsNamed)
{
    Installation inst(SmallTable(), /*withIndexFolder=*/false);
    inst.AddPersonalFile("n.per", CrLf({"$(1 H)"}));
    testing::ToolRun run = RunInProcess({"n"}, inst.path());
    EXPECT_EQ(run.status, kDrevanixFailure);
    EXPECT_NE(run.output.find("CANNOT WRITE PERSONAL/n.fat: folder does not exist"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("PERSONAL"), std::string::npos);
    // The whole list is compared, so a stray or temporary file anywhere in the installation would
    // fail the test.
    EXPECT_EQ(testing::FilesUnder(inst.path()),
              (std::vector<std::string>{"PersonalW/n.per", "TamrixW/Fat.if1", "TamrixW/col2w.if1"}));
}

TEST(DrevanixCommand, PersonalFileWinsOverColouringDescription)
{
    Installation inst(SmallTable());
    inst.AddPersonalFile("both.per", CrLf({"$(1 H)"}));
    // The text is no colouring description. The run still succeeds because the .per file is found
    // first, and no .bin, the output of a colouring, appears.
    inst.AddPersonalFile("both.cmp", "not read");
    testing::ToolRun run = RunInProcess({"both"}, inst.path());
    EXPECT_EQ(run.status, kDrevanixSuccess);
    EXPECT_TRUE(std::filesystem::exists(inst / "PERSONAL/both.fat"));
    EXPECT_FALSE(std::filesystem::exists(inst / "PersonalW/both.bin"));
}

TEST(DrevanixCommand, ShellCharactersAreJustPartOfTheName)
{
    Installation inst(SmallTable());
    // Without a dot or a folder separator the name passes the name checks and reaches the file
    // system, where the index must carry it unchanged.
    const std::string name = "x;touch pwned$(touch pwned2)`id`|&>";
    inst.AddPersonalFile(name + ".per", CrLf({"$(1 H)"}));
    testing::ToolRun run = RunInProcess({name}, inst.path());
    EXPECT_EQ(run.status, kDrevanixSuccess) << run.output;
    EXPECT_TRUE(std::filesystem::exists(inst / ("PERSONAL/" + name + ".fat")));
    EXPECT_FALSE(std::filesystem::exists(inst / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(inst / "pwned2"));
}

}  // namespace
}  // namespace vtr
