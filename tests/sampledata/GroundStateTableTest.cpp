/*
 * Checks the reader of the ground-state CSV table: a good text gives one row per nuclide with its
 * cells kept as text, and a bad one gives an error that names the line. The texts are built here
 * from a common header, so no data file is needed.
 */
#include <gtest/gtest.h>

#include "tools/sampledata/GroundStateTable.h"

namespace vtr::sample {
namespace {

// All 22 columns, two of them Z and N; the rows below must match this number.
const char* kHeader =
    "z,n,symbol,abundance,jp,half_life,operator_hl,unc_hl,unit_hl,half_life_sec,"
    "decay_1,decay_1_%,decay_2,decay_2_%,decay_3,decay_3_%,binding,atomic_mass,unc_am,"
    "massexcess,unc_me,ENSDFpublicationcut-off\n";

TEST(GroundStateTable, ReadsCellsAndBlanksAreUnknown)
{
    std::string text = std::string(kHeader) +
        "27,33,Co, ,5+,1925.28, ,14,d,166337280, B-,100, , , , ,8746.7692,59933815.536,433,"
        "-61650.437,403,1-Jan-2012\n"
        "\n"
        "42,40,Mo,,0+,?,,,ms, ,EC,100,ECP,,,,8163,81956661,429,-40370,400,\"1-Jan-2019\"\n";
    auto rows = ParseGroundStateTable(text, "t.csv");
    ASSERT_TRUE(rows) << rows.error().Message();
    ASSERT_EQ(rows->size(), 2u);
    const GroundState& co = (*rows)[0];
    EXPECT_EQ(co.z, 27);
    EXPECT_EQ(co.n, 33);
    EXPECT_EQ(co.line, 2);
    EXPECT_EQ(co.abundance, "");  // a single blank
    EXPECT_EQ(co.decay[0], "B-");
    EXPECT_EQ(co.decayPercent[0], "100");
    EXPECT_EQ(co.decay[1], "");
    EXPECT_EQ(co.massExcessUncertainty, "403");
    const GroundState& mo = (*rows)[1];
    EXPECT_EQ(mo.line, 4);
    EXPECT_EQ(mo.halfLife, "?");
    EXPECT_EQ(mo.halfLifeSeconds, "");
    EXPECT_EQ(mo.decay[1], "ECP");
    EXPECT_EQ(mo.decayPercent[1], "");
    // The quotes around the cell are not part of its value.
    EXPECT_EQ(mo.ensdfCutOff, "1-Jan-2019");
}

TEST(GroundStateTable, BadInputIsAnErrorNamingTheLine)
{
    auto missing = ParseGroundStateTable("z,n,symbol\n1,0,H\n", "t.csv");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().where, "line 1");
    EXPECT_NE(missing.error().why.find("jp"), std::string::npos);

    auto shortRow = ParseGroundStateTable(std::string(kHeader) + "1,0,H\n", "t.csv");
    ASSERT_FALSE(shortRow);
    EXPECT_EQ(shortRow.error().where, "line 2");

    // With "x,0" in front this makes 21 commas and so 22 cells, which leaves the bad Z or N as the
    // only possible cause of an error.
    std::string cells(20, ',');  // the 20 cells after Z and N
    auto badZ = ParseGroundStateTable(std::string(kHeader) + "x,0" + cells + "\n", "t.csv");
    ASSERT_FALSE(badZ);
    EXPECT_EQ(badZ.error().where, "line 2");
    // N may be 255 at most: 256 is refused here and 255 accepted below.
    auto bigN = ParseGroundStateTable(std::string(kHeader) + "1,256" + cells + "\n", "t.csv");
    ASSERT_FALSE(bigN);
    EXPECT_TRUE(ParseGroundStateTable(std::string(kHeader) + "1,255" + cells + "\n", "t.csv"));

    // An empty text has no header, so it is an error and not an empty table.
    EXPECT_FALSE(ParseGroundStateTable("", "t.csv"));
    EXPECT_FALSE(ReadGroundStateTable("/nonexistent/ground_states.csv"));
}

}  // namespace
}  // namespace vtr::sample
