/*
 * Checks the lookup of a nuclide's two text lines, one from qbin.dat and one from qbinw.dat, each
 * reached through its own index of byte offsets by mass number. The helpers build such files
 * bottom up: Line makes one line, Group joins lines and notes where each mass number starts, Index
 * turns those offsets into bytes, and WriteFiles stores the four files. Most tests then call
 * FindQValueLines on the folder, while ParseQValueLine is tested on strings alone.
 */
#include "data/QValueFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using fixtures::TempDir;
using fixtures::WriteRawFile;

// Writes each offset as four bytes, lowest first, with no header: 300 is 0x12C and becomes 2C 01
// 00 00.
std::string Index(const std::vector<std::uint32_t>& offsets)
{
    std::string bytes;
    for (std::uint32_t v : offsets)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((v >> shift) & 0xFFu);
    return bytes;
}

// A line of the files: the key and the fields, each item ended by 0x05, then CR LF.
std::string Line(const std::string& key, const std::vector<std::string>& fields)
{
    std::string line = key + '\x05';
    for (const std::string& f : fields)
        line += f + '\x05';
    return line + "\r\n";
}

// The text of the lines grouped by mass number 1.. and the index of where each group starts,
// ending with the size of the text.
struct Grouped {
    std::string text;
    std::vector<std::uint32_t> index;
};

// A group's place in linesByA is its mass number less one, so a mass number without lines still
// needs an empty list; its start then equals the next start. The lines of A run from index[A - 1]
// up to, but not including, index[A], which is why the closing entry is needed.
Grouped Group(const std::vector<std::vector<std::string>>& linesByA)
{
    Grouped g;
    for (const auto& lines : linesByA) {
        g.index.push_back(static_cast<std::uint32_t>(g.text.size()));
        for (const std::string& line : lines)
            g.text += line;
    }
    g.index.push_back(static_cast<std::uint32_t>(g.text.size()));
    return g;
}

// Text comes before index in each pair. All four are plain strings, so the compiler does not
// notice a swap.
void WriteFiles(const std::filesystem::path& folder, const std::string& qbin, const std::string& fqbin,
                const std::string& qbinw, const std::string& fqbinw)
{
    WriteRawFile(folder / "TamrixW/qbin.dat", qbin);
    WriteRawFile(folder / "TamrixW/fqbin.dat", fqbin);
    WriteRawFile(folder / "TamrixW/qbinw.dat", qbinw);
    WriteRawFile(folder / "TamrixW/fqbinw.dat", fqbinw);
}

TEST(QValueFile, LineIsCutAtItsItemEnds)
{
    using Fields = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string line;
        const char* key;
        Fields fields;
    };
    // Literals are split where a digit follows \x05, because a hex escape takes in all hex digits
    // behind it: "\x051" would be the one character 0x51. The byte ends an item and does not
    // separate two, so one at the end of the line adds no empty field.
    const Case cases[] = {
        {"CR LF", "FE\x05" "1\x05" "2\x05\r\n", "FE", {"1", "2"}},
        {"LF", "FE\x05" "1\x05" "2\x05\n", "FE", {"1", "2"}},
        {"no line end", "FE\x05" "1\x05" "2\x05", "FE", {"1", "2"}},
        {"last field unended", "FE\x05" "1\x05" "2\r\n", "FE", {"1", "2"}},
        {"empty fields kept", "H\x05\x05*\x05\x05\r\n", "H", {"", "*", ""}},
        {"key only", "H\x05\r\n", "H", {}},
        {"no item end", "HE\r\n", "HE", {}},
        {"empty line", "\r\n", "", {}},
        {"nothing", "", "", {}},
        {"a lone CR inside stays", "H\x05" "1\r2\x05\n", "H", {"1\r2"}},
        {"systematics", "LI\x05" "2030#\x05" "500#\x05\r\n", "LI", {"2030#", "500#"}},
    };
    for (const Case& c : cases) {
        const QValueLine parsed = ParseQValueLine(c.line);
        EXPECT_EQ(parsed.key, c.key) << c.name;
        EXPECT_EQ(parsed.fields, c.fields) << c.name;
    }
    // A line of the real layout: 14 fields.
    const std::vector<std::string> fourteen(kQValueFields, "*");
    EXPECT_EQ(ParseQValueLine(Line("FE", fourteen)).fields, fourteen);
}

class QValueFileFind : public ::testing::Test {
protected:
    // A = 1: H; A = 2: none; A = 3: H, HE; A = 4: HE, LI (qbinw.dat lacks LI's line).
    void SetUp() override
    {
        // H with two one-character fields takes 8 bytes and HE takes 9, so the index is 0, 8, 8,
        // 25, 163. A = 2 is the empty range from 8 to 8, and A = 4 holds 9 bytes for HE and 129
        // for LI.
        first = Group({{Line("H", {"1", "2"})},
                       {},
                       {Line("H", {"3", "4"}), Line("HE", {"5", "6"})},
                       {Line("HE", {"7", "8"}), Line("LI", {std::string(120, '9'), "10"})}});
        second = Group({{Line("H", {"a"})}, {}, {Line("H", {"b"}), Line("HE", {"c"})}, {Line("HE", {"d"})}});
        WriteFiles(dir.path(), first.text, Index(first.index), second.text, Index(second.index));
    }

    TempDir dir;
    Grouped first;
    Grouped second;
};

TEST_F(QValueFileFind, FindsTheNuclidesLinesOfItsMassNumber)
{
    struct Case {
        int a;
        const char* key;
        std::vector<std::string> firstFields;
        std::vector<std::string> secondFields;  // empty: no second line
    };
    const Case cases[] = {
        {1, "H", {"1", "2"}, {"a"}},
        {3, "H", {"3", "4"}, {"b"}},
        {3, "HE", {"5", "6"}, {"c"}},
        {4, "HE", {"7", "8"}, {"d"}},
        {4, "LI", {std::string(120, '9'), "10"}, {}},  // a long line, and qbinw.dat has ended
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + c.key);
        const std::optional<QValueLines> found = FindQValueLines(dir.path(), c.a, c.key);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->first.key, c.key);
        EXPECT_EQ(found->first.fields, c.firstFields);
        // A first line without a partner is still a hit. A damaged or missing second file is
        // different: there the whole lookup fails.
        if (c.secondFields.empty()) {
            EXPECT_FALSE(found->second);
        } else {
            ASSERT_TRUE(found->second);
            EXPECT_EQ(found->second->key, c.key);
            EXPECT_EQ(found->second->fields, c.secondFields);
        }
    }
}

TEST_F(QValueFileFind, NothingOutsideTheMassNumberOrTheIndex)
{
    struct Case {
        int a;
        const char* key;
    };
    // H, HE and LI under a wrong A do exist in other groups, so a search that leaves its range
    // would find them. A = 5 would start at the closing entry, 163, but has no end. Keys keep
    // their case, unlike file names, and 2147483647 is the largest int, where a + 1 would
    // overflow.
    for (const Case& c : {Case{1, "HE"}, Case{2, "H"}, Case{4, "H"}, Case{3, "LI"}, Case{3, "he"},
                          Case{3, "HE\x05"}, Case{0, "H"}, Case{-1, "H"}, Case{5, "H"}, Case{1000000, "H"},
                          Case{2147483647, "H"}}) {
        EXPECT_FALSE(FindQValueLines(dir.path(), c.a, c.key)) << c.a << ' ' << c.key;
    }
}

TEST_F(QValueFileFind, FolderAndFileNamesMatchWithoutCase)
{
    TempDir other;
    WriteRawFile(other / "tamrixw/QBIN.DAT", first.text);
    WriteRawFile(other / "tamrixw/FQBIN.DAT", Index(first.index));
    WriteRawFile(other / "tamrixw/QbinW.dat", second.text);
    WriteRawFile(other / "tamrixw/fqbinW.DAT", Index(second.index));
    const std::optional<QValueLines> found = FindQValueLines(other.path(), 3, "HE");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->first.fields, (std::vector<std::string>{"5", "6"}));
    ASSERT_TRUE(found->second);
    EXPECT_EQ(found->second->fields, std::vector<std::string>{"c"});
}

TEST(QValueFile, SecondLineOnlyWithTheSameKey)
{
    TempDir dir;
    // qbinw.dat is out of step: its first line of A = 1 belongs to another nuclide.
    const Grouped first = Group({{Line("H", {"1"}), Line("HE", {"2"})}});
    const Grouped second = Group({{Line("N", {"x"}), Line("H", {"y"})}});
    WriteFiles(dir.path(), first.text, Index(first.index), second.text, Index(second.index));
    // The second file does have an H line for A = 1, but in second place, where the first file has
    // HE. No partner is expected, so the second group must not be searched by key.
    const std::optional<QValueLines> h = FindQValueLines(dir.path(), 1, "H");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->first.fields, std::vector<std::string>{"1"});
    EXPECT_FALSE(h->second);
    const std::optional<QValueLines> he = FindQValueLines(dir.path(), 1, "HE");
    ASSERT_TRUE(he);
    EXPECT_FALSE(he->second);
}

TEST(QValueFile, LinesBelongWhileTheyEndWithinTheEndOffset)
{
    const std::string h = Line("H", {"1"});
    const std::string he = Line("HE", {"2"});
    const std::string text = h + he;
    const std::uint32_t all = static_cast<std::uint32_t>(text.size());
    const std::uint32_t afterH = static_cast<std::uint32_t>(h.size());
    const std::string unended = "HE\x05" "2\x05";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::uint32_t> index;
        bool foundH;
        bool foundHe;
    };
    // H's line is 6 bytes and HE's is 7, so afterH is 6 and all is 13. An end of 12 loses only HE;
    // an end of 5 loses H, and HE with it. In the last case the text stops at 11, and the end of
    // the file serves as the line end.
    const Case cases[] = {
        {"both", text, {0, all}, true, true},
        {"end right after the first line", text, {0, afterH}, true, false},
        {"end inside the second line", text, {0, all - 1}, true, false},
        {"end inside the first line", text, {0, afterH - 1}, false, false},
        {"end before start", text, {afterH, 0}, false, false},
        {"start at the second line", text, {afterH, all}, false, true},
        {"last line without a line end", h + unended, {0, afterH + static_cast<std::uint32_t>(unended.size())},
         true, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The second text is empty, but its index has a start and an end for A = 1, so the lookup
        // goes on without a second line. A shorter index would make it fail and hide what is
        // tested.
        WriteFiles(dir.path(), c.text, Index(c.index), "", Index({0, 0}));
        EXPECT_EQ(FindQValueLines(dir.path(), 1, "H").has_value(), c.foundH) << c.name;
        EXPECT_EQ(FindQValueLines(dir.path(), 1, "HE").has_value(), c.foundHe) << c.name;
    }
}

TEST(QValueFile, DamagedOrMissingFilesFindNothing)
{
    const std::string text = Line("H", {"1"});
    const std::uint32_t size = static_cast<std::uint32_t>(text.size());
    const std::string index = Index({0, size});
    struct Case {
        const char* name;
        std::string qbin, fqbin, qbinw, fqbinw;
    };
    // The good index is 8 bytes, holding 0 and 6. With an end of 7 the line still lies whole in
    // the file, yet nothing may be found: an offset past the file spoils the range. Damage in the
    // second pair also costs the intact first line.
    const Case cases[] = {
        {"index without an end", text, Index({0}), text, index},
        {"index cut inside the end", text, index.substr(0, 7), text, index},
        {"empty index", text, "", text, index},
        {"second index short", text, index, text, index.substr(0, 3)},
        {"start past the file", text, Index({size + 1, size + 1}), text, index},
        {"end past the file", text, Index({0, size + 1}), text, index},
        {"huge offsets", text, Index({0xFFFFFFFFu, 0xFFFFFFFFu}), text, index},
        {"second start past its file", text, index, text, Index({size + 1, size + 1})},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteFiles(dir.path(), c.qbin, c.fqbin, c.qbinw, c.fqbinw);
        EXPECT_FALSE(FindQValueLines(dir.path(), 1, "H")) << c.name;
    }
    // Each of the four files missing.
    for (const char* name : {"qbin.dat", "fqbin.dat", "qbinw.dat", "fqbinw.dat"}) {
        TempDir dir;
        WriteFiles(dir.path(), text, index, text, index);
        // The lookup must work with all four files first, so that the failure below can only come
        // from the one removed.
        ASSERT_TRUE(FindQValueLines(dir.path(), 1, "H")) << name;
        std::filesystem::remove(dir / (std::string("TamrixW/") + name));
        EXPECT_FALSE(FindQValueLines(dir.path(), 1, "H")) << name;
    }
}

}  // namespace
}  // namespace vtr
