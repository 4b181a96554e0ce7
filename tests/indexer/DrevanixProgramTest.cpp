// The Drevanix executable itself, run without a shell in a folder laid out like an installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <variant>

#include "data/BinaryIo.h"
#include "data/ColouringDescription.h"
#include "data/ComplementaryFile.h"
#include "data/DataPath.h"
#include "data/FatIndex.h"
#include "data/PersonalFile.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/indexer/IndexerTestSupport.h"

namespace vtr {
namespace {

using testing::Installation;
using testing::ReadBytes;
using testing::RunProgram;

const std::filesystem::path kSampleFolder = std::filesystem::path(VANTREL_SOURCE_DIR) / "sample/PersonalW";

// An installation holding the states the samples name, with the sample files copied in.
class SampleInstallation : public Installation {
public:
    SampleInstallation() : Installation(testing::SampleNuclides())
    {
        for (const auto& e : std::filesystem::directory_iterator(kSampleFolder))
            std::filesystem::copy_file(e.path(), *this / "PersonalW" / e.path().filename());
    }
};

TEST(DrevanixProgram, IndexesTheSamplePersonalFile)
{
    SampleInstallation inst;
    testing::ToolRun run = RunProgram({"mynotes"}, inst.path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("SCANNING FINISHED"), std::string::npos);
    EXPECT_EQ(run.output.find("WARNING"), std::string::npos);  // the sample is sorted by A

    std::string per = ReadBytes(inst / "PersonalW/mynotes.per");
    std::string fat = ReadBytes(inst / "PERSONAL/mynotes.fat");
    ASSERT_EQ(fat.size(), 1207u);
    // Each slot points at its entry's header line.
    for (auto [a, header] : std::vector<std::pair<int, std::string>>{
             {1, "$(1 H)"}, {56, "$(56 FE)"}, {238, "$(238 U)"}}) {
        std::int32_t offset = static_cast<std::int32_t>(LoadLe32(fat.data() + 3 + 4 * a));
        ASSERT_GE(offset, 0) << a;
        EXPECT_EQ(per.substr(static_cast<std::size_t>(offset), header.size()), header);
    }
    EXPECT_EQ(PersonalFile::FromBytes(per).FindEntry("238 U").value_or("").find("4.468E9 y") !=
                  std::string::npos,
              true);
}

TEST(DrevanixProgram, ColoursTheSampleChains)
{
    SampleInstallation inst;
    testing::ToolRun run = RunProgram({"CHAINS"}, inst.path());
    ASSERT_EQ(run.status, 0) << run.output;
    // Every data line of the sample names a state of the table.
    EXPECT_NE(run.output.find("Nombre de noyaux traites: 47\n"), std::string::npos) << run.output;

    std::vector<fixtures::NuclideRow> rows = testing::SampleNuclides();
    // The output takes the name as typed; it is found again without regard to case.
    Result<ComplementaryFile> bin =
        ReadComplementaryFile(ResolveDataPath(inst.path(), "PersonalW/chains.bin"), rows.size());
    ASSERT_TRUE(bin) << bin.error().Message();
    EXPECT_EQ(ComplementaryFieldText(bin->header.title), "Natural chains");
    EXPECT_EQ(ComplementaryFieldText(bin->header.legend[0].text), "U-238 series");
    EXPECT_EQ(bin->header.legend[0].colourCode, 13);  // red
    EXPECT_EQ(bin->header.legend[2].colourCode, 10);  // vert
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].z == 92 && rows[i].n == 146) {
            EXPECT_EQ(bin->entries[i].legendClass, 1);
            EXPECT_EQ(bin->TextOfEntry(i), "4.468E9 y");
        }
        if (rows[i].z == 1) {  // hydrogen is not in the colouring
            EXPECT_EQ(bin->entries[i].legendClass, 9);
        }
    }
}

// Regression: legend and state texts longer than 14 characters were cut mid-word in the sample.
TEST(DrevanixProgram, SampleColouringTextsAreWhole)
{
    const std::string cmp = ReadBytes(kSampleFolder / "chains.cmp");
    auto parsed = ColouringDescription::Parse(cmp);
    ASSERT_TRUE(std::holds_alternative<ColouringDescription>(parsed));
    const ColouringDescription& d = std::get<ColouringDescription>(parsed);
    // A whole legend text is followed by its line end in the file.
    for (std::size_t k = 0; k < 9; ++k) {
        std::string line = std::to_string(k + 1) + " " + ComplementaryFieldText(d.header.legend[k].text);
        EXPECT_NE(cmp.find(line + "\r\n"), std::string::npos) << line;
    }
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < cmp.size();) {
        std::size_t end = cmp.find("\r\n", start);
        lines.push_back(std::string_view(cmp).substr(start, end - start));
        start = end == std::string::npos ? cmp.size() : end + 2;
    }
    ASSERT_FALSE(d.dataLines.empty());
    for (const ColouringDataLine& l : d.dataLines) {
        ASSERT_LE(l.lineNumber, lines.size());
        std::string_view line = lines[l.lineNumber - 1];
        EXPECT_LE(line.size(), 12u + kComplementaryMaxTextLength) << line;
    }
}

TEST(DrevanixProgram, ExitStatusOfCommandLines)
{
    SampleInstallation inst;
    inst.AddPersonalFile("bad.per", "$(56 QQ)\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases{
        {{}, 2},
        {{"mynotes", "chains"}, 2},
        {{"?"}, 0},
        {{"?x"}, 0},
        {{"mynotes.per"}, 2},
        {{""}, 2},
        {{"../mynotes"}, 2},
        {{std::string(100 * 1024, 'a')}, 2},
        {{"absent"}, 1},
        {{"bad"}, 1},
        {{"a;touch pwned"}, 1},
        {{"$(touch pwned)"}, 1},
        {{"`touch pwned`"}, 1},
        {{"mynotes"}, 0},
        {{"chains"}, 0},
    };
    for (const Case& c : cases) {
        testing::ToolRun run = RunProgram(c.args, inst.path());
        std::string shown = c.args.empty() ? "(none)" : c.args[0].substr(0, 40);
        EXPECT_EQ(run.status, c.status) << shown << "\n" << run.output.substr(0, 400);
        EXPECT_EQ(run.output.rfind("DREVANIX, VERSION 2.0\n", 0), 0u) << shown;
    }
    EXPECT_FALSE(std::filesystem::exists(inst / "pwned"));
}

TEST(DrevanixProgram, HostileFiles)
{
    SampleInstallation inst;
    // A colouring whose every line is over 300 characters and holds zero bytes, read with an index of
    // 1,000 entries.
    std::string cmp = ReadBytes(kSampleFolder / "chains.cmp");
    std::string hostile;
    for (std::size_t start = 0; start < cmp.size();) {
        std::size_t end = cmp.find("\r\n", start);
        std::string line = cmp.substr(start, end - start);
        line.insert(std::min<std::size_t>(2, line.size()), std::string(2, '\0'));
        hostile += line + std::string(300, line.back()) + "\r\n";
        start = end + 2;
    }
    inst.AddPersonalFile("hostile.cmp", hostile);
    std::string thousand(2000, '\0');
    fixtures::WriteRawFile(inst / "TamrixW/Fat.if1", thousand);
    testing::ToolRun run = RunProgram({"hostile"}, inst.path());
    EXPECT_EQ(run.status, 0) << run.output;

    inst.AddPersonalFile("long.per", "$(1 H)\r\n" + std::string(300, 'x') + std::string(5, '\0'));
    EXPECT_EQ(RunProgram({"long"}, inst.path()).status, 1);

    std::filesystem::remove_all(inst / "PERSONAL");
    testing::ToolRun noFolder = RunProgram({"mynotes"}, inst.path());
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_NE(noFolder.output.find("CANNOT WRITE PERSONAL/mynotes.fat"), std::string::npos);
}

// A damaged nuclide table or index is named, the run fails, and the output made from the sound
// tables stays as it was, byte for byte, with no temporary file beside it.
TEST(DrevanixProgram, DamagedTablesKeepTheGoodOutput)
{
    const std::string kTable = "DAMAGED FILE TamrixW/col2w.if1: ";
    const std::string kIndex = "DAMAGED FILE TamrixW/Fat.if1: ";
    struct Case {
        std::string name;
        std::string file;  // relative to the program folder
        // The damaged bytes from the sound ones.
        std::string (*damage)(const std::string& sound);
        std::string message;  // the whole line, or its start when it ends with ": "
    };
    const std::vector<Case> cases{
        {"empty table", "TamrixW/col2w.if1", [](const std::string&) { return std::string(); },
         kTable + "the file is empty: it holds no nuclide\n"},
        // Bytes after the last whole record are not a record: the 24 whole records are a table,
        // and the index made for all 50 (record 26 is the first of A = 215) does not fit it.
        {"table cut inside a record", "TamrixW/col2w.if1",
         [](const std::string& b) { return b.substr(0, b.size() / 2 - 3); },
         kIndex + "entry for A = 215: record index 26 is outside the nuclide table (0 to 24)\n"},
        {"table cut to whole records", "TamrixW/col2w.if1",
         [](const std::string& b) { return b.substr(0, b.size() / 2); },
         kIndex + "entry for A = 215: record index 26 is outside the nuclide table (0 to 25)\n"},
        {"random table", "TamrixW/col2w.if1",
         [](const std::string& b) { return fixtures::RandomBytes(b.size(), 1); }, kTable + "record 0: "},
        {"random table of an odd size", "TamrixW/col2w.if1",
         [](const std::string& b) { return fixtures::RandomBytes(b.size() + 5, 2); }, kTable + "record 0: "},
        {"zeroed table", "TamrixW/col2w.if1",
         [](const std::string& b) { return std::string(b.size(), '\0'); },
         kTable + "record 0: Z = 0 and N = 0 is no nuclide\n"},
        {"random index", "TamrixW/Fat.if1",
         [](const std::string& b) { return fixtures::RandomBytes(b.size(), 3); }, kIndex + "entry for A = "},
        {"empty index", "TamrixW/Fat.if1", [](const std::string&) { return std::string(); },
         kIndex + "the file is empty: it holds no entry\n"},
        {"index one byte short", "TamrixW/Fat.if1",
         [](const std::string& b) { return b.substr(0, b.size() - 1); }, kIndex + "its size, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleInstallation inst;
        testing::ToolRun good = RunProgram({"chains"}, inst.path());
        ASSERT_EQ(good.status, 0) << good.output;
        const std::string goodBin = ReadBytes(inst / "PersonalW/chains.bin");
        const std::vector<std::string> before = testing::FilesUnder(inst.path());

        fixtures::WriteRawFile(inst / c.file, c.damage(ReadBytes(inst / c.file)));
        testing::ToolRun run = RunProgram({"chains"}, inst.path());
        EXPECT_EQ(run.status, 1) << run.output;
        const std::string shown = "DREVANIX, VERSION 2.0\n" + c.message;
        if (c.message.back() == '\n')
            EXPECT_EQ(run.output, shown);
        else
            EXPECT_EQ(run.output.rfind(shown, 0), 0u) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 2) << run.output;
        EXPECT_EQ(ReadBytes(inst / "PersonalW/chains.bin"), goodBin);
        EXPECT_EQ(testing::FilesUnder(inst.path()), before);
    }
}

// A run ended by a signal at any moment leaves either the previous output or the whole new one,
// and never a temporary file: the complementary file and the personal index alike.
TEST(DrevanixProgram, InterruptedRunsLeaveAWholeOutput)
{
    SampleInstallation inst;
    struct Output {
        std::string name;
        std::filesystem::path file;
        std::string fresh;
        std::chrono::microseconds whole{};  // the length of a whole run sets the range of delays
    };
    std::vector<Output> outputs{{"chains", inst / "PersonalW/chains.bin", "", {}},
                                {"mynotes", inst / "PERSONAL/mynotes.fat", "", {}}};
    using Clock = std::chrono::steady_clock;
    for (Output& o : outputs) {
        auto start = Clock::now();
        ASSERT_EQ(RunProgram({o.name}, inst.path()).status, 0);
        o.whole = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        o.fresh = ReadBytes(o.file);
    }
    const std::string previous = "an earlier output\r\n";
    const std::vector<std::string> files = testing::FilesUnder(inst.path());

    constexpr int kRuns = 100;
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    int interrupted = 0;
    for (int i = 0; i < kRuns; ++i) {
        const Output& o = outputs[static_cast<std::size_t>(i % 2)];
        fixtures::WriteRawFile(o.file, previous);
        const auto delay = o.whole * (i % 25) / 20;
        int status = testing::RunProgramSignalledAfter({o.name}, inst.path(), delay, signals[i % 3]);
        if (WIFSIGNALED(status))
            ++interrupted;
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << i;
        const std::string now = ReadBytes(o.file);
        ASSERT_TRUE(now == previous || now == o.fresh) << "run " << i << ": " << now.size() << " bytes";
        ASSERT_EQ(testing::FilesUnder(inst.path()), files) << "run " << i;
    }
    EXPECT_GT(interrupted, 0);
}

}  // namespace
}  // namespace vtr

namespace vtr {
namespace {

// A FIFO or a 3 GiB table in place of the nuclide table: Drevanix names it and exits with 1 at
// once, instead of waiting for a writer or reading gigabytes, and writes nothing.
TEST(DrevanixProgram, ABlockingOrHugeTableEndsTheRunAtOnce)
{
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& table);
        std::string message;
    };
    const std::vector<Case> cases{
        {"FIFO",
         [](const std::filesystem::path& table) {
             std::filesystem::remove(table);
             ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0);
         },
         "FILE Col2.if1 NOT FOUND\n"},
        {"3 GiB sparse table", [](const std::filesystem::path& table) { std::filesystem::resize_file(table, 3ull << 30); },
         "DAMAGED FILE TamrixW/col2w.if1: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleInstallation inst;
        c.make(inst / "TamrixW/col2w.if1");
        const std::vector<std::string> before = testing::FilesUnder(inst.path());
        // Killed after 20 s if it has not ended: a blocked run fails here rather than hanging.
        const int status = testing::RunProgramSignalledAfter({"chains"}, inst.path(), std::chrono::seconds(20), SIGKILL);
        ASSERT_TRUE(WIFEXITED(status)) << "still running after 20 s";
        EXPECT_EQ(WEXITSTATUS(status), 1);
        testing::ToolRun run = RunProgram({"chains"}, inst.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(testing::FilesUnder(inst.path()), before);
    }
}

}  // namespace
}  // namespace vtr
