#include "app/CommandGate.h"

#include "app/state/CommandIds.h"
#include "app/state/ViewState.h"

namespace vtr {

bool IsCommandEnabled(const ViewState& state, int id)
{
    (void)state;
    switch (id) {
    // Entries without a handler are shown disabled.
    case ID_LEXICAL:
    case ID_UNUSED_162:
    case ID_UNUSED_163:
    case ID_3D_CONTROLS:
        return false;
    default:
        return true;
    }
}

}  // namespace vtr
