// RecordingDesktop answers from its queues and records; the process-wide accessor swaps it in.
#include "platform/core/RecordingDesktop.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vtr {
namespace {

// Answers leave the queue in the order they were put in. Once it is empty, the reply depends on
// the buttons: Yes for YesNo, Ok for a lone Ok button.
TEST(RecordingDesktopTest, MessageBoxesAnswerFromTheScriptThenByDefault)
{
    RecordingDesktop desktop;
    desktop.QueueMessageAnswer(MessageAnswer::Cancel);
    desktop.QueueMessageAnswer(MessageAnswer::No);
    EXPECT_EQ(desktop.ShowMessage("Save current configuration ?", "Vantrel", MessageButtons::YesNoCancel,
                                  MessageIcon::Question),
              MessageAnswer::Cancel);
    EXPECT_EQ(desktop.ShowMessage("again", "", MessageButtons::YesNoCancel, MessageIcon::None), MessageAnswer::No);
    EXPECT_EQ(desktop.ShowMessage("queue empty", "", MessageButtons::YesNo, MessageIcon::None), MessageAnswer::Yes);
    EXPECT_EQ(desktop.ShowMessage("queue empty", "", MessageButtons::Ok, MessageIcon::Error), MessageAnswer::Ok);

    // CallsOf picks out one kind of call and keeps the order. The size is asserted first because
    // the lines below index into the result.
    const auto messages = desktop.CallsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].text, "Save current configuration ?");
    EXPECT_EQ(messages[0].caption, "Vantrel");
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(messages[0].icon, MessageIcon::Question);
}

// The save takes the only queued path, so the open that follows finds none and returns nullopt,
// just as if the user had cancelled. Both requests are recorded, answered or not.
TEST(RecordingDesktopTest, FileChoosersRecordTheRequestAndCancelWhenUnscripted)
{
    RecordingDesktop desktop;
    FileChoice request;
    request.filter = "Bitmap Pictures (*.bmp)|*.bmp|PNG Pictures (*.png)|*.png||";
    request.defaultName = "*.bmp";
    request.defaultExtension = "bmp";
    desktop.QueueFileChoice(std::filesystem::path("/tmp/chart.png"));
    EXPECT_EQ(desktop.ChooseFileToSave(request), std::filesystem::path("/tmp/chart.png"));
    EXPECT_EQ(desktop.ChooseFileToOpen(request), std::nullopt);
    ASSERT_EQ(desktop.Calls().size(), 2u);
    EXPECT_EQ(desktop.Calls()[0].kind, DesktopCall::Kind::ChooseSave);
    EXPECT_EQ(desktop.Calls()[0].choice.defaultExtension, "bmp");
    EXPECT_EQ(desktop.Calls()[1].kind, DesktopCall::Kind::ChooseOpen);
}

TEST(RecordingDesktopTest, SoundsBeepsPausesAndShellOpensAreRecordedInOrder)
{
    const auto wav = std::filesystem::temp_directory_path() / "vantrel_platform_test_sound.wav";
    // PlaySound reports whether the file is there, so a real one is needed; these four bytes are
    // enough. The temporary stream closes at the end of the statement, before the file is looked
    // for.
    std::ofstream(wav) << "RIFF";
    RecordingDesktop desktop;
    EXPECT_TRUE(desktop.PlaySound(wav, SoundPlay::Synchronous));
    EXPECT_FALSE(desktop.PlaySound(wav.parent_path() / "missing.wav", SoundPlay::Asynchronous));
    desktop.Sleep(500);
    desktop.Beep(440, 100);
    desktop.Sleep(250);
    // One queued result serves one call: the first ShellOpen fails, and the second, with the queue
    // empty again, succeeds by default.
    desktop.QueueShellOpenResult(false);
    EXPECT_FALSE(desktop.ShellOpen("http://example.org"));
    EXPECT_TRUE(desktop.ShellOpen("mailto:someone@example.org"));
    desktop.MessageBeep();
    std::filesystem::remove(wav);

    using K = DesktopCall::Kind;
    std::vector<K> kinds;
    for (const DesktopCall& call : desktop.Calls())
        kinds.push_back(call.kind);
    // All kinds share one list, so the order across kinds can be checked. The failed PlaySound and
    // the failed ShellOpen are in it too.
    EXPECT_EQ(kinds, (std::vector<K>{K::PlaySound, K::PlaySound, K::Sleep, K::Beep, K::Sleep, K::ShellOpen,
                                     K::ShellOpen, K::MessageBeep}));
    EXPECT_EQ(desktop.Calls()[0].path, wav);
    EXPECT_EQ(desktop.Calls()[1].play, SoundPlay::Asynchronous);
    EXPECT_EQ(desktop.Calls()[3].frequencyHz, 440);
    EXPECT_EQ(desktop.Calls()[3].milliseconds, 100);
    // Only the sleeps are added up, 500 + 250; the 100 ms of the beep do not count.
    EXPECT_EQ(desktop.TotalSleepMilliseconds(), 750);
    EXPECT_EQ(desktop.Calls()[6].text, "mailto:someone@example.org");
}

// ScopedDesktop puts back the desktop that was installed before it, not the built-in one, so
// scopes can nest as long as they end in reverse order.
TEST(DesktopAccessTest, ScopedDesktopInstallsAndRestores)
{
    Desktop& before = TheDesktop();
    // Declared outside the block so that its calls can still be read after its scope has ended.
    RecordingDesktop outer;
    {
        ScopedDesktop useOuter(outer);
        EXPECT_EQ(&TheDesktop(), &outer);
        RecordingDesktop inner;
        {
            ScopedDesktop useInner(inner);
            TheDesktop().Beep(440, 100);
            EXPECT_EQ(inner.Calls().size(), 1u);
        }
        EXPECT_EQ(&TheDesktop(), &outer);
    }
    EXPECT_EQ(&TheDesktop(), &before);
    // The beep went to the inner desktop alone; nothing is passed on to the one it replaced.
    EXPECT_TRUE(outer.Calls().empty());
    // The built-in desktop is silent and never blocks.
    EXPECT_EQ(TheDesktop().ShowMessage("x", "y", MessageButtons::YesNoCancel, MessageIcon::None), MessageAnswer::Yes);
    // With nobody to ask, the built-in desktop answers a file chooser as cancelled.
    EXPECT_EQ(TheDesktop().ChooseFileToOpen(FileChoice{}), std::nullopt);
}

}  // namespace
}  // namespace vtr
