#pragma once
// The menus, toolbars, accelerator tables and toolbar tooltips of the program, as data: which
// menu, toolbar and accelerator table go with which state (chart kind, theoretical base or not,
// 3D), and what each holds. No wx here: MenuFactory turns these into wx objects.
//
// Menu texts are UTF-8; "&" marks the mnemonic and "\t" starts the shortcut shown beside it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

// Menu resources, one per state and language.
enum MenuResource : int {
    kMenuGlobalFr = 128,
    kMenuGlobalEn = 199,
    kMenuRegionalFr = 196,
    kMenuRegionalEn = 198,
    kMenuGlobalTheoryFr = 202,
    kMenuGlobalTheoryEn = 203,
    kMenuRegionalTheoryFr = 204,
    kMenuRegionalTheoryEn = 205,
    kMenuPageFr = 201,
    kMenuPageEn = 195,
    kMenuChainFr = 129,
    kMenuChainEn = 200,
    kMenu3DFr = 290,
    kMenu3DEn = 291,
};

enum ToolBarResource : int {
    kToolBarGlobal = 128,
    kToolBarGlobalTheory = 202,
    kToolBarRegional = 130,
    kToolBarRegionalTheory = 253,
    kToolBarPage = 252,
    kToolBarChain = 129,
    kToolBar3D = 299,
};

enum AcceleratorResource : int {
    kAccelCharts = 128,  // global and regional charts, information page
    kAccelChain = 267,
    kAccel3D = 294,
};

// wx takes menu item ids below 0x7fff only; the framework's standard commands (57600 and up)
// go to wx as these ids, and come back from wx events through CommandOfWxItem.
inline constexpr int kFrameworkCommandFirst = 57600;
inline constexpr int kFrameworkCommandLast = 57699;
inline constexpr int kWxFrameworkItemFirst = 30000;
inline constexpr int WxItemId(int command)
{
    return command >= kFrameworkCommandFirst && command <= kFrameworkCommandLast
               ? command - kFrameworkCommandFirst + kWxFrameworkItemFirst
               : command;
}
inline constexpr int CommandOfWxItem(int wxId)
{
    return wxId >= kWxFrameworkItemFirst &&
                   wxId <= kWxFrameworkItemFirst + (kFrameworkCommandLast - kFrameworkCommandFirst)
               ? wxId - kWxFrameworkItemFirst + kFrameworkCommandFirst
               : wxId;
}

// --- menus ---

enum class MenuEntryKind { Command, Check, Separator, Submenu };

struct MenuEntry {
    MenuEntryKind kind = MenuEntryKind::Command;
    int id = 0;  // command id; 0 for separators and submenus
    std::string french;
    std::string english;
    std::vector<MenuEntry> children;  // entries of a submenu

    const std::string& Text(bool inEnglish) const { return inEnglish ? english : french; }
};

struct TopMenu {
    std::string french;
    std::string english;
    std::vector<MenuEntry> entries;

    const std::string& Title(bool inEnglish) const { return inEnglish ? english : french; }
};

// One menu in its two languages: the French and the English resource hold the same entries.
struct MenuDefinition {
    int frenchId = 0;
    int englishId = 0;
    int accelerators = kAccelCharts;  // the table in force while this menu is shown
    std::vector<TopMenu> menus;
};

const std::vector<MenuDefinition>& AllMenus();
// The definition holding this menu resource (French or English id); null for another id.
const MenuDefinition* FindMenu(int menuId);
// Whether a menu resource is the English one; nothing for an unknown id.
std::optional<bool> IsEnglishMenu(int menuId);
// Top-level titles of a menu resource in its language; empty for an unknown id.
std::vector<std::string> MenuTitles(int menuId);
// Every command of a menu resource, submenus included, in menu order (separators left out).
std::vector<int> MenuCommands(int menuId);

// --- toolbars ---

inline constexpr int kToolSeparator = 0;
inline constexpr int kToolButtonSize = 15;

// The buttons of a toolbar resource in order, kToolSeparator for a separator; null for an
// unknown id.
const std::vector<int>* ToolBarButtons(int toolbarId);
// Buttons that show a check state (pressed while the option is on).
bool IsCheckTool(int commandId);

// The tooltip of a toolbar button in a language; nothing for a button without one (285).
std::optional<std::string_view> ToolTipText(int commandId, bool english);
// The status-bar prompt shown while a menu entry is highlighted; nothing for an entry without
// one. The prompts exist in French only and are shown in both languages.
std::optional<std::string_view> MenuPrompt(int commandId);

// --- accelerators ---

enum class ShortcutKey {
    Letter,       // a letter key without Shift; Caps Lock does not matter
    F1,
    Escape,
    NumpadMinus,
    NumpadPlus,
    Character,    // a typed character ('+', '.', '*'), whichever key gives it
};

struct Accelerator {
    ShortcutKey key = ShortcutKey::Letter;
    char ch = 0;  // the letter (upper case) or the character
    bool ctrl = false;
    int command = 0;
};

// The entries of an accelerator table; null for an unknown id.
const std::vector<Accelerator>* AcceleratorTable(int tableId);
// Plain keys go into the frame's accelerator table. Typed characters and numeric-pad keys are
// matched by the view's key and character handlers (GTK accelerators do not see them reliably).
bool IsFrameAccelerator(const Accelerator& accel);
// Commands of the view-handled entries of a table; nothing when the table has no such entry.
std::optional<int> CommandForCharacter(int tableId, char ch);
std::optional<int> CommandForNumpad(int tableId, ShortcutKey key);
// How a shortcut reads in a menu: "L", "Ctrl+P", "F1", "Esc", "+".
std::string ShortcutText(const Accelerator& accel);
// A menu text as the menu is given it while table `tableId` is in force: the shortcut after "\t"
// is kept only when that very key of the frame's table runs the same command, so a menu never
// binds a key of its own ("Zoom +\t+" gives "Zoom +": the key is the numeric-pad plus).
std::string VisibleMenuText(const std::string& text, int command, int tableId);
// The shortcut after "\t" that the view's key handlers run for the same command while table
// `tableId` is in force (a typed character, a numeric-pad key): shown beside the entry but bound
// to nothing ("Zoom +\t+" gives '+'); 0 for any other text.
char ViewShortcutHint(const std::string& text, int command, int tableId);

// --- which menu, toolbar and accelerators a state shows ---

struct MenuState {
    int menuFrench = kMenuGlobalFr;
    int menuEnglish = kMenuGlobalEn;
    int toolbar = kToolBarGlobal;
    bool toolbarEnabled = true;
    int accelerators = kAccelCharts;

    int Menu(bool english) const { return english ? menuEnglish : menuFrench; }
    bool operator==(const MenuState&) const = default;
};

// The menu, toolbar and accelerators of a state. A chart kind outside 0..3 gets the global
// chart's.
MenuState MenuStateFor(int chartKind, int base, bool is3D);
// What activating the view puts on the frame: 3D first, then the global chart (by base) and the
// regional chart of the theoretical base; nothing (keep the current menu) in any other state.
std::optional<MenuState> MenuStateOnActivate(int chartKind, int base, bool is3D);

}  // namespace vtr
