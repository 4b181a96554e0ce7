/*
 * Stands in for the user's desktop by logging calls and replying from prepared queues. Each action
 * appends a DesktopCall to m_calls before its reply is worked out, so the log also holds calls
 * that fail or are cancelled. Message answers, file choices and shell results wait in separate
 * queues, and a reply is removed as it is given. Clearing the log leaves the queues as they are.
 */
#include "platform/core/RecordingDesktop.h"

#include <system_error>

namespace vtr {

MessageAnswer RecordingDesktop::DefaultAnswer(MessageButtons buttons)
{
    // Boxes with a Yes button return inside the switch; the others break out to the Ok below.
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        break;
    }
    return MessageAnswer::Ok;
}

std::vector<DesktopCall> RecordingDesktop::CallsOf(DesktopCall::Kind kind) const
{
    std::vector<DesktopCall> result;
    for (const DesktopCall& call : m_calls) {
        if (call.kind == kind)
            result.push_back(call);
    }
    return result;
}

int RecordingDesktop::TotalSleepMilliseconds() const
{
    int total = 0;
    for (const DesktopCall& call : m_calls) {
        // Beep keeps its duration in the same field, so the kind must be checked: Sleep 100, Beep
        // 200, Sleep 50 totals 150.
        if (call.kind == DesktopCall::Kind::Sleep)
            total += call.milliseconds;
    }
    return total;
}

bool RecordingDesktop::PlaySound(const std::filesystem::path& wavFile, SoundPlay mode)
{
    DesktopCall call;
    call.kind = DesktopCall::Kind::PlaySound;
    call.path = wavFile;
    call.play = mode;
    m_calls.push_back(std::move(call));
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing. A directory
    // gives false too.
    return std::filesystem::is_regular_file(wavFile, error);
}

void RecordingDesktop::Beep(int frequencyHz, int durationMs)
{
    DesktopCall call;
    call.kind = DesktopCall::Kind::Beep;
    call.frequencyHz = frequencyHz;
    call.milliseconds = durationMs;
    m_calls.push_back(std::move(call));
}

void RecordingDesktop::MessageBeep()
{
    DesktopCall call;
    call.kind = DesktopCall::Kind::MessageBeep;
    m_calls.push_back(std::move(call));
}

void RecordingDesktop::Sleep(int milliseconds)
{
    DesktopCall call;
    call.kind = DesktopCall::Kind::Sleep;
    call.milliseconds = milliseconds;
    m_calls.push_back(std::move(call));
}

bool RecordingDesktop::ShellOpen(const std::string& target)
{
    DesktopCall call;
    call.kind = DesktopCall::Kind::ShellOpen;
    call.text = target;
    m_calls.push_back(std::move(call));
    // With only false queued, the first open fails and the next succeeds.
    if (m_opens.empty())
        return true;
    const bool opened = m_opens.front();
    m_opens.pop_front();
    return opened;
}

MessageAnswer RecordingDesktop::ShowMessage(std::string_view text, std::string_view caption,
                                            MessageButtons buttons, MessageIcon icon)
{
    DesktopCall call;
    call.kind = DesktopCall::Kind::Message;
    // Copied into strings because the views may not outlive the call, while the log does.
    call.text = std::string(text);
    call.caption = std::string(caption);
    call.buttons = buttons;
    call.icon = icon;
    m_calls.push_back(std::move(call));
    if (m_answers.empty())
        return DefaultAnswer(buttons);
    // A queued answer is returned without a check against the buttons, so the test must queue one
    // that the box offers.
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

// Open and save choosers draw from this one queue, so choices must be queued in the order the
// dialogs appear. A queued nullopt cancels one dialog and is used up; an empty queue cancels too.
std::optional<std::filesystem::path> RecordingDesktop::NextFile()
{
    if (m_files.empty())
        return std::nullopt;
    std::optional<std::filesystem::path> path = std::move(m_files.front());
    m_files.pop_front();
    return path;
}

std::optional<std::filesystem::path> RecordingDesktop::ChooseFileToOpen(const FileChoice& request)
{
    DesktopCall call;
    call.kind = DesktopCall::Kind::ChooseOpen;
    call.choice = request;
    m_calls.push_back(std::move(call));
    return NextFile();
}

std::optional<std::filesystem::path> RecordingDesktop::ChooseFileToSave(const FileChoice& request)
{
    DesktopCall call;
    call.kind = DesktopCall::Kind::ChooseSave;
    call.choice = request;
    m_calls.push_back(std::move(call));
    return NextFile();
}

}  // namespace vtr
