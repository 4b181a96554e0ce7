/*
 * Decides whether a command may run by passing the question to CommandEnabledRule.
 */
#include "control/CommandGate.h"

#include "control/DisplayCommands.h"

namespace vtr {

bool IsCommandEnabled(const ViewState& state, int id, bool hasHandler)
{
    return CommandEnabledRule(state, id, hasHandler);
}

}  // namespace vtr
