/*
 * Checks the binary files of mass theories, their offset table, the drip tables and the contours,
 * both as bytes in memory and as files in a temporary folder. The round-trip tests build a small
 * table, encode it, compare chosen bytes or sizes, then decode it and expect an equal table back.
 * Other tests cut or alter the data to show which input is refused. TwoTheories supplies a table
 * that several tests share, so a change to its text lengths or records moves the offsets they
 * expect.
 */
#include "data/TheoryFiles.h"

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <limits>

namespace vtr {
namespace {

// Two headers of different length and three records in order of Z + N (2, 4 and 5). It encodes to
// 138 bytes: 108 of headers and three records of 10.
TheoryTable TwoTheories()
{
    TheoryTable t;
    t.unusedByte = 7;
    t.theories = {{"FRDM95", "Moller, Nix", "Droplet model\r"}, {"AME2020", "", ""}};
    t.records = {{1, 1, {1314, 1313}}, {2, 2, {242, 0}}, {2, 3, {-1, -2147483647 - 1}}};
    return t;
}

TEST(TheoryFiles, TheoryFileRoundTripsAndLaysOutHeaders)
{
    const TheoryTable t = TwoTheories();
    auto bytes = EncodeTheoryFile(t, "Theo.bin");
    ASSERT_TRUE(bytes) << bytes.error().Message();
    // Two leading bytes, then for each theory a name of 9, authors of 36, the description and its
    // line feed: 2 + 60 + 46 = 108. The 14 includes the carriage return, which is kept as text.
    const std::size_t headers = 2 + (9 + 36 + 14 + 1) + (9 + 36 + 0 + 1);
    EXPECT_EQ(TheoryRecordsOffset(t.theories), headers);
    ASSERT_EQ(bytes->size(), headers + 3 * (2 + 8));
    EXPECT_EQ((*bytes)[0], 2);
    EXPECT_EQ((*bytes)[1], 7);
    EXPECT_EQ(bytes->substr(2, 9), "FRDM95   ");
    EXPECT_EQ(bytes->substr(11, 36), "Moller, Nix" + std::string(25, ' '));
    EXPECT_EQ(bytes->substr(47, 15), "Droplet model\r\n");
    EXPECT_EQ(bytes->substr(headers, 4), std::string("\x01\x01\x22\x05", 4));  // Z, N, 1314

    auto back = DecodeTheoryFile(*bytes, "Theo.bin");
    ASSERT_TRUE(back) << back.error().Message();
    EXPECT_EQ(*back, t);

    fixtures::TempDir dir;
    ASSERT_TRUE(WriteTheoryFile(dir / "Theo.bin", t));
    auto read = ReadTheoryFile(dir / "Theo.bin");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, t);
}

TEST(TheoryFiles, TheoryCountIsAnUnsignedByte)
{
    TheoryTable t;
    // 200 is above 127, so a count read as a signed byte would come out as -56. The record needs
    // 200 masses to match the theories.
    t.theories.assign(200, TheoryHeader{"M", "", "d"});
    t.records = {{3, 4, std::vector<std::int32_t>(200, 5)}};
    auto bytes = EncodeTheoryFile(t, "Theo.bin");
    ASSERT_TRUE(bytes);
    auto back = DecodeTheoryFile(*bytes, "Theo.bin");
    ASSERT_TRUE(back) << back.error().Message();
    EXPECT_EQ(back->theories.size(), 200u);
    EXPECT_EQ(*back, t);
}

TEST(TheoryFiles, WriterRefusesWhatTheFieldsCannotHold)
{
    struct Case {
        const char* what;
        void (*change)(TheoryTable&);
    };
    // Each limit is passed by the smallest step: 10 bytes for a field of 9, 37 for 36, 256 for a
    // count kept in one byte. The last case also widens the masses to 256, otherwise their number
    // could cause the refusal. The swap puts Z + N in the order 5, 4, 2.
    const Case cases[] = {
        {"name of 10 bytes", [](TheoryTable& t) { t.theories[0].name = "ABCDEFGHIJ"; }},
        {"authors of 37 bytes", [](TheoryTable& t) { t.theories[0].authors = std::string(37, 'a'); }},
        {"line feed in a description", [](TheoryTable& t) { t.theories[1].description = "a\nb"; }},
        {"too few masses", [](TheoryTable& t) { t.records[0].masses.pop_back(); }},
        {"unsorted by A", [](TheoryTable& t) { std::swap(t.records[0], t.records[2]); }},
        {"256 theories", [](TheoryTable& t) { t.theories.resize(256); for (auto& r : t.records) r.masses.resize(256); }},
    };
    for (const Case& c : cases) {
        TheoryTable t = TwoTheories();
        c.change(t);
        auto bytes = EncodeTheoryFile(t, "Theo.bin");
        ASSERT_FALSE(bytes) << c.what;
        EXPECT_EQ(bytes.error().file, "Theo.bin") << c.what;
        fixtures::TempDir dir;
        EXPECT_FALSE(WriteTheoryFile(dir / "Theo.bin", t)) << c.what;
        // The table has to be checked before the file is created, or a refused write would leave a
        // partial file behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "Theo.bin")) << c.what;
    }
}

// A cut is accepted after the headers at 108 bytes and after each whole record, at 118, 128 and
// 138. The file stores no record count, so a file that ends on such a boundary simply decodes as
// fewer records.
TEST(TheoryFiles, ShortTheoryFilesAreErrors)
{
    const std::string whole = *EncodeTheoryFile(TwoTheories(), "Theo.bin");
    const std::size_t headers = TheoryRecordsOffset(TwoTheories().theories);
    struct Case {
        std::size_t length;
        bool ok;
    };
    const Case cases[] = {
        {0, false}, {1, false}, {2 + 9 + 35, false},  // inside the first header
        {2 + 9 + 36 + 5, false},                      // description without its line feed
        {headers, true},                              // headers only: no records
        {headers + 1, false}, {headers + 9, false},   // a cut record
        {headers + 10, true}, {whole.size() - 1, false}, {whole.size(), true},
    };
    for (const Case& c : cases) {
        auto r = DecodeTheoryFile(std::string_view(whole).substr(0, c.length), "Theo.bin");
        EXPECT_EQ(r.ok(), c.ok) << c.length;
        if (!r.ok()) {
            EXPECT_EQ(r.error().file, "Theo.bin");
            EXPECT_NE(r.error().where.find("byte"), std::string::npos) << c.length;
        }
    }
    fixtures::TempDir dir;
    EXPECT_FALSE(ReadTheoryFile(dir / "missing.bin"));
}

// Reading the headers alone is more lenient than decoding the whole file: the last description may
// end with the data instead of a line feed. An earlier one may not, because another header has to
// follow it.
TEST(TheoryFiles, HeadersAloneAcceptADescriptionRunningToTheEnd)
{
    const std::string whole = *EncodeTheoryFile(TwoTheories(), "Theo.bin");
    const std::size_t firstEnd = 2 + 9 + 36 + 14 + 1;
    std::string oneTheory = whole.substr(0, 2 + 9 + 36 + 7);  // "Droplet", no line feed
    oneTheory[0] = 1;
    struct Case {
        std::string bytes;
        std::size_t headers;  // 0 for an error
        std::string lastDescription;
    };
    const Case cases[] = {
        {whole.substr(0, 1), 0, ""},
        {whole.substr(0, 2 + 9 + 35), 0, ""},            // cut inside the first header
        {whole.substr(0, 2 + 9 + 36 + 7), 0, ""},        // the second header is missing
        {oneTheory, 1, "Droplet"},                       // the description runs to the end
        {whole.substr(0, firstEnd + 45), 2, ""},         // empty, without its line feed
        {whole, 2, ""},                                  // the records are not read
    };
    for (const Case& c : cases) {
        auto r = DecodeTheoryHeaders(c.bytes, "Theo.bin");
        ASSERT_EQ(r.ok(), c.headers != 0) << c.bytes.size();
        if (r) {
            EXPECT_EQ(r->size(), c.headers);
            EXPECT_EQ(r->front().name, "FRDM95");
            EXPECT_EQ(r->back().description, c.lastDescription);
        }
    }
}

TEST(TheoryFiles, TheoryBaseFindsANuclideFromItsMassNumber)
{
    fixtures::TempDir dir;
    TheoryTable t = TwoTheories();
    // The index returned is the place in file order. (1, 2) and (2, 1) both have mass number 3, so
    // finding the second means passing over the first and giving 2.
    t.records = {{1, 1, {1, 2}}, {1, 2, {3, 4}}, {2, 1, {5, 6}}, {3, 3, {7, 8}}};
    ASSERT_TRUE(WriteTheoryFile(dir / "Theo.bin", t));
    ASSERT_TRUE(WriteTheoryFat(dir / "Theofat.bin", t));
    auto base = ReadTheoryBase(dir / "Theo.bin", dir / "Theofat.bin");
    ASSERT_TRUE(base) << base.error().Message();
    EXPECT_EQ(base->FindRecord(1, 1), 0u);
    EXPECT_EQ(base->FindRecord(2, 1), 2u);
    EXPECT_EQ(base->FindRecord(3, 3), 3u);
    // A damaged nuclide table may give any 32-bit Z: never added to N before it is checked.
    constexpr int kMax = std::numeric_limits<int>::max();
    // (0, 3) and (-1, 4) add up to 3, which has records, though not for these pairs; (2, 2) gives
    // 4, which has none; (4, 4) and (200, 200) lie above the largest, 6. Adding 1 to kMax would
    // overflow an int.
    for (const auto& [z, n] : {std::pair{0, 3}, std::pair{2, 2}, std::pair{4, 4}, std::pair{-1, 4}, std::pair{200, 200},
                               std::pair{kMax, 1}, std::pair{1, kMax}, std::pair{kMax, kMax}})
        EXPECT_FALSE(base->FindRecord(z, n)) << z << " " << n;
    EXPECT_FALSE(ReadTheoryBase(dir / "Theo.bin", dir / "missing.bin"));
}

// Entry i is the offset of the first record whose mass number is at least i, so a gap repeats the
// next offset. With 108 bytes of headers the entries are 108, 108, 108, 118, 118, 128 and 138; the
// last is the end of the file.
TEST(TheoryFiles, FatGivesTheFirstRecordOfEachMassNumber)
{
    const TheoryTable t = TwoTheories();  // A = 2, 4, 5
    const auto start = static_cast<std::int32_t>(TheoryRecordsOffset(t.theories));
    const std::vector<std::int32_t> expected = {start,      start,      start,      start + 10,
                                                start + 10, start + 20, start + 30};
    EXPECT_EQ(TheoryFatEntries(t), expected);

    fixtures::TempDir dir;
    ASSERT_TRUE(WriteTheoryFile(dir / "Theo.bin", t));
    ASSERT_TRUE(WriteTheoryFat(dir / "Theofat.bin", t));
    auto fat = ReadTheoryFat(dir / "Theofat.bin", dir / "Theo.bin");
    ASSERT_TRUE(fat) << fat.error().Message();
    EXPECT_EQ(*fat, expected);
}

// An offset is accepted from start up to and including size, on a record boundary counted from
// start, and not below the one before it. So 100 and a repeated 40 pass, while 45 fails because it
// is 5 bytes into a record.
TEST(TheoryFiles, BadFatOffsetsAreErrors)
{
    const std::size_t size = 100, start = 40, record = 10;
    struct Case {
        std::vector<std::int32_t> entries;
        bool ok;
    };
    const Case cases[] = {
        {{40, 40, 50, 100}, true},
        {{}, true},
        {{40, 110}, false},  // past the end of Theo.bin
        {{-4}, false},
        {{30}, false},       // inside the headers
        {{45}, false},       // inside a record
        {{60, 50}, false},   // going back
    };
    for (const Case& c : cases) {
        auto r = DecodeTheoryFat(EncodeTheoryFat(c.entries), "Theofat.bin", size, start, record);
        EXPECT_EQ(r.ok(), c.ok) << c.entries.size();
        if (r.ok()) {
            EXPECT_EQ(*r, c.entries);
        } else {
            EXPECT_EQ(r.error().file, "Theofat.bin");
        }
    }
    EXPECT_FALSE(DecodeTheoryFat(std::string(6, '\0'), "Theofat.bin", size, start, record));
}

// Each table has 200 rows of 30 four-byte values, 24000 bytes, stored row by row with the second
// table after the first. The last value of the first table is number 5999, at byte 23996.
TEST(TheoryFiles, DripFileRoundTripsAndChecksItsIndexes)
{
    DripTables d;
    ASSERT_TRUE(SetDripValue(d.first, 0, 0, 11));
    ASSERT_TRUE(SetDripValue(d.first, 199, 29, 12));
    ASSERT_TRUE(SetDripValue(d.second, 5, 2, 13));
    EXPECT_FALSE(SetDripValue(d.first, 200, 0, 1));
    EXPECT_FALSE(SetDripValue(d.first, 0, 30, 1));
    EXPECT_FALSE(SetDripValue(d.first, -1, 0, 1));

    const std::string bytes = EncodeDripFile(d);
    ASSERT_EQ(bytes.size(), 48000u);
    EXPECT_EQ(bytes[0], 11);
    EXPECT_EQ(bytes[4 * (30 * 199 + 29)], 12);
    EXPECT_EQ(bytes[24000 + 4 * (30 * 5 + 2)], 13);

    fixtures::TempDir dir;
    ASSERT_TRUE(WriteDripFile(dir / "Drip.bin", d));
    auto back = ReadDripFile(dir / "Drip.bin");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, d);

    struct Case {
        int theory;
        int count;
        bool ok;
    };
    // The theory must be at least 0, below the count and below the 30 columns of a table, so 29 of
    // 40 passes and 30 of 40 does not.
    const Case cases[] = {{0, 1, true}, {2, 3, true}, {29, 40, true}, {3, 3, false},
                          {30, 40, false}, {-1, 5, false}, {0, 0, false}};
    for (const Case& c : cases) {
        auto col = DripColumn(d, c.theory, c.count, "Drip.bin");
        EXPECT_EQ(col.ok(), c.ok) << c.theory << " of " << c.count;
        if (col.ok()) {
            EXPECT_EQ(col->size(), 200u);
        }
    }
    auto col2 = DripColumn(d, 2, 3, "Drip.bin");
    EXPECT_EQ((*col2)[5], (DripPair{0, 13}));
}

TEST(TheoryFiles, ShortOrLongDripFilesAreErrors)
{
    const std::string whole = EncodeDripFile(DripTables{});
    for (std::size_t length : {std::size_t{0}, std::size_t{4}, std::size_t{47996}, std::size_t{48004}}) {
        std::string bytes = whole;
        bytes.resize(length, '\0');
        EXPECT_FALSE(DecodeDripFile(bytes, "Drip.bin")) << length;
    }
    fixtures::TempDir dir;
    fixtures::WriteRawFile(dir / "Drip.bin", whole + "x");
    EXPECT_FALSE(ReadDripFile(dir / "Drip.bin"));
}

TEST(TheoryFiles, ContourWriterUsesTheContourLayout)
{
    ContourShape empty;
    ContourShape shape;
    shape.rows.resize(3);
    shape.rows[2] = {40, 60};
    fixtures::TempDir dir;
    ASSERT_TRUE(WriteContourFile(dir / "contour.bin", {empty, shape}));
    // Each shape takes 500 bytes however few rows it was given, since the missing ones are filled
    // with default rows up to 250. A shape of 251 rows is refused before a file is made.
    EXPECT_EQ(std::filesystem::file_size(dir / "contour.bin"), 8u + 2 * 500);
    auto first = ReadContourShape(dir / "contour.bin", 0);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->rows.size(), 250u);
    for (const ContourRow& row : first->rows)
        EXPECT_EQ(row, ContourRow{});
    auto second = ReadContourShape(dir / "contour.bin", 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->rows[2], (ContourRow{40, 60}));

    ContourShape tooLong;
    tooLong.rows.resize(251);
    EXPECT_FALSE(WriteContourFile(dir / "other.bin", {tooLong}));
    EXPECT_FALSE(std::filesystem::exists(dir / "other.bin"));
}

}  // namespace
}  // namespace vtr
