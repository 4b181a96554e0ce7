// The frame's menu bar, toolbar and accelerator table in every state the user reaches, the
// language commands, and the one gate for commands arriving by menu, accelerator or key.

#include "tests/wiring/WiringFixture.h"

#include "control/MenuTables.h"
#include "view/CommandIds.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <functional>
#include <vector>

namespace vtr::test {

namespace {

// The entries of an accelerator table that the frame binds, each found by its own key; a key
// that only another table binds finds nothing.
void ExpectAcceleratorTable(WiringTest& t, int tableId,
                            const std::function<int(int, int)>& commandOfKey)
{
    const std::vector<Accelerator>* table = AcceleratorTable(tableId);
    ASSERT_NE(table, nullptr);
    for (const Accelerator& a : *table) {
        if (!IsFrameAccelerator(a))
            continue;
        int key = a.ch;
        if (a.key == ShortcutKey::F1)
            key = WXK_F1;
        else if (a.key == ShortcutKey::Escape)
            key = WXK_ESCAPE;
        EXPECT_EQ(commandOfKey(key, a.ctrl ? wxMOD_CONTROL : wxMOD_NONE), a.command)
            << "table " << tableId << " key " << key;
    }
    (void)t;
}

}  // namespace

struct StateCase {
    const char* what;
    bool english;
    std::function<void(WiringTest&)> reach;
    int menu;
    int toolbar;
    bool toolbarEnabled;
    int accelerators;
};

class MenusWiringTest : public WiringTest {
public:
    using WiringTest::AcceleratorCommand;
    using WiringTest::Hover;
    using WiringTest::LeftClick;
    using WiringTest::MenuCommand;
    using WiringTest::MouseEvent;
    using WiringTest::OpenRegionalAtIron;
    using WiringTest::PaintNow;
    using WiringTest::PressKey;
    CVantrelView& View() { return *m_view; }
    void GiveTheoryCells()
    {
        // The theoretical base's comparison table around iron-56 (both masses set).
        m_view->m_cells = {{30, 26, -60600, -60500}, {31, 26, -60100, -60180}, {29, 27, -56000, -56030}};
        m_view->m_strTheory1 = "FRDM";
        m_view->m_strTheory2 = "HFB";
    }
};

TEST_F(MenusWiringTest, EveryStateShowsItsMenuToolbarAndAccelerators)
{
    const StateCase cases[] = {
        {"global chart at start", true, [](WiringTest&) {}, kMenuGlobalEn, kToolBarGlobal, true, kAccelCharts},
        {"global chart, French", false, [](WiringTest&) {}, kMenuGlobalFr, kToolBarGlobal, true, kAccelCharts},
        {"regional chart by a click", true,
         [](WiringTest& t) { static_cast<MenusWiringTest&>(t).OpenRegionalAtIron(); },
         kMenuRegionalEn, kToolBarRegional, true, kAccelCharts},
        {"regional chart, French", false,
         [](WiringTest& t) { static_cast<MenusWiringTest&>(t).OpenRegionalAtIron(); },
         kMenuRegionalFr, kToolBarRegional, true, kAccelCharts},
        {"theoretical base, regional chart", true,
         [](WiringTest& t) {
             auto& m = static_cast<MenusWiringTest&>(t);
             m.View().m_nBase = 2;
             m.GiveTheoryCells();
             m.OpenRegionalAtIron();
         },
         kMenuRegionalTheoryEn, kToolBarRegionalTheory, true, kAccelCharts},
        {"theoretical base, back to the global chart with G", false,
         [](WiringTest& t) {
             auto& m = static_cast<MenusWiringTest&>(t);
             m.View().m_nBase = 2;
             m.GiveTheoryCells();
             m.OpenRegionalAtIron();
             m.PressKey('G');
         },
         kMenuGlobalTheoryFr, kToolBarGlobalTheory, true, kAccelCharts},
        {"information page by Enter", true,
         [](WiringTest& t) {
             auto& m = static_cast<MenusWiringTest&>(t);
             m.OpenRegionalAtIron();
             m.PressKey(WXK_RETURN);
         },
         kMenuPageEn, kToolBarPage, true, kAccelCharts},
        {"information page, French", false,
         [](WiringTest& t) {
             auto& m = static_cast<MenusWiringTest&>(t);
             m.OpenRegionalAtIron();
             m.PressKey(WXK_SPACE);
         },
         kMenuPageFr, kToolBarPage, true, kAccelCharts},
        {"decay chain by the middle button", false,
         [](WiringTest& t) {
             auto& m = static_cast<MenusWiringTest&>(t);
             m.OpenRegionalAtIron();
             const wxSize c = m.View().GetClientSize();
             m.MouseEvent(wxEVT_MIDDLE_DOWN, Point{c.x / 2, c.y / 2});
         },
         kMenuChainFr, kToolBarChain, true, kAccelChain},
        {"decay chain from the global chart", true,
         [](WiringTest& t) {
             auto& m = static_cast<MenusWiringTest&>(t);
             m.Hover(Point{30 * m.View().m_nCellWidth + 1, 94 * m.View().m_nCellHeight + 1});
             m.MouseEvent(wxEVT_MIDDLE_DOWN, Point{1, 1});
         },
         kMenuChainEn, kToolBarChain, true, kAccelChain},
        {"3D relief view", true,
         [](WiringTest& t) {
             // No 3D command is in the program yet: the state is set as the 3D toggle will.
             auto& m = static_cast<MenusWiringTest&>(t);
             m.View().m_b3D = true;
             m.View().PutMenusOnFrame();
         },
         kMenu3DEn, kToolBar3D, false, kAccel3D},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        if (!c.english)
            MenuCommand(ID_LANGUAGE_FRENCH);
        c.reach(*this);
        Pump(2);
        EXPECT_EQ(MenuTitlesShown(), MenuTitles(c.menu));
        EXPECT_EQ(ToolIdsShown(), *ToolBarButtons(c.toolbar));
        EXPECT_EQ(m_frame->GetToolBar()->IsEnabled(), c.toolbarEnabled);
        ExpectAcceleratorTable(*this, c.accelerators,
                               [&](int key, int mods) { return AcceleratorCommand(key, mods); });
        // A key of another table is not bound: Esc only in 3D, G not in 3D.
        EXPECT_EQ(AcceleratorCommand(WXK_ESCAPE), c.accelerators == kAccel3D ? ID_3D_TOGGLE : -1);
        EXPECT_EQ(AcceleratorCommand('G') != -1, c.accelerators != kAccel3D);
        // Tooltips in the view's language.
        const wxToolBarToolBase* help = m_frame->GetToolBar()->FindById(WxItemId(ID_HELP_MANUAL));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(std::string(help->GetShortHelp().utf8_str()), c.english ? "Help (F1)" : "Aide (F1)");

        m_frame->Destroy();
        m_frame = nullptr;
        Pump(2);
    }
}

TEST_F(MenusWiringTest, FrenchInTheRegionalChartOfTheTheoreticalBaseKeepsItsToolbar)
{
    Open();
    m_view->m_nBase = 2;
    GiveTheoryCells();
    OpenRegionalAtIron();
    ASSERT_EQ(m_view->m_nChartKind, 1);
    ASSERT_EQ(ToolIdsShown(), *ToolBarButtons(kToolBarRegionalTheory));
    const wxToolBar* bar = m_frame->GetToolBar();
    const wxToolBarToolBase* zoomBefore = bar->FindById(WxItemId(ID_ZOOM_IN));

    MenuCommand(ID_LANGUAGE_FRENCH);
    EXPECT_FALSE(m_view->m_bEnglish);
    EXPECT_FALSE(m_app.m_bEnglishUI);
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuRegionalTheoryFr));
    EXPECT_EQ(MenuTitlesShown()[4], "Th\xC3\xA9ories");
    // The very same tools, with French tooltips.
    EXPECT_EQ(ToolIdsShown(), *ToolBarButtons(kToolBarRegionalTheory));
    EXPECT_EQ(bar->FindById(WxItemId(ID_ZOOM_IN)), zoomBefore);
    EXPECT_EQ(std::string(zoomBefore->GetShortHelp().utf8_str()), "Augmenter le niveau de zoom (+)");
    EXPECT_EQ(Pane(2), "Version Tamrix du  26 avril 2022");
    EXPECT_FALSE(m_view->m_pLegend.english);

    MenuCommand(ID_LANGUAGE_ENGLISH);
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuRegionalTheoryEn));
    EXPECT_EQ(std::string(zoomBefore->GetShortHelp().utf8_str()), "Increase zoom level (+)");
    EXPECT_EQ(Pane(2), "Tamrix version :  April 26th, 2022");
}

TEST_F(MenusWiringTest, LanguageSwitchTranslatesTheLegendTitleOfTheGlobalChart)
{
    Open();
    ASSERT_EQ(m_view->LegendText(0), "DECAY MODES");
    MenuCommand(ID_LANGUAGE_FRENCH);
    EXPECT_EQ(m_view->LegendText(0), "D\xC9" "CROISSANCES");
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuGlobalFr));
    EXPECT_EQ(ToolIdsShown(), *ToolBarButtons(kToolBarGlobal));
}

TEST_F(MenusWiringTest, ADisabledCommandNeverRunsFromItsAcceleratorMenuOrKey)
{
    Open();
    // The decay chain of the current nuclide (F, Y) is enabled in the regional chart only.
    int chains = 0;
    m_view->BindCommand(ID_CHAIN_CURRENT, [&] { ++chains; });
    ASSERT_EQ(AcceleratorCommand('F'), ID_CHAIN_CURRENT);
    EXPECT_TRUE(PressKey('F'));
    EXPECT_TRUE(PressKey('Y'));
    MenuCommand(ID_CHAIN_CURRENT);
    EXPECT_EQ(chains, 0);

    // Back to the global chart (G) is disabled in the global chart: the hovered nuclide stays.
    Hover(GlobalCell(26, 30));
    m_view->m_bRedraw = false;
    EXPECT_TRUE(PressKey('G'));
    MenuCommand(ID_GLOBAL_CHART);
    EXPECT_EQ(m_view->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_FALSE(m_view->m_bRedraw);

    OpenRegionalAtIron();
    EXPECT_TRUE(PressKey('F'));
    EXPECT_EQ(chains, 1);

    // The language commands cannot be reached on the information page.
    PressKey(WXK_RETURN);
    ASSERT_EQ(m_view->m_nChartKind, 2);
    MenuCommand(ID_LANGUAGE_FRENCH);
    EXPECT_TRUE(m_view->m_bEnglish);
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuPageEn));

    // A typed '+' in the decay chain is its More command: it reaches the command only through
    // the gate, which lets it run there.
    PressKey(WXK_RETURN);
    const wxSize c = m_view->GetClientSize();
    MouseEvent(wxEVT_MIDDLE_DOWN, Point{c.x / 2, c.y / 2});
    ASSERT_EQ(m_view->m_nChartKind, 3);
    ASSERT_TRUE(m_view->IsCommandEnabled(ID_CHAIN_MORE));
    const int generations = m_view->m_nGenerations;
    EXPECT_TRUE(PressKey('=', wxMOD_SHIFT, '+'));
    EXPECT_EQ(m_view->m_nGenerations, generations + 1);
}

TEST_F(MenusWiringTest, FrameworkCommandsComeBackFromTheirWxItemIds)
{
    Open();
    // Exit (Q) travels as a wx item id below wx's limit and still asks the closing question.
    ASSERT_NE(WxItemId(ID_APP_EXIT), ID_APP_EXIT);
    EXPECT_EQ(AcceleratorCommand('Q'), ID_APP_EXIT);
    m_desktop.QueueMessageAnswer(MessageAnswer::Cancel);
    PressKey('Q');
    EXPECT_EQ(m_desktop.CallsOf(DesktopCall::Kind::Message).size(), 1u);
    EXPECT_TRUE(m_frame->IsShown());
    // The legend tool toggles the legend, as its menu entry does.
    wxCommandEvent tool(wxEVT_TOOL, WxItemId(ID_LEGEND));
    tool.SetEventObject(m_frame->GetToolBar());
    m_frame->GetToolBar()->HandleWindowEvent(tool);
    EXPECT_FALSE(m_view->m_bLegend);
}

// The swap that follows a command used to run inside the command's event: a tool whose command
// changes the chart had the toolbar cleared, and itself deleted, while its click was still being
// processed. The swap now waits until the event is over.
TEST_F(MenusWiringTest, AToolWhoseCommandSwapsTheToolbarOutlivesItsOwnClick)
{
    Open();
    OpenRegionalAtIron();
    ASSERT_EQ(ToolIdsShown(), *ToolBarButtons(kToolBarRegional));
    wxToolBar* bar = m_frame->GetToolBar();
    const wxToolBarToolBase* clicked = bar->FindById(WxItemId(ID_ZOOM_IN));
    ASSERT_NE(clicked, nullptr);

    // The zoom button bound to the switch back to the global chart, as a chart switch on a
    // toolbar button would be.
    bool toolKeptDuringItsClick = false;
    std::vector<int> toolsDuringItsClick;
    m_view->BindCommand(ID_ZOOM_IN, [&] {
        m_view->RunCommand(ID_GLOBAL_CHART);
        toolKeptDuringItsClick = bar->FindById(WxItemId(ID_ZOOM_IN)) == clicked;
        toolsDuringItsClick = ToolIdsShown();
    });
    // What wxGTK does when the button is clicked.
    bar->OnLeftClick(WxItemId(ID_ZOOM_IN), false);
    EXPECT_EQ(m_view->m_nChartKind, 0);
    EXPECT_TRUE(toolKeptDuringItsClick);
    EXPECT_EQ(toolsDuringItsClick, *ToolBarButtons(kToolBarRegional));
    EXPECT_EQ(ToolIdsShown(), *ToolBarButtons(kToolBarRegional));  // until the event loop runs

    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(ToolIdsShown(), *ToolBarButtons(kToolBarGlobal));
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuGlobalEn));
    EXPECT_EQ(AcceleratorCommand('G'), ID_GLOBAL_CHART);
    EXPECT_EQ(m_view->AcceleratorTableInForce(), kAccelCharts);
    const wxToolBarToolBase* grid = m_frame->GetToolBar()->FindById(WxItemId(ID_GRID));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(std::string(grid->GetShortHelp().utf8_str()), "Display/mask chart grid");
}

// Several swaps asked for before the event loop runs end as the last one asked.
TEST_F(MenusWiringTest, SwapsWaitingTogetherEndAsTheLastCommandLeftTheState)
{
    Open();
    OpenRegionalAtIron();
    wxCommandEvent french(wxEVT_MENU, WxItemId(ID_LANGUAGE_FRENCH));
    french.SetEventObject(m_frame);
    m_frame->HandleWindowEvent(french);
    wxCommandEvent global(wxEVT_MENU, WxItemId(ID_GLOBAL_CHART));
    global.SetEventObject(m_frame);
    m_frame->HandleWindowEvent(global);
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuRegionalEn));
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(MenuTitlesShown(), MenuTitles(kMenuGlobalFr));
    EXPECT_EQ(ToolIdsShown(), *ToolBarButtons(kToolBarGlobal));
    const wxToolBarToolBase* help = m_frame->GetToolBar()->FindById(WxItemId(ID_HELP_MANUAL));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(std::string(help->GetShortHelp().utf8_str()), "Aide (F1)");
}

TEST_F(MenusWiringTest, UpdateUiFollowsTheGateAndTheState)
{
    Open();
    wxMenuBar* bar = m_frame->GetMenuBar();
    bar->UpdateMenus();
    wxMenuItem* grid = bar->FindItem(ID_GRID);
    wxMenuItem* lexical = bar->FindItem(ID_LEXICAL);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsChecked());
    ASSERT_NE(lexical, nullptr);
    EXPECT_FALSE(lexical->IsEnabled());
    // A command with no handler (the lexical entry) is greyed; a bound one is not.
    wxMenuItem* info = bar->FindItem(ID_INFO_BASE);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsEnabled());
    EXPECT_TRUE(bar->FindItem(ID_SELECT_STANDARD)->IsEnabled());
    EXPECT_TRUE(bar->FindItem(ID_DATA_HALF_LIFE)->IsEnabled());

    MenuCommand(ID_GRID);
    bar->UpdateMenus();
    EXPECT_FALSE(grid->IsChecked());
    EXPECT_FALSE(m_view->m_bGrid);

    // The toolbar's toggle tools follow the same state.
    m_frame->GetToolBar()->UpdateWindowUI();
    const wxToolBarToolBase* gridTool = m_frame->GetToolBar()->FindById(WxItemId(ID_GRID));
    ASSERT_NE(gridTool, nullptr);
    EXPECT_FALSE(gridTool->IsToggled());
    const wxToolBarToolBase* legendTool = m_frame->GetToolBar()->FindById(WxItemId(ID_LEGEND));
    ASSERT_NE(legendTool, nullptr);
    EXPECT_EQ(legendTool->IsToggled(), legendTool->CanBeToggled());
    const wxToolBarToolBase* about = m_frame->GetToolBar()->FindById(WxItemId(ID_APP_ABOUT));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->IsEnabled());

    // Back to the global chart is enabled outside it.
    OpenRegionalAtIron();
    bar = m_frame->GetMenuBar();
    bar->UpdateMenus();
    wxMenuItem* global = bar->FindItem(ID_GLOBAL_CHART);
    ASSERT_NE(global, nullptr);
    EXPECT_TRUE(global->IsEnabled());
    EXPECT_FALSE(bar->FindItem(ID_GRID)->IsChecked());
}

// Pane 0 while the user browses: a highlighted menu entry shows its prompt, a tool under the
// pointer its tooltip; both give the nuclide text back afterwards.
TEST_F(MenusWiringTest, PaneZeroShowsPromptsAndToolTipsThenTheNuclideAgain)
{
    Open();
    struct Case {
        int language;
        const char* nuclide;
        const char* tip;
    };
    const Case cases[] = {
        {ID_LANGUAGE_ENGLISH, "Z=26   N=30 : Iron (Fe)", "Display/mask the legend (L)"},
        {ID_LANGUAGE_FRENCH, "Z=26   N=30 : Fer (Fe)",
         "Afficher/masquer la l\xC3\xA9gende (L)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nuclide);
        MenuCommand(c.language);
        Hover(GlobalCell(26, 30));
        ASSERT_EQ(Pane(0), c.nuclide);

        wxMenuBar* bar = m_frame->GetMenuBar();
        wxMenu* menu = nullptr;
        ASSERT_NE(bar->FindItem(WxItemId(ID_PARITY_EVEN_EVEN), &menu), nullptr);
        const auto menuEvent = [&](wxEventType type, int id) {
            wxMenuEvent event(type, id, menu);
            event.SetEventObject(menu);
            m_frame->HandleWindowEvent(event);
        };
        menuEvent(wxEVT_MENU_OPEN, 0);
        menuEvent(wxEVT_MENU_HIGHLIGHT, WxItemId(ID_PARITY_EVEN_EVEN));
        EXPECT_EQ(Pane(0), "Colorer seulement les noyaux dont les nombres de protons et de "
                           "neutrons sont pairs");
        menuEvent(wxEVT_MENU_HIGHLIGHT, WxItemId(ID_PARITY_ODD_ODD));
        EXPECT_EQ(Pane(0), "Colorer seulement les noyaux dont les nombres de protons et de "
                           "neutrons sont impairs");
        menuEvent(wxEVT_MENU_CLOSE, 0);
        EXPECT_EQ(Pane(0), c.nuclide);

        // What wxGTK's toolbar does when the pointer enters a tool, then leaves it.
        wxToolBar* tools = m_frame->GetToolBar();
        tools->OnMouseEnter(WxItemId(ID_LEGEND));
        EXPECT_EQ(Pane(0), c.tip);
        tools->OnMouseEnter(wxID_ANY);
        EXPECT_EQ(Pane(0), c.nuclide);
    }
}

}  // namespace vtr::test
