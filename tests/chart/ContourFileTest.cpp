/*
 * Checks reading contour shapes by number, from files made by the encoder and then cut short or
 * replaced with bad bytes. Damage to the offset is expected to give an error, while damage within
 * the rows still yields the rows before it.
 */
#include "data/ContourFile.h"

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

namespace vtr {
namespace {

ContourShape ShapeOf(std::vector<ContourRow> rows)
{
    return ContourShape{std::move(rows)};
}

TEST(ContourFile, ReadsTheShapeOfEachContourByItsOffset)
{
    fixtures::TempDir dir;
    const auto file = dir / "contour.bin";
    fixtures::WriteRawFile(file, EncodeContourFile({ShapeOf({{10, 20}, {11, 21}}),
                                                    ShapeOf({{kContourNoPoint, 40}})}));
    auto first = ReadContourShape(file, 0);
    ASSERT_TRUE(first) << first.error().Message();
    // Two rows were written but 250 come back; row 2, never given, equals a default ContourRow.
    ASSERT_EQ(first->rows.size(), 250u);
    EXPECT_EQ(first->rows[1], (ContourRow{11, 21}));
    EXPECT_EQ(first->rows[2], (ContourRow{}));
    auto second = ReadContourShape(file, 1);
    ASSERT_TRUE(second);
    // The no-point marker must survive the round trip next to a real second value.
    EXPECT_EQ(second->rows[0], (ContourRow{kContourNoPoint, 40}));
}

TEST(ContourFile, DamagedFilesAreErrorsOrShortShapes)
{
    fixtures::TempDir dir;
    const auto file = dir / "contour.bin";
    const std::string whole = EncodeContourFile({ShapeOf({{10, 20}, {11, 21}, {12, 22}})});

    EXPECT_FALSE(ReadContourShape(dir / "missing.bin", 0));
    fixtures::WriteRawFile(file, whole);
    EXPECT_FALSE(ReadContourShape(file, -1));
    // A contour number beyond the offset table.
    EXPECT_FALSE(ReadContourShape(file, 1000));

    fixtures::WriteRawFile(file, whole.substr(0, 3));  // not even one offset
    auto e = ReadContourShape(file, 0);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.error().where, "byte 0");

    // The explicit length keeps the zero bytes, which would otherwise end the string after one
    // character. The file is then a lone offset pointing beyond its own four bytes.
    fixtures::WriteRawFile(file, std::string("\x40\x00\x00\x00", 4));  // offset past the end
    EXPECT_FALSE(ReadContourShape(file, 0));

    // Cut inside the third row: the two whole rows stand.
    fixtures::WriteRawFile(file, whole.substr(0, 4 + 2 * 2 + 1));
    auto cut = ReadContourShape(file, 0);
    ASSERT_TRUE(cut);
    ASSERT_EQ(cut->rows.size(), 2u);
    EXPECT_EQ(cut->rows[1], (ContourRow{11, 21}));
}

}  // namespace
}  // namespace vtr
