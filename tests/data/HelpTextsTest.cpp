/*
 * Checks the help and info texts from raw bytes to what is shown. Cutting at '$' and normalising
 * line ends are tested on plain strings first; the later tests run the same steps through files in
 * a temporary folder. ReadInfoText and ReadHelpSections turn a missing or too large file into
 * empty texts, while ReadHelpTextFile reports it as an error, so the last test looks at both.
 */
#include "data/HelpTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using fixtures::TempDir;
using fixtures::WriteRawFile;

TEST(HelpTexts, SectionsAreCutAtEverySingleDollar)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> sections;  // sections 0.. ; every later one must be empty
    };
    const Case cases[] = {
        {"text before the first separator is section 0", "intro$one$two", {"intro", "one", "two"}},
        {"a file without separator is all section 0", "only text", {"only text"}},
        {"a separator first leaves section 0 empty", "$one", {"", "one"}},
        {"two separators in a row give an empty section", "a$$c", {"a", "", "c"}},
        {"a separator at the end gives an empty last section", "a$b$", {"a", "b", ""}},
        {"an empty file has only empty sections", "", {""}},
        {"line ends stay as they are inside a section", "a\r\nb$c\n", {"a\r\nb", "c\n"}},
        {"eleven sections: the tenth stops at the next separator",
         "0$1$2$3$4$5$6$7$8$9$10",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs to index 11, one past the longest case (sections 0 to 10), so each case also asks
        // for a section that is not there.
        for (int i = 0; i < 12; ++i) {
            const std::string expected = i < static_cast<int>(c.sections.size()) ? c.sections[static_cast<std::size_t>(i)] : "";
            EXPECT_EQ(HelpSection(c.text, i), expected) << "section " << i;
        }
        EXPECT_EQ(HelpSection(c.text, -1), "");
    }
}

TEST(HelpTexts, EveryLineEndBecomesOneLineFeed)
{
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // A CR takes a directly following LF with it, so CR LF is one line end, while in LF CR the LF
    // has already ended its line and the CR ends another. The NUL case gives its length, 3,
    // because a string built from the bare literal would stop at the NUL.
    const Case cases[] = {
        // A CR LF file must not show a doubled break (a second CR inserted before the LF).
        {"CR LF", "one\r\ntwo\r\n", "one\ntwo\n"},
        {"LF alone", "one\ntwo\n", "one\ntwo\n"},
        {"lone CR", "one\rtwo\r", "one\ntwo\n"},
        {"blank lines keep their count", "a\r\n\r\nb\n\nc\r\rd", "a\n\nb\n\nc\n\nd"},
        {"LF CR is two line ends", "a\n\rb", "a\n\nb"},
        {"a CR at the very end", "a\r", "a\n"},
        {"code page 1252 bytes pass unchanged", "G\xE9n\xE9ral T \xBD", "G\xE9n\xE9ral T \xBD"},
        {"NUL bytes are dropped", std::string("a\0b", 3), "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NormaliseLineEnds(c.text), c.shown);
    }
}

TEST(HelpTexts, InfoTextOfEachLanguageFromItsOwnFile)
{
    TempDir dir;
    WriteRawFile(dir / "TamrixW/infobe.doc", "English\r\nsecond line\r\n");
    // The literal is split because a hex escape takes in as many hex digits as follow, and the 'a'
    // of "ais" is one. The byte 0xE7 comes back as it is, not converted to UTF-8.
    WriteRawFile(dir / "TamrixW/infobf.doc", "Fran\xE7" "ais\nseconde ligne\n");
    EXPECT_EQ(ReadInfoText(dir.path(), true), "English\nsecond line\n");
    EXPECT_EQ(ReadInfoText(dir.path(), false), "Fran\xE7" "ais\nseconde ligne\n");
    EXPECT_EQ(InfoTextPath(true), "TamrixW/infobe.doc");
    EXPECT_EQ(InfoTextPath(false), "TamrixW/infobf.doc");
}

TEST(HelpTexts, FolderAndFileNamesMatchWithoutRegardToCase)
{
    TempDir dir;
    WriteRawFile(dir / "TAMRIXW/HelpBF.DOC", "zero$one");
    const std::vector<std::string> sections = ReadHelpSections(dir.path());
    // Asserted before indexing; the list has its full length even though the file holds two
    // sections.
    ASSERT_EQ(sections.size(), static_cast<std::size_t>(kHelpSectionCount));
    EXPECT_EQ(sections[0], "zero");
    EXPECT_EQ(sections[1], "one");
}

TEST(HelpTexts, HelpSectionsAreTenWithLineEndsNormalised)
{
    TempDir dir;
    // Fewer than ten separators: the later sections are empty, and the reading stops at the end
    // of the file instead of looking for separators that never come.
    WriteRawFile(dir / "TamrixW/helpbf.doc", "General\r\ntext\r\n$Refs\r$$Keys");
    // The text cuts into "General\r\ntext\r\n", "Refs\r", "" and "Keys"; the empty one lies
    // between the two '$' in a row, and sections 4 to 9 are filled up with empty strings.
    const std::vector<std::string> sections = ReadHelpSections(dir.path());
    ASSERT_EQ(sections.size(), 10u);
    EXPECT_EQ(sections[0], "General\ntext\n");
    EXPECT_EQ(sections[1], "Refs\n");
    EXPECT_EQ(sections[2], "");
    EXPECT_EQ(sections[3], "Keys");
    for (std::size_t i = 4; i < sections.size(); ++i)
        EXPECT_EQ(sections[i], "") << i;
}

TEST(HelpTexts, MissingOrOversizedFilesGiveEmptyTexts)
{
    TempDir dir;
    EXPECT_EQ(ReadInfoText(dir.path(), true), "");
    EXPECT_EQ(ReadInfoText(dir.path(), false), "");
    EXPECT_EQ(ReadHelpSections(dir.path()), std::vector<std::string>(10));
    const Result<std::string> missing = ReadHelpTextFile(dir / "TamrixW/helpbf.doc");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().file.find("helpbf.doc"), std::string::npos);

    // The ceiling itself is read; one byte more is refused rather than read without bound.
    WriteRawFile(dir / "TamrixW/infobe.doc", std::string(kHelpTextMaxBytes, 'x'));
    // The 'x' bytes hold no line ends or NULs, so normalising keeps the length and it can be
    // compared with the ceiling.
    EXPECT_EQ(ReadInfoText(dir.path(), true).size(), kHelpTextMaxBytes);
    WriteRawFile(dir / "TamrixW/infobe.doc", std::string(kHelpTextMaxBytes + 1, 'x'));
    EXPECT_EQ(ReadInfoText(dir.path(), true), "");
    WriteRawFile(dir / "TamrixW/helpbf.doc", std::string(kHelpTextMaxBytes + 1, '$'));
    // A text of '$' alone would cut into empty sections even if it were read, so the refusal
    // itself is checked through ReadHelpTextFile below.
    EXPECT_EQ(ReadHelpSections(dir.path()), std::vector<std::string>(10));
    const Result<std::string> large = ReadHelpTextFile(dir / "TamrixW/helpbf.doc");
    ASSERT_FALSE(large);
    EXPECT_NE(large.error().why.find("too large"), std::string::npos);
}

}  // namespace
}  // namespace vtr
