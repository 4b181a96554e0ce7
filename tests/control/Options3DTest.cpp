/*
 * Checks the 3D options helpers: the speed range and its text, the radio identifiers of relief
 * modes and sizes, the request for a file and the help text. The number helpers are called
 * directly, and the table-driven tests name the running row with SCOPED_TRACE so that a failure
 * tells which one broke. Typed text and arrow steps both end in the range 1 to 99, whereas
 * formatting leaves an out-of-range speed as it is. Tests that need files build them in a TempDir
 * of their own, so they can run in any order.
 */
#include "control/Options3D.h"

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace vtr {
namespace {

using fixtures::TempDir;
using fixtures::WriteRawFile;

TEST(Options3DTest, SpeedIsKeptInOneToNinetyNine)
{
    struct Case {
        int in;
        int out;
    };
    // The pairs 0 and 1, and 99 and 100, fix both limits as inclusive.
    const Case cases[] = {{10, 10}, {1, 1}, {99, 99}, {0, 1}, {-7, 1}, {100, 99}, {150, 99}, {INT_MIN, 1}, {INT_MAX, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ClampSpeed3D(c.in), c.out);
    }
}

TEST(Options3DTest, SpeedTextHasTwoDigits)
{
    EXPECT_EQ(FormatSpeed3D(1), "01");
    EXPECT_EQ(FormatSpeed3D(7), "07");
    EXPECT_EQ(FormatSpeed3D(10), "10");
    EXPECT_EQ(FormatSpeed3D(99), "99");
    // Two digits is a least width, not a limit: formatting does not clamp, so 150 comes out whole.
    EXPECT_EQ(FormatSpeed3D(150), "150");
}

TEST(Options3DTest, TypedSpeedIsReadAsItsLeadingNumberInRange)
{
    struct Case {
        const char* text;
        int out;
    };
    // One leading blank or a sign is accepted and reading stops at the first character that is no
    // digit, so "12ab" gives 12. The range is applied after that: "-3" is read as -3 and becomes
    // 1. The twenty-digit rows exceed even 64 bits and must still end at the limit of their sign.
    const Case cases[] = {
        {"10", 10}, {"07", 7}, {" 42", 42}, {"+5", 5}, {"12ab", 12},
        {"0", 1}, {"00", 1}, {"150", 99}, {"100", 99}, {"-3", 1},
        {"", 1}, {"abc", 1}, {"-", 1},  // no number counts as 0, then 1
        {"99999999999999999999", 99}, {"-99999999999999999999", 1},  // no overflow
    };
    for (const Case& c : cases) {
        // The quotes make the empty text and the leading blank visible in a failure.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(Speed3DFromText(c.text), c.out);
    }
}

TEST(Options3DTest, ArrowStepSubtractsTheChangeAndStaysInRange)
{
    struct Case {
        int speed;
        int delta;
        int out;
    };
    // The result is speed minus change, then clamped: 10 - (-1) is 11. With INT_MIN the difference
    // 50 - INT_MIN does not fit an int, so a plain int subtraction would not do. The last two rows
    // show that a change of 0 still brings a speed from outside into the range.
    const Case cases[] = {
        {10, -1, 11}, {10, +1, 9},   // the up arrow's change is -1
        {1, +1, 1},   {99, -1, 99},  // at the ends the speed stays
        {2, +1, 1},   {98, -1, 99},
        {50, INT_MIN, 99}, {50, INT_MAX, 1},  // no overflow whatever the change
        {0, 0, 1},    {500, 0, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " " + std::to_string(c.delta));
        EXPECT_EQ(StepSpeed3D(c.speed, c.delta), c.out);
    }
}

TEST(Options3DTest, RadiosOfReliefModesAndSizes)
{
    // The identifiers are not consecutive (1095 is followed by 1105), so a mode cannot be turned
    // into its radio by adding it to a base.
    EXPECT_EQ(ReliefRadioOfMode(0), 1094);
    EXPECT_EQ(ReliefRadioOfMode(1), 1095);
    EXPECT_EQ(ReliefRadioOfMode(2), 1105);
    for (const int mode : {-1, 3, 14})
        EXPECT_EQ(ReliefRadioOfMode(mode), kNoRadio) << mode;
    for (const int mode : {0, 1, 2})
        EXPECT_EQ(ReliefModeOfRadio(ReliefRadioOfMode(mode)), mode);
    // 1091 is the radio of a size, so it must not be taken for a relief mode.
    EXPECT_EQ(ReliefModeOfRadio(1091), -1);

    EXPECT_EQ(SizeRadioOfWidth(640), 1091);
    EXPECT_EQ(SizeRadioOfWidth(800), 1005);
    EXPECT_EQ(SizeRadioOfWidth(1024), 1014);
    for (const int width : {0, 480, 1280, -640})
        EXPECT_EQ(SizeRadioOfWidth(width), kNoRadio) << width;
    // The extra parentheses are needed: the macro would split its arguments at the comma inside
    // the braces.
    EXPECT_EQ(SizeOfRadio(1091), (BackBufferSize3D{640, 480}));
    EXPECT_EQ(SizeOfRadio(1005), (BackBufferSize3D{800, 600}));
    EXPECT_EQ(SizeOfRadio(1014), (BackBufferSize3D{1024, 768}));
}

TEST(Options3DTest, OnlyTheThreeWholeSizesAreOffered)
{
    struct Case {
        int width;
        int height;
        bool offered;
    };
    const Case cases[] = {
        {640, 480, true}, {800, 600, true}, {1024, 768, true},
        {800, 480, false}, {1024, 600, false}, {640, 768, false},  // a known width alone is not enough
        {1280, 1024, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(IsOffered3DSize(c.width, c.height), c.offered);
    }
}

TEST(Options3DTest, BrowseAsksForBinFilesOfThePersonalFolder)
{
    TempDir dir;
    // Created before the request is made, because the expected folder is this one with its
    // spelling on disk.
    std::filesystem::create_directories(dir / "personalw");
    for (const bool english : {true, false}) {
        const FileChoice request = Options3DFileRequest(dir.path(), english);
        // Bars separate the description from its pattern and two bars end the list. The French
        // text is in code page 1252, where E9 is e acute.
        EXPECT_EQ(request.filter, english ? "Complementary files (*.bin)|*.bin||"
                                          : "Fichiers compl\xE9mentaires (*.bin)|*.bin||");
        EXPECT_EQ(request.defaultName, "*.bin");
        EXPECT_EQ(request.defaultExtension, "bin");
        // The installed folder's name is matched without regard to case.
        EXPECT_EQ(request.folder, dir / "personalw");
        EXPECT_FALSE(request.confirmOverwrite);
    }
}

TEST(Options3DTest, HelpTextOfEachLanguage)
{
    TempDir dir;
    EXPECT_EQ(Help3DFileName(true), "Tesk3den.hlp");
    EXPECT_EQ(Help3DFileName(false), "Tesk3dfr.hlp");
    // Nothing there yet: empty.
    EXPECT_EQ(ReadHelp3DText(dir.path(), true), "");
    EXPECT_EQ(ReadHelp3DText(dir.path(), false), "");

    WriteRawFile(dir / "Tesk3den.hlp", "Arrows: move\r\nPage Up: climb\r\n");
    // The literal is split after E8 because the c that follows is a hex digit and would be read as
    // part of the escape. Taking sizeof less 1 keeps the NUL in the middle and drops the one at
    // the end.
    const char french[] = "Fl\xE8" "ches\0: d\xE9placer\r\n";
    WriteRawFile(dir / "TESK3DFR.HLP", std::string(french, sizeof french - 1));
    EXPECT_EQ(ReadHelp3DText(dir.path(), true), "Arrows: move\r\nPage Up: climb\r\n");
    // Found whatever the case of its name; a NUL byte would cut the text short in an edit.
    EXPECT_EQ(ReadHelp3DText(dir.path(), false), "Fl\xE8" "ches: d\xE9placer\r\n");
}

TEST(Options3DTest, AnOversizedHelpFileIsNotShown)
{
    TempDir dir;
    // The limit is inclusive: one byte more gives an empty text, not a shortened one, and exactly
    // the limit is shown whole.
    WriteRawFile(dir / "Tesk3den.hlp", std::string(kHelp3DMaxBytes + 1, 'x'));
    EXPECT_EQ(ReadHelp3DText(dir.path(), true), "");
    WriteRawFile(dir / "Tesk3den.hlp", std::string(kHelp3DMaxBytes, 'x'));
    EXPECT_EQ(ReadHelp3DText(dir.path(), true).size(), kHelp3DMaxBytes);
}

}  // namespace
}  // namespace vtr
