// The element-name files: lines with either line end, and a size ceiling.
#include "data/ElementNames.h"

#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vtr {
namespace {

void Write(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(ElementNames, LinesWithEitherEndAndAFileTooLargeToBeANameFile)
{
    fixtures::TempDir dir;
    const struct {
        std::string bytes;
        int count;
        std::string lastName;
    } cases[] = {
        {"n  001 Neutron\r\nH  001 Hydrogen\r\nHe 004 Helium\r\n", 3, "Helium"},
        {"n  001 Neutron\nH  001 Hydrogen\nHe 004 Helium", 3, "Helium"},  // LF, no end on the last
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        Write(dir / "nameng.if0", c.bytes);
        auto names = ReadElementNameFile(dir / "nameng.if0");
        ASSERT_TRUE(names) << names.error().Message();
        EXPECT_EQ(names->Count(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(names->Name(c.count - 1), c.lastName);
        }
    }
    // A file far larger than any name file (a single unending line) is refused, not read whole.
    Write(dir / "nameng.if0", std::string(kMaxElementNameFileSize + 1, 'x'));
    auto big = ReadElementNameFile(dir / "nameng.if0");
    ASSERT_FALSE(big);
    EXPECT_NE(big.error().file.find("nameng.if0"), std::string::npos);
    EXPECT_FALSE(ReadElementNameFile(dir / "missing.if0"));
}

}  // namespace
}  // namespace vtr
