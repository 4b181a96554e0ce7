/*
 * Checks the text helpers for nuclide data with literal input and output pairs, then runs a whole
 * record through MakeGroundStateTexts. Input that is missing or can't be read is expected to give
 * an empty string, not an error.
 */
#include <gtest/gtest.h>

#include "tools/sampledata/NuclideTexts.h"

namespace vtr::sample {
namespace {

TEST(NuclideTexts, LastDigitUncertaintyInTheValuesUnit)
{
    // The digits count in units of the value's last decimal: -60607.163 has three decimals, so 268
    // becomes 0.268 and 5 is padded to 0.005. Without a decimal point they stay as they are. An
    // exponent or an asymmetric +3-2 gives empty text.
    const struct {
        const char* value;
        const char* digits;
        const char* text;
    } cases[] = {
        {"-60607.163", "268", "0.268"},
        {"-60607.163", "1234", "1.234"},
        {"-60607.163", "5", "0.005"},
        {"8071.31806", "44", "0.00044"},
        {"-52.5", "1234", "123.4"},
        {"14408", "283", "283"},
        {"14408", "", ""},
        {"", "283", ""},
        {"1.2E+3", "4", ""},
        {"-100", "+3-2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.digits);
        EXPECT_EQ(LastDigitUncertainty(c.value, c.digits), c.text);
    }
}

TEST(NuclideTexts, ShiftDecimalPointAndEnsdfYear)
{
    EXPECT_EQ(ShiftDecimalPoint("55934935.537", 6), "55.934935537");
    EXPECT_EQ(ShiftDecimalPoint("1008664.9159", 6), "1.0086649159");
    EXPECT_EQ(ShiftDecimalPoint("238050786", 6), "238.050786");
    // With fewer digits than the shift, zeros fill the gap: 12345 / 10^6 = 0.012345.
    EXPECT_EQ(ShiftDecimalPoint("12345", 6), "0.012345");
    EXPECT_EQ(ShiftDecimalPoint("", 6), "");
    EXPECT_EQ(ShiftDecimalPoint("abc", 6), "");

    EXPECT_EQ(EnsdfYear("31-Oct-2005"), "05");
    EXPECT_EQ(EnsdfYear("15-March-2017"), "17");
    EXPECT_EQ(EnsdfYear("8-OCT-1991"), "91");
    EXPECT_EQ(EnsdfYear(""), "");
    // A two-digit year is rejected, although the result itself has two digits.
    EXPECT_EQ(EnsdfYear("31-Oct-05"), "");
}

TEST(NuclideTexts, HalfLifeValueCarriesItsOperatorAndUnitIsReadable)
{
    GroundState row;
    row.halfLife = "2.6";
    row.halfLifeOperator = "LT";
    EXPECT_EQ(HalfLifeValueText(row), "<2.6");
    row.halfLifeOperator = "GT";
    EXPECT_EQ(HalfLifeValueText(row), ">2.6");
    row.halfLifeOperator = "GE";
    EXPECT_EQ(HalfLifeValueText(row), ">=2.6");
    row.halfLifeOperator = "AP";
    EXPECT_EQ(HalfLifeValueText(row), "~2.6");
    // The operator is still AP here, so an unknown half-life must also suppress the "~".
    row.halfLife = "?";
    EXPECT_EQ(HalfLifeValueText(row), "");

    EXPECT_EQ(HalfLifeUnitText("Y"), "y");
    // The micro sign is the single byte B5, as in Latin-1, not the two-byte UTF-8 form.
    EXPECT_EQ(HalfLifeUnitText("us"), "\xB5s");
    EXPECT_EQ(HalfLifeUnitText("ms"), "ms");
    EXPECT_EQ(HalfLifeUnitText("MeV"), "MeV");
}

TEST(NuclideTexts, UnknownValuesLeaveTheirFieldsEmpty)
{
    GroundState row;
    row.z = 42;
    row.n = 40;
    row.halfLife = "?";
    // The unit is set on purpose: without a known half-life it must not appear in any field.
    row.halfLifeUnit = "ms";
    NuclideTextRecord t = MakeGroundStateTexts(row, "82Mo");
    EXPECT_EQ(t.Field(1), "82Mo");
    for (int k = 2; k <= 19; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(t.Field(k), "");
    }
}

}  // namespace
}  // namespace vtr::sample
