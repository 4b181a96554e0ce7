/*
 * Maps wx key codes and typed characters to a KeyAction for the view. A key-down event tries the
 * numeric-pad plus and minus as accelerators first and otherwise yields a virtual key, so a
 * command and a virtual key are not both set. A character event yields a command or nothing. No
 * state is kept between calls, so the caller passes the accelerator table each time.
 */
#include "app/WxKeyTranslation.h"

#include "control/KeyboardInput.h"
#include "control/MenuTables.h"

#include <wx/defs.h>

namespace vtr {

namespace {

// Accelerators without Ctrl or Alt do not fire while either is held.
bool PlainModifiers(int modifiers)
{
    // Shift is not tested, since characters such as '*' often need it.
    return (modifiers & (wxMOD_CONTROL | wxMOD_ALT)) == 0;
}

}  // namespace

int VirtualKeyFromWx(int code)
{
    if (code >= 'A' && code <= 'Z')
        return code;
    // Folds to upper case: 'c' gives 99 - 97 + 65 = 67, which is 'C'.
    if (code >= 'a' && code <= 'z')
        return code - 'a' + 'A';
    if (code >= '0' && code <= '9')
        return code;
    // The offset works because both ranges run in digit order: WXK_NUMPAD3 gives kVkNumpad0 + 3.
    if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9)
        return kVkNumpad0 + (code - WXK_NUMPAD0);
    if (code >= WXK_F1 && code <= WXK_F24)
        return kVkF1 + (code - WXK_F1);
    switch (code) {
    case WXK_BACK: return kVkBack;
    case WXK_TAB:
    case WXK_NUMPAD_TAB: return kVkTab;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return kVkReturn;
    case WXK_ESCAPE: return kVkEscape;
    case WXK_SPACE:
    case WXK_NUMPAD_SPACE: return kVkSpace;
    case WXK_SHIFT: return kVkShift;
    case WXK_CONTROL: return kVkControl;
    case WXK_ALT: return kVkMenu;
    // Without Num Lock the numeric pad gives the navigation keys, as the main ones do.
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP: return kVkPageUp;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN: return kVkPageDown;
    case WXK_END:
    case WXK_NUMPAD_END: return kVkEnd;
    case WXK_HOME:
    case WXK_NUMPAD_HOME: return kVkHome;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return kVkLeft;
    case WXK_UP:
    case WXK_NUMPAD_UP: return kVkUp;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return kVkRight;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return kVkDown;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT: return kVkInsert;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: return kVkDelete;
    case WXK_NUMPAD_BEGIN: return kVkClear;
    case WXK_NUMPAD_MULTIPLY: return kVkMultiply;
    case WXK_NUMPAD_ADD: return kVkAdd;
    case WXK_NUMPAD_SEPARATOR: return kVkSeparator;
    case WXK_NUMPAD_SUBTRACT: return kVkSubtract;
    case WXK_NUMPAD_DECIMAL: return kVkDecimal;
    case WXK_NUMPAD_DIVIDE: return kVkDivide;
    default: return 0;
    }
}

KeyAction KeyDownAction(int acceleratorTable, int keyCode, int modifiers)
{
    KeyAction action;
    action.ctrl = (modifiers & wxMOD_CONTROL) != 0;
    // With Ctrl or Alt held, or with no command in this table, these keys go on as kVkAdd or
    // kVkSubtract.
    if (PlainModifiers(modifiers) && (keyCode == WXK_NUMPAD_ADD || keyCode == WXK_NUMPAD_SUBTRACT)) {
        const ShortcutKey key = keyCode == WXK_NUMPAD_ADD ? ShortcutKey::NumpadPlus : ShortcutKey::NumpadMinus;
        action.command = CommandForNumpad(acceleratorTable, key);
        if (action.command)
            return action;
    }
    // A key without a number stores 0 here, so virtualKey is set even then.
    action.virtualKey = VirtualKeyFromWx(keyCode);
    return action;
}

KeyAction CharAction(int acceleratorTable, int unicodeChar, int modifiers)
{
    KeyAction action;
    action.ctrl = (modifiers & wxMOD_CONTROL) != 0;
    // Lets through 0x21 to 0x7E, so the cast to char below cannot change the value; space and
    // control characters give no command.
    if (!PlainModifiers(modifiers) || unicodeChar <= 0x20 || unicodeChar >= 0x7F)
        return action;
    action.command = CommandForCharacter(acceleratorTable, static_cast<char>(unicodeChar));
    return action;
}

}  // namespace vtr
