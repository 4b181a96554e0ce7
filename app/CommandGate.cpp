/*
 * Decides whether a command may run by handing the question unchanged to CommandEnabledRule.
 */
#include "app/CommandGate.h"

#include "app/state/DisplayCommands.h"

namespace vtr {

bool IsCommandEnabled(const ViewState& state, int id, bool hasHandler)
{
    return CommandEnabledRule(state, id, hasHandler);
}

}  // namespace vtr
