/*
 * Checks how one file holding a French and an English text is split and shown. The first line
 * starting with five stars separates them, the line after it is dropped, and the marks '{', '}'
 * and '~' hide or show stretches of text. The splitting is tested on byte strings first, then
 * through a real file whose path is built from the symbol and the mass number.
 */
#include "data/EducationalText.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using fixtures::TempDir;
using fixtures::WriteRawFile;

TEST(EducationalText, PathIsSymbolDotMassNumber)
{
    EXPECT_EQ(EducationalTextPath("Fe", 56), "GruvelW/Fe.56");
    EXPECT_EQ(EducationalTextPath("H", 1), "GruvelW/H.1");
    EXPECT_EQ(EducationalTextPath("Og", 294), "GruvelW/Og.294");
}

TEST(EducationalText, BothLanguagesFromTheFileBytes)
{
    const std::string longLine(150, 'x');
    // 99 characters, then what a reader of 99-character pieces would take for a marker.
    const std::string cutLine = "~" + std::string(98, 'y') + "*****tail\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::string french;
        std::string english;
    };
    // Trace of "a{b}c~d}e": 'a' is shown, '{' shows '[' and hides what follows, so "b}c" is lost,
    // '~' shows again, and the later '}' comes out as ']', giving "a[d]e". A '}' therefore appears
    // only while text is showing, unlike '{'.
    const Case cases[] = {
        {"marker between the texts, line ends kept", "Bonjour\r\nmonde\r\n*****\r\nskipped\r\nHello\r\n",
         "Bonjour\r\nmonde\r\n", "Hello\r\n"},
        {"marker on line 1", "*****\nskipped\nHello", "", "Hello"},
        {"six stars and more make a marker", "Un\n******==\nskipped\nOne\n", "Un\n", "One\n"},
        {"marker as the last line", "Texte\n*****", "Texte\n", ""},
        {"only the hidden line after the marker", "Texte\n*****\nskipped", "Texte\n", ""},
        {"only the first marker separates", "A\n*****\ns\nB\n*****\nC", "A\n", "B\n*****\nC"},
        {"marks while showing", "a{b}c~d}e\n*****\nx\nf{g~h}\n", "a[d]e\n", "f[h]\n"},
        {"'{' shows '[' even when hidden", "{{~a}\n*****\nx\n~b", "[[a]\n", "b"},
        {"a long line is one line", longLine + "\n*****\ns\nE", longLine + "\n", "E"},
        {"a marker must start its line", cutLine + "s\nE", cutLine.substr(1) + "s\n",
         cutLine.substr(1) + "s\nE"},
        // Without a marker both start hidden; French ends with the last whole line.
        {"no marker", "Hidden~Un\n**** \nDeux\nTrois", "Un\n**** \nDeux\n", "Un\n**** \nDeux\nTrois"},
        {"no marker and no line end", "~abc", "", "abc"},
        {"no marker, nothing unhidden", "abc\ndef\n", "", ""},
        {"empty file", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EducationalTextOf(c.bytes, false), c.french) << c.name;
        EXPECT_EQ(EducationalTextOf(c.bytes, true), c.english) << c.name;
    }
}

TEST(EducationalText, ReadsTheFileOrReportsItMissing)
{
    TempDir dir;
    const auto file = dir / EducationalTextPath("Fe", 56);
    // The '{' hides "note}" up to the '~', so only '[' and the full stop remain of that part;
    // "Title" is the line dropped after the marker.
    WriteRawFile(file, "Le fer {note}~.\r\n*****\r\nTitle\r\nIron.\r\n");
    const Result<std::string> french = ReadEducationalText(file, false);
    ASSERT_TRUE(french) << french.error().Message();
    EXPECT_EQ(*french, "Le fer [.\r\n");
    const Result<std::string> english = ReadEducationalText(file, true);
    ASSERT_TRUE(english) << english.error().Message();
    EXPECT_EQ(*english, "Iron.\r\n");

    // Only the text for mass 56 was written, so asking for 57 must give an error and not an empty
    // string.
    const Result<std::string> missing = ReadEducationalText(dir / "GruvelW/Fe.57", true);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().file.find("Fe.57"), std::string::npos);
}

}  // namespace
}  // namespace vtr
