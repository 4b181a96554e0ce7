#include <gtest/gtest.h>

#include "data/PersonalFile.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"
#include "tests/indexer/IndexerTestSupport.h"

namespace vtr {
namespace {

using testing::CrLf;

TEST(PersonalFile, EntryRunsToTheNextHeader)
{
    PersonalFile f = PersonalFile::FromBytes(
        CrLf({"intro", "$(56 FE)", " line one", " line two", "$(57 FE)", " last"}) + " no end");
    EXPECT_EQ(f.FindEntry(PersonalEntryKey(56, "Fe")), " line one\r\n line two\r\n");
    // The last line of the file is shown even without a line end.
    EXPECT_EQ(f.FindEntry("57 FE"), " last\r\n no end");
}

TEST(PersonalFile, HeaderMustMatchExactlyAtLineStart)
{
    const std::vector<std::string> files{
        CrLf({"$(56 fe)", "text"}),      // lower case
        CrLf({"$(56  FE)", "text"}),     // two blanks
        CrLf({" $(56 FE)", "text"}),     // not at the start of the line
        CrLf({"$(5 FE)", "text"}),       // another key
    };
    for (const std::string& bytes : files)
        EXPECT_FALSE(PersonalFile::FromBytes(bytes).FindEntry("56 FE").has_value()) << bytes;
}

TEST(PersonalFile, FirstOfTwoEntriesWins)
{
    PersonalFile f = PersonalFile::FromBytes(CrLf({"$(1 H)", "first", "$(1 H)", "second"}));
    EXPECT_EQ(PersonalEntryKey(1, "h"), "1 H");
    EXPECT_EQ(f.FindEntry("1 H"), "first\r\n");
}

TEST(PersonalFile, EmptyEntryIsFoundButEmpty)
{
    PersonalFile f = PersonalFile::FromBytes(CrLf({"$(4 HE)", "$(6 LI)"}));
    EXPECT_EQ(f.FindEntry("4 HE"), "");
}

TEST(PersonalFile, LongLinesAreNeverSplit)
{
    // Regression: a line read in 99-byte pieces made its 100th byte start a new "line", so text
    // that happened to begin there with "$(" ended the entry.
    std::string longLine = std::string(99, 'x') + "$(9 BE) is not a header";
    PersonalFile f = PersonalFile::FromBytes(CrLf({"$(4 HE)", longLine, "end"}));
    EXPECT_EQ(f.Lines().size(), 3u);
    EXPECT_EQ(f.FindEntry("4 HE"), longLine + "\r\nend\r\n");
    EXPECT_FALSE(f.FindEntry("9 BE").has_value());
}

TEST(PersonalFile, LinesKeepOffsetsAndLineEnds)
{
    PersonalFile f = PersonalFile::FromBytes(std::string("a\r\nb\n\0c", 7));
    ASSERT_EQ(f.Lines().size(), 3u);
    EXPECT_EQ(f.Lines()[1].offset, 3u);
    EXPECT_EQ(f.LineText(1), "b\n");
    EXPECT_EQ(f.LineText(2), std::string("\0c", 2));
    EXPECT_EQ(f.LineText(3), "");
}

TEST(PersonalFile, ReadReportsAMissingFile)
{
    fixtures::TempDir dir;
    Result<PersonalFile> missing = PersonalFile::Read(dir / "none.per");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().Message().find("none.per"), std::string::npos);

    fixtures::WriteRawFile(dir / "x.per", "$(1 H)\r\nx");
    Result<PersonalFile> read = PersonalFile::Read(dir / "x.per");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FindEntry("1 H"), "x");
}

}  // namespace
}  // namespace vtr
