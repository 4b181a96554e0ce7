#include "data/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

}  // namespace
}  // namespace vtr
