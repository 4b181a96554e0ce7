/*
 * Builds the status bar's strings by plain concatenation; the overload on the view state only
 * looks up the two names and hands them to the overload that joins them.
 */
#include "control/StatusTexts.h"

#include "view/ViewState.h"

#include <utility>

namespace vtr {

std::string ReadyStatusText(bool english)
{
    return english ? "Ready" : "Pr\xEAt";
}

std::string NuclideStatusText(int z, int n, std::string_view elementName, std::string_view symbol)
{
    std::string text = "Z=" + std::to_string(z) + "   N=" + std::to_string(n) + " : ";
    text += elementName;
    text += " (";
    text += symbol;
    text += ')';
    return text;
}

std::string NuclideStatusText(const ViewState& state, int z, int n)
{
    return NuclideStatusText(z, n, state.ElementName(z), state.SymbolText(z));
}

std::string LockKeysText(bool capsLock, bool numLock, bool scrollLock)
{
    std::string text;
    // The blank goes in only once the text holds a name, so NUM and SCRL without CAPS give "NUM
    // SCRL" with no leading blank.
    for (const auto& [on, name] : {std::pair{capsLock, "CAPS"}, std::pair{numLock, "NUM"}, std::pair{scrollLock, "SCRL"}})
        if (on)
            text += (text.empty() ? "" : " ") + std::string(name);
    return text;
}

}  // namespace vtr
