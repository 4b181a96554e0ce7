/*
 * Exercises the menus, toolbars, accelerators and icons on real wx objects. The expected titles,
 * commands and buttons come mostly from the menu tables, so the tests compare what wx holds with
 * what the tables define. Command ids and wx item ids are different number spaces: WxItemId
 * converts on the way in and CommandOfWxItem on the way back. Deletions in wx are partly deferred,
 * so the checks on lifetime run the idle processing first.
 */
#include "app/MenuFactory.h"
#include "app/GtkMenuLook.h"
#include "app/ToolBarIcons.h"
#include "control/DisplayCommands.h"
#include "control/MenuTables.h"
#include "tests/fixtures/TempDir.h"
#include "view/CommandIds.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include <memory>
#include <string>
#include <vector>

namespace vtr {
namespace {

// Copies the text out of the temporary buffer that utf8_str() returns, so the result can be
// compared with UTF-8 literals such as "Théories".
std::string Utf8(const wxString& s) { return std::string(s.utf8_str()); }

// A wx assertion fails the test instead of opening a message box that nobody closes.
void FailOnAssert(const wxString& file, int line, const wxString&, const wxString& cond,
                  const wxString& msg)
{
    // ADD_FAILURE marks the test as failed but does not stop it, so later checks still run after
    // an assertion.
    ADD_FAILURE() << "wx assertion " << cond.utf8_str() << " (" << msg.utf8_str() << ") at "
                  << file.utf8_str() << ":" << line;
}

// Installs the handler once, before the first test of the program runs.
class AssertsFail : public testing::Environment {
public:
    void SetUp() override { wxSetAssertHandler(FailOnAssert); }
};
// Initialised at namespace scope so that the registration happens before the tests are run.
// GoogleTest takes ownership of the environment; the pointer kept here must not be deleted.
const testing::Environment* const kAssertsFail = testing::AddGlobalTestEnvironment(new AssertsFail);

// A real frame with a toolbar, as the main frame has; destroyed after each test.
class MenuFactoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "menus");
        m_frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
        m_frame->Show();
    }
    void TearDown() override
    {
        // A test that destroys the frame itself sets m_frame to null, which keeps it from being
        // destroyed twice.
        if (m_frame != nullptr)
            m_frame->Destroy();
        wxTheApp->ProcessIdle();  // deletes the frame and the discarded menu bars
    }

    // The titles from left to right. A frame without a menu bar gives an empty list, because the
    // loop condition tests the pointer first.
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        const wxMenuBar* bar = m_frame->GetMenuBar();
        for (std::size_t k = 0; bar && k < bar->GetMenuCount(); ++k)
            titles.push_back(Utf8(bar->GetMenuLabel(k)));
        return titles;
    }

    // Separators become kToolSeparator and the other tools their command ids, so the list compares
    // directly with ToolBarButtons. The frame must have a toolbar.
    std::vector<int> ToolIds() const
    {
        std::vector<int> ids;
        const wxToolBar* bar = m_frame->GetToolBar();
        for (std::size_t k = 0; k < bar->GetToolsCount(); ++k) {
            const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(k));
            ids.push_back(tool->IsSeparator() ? kToolSeparator
                                              : CommandOfWxItem(tool->GetId()));
        }
        return ids;
    }

    std::string ToolTip(int id) const
    {
        return Utf8(m_frame->GetToolBar()->GetToolShortHelp(WxItemId(id)));
    }
    // Null when the toolbar has no tool for this command. The pointer also serves as the tool's
    // identity when a test checks that the toolbar was not rebuilt.
    const wxToolBarToolBase* Tool(int id) const
    {
        return m_frame->GetToolBar()->FindById(WxItemId(id));
    }
    // Needs a menu bar on the frame; null when no menu holds the command.
    wxMenuItem* Item(int id) const { return m_frame->GetMenuBar()->FindItem(WxItemId(id)); }

    wxFrame* m_frame = nullptr;
};

TEST_F(MenuFactoryTest, EveryStateShowsItsMenuAndToolbar)
{
    struct Case {
        int kind;
        int base;
        bool is3D;
        bool english;
    };
    // The rows run one after another on the same frame, so each also tests the change from the row
    // before. Keep a 3D row last: the check after the loop expects the disabled toolbar that it
    // leaves.
    const Case cases[] = {
        {0, 0, false, true}, {0, 0, false, false}, {0, 2, false, true}, {0, 2, false, false},
        {1, 0, false, true}, {1, 0, false, false}, {1, 2, false, true}, {1, 2, false, false},
        {2, 0, false, true}, {2, 0, false, false}, {3, 0, false, true}, {3, 0, false, false},
        {0, 0, true, true},  {1, 0, true, false},
    };
    for (const Case& c : cases) {
        const MenuState s = MenuStateFor(c.kind, c.base, c.is3D);
        const int menu = s.Menu(c.english);
        SCOPED_TRACE(menu);
        ASSERT_TRUE(SetMenuAndToolBar(m_frame, menu, s.toolbar, s.toolbarEnabled));
        EXPECT_EQ(Titles(), MenuTitles(menu));
        // The toolbar id is known here, so the optional list may be dereferenced.
        EXPECT_EQ(ToolIds(), *ToolBarButtons(s.toolbar));
        EXPECT_EQ(m_frame->GetToolBar()->IsEnabled(), s.toolbarEnabled);
        // Every command of the menu is an item of the bar, with a check mark where it has one.
        for (int id : MenuCommands(menu)) {
            const wxMenuItem* item = Item(id);
            // Fatal, and with the command id in the message, since a row covers a whole menu.
            ASSERT_NE(item, nullptr) << id;
        }
    }
    EXPECT_FALSE(m_frame->GetToolBar()->IsEnabled());  // the 3D toolbar does not react
}

TEST_F(MenuFactoryTest, FrenchInTheRegionalTheoryChartShowsMenu204AndKeepsToolbar253)
{
    fixtures::TempDir dir;
    ViewState state(dir.path());
    AppLanguage app{true};
    state.m_nChartKind = 1;
    state.m_nBase = 2;
    const MenuState s = MenuStateFor(1, 2, false);
    ASSERT_TRUE(SetMenuAndToolBar(m_frame, s.Menu(true), s.toolbar, true));
    // Kept to compare after the language change: a rebuilt toolbar would hold other tool objects.
    const wxToolBarToolBase* before = Tool(ID_THEORY_SCALE);
    EXPECT_EQ(ToolTip(ID_THEORY_SCALE), "Change legend scale");

    // Switching to French in this chart asks for a new menu only. The outcome carries the menu id
    // in menuOnly and leaves menuAndToolBar empty, so the caller must use SetFrameMenu and not the
    // call that sets both.
    const CommandOutcome out = SwitchLanguage(state, app, false);
    ASSERT_TRUE(out.menuOnly);
    EXPECT_FALSE(out.menuAndToolBar);
    // Replacing the menu must also translate the tips of the existing tools; the tip read before
    // the switch was English.
    ASSERT_TRUE(SetFrameMenu(m_frame, *out.menuOnly));

    EXPECT_EQ(*out.menuOnly, 204);
    EXPECT_EQ(Titles(), MenuTitles(204));
    EXPECT_EQ(Titles()[4], "Théories");
    EXPECT_EQ(ToolIds(), *ToolBarButtons(253));
    EXPECT_EQ(Tool(ID_THEORY_SCALE), before);  // the same tools
    EXPECT_EQ(ToolTip(ID_THEORY_SCALE), "Changer l'échelle de la légende");
    EXPECT_EQ(ToolTip(ID_APP_ABOUT), "À propos de Vantrel (A)");
}

TEST_F(MenuFactoryTest, ToolTipsFollowTheMenuLanguageAnd3DSwitchHasNone)
{
    ASSERT_TRUE(SetMenuAndToolBar(m_frame, kMenuGlobalFr, kToolBarGlobal, true));
    // The tips are those of the menu's language, though the toolbar id is the same for French and
    // English.
    EXPECT_EQ(ToolTip(ID_GRID), "Afficher/masquer le quadrillage de la carte");
    EXPECT_EQ(ToolTip(ID_HELP_MANUAL), "Aide (F1)");
    // This button has no tip, and the lookup gives an empty string.
    EXPECT_EQ(ToolTip(ID_3D_TOGGLE), "");
    ASSERT_TRUE(SetMenuAndToolBar(m_frame, kMenuChainEn, kToolBarChain, true));
    EXPECT_EQ(ToolTip(ID_CHAIN_MORE), "Display next decay chain (+)");
    // Toggle buttons show their state; the others are plain buttons.
    ASSERT_TRUE(SetMenuAndToolBar(m_frame, kMenuGlobalEn, kToolBarGlobal, true));
    EXPECT_EQ(Tool(ID_GRID)->GetKind(), wxITEM_CHECK);
    EXPECT_EQ(Tool(ID_APP_ABOUT)->GetKind(), wxITEM_NORMAL);
}

TEST_F(MenuFactoryTest, UnknownIdsChangeNothing)
{
    ASSERT_TRUE(SetMenuAndToolBar(m_frame, kMenuRegionalEn, kToolBarRegional, true));
    // Each call pairs one unknown id with a known one. Both ids therefore have to be checked
    // before the frame is touched: if the menu were set first, the second call would leave the
    // global titles in place.
    EXPECT_FALSE(SetMenuAndToolBar(m_frame, 131, kToolBarRegional, true));
    EXPECT_FALSE(SetMenuAndToolBar(m_frame, kMenuGlobalEn, 131, true));
    EXPECT_FALSE(SetFrameMenu(m_frame, 0));
    // After three refused calls the frame must still show the menu and toolbar of the first call.
    EXPECT_EQ(Titles(), MenuTitles(kMenuRegionalEn));
    EXPECT_EQ(ToolIds(), *ToolBarButtons(kToolBarRegional));
    EXPECT_EQ(BuildMenuBar(7), nullptr);
}

// A change of chart puts back the bar that its menu had on the frame before, built once; the
// bars kept aside die with the frame; a bar put on the frame by other means is not kept.
TEST_F(MenuFactoryTest, ABarComesBackWhenItsMenuDoesAndTheKeptOnesDieWithTheFrame)
{
    // A bar put on the frame by other means is replaced and deleted, never kept.
    auto* foreign = new wxMenuBar;
    m_frame->SetMenuBar(foreign);
    // A wxWeakRef becomes null when its object is destroyed, so it can be tested after the
    // deletion where a plain pointer would dangle.
    wxWeakRef<wxMenuBar> foreignAlive(foreign);
    ASSERT_TRUE(SetMenuAndToolBar(m_frame, kMenuGlobalEn, kToolBarGlobal, true));
    // Discarded bars are deleted during idle processing, not inside the call that replaces them.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(foreignAlive);

    // The sequence is global, regional, global, regional. Equal pointers on the return visits show
    // that the first bars were put back instead of being built anew, and the return works through
    // both SetFrameMenu and SetMenuAndToolBar.
    wxMenuBar* global = m_frame->GetMenuBar();
    ASSERT_TRUE(SetMenuAndToolBar(m_frame, kMenuRegionalEn, kToolBarRegional, true));
    wxMenuBar* regional = m_frame->GetMenuBar();
    EXPECT_NE(regional, global);
    ASSERT_TRUE(SetFrameMenu(m_frame, kMenuGlobalEn));
    EXPECT_EQ(m_frame->GetMenuBar(), global);
    EXPECT_EQ(Titles(), MenuTitles(kMenuGlobalEn));
    ASSERT_TRUE(SetMenuAndToolBar(m_frame, kMenuRegionalEn, kToolBarRegional, true));
    EXPECT_EQ(m_frame->GetMenuBar(), regional);
    EXPECT_EQ(Titles(), MenuTitles(kMenuRegionalEn));
    EXPECT_EQ(ToolIds(), *ToolBarButtons(kToolBarRegional));

    wxWeakRef<wxMenuBar> globalAlive(global);
    wxWeakRef<wxMenuBar> regionalAlive(regional);
    // The global bar is off the frame at this point. Surviving the idle pass shows that it is kept
    // and not queued for deletion like the foreign one.
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(globalAlive);
    // Destroy() on a frame only queues it; the idle pass after it does the deletion, and the kept
    // bars must go with it.
    m_frame->Destroy();
    wxTheApp->ProcessIdle();
    // Tells TearDown that the frame is already gone.
    m_frame = nullptr;
    EXPECT_FALSE(globalAlive);
    EXPECT_FALSE(regionalAlive);
}

TEST_F(MenuFactoryTest, MenuItemsCarryTextsChecksAndOnlyRealShortcuts)
{
    ASSERT_TRUE(SetMenuAndToolBar(m_frame, kMenuRegionalEn, kToolBarRegional, true));
    // The part after the tab is the shortcut that wx binds. "Zoom +" and "&Extrapolation" below
    // have no tab part, so wx binds nothing for them.
    EXPECT_EQ(Utf8(Item(ID_LEGEND)->GetItemLabel()), "&Legend\tL");
    EXPECT_TRUE(Item(ID_LEGEND)->IsCheckable());
    EXPECT_TRUE(Item(ID_PARITY_ODD_ODD)->IsCheckable());
    EXPECT_FALSE(Item(ID_DATA_DECAY)->IsCheckable());
    EXPECT_EQ(Utf8(Item(ID_ZOOM_IN)->GetItemLabel()), "Zoom +");
    EXPECT_EQ(Utf8(Item(ID_DATA_EXTRAPOLATION)->GetItemLabel()), "&Extrapolation");
    ASSERT_TRUE(SetMenuAndToolBar(m_frame, kMenuPageFr, kToolBarPage, true));
    EXPECT_EQ(Utf8(Item(ID_REGIONAL_CHART_PAGE)->GetItemLabel()), "Carte &Régionale");
    EXPECT_EQ(Utf8(Item(ID_REF_COMM)->GetItemLabel()), "&Ref. / Comm.\tR");
}

// The entries whose key is a typed character or a numeric-pad key, which the view's key handlers
// run, show that key at the right as the menu resources do ("Zoom +\t+"), bound to nothing: wx
// holds no accelerator for them. Every other entry shows no such key.
TEST_F(MenuFactoryTest, KeysTheViewRunsAreShownBesideTheirEntriesButNotBound)
{
    struct Shown {
        int menu;
        int command;
        char key;
    };
    // Only these pairs of menu and command show a key. The loop below visits every command of
    // every menu, so an entry missing from this table is expected to show none.
    const Shown shown[] = {
        {kMenuRegionalEn, ID_ZOOM_IN, '+'}, {kMenuRegionalEn, ID_ZOOM_OUT, '-'},
        {kMenuRegionalFr, ID_ZOOM_IN, '+'}, {kMenuRegionalFr, ID_ZOOM_OUT, '-'},
        {kMenuRegionalTheoryEn, ID_ZOOM_IN, '+'}, {kMenuRegionalTheoryEn, ID_ZOOM_OUT, '-'},
        {kMenuRegionalTheoryFr, ID_ZOOM_IN, '+'}, {kMenuRegionalTheoryFr, ID_ZOOM_OUT, '-'},
        {kMenuChainEn, ID_CHAIN_MORE, '+'},  {kMenuChainEn, ID_CHAIN_LESS, '-'},
        {kMenuChainFr, ID_CHAIN_MORE, '+'},  {kMenuChainFr, ID_CHAIN_LESS, '-'},
        {kMenu3DEn, ID_3D_SYMBOLS, '*'},     {kMenu3DEn, ID_3D_BOXES, '.'},
        {kMenu3DFr, ID_3D_SYMBOLS, '*'},     {kMenu3DFr, ID_3D_BOXES, '.'},
    };
    for (const MenuDefinition& definition : AllMenus()) {
        for (const int menu : {definition.frenchId, definition.englishId}) {
            // The bar is never attached to a frame, so the test owns it and must delete it.
            std::unique_ptr<wxMenuBar> bar(BuildMenuBar(menu));
            ASSERT_NE(bar, nullptr);
            for (const int command : MenuCommands(menu)) {
                SCOPED_TRACE(std::to_string(menu) + " " + std::to_string(command));
                const wxMenuItem* item = bar->FindItem(WxItemId(command));
                ASSERT_NE(item, nullptr);
                // Zero stands for no shown key, and stays when no row matches both menu and
                // command.
                char expected = 0;
                for (const Shown& s : shown)
                    if (s.menu == menu && s.command == command)
                        expected = s.key;
                EXPECT_EQ(ShownShortcutHint(*item), expected);
                if (expected != 0) {
                    EXPECT_EQ(item->GetAccel(), nullptr);
                    // A tab in the label would make wx read what follows as an accelerator, and
                    // the key would then be taken before the view's handlers see it.
                    EXPECT_EQ(Utf8(item->GetItemLabel()).find('\t'), std::string::npos);
                }
            }
        }
    }
}

// Builds an event with just the key code and two modifiers, enough for an accelerator lookup.
// Letters must be given in upper case, as key events carry them.
wxKeyEvent Key(wxEventType type, int code, bool shift = false, bool ctrl = false)
{
    wxKeyEvent event(type);
    event.m_keyCode = code;
    event.SetShiftDown(shift);
    event.SetControlDown(ctrl);
    return event;
}

// Translates the wx id found in the table back to a command. The tests expect -1 when no entry
// matches, so the conversion has to let -1 through.
int CommandOf(const wxAcceleratorTable& table, const wxKeyEvent& event)
{
    return CommandOfWxItem(table.GetCommand(event));
}

TEST(AcceleratorTableTest, LettersWithoutShiftAndKeysOfEachTable)
{
    const wxAcceleratorTable charts = BuildAcceleratorTable(kAccelCharts);
    ASSERT_TRUE(charts.IsOk());
    EXPECT_EQ(CommandOf(charts, Key(wxEVT_KEY_DOWN, 'L')), ID_LEGEND);
    EXPECT_EQ(CommandOf(charts, Key(wxEVT_KEY_DOWN, 'L', true)), -1);  // Shift+L is not L
    EXPECT_EQ(CommandOf(charts, Key(wxEVT_KEY_DOWN, 'Q', true)), -1);
    // The same letter gives two commands depending on Control: print with it, next parity without
    // it. An entry must therefore match its modifiers exactly.
    EXPECT_EQ(CommandOf(charts, Key(wxEVT_KEY_DOWN, 'P', false, true)), ID_FILE_PRINT);
    EXPECT_EQ(CommandOf(charts, Key(wxEVT_KEY_DOWN, 'P')), ID_NEXT_PARITY);
    EXPECT_EQ(CommandOf(charts, Key(wxEVT_KEY_DOWN, 'Y', false, true)), ID_CHAIN_STANDARD);
    EXPECT_EQ(CommandOf(charts, Key(wxEVT_KEY_DOWN, WXK_F1)), ID_HELP_MANUAL);
    EXPECT_EQ(CommandOf(charts, Key(wxEVT_KEY_DOWN, 'B')), -1);
    EXPECT_EQ(CommandOf(charts, Key(wxEVT_KEY_DOWN, WXK_NUMPAD_ADD)), -1);  // the view's

    const wxAcceleratorTable relief = BuildAcceleratorTable(kAccel3D);
    // The relief table is separate from that of the charts: 'L' gives the legend there and nothing
    // here.
    EXPECT_EQ(CommandOf(relief, Key(wxEVT_KEY_DOWN, WXK_ESCAPE)), ID_3D_TOGGLE);
    EXPECT_EQ(CommandOf(relief, Key(wxEVT_KEY_DOWN, 'r')), -1);  // key codes are upper case
    EXPECT_EQ(CommandOf(relief, Key(wxEVT_KEY_DOWN, 'R')), ID_3D_RETICLE);
    EXPECT_EQ(CommandOf(relief, Key(wxEVT_KEY_DOWN, 'L')), -1);

    const wxAcceleratorTable chain = BuildAcceleratorTable(kAccelChain);
    // 'G' is bound in the chain table without Shift only, the same rule as for the letters of the
    // charts.
    EXPECT_EQ(CommandOf(chain, Key(wxEVT_KEY_DOWN, 'G')), ID_GLOBAL_CHART);
    EXPECT_EQ(CommandOf(chain, Key(wxEVT_KEY_DOWN, 'G', true)), -1);
}

TEST_F(MenuFactoryTest, AcceleratorsLoadIntoTheFrame)
{
    EXPECT_TRUE(SetAccelerators(m_frame, kAccelChain));
    EXPECT_EQ(CommandOf(*m_frame->GetAcceleratorTable(), Key(wxEVT_KEY_DOWN, 'Q')), ID_APP_EXIT);
    // Shows that the chain table does not bind every letter, so the match on 'Q' above means
    // something.
    EXPECT_EQ(CommandOf(*m_frame->GetAcceleratorTable(), Key(wxEVT_KEY_DOWN, 'D')), -1);
    // 5 is no known table. The call must fail and leave the chain table on the frame, which the
    // repeated 'Q' lookup confirms.
    EXPECT_FALSE(SetAccelerators(m_frame, 5));
    EXPECT_EQ(CommandOf(*m_frame->GetAcceleratorTable(), Key(wxEVT_KEY_DOWN, 'Q')), ID_APP_EXIT);
}

TEST(ToolBarIconTest, IconsAre15PixelsWithMaskedBackground)
{
    for (int bar : {kToolBarGlobal, kToolBarGlobalTheory, kToolBarRegional, kToolBarRegionalTheory,
                    kToolBarPage, kToolBarChain, kToolBar3D}) {
        // Goes through the button lists of the toolbars, so a button added to one of them without
        // an icon fails here. A command that stands on several bars is simply checked again.
        for (int id : *ToolBarButtons(bar)) {
            // A separator is a place in the list, not a command, and has no icon.
            if (id == kToolSeparator)
                continue;
            const wxBitmap icon = ToolBarIcon(id);
            ASSERT_TRUE(icon.IsOk()) << id;
            EXPECT_EQ(icon.GetWidth(), kToolButtonSize);
            EXPECT_EQ(icon.GetHeight(), kToolButtonSize);
            // Fatal because the count below depends on the mask: without one no pixel would be
            // transparent, and an empty icon would pass.
            ASSERT_NE(icon.GetMask(), nullptr);
            // Something is drawn: not every pixel is the masked background.
            const wxImage image = icon.ConvertToImage();
            // Counts the pixels outside the mask. Asking for more than 5 rejects an icon that is
            // blank or has just a few stray dots.
            int drawn = 0;
            for (int y = 0; y < image.GetHeight(); ++y)
                for (int x = 0; x < image.GetWidth(); ++x)
                    drawn += image.IsTransparent(x, y) ? 0 : 1;
            EXPECT_GT(drawn, 5) << id;
        }
    }
}

}  // namespace
}  // namespace vtr
