/*
 * Checks that a bounded read gives back a file's bytes whole when they fit the ceiling, and an
 * error naming the file when they do not or when there is no such file. A folder given as the path
 * is an error too.
 */
#include "data/ReadFileBounded.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using fixtures::TempDir;

TEST(ReadFileBounded, ReadsUpToTheCeilingAndRefusesOneByteMore)
{
    TempDir dir;
    // Sizes around the 64 KiB pieces the reader takes.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                             std::size_t{65537}, std::size_t{200000}}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        // i * 7 cut to a byte runs through all 256 values, zero and line-end bytes included, so a
        // read that stopped at one or translated it would fail the comparison.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7);
        fixtures::WriteRawFile(dir / "f", bytes);

        Result<std::string> exact = ReadFileBounded(dir / "f", size);
        ASSERT_TRUE(exact) << exact.error().Message();
        EXPECT_EQ(*exact, bytes);
        EXPECT_TRUE(ReadFileBounded(dir / "f", size + 100000));
        // Size 0 has no smaller ceiling: size - 1 would wrap round to the largest size_t.
        if (size > 0) {
            Result<std::string> over = ReadFileBounded(dir / "f", size - 1);
            ASSERT_FALSE(over);
            EXPECT_EQ(over.error().file, (dir / "f").string());
            EXPECT_NE(over.error().why.find("too large"), std::string::npos);
        }
    }
}

TEST(ReadFileBounded, MissingFileAndFolderAreErrors)
{
    TempDir dir;
    Result<std::string> missing = ReadFileBounded(dir / "none", 10);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().file, (dir / "none").string());
    EXPECT_FALSE(ReadFileBounded(dir.path(), 10));
}

}  // namespace
}  // namespace vtr
