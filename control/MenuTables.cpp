/*
 * Holds the menus, toolbars, tool tips and shortcut keys as fixed tables and answers lookups in
 * them by id. Each menu definition covers both languages and names its accelerator table.
 * MenuStateFor is where a view state is turned into the ids of a menu pair, a toolbar and an
 * accelerator table, which the other functions then resolve. The hint after the tab in a menu text
 * ties a menu entry to a shortcut: VisibleMenuText and ViewShortcutHint compare it with
 * ShortcutText of the table's entries, so texts and tables must be changed together.
 */
#include "control/MenuTables.h"

#include "view/CommandIds.h"
#include "view/ViewTypes.h"

#include <algorithm>
#include <utility>

namespace vtr {

namespace {

// Each label carries both languages, with an optional shortcut hint after a tab; which of the two
// is used is decided later, by the menu id.
MenuEntry Cmd(int id, std::string fr, std::string en)
{
    return MenuEntry{MenuEntryKind::Command, id, std::move(fr), std::move(en), {}};
}

// Differs from Cmd in the kind alone; CollectCommands lists both as commands.
MenuEntry Check(int id, std::string fr, std::string en)
{
    return MenuEntry{MenuEntryKind::Check, id, std::move(fr), std::move(en), {}};
}

// The id 0 names no command, and CollectCommands skips the entry by its kind.
MenuEntry Sep() { return MenuEntry{MenuEntryKind::Separator, 0, {}, {}, {}}; }

// A submenu has no command of its own; its children are reached by recursion.
MenuEntry Sub(std::string fr, std::string en, std::vector<MenuEntry> children)
{
    return MenuEntry{MenuEntryKind::Submenu, 0, std::move(fr), std::move(en), std::move(children)};
}

// --- the top-level menus, shared by several menu resources ---

TopMenu VantrelMenu()
{
    return {"&Vantrel", "&Vantrel",
            {Cmd(ID_FILE_PRINT, "&Imprimer...\tCtrl+P", "&Print...\tCtrl+P"),
             Cmd(ID_FILE_PRINT_PREVIEW, "&Aperçu avant impression", "Print Pre&view"),
             Cmd(ID_FILE_PRINT_SETUP, "&Configuration de l'impression...", "P&rint Setup..."),
             Sep(),
             Cmd(ID_SCREEN_CAPTURE, "Capture d'écran...\tC", "Screen &Capture...\tC"),
             Sep(),
             Cmd(ID_APP_EXIT, "&Quitter\tQ", "E&xit\tQ")}};
}

// The 3D accelerator table has no Q, so Exit carries no hint here, while the hint C has its match
// there.
TopMenu Vantrel3DMenu()
{
    return {"&Vantrel", "&Vantrel",
            {Cmd(ID_SCREEN_CAPTURE, "Capture d'écran...\tC", "Screen &Capture...\tC"),
             Sep(),
             Cmd(ID_APP_EXIT, "&Quitter", "E&xit")}};
}

TopMenu DisplayMenu()
{
    return {"&Affichage", "D&isplay",
            {Check(ID_GRID, "&Quadrillage", "&Grid"),
             Check(ID_MAGIC, "Nombres &Magiques", "&Magic Numbers"),
             Check(ID_DOTS, "&Points", "&Dots"),
             Check(ID_LEGEND, "&Légende\tL", "&Legend\tL"),
             Sep(),
             Check(ID_DRIPLINES, "Driplines...", "Driplines..."),
             Cmd(ID_DRIPLINES_CHANGE, "Changer Driplines...", "Change Driplines..."),
             Check(ID_SHAPE, "&Contour...", "&Shape..."),
             Cmd(ID_SHAPE_CHANGE, "Changer C&ontour...", "Change S&hape..."),
             Sep(),
             Cmd(ID_3D_TOGGLE, "3D", "3D")}};
}

// The hints + and - belong to character and numeric-pad keys, which are not frame accelerators.
// VisibleMenuText therefore cuts them from the label and ViewShortcutHint reports them instead.
TopMenu ChartMenu()
{
    return {"&Carte", "&Chart",
            {Cmd(ID_GLOBAL_CHART, "Carte &Globale\tG", "&Global Chart\tG"),
             Sep(),
             Cmd(ID_ZOOM_IN, "Zoom +\t+", "Zoom +\t+"),
             Cmd(ID_ZOOM_OUT, "Zoom -\t-", "Zoom -\t-")}};
}

// The information page and the decay chain go back to either chart.
TopMenu PageChartMenu()
{
    // G finds its match through the id mapping in VisibleMenuText. No accelerator table holds
    // Space, so that hint is cut from the label, and being longer than one character it is not
    // reported by ViewShortcutHint either.
    return {"&Carte", "&Chart",
            {Cmd(ID_GLOBAL_CHART_PAGE, "Carte &Globale\tG", "&Global Chart\tG"),
             Cmd(ID_REGIONAL_CHART_PAGE, "Carte &Régionale\tEspace", "&Regional Chart\tSpace")}};
}

TopMenu BaseMenu()
{
    return {"&Base", "&Base",
            {Check(ID_BASE_TAMRIX, "&Tamrix", "&Tamrix"),
             Check(ID_BASE_GRUVEL, "G&ruvel", "G&ruvel"),
             Cmd(ID_BASE_PERSO, "&Perso", "&Perso"),
             Check(ID_BASE_KELBRIN, "&Kelbrin", "&Kelbrin")}};
}

// The display modes; the four mass properties share a submenu.
std::vector<MenuEntry> DisplayModeEntries()
{
    // Returned as a plain list so that the 2D menu can append to it while the 3D menu takes it
    // unchanged. A mode added here appears in both.
    return {Cmd(ID_DATA_DECAY, "&Décroissance", "&Decay Mode"),
            Cmd(ID_DATA_HALF_LIFE, "Demi-&Vie", "&Half-Life"),
            Cmd(ID_DATA_SPIN_PARITY, "&Spin / Parité", "&Spin / Parity"),
            Cmd(ID_DATA_SPIN, "Sp&in", "Sp&in"),
            Cmd(ID_DATA_PARITY, "&Parité", "&Parity"),
            Sep(),
            Sub("&Masse", "&Mass",
                {Cmd(ID_DATA_MASS_EXCESS, "V&aleur", "V&alue"),
                 Cmd(ID_DATA_PRECISION, "&Précision", "&Precision"),
                 Cmd(ID_DATA_EXTRAPOLATION, "&Extrapolation", "&Extrapolation")}),
            Cmd(ID_DATA_BINDING, "Energie de &Liaison", "&Binding Energy"),
            Cmd(ID_DATA_YEAR, "&Année de Découverte", "&Year Discovery"),
            Sep(),
            Cmd(ID_DATA_COMPLEMENTARY, "&Complémentaires...", "&Complementary...")};
}

TopMenu DataMenu()
{
    std::vector<MenuEntry> entries = DisplayModeEntries();
    // Data Select is added for 2D alone; its key D is in the chart table and not in the 3D one.
    entries.push_back(Sep());
    entries.push_back(Cmd(ID_DATA_SELECT, "Sélection des &Données...\tD", "&Data Select...\tD"));
    return {"&Données", "&Data", std::move(entries)};
}

TopMenu Data3DMenu() { return {"&Données", "&Data", DisplayModeEntries()}; }

// Takes the place of the Data menu in the two theory menus.
TopMenu TheoryMenu()
{
    return {"Théories", "Theory",
            {Cmd(ID_THEORY_CHANGE, "Changer &Théories...", "Change &Theory..."),
             Cmd(ID_THEORY_SCALE, "Changer &Echelle...", "Change &Scale...")}};
}

TopMenu ParityMenu()
{
    return {"&Parité", "&Parity",
            {Check(ID_PARITY_ALL, "&Tout Afficher", "&All"),
             Check(ID_PARITY_EVEN_EVEN, "&Pair / Pair", "&Even / Even"),
             Check(ID_PARITY_EVEN_ODD, "P&air / Impair", "E&ven / Odd"),
             Check(ID_PARITY_ODD_EVEN, "&Impair / Pair", "&Odd / Even"),
             Check(ID_PARITY_ODD_ODD, "I&mpair / Impair", "O&dd / Odd"),
             Sep(),
             Cmd(ID_NEXT_PARITY, "Parité &Suivante\tP", "Next &Parity\tP")}};
}

TopMenu SelectMenu()
{
    return {"&Sélectionner Noyau", "&Select Nuclide",
            {Cmd(ID_SELECT_STANDARD, "&Standard...\tS", "&Standard...\tS"),
             Cmd(ID_SELECT_ADVANCED, "&Avancé...", "&Advanced..."),
             Cmd(ID_SELECT_EDUCATIONAL, "&Grand Public...", "&Educational...")}};
}

TopMenu ChainsMenu()
{
    // The hints differ by language, F in French and Y in English. The chart accelerator table is
    // shared by both languages and binds both letters, with and without Ctrl, so each hint finds
    // its match.
    return {"&Filiations", "Deca&y Chains",
            {Cmd(ID_CHAIN_STANDARD, "&Standard\tCtrl+F", "&Standard\tCtrl+Y"),
             Cmd(ID_CHAIN_ADVANCED, "&Avancé...", "&Advanced..."),
             Cmd(ID_CHAIN_SEARCH, "&Recherche...", "&Search..."),
             Sep(),
             Cmd(ID_CHAIN_CURRENT, "&Noyau Actuel\tF", "&Current Nuclide\tY")}};
}

TopMenu OptionsMenu()
{
    return {"&Options", "&Options",
            {Cmd(ID_LANGUAGE_FRENCH, "&Français", "&Français"),
             Cmd(ID_LANGUAGE_ENGLISH, "&English", "&English"),
             Sep(),
             Cmd(ID_LEGEND_SIZE, "&Taille de la légende...", "&Legend Size...")}};
}

std::vector<MenuEntry> TamrixEntries()
{
    return {Cmd(ID_HELP_BASE, "A&ide...\tH", "&Help...\tH"),
            Cmd(ID_INFO_BASE, "&Informations...\tI", "&Information...\tI"),
            Cmd(ID_REF_COMM, "&Ref. / Comm.\tR", "&Ref. / Comm.\tR")};
}

TopMenu HelpMenu()
{
    return {"&?", "&?",
            {Cmd(ID_HELP_MANUAL, "A&ide...", "&Help..."),
             Cmd(ID_LEXICAL, "&Lexique...", "&Lexical..."),
             Cmd(ID_UNUSED_162, "&Didacticiel...", "&Tutorial..."),
             Cmd(ID_UNUSED_163, "Site &Web...", "&Web Site..."),
             Sep(),
             Sub("Ta&mrix", "Ta&mrix", TamrixEntries()),
             Sep(),
             Cmd(ID_APP_ABOUT, "&À propos de Vantrel...\tA", "&About Vantrel...\tA")}};
}

// About has no hint here, unlike in HelpMenu, because A is not bound in 3D.
TopMenu Help3DMenu()
{
    return {"&?", "&?",
            {Cmd(ID_HELP_MANUAL, "A&ide...", "&Help..."),
             Cmd(ID_3D_CONTROLS, "Contrôles...", "Controls..."),
             Sep(),
             Cmd(ID_APP_ABOUT, "&À propos de Vantrel...", "&About Vantrel...")}};
}

TopMenu Display3DMenu()
{
    // R is a frame accelerator and stays in the label, while * and . are characters and are cut
    // from it. In the chart table R opens the references instead, so the accelerator table must
    // change together with the menu.
    return {"&Affichage", "&Display",
            {Check(ID_3D_SYMBOLS, "&Symboles\t*", "&Symbols\t*"),
             Check(ID_3D_BOXES, "&Boites\t.", "&Boxes\t."),
             Check(ID_3D_RETICLE, "&Réticule\tR", "&Reticle\tR"),
             Sep(),
             Cmd(ID_3D_SETUP, "&Options 3D...", "&Setup 3D..."),
             Sep(),
             Cmd(ID_3D_TOGGLE, "3D", "3D")}};
}

// Builds the seven definitions, each with a French id, an English id, an accelerator table and its
// top-level menus from left to right.
std::vector<MenuDefinition> BuildMenus()
{
    // The four chart menus differ in two points: `regional` inserts the Chart menu after Display,
    // and `theory` puts Theory in the place of Data. The global menus thus have nine top-level
    // entries and the regional ones ten.
    const auto chartMenus = [](bool regional, bool theory) {
        std::vector<TopMenu> menus{VantrelMenu(), DisplayMenu()};
        if (regional)
            menus.push_back(ChartMenu());
        menus.push_back(BaseMenu());
        menus.push_back(theory ? TheoryMenu() : DataMenu());
        // The elements of a braced list are const and cannot be moved from, so the loop takes each
        // by value and moves that copy.
        for (TopMenu m : {ParityMenu(), SelectMenu(), ChainsMenu(), OptionsMenu(), HelpMenu()})
            menus.push_back(std::move(m));
        return menus;
    };
    std::vector<MenuDefinition> all;
    all.push_back({kMenuGlobalFr, kMenuGlobalEn, kAccelCharts, chartMenus(false, false)});
    all.push_back({kMenuRegionalFr, kMenuRegionalEn, kAccelCharts, chartMenus(true, false)});
    all.push_back({kMenuGlobalTheoryFr, kMenuGlobalTheoryEn, kAccelCharts, chartMenus(false, true)});
    all.push_back(
        {kMenuRegionalTheoryFr, kMenuRegionalTheoryEn, kAccelCharts, chartMenus(true, true)});
    // The page shares the chart accelerators, whereas the chain below needs its own table because
    // + and - there change the number of decay modes shown instead of the zoom.
    all.push_back({kMenuPageFr, kMenuPageEn, kAccelCharts,
                   {VantrelMenu(), TopMenu{"Ta&mrix", "Ta&mrix", TamrixEntries()}, PageChartMenu()}});
    all.push_back({kMenuChainFr, kMenuChainEn, kAccelChain,
                   {VantrelMenu(),
                    TopMenu{"&Modes de Décroissance", "&Decay Modes",
                            {Cmd(ID_CHAIN_MORE, "&Plus\t+", "&More\t+"),
                             Cmd(ID_CHAIN_LESS, "&Moins\t-", "&Less\t-")}},
                    PageChartMenu()}});
    all.push_back(
        {kMenu3DFr, kMenu3DEn, kAccel3D, {Vantrel3DMenu(), Display3DMenu(), Data3DMenu(), Help3DMenu()}});
    return all;
}

// Walks depth first, so the ids come out in the order in which the entries appear. In the Help
// menu the three Tamrix commands land between Web Site and About. Results are appended, which lets
// MenuCommands gather several top-level menus in one vector.
void CollectCommands(const std::vector<MenuEntry>& entries, std::vector<int>& out)
{
    for (const MenuEntry& e : entries) {
        if (e.kind == MenuEntryKind::Submenu)
            CollectCommands(e.children, out);
        else if (e.kind != MenuEntryKind::Separator)
            out.push_back(e.id);
    }
}

// --- toolbars ---

struct ToolBarDefinition {
    int id;
    // Command ids from left to right. The 0 entries between groups name no command and have no
    // tool tip.
    std::vector<int> buttons;
};

// Built on the first call and kept until the program ends, so the pointers that ToolBarButtons
// gives out stay valid. The vectors must not be changed after that.
const std::vector<ToolBarDefinition>& ToolBars()
{
    static const std::vector<ToolBarDefinition> bars{
        {kToolBarGlobal, {178, 179, 182, 186, 190, 0, 57664, 57607, 157, 0, 285}},
        {kToolBarGlobalTheory, {178, 179, 182, 186, 190, 0, 271, 272, 0, 57664, 57607, 157}},
        {kToolBarRegional, {166, 167, 0, 179, 186, 190, 0, 57664, 57607, 157, 0, 285}},
        {kToolBarRegionalTheory, {166, 167, 0, 179, 186, 190, 0, 271, 272, 0, 57664, 57607, 157}},
        {kToolBarPage, {219, 255, 218, 0, 57607, 157}},
        {kToolBarChain, {203, 204, 0, 57607, 157}},
        {kToolBar3D, {297, 292, 0, 305, 157}},
    };
    return bars;
}

// The views refer to string literals, so a text handed out by ToolTipText needs no owner.
struct ToolTip {
    int id;
    std::string_view french;
    std::string_view english;
};

// Searched from the top by id; the ascending order is for the reader, and the lookup does not rely
// on it.
constexpr ToolTip kToolTips[] = {
    {157, "Aide (F1)", "Help (F1)"},
    {166, "Augmenter le niveau de zoom (+)", "Increase zoom level (+)"},
    {167, "Diminuer le niveau de zoom (-)", "Decrease zoom level (-)"},
    {178, "Afficher/masquer le quadrillage de la carte", "Display/mask chart grid"},
    {179, "Afficher/masquer les lignes des nombres magiques", "Display/mask magic number lines"},
    {182, "Afficher/masquer les points représentant les noyaux", "Display/mask dots on nuclides"},
    {186, "Afficher/masquer la légende (L)", "Display/mask the legend (L)"},
    {190, "Passer au type d'affichage des parités suivant (P)",
     "Switch to the next parity display mode (P)"},
    {203, "Afficher la décroissance suivante (+)", "Display next decay chain (+)"},
    {204, "Cacher la dernière décroissance suivante (-)", "Hide last decay chain (-)"},
    {218, "Aide relative à Tamrix (H)", "Help about Tamrix (H)"},
    {219, "Références et Commentaires (R)", "References and Comments (R)"},
    {255, "Informations sur Tamrix (I)", "Information about Tamrix (I)"},
    {271, "Changer l'échelle de la légende", "Change legend scale"},
    {272, "Changer les théories à comparer", "Change theories to compare"},
    {292, "Montrer/Cacher les symboles", "Show/Hide Symbols"},
    {297, "Montrer/Cacher le réticule (R)", "Show/Hide reticule (R)"},
    {305, "Montrer les contrôles", "Show controls"},
    {57607, "Imprimer (Ctrl+P)", "Print (Ctrl+P)"},
    {57664, "À propos de Vantrel (A)", "About Vantrel (A)"},
};

// --- accelerators ---

Accelerator Key(char letter, int command) { return {ShortcutKey::Letter, letter, false, command}; }
// Ctrl is part of the entry, so F and Ctrl+F can stand in one table with different commands.
Accelerator CtrlKey(char letter, int command) { return {ShortcutKey::Letter, letter, true, command}; }
// Stands for a typed character, whichever key produces it; CommandForCharacter looks these up.
Accelerator Char(char ch, int command) { return {ShortcutKey::Character, ch, false, command}; }
// The key alone identifies these entries, so the character stays 0 and ShortcutText does not read
// it.
Accelerator Special(ShortcutKey key, int command) { return {key, 0, false, command}; }

// One table serves both languages of the menus that name it.
struct AcceleratorDefinition {
    int id;
    std::vector<Accelerator> entries;
};

// Plus and minus appear in the chart table both as numeric-pad keys and as characters, because
// CommandForNumpad and CommandForCharacter each look at their own kind. Removing one form would
// leave that way of typing without effect.
const std::vector<AcceleratorDefinition>& Accelerators()
{
    static const std::vector<AcceleratorDefinition> tables{
        {kAccelCharts,
         {Key('L', ID_LEGEND), Special(ShortcutKey::NumpadMinus, ID_ZOOM_OUT),
          Special(ShortcutKey::NumpadPlus, ID_ZOOM_IN), Char('-', ID_ZOOM_OUT), Char('+', ID_ZOOM_IN),
          Key('G', ID_GLOBAL_CHART), Key('A', ID_APP_ABOUT), Key('N', ID_APP_ABOUT), Key('Q', ID_APP_EXIT),
          Key('D', ID_DATA_SELECT), Key('C', ID_SCREEN_CAPTURE), CtrlKey('P', ID_FILE_PRINT),
          Key('F', ID_CHAIN_CURRENT), Key('Y', ID_CHAIN_CURRENT), CtrlKey('F', ID_CHAIN_STANDARD),
          CtrlKey('Y', ID_CHAIN_STANDARD), Key('H', ID_HELP_BASE), Key('R', ID_REF_COMM),
          Key('I', ID_INFO_BASE), Key('P', ID_NEXT_PARITY), Key('S', ID_SELECT_STANDARD),
          Special(ShortcutKey::F1, ID_HELP_MANUAL)}},
        {kAccelChain,
         {Key('L', ID_LEGEND), Key('G', ID_GLOBAL_CHART), Key('Q', ID_APP_EXIT),
          Key('C', ID_SCREEN_CAPTURE), CtrlKey('P', ID_FILE_PRINT),
          Special(ShortcutKey::NumpadMinus, ID_CHAIN_LESS), Char('+', ID_CHAIN_MORE),
          Special(ShortcutKey::F1, ID_HELP_MANUAL)}},
        {kAccel3D,
         {Special(ShortcutKey::F1, ID_HELP_MANUAL), Char('.', ID_3D_BOXES),
          Char('*', ID_3D_SYMBOLS), Key('R', ID_3D_RETICLE),
          Special(ShortcutKey::Escape, ID_3D_TOGGLE), Key('C', ID_SCREEN_CAPTURE)}},
    };
    return tables;
}

}  // namespace

// --- menus ---

const std::vector<MenuDefinition>& AllMenus()
{
    // Built once, on first use; FindMenu returns pointers into this vector, which therefore must
    // never be changed.
    static const std::vector<MenuDefinition> menus = BuildMenus();
    return menus;
}

// Either language's id leads to the same definition. A caller that needs the language must compare
// the id with englishId, as IsEnglishMenu and MenuTitles do.
const MenuDefinition* FindMenu(int menuId)
{
    for (const MenuDefinition& m : AllMenus())
        if (m.frenchId == menuId || m.englishId == menuId)
            return &m;
    return nullptr;
}

std::optional<bool> IsEnglishMenu(int menuId)
{
    const MenuDefinition* m = FindMenu(menuId);
    // An unknown id gives nothing instead of false, which would read as a French menu.
    if (!m)
        return std::nullopt;
    return m->englishId == menuId;
}

std::vector<std::string> MenuTitles(int menuId)
{
    std::vector<std::string> titles;
    const MenuDefinition* m = FindMenu(menuId);
    // An unknown id gives an empty list.
    if (!m)
        return titles;
    const bool english = m->englishId == menuId;
    for (const TopMenu& top : m->menus)
        titles.push_back(top.Title(english));
    return titles;
}

// Submenus are flattened and separators left out; an unknown id gives an empty list.
std::vector<int> MenuCommands(int menuId)
{
    std::vector<int> ids;
    if (const MenuDefinition* m = FindMenu(menuId))
        for (const TopMenu& top : m->menus)
            CollectCommands(top.entries, ids);
    return ids;
}

// --- toolbars ---

const std::vector<int>* ToolBarButtons(int toolbarId)
{
    // Null for an unknown id; otherwise a pointer into the static table, which the caller must not
    // free.
    for (const ToolBarDefinition& bar : ToolBars())
        if (bar.id == toolbarId)
            return &bar.buttons;
    return nullptr;
}

// Holds the switches that have a toolbar button. ID_3D_BOXES is a check entry in the menu too, but
// no toolbar carries it, so it is absent here.
bool IsCheckTool(int commandId)
{
    switch (commandId) {
    case ID_GRID:
    case ID_MAGIC:
    case ID_DOTS:
    case ID_LEGEND:
    case ID_3D_SYMBOLS:
    case ID_3D_RETICLE:
        return true;
    default:
        return false;
    }
}

std::optional<std::string_view> ToolTipText(int commandId, bool english)
{
    for (const ToolTip& tip : kToolTips)
        if (tip.id == commandId)
            return english ? tip.english : tip.french;
    return std::nullopt;
}

// Takes no language: the five parity prompts exist in French alone, and any other command gives
// nothing.
std::optional<std::string_view> MenuPrompt(int commandId)
{
    switch (commandId) {
    case ID_PARITY_ALL: return "Colorer tous les noyaux de la carte";
    case ID_PARITY_EVEN_EVEN:
        return "Colorer seulement les noyaux dont les nombres de protons et de neutrons sont pairs";
    case ID_PARITY_EVEN_ODD:
        return "Colorer seulement les noyaux dont le nombre de protons est pair et le nombre de "
               "neutrons est impair";
    case ID_PARITY_ODD_EVEN:
        return "Colorer seulement les noyaux dont le nombre de protons est impair et le nombre de "
               "neutrons est pair";
    case ID_PARITY_ODD_ODD:
        return "Colorer seulement les noyaux dont les nombres de protons et de neutrons sont impairs";
    default: return std::nullopt;
    }
}

// --- accelerators ---

const std::vector<Accelerator>* AcceleratorTable(int tableId)
{
    // Null for an unknown id, which the lookups below treat as a table without entries.
    for (const AcceleratorDefinition& table : Accelerators())
        if (table.id == tableId)
            return &table.entries;
    return nullptr;
}

// Divides the shortcuts into two groups: letters, F1 and Escape here, characters and numeric-pad
// keys in the view's lookups. The two hint functions use this test in opposite senses, so a
// shortcut is reported by one of them and not by both. A new key kind counts as a view key until
// it is added here.
bool IsFrameAccelerator(const Accelerator& accel)
{
    return accel.key == ShortcutKey::Letter || accel.key == ShortcutKey::F1 ||
           accel.key == ShortcutKey::Escape;
}

// Letter entries never match, even for the same character: 'L' gives nothing, because its entry is
// of the kind Letter.
std::optional<int> CommandForCharacter(int tableId, char ch)
{
    if (const std::vector<Accelerator>* table = AcceleratorTable(tableId))
        for (const Accelerator& a : *table)
            if (a.key == ShortcutKey::Character && a.ch == ch)
                return a.command;
    return std::nullopt;
}

std::optional<int> CommandForNumpad(int tableId, ShortcutKey key)
{
    // Letter and Character entries share their key kind with others of the same table, so without
    // this test such a key would return the first of them, whatever its letter.
    if (key != ShortcutKey::NumpadMinus && key != ShortcutKey::NumpadPlus)
        return std::nullopt;
    if (const std::vector<Accelerator>* table = AcceleratorTable(tableId))
        for (const Accelerator& a : *table)
            if (a.key == key)
                return a.command;
    return std::nullopt;
}

// The result must equal the hints in the menu texts exactly, since both hint functions compare the
// strings as they are.
std::string ShortcutText(const Accelerator& accel)
{
    switch (accel.key) {
    case ShortcutKey::Letter:
        // The parentheses are needed because + binds tighter than ?:. With them, P with Ctrl gives
        // "Ctrl+P"; without them the letter would be lost.
        return (accel.ctrl ? "Ctrl+" : "") + std::string(1, accel.ch);
    case ShortcutKey::F1:
        return "F1";
    case ShortcutKey::Escape:
        return "Esc";
    case ShortcutKey::NumpadMinus:
        return "-";
    case ShortcutKey::NumpadPlus:
        return "+";
    case ShortcutKey::Character:
        return std::string(1, accel.ch);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// Keeps the hint when the frame handles that key for this command, else returns the text before
// the tab. With the chart table "&Legend\tL" stays whole and "Zoom +\t+" becomes "Zoom +".
std::string VisibleMenuText(const std::string& text, int command, int tableId)
{
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos)
        return text;
    const std::string hint = text.substr(tab + 1);
    // The page's and the chain's "Global Chart" (266) goes where the table's G (189) goes.
    const auto sameTarget = [command](int other) {
        return other == command || (command == ID_GLOBAL_CHART_PAGE && other == ID_GLOBAL_CHART);
    };
    // Command, key group and hint must all agree in one entry. A command can have several
    // shortcuts, as the current chain has F and Y, so the search goes on until the hint itself
    // matches.
    if (const std::vector<Accelerator>* table = AcceleratorTable(tableId))
        for (const Accelerator& a : *table)
            if (sameTarget(a.command) && IsFrameAccelerator(a) && ShortcutText(a) == hint)
                return text;
    return text.substr(0, tab);
}

// The counterpart of VisibleMenuText for keys that the frame does not handle; 0 means that there
// is no such hint.
char ViewShortcutHint(const std::string& text, int command, int tableId)
{
    const std::size_t tab = text.find('\t');
    // The size test admits exactly one character after the tab: "Zoom +\t+" passes, while a hint
    // such as "Ctrl+P" gives 0 at once.
    if (tab == std::string::npos || text.size() != tab + 2)
        return 0;
    const std::string hint = text.substr(tab + 1);
    // For zoom in, the numeric-pad entry and the character entry both read "+", and whichever
    // comes first gives the same answer.
    if (const std::vector<Accelerator>* table = AcceleratorTable(tableId))
        for (const Accelerator& a : *table)
            if (a.command == command && !IsFrameAccelerator(a) && ShortcutText(a) == hint)
                return hint[0];
    return 0;
}

// --- states ---

MenuState MenuStateFor(int chartKind, int base, bool is3D)
{
    // Tested first, since chart kind and base keep their 2D values during 3D. The false is the
    // toolbar's enabled flag.
    if (is3D)
        return {kMenu3DFr, kMenu3DEn, kToolBar3D, false, kAccel3D};
    // The base matters for the two charts only; the page and the chain have one menu for all
    // bases.
    const bool theory = base == kTheoreticalBase;
    switch (chartKind) {
    case kRegionalChart:
        return theory ? MenuState{kMenuRegionalTheoryFr, kMenuRegionalTheoryEn,
                                  kToolBarRegionalTheory, true, kAccelCharts}
                      : MenuState{kMenuRegionalFr, kMenuRegionalEn, kToolBarRegional, true,
                                  kAccelCharts};
    case kInformationPage:
        return {kMenuPageFr, kMenuPageEn, kToolBarPage, true, kAccelCharts};
    case kDecayChain:
        return {kMenuChainFr, kMenuChainEn, kToolBarChain, true, kAccelChain};
    // The global chart, and also any kind not named above, so that a menu is found in every case.
    default:
        return theory ? MenuState{kMenuGlobalTheoryFr, kMenuGlobalTheoryEn, kToolBarGlobalTheory,
                                  true, kAccelCharts}
                      : MenuState{kMenuGlobalFr, kMenuGlobalEn, kToolBarGlobal, true, kAccelCharts};
    }
}

std::optional<MenuState> MenuStateOnActivate(int chartKind, int base, bool is3D)
{
    // The global chart, 3D and the regional chart on the theoretical base get their state again.
    // The page, the chain and the regional chart on another base give nothing, which leaves the
    // menu as it is.
    if (is3D || chartKind == kGlobalChart ||
        (chartKind == kRegionalChart && base == kTheoreticalBase))
        return MenuStateFor(chartKind, base, is3D);
    return std::nullopt;
}

}  // namespace vtr
