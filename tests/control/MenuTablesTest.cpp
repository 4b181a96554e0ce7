/*
 * Checks the tables behind the menus, toolbars and keyboard shortcuts, and the functions that
 * choose among them. A chart kind, a base and the 3D flag give a MenuState, whose ids lead to a
 * menu, a toolbar and an accelerator table; command ids join the entries of those three. Menus,
 * toolbars, accelerator tables and commands are numbered separately, so one number can occur in
 * several roles: 199 is an English menu and also a command inside it. FindMenu, ToolBarButtons and
 * AcceleratorTable give null for an unknown id. The last test covers the mapping between command
 * ids and the ids used for wx items.
 */
#include "control/MenuTables.h"
#include "view/CommandIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vtr {
namespace {

bool Contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// One state and what it must lead to. The menu field is the id for the language that the english
// flag selects, so a row checks one of the two menu ids of its state.
struct StateCase {
    int chartKind;
    int base;
    bool is3D;
    bool english;
    int menu;
    int toolbar;
    bool enabled;
    int accelerators;
};

TEST(MenuStateTest, EachStateHasItsMenuToolbarAndAccelerators)
{
    // The 3D flag outweighs kind and base: the three 3D rows share toolbar 299 and accelerators
    // 294. In 2D, base 2 changes the toolbar of kinds 0 and 1, while kinds 2 and 3 keep theirs.
    // For example, kind 1 with base 2 gives menu 205 in English and 204 in French, both with
    // toolbar 253 and accelerators 128.
    const StateCase cases[] = {
        {0, 0, false, true, 199, 128, true, 128},
        {0, 0, false, false, 128, 128, true, 128},
        {0, 1, false, true, 199, 128, true, 128},
        {0, 4, false, false, 128, 128, true, 128},
        {0, 2, false, true, 203, 202, true, 128},
        {0, 2, false, false, 202, 202, true, 128},
        {1, 0, false, true, 198, 130, true, 128},
        {1, 4, false, false, 196, 130, true, 128},
        {1, 2, false, true, 205, 253, true, 128},
        {1, 2, false, false, 204, 253, true, 128},
        {2, 0, false, true, 195, 252, true, 128},
        {2, 2, false, false, 201, 252, true, 128},
        {3, 0, false, true, 200, 129, true, 267},
        {3, 2, false, false, 129, 129, true, 267},
        {0, 0, true, true, 291, 299, false, 294},
        {1, 2, true, false, 290, 299, false, 294},
        {3, 0, true, true, 291, 299, false, 294},
        {9, 0, false, true, 199, 128, true, 128},  // unknown kind: the global chart's
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.chartKind << " base " << c.base << " 3D "
                                        << c.is3D << " english " << c.english);
        // No language goes in here: the state serves both, and Menu() picks the id afterwards.
        const MenuState s = MenuStateFor(c.chartKind, c.base, c.is3D);
        EXPECT_EQ(s.Menu(c.english), c.menu);
        EXPECT_EQ(s.toolbar, c.toolbar);
        EXPECT_EQ(s.toolbarEnabled, c.enabled);
        EXPECT_EQ(s.accelerators, c.accelerators);
        // The menu resource itself knows its language and its accelerator table.
        EXPECT_EQ(IsEnglishMenu(c.menu), c.english);
        // Has to stop the test on null, because the next line reads through the pointer. That line
        // checks that the menu names the same accelerator table as the state does.
        ASSERT_NE(FindMenu(c.menu), nullptr);
        EXPECT_EQ(FindMenu(c.menu)->accelerators, c.accelerators);
    }
}

// MenuStateOnActivate may give an empty result, whereas MenuStateFor answers even the unknown kind
// 9. Where both answer they have to agree: kind 0 with base 2 gives the English menu 203 in each.
TEST(MenuStateTest, ActivatingTheViewSetsOnlyTheListedStates)
{
    // 3D first, then the global chart by base, then the regional chart of the theoretical base.
    EXPECT_EQ(MenuStateOnActivate(1, 0, true)->menuEnglish, 291);
    EXPECT_EQ(MenuStateOnActivate(0, 0, false)->menuEnglish, 199);
    EXPECT_EQ(MenuStateOnActivate(0, 2, false)->menuEnglish, 203);
    EXPECT_EQ(MenuStateOnActivate(1, 2, false)->toolbar, 253);
    // Every other state keeps the menu it has.
    EXPECT_FALSE(MenuStateOnActivate(1, 0, false));
    EXPECT_FALSE(MenuStateOnActivate(1, 4, false));
    EXPECT_FALSE(MenuStateOnActivate(2, 0, false));
    EXPECT_FALSE(MenuStateOnActivate(3, 2, false));
}

TEST(MenuTablesTest, FourteenMenusOneIdEach)
{
    // Both ids of each menu go into one set, so a missing or an extra id shows as a difference
    // while the order of AllMenus() plays no part.
    std::set<int> ids;
    for (const MenuDefinition& m : AllMenus()) {
        ids.insert(m.frenchId);
        ids.insert(m.englishId);
    }
    // The parentheses around the braced list are needed: without them the macro would take its
    // commas as argument separators.
    EXPECT_EQ(ids, (std::set<int>{128, 129, 195, 196, 198, 199, 200, 201, 202, 203, 204, 205, 290, 291}));
    // 130 is a toolbar and a command but not a menu. Ids that name no menu are answered with null,
    // false or an empty list.
    EXPECT_EQ(FindMenu(130), nullptr);
    EXPECT_FALSE(IsEnglishMenu(0));
    EXPECT_TRUE(MenuTitles(1).empty());
}

TEST(MenuTablesTest, TopLevelTitlesInBothLanguages)
{
    using T = std::vector<std::string>;
    // Titles are compared in order and with their ampersands, which mark the access key; a title
    // such as "Theory" has none. Adding or moving a top-level menu means changing both language
    // lists.
    EXPECT_EQ(MenuTitles(199), (T{"&Vantrel", "D&isplay", "&Base", "&Data", "&Parity",
                                  "&Select Nuclide", "Deca&y Chains", "&Options", "&?"}));
    EXPECT_EQ(MenuTitles(128), (T{"&Vantrel", "&Affichage", "&Base", "&Données", "&Parité",
                                  "&Sélectionner Noyau", "&Filiations", "&Options", "&?"}));
    // The regional chart menus have the titles of the global ones plus the chart menu, placed
    // after the display menu.
    EXPECT_EQ(MenuTitles(198), (T{"&Vantrel", "D&isplay", "&Chart", "&Base", "&Data", "&Parity",
                                  "&Select Nuclide", "Deca&y Chains", "&Options", "&?"}));
    EXPECT_EQ(MenuTitles(196), (T{"&Vantrel", "&Affichage", "&Carte", "&Base", "&Données",
                                  "&Parité", "&Sélectionner Noyau", "&Filiations", "&Options", "&?"}));
    // In base 2 the theory title takes the place of the data title, and the other titles stay as
    // they are in 199.
    EXPECT_EQ(MenuTitles(203), (T{"&Vantrel", "D&isplay", "&Base", "Theory", "&Parity",
                                  "&Select Nuclide", "Deca&y Chains", "&Options", "&?"}));
    EXPECT_EQ(MenuTitles(204), (T{"&Vantrel", "&Affichage", "&Carte", "&Base", "Théories",
                                  "&Parité", "&Sélectionner Noyau", "&Filiations", "&Options", "&?"}));
    EXPECT_EQ(MenuTitles(195), (T{"&Vantrel", "Ta&mrix", "&Chart"}));
    EXPECT_EQ(MenuTitles(201), (T{"&Vantrel", "Ta&mrix", "&Carte"}));
    EXPECT_EQ(MenuTitles(200), (T{"&Vantrel", "&Decay Modes", "&Chart"}));
    EXPECT_EQ(MenuTitles(129), (T{"&Vantrel", "&Modes de Décroissance", "&Carte"}));
    EXPECT_EQ(MenuTitles(291), (T{"&Vantrel", "&Display", "&Data", "&?"}));
    EXPECT_EQ(MenuTitles(290), (T{"&Vantrel", "&Affichage", "&Données", "&?"}));
}

TEST(MenuTablesTest, LanguageEntriesOnlyInTheChartMenus)
{
    for (const MenuDefinition& m : AllMenus()) {
        // The French id identifies the pair. Comparing with this flag checks both directions: the
        // four chart menus must hold the language entry and the remaining menus must not.
        const bool chart = m.frenchId == 128 || m.frenchId == 196 || m.frenchId == 202 ||
                           m.frenchId == 204;
        SCOPED_TRACE(m.frenchId);
        EXPECT_EQ(Contains(MenuCommands(m.frenchId), ID_LANGUAGE_FRENCH), chart);
        EXPECT_EQ(Contains(MenuCommands(m.englishId), ID_LANGUAGE_ENGLISH), chart);
    }
}

TEST(MenuTablesTest, FrenchAndEnglishMenusHoldTheSameCommands)
{
    // Whole lists are compared, so an entry added to one language only, or put in a different
    // place, fails here.
    for (const MenuDefinition& m : AllMenus())
        EXPECT_EQ(MenuCommands(m.frenchId), MenuCommands(m.englishId)) << m.frenchId;
}

TEST(MenuTablesTest, EveryCommandSitsInTheMenusOfItsState)
{
    // Commands of the chart menus in both bases.
    const int charts[] = {57607, 57609, 57606, 177, 57665, 178, 179, 182, 186, 281, 282, 283, 284,
                          285, 131, 132, 133, 134, 135, 136, 137, 138, 139, 190, 153, 154, 238,
                          199, 155, 239, 198, 159, 160, 302, 157, 130, 162, 163, 218, 255, 219,
                          57664};
    // Checks presence only: these menus may hold further commands, but none of the listed ones may
    // be absent from any of the eight.
    for (int menu : {128, 199, 196, 198, 202, 203, 204, 205})
        for (int id : charts)
            EXPECT_TRUE(Contains(MenuCommands(menu), id)) << "menu " << menu << " id " << id;

    const int displayModes[] = {146, 147, 142, 143, 144, 150, 181, 180, 145, 149, 151};
    for (int id : displayModes) {
        EXPECT_TRUE(Contains(MenuCommands(199), id)) << id;
        EXPECT_TRUE(Contains(MenuCommands(291), id)) << id;  // changing the mode in 3D
        EXPECT_FALSE(Contains(MenuCommands(203), id)) << id;  // the theory menu replaces data
    }
    // Data select is not offered in the theoretical base; theories only there.
    EXPECT_TRUE(Contains(MenuCommands(198), ID_DATA_SELECT));
    EXPECT_FALSE(Contains(MenuCommands(205), ID_DATA_SELECT));
    for (int id : {271, 272}) {
        EXPECT_TRUE(Contains(MenuCommands(202), id));
        EXPECT_TRUE(Contains(MenuCommands(205), id));
        EXPECT_FALSE(Contains(MenuCommands(199), id));
    }
    // Chart menu of the regional charts only.
    for (int id : {189, 166, 167}) {
        EXPECT_TRUE(Contains(MenuCommands(198), id));
        EXPECT_TRUE(Contains(MenuCommands(204), id));
        EXPECT_FALSE(Contains(MenuCommands(199), id));
    }
    // These two menus are compared whole and in order, so a new entry has to be added here as
    // well. The 203 and 204 in the second list are commands, unrelated to the menus with those
    // numbers.
    EXPECT_EQ(MenuCommands(195), (std::vector<int>{57607, 57609, 57606, 177, 57665, 218, 255, 219, 266, 265}));
    EXPECT_EQ(MenuCommands(200), (std::vector<int>{57607, 57609, 57606, 177, 57665, 203, 204, 266, 265}));
    for (int id : {292, 293, 297, 301, 285, 157, 305, 57664, 177})
        EXPECT_TRUE(Contains(MenuCommands(291), id)) << id;
}

// Searches depth first and returns the first match, or null if there is none. The pointer leads
// into the given vector, so it is valid only as long as that vector is left unchanged.
const MenuEntry* FindEntry(const std::vector<MenuEntry>& entries, int id)
{
    for (const MenuEntry& e : entries) {
        // A submenu is entered but its own id is not compared, so the result is an entry that can
        // be chosen, not a heading.
        if (e.kind == MenuEntryKind::Submenu) {
            if (const MenuEntry* found = FindEntry(e.children, id))
                return found;
        } else if (e.kind != MenuEntryKind::Separator && e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

// Runs the search above over each top-level menu in turn. Null can mean either an unknown menu or
// a command that the menu does not hold.
const MenuEntry* FindEntry(int menu, int id)
{
    if (const MenuDefinition* m = FindMenu(menu))
        for (const TopMenu& top : m->menus)
            if (const MenuEntry* e = FindEntry(top.entries, id))
                return e;
    return nullptr;
}

TEST(MenuTablesTest, EntryTextsAreTheProgramsOwn)
{
    struct TextCase {
        int menu;
        int id;
        const char* french;
        const char* english;
    };
    // An entry carries both texts, so one row checks both languages whichever menu id it is found
    // through. The part after the tab is the shortcut and differs by language too: command 199
    // shows Ctrl+F in French and Ctrl+Y in English.
    const TextCase cases[] = {
        {199, 146, "&Décroissance", "&Decay Mode"},
        {199, 147, "Demi-&Vie", "&Half-Life"},
        {199, 149, "V&aleur", "V&alue"},
        {199, 145, "&Année de Découverte", "&Year Discovery"},
        {199, 186, "&Légende\tL", "&Legend\tL"},
        {199, 136, "&Pair / Pair", "&Even / Even"},
        {199, 190, "Parité &Suivante\tP", "Next &Parity\tP"},
        {198, 166, "Zoom +\t+", "Zoom +\t+"},
        {198, 189, "Carte &Globale\tG", "&Global Chart\tG"},
        {195, 265, "Carte &Régionale\tEspace", "&Regional Chart\tSpace"},
        {199, 177, "Capture d'écran...\tC", "Screen &Capture...\tC"},
        {199, 199, "&Standard\tCtrl+F", "&Standard\tCtrl+Y"},
        {199, 198, "&Noyau Actuel\tF", "&Current Nuclide\tY"},
        {199, 159, "&Français", "&Français"},
        {199, 130, "&Lexique...", "&Lexical..."},
        {199, 57664, "&À propos de Vantrel...\tA", "&About Vantrel...\tA"},
        {203, 272, "Changer &Théories...", "Change &Theory..."},
        {203, 284, "Changer C&ontour...", "Change S&hape..."},
        {200, 203, "&Plus\t+", "&More\t+"},
        {291, 292, "&Symboles\t*", "&Symbols\t*"},
        {291, 305, "Contrôles...", "Controls..."},
        {291, 301, "&Options 3D...", "&Setup 3D..."},
    };
    for (const TextCase& c : cases) {
        const MenuEntry* e = FindEntry(c.menu, c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->french, c.french);
        EXPECT_EQ(e->english, c.english);
    }
    // Options that show a state carry a check mark.
    for (int id : {178, 179, 182, 186, 135, 139, 131, 132, 134, 281, 283})
        EXPECT_EQ(FindEntry(199, id)->kind, MenuEntryKind::Check) << id;
    for (int id : {292, 293, 297})
        EXPECT_EQ(FindEntry(291, id)->kind, MenuEntryKind::Check) << id;
    // The counterpart to the checks above: a display mode is a plain command without a check mark.
    EXPECT_EQ(FindEntry(199, 146)->kind, MenuEntryKind::Command);
}

TEST(ToolBarTest, ButtonsOfEachToolbar)
{
    using B = std::vector<int>;
    // A 0 is a separator, and the order of the buttons counts. The toolbars for base 2, 202 and
    // 253, hold 271 and 272 and leave out the 3D switch, 285, which 128 and 130 have.
    EXPECT_EQ(*ToolBarButtons(128), (B{178, 179, 182, 186, 190, 0, 57664, 57607, 157, 0, 285}));
    EXPECT_EQ(*ToolBarButtons(202), (B{178, 179, 182, 186, 190, 0, 271, 272, 0, 57664, 57607, 157}));
    EXPECT_EQ(*ToolBarButtons(130), (B{166, 167, 0, 179, 186, 190, 0, 57664, 57607, 157, 0, 285}));
    EXPECT_EQ(*ToolBarButtons(253), (B{166, 167, 0, 179, 186, 190, 0, 271, 272, 0, 57664, 57607, 157}));
    EXPECT_EQ(*ToolBarButtons(252), (B{219, 255, 218, 0, 57607, 157}));
    EXPECT_EQ(*ToolBarButtons(129), (B{203, 204, 0, 57607, 157}));
    EXPECT_EQ(*ToolBarButtons(299), (B{297, 292, 0, 305, 157}));
    EXPECT_EQ(ToolBarButtons(131), nullptr);
}

TEST(ToolBarTest, TooltipsInBothLanguagesAndNoneFor3DSwitch)
{
    EXPECT_EQ(ToolTipText(157, false), "Aide (F1)");
    EXPECT_EQ(ToolTipText(157, true), "Help (F1)");
    EXPECT_EQ(ToolTipText(182, false), "Afficher/masquer les points représentant les noyaux");
    EXPECT_EQ(ToolTipText(190, true), "Switch to the next parity display mode (P)");
    EXPECT_EQ(ToolTipText(204, false), "Cacher la dernière décroissance suivante (-)");
    EXPECT_EQ(ToolTipText(271, false), "Changer l'échelle de la légende");
    EXPECT_EQ(ToolTipText(297, true), "Show/Hide reticule (R)");
    EXPECT_EQ(ToolTipText(57664, false), "À propos de Vantrel (A)");
    EXPECT_EQ(ToolTipText(57607, true), "Print (Ctrl+P)");
    // The 3D switch and the separator give an empty result, so a caller has to test it before
    // using the text.
    EXPECT_FALSE(ToolTipText(285, true));
    EXPECT_FALSE(ToolTipText(285, false));
    EXPECT_FALSE(ToolTipText(0, true));

    // Every button of every toolbar has a tooltip in both languages, the 3D switch excepted.
    for (int bar : {128, 202, 130, 253, 252, 129, 299})
        for (int id : *ToolBarButtons(bar))
            if (id != kToolSeparator && id != ID_3D_TOGGLE) {
                EXPECT_TRUE(ToolTipText(id, true)) << id;
                EXPECT_TRUE(ToolTipText(id, false)) << id;
            }
}

TEST(AcceleratorTest, FrameTablesHoldThePlainKeys)
{
    const std::vector<Accelerator>& charts = *AcceleratorTable(128);
    // Counts the whole table, so adding or removing a shortcut means changing this number.
    EXPECT_EQ(charts.size(), 22u);
    // Finds a command by the shortcut's displayed text, among frame accelerators only. The result
    // 0 therefore means that the key is absent or that the frame does not handle it.
    auto command = [](int table, const std::string& shortcut) {
        for (const Accelerator& a : *AcceleratorTable(table))
            if (ShortcutText(a) == shortcut && IsFrameAccelerator(a))
                return a.command;
        return 0;
    };
    EXPECT_EQ(command(128, "L"), ID_LEGEND);
    EXPECT_EQ(command(128, "N"), ID_APP_ABOUT);
    EXPECT_EQ(command(128, "Q"), ID_APP_EXIT);
    EXPECT_EQ(command(128, "Ctrl+F"), ID_CHAIN_STANDARD);
    EXPECT_EQ(command(128, "F"), ID_CHAIN_CURRENT);
    EXPECT_EQ(command(128, "F1"), ID_HELP_MANUAL);
    EXPECT_EQ(command(267, "G"), ID_GLOBAL_CHART);
    EXPECT_EQ(command(267, "D"), 0);
    // What a key does depends on the table in force: Esc switches 3D here, and L, which runs the
    // legend command in table 128, has no frame command in 3D.
    EXPECT_EQ(command(294, "Esc"), ID_3D_TOGGLE);
    EXPECT_EQ(command(294, "R"), ID_3D_RETICLE);
    EXPECT_EQ(command(294, "L"), 0);
    // 129 is a menu and a toolbar, but the accelerators that go with them are in table 267.
    EXPECT_EQ(AcceleratorTable(129), nullptr);
}

TEST(AcceleratorTest, CharactersAndNumericPadGoToTheView)
{
    EXPECT_EQ(CommandForCharacter(267, '+'), ID_CHAIN_MORE);
    EXPECT_EQ(CommandForCharacter(294, '.'), ID_3D_BOXES);
    EXPECT_EQ(CommandForCharacter(294, '*'), ID_3D_SYMBOLS);
    EXPECT_EQ(CommandForCharacter(128, '+'), ID_ZOOM_IN);  // the main row's '+' as the pad's
    EXPECT_FALSE(CommandForCharacter(294, '+'));
    EXPECT_EQ(CommandForNumpad(128, ShortcutKey::NumpadPlus), ID_ZOOM_IN);
    EXPECT_EQ(CommandForNumpad(128, ShortcutKey::NumpadMinus), ID_ZOOM_OUT);
    EXPECT_EQ(CommandForNumpad(267, ShortcutKey::NumpadMinus), ID_CHAIN_LESS);
    // The two lookups are not interchangeable: in table 267 the character '+' has a command while
    // the pad's plus key has none.
    EXPECT_FALSE(CommandForNumpad(267, ShortcutKey::NumpadPlus));
    EXPECT_FALSE(CommandForNumpad(294, ShortcutKey::NumpadMinus));
    // A key that is not on the numeric pad gives no command, and neither does the unknown table in
    // the next line.
    EXPECT_FALSE(CommandForNumpad(128, ShortcutKey::Letter));
    EXPECT_FALSE(CommandForCharacter(999, '+'));
}

TEST(AcceleratorTest, MenuShowsOnlyShortcutsThatTheFrameTableRuns)
{
    // The part from the tab on stays only if the given table has a frame accelerator for it that
    // runs this command; otherwise it is cut. In "Zoom +\t+" only the second plus goes, since the
    // first belongs to the label.
    EXPECT_EQ(VisibleMenuText("&Legend\tL", ID_LEGEND, 128), "&Legend\tL");
    EXPECT_EQ(VisibleMenuText("&Standard\tCtrl+Y", ID_CHAIN_STANDARD, 128), "&Standard\tCtrl+Y");
    // Keys the view handles, or names wx cannot read, are not bound by the menu.
    EXPECT_EQ(VisibleMenuText("Zoom +\t+", ID_ZOOM_IN, 128), "Zoom +");
    EXPECT_EQ(VisibleMenuText("&Regional Chart\tSpace", ID_REGIONAL_CHART_PAGE, 128), "&Regional Chart");
    // '+' and '-' typed on the main row zoom as the numeric pad's keys do.
    EXPECT_EQ(CommandForCharacter(kAccelCharts, '+'), ID_ZOOM_IN);
    EXPECT_EQ(CommandForCharacter(kAccelCharts, '-'), ID_ZOOM_OUT);
    EXPECT_EQ(CommandForCharacter(kAccelChain, '+'), ID_CHAIN_MORE);
    // G goes to the global chart from the page and the chain too, so their entry shows it.
    EXPECT_EQ(VisibleMenuText("&Global Chart\tG", ID_GLOBAL_CHART_PAGE, kAccelCharts), "&Global Chart\tG");
    EXPECT_EQ(VisibleMenuText("&Global Chart\tG", ID_GLOBAL_CHART_PAGE, kAccelChain), "&Global Chart\tG");
    // The same text keeps its G in the two tables above and loses it in the 3D one, so the visible
    // text depends on the table as well as on the command.
    EXPECT_EQ(VisibleMenuText("&Global Chart\tG", ID_GLOBAL_CHART_PAGE, kAccel3D), "&Global Chart");
    EXPECT_EQ(VisibleMenuText("&Symbols\t*", ID_3D_SYMBOLS, 294), "&Symbols");
    // A letter that runs another command in the table in force.
    EXPECT_EQ(VisibleMenuText("&Reticle\tR", ID_3D_RETICLE, 294), "&Reticle\tR");
    EXPECT_EQ(VisibleMenuText("&Ref. / Comm.\tR", ID_REF_COMM, 294), "&Ref. / Comm.");
    // A text without a tab has no shortcut to cut off and comes back unchanged.
    EXPECT_EQ(VisibleMenuText("&Grid", ID_GRID, 128), "&Grid");
}

TEST(WxItemIdTest, FrameworkCommandsFitWxIdRangeAndComeBack)
{
    // These ids lie above 0x7fff, which is 32767, so WxItemId has to move them down and
    // CommandOfWxItem has to undo that when an item reports back.
    for (int id : {57600, 57606, 57607, 57609, 57664, 57665}) {
        EXPECT_LT(WxItemId(id), 0x7fff) << id;
        EXPECT_EQ(CommandOfWxItem(WxItemId(id)), id);
    }
    // Every command of every menu and toolbar keeps a distinct id on the wx side.
    std::set<int> commands;
    // The English menus are enough here, because the French ones hold the same commands, as tested
    // above.
    for (const MenuDefinition& m : AllMenus())
        for (int id : MenuCommands(m.englishId))
            commands.insert(id);
    std::set<int> wxIds;
    for (int id : commands) {
        EXPECT_LT(WxItemId(id), 0x7fff) << id;
        EXPECT_EQ(CommandOfWxItem(WxItemId(id)), id);
        wxIds.insert(WxItemId(id));
    }
    // Equal sizes mean that no two commands share a wx id; with a shared one, a chosen item could
    // not be traced back to its command.
    EXPECT_EQ(wxIds.size(), commands.size());
    EXPECT_EQ(WxItemId(186), 186);
    // An id that stands for no command, such as -1, passes through unchanged, as small command ids
    // like 186 do.
    EXPECT_EQ(CommandOfWxItem(-1), -1);
}

}  // namespace
}  // namespace vtr
