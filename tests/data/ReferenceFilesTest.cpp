// The reference files of the evaluated base: lines split the same whatever their ends, labels
// matched exactly, fixed columns cut to what a short line has.
#include "data/ReferenceFiles.h"

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {
namespace {

using namespace std::string_view_literals;

// Copies the views into owned strings, because a vector of views and a vector of strings have no
// common comparison. The text behind the views must still exist at the time of the call.
std::vector<std::string> Strings(const std::vector<std::string_view>& views)
{
    return {views.begin(), views.end()};
}

// A line end closes a line and opens no new one. So an empty text has no lines at all, "\r\n"
// alone has one empty line, and "a\nb\n" has two lines rather than three.
TEST(ReferenceFileLines, LineEndsOfEveryKindEndOneLineEach)
{
    struct Case {
        std::string_view bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},         // the last line without its end still counts
        {"a\n\nb\n", {"a", "", "b"}},   // a blank line is a line
        {"a\r\r\nb", {"a", "", "b"}},   // CR, then CR LF: two ends
        {"\r\n", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Strings(SplitReferenceFileLines(c.bytes)), c.lines) << c.bytes;
}

// Text between the label and the colon is passed over except for a Z= word, which may stand behind
// other words: "120In note Z=53: x" gives label 120In, Z 53 and the value " x". The value keeps
// its leading blank.
TEST(ReferenceFileLines, LabelRunsToBlankOrColonAndLinesWithoutColonAreNoEntries)
{
    struct Case {
        std::string_view line;
        bool entry;
        std::string_view label;
        // Stays empty when the part before the colon has no Z= word or one whose value is not
        // wholly a number, as in Z=5x. The line is an entry all the same.
        std::optional<int> z;
        std::string_view afterColon;
    };
    const Case cases[] = {
        {"56Fe : 2021Wam", true, "56Fe", std::nullopt, " 2021Wam"},
        {"56Fe:2021Wam", true, "56Fe", std::nullopt, "2021Wam"},
        {"56Fe anything: x", true, "56Fe", std::nullopt, " x"},
        {"56Fe 2021Wam", false, "", std::nullopt, ""},
        {"", false, "", std::nullopt, ""},
        {":x", true, "", std::nullopt, "x"},
        {"56Fe:a:b", true, "56Fe", std::nullopt, "a:b"},  // the first colon
        {"120In Z=49 : 2021Ko", true, "120In", 49, " 2021Ko"},
        {"120In note Z=53: x", true, "120In", 53, " x"},
        {"120In Z=5x : 2021Ko", true, "120In", std::nullopt, " 2021Ko"},  // not a number: no Z
        {"120In Z= : 2021Ko", true, "120In", std::nullopt, " 2021Ko"},
        {"120In : Z=49", true, "120In", std::nullopt, " Z=49"},           // after the colon: the value
    };
    for (const Case& c : cases) {
        const auto entry = SplitLabelledLine(c.line);
        // Whether there is an entry is settled first; for a row that is none, the label, z and
        // afterColon columns are never compared.
        ASSERT_EQ(entry.has_value(), c.entry) << c.line;
        if (entry) {
            EXPECT_EQ(entry->label, c.label) << c.line;
            EXPECT_EQ(entry->z, c.z) << c.line;
            EXPECT_EQ(entry->afterColon, c.afterColon) << c.line;
        }
    }
}

// The value starts behind the colon and any blanks and ends at the next blank or line end.
// "2021Kotj" is cut after six bytes into the key 2021Ko and the codes "tj", which stay together in
// one string.
TEST(UpdateReferences, KeyIsTheFirstSixBytesAndEveryFurtherByteACode)
{
    struct Case {
        std::string_view line;
        UpdateReference found;
    };
    const Case cases[] = {
        {"133Cs : 2021Ko", {"2021Ko", ""}},
        {"133Cs : 2021Kotj", {"2021Ko", "tj"}},
        {"133Cs:2021Kotj extra words", {"2021Ko", "tj"}},  // the value ends at a blank
        {"133Cs :\t 1998Au", {"1998Au", ""}},              // blanks after the colon skipped
        {"133Cs : Ab", {"Ab", ""}},                        // shorter than a key: all of it
        {"133Cs : 2021Kom\r", {"2021Ko", "m"}},
    };
    // No row carries a Z= word, so the 55 passed here rules nothing out.
    for (const Case& c : cases) {
        const std::vector<UpdateReference> found = FindUpdateReferences(c.line, "133Cs", 55);
        // The size has to be asserted before found[0] is read, since an empty vector has no first
        // element.
        ASSERT_EQ(found.size(), 1u) << c.line;
        EXPECT_EQ(found[0], c.found) << c.line;
    }
}

TEST(UpdateReferences, LabelsMatchExactlyAndInFileOrder)
{
    const std::string_view file =
        "133CS : 1111Aa\r\n"     // other case
        "133Csm : 2222Bb\r\n"    // the isomer
        "133Cs : 3333Ccm\r\n"
        "no colon on this line 133Cs\r\n"
        "33Cs : 4444Dd\r\n"
        "133Cs :\r\n"            // no value: no reference
        "133Cs : 5555Eetj";      // last line without its end
    // Of the seven lines two count. A label that differs in case, is longer or is only the tail of
    // the one sought does not match, and a matching label with nothing behind its colon adds no
    // empty reference.
    EXPECT_EQ(FindUpdateReferences(file, "133Cs", 55),
              (std::vector<UpdateReference>{{"3333Cc", "m"}, {"5555Ee", "tj"}}));
    EXPECT_EQ(FindUpdateReferences(file, "133Csm", 55), (std::vector<UpdateReference>{{"2222Bb", ""}}));
    EXPECT_EQ(FindUpdateReferences(file, "133CS", 55), (std::vector<UpdateReference>{{"1111Aa", ""}}));
    // A label that no line has and an empty file both give an empty list.
    EXPECT_TRUE(FindUpdateReferences(file, "133Csn", 55).empty());
    EXPECT_TRUE(FindUpdateReferences("", "133Cs", 55).empty());
}

TEST(UpdateReferences, AZWordTellsApartTwoStatesOfOneLabel)
{
    // "120In" is indium-120's ground state and iodine-120's second isomer.
    const std::string_view file =
        "120In Z=49 : 2021Kot\r\n"
        "120In Z=53 : 2021Koe\r\n"
        "120In : 1999Aa\r\n";  // no Z: both
    // A line is dropped only when it has a Z of its own that differs from the one asked for. For
    // 49 the Z=53 line goes, while the line without Z stays, and the file order is kept.
    EXPECT_EQ(FindUpdateReferences(file, "120In", 49),
              (std::vector<UpdateReference>{{"2021Ko", "t"}, {"1999Aa", ""}}));
    EXPECT_EQ(FindUpdateReferences(file, "120In", 53),
              (std::vector<UpdateReference>{{"2021Ko", "e"}, {"1999Aa", ""}}));
    // Comment lines follow the same rule. The Z= word stands before the colon, so it does not show
    // up in the text returned.
    const std::string_view comm = "120In Z=53:Iodine.\n120In Z=49:Indium.\n";
    EXPECT_EQ(FindComments(comm, "120In", 49), (std::vector<std::string>{"Indium."}));
    EXPECT_EQ(FindComments(comm, "120In", 53), (std::vector<std::string>{"Iodine."}));
}

TEST(Comments, TextAfterTheColonWithBlanksKeptAndNoLineEnd)
{
    // The third line has a blank in front, two inside and one at its end, so trimming or squeezing
    // blanks would show in the result.
    const std::string_view crlf = "12C:First line.\r\n14C:Other.\r\n12C: second  line \r\nno colon 12C\r\n12C:last";
    // The leading blank of " second  line " is kept, whereas the value of an update reference has
    // its leading blanks skipped. "last" shows that a final line without an end is not lost.
    EXPECT_EQ(FindComments(crlf, "12C", 6), (std::vector<std::string>{"First line.", " second  line ", "last"}));
    // The same file with LF ends gives the same texts, with no CR left in them.
    const std::string_view lf = "12C:First line.\n14C:Other.\n12C: second  line \nno colon 12C\n12C:last\n";
    EXPECT_EQ(FindComments(lf, "12C", 6), FindComments(crlf, "12C", 6));
    EXPECT_TRUE(FindComments(crlf, "12c", 6).empty());
}

// The key takes bytes 0 to 5, the code bytes 8 to 12 and the rest everything from byte 13. "2021Ko
// CH" ends at byte 9, so its code is "CH" and its rest is empty; a short line is still an entry
// and not an error.
TEST(ReferenceEntries, FixedColumnsOfShortLinesGiveWhatTheyHave)
{
    struct Case {
        std::string_view file;
        std::string_view key;
        bool found;
        // Left at its default in rows where found is false, and not compared there.
        ReferenceEntry entry;
    };
    const Case cases[] = {
        {"2021Ko  CHPHC 45, 030001 (2021)\r\n", "2021Ko", true, {"2021Ko", "CHPHC", " 45, 030001 (2021)"}},
        {"2021Ko  CHPHC 45\n", "2021Ko", true, {"2021Ko", "CHPHC", " 45"}},
        {"2021Ko  CHPHC", "2021Ko", true, {"2021Ko", "CHPHC", ""}},       // ends at the code
        {"2021Ko  CH", "2021Ko", true, {"2021Ko", "CH", ""}},             // ends inside the code
        {"2021Ko", "2021Ko", true, {"2021Ko", "", ""}},                   // the key alone
        {"2021", "2021", true, {"2021", "", ""}},                         // shorter than a key
        {"2021Ko  CHPHC x\r", "2021Ko", true, {"2021Ko", "CHPHC", " x"}}, // no CR in the citation
        {"2021Wa  CHPHC a\r\n2021Ko  ABCDE b\r\n2021Ko  XXXXX c", "2021Ko", true, {"2021Ko", "ABCDE", " b"}},
        {"2021KO  CHPHC a\r\n", "2021Ko", false, {}},
        {"2021Ko  CHPHC a\r\n", "", false, {}},
        {"", "2021Ko", false, {}},
    };
    for (const Case& c : cases) {
        // When two lines have the same key the earlier one wins: ABCDE is returned and XXXXX is
        // not. An empty key finds nothing, even in a file that has entries.
        const auto entry = FindReferenceEntry(c.file, c.key);
        ASSERT_EQ(entry.has_value(), c.found) << c.file;
        if (entry) {
            EXPECT_EQ(*entry, c.entry) << c.file;
        }
    }
}

// An empty name and no name are different results. "CHPHC" alone on its line is found and gives
// "", while a line too short for the code, a code in other case or an empty code gives nullopt.
TEST(PublicationNames, CodeInBytesZeroToFourAndNameFromSix)
{
    struct Case {
        std::string_view file;
        std::string_view code;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {"CHPHC Chinese Physics C\r\n", "CHPHC", "Chinese Physics C"},
        {"NUPAB Nuclear Physics A\nCHPHC Chinese Physics C\n", "CHPHC", "Chinese Physics C"},
        {"CHPHC Chinese Physics C", "CHPHC", "Chinese Physics C"},
        {"CHPHC\r\n", "CHPHC", ""},
        {"CHPHC ", "CHPHC", ""},
        {"CHP\r\n", "CHPHC", std::nullopt},
        {"CHPHC Chinese Physics C\r\n", "", std::nullopt},
        {"chphc Chinese Physics C\r\n", "CHPHC", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindPublicationName(c.file, c.code), c.name) << c.file;
}

TEST(ReferenceFileLines, LongLinesAreReadWhole)
{
    // Far longer than any line buffer the files were once read with.
    const std::string comment(5000, 'c');
    // Each filler repeats one letter, so a text cut anywhere differs from the expected one only in
    // its length.
    const std::string citation(3000, 'r');
    const std::string codes(700, 'm');
    // The short second comment must come back as well: reading has to go on behind the real line
    // end, not somewhere inside the 5000 bytes.
    EXPECT_EQ(FindComments("12C:" + comment + "\r\n12C:next\r\n", "12C", 6),
              (std::vector<std::string>{comment, "next"}));
    EXPECT_EQ(FindReferenceEntry("2021Ko  CHPHC" + citation + "\r\n", "2021Ko")->rest, citation);
    // Six bytes remain the key however long the value is, and the 700 bytes behind them are all
    // codes.
    EXPECT_EQ(FindUpdateReferences("12C : 2021Ko" + codes + "\n", "12C", 6),
              (std::vector<UpdateReference>{{"2021Ko", codes}}));
}

TEST(ReferenceFileReading, MissingFileIsAnErrorNamingIt)
{
    fixtures::TempDir dir;
    Result<std::string> missing = ReadReferenceFile(dir / "TamrixW/comref.dat");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().Message().find("comref.dat"), std::string::npos);

    fixtures::WriteRawFile(dir / "TamrixW/comm.dat", "12C:x\r\n");
    Result<std::string> present = ReadReferenceFile(dir / "TamrixW/comm.dat");
    ASSERT_TRUE(present.ok());
    // The text comes back raw with its CR LF. Splitting it into lines is left to the functions
    // that search it.
    EXPECT_EQ(*present, "12C:x\r\n");
}

TEST(ReferenceFileWriting, LinesReadBackAsWritten)
{
    // A formatted line brings its own CR LF, so a file is made by joining lines with nothing
    // between them.
    std::string comref = *FormatUpdateReferenceLine("56Fe", "2021Ko", "tjd");
    comref += *FormatUpdateReferenceLine("56Fe", "2021Wa", "m");
    EXPECT_EQ(comref, "56Fe : 2021Kotjd\r\n56Fe : 2021Wam\r\n");
    EXPECT_EQ(FindUpdateReferences(comref, "56Fe", 26),
              (std::vector<UpdateReference>{{"2021Ko", "tjd"}, {"2021Wa", "m"}}));

    // A given Z is written between the label and the colon, where the reader looks for it. An
    // update line has a blank on both sides of the colon, which the reader skips; a comment line
    // has none, since a blank after the colon would be read back as part of the text.
    EXPECT_EQ(*FormatUpdateReferenceLine("120In", "2021Ko", "e", 53), "120In Z=53 : 2021Koe\r\n");
    EXPECT_EQ(*FormatCommentLine("120In", "x", 49), "120In Z=49:x\r\n");

    const std::string comm = *FormatCommentLine("180Tam", "Found in nature.");
    EXPECT_EQ(comm, "180Tam:Found in nature.\r\n");
    // The line was written without a Z, so it is also found when Z = 73 is asked for.
    EXPECT_EQ(FindComments(comm, "180Tam", 73), (std::vector<std::string>{"Found in nature."}));

    // The rest brings its own leading blank. The formatter puts nothing between the code and the
    // rest, because the reader takes everything from byte 13 on as it stands.
    const std::string tamref = *FormatReferenceEntryLine("2021Ko", "CHPHC", " 45, 030001 (2021)");
    EXPECT_EQ(tamref, "2021Ko  CHPHC 45, 030001 (2021)\r\n");
    EXPECT_EQ(FindReferenceEntry(tamref, "2021Ko"), (ReferenceEntry{"2021Ko", "CHPHC", " 45, 030001 (2021)"}));

    // Here the formatter adds the blank at byte 5 itself, so the name is passed without one and
    // starts at byte 6.
    const std::string coden = *FormatPublicationLine("CHPHC", "Chinese Physics C");
    EXPECT_EQ(coden, "CHPHC Chinese Physics C\r\n");
    EXPECT_EQ(FindPublicationName(coden, "CHPHC"), "Chinese Physics C");
}

// Each text refused here would shift a boundary by which the reader splits a line, so it would
// come back changed, cut or not at all.
TEST(ReferenceFileWriting, TextsThatWouldNotReadBackAreRefused)
{
    EXPECT_FALSE(FormatUpdateReferenceLine("", "2021Ko", "m").ok());
    // A blank or a colon ends a label. "56 Fe" would be read back as the label 56.
    EXPECT_FALSE(FormatUpdateReferenceLine("56 Fe", "2021Ko", "m").ok());
    EXPECT_FALSE(FormatUpdateReferenceLine("56Fe:", "2021Ko", "m").ok());
    // A key must fill its six bytes: 2021K followed by the code m would be read back as the key
    // 2021Km with no codes.
    EXPECT_FALSE(FormatUpdateReferenceLine("56Fe", "2021K", "m").ok());
    EXPECT_FALSE(FormatUpdateReferenceLine("56Fe", "2021 K", "m").ok());
    // The value ends at a blank, so the d would be lost.
    EXPECT_FALSE(FormatUpdateReferenceLine("56Fe", "2021Ko", "m d").ok());
    // The text would become two lines, and the second, having no colon, would be no entry.
    EXPECT_FALSE(FormatCommentLine("56Fe", "two\r\nlines").ok());
    // With four bytes of code the first byte of the rest slides into the code column, giving
    // CHPHx.
    EXPECT_FALSE(FormatReferenceEntryLine("2021Ko", "CHPH", "x").ok());
    EXPECT_FALSE(FormatReferenceEntryLine("2021Ko", "CHPHC", "x\n").ok());
    // A sixth byte of code would take the place of the blank at byte 5, and only CHPHC would be
    // compared.
    EXPECT_FALSE(FormatPublicationLine("CHPHCX", "x").ok());
    EXPECT_FALSE(FormatPublicationLine("CHPHC", "x\r").ok());
}

}  // namespace
}  // namespace vtr
