/*
 * Checks how a colouring description, passed as one string of bytes, becomes a header and data
 * lines, or an error with its kind, line and class. The parsing tests build on one valid 25-line
 * header, give its lines CR LF ends, and pass the bytes to one of two helpers that expect either
 * the error or the parsed value. Line ends show up in the expected texts, because titles, legends
 * and data texts can take in the CR LF bytes. Colour names are also tested alone, one line at a
 * time.
 */
#include <gtest/gtest.h>

#include <variant>

#include "data/ColouringDescription.h"
#include "tests/indexer/IndexerTestSupport.h"

namespace vtr {
namespace {

using testing::CrLf;
using Kind = ColouringDescriptionError::Kind;

std::vector<std::string> ValidHeader()
{
    return {"-one", "-two", "-three", "-four", "-five", "-six", "Title",
            "1 red", "2 blue", "3 green", "4 yellow", "5 black", "6 white", "7 rose", "8 orange",
            "9 vert", "1 L1", "2 L2", "3 L3", "4 L4", "5 L5", "6 L6", "7 L7", "8 L8", "9 L9"};
}

// If the parse succeeds against expectation, the failure is recorded and a default error comes
// back, so the caller never reads a variant that holds the other type.
ColouringDescriptionError ErrorOf(const std::string& bytes)
{
    auto parsed = ColouringDescription::Parse(bytes);
    EXPECT_TRUE(std::holds_alternative<ColouringDescriptionError>(parsed));
    if (auto* e = std::get_if<ColouringDescriptionError>(&parsed))
        return *e;
    return {};
}

ColouringDescription Parsed(const std::string& bytes)
{
    auto parsed = ColouringDescription::Parse(bytes);
    EXPECT_TRUE(std::holds_alternative<ColouringDescription>(parsed));
    if (auto* d = std::get_if<ColouringDescription>(&parsed))
        return *d;
    return {};
}

TEST(ColouringDescription, HeaderErrorsNameTheirLine)
{
    struct Case {
        std::string name;
        std::size_t replaced;  // index in ValidHeader
        std::string line;
        Kind kind;
        int k;
    };
    const std::vector<Case> cases{
        {"third description without dash", 2, "three", Kind::NotADescriptionLine, 0},
        {"colour line 4 without its digit", 10, "x yellow", Kind::MissingColourNumber, 4},
        {"legend line 9 without its digit", 24, "L nine", Kind::MissingLegendNumber, 9},
        {"unknown colour on line 6", 12, "6 purple", Kind::UnknownColour, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> header = ValidHeader();
        header[c.replaced] = c.line;
        // Two comment lines and a blank line at the top count as lines 1 to 3.
        std::string bytes = CrLf({"* comment", "*", ""}) + CrLf(header);
        ColouringDescriptionError e = ErrorOf(bytes);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.line, c.replaced + 4);
        EXPECT_EQ(e.legendClass, c.k);
    }
}

TEST(ColouringDescription, CommentsAndBlankLinesInsideTheHeaderAreCounted)
{
    std::vector<std::string> header = ValidHeader();
    header.insert(header.begin() + 7, "* colours follow");
    header.insert(header.begin() + 8, "");  // a blank line
    header[10] = "no digit";                   // colour line 2
    ColouringDescriptionError e = ErrorOf(CrLf(header));
    EXPECT_EQ(e.kind, Kind::MissingColourNumber);
    EXPECT_EQ(e.line, 11u);
    EXPECT_EQ(e.legendClass, 2);
}

TEST(ColouringDescription, FileEndingInsideTheHeaderIsTooShort)
{
    std::vector<std::string> header = ValidHeader();
    // The cuts fall before the first line, among the descriptions, just before the title, and one
    // legend line short of a full header.
    for (std::size_t keep : {std::size_t{0}, std::size_t{3}, std::size_t{6}, std::size_t{24}}) {
        std::vector<std::string> part(header.begin(), header.begin() + static_cast<long>(keep));
        EXPECT_EQ(ErrorOf(CrLf(part)).kind, Kind::TooShort) << keep;
    }
}

TEST(ColouringDescription, UnknownColourKeepsTheUpperCasedLine)
{
    std::vector<std::string> header = ValidHeader();
    header[7] = "1 Violet";
    ColouringDescriptionError e = ErrorOf(CrLf(header));
    EXPECT_EQ(e.kind, Kind::UnknownColour);
    // The whole line is kept, with its digit and CR LF, not just the unknown name.
    EXPECT_EQ(e.lineText, "1 VIOLET\r\n");
}

// A name that contains a shorter one must win over it: "light orange" gives 1 where ORANGE alone
// gives 2, and "vert clair" gives 4 where VERT gives 10. Trying the short names first would break
// these cases. A line with no known name gives -1.
TEST(ColouringDescription, ColourNamesInBothLanguages)
{
    const std::vector<std::pair<std::string, int>> cases{
        {"1 light orange", 1}, {"1 Orange Clair", 1}, {"1 ORANGE", 2},   {"1 jaune", 14},
        {"1 Yellow", 14},      {"1 rouge", 13},       {"1 red", 13},     {"1 bleu", 7},
        {"1 blue", 7},         {"1 vert clair", 4},   {"1 green light", 4}, {"1 vert", 10},
        {"1 green", 10},       {"1 noir", 12},        {"1 black", 12},   {"1 blanc", 15},
        {"1 white", 15},       {"1 rose", 8},         {"1 pink", 8},     {"1 mauve", -1},
        {"1 light green", 10},  // not a name of the table: GREEN alone is found
    };
    for (const auto& [line, code] : cases)
        EXPECT_EQ(ColourCodeOfLine(line), code) << line;
}

TEST(ColouringDescription, HeaderFields)
{
    std::vector<std::string> header = ValidHeader();
    header[0] = "-" + std::string(30, 'd');
    header[1] = "-";
    header[6] = "Short";
    header[16] = "1 exactly 14 chars";
    header[17] = "2 a legend text much longer than fourteen";
    ColouringDescription d = Parsed(CrLf(header));
    // The dash and the line end are dropped and 30 characters are cut to 25. The title and the
    // legends below do keep their CR LF when there is room.
    EXPECT_EQ(d.header.descriptions[0], std::string(25, 'd'));
    EXPECT_EQ(d.header.descriptions[1], "");
    EXPECT_EQ(d.header.descriptions[2], "three");
    EXPECT_EQ(d.header.title, "Short\r\n");
    // Legend texts hold at most 14 bytes, so these 16 characters lose "rs".
    EXPECT_EQ(d.header.legend[0].text, "exactly 14 cha");
    EXPECT_EQ(d.header.legend[1].text, "a legend text ");
    EXPECT_EQ(d.header.legend[2].text, "L3\r\n");
    EXPECT_EQ(d.header.legend[0].colourCode, 13);
    EXPECT_EQ(d.header.legend[8].colourCode, 10);
    EXPECT_TRUE(d.dataLines.empty());
}

// Counted from 1, A is in columns 1 to 3, Z in 5 to 7, the state in 9, the class in 11 and the
// text from 13 on. CR LF takes up columns too: after 11 characters the LF is column 13 and becomes
// a text of one blank; after 9 characters it lands in the class column and gives class 9.
TEST(ColouringDescription, DataLineColumns)
{
    struct Case {
        std::string name;
        std::string line;  // without line end; CR LF added
        int a, z, state, legendClass;
        std::string text;
    };
    const std::vector<Case> cases{
        {"full line", " 56  26 0 5 Iron 56", 56, 26, 0, 5, "Iron 56"},
        {"isomer", "056 026 1 4 m", 56, 26, 1, 4, "m  "},  // one character: its line end stays as blanks
        {"class 0 is 9", " 56  26 0 0 x", 56, 26, 0, 9, "x  "},
        {"state not a digit is 0", " 56  26 x 3 x", 56, 26, 0, 3, "x  "},
        {"class not a digit is 9", " 56  26 0 x x", 56, 26, 0, 9, "x  "},
        {"text cut to 14", "  4   2 0 1 twenty characters...", 4, 2, 0, 1, "twenty charact"},
        {"ends after column 11: text of one blank", "  4   2 0 1", 4, 2, 0, 1, " "},
        {"ends before column 11", "  4   2 0", 4, 2, 0, 9, ""},
        {"numbers stop at a non-digit", "4x1 2y3 0 1 t", 4, 2, 0, 1, "t  "},
        {"nothing convertible is 0", "abc def 0 1 t", 0, 0, 0, 1, "t  "},
        {"negative Z", " 10  -1 0 1 t", 10, -1, 0, 1, "t  "},
        {"plus sign", "+7    2 0 1 t", 7, 2, 0, 1, "t  "},
        {"two signs convert nothing", "--5 +-5 0 1 t", 0, 0, 0, 1, "t  "},
        {"a sign alone converts nothing", "  -   + 0 1 t", 0, 0, 0, 1, "t  "},
        {"separator columns are not read", "1234567 0 1 t", 123, 567, 0, 1, "t  "},
        {"trailing blanks cut, inner kept", "  4   2 0 1 a b      ", 4, 2, 0, 1, "a b"},
        {"blank text keeps its blanks", "  4   2 0 1    ", 4, 2, 0, 1, "     "},
    };
    std::string bytes = CrLf(ValidHeader());
    for (const Case& c : cases)
        bytes += c.line + "\r\n";
    ColouringDescription d = Parsed(bytes);
    ASSERT_EQ(d.dataLines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const ColouringDataLine& l = d.dataLines[i];
        EXPECT_EQ(l.a, cases[i].a);
        EXPECT_EQ(l.z, cases[i].z);
        EXPECT_EQ(l.state, cases[i].state);
        EXPECT_EQ(l.legendClass, cases[i].legendClass);
        EXPECT_EQ(l.text, cases[i].text);
        EXPECT_EQ(l.lineNumber, 26 + i);
    }
}

TEST(ColouringDescription, ShortLineNeverTakesBytesOfTheLineBefore)
{
    // Regression: fields were read from a shared buffer, so a short line kept the columns of
    // the longer line read before it.
    ColouringDescription d =
        Parsed(CrLf(ValidHeader()) + CrLf({" 56  26 0 5 Iron 56 long", " 57  26"}));
    ASSERT_EQ(d.dataLines.size(), 2u);
    // After 7 characters the LF falls in column 9, the state column; it is no digit, so the state
    // is 0. The class column lies past the end and gives 9.
    EXPECT_EQ(d.dataLines[1].state, 0);
    EXPECT_EQ(d.dataLines[1].legendClass, 9);
    EXPECT_EQ(d.dataLines[1].text, "");
}

TEST(ColouringDescription, TrailingBlanksAreCutButNeverTheFirstCharacter)
{
    // Each line ends with CR LF, which the text takes as two blanks.
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"  4   2 0 1 ab  ", "ab"},
        {"  4   2 0 1    x  ", "   x"},
        {"  4   2 0 1 a   ", "a     "},  // all blanks after the first: kept
        {"  4   2 0 1 a", "a  "},
    };
    // The cut goes back to the last character that is not blank, but if only the first character
    // would be left, nothing is cut: "ab" loses four blanks, while "a" keeps its three and the two
    // from its line end.
    for (const auto& c : cases) {
        ColouringDescription d = Parsed(CrLf(ValidHeader()) + CrLf({c.line}));
        ASSERT_EQ(d.dataLines.size(), 1u) << c.line;
        EXPECT_EQ(d.dataLines[0].text, c.text) << c.line;
    }
}

TEST(ColouringDescription, LongLinesAndZeroBytes)
{
    std::vector<std::string> header = ValidHeader();
    header[6] = std::string(300, 'T');
    std::string data = "  4   2 0 1 " + std::string(300, 'x');
    // The length is given because a string built from the literal alone would stop at the zero
    // byte. The 12 columns, "ab", the zero and "cd" make 17.
    std::string withNul("  4   2 0 2 ab\0cd", 17);
    ColouringDescription d = Parsed(CrLf(header) + CrLf({data, withNul, "  1   1 0 3 h"}));
    EXPECT_EQ(d.header.title, std::string(14, 'T'));
    ASSERT_EQ(d.dataLines.size(), 3u);  // a long line stays one line
    EXPECT_EQ(d.dataLines[0].text, std::string(14, 'x'));
    // The text ends at the zero byte, so "cd" and the line end are not in it.
    EXPECT_EQ(d.dataLines[1].text, "ab");
    EXPECT_EQ(d.dataLines[2].a, 1);
}

}  // namespace
}  // namespace vtr
