#include "data/AtomicFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using fixtures::TempDir;

mode_t ModeOf(const std::filesystem::path& p)
{
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
}

std::string Contents(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t EntriesIn(const std::filesystem::path& folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

// Sets the umask for one test and puts the old one back.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : m_old(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_old); }

private:
    mode_t m_old;
};

TEST(AtomicFile, NewFileTakesThePermissionsTheUmaskGives)
{
    for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        SCOPED_TRACE(mask);
        UmaskScope scope(mask);
        TempDir dir;
        ASSERT_TRUE(WriteFileAtomically(dir / "new.cfg", "abc"));
        EXPECT_EQ(ModeOf(dir / "new.cfg"), 0666 & ~mask);
        EXPECT_EQ(Contents(dir / "new.cfg"), "abc");
        EXPECT_EQ(EntriesIn(dir.path()), 1u);  // no temporary file left
    }
}

// Regression: every file written was set to 0644, so a private file became readable by all.
TEST(AtomicFile, ReplacedFileKeepsItsPermissions)
{
    UmaskScope scope(022);
    for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
        SCOPED_TRACE(mode);
        TempDir dir;
        fixtures::WriteRawFile(dir / "old.bin", "old contents");
        ASSERT_EQ(::chmod((dir / "old.bin").c_str(), mode), 0);
        ASSERT_TRUE(WriteFileAtomically(dir / "old.bin", "new"));
        EXPECT_EQ(ModeOf(dir / "old.bin"), mode);
        EXPECT_EQ(Contents(dir / "old.bin"), "new");
        EXPECT_EQ(EntriesIn(dir.path()), 1u);
    }
}

TEST(AtomicFile, FailureLeavesTargetAndFolderAsTheyWere)
{
    TempDir dir;
    EXPECT_FALSE(WriteFileAtomically(dir / "missing/x.bin", "x"));
    std::filesystem::create_directories(dir / "target");  // a folder cannot be replaced
    Status s = WriteFileAtomically(dir / "target", "x");
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().file, (dir / "target").string());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "target"));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// A write killed between its temporary and the rename leaves ".<name>.<8 chars>"; the next write
// of that file removes such leftovers, but never a temporary another writer still holds, a
// fresh one, or any other file.
TEST(AtomicFile, TheNextWriteRemovesStaleTemporariesOfItsOwnFile)
{
    TempDir dir;
    namespace fs = std::filesystem;
    const fs::path target = dir.path() / "config.cfg";
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto make = [&](const std::string& name, bool old) {
        std::ofstream(dir.path() / name) << "half";
        if (old)
            fs::last_write_time(dir.path() / name, hourAgo);
        return dir.path() / name;
    };
    const fs::path stale1 = make(".config.cfg.k3x9a0zq", true);
    const fs::path stale2 = make(".config.cfg.00000000", true);
    const fs::path fresh = make(".config.cfg.freshone", false);
    const fs::path held = make(".config.cfg.heldbyme", true);
    const fs::path otherFile = make(".other.cfg.k3x9a0zq", true);
    const fs::path notOurs1 = make(".config.cfg.ABCDEFGH", true);
    const fs::path notOurs2 = make(".config.cfg.k3x9a0z", true);
    const fs::path notOurs3 = make("config.cfg.k3x9a0zq", true);
    const int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // a writer at work

    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(Contents(target), "new");
    EXPECT_FALSE(fs::exists(stale1));
    EXPECT_FALSE(fs::exists(stale2));
    for (const fs::path& kept : {fresh, held, otherFile, notOurs1, notOurs2, notOurs3})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    ::close(fd);
    EXPECT_EQ(EntriesIn(dir.path()), 7u);
}

// A writer killed at any moment (SIGKILL, which nothing can hold back) leaves the old file or
// the new one, whole, and no half-written temporary: the data go to an unnamed file that is
// named only when complete, just before the rename.
TEST(AtomicFile, AWriterKilledAtAnyMomentLeavesAWholeFileAndNoTemporary)
{
    TempDir dir;
    const std::filesystem::path target = dir.path() / "table.bin";
    const std::string oldBytes(1000, 'o');
    const std::string newBytes(8 << 20, 'n');
    ASSERT_TRUE(WriteFileAtomically(target, oldBytes));
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)
                (void)WriteFileAtomically(target, newBytes);
        }
        ::usleep(static_cast<useconds_t>(3000 + round * 2500));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = Contents(target);
        EXPECT_TRUE(now == oldBytes || now == newBytes) << "round " << round << ": " << now.size();
        // Only a kill in the microseconds between naming and renaming can leave a temporary,
        // and then a whole one (the next write removes it once stale).
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (entry.path() != target) {
                EXPECT_EQ(Contents(entry.path()).size(), newBytes.size()) << entry.path();
            }
        }
    }
}

}  // namespace
}  // namespace vtr
