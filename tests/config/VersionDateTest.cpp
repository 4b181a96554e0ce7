/*
 * Checks that a date stored as three blank-separated tokens after a 59-byte header is parsed, and
 * that it is rendered as an English or French text. The parser mostly gets byte strings built in
 * memory; the last test goes through a temporary file instead. The formatting tests build their
 * dates directly, so a parsing failure cannot disturb them. A failed parse comes back as an error
 * result that carries a file name.
 */
#include "data/VersionDate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace vtr;

namespace {

// 59 bytes of header, then the date tokens.
std::string RefBytes(const std::string& date) { return std::string(59, 'h') + date; }

// Meant for input that should parse. A failure is recorded without ending the test, and an empty
// date is returned so that the caller's comparison can still run without dereferencing an error
// result.
VersionDate Parse(const std::string& date)
{
    auto r = ParseVersionDate(RefBytes(date));
    EXPECT_TRUE(r) << (r ? "" : r.error().Message());
    return r ? *r : VersionDate{};
}

}  // namespace

// The year token ends at a blank or at the end of the data and then loses one byte: "2022X" and
// "2019*" give "2022" and "2019".
TEST(VersionDate, SplitsDayMonthYearAndDropsTheYearsLastByte)
{
    EXPECT_EQ(Parse("01 jan 2022X rest of line"), (VersionDate{"01", "jan", "2022"}));
    EXPECT_EQ(Parse("15 aou 2019*"), (VersionDate{"15", "aou", "2019"}));
    // The byte dropped from the year may be a line end; a CR before it is not shown either.
    EXPECT_EQ(Parse("3 mai 2021\r\n"), (VersionDate{"3", "mai", "2021"}));
}

TEST(VersionDate, FormatsBothLanguages)
{
    // Dates are given as tokens, not numbers, so a leading zero in the day survives: "01" is shown
    // as 01 in both languages.
    struct Case {
        VersionDate date;
        const char* english;
        const char* french;
    };
    // Month tokens are the same for both output languages: "aou" gives August or août. Accented
    // letters are expected as single bytes, such as \xE9. The December literal is split after \xE9
    // because the c and e that follow are hexadecimal digits and would be absorbed into the
    // escape.
    const Case cases[] = {
        {{"1", "jan", "2022"}, "Tamrix version :  January 1st, 2022", "Version Tamrix du  1 janvier 2022"},
        {{"2", "fev", "2020"}, "Tamrix version :  February 2nd, 2020", "Version Tamrix du  2 f\xE9vrier 2020"},
        {{"3", "mar", "2020"}, "Tamrix version :  March 3rd, 2020", "Version Tamrix du  3 mars 2020"},
        {{"13", "avr", "2020"}, "Tamrix version :  April 13th, 2020", "Version Tamrix du  13 avril 2020"},
        {{"21", "mai", "2020"}, "Tamrix version :  May 21th, 2020", "Version Tamrix du  21 mai 2020"},
        {{"22", "jui", "2020"}, "Tamrix version :  June 22th, 2020", "Version Tamrix du  22 juin 2020"},
        {{"4", "jul", "2020"}, "Tamrix version :  July 4th, 2020", "Version Tamrix du  4 juillet 2020"},
        {{"5", "aou", "2020"}, "Tamrix version :  August 5th, 2020", "Version Tamrix du  5 ao\xFBt 2020"},
        {{"6", "sep", "2020"}, "Tamrix version :  September 6th, 2020", "Version Tamrix du  6 septembre 2020"},
        {{"7", "oct", "2020"}, "Tamrix version :  October 7th, 2020", "Version Tamrix du  7 octobre 2020"},
        {{"8", "nov", "2020"}, "Tamrix version :  November 8th, 2020", "Version Tamrix du  8 novembre 2020"},
        {{"9", "dec", "2020"}, "Tamrix version :  December 9th, 2020", "Version Tamrix du  9 d\xE9" "cembre 2020"},
        {{"01", "jan", "2022"}, "Tamrix version :  January 01st, 2022", "Version Tamrix du  01 janvier 2022"},
        // Unknown month tokens stay as read, whatever the case.
        {{"1", "Jan", "2022"}, "Tamrix version :  Jan 1st, 2022", "Version Tamrix du  1 Jan 2022"},
        {{"x", "zzz", "2022"}, "Tamrix version :  zzz xth, 2022", "Version Tamrix du  x zzz 2022"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(FormatVersionText(c.date, true), c.english);
        EXPECT_EQ(FormatVersionText(c.date, false), c.french);
    }
}

// The same date after any prefix; the status-bar text is the one with the status bar's.
TEST(VersionDate, FormatsAfterTheCallersPrefix)
{
    const VersionDate date{"22", "avr", "2021"};
    EXPECT_EQ(FormatVersionLine(date, true, "Version :  "), "Version :  April 22th, 2021");
    EXPECT_EQ(FormatVersionLine(date, false, "Version du  "), "Version du  22 avril 2021");
    // An empty prefix gives the bare date with no leading blank, so any separator has to be part
    // of the prefix.
    EXPECT_EQ(FormatVersionLine(date, true, ""), "April 22th, 2021");
    EXPECT_EQ(FormatVersionLine(date, false, ""), "22 avril 2021");
    EXPECT_EQ(FormatVersionLine(VersionDate{"3", "Jan", "2021"}, true, "> "), "> Jan 3rd, 2021");
    EXPECT_EQ(FormatVersionLine(date, true, "Tamrix version :  "), FormatVersionText(date, true));
    EXPECT_EQ(FormatVersionLine(date, false, "Version Tamrix du  "), FormatVersionText(date, false));
}

// Malformed version files used to overflow 12-byte token buffers or show stray bytes.
TEST(VersionDate, MalformedFilesAreErrorsNotGarbage)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each token must be present and hold at most twelve bytes: the thirteen-digit day is refused.
    // A year of "X" fails because nothing is left once its last byte is dropped.
    const Case cases[] = {
        {"empty", ""},
        {"58 bytes", std::string(58, 'h')},
        {"59 bytes, no day", std::string(59, 'h')},
        {"day only", RefBytes("12")},
        {"no year", RefBytes("12 jan")},
        {"empty year token", RefBytes("12 jan ")},
        {"one-byte year", RefBytes("12 jan X")},
        {"empty day (blank at 59)", RefBytes(" jan 2022X")},
        {"long day", RefBytes("1234567890123 jan 2022X")},
        {"long month", RefBytes("12 janvierjanvier 2022X")},
        {"long year", RefBytes("12 jan 20222022202220X")},
        {"no blanks at all", RefBytes(std::string(500, 'z'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = ParseVersionDate(c.bytes);
        EXPECT_FALSE(r);
        if (!r) {
            // The parser receives bytes and no path, so its errors carry this fixed name.
            EXPECT_EQ(r.error().file, "Ref.if1");
        }
    }
    // Twelve bytes is still a token.
    EXPECT_TRUE(ParseVersionDate(RefBytes("123456789012 jan 2022X")));
}

TEST(VersionDate, ReadsAFileAndReportsAMissingOne)
{
    char tmpl[] = "/tmp/vantrel-ref-XXXXXX";
    // mkdtemp writes the generated name into tmpl, which is why it is a writable array and the
    // path is built from it only afterwards.
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    std::filesystem::path dir = tmpl;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back. Binary mode keeps the CR LF bytes as given.
    std::ofstream(dir / "Ref.if1", std::ios::binary) << RefBytes("17 oct 2023Z \r\nmore");
    auto r = ReadVersionDate(dir / "Ref.if1");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (VersionDate{"17", "oct", "2023"}));
    auto missing = ReadVersionDate(dir / "nope.if1");
    ASSERT_FALSE(missing);
    // An error from reading a file names the path that was asked for, not the fixed name used for
    // bytes in memory.
    EXPECT_NE(missing.error().file.find("nope.if1"), std::string::npos);
    std::filesystem::remove_all(dir);
}
