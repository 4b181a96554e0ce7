#pragma once
// Desktop: the seam between the program and the desktop it runs on, for everything that is not
// drawing: sounds, beeps, pauses, opening documents and web pages, message boxes and file
// choosers. WxDesktop (platform/) is the real one; RecordingDesktop records the calls and gives
// scripted answers for tests.
//
// Access: one process-wide instance, reached with TheDesktop(), so that handlers deep in the
// view call it without a pointer threaded through every constructor. The program installs its
// WxDesktop at start-up with InstallDesktop; a test installs a RecordingDesktop for its scope
// with ScopedDesktop. Until something is installed, TheDesktop() is a built-in RecordingDesktop
// (silent: no sound, messages answered by their default button, choosers cancelled).
// Called on the UI thread only.
//
// Texts (message, caption, title, filter, default name) are code page 1252, like all texts of
// the program; paths are native.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vtr {

enum class SoundPlay { Synchronous, Asynchronous };

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A file chooser request (CFileDialog).
struct FileChoice {
    std::string title;               // empty: the system's default title
    // Win32 filter: "Bitmap Pictures (*.bmp)|*.bmp|PNG Pictures (*.png)|*.png||".
    std::string filter;
    // Initial file name; a name with a wildcard ("*.bmp") only selects the filter.
    std::string defaultName;
    // Without the dot; added to a chosen name to save that has no extension.
    std::string defaultExtension;
    std::filesystem::path folder;    // initial folder; empty: the current one
    bool confirmOverwrite = false;   // save only: ask before replacing an existing file
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // PlaySound(file, SND_FILENAME): a file that cannot be played sounds the default beep
    // instead and gives false. Synchronous returns when the sound has ended (at once when the
    // machine has no sound device).
    virtual bool PlaySound(const std::filesystem::path& wavFile, SoundPlay mode) = 0;
    // Beep(frequency, duration): a tone; where the desktop cannot make tones, the bell.
    virtual void Beep(int frequencyHz, int durationMs) = 0;
    // MessageBeep(0): the default sound.
    virtual void MessageBeep() = 0;
    // Sleep(ms): blocks the calling thread.
    virtual void Sleep(int milliseconds) = 0;
    // ShellExecute "open": an address with a scheme (http:, https:, ftp:, mailto:, file:) or
    // starting with "www." goes to the browser; anything else is a file opened with its default
    // application. False when nothing could be started.
    virtual bool ShellOpen(const std::string& target) = 0;
    // MessageBox: modal; returns the button pressed (closing the box answers Cancel when there
    // is a Cancel button, else No for YesNo, else Ok).
    virtual MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                                      MessageButtons buttons, MessageIcon icon) = 0;
    // Modal file choosers: the chosen path, or nothing when cancelled.
    virtual std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice& request) = 0;
    virtual std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice& request) = 0;

    // The program's language: the buttons of message boxes speak it, whatever the system's.
    void SetEnglish(bool english) { m_bEnglish = english; }
    bool English() const { return m_bEnglish; }

private:
    bool m_bEnglish = true;
};

// The installed desktop (see the top of this file).
Desktop& TheDesktop();
// Installs a desktop (not owned; it must outlive its use). nullptr restores the built-in one.
void InstallDesktop(Desktop* desktop);

// Installs a desktop for a scope and puts the previous one back.
class ScopedDesktop {
public:
    explicit ScopedDesktop(Desktop& desktop);
    ~ScopedDesktop();
    ScopedDesktop(const ScopedDesktop&) = delete;
    ScopedDesktop& operator=(const ScopedDesktop&) = delete;

private:
    Desktop* m_previous;
};

}  // namespace vtr
