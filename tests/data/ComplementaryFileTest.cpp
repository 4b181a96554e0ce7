/*
 * Checks the layout of the complementary file from both sides, writing and reading. A file is a
 * 309-byte header, one 8-byte entry per nuclide record, and then the texts, which the entries find
 * by their offset from the start of the file. The builder collects states through AddState and
 * returns the bytes; the tests compare these, or change a byte at a computed position and hand
 * them to the reader. The caller must tell the reader how many records to expect. Offset 65530
 * marks an entry without text, and class 9 is the default.
 */
#include "data/ComplementaryFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/BinaryIo.h"
#include "data/NuclideTable.h"
#include "tests/fixtures/ComplementaryFixture.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using namespace std::string_literals;
using fixtures::MakeComplementaryHeader;
using fixtures::TempDir;
using AddResult = ComplementaryFileBuilder::AddResult;

// The offset is the first four bytes of an entry, low byte first. The caller must pass an index
// within the entries, because nothing here checks the length.
std::int32_t OffsetOfEntry(const std::string& bytes, std::size_t i)
{
    return static_cast<std::int32_t>(LoadLe32(bytes.data() + 309 + 8 * i));
}

// The header is six descriptions of 25 bytes, the title in 15 bytes at 150, and nine legend
// entries of 16 bytes from 165: 150 + 15 + 144 = 309.
TEST(ComplementaryHeaderBytesTest, FieldsArePaddedCutAndPlaced)
{
    ComplementaryHeader h = MakeComplementaryHeader();
    h.descriptions[0] = "Abc";
    h.descriptions[1] = std::string(30, 'x');  // 25 kept, no zero byte
    h.descriptions[2] = "";
    h.title = "Ti\r\n";  // a short title keeps its line end
    // A legend entry is 15 bytes of text and one byte of colour code. These 7 characters are
    // followed by 8 zero bytes, so the code lands in byte 15.
    h.legend[0] = {"1 mSv\r\n", 13};
    // The longest legend text that still leaves a zero byte before the code. As the ninth entry it
    // also fills the header to its last byte: 165 + 16 * 8 + 16 = 309.
    h.legend[8] = {"exactly 14 chr", 15};
    std::string b = EncodeComplementaryHeader(h);

    ASSERT_EQ(b.size(), 309u);
    EXPECT_EQ(b.substr(0, 25), "Abc" + std::string(22, '\0'));
    EXPECT_EQ(b.substr(25, 25), std::string(25, 'x'));
    EXPECT_EQ(b.substr(50, 25), std::string(25, '\0'));
    EXPECT_EQ(b.substr(150, 15), "Ti\r\n" + std::string(11, '\0'));
    EXPECT_EQ(b.substr(165, 16), "1 mSv\r\n" + std::string(8, '\0') + "\x0D"s);
    EXPECT_EQ(b.substr(165 + 16 * 8, 16), "exactly 14 chr\0\x0F"s);
    EXPECT_EQ(b.substr(165 + 16 * 1, 16), "Class 2" + std::string(8, '\0') + "\x02"s);

    h.title = "A title of twenty ch";
    b = EncodeComplementaryHeader(h);
    EXPECT_EQ(b.substr(150, 15), "A title of twe\0"s);  // byte 14 is always zero
}

TEST(ComplementaryBuilderTest, NoStatesGivesHeaderAndDefaultEntriesOnly)
{
    ComplementaryFileBuilder builder(MakeComplementaryHeader(), 3);
    std::string b = builder.Bytes();
    ASSERT_EQ(b.size(), 309u + 8 * 3);
    // FA FF 00 00 is 65530 with the low byte first; then come class 9 and three zero bytes.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(b.substr(309 + 8 * i, 8), "\xFA\xFF\0\0\x09\0\0\0"s) << "entry " << i;
}

TEST(ComplementaryBuilderTest, TextsFollowTheEntriesInTheOrderAdded)
{
    ComplementaryFileBuilder builder(MakeComplementaryHeader(), 4);
    EXPECT_EQ(builder.AddState(2, 5, "Fe"), AddResult::Added);
    EXPECT_EQ(builder.AddState(0, 1, "Same"), AddResult::Added);
    EXPECT_EQ(builder.AddState(3, 9, "Same"), AddResult::Added);  // repeated texts are not shared
    std::string b = builder.Bytes();

    // The texts start at 309 + 32 = 341. "Fe" and its line end take 4 bytes and "Same" takes 6, so
    // the three offsets are 341, 345 and 351. They follow the order of the calls, not the entry
    // indexes 2, 0, 3.
    const std::int32_t first = 309 + 8 * 4;
    EXPECT_EQ(OffsetOfEntry(b, 2), first);
    EXPECT_EQ(OffsetOfEntry(b, 0), first + 2 + 2);         // 2 bytes after "Fe"
    EXPECT_EQ(OffsetOfEntry(b, 3), first + 4 + 4 + 2);     // 2 bytes after "Same"
    EXPECT_EQ(OffsetOfEntry(b, 1), 65530);
    EXPECT_EQ(b[309 + 8 * 2 + 4], 5);
    EXPECT_EQ(b.substr(static_cast<std::size_t>(first)), "Fe\r\nSame\r\nSame\r\n");
    EXPECT_EQ(builder.StatesAdded(), 3u);
}

TEST(ComplementaryBuilderTest, FirstGivenStateWinsAndLeavesNoTraceOfTheSecond)
{
    ComplementaryFileBuilder once(MakeComplementaryHeader(), 2);
    once.AddState(1, 4, "first");
    ComplementaryFileBuilder twice(MakeComplementaryHeader(), 2);
    twice.AddState(1, 4, "first");
    EXPECT_EQ(twice.AddState(1, 7, "second"), AddResult::AlreadySet);
    // Comparing whole files also shows that the refused text was not left behind among the texts,
    // where no entry would point to it.
    EXPECT_EQ(twice.Bytes(), once.Bytes());
}

TEST(ComplementaryBuilderTest, RefusesBadIndexesAndClassesAndCleansTexts)
{
    ComplementaryFileBuilder builder(MakeComplementaryHeader(), 2);
    // With two entries the valid indexes are 0 and 1, and classes run from 1 to 9.
    EXPECT_EQ(builder.AddState(2, 1, "x"), AddResult::IndexOutOfRange);
    EXPECT_EQ(builder.AddState(0, 0, "x"), AddResult::BadClass);
    EXPECT_EQ(builder.AddState(0, 10, "x"), AddResult::BadClass);
    EXPECT_EQ(builder.AddState(0, -1, "x"), AddResult::BadClass);
    EXPECT_EQ(builder.AddState(0, 2, "twenty characters!!!"), AddResult::Added);
    // Line ends inside a text become spaces: a carriage return left there would end the text early
    // when it is read back.
    EXPECT_EQ(builder.AddState(1, 2, "a\rb\nc"), AddResult::Added);
    // Two entries take 16 bytes, so the texts start at 325. The 20 characters are cut to 14, and
    // the line end comes after the cut.
    EXPECT_EQ(builder.Bytes().substr(309 + 16), "twenty charact\r\na b c\r\n");
}

// Regression: offset 65530 means "no text", so a text written there would vanish.
TEST(ComplementaryBuilderTest, TextNeverStartsAtTheNoTextOffset)
{
    // 309 + 8 * 8000 = 64309; 76 texts of 14 characters (16 bytes each) and one of 3 characters
    // end exactly at 65530.
    const std::size_t count = 8000;
    ComplementaryFileBuilder builder(MakeComplementaryHeader(), count);
    for (std::size_t i = 0; i < 76; ++i)
        ASSERT_EQ(builder.AddState(i, 1, "fourteen chars"), AddResult::Added);
    ASSERT_EQ(builder.AddState(76, 1, "abc"), AddResult::Added);
    EXPECT_EQ(builder.PaddingBytesInserted(), 0u);
    // This text would start exactly at 65530, so the builder puts one zero byte there and starts
    // it at 65531.
    ASSERT_EQ(builder.AddState(77, 2, "moved"), AddResult::Added);
    EXPECT_EQ(builder.PaddingBytesInserted(), 1u);

    std::string b = builder.Bytes();
    EXPECT_EQ(OffsetOfEntry(b, 76), 65525);
    EXPECT_EQ(OffsetOfEntry(b, 77), 65531);
    EXPECT_EQ(b[65530], '\0');
    EXPECT_EQ(b.substr(65531), "moved\r\n");

    TempDir dir;
    ASSERT_TRUE(builder.Write(dir / "big.bin"));
    // Reading the file back shows that the skipped byte harms neither neighbour: the text before
    // it still ends at its own line end, and the moved one is found through its entry.
    auto file = ReadComplementaryFile(dir / "big.bin", count);
    ASSERT_TRUE(file) << file.error().Message();
    EXPECT_EQ(file->TextOfEntry(77), "moved");
    EXPECT_EQ(file->TextOfEntry(76), "abc");
}

TEST(ComplementaryFileReadTest, RoundTripKeepsHeaderBytesEntriesAndTexts)
{
    TempDir dir;
    ComplementaryHeader h = MakeComplementaryHeader("Dose\r\n");
    // Fills its field to the last byte, with no zero after it, directly before the title. The
    // reader must stop at the field's width or it would run on into the title.
    h.descriptions[5] = std::string(25, 'd');
    h.legend[4] = {"\xE5\xE3 emitters", 14};
    fixtures::WriteComplementaryFixture(dir / "PersonalW/dose.bin", 5,
                                        {{3, 2, "Hot"}, {0, 7, "Cold spot"}}, h);

    auto file = ReadComplementaryFile(dir / "PersonalW/dose.bin", 5);
    ASSERT_TRUE(file) << file.error().Message();
    // Compared in encoded form, because the header read back keeps its padding zeros while the one
    // built here has none.
    EXPECT_EQ(EncodeComplementaryHeader(file->header), EncodeComplementaryHeader(h));
    // The title comes back as 14 raw bytes, line end and padding included, without the fixed zero
    // in byte 14. ComplementaryFieldText is what turns it into text to show.
    EXPECT_EQ(file->header.title, "Dose\r\n" + std::string(8, '\0'));
    EXPECT_EQ(ComplementaryFieldText(file->header.title), "Dose");
    EXPECT_EQ(ComplementaryFieldText(file->header.descriptions[0]), "Description 1");
    EXPECT_EQ(ComplementaryFieldText(file->header.descriptions[5]), std::string(25, 'd'));
    EXPECT_EQ(ComplementaryFieldText(file->header.legend[4].text), "\xE5\xE3 emitters");
    EXPECT_EQ(file->header.legend[4].colourCode, 14);

    ASSERT_EQ(file->entries.size(), 5u);
    EXPECT_EQ(file->entries[3].legendClass, 2);
    EXPECT_EQ(file->entries[0].legendClass, 7);
    EXPECT_EQ(file->entries[1].legendClass, 9);
    EXPECT_EQ(file->entries[1].textOffset, 65530);
    EXPECT_EQ(file->TextOfEntry(3), "Hot");
    EXPECT_EQ(file->TextOfEntry(0), "Cold spot");
    EXPECT_EQ(file->TextOfEntry(1), "");
    EXPECT_EQ(file->TextOfEntry(5), "");  // beyond the entries
}

TEST(ComplementaryFileReadTest, TextOffsetsOutsideTheFileReadAsNoText)
{
    ComplementaryFile f;
    // Fifteen bytes, with a carriage return at 4 and a zero at 8; either one ends a text. From
    // offset 9 neither follows, so the text runs to the end of the file. Offset 14 is the last
    // byte and 15 is already outside.
    f.bytes = "0123\r\nab\0cd"s + "tail";
    struct Case {
        std::int32_t offset;
        std::string text;
    };
    const Case cases[] = {
        {0, "0123"}, {2, "23"}, {4, ""}, {6, "ab"}, {9, "cdtail"}, {14, "l"},
        {15, ""}, {16, ""}, {-1, ""}, {INT32_MIN, ""}, {65530, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.ReadComplementaryText(c.offset), c.text) << "offset " << c.offset;

    f.bytes.assign(65540, 'x');  // even inside the file, 65530 is the no-text mark
    EXPECT_EQ(f.ReadComplementaryText(65530), "");
    // One past the mark is an ordinary offset again: bytes 65531 to 65539 are nine characters.
    EXPECT_EQ(f.ReadComplementaryText(65531), std::string(9, 'x'));
}

class ComplementaryFileDamageTest : public ::testing::Test {
protected:
    std::string ValidBytes()
    {
        // Gives 338 bytes: the header, three entries up to 333, and "txt" with its line end. Only
        // the middle entry has a text.
        ComplementaryFileBuilder builder(MakeComplementaryHeader(), 3);
        builder.AddState(1, 3, "txt");
        return builder.Bytes();
    }
    Result<ComplementaryFile> ReadBytes(const std::string& bytes, std::size_t count)
    {
        fixtures::WriteRawFile(m_dir / "c.bin", bytes);
        return ReadComplementaryFile(m_dir / "c.bin", count);
    }
    TempDir m_dir;
};

TEST_F(ComplementaryFileDamageTest, DamagedFilesAreErrorsThatSayWhere)
{
    const std::string valid = ValidBytes();
    struct Case {
        const char* why;
        std::string bytes;
        std::size_t count;
        std::string where;
    };
    // Changes one byte in a copy, so each case has a single fault and the valid bytes stay as they
    // are for the next one.
    auto with = [&](std::size_t at, char value) {
        std::string b = valid;
        b[at] = value;
        return b;
    };
    // When the file is too short, the place reported is its length, where the data ran out: 1000
    // records need 8309 bytes and the file has 338. For a bad colour code it is the legend entry
    // counted from 1, so index 3 is reported as 4. Codes go up to 15.
    const Case cases[] = {
        {"empty file", "", 3, "byte 0"},
        {"ends inside the header", valid.substr(0, 308), 3, "byte 308"},
        {"one byte short of the entries", valid.substr(0, 309 + 8 * 3 - 1), 3, "byte 332"},
        {"made for a bigger table", valid, 1000, "byte " + std::to_string(valid.size())},
        {"colour code 16", with(165 + 16 * 3 + 15, 16), 3, "legend entry 4"},
        {"colour code 255", with(165 + 15, '\xFF'), 3, "legend entry 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto file = ReadBytes(c.bytes, c.count);
        ASSERT_FALSE(file);
        EXPECT_EQ(file.error().where, c.where);
        EXPECT_EQ(file.error().file, (m_dir / "c.bin").string());
    }
}

// Regression: one entry whose class is outside 1..9 refused the whole file. That state is not
// drawn; the others keep their classes and every text is read.
TEST_F(ComplementaryFileDamageTest, AClassOutsideOneToNineIsAStateNotDrawn)
{
    std::string bytes = ValidBytes();  // entries {65530, 9}, {text, 3}, {65530, 9}
    bytes[309 + 4] = 0;
    bytes[309 + 8 * 2 + 4] = '\xFF';
    auto file = ReadBytes(bytes, 3);
    ASSERT_TRUE(file) << file.error().Message();
    ASSERT_EQ(file->entries.size(), 3u);
    EXPECT_EQ(file->TextOfEntry(1), "txt");
    struct Case {
        std::size_t entry;
        int storedClass;
        int colourClass;  // in display mode 14
    };
    for (Case c : {Case{0, 0, 0}, Case{1, 3, 3}, Case{2, 255, 0}}) {
        // The entry keeps the class byte as stored, read without a sign so that FF is 255, not -1.
        // Only the colour lookup turns a class out of range into 0.
        EXPECT_EQ(file->entries[c.entry].legendClass, c.storedClass) << c.entry;
        EXPECT_EQ(NuclideColourClass(NuclideRecord{}, c.entry, kDisplayModeComplementary, &file->entries),
                  c.colourClass)
            << c.entry;
    }
    // The values lie just outside 1 to 9 and on both sides of 127, where a signed char would turn
    // negative.
    for (unsigned char cls : {0, 10, 12, 127, 128, 255}) {
        std::string one = ValidBytes();
        one[309 + 8 + 4] = static_cast<char>(cls);
        auto read = ReadBytes(one, 3);
        ASSERT_TRUE(read) << int{cls};
        EXPECT_EQ(NuclideColourClass(NuclideRecord{}, 1, kDisplayModeComplementary, &read->entries), 0)
            << int{cls};
    }
}

TEST_F(ComplementaryFileDamageTest, LongerFileOrSmallerTableIsRead)
{
    // The third entry is not read as an entry, but its bytes still count towards offsets. These
    // are measured from the start of the file, so the text at 333 is still found.
    auto file = ReadBytes(ValidBytes(), 2);
    ASSERT_TRUE(file) << file.error().Message();
    EXPECT_EQ(file->entries.size(), 2u);
    EXPECT_EQ(file->TextOfEntry(1), "txt");
}

// Regression: the reader loaded a chosen file whole, however large.
TEST_F(ComplementaryFileDamageTest, FileLargerThanAnyWriterMakesIsRefusedUnread)
{
    // 3 records: header, entries, 16 bytes of text per entry and 64 KiB to spare.
    const std::size_t ceiling = ComplementaryFileMaxBytes(3);
    // 309 + 24 + 48 + 65536 = 65917. The 16 bytes per entry are the longest text, 14 characters,
    // and its line end.
    EXPECT_EQ(ceiling, 309u + 8 * 3 + 16 * 3 + 65536);
    std::string bytes = ValidBytes();
    // Padding brings the file to the ceiling exactly, which is still accepted; the single byte
    // added further down is what tips it over.
    bytes.resize(ceiling, 'x');
    auto atCeiling = ReadBytes(bytes, 3);
    ASSERT_TRUE(atCeiling) << atCeiling.error().Message();
    EXPECT_EQ(atCeiling->TextOfEntry(1), "txt");

    bytes += 'x';
    auto over = ReadBytes(bytes, 3);
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error().file, (m_dir / "c.bin").string());
    EXPECT_NE(over.error().why.find("too large"), std::string::npos) << over.error().why;

    // A table too large for the sum gives no ceiling rather than a wrapped one.
    EXPECT_EQ(ComplementaryFileMaxBytes(SIZE_MAX / 2), SIZE_MAX);
}

TEST(ComplementaryFileParseTest, BytesInMemoryAreCheckedAsAFile)
{
    ComplementaryFileBuilder builder(MakeComplementaryHeader(), 2);
    builder.AddState(0, 4, "mem");
    // Nothing called "m.bin" is ever written; the name serves to label errors, as the refused case
    // below shows.
    Result<ComplementaryFile> ok = ParseComplementaryFile(builder.Bytes(), 2, "m.bin");
    ASSERT_TRUE(ok) << ok.error().Message();
    EXPECT_EQ(ok->TextOfEntry(0), "mem");
    EXPECT_EQ(ok->entries[1].legendClass, 9);

    std::string bad = builder.Bytes();
    bad[165 + 16 + 15] = 16;  // the colour code of legend class 2 is no palette index
    Result<ComplementaryFile> refused = ParseComplementaryFile(bad, 2, "m.bin");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().file, "m.bin");
    EXPECT_EQ(refused.error().where, "legend entry 2");
}

TEST(ComplementaryFileReadTest, MissingFileIsAnError)
{
    TempDir dir;
    auto file = ReadComplementaryFile(dir / "none.bin", 3);
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error().file, (dir / "none.bin").string());
}

TEST(ComplementaryFieldTextTest, StopsAtCarriageReturnOrZero)
{
    EXPECT_EQ(ComplementaryFieldText("abc\r\nxyz"), "abc");
    // The zero byte comes first and ends the text, so the carriage return after it plays no part.
    EXPECT_EQ(ComplementaryFieldText("ab\0c\r"s), "ab");
    // A line feed alone does not end a field; in the usual line end it is the carriage return
    // before it that does.
    EXPECT_EQ(ComplementaryFieldText("a\nb"), "a\nb");
    EXPECT_EQ(ComplementaryFieldText(""), "");
}

}  // namespace
}  // namespace vtr
