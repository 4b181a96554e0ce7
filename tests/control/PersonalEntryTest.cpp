/*
 * Checks how the entry of one nuclide is cut out of a personal file and what is shown when there
 * is none. FindPersonalEntry searches a PersonalFile already in memory and gives the lines below
 * the matching header. LookUpPersonalEntry starts from a path and reports a Status, which
 * PersonalEntryShownText turns into English or French text together with the path. Line ends stay
 * part of the lines, so joining them gives back the bytes of the file.
 */
#include "control/PersonalEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using namespace std::string_literals;
using fixtures::TempDir;
using Status = PersonalEntryLookup::Status;

// The title and the free text stand before the first header and belong to no entry. The last line
// has no line end, so the second entry also tests the end of the file.
const std::string kIron =
    "$T(My notes)\r\n"
    "Free text before the first entry.\r\n"
    "$(56 FE)\r\n"
    "Iron-56 line one.\r\n"
    "  line two, indented\r\n"
    "$(57 FE)\r\n"
    "Iron-57 only line.\r\n"
    "last line without line end";

// One row of the search test. An absent value in lines means that no header matched, while an
// empty vector means a header with no text below it; the two must not be mixed up.
struct FindCase {
    const char* name;
    std::string file;
    const char* key;
    std::optional<std::vector<std::string>> lines;  // nothing: no entry
};

TEST(PersonalEntryFindTest, TheEntryIsTheLinesBetweenItsHeaderAndTheNext)
{
    // The text that looks like a header begins at offset 99. A reader that took lines in pieces of
    // 99 bytes would see it at the start of a piece and end the entry there.
    const std::string longLine = std::string(99, 'x') + "$(57 FE) not a header\r\n";  // 123 bytes
    // A header counts when it opens its line and holds exactly the key, with the same case and a
    // single blank; what follows the closing bracket is ignored. The row with bytes shown as they
    // stand needs the s suffix, since a string made from a plain literal would end at the NUL
    // before z.
    const std::vector<FindCase> cases = {
        {"iron-56: the lines between the two headers", kIron, "56 FE",
         std::vector<std::string>{"Iron-56 line one.\r\n", "  line two, indented\r\n"}},
        {"iron-57: up to the end, the last line without its end too", kIron, "57 FE",
         std::vector<std::string>{"Iron-57 only line.\r\n", "last line without line end"}},
        {"the symbol in lower case is not found", "$(56 fe)\r\ntext\r\n", "56 FE", std::nullopt},
        {"two blanks are not found", "$(56  FE)\r\ntext\r\n", "56 FE", std::nullopt},
        {"a header not at the start of its line is not found", " $(56 FE)\r\ntext\r\n", "56 FE", std::nullopt},
        {"one-letter symbol", "$(1 H)\r\nproton\r\n$(2 H)\r\ndeuteron\r\n", "1 H",
         std::vector<std::string>{"proton\r\n"}},
        {"a shorter key is no prefix of a longer header", "$(56 B)\r\nx\r\n", "5 B", std::nullopt},
        {"only the first of two entries", "$(4 HE)\r\nfirst\r\n$(4 HE)\r\nsecond\r\n", "4 HE",
         std::vector<std::string>{"first\r\n"}},
        {"the first text line is whole, its first character included", "$(4 HE)\r\nAlpha\r\n", "4 HE",
         std::vector<std::string>{"Alpha\r\n"}},
        {"text right after a header without line end: none", "$(4 HE)", "4 HE", std::vector<std::string>{}},
        {"header followed by more on its line", "$(4 HE) helium\r\nAlpha\r\n", "4 HE",
         std::vector<std::string>{"Alpha\r\n"}},
        {"$T( lines are text", "$(4 HE)\r\n$T(title)\r\nAlpha\r\n$(5 HE)\r\n", "4 HE",
         std::vector<std::string>{"$T(title)\r\n", "Alpha\r\n"}},
        {"line feeds alone", "$(4 HE)\nAlpha\nBeta\n$(5 HE)\n", "4 HE", std::vector<std::string>{"Alpha\n", "Beta\n"}},
        {"a long line is one line: no header is seen inside it", "$(56 FE)\r\n" + longLine + "end\r\n", "56 FE",
         std::vector<std::string>{longLine, "end\r\n"}},
        {"a long line before the header does not hide it", longLine + "$(57 FE)\r\nfound\r\n", "57 FE",
         std::vector<std::string>{"found\r\n"}},
        {"empty entry", "$(4 HE)\r\n$(5 HE)\r\nx\r\n", "4 HE", std::vector<std::string>{}},
        {"empty file", "", "4 HE", std::nullopt},
        {"empty key finds nothing", "$()\r\nx\r\n", "", std::nullopt},
        {"bytes shown as they stand", "$(4 HE)\r\np\xE9riode \xE5\xE3\0z\r\n"s, "4 HE",
         std::vector<std::string>{"p\xE9riode \xE5\xE3\0z\r\n"s}},
    };
    for (const FindCase& c : cases) {
        PersonalFile file = PersonalFile::FromBytes(c.file);
        std::optional<PersonalEntry> entry = FindPersonalEntry(file, c.key);
        // This has to be an ASSERT: the lines below read both optionals, which is allowed only
        // when both hold a value.
        ASSERT_EQ(entry.has_value(), c.lines.has_value()) << c.name;
        // Both are empty here, so the row is done.
        if (!entry)
            continue;
        EXPECT_EQ(entry->lines, *c.lines) << c.name;
        // The expected text is built from the expected lines, so one list checks the lines, their
        // joined text and the search of the data layer.
        std::string joined;
        for (const std::string& l : *c.lines)
            joined += l;
        EXPECT_EQ(entry->Text(), joined) << c.name;
        // The data layer's search agrees.
        EXPECT_EQ(file.FindEntry(c.key), joined) << c.name;
    }
}

TEST(PersonalEntryFindTest, TheHeaderLineIsKept)
{
    PersonalFile file = PersonalFile::FromBytes(kIron);
    // Lines count from 0: the title is 0 and the free text 1, which puts the first header at 2.
    // Two lines of text follow it, so the next header is 5.
    EXPECT_EQ(FindPersonalEntry(file, "56 FE")->headerLine, 2u);
    EXPECT_EQ(FindPersonalEntry(file, "57 FE")->headerLine, 5u);
}

// One row of the lookup test. The status does not depend on the language; only the shown text
// does, hence two texts for one status.
struct LookUpCase {
    const char* name;
    std::optional<std::string> bytes;  // nothing: the file is not written
    const char* key;
    Status status;
    std::string english;
    std::string french;
};

TEST(PersonalEntryLookUpTest, WhatTheDialogShows)
{
    // NoEntry and EmptyEntry are told apart by status but show the same words. The French literals
    // are split after E9 because the e that follows is a hex digit and would join the escape.
    const std::vector<LookUpCase> cases = {
        {"found", kIron, "56 FE", Status::Found, "Iron-56 line one.\r\n  line two, indented\r\n",
         "Iron-56 line one.\r\n  line two, indented\r\n"},
        {"no entry", kIron, "58 FE", Status::NoEntry, "No data", "Pas de donn\xE9" "es"},
        {"empty entry", "$(4 HE)\r\n$(5 HE)\r\nx\r\n", "4 HE", Status::EmptyEntry, "No data",
         "Pas de donn\xE9" "es"},
        {"empty file", "", "4 HE", Status::NoEntry, "No data", "Pas de donn\xE9" "es"},
    };
    for (const LookUpCase& c : cases) {
        // Each row gets a fresh folder, so no file of an earlier row can answer for it.
        TempDir dir;
        const auto file = dir / "PersonalW/notes.per";
        fixtures::WriteRawFile(file, *c.bytes);
        PersonalEntryLookup lookup = LookUpPersonalEntry(file, c.key);
        EXPECT_EQ(lookup.status, c.status) << c.name;
        EXPECT_EQ(PersonalEntryShownText(lookup, file, true), c.english) << c.name;
        EXPECT_EQ(PersonalEntryShownText(lookup, file, false), c.french) << c.name;
    }
}

TEST(PersonalEntryLookUpTest, AMissingFileSaysSoAndNamesIt)
{
    TempDir dir;
    // Nothing is written at this path. The user still reads "No data" first, then after an empty
    // line the reason and the path.
    const auto file = dir / "PersonalW/missing.per";
    PersonalEntryLookup lookup = LookUpPersonalEntry(file, "56 FE");
    EXPECT_EQ(lookup.status, Status::FileUnreadable);
    EXPECT_EQ(PersonalEntryShownText(lookup, file, true),
              "No data\r\n\r\nThe personal file cannot be read:\r\n" + file.string());
    EXPECT_EQ(PersonalEntryShownText(lookup, file, false),
              "Pas de donn\xE9" "es\r\n\r\nLe fichier personnel ne peut pas \xEAtre lu :\r\n" + file.string());

    // A path that exists is not enough: a folder with the name of a personal file is reported as
    // unreadable too.
    std::filesystem::create_directories(dir / "folder.per");
    EXPECT_EQ(LookUpPersonalEntry(dir / "folder.per", "56 FE").status, Status::FileUnreadable);
}

TEST(PersonalEntryLookUpTest, NoFileChosen)
{
    // An empty path means that nothing was chosen. It has its own status, and its text names no
    // path because there is none to name.
    PersonalEntryLookup lookup = LookUpPersonalEntry({}, "56 FE");
    EXPECT_EQ(lookup.status, Status::NoFile);
    EXPECT_EQ(PersonalEntryShownText(lookup, {}, true), "No data\r\n\r\nNo personal file has been chosen.");
    EXPECT_EQ(PersonalEntryShownText(lookup, {}, false),
              "Pas de donn\xE9" "es\r\n\r\nAucun fichier personnel n'a \xE9t\xE9 choisi.");
}

TEST(PersonalEntryLookUpTest, Captions)
{
    EXPECT_EQ(PersonalEntryCaption(true), "Personal Base");
    EXPECT_EQ(PersonalEntryCaption(false), "Donn\xE9" "es Personnelles");
}

TEST(PersonalEntryLookUpTest, TheKeyOfTheInformationPage)
{
    // The information page builds the key as A, a blank and the symbol in upper case.
    TempDir dir;
    const auto file = dir / "n.per";
    fixtures::WriteRawFile(file, "$(1 H)\r\n proton\r\n$(56 FE)\r\n iron\r\n");
    // The header match is exact, so "Fe" must have become "FE" in the key for this to be found. A
    // one-letter symbol gets no padding: the key for hydrogen is "1 H". The blank that opens the
    // text line is kept.
    EXPECT_EQ(LookUpPersonalEntry(file, PersonalEntryKey(56, "Fe")).text, " iron\r\n");
    EXPECT_EQ(LookUpPersonalEntry(file, PersonalEntryKey(1, "H")).text, " proton\r\n");
}

}  // namespace
}  // namespace vtr
