// The sample tools run as the build runs them, each as its own process: a source that cannot be
// read is an error on stderr with status 1, and a tool whose output fails partway leaves the
// installation as it was, with no staging folder behind.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/TempDir.h"
#include "tools/sampledata/StagedInstallation.h"

extern char** environ;

namespace vtr::sample {
namespace {

namespace fs = std::filesystem;

const fs::path kData = VANTREL_SAMPLEDATA_DIR;
const fs::path kNubase = kData / "nubase_4.mas20.txt";
const fs::path kE2Plus = kData / "e2plus/e2plus.txt";
const fs::path kModels = kData / "mass-models";
const fs::path kDeformations = kData / "deformations/deformations.dat";
// The installation the build wrote with the same tools.
const fs::path kBuilt = VANTREL_SAMPLE_FOLDER;

struct ToolRun {
    int status = -1;  // the exit status, or 128 + the signal that ended the tool
    std::string errors;
};

// Runs exe without a shell, its stdout discarded and its stderr collected.
ToolRun RunTool(const std::string& exe, const std::vector<std::string>& args)
{
    std::vector<std::string> argStrings{exe};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // A sanitizer finding must not pass for the tool's own failure status 1.
    std::vector<std::string> envStrings{"ASAN_OPTIONS=exitcode=86"};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0)
            envStrings.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    ToolRun run;
    if (spawned != 0) {
        ::close(fds[0]);
        run.errors = "cannot start " + exe + ": " + std::strerror(spawned);
        return run;
    }
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        run.errors.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : WIFSIGNALED(wstatus) ? 128 + WTERMSIG(wstatus) : -1;
    return run;
}

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& p, const std::string& bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Every entry under folder by its relative path: a file's bytes, or "<folder>" for a folder.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        entries[e.path().lexically_relative(folder).generic_string()] =
            e.is_directory() ? std::string("<folder>") : ReadAll(e.path());
    return entries;
}

// What differs between two snapshots, by path ("" when nothing does).
std::string Differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after)
{
    std::string out;
    for (const auto& [path, bytes] : before) {
        auto it = after.find(path);
        if (it == after.end())
            out += "gone: " + path + "\n";
        else if (it->second != bytes)
            out += "changed: " + path + "\n";
    }
    for (const auto& [path, bytes] : after)
        if (!before.count(path))
            out += "added: " + path + "\n";
    return out;
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Which source a case puts something else in place of.
enum class Source { Nubase, E2Plus, Models, Deformations };

struct Tool {
    const char* name;
    const char* exe;
    std::vector<std::string> outputs;  // relative to the installation
    std::vector<std::string> (*args)(const std::map<Source, fs::path>& sources, const fs::path& installation);
};

std::map<Source, fs::path> RealSources()
{
    return {{Source::Nubase, kNubase}, {Source::E2Plus, kE2Plus}, {Source::Models, kModels},
            {Source::Deformations, kDeformations}};
}

const Tool kSampleTool{
    "vantrel_sampledata", VANTREL_SAMPLEDATA_EXE,
    {"TamrixW/col2w.if1", "TamrixW/Fat.if1", "TamrixW/pointerw.if1", "TamrixW/atomesw.if1", "TamrixW/atofil.if1",
     "TamrixW/qbin.dat", "TamrixW/qbinw.dat", "TamrixW/fqbin.dat", "TamrixW/fqbinw.dat", "TamrixW/Ref.if1",
     "IFilesW/nameng.if0", "IFilesW/namfra.if0"},
    [](const std::map<Source, fs::path>& s, const fs::path& inst) {
        return std::vector<std::string>{s.at(Source::Nubase).string(), inst.string()};
    }};
const Tool kReferencesTool{
    "vantrel_references", VANTREL_REFERENCES_EXE,
    {"TamrixW/comref.dat", "TamrixW/comm.dat", "TamrixW/tamref.dat", "TamrixW/coden.dat"},
    [](const std::map<Source, fs::path>& s, const fs::path& inst) {
        return std::vector<std::string>{s.at(Source::Nubase).string(), inst.string()};
    }};
const Tool kReliefTool{
    "vantrel_relief3d", VANTREL_RELIEF3D_EXE,
    {"TamrixW/vtr3dm.if1", "TamrixW/vtr3d.if1", "TamrixW/vtr3d.epp", "IFilesW/viseur.png", "IFilesW/vantrel3d.bmp"},
    [](const std::map<Source, fs::path>& s, const fs::path& inst) {
        return std::vector<std::string>{s.at(Source::Nubase).string(), s.at(Source::E2Plus).string(), inst.string()};
    }};
const Tool kTheoryTool{
    "vantrel_theorydata", VANTREL_THEORYDATA_EXE,
    {"KelbrinW/Theo.bin", "KelbrinW/Theofat.bin", "KelbrinW/Drip.bin", "KelbrinW/contour.bin"},
    [](const std::map<Source, fs::path>& s, const fs::path& inst) {
        return std::vector<std::string>{s.at(Source::Nubase).string(), s.at(Source::Models).string(),
                                        s.at(Source::Deformations).string(), inst.string()};
    }};

// A source that is not a readable table: the tool says which file and what is wrong with it,
// exits with status 1 and writes nothing.
TEST(SampleToolProgram, AnUnreadableSourceIsReportedWithStatusOne)
{
    enum class Bad { Folder, Unreadable, Truncated };
    struct Case {
        const Tool* tool;
        Source source;
        Bad bad;
        const char* reason;  // what stderr must say besides the file's name
    };
    const Case cases[] = {
        {&kSampleTool, Source::Nubase, Bad::Folder, "is a folder"},
        {&kSampleTool, Source::Nubase, Bad::Unreadable, "Input/output error"},
        {&kSampleTool, Source::Nubase, Bad::Truncated, "line 40"},
        {&kReferencesTool, Source::Nubase, Bad::Folder, "is a folder"},
        {&kReferencesTool, Source::Nubase, Bad::Unreadable, "Input/output error"},
        {&kReliefTool, Source::Nubase, Bad::Folder, "is a folder"},
        {&kReliefTool, Source::E2Plus, Bad::Folder, "is a folder"},
        {&kReliefTool, Source::E2Plus, Bad::Unreadable, "Input/output error"},
        {&kTheoryTool, Source::Nubase, Bad::Folder, "is a folder"},
        {&kTheoryTool, Source::Deformations, Bad::Folder, "is a folder"},
        {&kTheoryTool, Source::Deformations, Bad::Unreadable, "Input/output error"},
    };
    for (const Case& c : cases) {
        fixtures::TempDir tmp;
        fs::path bad;
        switch (c.bad) {
        case Bad::Folder:
            bad = tmp / "source";
            fs::create_directory(bad);
            break;
        case Bad::Unreadable:
            // Reading it fails at the first byte (nothing is mapped at address 0), even for root.
            bad = "/proc/self/mem";
            break;
        case Bad::Truncated: {
            // Cut inside line 40, before its symbol.
            const std::string table = ReadAll(kNubase);
            std::size_t at = 0;
            for (int line = 1; line < 40; ++line)
                at = table.find('\n', at) + 1;
            bad = tmp / "cut.txt";
            WriteAll(bad, table.substr(0, at + 9));
            break;
        }
        }
        std::map<Source, fs::path> sources = RealSources();
        sources[c.source] = bad;
        const fs::path inst = tmp / "inst";
        SCOPED_TRACE(std::string(c.tool->name) + " with " + bad.string());

        const ToolRun run = RunTool(c.tool->exe, c.tool->args(sources, inst));
        EXPECT_EQ(run.status, 1) << run.errors;
        EXPECT_EQ(run.errors.rfind(std::string(c.tool->name) + ": " + bad.string() + ": ", 0), 0u) << run.errors;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        // Nothing written, no staging folder.
        EXPECT_EQ(Names(tmp.path()), c.bad == Bad::Folder    ? std::vector<std::string>{"source"}
                                     : c.bad == Bad::Truncated ? std::vector<std::string>{"cut.txt"}
                                                               : std::vector<std::string>{});
    }
}

// An installation holding an older version of every file the tool writes, and a file of another
// tool beside them in the same folder.
void WriteOldInstallation(const fs::path& inst, const Tool& tool)
{
    for (const std::string& out : tool.outputs)
        WriteAll(inst / out, "old " + out + "\n");
    WriteAll(inst / "TamrixW/other.dat", "another tool's file\n");
    WriteAll(inst / "IFilesW/other.png", "another tool's picture\n");
}

// A mass-model table that fails its checks stops the theory tool: the file, its line and the
// reason on stderr, status 1, the installation as it was.
TEST(SampleToolProgram, AModelTableThatFailsItsChecksLeavesTheInstallationAsItWas)
{
    struct Case {
        const char* replaced;  // the table of the models folder given other contents
        std::string text;
        const char* where;     // "line N: " and the start of the reason
    };
    const Case cases[] = {
        // A table whose masses at or below -10 MeV lost their sign (and values past 100 MeV their
        // leading digits): 118Sn written 91.67 against -91.65.
        {"HFB26.txt", ReadAll(kModels / "GK88.txt"), "line 2374: the median |M - AME2020|"},
        // N 7 after N 8 at the end of the oxygen chain: its place proves no N.
        {"WS32011.txt", "Z N M\n8 8 -4.7\n8 7 2.0\n9 8 1.9\n", "line 3: N 7 of Z 8 is out of order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replaced);
        fixtures::TempDir tmp;
        const fs::path models = tmp / "models";
        fs::create_directories(models);
        for (const auto& e : fs::directory_iterator(kModels))
            fs::copy_file(e.path(), models / e.path().filename());
        WriteAll(models / c.replaced, c.text);
        const fs::path inst = tmp / "inst";
        WriteOldInstallation(inst, kTheoryTool);
        const std::map<std::string, std::string> before = Snapshot(inst);
        std::map<Source, fs::path> sources = RealSources();
        sources[Source::Models] = models;

        const ToolRun run = RunTool(kTheoryTool.exe, kTheoryTool.args(sources, inst));
        EXPECT_EQ(run.status, 1) << run.errors;
        EXPECT_EQ(run.errors.rfind("vantrel_theorydata: " + (models / c.replaced).string() + ": " + c.where, 0), 0u)
            << run.errors;
        EXPECT_EQ(Differences(before, Snapshot(inst)), "");
        EXPECT_EQ(Names(tmp.path()), (std::vector<std::string>{"inst", "models"}));
    }
}

// A folder stands where one of the tool's files goes, after others it has already put in (in
// the order of the paths), so the files moved before it have to be put back.
TEST(SampleToolProgram, AnOutputFailingPartwayLeavesThePreviousInstallationAsItWas)
{
    struct Case {
        const Tool* tool;
        const char* blocked;
    };
    const Case cases[] = {
        {&kSampleTool, "TamrixW/pointerw.if1"},
        {&kReferencesTool, "TamrixW/tamref.dat"},
        {&kReliefTool, "IFilesW/viseur.png"},
        {&kReliefTool, "TamrixW/vtr3dm.if1"},
        {&kTheoryTool, "KelbrinW/contour.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool->name) + " blocked at " + c.blocked);
        fixtures::TempDir tmp;
        const fs::path inst = tmp / "inst";
        WriteOldInstallation(inst, *c.tool);
        fs::remove(inst / c.blocked);
        WriteAll(inst / c.blocked / "inside.txt", "a file in the folder in the way\n");
        const std::map<std::string, std::string> before = Snapshot(inst);

        const ToolRun run = RunTool(c.tool->exe, c.tool->args(RealSources(), inst));
        EXPECT_EQ(run.status, 1) << run.errors;
        EXPECT_NE(run.errors.find((inst / c.blocked).string() + ": a folder is where the file goes"),
                  std::string::npos)
            << run.errors;
        EXPECT_EQ(Differences(before, Snapshot(inst)), "");
        EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"inst"});
    }
}

// Without anything in the way each tool replaces all of its files, keeps their permissions and
// leaves the other tools' files alone; one after another they compose the installation the build
// makes.
TEST(SampleToolProgram, EachToolReplacesItsOwnFilesWhole)
{
    for (const Tool* tool : {&kSampleTool, &kReferencesTool, &kReliefTool, &kTheoryTool}) {
        SCOPED_TRACE(tool->name);
        fixtures::TempDir tmp;
        const fs::path inst = tmp / "inst";
        WriteOldInstallation(inst, *tool);
        fs::permissions(inst / tool->outputs.front(), fs::perms::owner_read | fs::perms::owner_write |
                                                          fs::perms::group_read);

        const ToolRun run = RunTool(tool->exe, tool->args(RealSources(), inst));
        ASSERT_EQ(run.status, 0) << run.errors;
        for (const std::string& out : tool->outputs) {
            SCOPED_TRACE(out);
            const std::string bytes = ReadAll(inst / out);
            EXPECT_NE(bytes, "old " + out + "\n");
            EXPECT_EQ(bytes, ReadAll(kBuilt / out));
        }
        EXPECT_EQ(fs::status(inst / tool->outputs.front()).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(ReadAll(inst / "TamrixW/other.dat"), "another tool's file\n");
        EXPECT_EQ(ReadAll(inst / "IFilesW/other.png"), "another tool's picture\n");
        EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"inst"});
    }

    fixtures::TempDir tmp;
    const fs::path inst = tmp / "new/inst";  // neither it nor its parent exists yet
    std::vector<std::string> all;
    for (const Tool* tool : {&kSampleTool, &kReferencesTool, &kReliefTool, &kTheoryTool}) {
        const ToolRun run = RunTool(tool->exe, tool->args(RealSources(), inst));
        ASSERT_EQ(run.status, 0) << tool->name << ": " << run.errors;
        all.insert(all.end(), tool->outputs.begin(), tool->outputs.end());
    }
    const std::map<std::string, std::string> written = Snapshot(inst);
    std::map<std::string, std::string> expected{{"IFilesW", "<folder>"}, {"KelbrinW", "<folder>"},
                                                {"TamrixW", "<folder>"}};
    for (const std::string& out : all)
        expected[out] = ReadAll(kBuilt / out);
    EXPECT_EQ(Differences(expected, written), "");
    EXPECT_EQ(Names(tmp / "new"), std::vector<std::string>{"inst"});
}

// The commit on its own: what a failure puts back, and where files go.
TEST(StagedInstallation, AFailedCommitRemovesNewFilesAndTheFoldersMadeForThem)
{
    fixtures::TempDir tmp;
    const fs::path inst = tmp / "inst";
    WriteAll(inst / "TamrixW/a.dat", "old a\n");
    // A file where the folder of the last staged file goes.
    WriteAll(inst / "ZzzW", "a file, not a folder\n");
    const std::map<std::string, std::string> before = Snapshot(inst);

    auto staged = StagedInstallation::Begin(inst, "test");
    ASSERT_TRUE(staged) << staged.error().Message();
    EXPECT_EQ(staged->Folder().parent_path().parent_path(), fs::weakly_canonical(tmp.path()));
    WriteAll(staged->Folder() / "NewW/sub/n.dat", "new n\n");  // a folder the installation lacks
    WriteAll(staged->Folder() / "TamrixW/a.dat", "new a\n");
    WriteAll(staged->Folder() / "TamrixW/b.dat", "new b\n");   // no old one
    WriteAll(staged->Folder() / "ZzzW/z.dat", "new z\n");
    const Status s = staged->Commit();
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().Message().find("ZzzW"), std::string::npos) << s.error().Message();
    EXPECT_EQ(Differences(before, Snapshot(inst)), "");
    EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"inst"});
}

TEST(StagedInstallation, FilesGoWhereTheProgramFindsThemWithoutRegardToCase)
{
    fixtures::TempDir tmp;
    const fs::path inst = tmp / "inst";
    WriteAll(inst / "tamrixw/COL2W.IF1", "old\n");
    {
        auto staged = StagedInstallation::Begin(inst, "test");
        ASSERT_TRUE(staged) << staged.error().Message();
        WriteAll(staged->Folder() / "TamrixW/col2w.if1", "new\n");
        WriteAll(staged->Folder() / "TamrixW/Fat.if1", "fat\n");
        ASSERT_TRUE(staged->Commit());
    }
    EXPECT_EQ(Snapshot(inst), (std::map<std::string, std::string>{{"tamrixw", "<folder>"},
                                                                   {"tamrixw/COL2W.IF1", "new\n"},
                                                                   {"tamrixw/Fat.if1", "fat\n"}}));
    EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"inst"});
}

TEST(StagedInstallation, AToolThatStopsBeforeCommittingLeavesNothing)
{
    fixtures::TempDir tmp;
    {
        auto staged = StagedInstallation::Begin(tmp / "a/b/inst", "test");
        ASSERT_TRUE(staged) << staged.error().Message();
        WriteAll(staged->Folder() / "TamrixW/col2w.if1", "new\n");
    }
    EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace vtr::sample
