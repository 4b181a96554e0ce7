/*
 * Checks how a relative path written with either slash and in other letter case is matched to the
 * files on disk. The first test builds a small tree of empty files and compares each resolved path
 * with the expected one, the second starts from a folder that does not exist, and the last looks
 * for the test program in its own folder.
 */
#include "data/DataPath.h"

#include <gtest/gtest.h>

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using fixtures::TempDir;
using fixtures::WriteRawFile;

TEST(DataPathTest, ComponentsMatchExactlyFirstThenWithoutCase)
{
    TempDir dir;
    WriteRawFile(dir / "TamrixW/col2w.if1", "");
    WriteRawFile(dir / "IFilesW/Namfra.if0", "");
    // Two folders that differ only by case: the exact one is taken when it exists.
    WriteRawFile(dir / "Mixed/upper.txt", "");
    // Needs a file system that tells case apart; otherwise both names would be one folder.
    WriteRawFile(dir / "mixed/lower.txt", "");

    struct Case {
        const char* relative;
        const char* expected;
    };
    // Once a component is not found, the rest stays as given: tamrixw/NoSuch/col2w.if1 gets only
    // its first part corrected. MIXED fits both folders, and 'M' (0x4D) sorts before 'm' (0x6D),
    // so Mixed wins.
    const Case cases[] = {
        {"TamrixW/col2w.if1", "TamrixW/col2w.if1"},
        {"TamrixW\\Col2W.if1", "TamrixW/col2w.if1"},
        {"\\tamrixw\\COL2W.IF1", "TamrixW/col2w.if1"},
        {"IFilesW/namfra.if0", "IFilesW/Namfra.if0"},
        {"Mixed/upper.txt", "Mixed/upper.txt"},
        {"mixed/lower.txt", "mixed/lower.txt"},
        {"MIXED/upper.txt", "Mixed/upper.txt"},  // several fold equal: the smallest name
        {"TamrixW//col2w.if1", "TamrixW/col2w.if1"},
        {"Missing/Sub/File.if1", "Missing/Sub/File.if1"},
        {"tamrixw/NoSuch/col2w.if1", "TamrixW/NoSuch/col2w.if1"},
        {"tamrixw/nosuch.if1", "TamrixW/nosuch.if1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveDataPath(dir.path(), c.relative), dir.path() / c.expected) << c.relative;
    EXPECT_EQ(ResolveDataPath(dir.path(), ""), dir.path());
}

TEST(DataPathTest, FolderThatDoesNotExistKeepsThePathAsGiven)
{
    std::filesystem::path nowhere = "/nonexistent-vantrel-folder";
    EXPECT_EQ(ResolveDataPath(nowhere, "TamrixW\\col2w.if1"), nowhere / "TamrixW/col2w.if1");
}

TEST(DataPathTest, ProgramFolderHoldsTheRunningExecutable)
{
    std::filesystem::path folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(folder.is_absolute());
    // Must be the file name of the test executable itself.
    EXPECT_TRUE(std::filesystem::exists(folder / "vantrel_data_tests"));
}

}  // namespace
}  // namespace vtr
