/*
 * Pins down how a single line of a personal file is judged: plain text, an entry with its mass
 * number, or one particular error. A table feeds whole lines, line ends included, to
 * CheckPersonalLine. The tests after it settle which error wins when a line has two, and try the
 * symbol search ContainsElementPattern directly, without the other checks around it.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/indexer/PersonalLineCheck.h"

namespace vtr {
namespace {

using Verdict = PersonalLineCheck::Verdict;

// One row of the table. The mass number is compared only when the expected verdict is Entry, so
// rows with another verdict leave it at 0 and say nothing about what the check returns there.
struct LineCase {
    std::string name;
    std::string line;
    Verdict verdict;
    int massNumber = 0;
};

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

TEST(PersonalLineCheck, TableOfLines)
{
    // The length must be given, since a string made from the literal alone would stop at the zero
    // byte. It is 8 for the header, 1 for the zero byte, 4 for "tail" and 2 for CR LF.
    const std::string nul("$(56 FE)\0tail\r\n", 15);
    // Lengths count the line end. An ordinary or entry line may have 92 bytes, so 91 characters
    // pass with LF and fail with CR LF. A title may have only 70: 3 for "$T(", 64 letters, 1 for
    // the parenthesis and 2 for CR LF pass, and one more letter fails. Valid mass numbers run from
    // 1 to 299, and the rows at 0, 299 and 300 hold both edges.
    const std::vector<LineCase> cases{
        {"plain text", "Some notes\r\n", Verdict::Text},
        {"empty line", "\r\n", Verdict::Text},
        {"iron 56", "$(56 FE)\r\n", Verdict::Entry, 56},
        {"hydrogen 1, one letter", "$(1 H)\r\n", Verdict::Entry, 1},
        {"iodine, blank and parenthesis only", "$(127 I)\r\n", Verdict::Entry, 127},
        {"sodium without blank", "$(23NA)\r\n", Verdict::Entry, 23},
        {"element 103 written lw", "$(262 LW)\r\n", Verdict::Entry, 262},
        {"one-letter symbol then blank", "$(16 O )\r\n", Verdict::Entry, 16},
        {"blanks before A", "$(   56 FE)\r\n", Verdict::Entry, 56},
        {"entry not at line start", "note $(56 FE)\r\n", Verdict::Entry, 56},
        {"A of 299", "$(299 FE)\r\n", Verdict::Entry, 299},
        {"A of 0", "$(0 FE)\r\n", Verdict::BadMassNumber},
        {"A of 300", "$(300 FE)\r\n", Verdict::BadMassNumber},
        {"negative A", "$(-56 FE)\r\n", Verdict::BadMassNumber},
        {"A too large for int", "$(99999999999 FE)\r\n", Verdict::BadMassNumber},
        {"A of -2^31", "$(-2147483648 FE)\r\n", Verdict::BadMassNumber},
        // Regression: a second sign was taken by the number parser, so "--56" read as 56 and
        // "--2147483648" overflowed on negation. C converts nothing after two signs.
        {"two minus signs", "$(--56 FE)\r\n", Verdict::BadMassNumber},
        {"two minus signs and INT_MIN", "$(--2147483648 FE)\r\n", Verdict::BadMassNumber},
        {"plus then minus", "$(+-56 FE)\r\n", Verdict::BadMassNumber},
        {"one plus sign", "$(+56 FE)\r\n", Verdict::Entry, 56},
        {"digits then letters", "$(56abc FE)\r\n", Verdict::Entry, 56},
        {"no number", "$(FE)\r\n", Verdict::BadMassNumber},
        {"unknown symbol", "$(56 QQ)\r\n", Verdict::UnknownSymbol},
        {"lr is not the spelling of 103", "$(262 LR)\r\n", Verdict::UnknownSymbol},
        {"missing parenthesis", "$(56 FE\r\n", Verdict::MissingParenthesis},
        {"title without parenthesis", "$T(My notes\r\n", Verdict::MissingParenthesis},
        {"title line", "$T(My notes)\r\n", Verdict::Text},
        {"91 characters with CR LF: 93 bytes", Repeat('x', 91) + "\r\n", Verdict::TooLong},
        {"91 characters with LF: 92 bytes", Repeat('x', 91) + "\n", Verdict::Text},
        {"90 characters with CR LF: 92 bytes", Repeat('x', 90) + "\r\n", Verdict::Text},
        {"title of 71 bytes", "$T(" + Repeat('t', 65) + ")\r\n", Verdict::TooLong},
        {"title of 70 bytes", "$T(" + Repeat('t', 64) + ")\r\n", Verdict::Text},
        {"entry of 93 bytes", "$(56 FE)" + Repeat(' ', 83) + "\r\n", Verdict::TooLong},
        {"300-character line", Repeat('y', 300) + "\r\n", Verdict::TooLong},
        {"NUL byte inside an entry", nul, Verdict::Entry, 56},
        {"last line without line end", "$(4 HE)", Verdict::Entry, 4},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        PersonalLineCheck check = CheckPersonalLine(c.line);
        EXPECT_EQ(check.verdict, c.verdict);
        if (c.verdict == Verdict::Entry) {
            EXPECT_EQ(check.massNumber, c.massNumber);
        }
    }
}

// Each line here breaks two rules, so the verdict shows the order of the checks: parenthesis, then
// length, then symbol. The first has 8 + 90 + 2 = 100 bytes and the second 7 + 90 + 2 = 99, both
// above the limit of 92.
TEST(PersonalLineCheck, LengthIsCheckedBeforeTheSymbol)
{
    // A long entry line with an unknown symbol is reported as too long.
    EXPECT_EQ(CheckPersonalLine("$(56 QQ)" + Repeat(' ', 90) + "\r\n").verdict, Verdict::TooLong);
    // A missing parenthesis wins over the length.
    EXPECT_EQ(CheckPersonalLine("$(56 FE" + Repeat(' ', 90) + "\r\n").verdict,
              Verdict::MissingParenthesis);
}

// Symbols are passed in lower case here, whereas the whole lines above carry them in upper case.
TEST(PersonalLineCheck, EverySymbolHasItsPattern)
{
    for (std::string sym : {"he", "fe", "cm", "pb", "mt", "u", "w", "y", "k"})
        EXPECT_TRUE(ContainsElementPattern("$(1 " + sym + ")")) << sym;
    // "i" is found only before a parenthesis; the other one-letter symbols also before a blank.
    EXPECT_FALSE(ContainsElementPattern("$(127 i x"));
    // Same shape as the line before, a symbol between two blanks and no parenthesis, so only the
    // symbol decides the different result.
    EXPECT_TRUE(ContainsElementPattern("$(12 c x"));
}

}  // namespace
}  // namespace vtr
