/*
 * Decides whether a text may be opened, then passes it to the caller's opener. ClickLink tries two
 * texts through OpenLinkTarget, which checks each with IsOpenableLinkTarget before any call.
 */
#include "control/LinkTarget.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vtr {
namespace {

// Only `text` is folded to lower case, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

bool HasBlankOrControl(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as <= 0x20 without
        // the cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

}  // namespace

bool IsLinkAddress(std::string_view text)
{
    if (text.empty() || HasBlankOrControl(text))
        return false;
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (StartsWithNoCase(text, scheme))
            return text.size() > scheme.size() && text[scheme.size()] != '/';
    constexpr std::string_view mailto = "mailto:";
    return StartsWithNoCase(text, mailto) && text.size() > mailto.size();
}

bool IsOpenableLinkTarget(std::string_view text)
{
    if (IsLinkAddress(text))
        return true;
    if (text.empty() || text.find('\0') != std::string_view::npos)
        return false;
    const std::filesystem::path path(text);
    if (!path.is_absolute())
        return false;
    // With an error code, a failed file query gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool OpenLinkTarget(const std::string& text, const LinkOpener& open)
{
    // Calling an empty std::function would throw, hence the test of `open`.
    return IsOpenableLinkTarget(text) && open && open(text);
}

LinkAttempt ClickLink(const std::string& target, const std::string& windowText, const LinkOpener& open)
{
    // A refused target and a failed opening both lead on to the window text.
    if (OpenLinkTarget(target, open))
        return LinkAttempt::Target;
    if (OpenLinkTarget(windowText, open))
        return LinkAttempt::WindowText;
    return LinkAttempt::None;
}

}  // namespace vtr
