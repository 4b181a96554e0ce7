/*
 * Checks reading and writing of element name files, in which a line's position is the lookup
 * index, so the neutron line comes first at 0. Tests put raw bytes into a fresh temporary folder,
 * ReadOk turns them into an ElementNames table, and the lookups are compared with what the bytes
 * hold. The writer is checked by its exact bytes, by reading its output back and by entries it has
 * to refuse.
 */
#include "data/ElementNames.h"
#include "tests/fixtures/ElementNamesFixture.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace vtr {
namespace {

using fixtures::TempDir;
using fixtures::WriteRawFile;

// Binary mode keeps CR LF as two bytes on Windows, where text mode would turn it into LF and hide
// a wrong line ending.
std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ASSERT macros need a function returning void, so a failed read is recorded with EXPECT and an
// empty table goes back for the caller's own checks to run on.
ElementNames ReadOk(const std::filesystem::path& file)
{
    Result<ElementNames> r = ReadElementNameFile(file);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().Message());
    return r.ok() ? *r : ElementNames();
}

// Two characters are read whatever the symbol's length: for "H" the second is the terminating
// zero, the same form a one-letter symbol has in the table.
ElementNameEntry Entry(const char* symbol, int mass, std::string name)
{
    ElementNameEntry e;
    e.symbol[0] = symbol[0];
    e.symbol[1] = symbol[1];
    e.massNumber = mass;
    e.name = std::move(name);
    return e;
}

TEST(ElementNameFile, WriterProducesTheLineLayoutWithCrLf)
{
    TempDir dir;
    const std::vector<ElementNameEntry> entries = {
        Entry("n", 1, "neutron"), Entry("H", 1, "Hydrog\xE8ne"), Entry("He", 4, "H\xE9lium"),
        Entry("Og", 294, "Oganesson")};
    // The symbol is padded to two columns and the mass to three digits, with a blank after each,
    // so mass 4 becomes 004 and the name starts at column 7, counting from 0.
    ASSERT_TRUE(WriteElementNameFile(dir / "namfra.if0", entries).ok());
    EXPECT_EQ(ReadBytes(dir / "namfra.if0"), "n  001 neutron\r\n"
                                             "H  001 Hydrog\xE8ne\r\n"
                                             "He 004 H\xE9lium\r\n"
                                             "Og 294 Oganesson\r\n");
    // The padding blank after n and H has to come back as a zero byte for the entries to compare
    // equal.
    ElementNames read = ReadOk(dir / "namfra.if0");
    EXPECT_EQ(read.Entries(), entries);
}

TEST(ElementNameFile, OneLetterSymbolHasSecondByteZero)
{
    TempDir dir;
    WriteRawFile(dir / "n.if0", "n  001 neutron\r\nH  001 Hydrogen\r\nHe 004 Helium\r\n");
    ElementNames names = ReadOk(dir / "n.if0");
    EXPECT_EQ(names.SymbolBytes(1), (ElementSymbol{'H', 0}));
    EXPECT_EQ(names.Symbol(1), "H");
    EXPECT_EQ(names.SymbolBytes(2), (ElementSymbol{'H', 'e'}));
    EXPECT_EQ(names.Name(2), "Helium");
    EXPECT_EQ(names.MassNumber(2), 4);
}

TEST(ElementNameFile, SymbolTextStopsAtTheFirstZeroByte)
{
    EXPECT_EQ(ElementSymbolText(ElementSymbol{'H', 'e'}), "He");
    EXPECT_EQ(ElementSymbolText(ElementSymbol{'H', 0}), "H");
    EXPECT_EQ(ElementSymbolText(ElementSymbol{0, 0}), "");
    EXPECT_EQ(ElementSymbolText(ElementSymbol{0, 'e'}), "");  // no element: no stray byte
}

TEST(ElementNameFile, LookupsOutsideTheLinesReadAreEmpty)
{
    TempDir dir;
    WriteRawFile(dir / "n.if0", "n  001 neutron\r\nH  001 Hydrogen\r\n");
    ElementNames names = ReadOk(dir / "n.if0");
    ASSERT_EQ(names.Count(), 2);
    for (int z : {-1, 2, 3, 130, 100000}) {
        SCOPED_TRACE(z);
        EXPECT_EQ(names.SymbolBytes(z), (ElementSymbol{0, 0}));  // the end of the table
        EXPECT_EQ(names.Symbol(z), "");
        EXPECT_EQ(names.Name(z), "");
        EXPECT_EQ(names.MassNumber(z), 0);
    }
}

// A file longer than 130 lines used to be read to its end into a table of 130 entries.
TEST(ElementNameFile, ReadsAtMost130Lines)
{
    TempDir dir;
    std::vector<ElementNameEntry> entries;
    for (int z = 0; z < 135; ++z)
        entries.push_back(Entry("Xx", z, "Element " + std::to_string(z)));
    WriteRawFile(dir / "long.if0", fixtures::ElementNameFileText(entries));
    ElementNames names = ReadOk(dir / "long.if0");
    EXPECT_EQ(names.Count(), kElementNameLines);
    EXPECT_EQ(names.Name(129), "Element 129");
    EXPECT_EQ(names.Name(130), "");
    EXPECT_EQ(names.SymbolBytes(130), (ElementSymbol{0, 0}));
}

// A name longer than the old 100-byte line buffer was cut, and the rest of the line was taken
// as the next element, shifting every later Z.
TEST(ElementNameFile, LongLineIsOneElement)
{
    TempDir dir;
    const std::string longName(300, 'a');
    // The H line is 307 bytes long before its CR LF; were its tail taken as a line, He would no
    // longer be at index 2.
    WriteRawFile(dir / "n.if0", "n  001 neutron\r\nH  001 " + longName + "\r\nHe 004 Helium\r\n");
    ElementNames names = ReadOk(dir / "n.if0");
    ASSERT_EQ(names.Count(), 3);
    EXPECT_EQ(names.Name(1), longName);
    EXPECT_EQ(names.Symbol(2), "He");
}

TEST(ElementNameFile, LineEndingsAndShortLines)
{
    struct Case {
        const char* what;
        std::string bytes;
        int count;
        std::string lastName;
    };
    // A line ends at LF but the name at the first CR, so the junk is dropped without starting
    // another element. A line that stops after the mass still counts, with an empty name. For the
    // empty file the index c.count - 1 is -1, which also gives an empty name.
    const Case cases[] = {
        {"LF without CR", "n  001 neutron\nH  001 Hydrogen\n", 2, "Hydrogen"},
        {"last line without end", "n  001 neutron\r\nH  001 Hydrogen", 2, "Hydrogen"},
        {"name stops at the first CR", "H  001 Hydrogen\rjunk\r\n", 1, "Hydrogen"},
        {"line too short for a name", "n  001 neutron\r\nH  001\r\n", 2, ""},
        {"empty file", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteRawFile(dir / "n.if0", c.bytes);
        ElementNames names = ReadOk(dir / "n.if0");
        EXPECT_EQ(names.Count(), c.count);
        EXPECT_EQ(names.Name(c.count - 1), c.lastName);
    }
}

TEST(ElementNameFile, MassNumberField)
{
    struct Case {
        const char* line;
        int mass;
    };
    // The mass may be padded with zeros or blanks. Text that is not a number gives 0, as does a
    // line too short for the field, and 0x4 gives 0 because hexadecimal is not accepted.
    const Case cases[] = {
        {"He 004 Helium", 4}, {"He   4 Helium", 4}, {"Og 294 Oganesson", 294},
        {"He abc Helium", 0}, {"He 0x4 Helium", 0}, {"He", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        WriteRawFile(dir / "n.if0", std::string(c.line) + "\r\n");
        EXPECT_EQ(ReadOk(dir / "n.if0").MassNumber(0), c.mass);
    }
}

TEST(ElementNameFile, MissingFileIsAnErrorNamingIt)
{
    TempDir dir;
    Result<ElementNames> r = ReadElementNameFile(dir / "absent.if0");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().Message().find("absent.if0"), std::string::npos);
}

TEST(ElementNameFile, WriterRefusesWhatTheLayoutCannotHold)
{
    struct Case {
        const char* what;
        std::vector<ElementNameEntry> entries;
    };
    // The layout holds 130 lines and three mass digits, so 131 entries and mass 1000 are each just
    // one step too far. A line break inside a name would read back as a second element.
    const Case cases[] = {
        {"131 entries", std::vector<ElementNameEntry>(131, Entry("Xx", 1, "x"))},
        {"empty symbol", {Entry("\0", 1, "x")}},
        {"blank symbol", {Entry(" ", 1, "x")}},
        {"mass of four digits", {Entry("Xx", 1000, "x")}},
        {"negative mass", {Entry("Xx", -1, "x")}},
        {"name with a line break", {Entry("Xx", 1, "x\r\ny")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        EXPECT_FALSE(WriteElementNameFile(dir / "n.if0", c.entries).ok());
        EXPECT_FALSE(std::filesystem::exists(dir / "n.if0"));
    }
}

}  // namespace
}  // namespace vtr
