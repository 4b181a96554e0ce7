/*
 * Round-trips dates through the writer and the reader, by way of a file in a temporary directory
 * and as bytes in memory, so both sides must agree on offset, month spelling and terminator.
 * Impossible dates must be refused, and a refused write leaves no file behind.
 */
#include <gtest/gtest.h>

#include "data/VersionDate.h"
#include "data/VersionDateWriter.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

TEST(VersionDateWriter, WrittenDateReadsBackInBothLanguages)
{
    fixtures::TempDir dir;
    ASSERT_TRUE(WriteVersionDateFile(dir / "Ref.if1", 2022, 4, 26, "Sample data base"));
    Result<VersionDate> date = ReadVersionDate(dir / "Ref.if1");
    ASSERT_TRUE(date) << date.error().Message();
    EXPECT_EQ(*date, (VersionDate{"26", "avr", "2022"}));
    EXPECT_EQ(FormatVersionText(*date, true), "Tamrix version :  April 26th, 2022");
    EXPECT_EQ(FormatVersionText(*date, false), "Version Tamrix du  26 avril 2022");
}

TEST(VersionDateWriter, TitleNeverMovesTheDate)
{
    // A long title is cut, line breaks in it become blanks: the date stays at byte 59.
    std::string title(80, 'x');
    title[10] = '\n';
    Result<std::string> bytes = EncodeVersionDateFile(2001, 12, 1, title);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(kVersionDateOffset, 11), "1 dec 2001.");
    // find returns the first newline, so equality with the last index shows both that the title's
    // own break is gone and that the contents end in one.
    EXPECT_EQ(bytes->find('\n'), bytes->size() - 1);
    EXPECT_EQ(*ParseVersionDate(*bytes), (VersionDate{"1", "dec", "2001"}));
}

TEST(VersionDateWriter, RefusesImpossibleDates)
{
    EXPECT_FALSE(EncodeVersionDateFile(2022, 13, 1, ""));
    EXPECT_FALSE(EncodeVersionDateFile(2022, 0, 1, ""));
    EXPECT_FALSE(EncodeVersionDateFile(2022, 1, 32, ""));
    EXPECT_FALSE(EncodeVersionDateFile(0, 1, 1, ""));
    fixtures::TempDir dir;
    EXPECT_FALSE(WriteVersionDateFile(dir / "Ref.if1", 2022, 2, 0, ""));
    EXPECT_FALSE(std::filesystem::exists(dir / "Ref.if1"));
}

}  // namespace
}  // namespace vtr
