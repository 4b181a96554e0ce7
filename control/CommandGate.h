#pragma once
// The one gate of every command: a command whose menu entry is disabled never runs, whichever
// way it arrives (menu, toolbar, accelerator, key handler). The update-UI handlers and the
// dispatch both ask here.

namespace vtr {

class ViewState;

// hasHandler: whether the program binds the command (an entry without a handler is disabled).
bool IsCommandEnabled(const ViewState& state, int id, bool hasHandler);

}  // namespace vtr
