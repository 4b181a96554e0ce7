#pragma once
// The view's key and character events, turned into what the view must do: a command of the
// accelerator table in force (the numeric-pad plus and minus, and typed characters such as '+',
// '.' and '*', which the frame's accelerator table does not see reliably under GTK), or a key
// for HandleKeyDown (control/KeyboardInput.h) with its VirtualKey number. The view's handlers
// stay thin: call with the table the view last loaded into the frame, then run the command
// through the command gate or apply the key's outcome. Only wx's key-code constants are used
// here; no window is needed.

#include <optional>

namespace vtr {

struct KeyAction {
    std::optional<int> command;     // run this command (only when its gate allows it)
    std::optional<int> virtualKey;  // pass to HandleKeyDown with ctrl
    bool ctrl = false;

    bool operator==(const KeyAction&) const = default;
};

// The VirtualKey number of a wx key code (letters in either case give 'A'..'Z'); 0 for a key
// that has none.
int VirtualKeyFromWx(int wxKeyCode);

// A key-down event under accelerator table `acceleratorTable` (128, 267 or 294): keyCode from
// wxKeyEvent::GetKeyCode, modifiers from GetModifiers.
KeyAction KeyDownAction(int acceleratorTable, int keyCode, int modifiers);

// A character event: unicodeChar from wxKeyEvent::GetUnicodeKey. Only a command or nothing.
KeyAction CharAction(int acceleratorTable, int unicodeChar, int modifiers);

}  // namespace vtr
