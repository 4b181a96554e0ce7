#pragma once
// The one gate of every command: a command whose menu entry is disabled never runs, whichever
// way it arrives (menu, toolbar, accelerator). The update-UI handlers and the dispatch both ask
// here.

namespace vtr {

class ViewState;

bool IsCommandEnabled(const ViewState& state, int id);

}  // namespace vtr
