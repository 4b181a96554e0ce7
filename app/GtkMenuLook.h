#pragma once
// What wx offers no call for in a GTK menu: a shortcut shown beside an entry without binding it,
// and menu-bar titles that may shorten. The few GTK functions are looked up in the process (wx
// has loaded GTK; its headers are not needed for so little). Elsewhere than GTK, nothing happens.

class wxMenuBar;
class wxMenuItem;

namespace vtr {

// Shows `key` (a typed character: '+', '-', '*', '.') at the right of the entry, as a shortcut
// is shown, with no key bound to it.
void ShowShortcutHint(wxMenuItem& item, char key);
// The key an entry shows that way; 0 when none.
char ShownShortcutHint(const wxMenuItem& item);

// The bar's titles shorten with an ellipsis when the frame is narrower than the bar: the bar
// then asks for no more width than the frame's smallest size, instead of being given less than
// it asked for.
void LetMenuTitlesShorten(wxMenuBar& bar);

}  // namespace vtr
