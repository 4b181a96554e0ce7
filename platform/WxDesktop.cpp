/*
 * Carries out the program's desktop requests through wxWidgets, turning code page 1252 texts and
 * native paths into wxString on the way in and a chosen path back on the way out. Message boxes
 * and file choosers run modally on m_parent. The open and save choosers share ChooseFile, which
 * splits the Win32 filter itself because it needs the patterns both to preselect a filter and to
 * complete a name. An asynchronous sound outlives its call in m_asyncSound until another replaces
 * it or the desktop is destroyed.
 */
#include "platform/WxDesktop.h"

#include "data/Cp1252.h"
#include "data/ReadFileBounded.h"
#include "data/WavFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sound.h>
#include <wx/utils.h>

namespace vtr {

namespace {

wxString FromCp1252(std::string_view text)
{
    const std::string utf8 = Cp1252ToUtf8(text);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

wxString FromPath(const std::filesystem::path& path)
{
    // Paths hold native bytes, so they go through the file name conversion and not through cp1252.
    return wxString(path.native().c_str(), wxConvFile);
}

std::filesystem::path ToPath(const wxString& path)
{
    const wxCharBuffer native = path.fn_str();
    // A null buffer becomes an empty path, since std::string must not be built from a null
    // pointer.
    return std::filesystem::path(native.data() ? std::string(native.data()) : std::string());
}

bool HasWildcard(const std::string& name)
{
    return name.find_first_of("*?") != std::string::npos;
}

std::string Lower(std::string text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which bytes from 0x80 up become where char is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The patterns of a Win32 filter, in order ("Desc|*.bmp|Desc|*.gif||" gives *.bmp, *.gif).
std::vector<std::string> FilterPatterns(const std::string& wildcard)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= wildcard.size()) {
        const std::size_t bar = wildcard.find('|', start);
        parts.push_back(wildcard.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<std::string> patterns;
    // Parts alternate between description and pattern, so the patterns sit at odd indices:
    // "A|*.bmp|B|*.png" splits into parts 0 to 3 and keeps 1 and 3. Their places in the result, 0
    // and 1, are then the filter indices of the wx dialog.
    for (std::size_t i = 1; i < parts.size(); i += 2)
        patterns.push_back(parts[i]);
    return patterns;
}

}  // namespace

WxDesktop::WxDesktop(wxWindow* parent) : m_parent(parent) {}

WxDesktop::~WxDesktop()
{
    if (m_asyncSound)
        wxSound::Stop();
}

bool WxDesktop::PlaySound(const std::filesystem::path& wavFile, SoundPlay mode)
{
    // Read like any data file (a regular file within a WAV's ceiling), then played from memory:
    // wxSound copies the bytes.
    const Result<std::string> bytes = ReadFileBounded(wavFile, kMaxWavFileBytes);
    if (!bytes || bytes->empty()) {
        wxBell();
        return false;
    }
    auto sound = std::make_unique<wxSound>();
    if (!sound->Create(bytes->size(), bytes->data()) || !sound->IsOk()) {
        wxBell();
        return false;
    }
    if (mode == SoundPlay::Synchronous)
        return sound->Play(wxSOUND_SYNC);
    const bool played = sound->Play(wxSOUND_ASYNC);
    // The sound must outlive this call while it plays, so the member takes it over; a sound kept
    // from an earlier call is destroyed here.
    m_asyncSound = std::move(sound);
    return played;
}

void WxDesktop::Beep(int, int)
{
    // The desktop offers no tone generator; the bell stands for the 440 Hz signal.
    wxBell();
}

void WxDesktop::MessageBeep()
{
    wxBell();
}

void WxDesktop::Sleep(int milliseconds)
{
    // The test also keeps a negative value from turning into a huge unsigned pause.
    if (milliseconds > 0)
        wxMilliSleep(static_cast<unsigned long>(milliseconds));
}

bool WxDesktop::IsWebAddress(const std::string& target)
{
    // Lowering the target first makes the prefixes match in any case, so "HTTP:" counts too. Any
    // other scheme is treated by ShellOpen as a file path.
    const std::string lower = Lower(target);
    constexpr std::array<const char*, 6> prefixes{"http:", "https:", "ftp:", "mailto:", "file:", "www."};
    return std::ranges::any_of(prefixes, [&](const char* prefix) { return lower.starts_with(prefix); });
}

bool WxDesktop::ShellOpen(const std::string& target)
{
    if (target.empty())
        return false;
    if (IsWebAddress(target)) {
        // Only the test uses the lowered copy: the address keeps its own capitals, which can
        // matter after the host name.
        const std::string address = Lower(target).starts_with("www.") ? "http://" + target : target;
        return wxLaunchDefaultBrowser(FromCp1252(address));
    }
    const std::filesystem::path path(target);
    std::error_code error;
    // With an error code, exists reports a failed lookup as false instead of throwing, so it ends
    // like a missing file.
    if (!std::filesystem::exists(path, error))
        return false;
    return wxLaunchDefaultApplication(FromPath(path));
}

std::unique_ptr<wxMessageDialog> WxDesktop::MakeMessageDialog(wxWindow* parent, std::string_view text,
                                                              std::string_view caption, MessageButtons buttons,
                                                              MessageIcon icon, bool english)
{
    long style = 0;
    switch (buttons) {
    case MessageButtons::Ok: style = wxOK; break;
    case MessageButtons::OkCancel: style = wxOK | wxCANCEL; break;
    case MessageButtons::YesNo: style = wxYES_NO; break;
    case MessageButtons::YesNoCancel: style = wxYES_NO | wxCANCEL; break;
    }
    switch (icon) {
    case MessageIcon::None: style |= wxICON_NONE; break;
    case MessageIcon::Information: style |= wxICON_INFORMATION; break;
    case MessageIcon::Warning: style |= wxICON_WARNING; break;
    case MessageIcon::Error: style |= wxICON_ERROR; break;
    case MessageIcon::Question: style |= wxICON_QUESTION; break;
    }
    auto dialog = std::make_unique<wxMessageDialog>(parent, FromCp1252(text), FromCp1252(caption), style);
    // GTK would label the buttons in the system's language.
    const wxString cancel = english ? "Cancel" : "Annuler";
    // The label call has to match the button style chosen above, as each one names just the
    // buttons of its own set.
    if (buttons == MessageButtons::YesNoCancel)
        dialog->SetYesNoCancelLabels(english ? "&Yes" : "&Oui", english ? "&No" : "&Non", cancel);
    else if (buttons == MessageButtons::YesNo)
        dialog->SetYesNoLabels(english ? "&Yes" : "&Oui", english ? "&No" : "&Non");
    else if (buttons == MessageButtons::OkCancel)
        dialog->SetOKCancelLabels("OK", cancel);
    else
        dialog->SetOKLabel("OK");
    return dialog;
}

MessageAnswer WxDesktop::ShowMessage(std::string_view text, std::string_view caption,
                                     MessageButtons buttons, MessageIcon icon)
{
    std::unique_ptr<wxMessageDialog> box = MakeMessageDialog(m_parent, text, caption, buttons, icon, English());
    wxMessageDialog& dialog = *box;
    switch (dialog.ShowModal()) {
    case wxID_OK: return MessageAnswer::Ok;
    case wxID_YES: return MessageAnswer::Yes;
    case wxID_NO: return MessageAnswer::No;
    // The Cancel button arrives here too, as wxID_CANCEL, and reaches the last return together
    // with a closed box of the two sets that have a Cancel.
    default: break;
    }
    // Closed without a button.
    if (buttons == MessageButtons::YesNo)
        return MessageAnswer::No;
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return MessageAnswer::Cancel;
}

std::string WxDesktop::WildcardFromFilter(const std::string& filter)
{
    std::string wildcard = filter;
    // A filter made of bars alone ends up empty, and ChooseFile then uses the default wx wildcard.
    while (!wildcard.empty() && wildcard.back() == '|')
        wildcard.pop_back();
    return wildcard;
}

std::optional<std::filesystem::path> WxDesktop::ChooseFile(const FileChoice& request, bool save)
{
    const std::string wildcard = WildcardFromFilter(request.filter);
    const std::vector<std::string> patterns = FilterPatterns(wildcard);
    long style = save ? wxFD_SAVE : (wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (save && request.confirmOverwrite)
        style |= wxFD_OVERWRITE_PROMPT;
    // A wildcard as the initial name ("*.bmp") is a Windows idiom for choosing the filter.
    const bool wildcardName = HasWildcard(request.defaultName);
    const wxString title = request.title.empty() ? wxString(wxFileSelectorPromptStr) : FromCp1252(request.title);
    wxFileDialog dialog(m_parent, title, FromPath(request.folder),
                        wildcardName ? wxString() : FromCp1252(request.defaultName),
                        wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : FromCp1252(wildcard),
                        style);
    if (wildcardName) {
        // The name must equal a whole pattern, case included: with *.bmp and *.gif, "*.gif"
        // selects index 1, but it is not found inside "*.bmp;*.gif", and the dialog then keeps its
        // initial filter.
        const auto it = std::ranges::find(patterns, request.defaultName);
        if (it != patterns.end())
            dialog.SetFilterIndex(static_cast<int>(it - patterns.begin()));
    }
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    std::filesystem::path chosen = ToPath(dialog.GetPath());
    // A name such as "chart.v2" already counts as having an extension and is left as typed.
    if (save && !chosen.has_extension()) {
        // As the Windows dialog does: the selected filter's extension, else the default one.
        std::string extension = request.defaultExtension;
        const int index = dialog.GetFilterIndex();
        // An empty filter leaves no patterns although the dialog still shows the default wildcard,
        // so its index must be checked before it is used here.
        if (index >= 0 && static_cast<std::size_t>(index) < patterns.size()) {
            const std::string& pattern = patterns[static_cast<std::size_t>(index)];
            // Just a single plain pattern yields an extension: "*.png" gives "png", while "*.*"
            // and "*.bmp;*.gif" leave the default extension in place.
            if (pattern.starts_with("*.") && !HasWildcard(pattern.substr(2)) && pattern.find(';') == std::string::npos)
                extension = pattern.substr(2);
        }
        if (!extension.empty())
            chosen += "." + extension;
    }
    return chosen;
}

std::optional<std::filesystem::path> WxDesktop::ChooseFileToOpen(const FileChoice& request)
{
    return ChooseFile(request, false);
}

std::optional<std::filesystem::path> WxDesktop::ChooseFileToSave(const FileChoice& request)
{
    return ChooseFile(request, true);
}

}  // namespace vtr
