#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/BinaryIo.h"
#include "tools/indexer/PersonalIndex.h"
#include "tests/indexer/IndexerTestSupport.h"

namespace vtr {
namespace {

using testing::CrLf;

std::int32_t Slot(const std::string& fat, int a)
{
    return static_cast<std::int32_t>(LoadLe32(fat.data() + 3 + 4 * a));
}

TEST(PersonalIndex, GoldenIndexOfASmallFile)
{
    // Offsets: "$T(Notes)\r\n" 0..10, "$(1 H)\r\n" 11, "proton\r\n" 19, "$(56 FE)\r\n" 27,
    // "\xe9t\xe9\r\n" 37, "$(56 FE)\r\n" 42 (second entry of 56), "$(57 FE)\r\n" 52.
    const std::string text = CrLf({"$T(Notes)", "$(1 H)", "proton", "$(56 FE)", "\xe9t\xe9",
                                   "$(56 FE)", "$(57 FE)"});
    PersonalScan scan = ScanPersonalFile(PersonalFile::FromBytes(text));
    ASSERT_EQ(scan.outcome, PersonalScan::Outcome::Indexed);

    std::int32_t sum = 0;
    for (char c : text)
        sum += static_cast<signed char>(c);
    std::string expected(1207, '\0');
    expected[0] = 1;
    StoreLe16(expected.data() + 1, 8);  // seven lines and the read that meets the end
    StoreLe32(expected.data() + 3, static_cast<std::uint32_t>(sum));
    for (int a = 1; a <= 300; ++a)
        StoreLe32(expected.data() + 3 + 4 * a, 0xFFFFFFFFu);
    StoreLe32(expected.data() + 3 + 4 * 1, 11);
    StoreLe32(expected.data() + 3 + 4 * 56, 27);
    StoreLe32(expected.data() + 3 + 4 * 57, 52);
    EXPECT_EQ(EncodePersonalIndex(scan.index), expected);
}

TEST(PersonalIndex, ChecksumTakesBytesAsSignedUpToEachLinesZeroByte)
{
    // "$(1 H)\r\n" sums to 293; 0xFF counts as -1; a line counts up to its first zero byte only
    // (its 0x05 CR LF do not), and the next line counts whole again ("A\r\n" is 88).
    const std::string text("$(1 H)\r\n\xff\xff\0\x05\r\nA\r\n", 17);
    PersonalScan scan = ScanPersonalFile(PersonalFile::FromBytes(text));
    ASSERT_EQ(scan.outcome, PersonalScan::Outcome::Indexed);
    EXPECT_EQ(scan.index.checksum, 293 - 2 + 88);
}

TEST(PersonalIndex, SortedFlagFollowsTheOrderOfEntries)
{
    auto sorted = [](std::vector<std::string> lines) {
        PersonalScan scan = ScanPersonalFile(PersonalFile::FromBytes(CrLf(lines)));
        EXPECT_EQ(scan.outcome, PersonalScan::Outcome::Indexed);
        return scan.index.sorted;
    };
    EXPECT_TRUE(sorted({"$(56 FE)", "$(56 FE)", "$(57 FE)"}));
    EXPECT_FALSE(sorted({"$(57 FE)", "$(56 FE)"}));
}

TEST(PersonalIndex, FirstBadLineStopsTheScan)
{
    struct Case {
        std::vector<std::string> lines;
        std::uint64_t line;
        PersonalLineCheck::Verdict problem;
    };
    const std::vector<Case> cases{
        {{"$(56 FE)", "ok", "$(56 QQ)", "$(0 FE)"}, 3, PersonalLineCheck::Verdict::UnknownSymbol},
        {{"$(56 FE)", std::string(300, 'x')}, 2, PersonalLineCheck::Verdict::TooLong},
        {{"$(300 FE)"}, 1, PersonalLineCheck::Verdict::BadMassNumber},
        {{"a", "b", "$(56 FE"}, 3, PersonalLineCheck::Verdict::MissingParenthesis},
    };
    for (const Case& c : cases) {
        PersonalScan scan = ScanPersonalFile(PersonalFile::FromBytes(CrLf(c.lines)));
        EXPECT_EQ(scan.outcome, PersonalScan::Outcome::BadLine);
        EXPECT_EQ(scan.badLine, c.line);
        EXPECT_EQ(scan.problem, c.problem);
    }
}

TEST(PersonalIndex, FileWithoutEntriesHasNoIndex)
{
    EXPECT_EQ(ScanPersonalFile(PersonalFile::FromBytes(CrLf({"just", "notes"}))).outcome,
              PersonalScan::Outcome::NoEntries);
    EXPECT_EQ(ScanPersonalFile(PersonalFile::FromBytes("")).outcome,
              PersonalScan::Outcome::NoEntries);
}

TEST(PersonalIndex, LineNumbersDoNotWrapAt65536)
{
    // Regression: a 16-bit line counter reported line 4465 for line 70001.
    std::string text = "$(1 H)\r\n";
    for (int i = 0; i < 69999; ++i)
        text += "x\r\n";
    PersonalScan good = ScanPersonalFile(PersonalFile::FromBytes(text));
    ASSERT_EQ(good.outcome, PersonalScan::Outcome::Indexed);
    EXPECT_EQ(good.index.lineReads, 70001u);
    // The messages use the whole count; the file's 16-bit field holds it modulo 65536.
    EXPECT_EQ(LoadLe16(EncodePersonalIndex(good.index).data() + 1), 70001 % 65536);

    PersonalScan bad = ScanPersonalFile(PersonalFile::FromBytes(text + "$(56 QQ)\r\n"));
    ASSERT_EQ(bad.outcome, PersonalScan::Outcome::BadLine);
    EXPECT_EQ(bad.badLine, 70001u);
}

TEST(PersonalIndex, LongLineIsOneLine)
{
    // Regression: a line read in fixed pieces counted as several lines and shifted the offsets.
    std::string longText(80, 'a');
    PersonalScan scan =
        ScanPersonalFile(PersonalFile::FromBytes(CrLf({longText, "$(4 HE)", "$(4 HE)"})));
    ASSERT_EQ(scan.outcome, PersonalScan::Outcome::Indexed);
    EXPECT_EQ(scan.index.lineReads, 4u);
    EXPECT_EQ(Slot(EncodePersonalIndex(scan.index), 4), 82);
}

}  // namespace
}  // namespace vtr
