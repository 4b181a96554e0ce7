#include "app/WxKeyTranslation.h"
#include "control/KeyboardInput.h"
#include "control/MenuTables.h"
#include "view/CommandIds.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

namespace vtr {
namespace {

TEST(KeyCodes, WxKeysGiveTheVirtualKeyNumbers)
{
    struct Case {
        int wx;
        int vk;
    };
    const Case cases[] = {
        {WXK_LEFT, kVkLeft},           {WXK_RIGHT, kVkRight},         {WXK_UP, kVkUp},
        {WXK_DOWN, kVkDown},           {WXK_NUMPAD_LEFT, kVkLeft},    {WXK_NUMPAD_UP, kVkUp},
        {WXK_NUMPAD0, kVkNumpad0},     {WXK_NUMPAD1, kVkNumpad1},     {WXK_NUMPAD9, kVkNumpad9},
        {WXK_NUMPAD_DIVIDE, kVkDivide}, {WXK_NUMPAD_MULTIPLY, kVkMultiply},
        {WXK_NUMPAD_ADD, kVkAdd},      {WXK_NUMPAD_SUBTRACT, kVkSubtract},
        {WXK_RETURN, kVkReturn},       {WXK_NUMPAD_ENTER, kVkReturn}, {WXK_SPACE, kVkSpace},
        {WXK_NUMPAD_SPACE, kVkSpace},  {WXK_BACK, kVkBack},           {WXK_PAGEUP, kVkPageUp},
        {WXK_PAGEDOWN, kVkPageDown},   {WXK_HOME, kVkHome},           {WXK_END, kVkEnd},
        {WXK_ESCAPE, kVkEscape},       {WXK_F1, kVkF1},               {'A', 'A'},
        {'q', 'Q'},                    {'7', '7'},                    {WXK_DELETE, kVkDelete},
        {WXK_NONE, 0},                 {'+', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFromWx(c.wx), c.vk) << "wx key " << c.wx;
}

TEST(KeyActions, NumericPadPlusAndMinusFollowTheAcceleratorsInForce)
{
    EXPECT_EQ(KeyDownAction(kAccelCharts, WXK_NUMPAD_ADD, wxMOD_NONE).command, ID_ZOOM_IN);
    EXPECT_EQ(KeyDownAction(kAccelCharts, WXK_NUMPAD_SUBTRACT, wxMOD_NONE).command, ID_ZOOM_OUT);
    // With Ctrl held the accelerator does not fire: the key goes to the chart.
    const KeyAction ctrl = KeyDownAction(kAccelCharts, WXK_NUMPAD_ADD, wxMOD_CONTROL);
    EXPECT_FALSE(ctrl.command);
    EXPECT_EQ(ctrl.virtualKey, kVkAdd);

    // Decay chain: numeric-pad minus hides a generation, the typed '+' adds one.
    EXPECT_EQ(KeyDownAction(kAccelChain, WXK_NUMPAD_SUBTRACT, wxMOD_NONE).command, ID_CHAIN_LESS);
    const KeyAction plus = KeyDownAction(kAccelChain, WXK_NUMPAD_ADD, wxMOD_NONE);
    EXPECT_FALSE(plus.command);
    EXPECT_EQ(plus.virtualKey, kVkAdd);
    EXPECT_EQ(CharAction(kAccelChain, '+', wxMOD_NONE).command, ID_CHAIN_MORE);
}

TEST(KeyActions, MovesCarryCtrlAndCharactersMapByTable)
{
    EXPECT_EQ(KeyDownAction(kAccelCharts, WXK_RIGHT, wxMOD_CONTROL),
              (KeyAction{std::nullopt, kVkRight, true}));
    EXPECT_EQ(KeyDownAction(kAccelCharts, WXK_NUMPAD_MULTIPLY, wxMOD_NONE),
              (KeyAction{std::nullopt, kVkMultiply, false}));
    // The charts' table: '*' is a move key of the regional chart, '+' zooms as the pad's plus.
    EXPECT_FALSE(CharAction(kAccelCharts, '*', wxMOD_NONE).command);
    EXPECT_EQ(CharAction(kAccelCharts, '+', wxMOD_NONE).command, ID_ZOOM_IN);

    EXPECT_EQ(CharAction(kAccel3D, '*', wxMOD_NONE).command, ID_3D_SYMBOLS);
    EXPECT_EQ(CharAction(kAccel3D, '.', wxMOD_NONE).command, ID_3D_BOXES);
    EXPECT_FALSE(CharAction(kAccel3D, 'R', wxMOD_NONE).command);  // R is the frame's accelerator
    EXPECT_FALSE(CharAction(kAccel3D, 0x20AC, wxMOD_NONE).command);  // a character outside ASCII
    // Characters are commands only as typed characters, not as the key-down of their key.
    EXPECT_FALSE(KeyDownAction(kAccel3D, '.', wxMOD_NONE).command);
    EXPECT_FALSE(KeyDownAction(kAccel3D, '*', wxMOD_NONE).command);
}

}  // namespace
}  // namespace vtr
