// Every menu entry, toolbar button and accelerator of every state (chart kind, data base, 3D),
// through the real view's command gate: nothing is disabled for want of code. The entries that
// are disabled are listed with the rule that disables them, and no other entry may be.
#include "tests/wiring/WiringFixture.h"

#include "control/MenuTables.h"
#include "view/CommandIds.h"

#include <functional>
#include <iostream>
#include <map>
#include <set>

namespace vtr::test {

namespace {

// Puts one open view through all 64 combinations of 3D flag, data base, chart kind and language by
// writing its state fields directly. For each it gathers the commands offered by that state's
// menu, toolbar and accelerators, then compares the view's gate with a table of predicates over
// the same state. The comparison works both ways: a command disabled without a matching rule
// fails, and so does one left enabled although its rule applies. Disabled commands are gathered
// along the way and printed at the end.
struct DisablingRule {
    const char* rule;
    std::function<bool(const ViewState&)> disables;
};

// The rules that grey an entry, by command.
const std::map<int, DisablingRule>& DisablingRules()
{
    // Built on the first call and returned by reference, so find() and end() from separate calls
    // in the test refer to the same map and may be compared.
    static const std::map<int, DisablingRule> rules = {
        {ID_LEXICAL, {"no handler in the design (lexical entry)", [](const ViewState&) { return true; }}},
        {ID_UNUSED_162, {"no handler in the design (tutorial)", [](const ViewState&) { return true; }}},
        {ID_UNUSED_163, {"no handler in the design (web site)", [](const ViewState&) { return true; }}},
        {ID_3D_CONTROLS, {"no handler in the design (3D controls help)", [](const ViewState&) { return true; }}},
        {ID_GLOBAL_CHART, {"already in the global chart", [](const ViewState& s) { return s.m_nChartKind == kGlobalChart; }}},
        {ID_CHAIN_CURRENT, {"only from the regional chart", [](const ViewState& s) { return s.m_nChartKind != kRegionalChart; }}},
        {ID_DRIPLINES_CHANGE, {"only while driplines are shown", [](const ViewState& s) { return !s.m_bShowDriplines; }}},
        {ID_SHAPE_CHANGE, {"only while the shape is shown", [](const ViewState& s) { return !s.m_bShowShape; }}},
        {ID_DATA_SELECT, {"not in the theoretical base", [](const ViewState& s) { return s.m_nBase == kTheoreticalBase; }}},
        {ID_LANGUAGE_FRENCH, {"only in the 2D global and regional charts",
                              [](const ViewState& s) {
                                  // Either part is enough: 3D disables it even with the global
                                  // kind, and in 2D the decay chain differs from both permitted
                                  // kinds. A 2D regional chart gives false.
                                  return s.m_b3D || (s.m_nChartKind != kGlobalChart && s.m_nChartKind != kRegionalChart);
                              }}},
        {ID_LANGUAGE_ENGLISH, {"only in the 2D global and regional charts",
                               [](const ViewState& s) {
                                   // The language in force plays no part, so in a 2D global chart
                                   // both language commands are expected enabled, even the current
                                   // one.
                                   return s.m_b3D || (s.m_nChartKind != kGlobalChart && s.m_nChartKind != kRegionalChart);
                               }}},
    };
    return rules;
}

class MenuCoverageTest : public WiringTest {};

}  // namespace

TEST_F(MenuCoverageTest, NoEntryIsDisabledButByItsRule)
{
    Open();
    // A set of states folds the repeats from different bases and languages into one entry.
    std::map<std::pair<int, std::string>, std::set<std::string>> listing;  // (id, rule) -> states
    for (const bool in3D : {false, true}) {
        for (const int base : {kEvaluatedBase, kEducationalBase, kTheoreticalBase, kPersonalBase}) {
            for (const int kind : {kGlobalChart, kRegionalChart, kInformationPage, kDecayChain}) {
                for (const bool english : {true, false}) {
                    // Driplines and shape flags are not varied here; their rules read whatever the
                    // view holds.
                    m_view->m_b3D = in3D;
                    m_view->m_nBase = base;
                    m_view->m_nChartKind = kind;
                    m_view->m_bEnglish = english;
                    // Writing the fields does not ask the frame to swap its menus, so the tables
                    // are looked up for the state instead of read from the window.
                    const MenuState state = MenuStateFor(kind, base, in3D);
                    const std::string where = std::string(in3D ? "3D" : "chart kind " + std::to_string(kind)) +
                                              ", base " + std::to_string(base) + (english ? ", English" : ", French");
                    SCOPED_TRACE(where);
                    // A command found in several tables is checked once per state.
                    std::set<int> commands;
                    for (const int id : MenuCommands(state.Menu(english)))
                        commands.insert(id);
                    for (const int id : *ToolBarButtons(state.toolbar))
                        if (id != kToolSeparator)
                            commands.insert(id);
                    for (const Accelerator& a : *AcceleratorTable(state.accelerators))
                        commands.insert(a.command);
                    for (const int id : commands) {
                        const bool enabled = m_view->IsCommandEnabled(id);
                        const auto rule = DisablingRules().find(id);
                        // The end() test must come first, since a command without a rule has
                        // nothing to dereference.
                        const bool expectDisabled = rule != DisablingRules().end() && rule->second.disables(*m_view);
                        EXPECT_EQ(enabled, !expectDisabled) << "command " << id;
                        // Records what the gate did, even where the expectation above failed.
                        if (!enabled)
                            listing[{id, rule != DisablingRules().end() ? rule->second.rule : "NO RULE"}].insert(
                                in3D ? "3D" : "kind " + std::to_string(kind));
                    }
                }
            }
        }
    }
    // The disabled entries and their rules, for the record.
    for (const auto& [key, states] : listing) {
        std::cout << "disabled " << key.first << ": " << key.second << " (";
        // The set is sorted without duplicates, so only the last element equals *rbegin() and goes
        // without a comma: "3D" and "kind 1" print as "3D, kind 1".
        for (const std::string& s : states)
            std::cout << s << (s == *states.rbegin() ? "" : ", ");
        std::cout << ")\n";
    }
}

}  // namespace vtr::test
