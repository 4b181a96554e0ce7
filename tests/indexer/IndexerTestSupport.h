#pragma once
// Helpers for the Drevanix tests: an installation laid out in a temporary folder, the tool run
// in process or as a program, and file contents.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr::testing {

// A program folder with TamrixW/col2w.if1 and TamrixW/Fat.if1 made from rows (sorted by A),
// and the folders PersonalW and PERSONAL.
class Installation {
public:
    explicit Installation(const std::vector<fixtures::NuclideRow>& rows, bool withIndexFolder = true);

    const std::filesystem::path& path() const { return m_dir.path(); }
    std::filesystem::path operator/(std::string_view relative) const { return m_dir / relative; }

    // Writes PersonalW/<fileName> with these bytes.
    void AddPersonalFile(const std::string& fileName, std::string_view bytes) const;

private:
    fixtures::TempDir m_dir;
};

struct ToolRun {
    int status = -1;
    std::string output;
};

// RunDrevanix in this process.
ToolRun RunInProcess(const std::vector<std::string>& args, const std::filesystem::path& folder);

// The Drevanix executable run with these arguments in folder, without a shell; its standard
// output is captured.
ToolRun RunProgram(const std::vector<std::string>& args, const std::filesystem::path& folder);

// The executable started as RunProgram does, its output thrown away, and sent signal after delay
// unless it has ended by then. Returns the raw wait status.
int RunProgramSignalledAfter(const std::vector<std::string>& args, const std::filesystem::path& folder,
                             std::chrono::microseconds delay, int signal);

std::string ReadBytes(const std::filesystem::path& file);

// Lines joined with CR LF, each ended by one.
std::string CrLf(const std::vector<std::string>& lines);

// Every file under folder, relative, sorted (to show that nothing else was left behind).
std::vector<std::string> FilesUnder(const std::filesystem::path& folder);

// Ground states of the nuclides the sample files name, sorted by A.
std::vector<fixtures::NuclideRow> SampleNuclides();

}  // namespace vtr::testing
