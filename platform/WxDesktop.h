#pragma once
// WxDesktop: the Desktop over wxWidgets: wxSound, wxBell, wxMilliSleep, the default browser and
// applications, wxMessageDialog and wxFileDialog. The program installs one at start-up
// (InstallDesktop) with its main frame as the parent of the boxes it shows.

#include "platform/core/Desktop.h"

#include <memory>
#include <string_view>

class wxMessageDialog;
class wxSound;
class wxWindow;

namespace vtr {

class WxDesktop : public Desktop {
public:
    explicit WxDesktop(wxWindow* parent = nullptr);
    ~WxDesktop() override;
    WxDesktop(const WxDesktop&) = delete;
    WxDesktop& operator=(const WxDesktop&) = delete;

    // The window message boxes and file choosers are modal to (null: the top window).
    void SetParentWindow(wxWindow* parent) { m_parent = parent; }

    bool PlaySound(const std::filesystem::path& wavFile, SoundPlay mode) override;
    void Beep(int frequencyHz, int durationMs) override;
    void MessageBeep() override;
    void Sleep(int milliseconds) override;
    bool ShellOpen(const std::string& target) override;
    MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                              MessageButtons buttons, MessageIcon icon) override;
    std::optional<std::filesystem::path> ChooseFileToOpen(const FileChoice& request) override;
    std::optional<std::filesystem::path> ChooseFileToSave(const FileChoice& request) override;

    // Helpers shared with the tests: whether ShellOpen treats a target as an address, and the
    // wx wildcard of a Win32 filter ("a|*.x|b|*.y||" loses its closing bars).
    static bool IsWebAddress(const std::string& target);
    static std::string WildcardFromFilter(const std::string& filter);
    // The message box ShowMessage runs, its buttons labelled in the program's language.
    static std::unique_ptr<wxMessageDialog> MakeMessageDialog(wxWindow* parent, std::string_view text,
                                                              std::string_view caption, MessageButtons buttons,
                                                              MessageIcon icon, bool english);

private:
    std::optional<std::filesystem::path> ChooseFile(const FileChoice& request, bool save);

    wxWindow* m_parent;
    std::unique_ptr<wxSound> m_asyncSound;   // kept alive while it plays
};

}  // namespace vtr
