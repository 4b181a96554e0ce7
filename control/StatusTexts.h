#pragma once
// The texts that the keyboard and the mouse put in pane 0 of the status bar, and the lock keys'
// text of its last pane, in code page 1252 (the window converts at the UI edge).

#include <string>
#include <string_view>

namespace vtr {

class ViewState;

// "Ready" / "Prêt": no nuclide under the pointer or at the new position.
std::string ReadyStatusText(bool english);

// "Z=26   N=30 : Iron (Fe)": the element name is given in the language wanted, the symbol has
// one or two letters.
std::string NuclideStatusText(int z, int n, std::string_view elementName, std::string_view symbol);

// The same for a nuclide of the view, with the element name in the view's language.
std::string NuclideStatusText(const ViewState& state, int z, int n);

// The lock keys that are on, in this order, separated by a blank: "CAPS NUM SCRL"; empty when
// none is.
std::string LockKeysText(bool capsLock, bool numLock, bool scrollLock);
// The widest text LockKeysText gives, for the pane's width.
inline constexpr std::string_view kWidestLockKeysText = "CAPS NUM SCRL";

}  // namespace vtr
