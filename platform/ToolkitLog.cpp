/*
 * Swaps wx's active log target for a stream writer.
 */
#include "platform/ToolkitLog.h"

#include <wx/log.h>

namespace vtr {

std::unique_ptr<wxLog> InstallToolkitLog(std::FILE* out)
{
    // wx does not delete the replaced target, so the caller owns it.
    return std::unique_ptr<wxLog>(wxLog::SetActiveTarget(new wxLogStderr(out)));
}

}  // namespace vtr
