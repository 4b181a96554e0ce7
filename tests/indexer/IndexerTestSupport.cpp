/*
 * Lays out a throwaway program folder, runs the indexer on it by a direct call or as a child
 * process, and gives tests the exact bytes and file names to compare. Both process runners start
 * the child through one fork-and-exec helper. They differ in what they do with its output and in
 * what they report: RunProgram drains a pipe and decodes the exit status, while
 * RunProgramSignalledAfter discards the output and returns the raw wait status. Setup steps that
 * are checked throw std::runtime_error, so a test stops before it compares anything.
 */
#include "tests/indexer/IndexerTestSupport.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "data/FatIndex.h"
#include "tools/indexer/Drevanix.h"

namespace vtr::testing {

// The table fixture and the Fat index are made from the same records, so the two files describe
// the same nuclides. Without withIndexFolder only PERSONAL is left out; PersonalW is made either
// way.
Installation::Installation(const std::vector<fixtures::NuclideRow>& rows, bool withIndexFolder)
{
    std::vector<NuclideRecord> records = fixtures::MakeNuclideRecords(rows);
    fixtures::WriteNuclideTableFixture(m_dir.path(), records);
    Result<FatIndex> fat = BuildFatIndex(records);
    if (!fat)
        throw std::runtime_error(fat.error().Message());
    Status st = WriteFatIndex(m_dir / kFatIndexPath, *fat);
    if (!st)
        throw std::runtime_error(st.error().Message());
    std::filesystem::create_directories(m_dir / "PersonalW");
    if (withIndexFolder)
        std::filesystem::create_directories(m_dir / "PERSONAL");
}

void Installation::AddPersonalFile(const std::string& fileName, std::string_view bytes) const
{
    fixtures::WriteRawFile(m_dir.path() / "PersonalW" / fileName, bytes);
}

ToolRun RunInProcess(const std::vector<std::string>& args, const std::filesystem::path& folder)
{
    std::ostringstream out;
    ToolRun run;
    run.status = RunDrevanix(args, folder, out);
    run.output = out.str();
    return run;
}

namespace {

// Starts the executable in folder, without a shell, its standard output on outFd.
pid_t StartProgram(const std::vector<std::string>& args, const std::filesystem::path& folder,
                   int outFd, int closeInChild)
{
    std::vector<std::string> argStrings{DREVANIX_EXE};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    // These pointers refer into argStrings, so they are taken only after the last insert: a later
    // growth of the vector could move the strings and leave the pointers dangling.
    std::vector<char*> argv;
    for (std::string& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // A negative closeInChild means that there is nothing to close. RunProgram passes the
        // pipe's read end, which the child has no use for.
        if (closeInChild >= 0)
            ::close(closeInChild);
        ::dup2(outFd, STDOUT_FILENO);
        ::close(outFd);
        // A sanitizer finding must not pass for the tool's own failure status 1.
        ::setenv("ASAN_OPTIONS", "exitcode=86", 1);
        // The folder changes before execv, so a relative DREVANIX_EXE would be looked up from
        // folder. Failures end in _exit, with 126 for the folder and 127 for the start, because
        // returning or throwing here would let a second copy of the test program run on.
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

}  // namespace

ToolRun RunProgram(const std::vector<std::string>& args, const std::filesystem::path& folder)
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    // The parent must close its own write end before it reads: read reports the end of the data
    // only when no write end is open any more.
    pid_t pid = StartProgram(args, folder, fds[1], fds[0]);
    ::close(fds[1]);
    ToolRun run;
    char buffer[4096];
    ssize_t n;
    // The pipe is emptied before the wait. A child that writes more than the pipe holds blocks
    // until someone reads, so waiting first could hang both processes.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    // A child ended by a signal has no exit status and is reported as -1.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return run;
}

int RunProgramSignalledAfter(const std::vector<std::string>& args, const std::filesystem::path& folder,
                             std::chrono::microseconds delay, int signal)
{
    // O_CLOEXEC does not cost the child its output: the copy that dup2 puts on standard output
    // does not inherit the flag.
    int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull < 0)
        throw std::runtime_error("cannot open /dev/null");
    pid_t pid = StartProgram(args, folder, devNull, -1);
    ::close(devNull);
    // The delay counts from the return of fork, so it includes the time the child needs to start
    // the program. If the child ends between the last poll and the kill, it is still unreaped, so
    // its pid cannot belong to another process, and the wait returns its normal exit.
    const auto until = std::chrono::steady_clock::now() + delay;
    int wstatus = 0;
    // Polled, so a run that ends early is reaped rather than signalled.
    while (std::chrono::steady_clock::now() < until)
        if (::waitpid(pid, &wstatus, WNOHANG) == pid)
            return wstatus;
    ::kill(pid, signal);
    ::waitpid(pid, &wstatus, 0);
    return wstatus;
}

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A missing file throws, which keeps it apart from an empty one, read as "".
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string CrLf(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += l + "\r\n";
    return s;
}

// Folders themselves are not listed, so an empty folder leaves no trace in the result. Sorting is
// needed because the iterator's order is unspecified.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder)
{
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files.push_back(e.path().lexically_relative(folder).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fixtures::NuclideRow> SampleNuclides()
{
    // {Z, A} of the states named in sample/PersonalW/chains.cmp, with a few neighbours.
    const std::vector<std::pair<int, int>> za{
        {1, 1},    {2, 4},    {6, 12},   {19, 40},  {37, 87},  {49, 115}, {57, 138}, {62, 147},
        {71, 176}, {75, 187}, {82, 206}, {81, 207}, {82, 207}, {81, 208}, {82, 208}, {82, 210},
        {83, 210}, {84, 210}, {82, 211}, {83, 211}, {82, 212}, {83, 212}, {84, 212}, {82, 214},
        {83, 214}, {84, 214}, {84, 215}, {84, 216}, {84, 218}, {86, 219}, {86, 220}, {86, 222},
        {87, 223}, {88, 223}, {88, 224}, {88, 226}, {89, 227}, {90, 227}, {88, 228}, {89, 228},
        {90, 228}, {90, 230}, {90, 231}, {91, 231}, {90, 232}, {90, 234}, {91, 234}, {92, 234},
        {92, 235}, {92, 238}};
    std::vector<fixtures::NuclideRow> rows;
    // A row holds N rather than A: {19, 40} becomes z = 19, n = 21.
    for (auto [z, a] : za)
        rows.push_back({z, a - z, 0, {}});
    // Stable, so nuclides of equal A keep their order from the list: A = 210 gives Z = 82, 83, 84.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& l, const auto& r) { return l.z + l.n < r.z + r.n; });
    return rows;
}

}  // namespace vtr::testing
