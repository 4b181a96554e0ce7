/*
 * Pins down the effect of each decay code and the byte layout of the table file. Codes are checked
 * against a list of mass change, charge change and sound stem, including some outside the table.
 * The writer is then checked byte by byte, at the limits of its fields, and with records it must
 * refuse; a refusal has to leave the earlier file as it was.
 */
#include "data/DecayTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using fixtures::TempDir;

// Binary mode keeps the bytes as stored, without the line-end translation some platforms do.
std::string Contents(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Takes unsigned char because values above 0x7F, such as 0xEE, could not stand in a braced list of
// signed char without a narrowing error.
std::string Bytes(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The table is usable where a constant is needed.
static_assert(EffectOfDecayCode(kDecayCodeAlpha).dA == -4);
static_assert(EffectOfDecayCode(-1) == EffectOfDecayCode(kDecayCodeIsomericTransition));

TEST(DecayTable, EachCodeLeadsToItsDaughterWithItsSound)
{
    // hasDaughter separates codes with the same zero change: 16 leads to the nuclide itself, 24
    // and 30 lead nowhere. The change of code 7 equals the sum of codes 1 and 23: (0, +1) and (-4,
    // -2) give (-4, -1).
    const struct {
        int code;
        bool hasDaughter;
        int dA;
        int dZ;
        const char* sound;
    } cases[] = {
        {0, false, 0, 0, ""},          {1, true, 0, 1, "\\bm"},      {2, true, 0, 2, "\\bmm"},
        {3, true, -1, 1, "\\nr"},      {4, true, -2, 1, "\\dnr"},    {5, true, -3, 1, "\\tnr"},
        {6, true, 0, 1, "\\fr"},       {7, true, -4, -1, "\\ar"},    {8, true, 0, -1, "\\bp"},
        {9, true, 0, -2, "\\bpp"},     {10, true, 0, -1, "\\bp"},    {11, true, -1, -2, "\\pr"},
        {12, true, -2, -3, "\\dpr"},   {13, true, -4, -3, "\\ar"},   {14, true, 0, -1, "\\fr"},
        {15, true, 0, -1, "\\ec"},     {16, true, 0, 0, ""},         {17, true, -1, 0, "\\n"},
        {18, true, -2, 0, "\\dn"},     {19, true, -3, 0, "\\tn"},    {20, true, -4, 0, "\\qn"},
        {21, true, -1, -1, "\\p"},     {22, true, -2, -2, "\\dp"},   {23, true, -4, -2, "\\a"},
        {24, false, 0, 0, "\\nf"},     {25, true, -12, -6, "\\c2"},  {26, true, -14, -6, "\\c2"},
        {27, true, -20, -8, "\\c2"},   {28, true, -24, -10, "\\ne"}, {29, true, -25, -10, "\\ne"},
        {30, false, 0, 0, "\\nst"},
        // Codes outside the table act as an isomeric transition: the nuclide itself, no sound.
        {-1, true, 0, 0, ""},          {-128, true, 0, 0, ""},       {31, true, 0, 0, ""},
        {127, true, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const DecayCodeEffect& e = EffectOfDecayCode(c.code);
        EXPECT_EQ(e.hasDaughter, c.hasDaughter);
        EXPECT_EQ(e.dA, c.dA);
        EXPECT_EQ(e.dZ, c.dZ);
        EXPECT_EQ(e.sound, c.sound);
    }
    // The stems hold a real backslash, to be joined to the sound folder.
    EXPECT_EQ(EffectOfDecayCode(kDecayCodeBetaMinus).sound.size(), 3u);
    // The literal "\\bm" is three characters; with a single backslash, "\b" would be a backspace
    // and leave two.
    EXPECT_EQ(EffectOfDecayCode(kDecayCodeBetaMinus).sound.front(), '\\');
}

TEST(DecayTable, WritesLittleEndianSignedFieldsInOrder)
{
    TempDir dir;
    const std::vector<DecayRecord> records = {
        {.a = 238, .z = 92, .decayClass = 3, .codes = {23, 24, 2}},
        // Both bytes of A used, a negative Z, the extremes of the byte fields.
        {.a = 0x1234, .z = -2, .decayClass = -1, .codes = {-128, 127, 0}},
    };
    ASSERT_TRUE(WriteDecayTable(dir / "atofil.if1", records));
    // Eight bytes per record: A and Z take two each, low byte first, then the class and the three
    // codes take one each. Negative values are in two's complement, so Z = -2 becomes FE FF and
    // code -128 becomes 80.
    const std::string expected = Bytes({
        0xEE, 0x00, 0x5C, 0x00, 0x03, 0x17, 0x18, 0x02,  // 238, 92, 3, 23, 24, 2
        0x34, 0x12, 0xFE, 0xFF, 0xFF, 0x80, 0x7F, 0x00,
    });
    EXPECT_EQ(Contents(dir / "atofil.if1"), expected);

    auto encoded = EncodeDecayRecord(records[1]);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(std::string(encoded->begin(), encoded->end()), expected.substr(kDecayRecordSize));
}

TEST(DecayTable, AcceptsEqualMassesAndTheEdgesOfEachField)
{
    TempDir dir;
    // A may stay equal from one record to the next, as for the two with A=242, but must not fall.
    const std::vector<DecayRecord> records = {
        {.a = -32768, .z = -32768, .decayClass = -128, .codes = {-128, -128, -128}},
        {.a = 242, .z = 95, .decayClass = 2, .codes = {1, 15, 0}},
        {.a = 242, .z = 95, .decayClass = 4, .codes = {16, 23, 24}},  // its isomer
        {.a = 32767, .z = 32767, .decayClass = 127, .codes = {127, 127, 127}},
    };
    ASSERT_TRUE(WriteDecayTable(dir / "atofil.if1", records));
    EXPECT_EQ(Contents(dir / "atofil.if1").size(), records.size() * kDecayRecordSize);

    ASSERT_TRUE(WriteDecayTable(dir / "empty.if1", {}));
    EXPECT_EQ(Contents(dir / "empty.if1"), "");
}

TEST(DecayTable, RefusesWhatItsFieldsCannotHoldOrAnUnsortedTableAndKeepsTheOldFile)
{
    const DecayRecord good{.a = 4, .z = 2, .decayClass = 8, .codes = {30, 0, 0}};
    // Starts from a record that may follow good (A=56 after 4) and changes one field, so record 1
    // fails only because of that change.
    auto with = [&](auto change) {
        DecayRecord r{.a = 56, .z = 26, .decayClass = 8, .codes = {30, 0, 0}};
        change(r);
        return r;
    };
    const struct {
        const char* name;
        DecayRecord bad;
        const char* why;  // part of the message
    } cases[] = {
        {"A too big", with([](DecayRecord& r) { r.a = 32768; }), "A 32768"},
        {"A too small", with([](DecayRecord& r) { r.a = -32769; }), "A -32769"},
        {"Z too big", with([](DecayRecord& r) { r.z = 40000; }), "Z 40000"},
        {"class too big", with([](DecayRecord& r) { r.decayClass = 128; }), "decay class 128"},
        {"class too small", with([](DecayRecord& r) { r.decayClass = -129; }), "decay class -129"},
        {"first code", with([](DecayRecord& r) { r.codes[0] = 200; }), "first code 200"},
        {"second code", with([](DecayRecord& r) { r.codes[1] = -200; }), "second code -200"},
        {"third code", with([](DecayRecord& r) { r.codes[2] = 128; }), "third code 128"},
        {"lighter after heavier", with([](DecayRecord& r) { r.a = 3; }), "sorted by increasing A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::filesystem::path file = dir / "atofil.if1";
        // The unnamed stream is closed at the end of this statement, so "old" is on disk before
        // the write is tried.
        std::ofstream(file, std::ios::binary) << "old";

        Status written = WriteDecayTable(file, {good, c.bad, good});
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error().file, file.string());
        // Searching with rfind from position 0 can match only at the start. Record 1 must be the
        // one named although the last record, A=4 after 56, is in most cases out of order too: the
        // first bad record is reported.
        EXPECT_EQ(written.error().where.rfind("record 1 (", 0), 0u) << written.error().where;
        EXPECT_NE(written.error().why.find(c.why), std::string::npos) << written.error().why;
        EXPECT_EQ(Contents(file), "old");
        // Only the table itself may be in the folder: a refused write leaves no second file
        // behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

TEST(DecayTable, EncodingRefusesRatherThanCuts)
{
    // Cut to 16 bits, 70000 would become 4464 (70000 - 65536) and pass for a valid A.
    auto encoded = EncodeDecayRecord({.a = 70000, .z = 1, .decayClass = 1, .codes = {1, 0, 0}});
    ASSERT_FALSE(encoded);
    EXPECT_NE(encoded.error().why.find("does not fit"), std::string::npos);
}

}  // namespace
}  // namespace vtr
