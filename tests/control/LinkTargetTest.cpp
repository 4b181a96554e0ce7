/*
 * Checks which link texts count as addresses, which targets may be opened, and what a click on a
 * link does with its target and its text. IsLinkAddress is tested on plain strings, while
 * IsOpenableLinkTarget also accepts existing files, so its test makes a real one. ClickLink takes
 * the opener as an argument, which lets FakeShell record the texts it gets and play back failures
 * without opening anything.
 */
#include "control/LinkTarget.h"

#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vtr {
namespace {

TEST(LinkTargetTest, OnlyHttpHttpsAndMailtoAreAddresses)
{
    struct Case {
        const char* text;
        bool address;
    };
    // Schemes match in upper or lower case, and nothing is trimmed: one leading blank or a
    // trailing newline is enough to refuse a text.
    const Case cases[] = {
        {"http://example.org/", true},
        {"https://kvorn.example.org/data-centre/", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:contact@example.org", true},
        {"MailTo:someone@example.org", true},
        {"http://", false},            // a scheme alone
        {"https:///path", false},      // no host
        {"mailto:", false},
        {"www.example.org", false},    // the shell would guess; a link does not
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"Programmer (placeholder)", false},
        {"http://example.org/a b", false},  // a blank: not one address
        {" http://example.org/", false},
        {"http://example.org/\n", false},
        {"http:example.org", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLinkAddress(c.text), c.address) << c.text;
}

TEST(LinkTargetTest, OnlyAddressesAndExistingAbsoluteFilesMayBeOpened)
{
    fixtures::TempDir dir;
    const std::filesystem::path file = dir / "page.htm";
    std::ofstream(file) << "<p>page</p>";
    // Names the same existing page, so this row is refused for being relative and not for a
    // missing file.
    const std::string relative = std::filesystem::relative(file).string();

    struct Case {
        std::string text;
        bool openable;
    };
    // The row with the NUL passes its length, 7, because a string built from the bare literal
    // would end at the NUL and test "/tmp" instead.
    const std::vector<Case> cases = {
        {"https://example.org/", true},
        {"mailto:a@example.org", true},
        {file.string(), true},
        {(dir / "missing.htm").string(), false},
        {dir.path().string(), false},  // a folder is not a file to open
        {relative, false},             // depends on the current folder: not trusted
        {"page.htm", false},
        {"Programmer (placeholder)", false},
        {std::string("/tmp\0/x", 7), false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOpenableLinkTarget(c.text), c.openable) << c.text;
}

// An opener that records what it was handed and answers from a list (then true).
struct FakeShell {
    std::vector<std::string> handed;
    std::vector<bool> answers;

    LinkOpener Opener()
    {
        // Holds a pointer to this FakeShell, which must outlive the opener. The text is recorded
        // first, so the index is the size minus one: with answers {false} the first call reads
        // answers[0] and fails, the second is past the list and succeeds.
        return [this](const std::string& text) {
            handed.push_back(text);
            const std::size_t i = handed.size() - 1;
            return i < answers.size() ? answers[i] : true;
        };
    }
};

TEST(LinkTargetTest, AClickTriesTheTargetThenTheWindowText)
{
    const std::string site = "https://kvorn.example.org/";
    const std::string mail = "mailto:contact@kvorn.example.org";
    struct Case {
        const char* name;
        std::string target;
        std::string text;
        std::vector<bool> answers;
        LinkAttempt attempt;
        std::vector<std::string> handed;
    };
    const std::vector<Case> cases = {
        {"the target opens", site, mail, {}, LinkAttempt::Target, {site}},
        {"the target fails, the text is an address", site, mail, {false}, LinkAttempt::WindowText, {site, mail}},
        {"an empty target, the text is an address", "", mail, {}, LinkAttempt::WindowText, {mail}},
        {"both fail", site, mail, {false, false}, LinkAttempt::None, {site, mail}},
        {"the target fails, the text is a name", site, "Programmer (placeholder)", {false}, LinkAttempt::None, {site}},
        {"neither may be opened", "Somebody", "www.example.org", {}, LinkAttempt::None, {}},
        {"a non-address target is skipped", "C:\\nowhere\\page.htm", site, {}, LinkAttempt::WindowText, {site}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeShell shell;
        shell.answers = c.answers;
        EXPECT_EQ(ClickLink(c.target, c.text, shell.Opener()), c.attempt);
        // The attempt alone does not show which texts reached the opener, so the calls and their
        // order are compared too.
        EXPECT_EQ(shell.handed, c.handed);
    }
}

TEST(LinkTargetTest, OpenWithoutAnOpenerFails)
{
    // This address is openable in the table above, so the false comes from the empty opener.
    EXPECT_FALSE(OpenLinkTarget("https://example.org/", LinkOpener()));
}

}  // namespace
}  // namespace vtr
