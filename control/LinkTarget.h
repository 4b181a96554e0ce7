#pragma once
// What a hyperlink may hand to the shell, and the attempts of a click on one. Only a web or mail
// address (scheme http, https or mailto) or the absolute path of an existing file is ever
// opened: a label that happens to be some other text (a person's name, a word, a relative path
// that means whatever the current folder makes of it) is not launched.

#include <functional>
#include <string>
#include <string_view>

namespace vtr {

// "http://host...", "https://host..." or "mailto:someone...", scheme in any case, with no
// blanks or control characters anywhere.
bool IsLinkAddress(std::string_view text);

// A link address, or the absolute path of an existing regular file (native, as the shell takes it).
bool IsOpenableLinkTarget(std::string_view text);

// Opens a text through the shell; true when it was opened.
using LinkOpener = std::function<bool(const std::string&)>;

// open(text) when the text may be handed to the shell; false without calling open otherwise.
bool OpenLinkTarget(const std::string& text, const LinkOpener& open);

// Which attempt of a click opened something.
enum class LinkAttempt { None, Target, WindowText };

// A click: the link's target, then its window text (tried as it is; the target is not
// replaced). None means nothing opened and the caller beeps.
LinkAttempt ClickLink(const std::string& target, const std::string& windowText, const LinkOpener& open);

}  // namespace vtr
