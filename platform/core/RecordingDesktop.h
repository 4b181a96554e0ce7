#pragma once
// RecordingDesktop: a Desktop for tests. Records every call in order and answers message boxes,
// file choosers and shell opens from queues the test fills; it plays, shows and waits for
// nothing.

#include "platform/core/Desktop.h"

#include <deque>
#include <vector>

namespace vtr {

struct DesktopCall {
    enum class Kind { PlaySound, Beep, MessageBeep, Sleep, ShellOpen, Message, ChooseOpen, ChooseSave };
    Kind kind = Kind::MessageBeep;
    std::filesystem::path path;      // PlaySound: the file
    SoundPlay play = SoundPlay::Synchronous;
    int frequencyHz = 0;             // Beep
    int milliseconds = 0;            // Beep duration, Sleep
    std::string text;                // Message text, ShellOpen target
    std::string caption;             // Message caption
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    FileChoice choice;               // ChooseOpen, ChooseSave
};

class RecordingDesktop : public Desktop {
public:
    // Answers, first in first out. When a queue is empty: a message box answers DefaultAnswer,
    // a chooser is cancelled, a shell open succeeds. PlaySound gives whether the file exists.
    void QueueMessageAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    void QueueFileChoice(std::optional<std::filesystem::path> path) { m_files.push_back(std::move(path)); }
    void QueueShellOpenResult(bool opened) { m_opens.push_back(opened); }

    // The answer to a box when none is queued: the first button (Ok, or Yes).
    static MessageAnswer DefaultAnswer(MessageButtons buttons);

    const std::vector<DesktopCall>& Calls() const { return m_calls; }
    std::vector<DesktopCall> CallsOf(DesktopCall::Kind kind) const;
    int TotalSleepMilliseconds() const;
    void ClearCalls() { m_calls.clear(); }

    // Desktop
    bool PlaySound(const std::filesystem::path& wavFile, SoundPlay mode) override;
    void Beep(int frequencyHz, int durationMs) override;
    void MessageBeep() override;
    void Sleep(int milliseconds) override;
    bool ShellOpen(const std::string& target) override;
    MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                              MessageButtons buttons, MessageIcon icon) override;
    std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice& request) override;
    std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice& request) override;

private:
    std::optional<std::filesystem::path> NextFile();

    std::vector<DesktopCall> m_calls;
    std::deque<MessageAnswer> m_answers;
    std::deque<std::optional<std::filesystem::path>> m_files;
    std::deque<bool> m_opens;
};

}  // namespace vtr
