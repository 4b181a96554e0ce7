// Keys and the mouse in the real view: status texts in pane 0, the chart switches with their
// menus, the wheel's zoom, the count texts in pane 1.

#include "tests/wiring/WiringFixture.h"

#include "control/MenuTables.h"
#include "view/CommandIds.h"

#include <wx/uiaction.h>

#include <cstring>

namespace vtr::test {

using InputWiringTest = WiringTest;

TEST_F(InputWiringTest, KeysMoveTheCurrentNuclideWithItsExactStatusText)
{
    Open();
    OpenRegionalAtIron();
    ASSERT_EQ(m_view->m_nChartKind, 1);
    ASSERT_EQ(m_view->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_EQ(Pane(0), "Z=26   N=30 : Iron (Fe)");

    struct Step {
        int key;
        int modifiers;
        NuclideId expected;
        const char* status;
    };
    const Step steps[] = {
        {WXK_RIGHT, wxMOD_NONE, {26, 31}, "Z=26   N=31 : Iron (Fe)"},
        {WXK_NUMPAD3, wxMOD_NONE, {25, 32}, "Ready"},
        {WXK_NUMPAD7, wxMOD_NONE, {26, 31}, "Z=26   N=31 : Iron (Fe)"},
        {WXK_UP, wxMOD_NONE, {27, 31}, "Ready"},
        {WXK_NUMPAD1, wxMOD_NONE, {26, 30}, "Z=26   N=30 : Iron (Fe)"},
        {WXK_LEFT, wxMOD_CONTROL, {26, 25}, "Ready"},
        {WXK_RIGHT, wxMOD_CONTROL, {26, 30}, "Z=26   N=30 : Iron (Fe)"},
        {WXK_DOWN, wxMOD_NONE, {25, 30}, "Z=25   N=30 : Manganese (Mn)"},
        {WXK_NUMPAD9, wxMOD_NONE, {26, 31}, "Z=26   N=31 : Iron (Fe)"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.status);
        PressKey(s.key, s.modifiers);
        PaintNow();
        EXPECT_EQ(m_view->m_pNuclide, s.expected);
        EXPECT_EQ(Pane(0), s.status);
    }

    // The language switch names the current nuclide in the new language at once.
    MenuCommand(ID_LANGUAGE_FRENCH);
    EXPECT_EQ(Pane(0), "Z=26   N=31 : Fer (Fe)");
    EXPECT_FALSE(m_desktop.English());  // the message boxes' buttons follow
    PressKey(WXK_DOWN);
    PaintNow();
    EXPECT_EQ(Pane(0), "Pr\xC3\xAAt");
    MenuCommand(ID_LANGUAGE_ENGLISH);
    EXPECT_EQ(Pane(0), "Ready");
    EXPECT_TRUE(m_desktop.English());
    MenuCommand(ID_LANGUAGE_FRENCH);
    PressKey(WXK_LEFT);
    PaintNow();
    EXPECT_EQ(Pane(0), "Z=25   N=30 : Mangan\xC3\xA8se (Mn)");
}

TEST_F(InputWiringTest, EnterOpensTheInformationPageAndBringsBackTheRegionalChart)
{
    Open();
    OpenRegionalAtIron();
    PressKey(WXK_RETURN);
    EXPECT_EQ(m_view->m_nChartKind, 2);
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuPageEn));
    EXPECT_EQ(ToolIdsShown(), *ToolBarButtons(kToolBarPage));
    PaintNow();  // the fixture has no text files: the page of iron-56 with empty fields
    EXPECT_EQ(m_view->m_nChartKind, 2);
    EXPECT_EQ(Pane(1), "");

    PressKey(WXK_RETURN);
    EXPECT_EQ(m_view->m_nChartKind, 1);
    EXPECT_EQ(m_view->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuRegionalEn));
    EXPECT_EQ(ToolIdsShown(), *ToolBarButtons(kToolBarRegional));
    EXPECT_EQ(AcceleratorCommand('G'), ID_GLOBAL_CHART);

    // The left button also brings the page back to the chart, and G goes home.
    PressKey(WXK_SPACE);
    LeftClick(Point{10, 10});
    EXPECT_EQ(m_view->m_nChartKind, 1);
    PressKey('G');
    EXPECT_EQ(m_view->m_nChartKind, 0);
    EXPECT_FALSE(m_view->m_pNuclide);
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuGlobalEn));
}

TEST_F(InputWiringTest, RightClickOpensThePageOfTheClickedNuclide)
{
    Open();
    OpenRegionalAtIron();
    const wxSize c = m_view->GetClientSize();
    // One cell to the left of the centre: iron-55.
    MouseEvent(wxEVT_RIGHT_UP, Point{c.x / 2 - m_view->m_nCellWidth, c.y / 2});
    EXPECT_EQ(m_view->m_nChartKind, 2);
    EXPECT_EQ(m_view->m_pNuclide, (NuclideId{26, 29}));
    EXPECT_EQ(Pane(0), "Z=26   N=29 : Iron (Fe)");
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuPageEn));
}

TEST_F(InputWiringTest, WheelZoomsTheRegionalChartOnly)
{
    Open();
    const int globalWidth = m_view->m_nCellWidth;
    MouseEvent(wxEVT_MOUSEWHEEL, Point{100, 100}, 120);
    PaintNow();
    EXPECT_EQ(m_view->m_nCellWidth, globalWidth);

    OpenRegionalAtIron();
    ASSERT_EQ(m_view->m_nCellWidth, 48);
    MouseEvent(wxEVT_MOUSEWHEEL, Point{100, 100}, 120);
    EXPECT_EQ(m_view->m_nCellWidth, 60);
    EXPECT_EQ(m_view->m_nCellHeight, 60);
    MouseEvent(wxEVT_MOUSEWHEEL, Point{100, 100}, -120);
    MouseEvent(wxEVT_MOUSEWHEEL, Point{100, 100}, -120);
    EXPECT_EQ(m_view->m_nCellWidth, 34);
    // The numeric pad's plus does the same.
    PressKey(WXK_NUMPAD_ADD);
    EXPECT_EQ(m_view->m_nCellWidth, 42);
    PressKey(WXK_NUMPAD_SUBTRACT);
    EXPECT_EQ(m_view->m_nCellWidth, 32);
    // And the '+' and '-' typed on the main row (Shift+= gives '+').
    PressKey('=', wxMOD_SHIFT, '+');
    EXPECT_EQ(m_view->m_nCellWidth, 40);
    PressKey('-', wxMOD_NONE, '-');
    EXPECT_EQ(m_view->m_nCellWidth, 30);
}

TEST_F(InputWiringTest, BothChartsWriteTheirCountInPaneOne)
{
    Open();
    EXPECT_EQ(Pane(1), "Number of displayed nuclides : " + std::to_string(kFixtureGroundStates));
    MenuCommand(ID_LANGUAGE_FRENCH);
    PaintNow();
    EXPECT_EQ(Pane(1), "Nombre de nucl\xC3\xA9ides affich\xC3\xA9s : " + std::to_string(kFixtureGroundStates));
    MenuCommand(ID_LANGUAGE_ENGLISH);

    OpenRegionalAtIron();
    // Every state around iron-56 is in the window: the ground states but hydrogen and helium,
    // and iron-56's isomer.
    EXPECT_EQ(m_view->m_nDisplayed, kFixtureGroundStates - 2 + 1);
    EXPECT_EQ(Pane(1), "Number of displayed nuclides/isomers : " + std::to_string(m_view->m_nDisplayed));

    // A parity filter (P: next parity, even-even) counts fewer.
    PressKey('P');
    PaintNow();
    EXPECT_EQ(m_view->m_nParity, 1);
    EXPECT_EQ(Pane(1), "Number of displayed nuclides/isomers : " + std::to_string(m_view->m_nDisplayed));
    EXPECT_LT(m_view->m_nDisplayed, kFixtureGroundStates - 1);
}

TEST_F(InputWiringTest, APageOfANuclideNotInTheTableGoesBackToTheRegionalChart)
{
    Open();
    OpenRegionalAtIron();
    PressKey(WXK_UP, wxMOD_CONTROL);  // Z = 31, N = 30: not in the table
    PaintNow();
    const wxImage before = m_view->ShownPicture().ConvertToImage();
    PressKey(WXK_RETURN);
    ASSERT_EQ(m_view->m_nChartKind, 2);
    PaintNow();
    // The paint went back to the regional chart: its menus, then a repaint of that chart.
    EXPECT_EQ(m_view->m_nChartKind, 1);
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuRegionalEn));
    EXPECT_EQ(ToolIdsShown(), *ToolBarButtons(kToolBarRegional));
    const wxImage after = m_view->ShownPicture().ConvertToImage();
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_EQ(std::memcmp(after.GetData(), before.GetData(), static_cast<std::size_t>(after.GetWidth()) * after.GetHeight() * 3), 0);
}

TEST_F(InputWiringTest, EmptyRegionalWindowKeepsThePictureGoesBackAndBeeps)
{
    Open();
    OpenRegionalAtIron();
    PressKey(WXK_UP, wxMOD_CONTROL);  // Z = 31: iron's row is still in the window
    PaintNow();
    ASSERT_EQ(m_view->m_pNuclide, (NuclideId{31, 30}));
    ASSERT_EQ(Pane(0), "Ready");
    const std::string count = Pane(1);
    const wxImage before = m_view->ShownPicture().ConvertToImage();
    m_desktop.ClearCalls();

    PressKey(WXK_UP, wxMOD_CONTROL);  // Z = 36: nothing in the window
    PaintNow();
    EXPECT_EQ(m_view->m_pNuclide, (NuclideId{31, 30}));
    const auto beeps = m_desktop.CallsOf(DesktopCall::Kind::Beep);
    ASSERT_EQ(beeps.size(), 1u);
    EXPECT_EQ(beeps[0].frequencyHz, 440);
    EXPECT_EQ(beeps[0].milliseconds, 100);
    EXPECT_EQ(Pane(1), count);
    EXPECT_EQ(Pane(0), "Ready");  // the restored position, named again
    const wxImage after = m_view->ShownPicture().ConvertToImage();
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_EQ(std::memcmp(after.GetData(), before.GetData(), static_cast<std::size_t>(after.GetWidth()) * after.GetHeight() * 3), 0);

    // From iron-56 itself the position goes back to iron-56 and the status bar names it.
    PressKey(WXK_DOWN, wxMOD_CONTROL);
    PaintNow();
    ASSERT_EQ(m_view->m_pNuclide, (NuclideId{26, 30}));
    ASSERT_EQ(Pane(0), "Z=26   N=30 : Iron (Fe)");
    for (int k = 0; k < 3; ++k)
        PressKey(WXK_DOWN, wxMOD_CONTROL);  // to Z = 11: the window holds nothing
    PaintNow();
    EXPECT_EQ(m_view->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_EQ(Pane(0), "Z=26   N=30 : Iron (Fe)");
}

// Real key strokes through the X server (XTest), so wxGTK's own key translation and the
// frame's accelerator table decide, as for a user.
TEST_F(InputWiringTest, LetterShortcutsFireWithoutShiftOnlyAndWithCapsLock)
{
    Open();
    m_frame->Raise();
    m_view->SetFocus();
    ASSERT_TRUE(PumpUntil([this] { return wxWindow::FindFocus() == m_view; }));
    wxUIActionSimulator keys;
    const auto type = [&](int key, int modifiers) {
        keys.Char(key, modifiers);
        Pump(10);
    };
    const auto questions = [this] { return m_desktop.CallsOf(DesktopCall::Kind::Message).size(); };

    ASSERT_EQ(m_view->m_nParity, 0);
    type('p', wxMOD_NONE);
    ASSERT_TRUE(PumpUntil([this] { return m_view->m_nParity == 1; })) << "plain P not delivered";
    type('p', wxMOD_SHIFT);
    type('q', wxMOD_SHIFT);  // Shift+Q does not ask to quit
    Pump(20);
    EXPECT_EQ(m_view->m_nParity, 1);
    EXPECT_EQ(questions(), 0u);

    // Caps Lock on: the plain letter still fires, Shift with it still does not.
    keys.Char(WXK_CAPITAL);
    Pump(10);
    type('p', wxMOD_NONE);
    EXPECT_TRUE(PumpUntil([this] { return m_view->m_nParity == 2; }));
    type('p', wxMOD_SHIFT);
    Pump(20);
    EXPECT_EQ(m_view->m_nParity, 2);
    keys.Char(WXK_CAPITAL);
    Pump(10);
    type('p', wxMOD_NONE);
    EXPECT_TRUE(PumpUntil([this] { return m_view->m_nParity == 3; }));
    EXPECT_EQ(questions(), 0u);
}

}  // namespace vtr::test
