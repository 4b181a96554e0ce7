#pragma once
// config.cfg and the view's state: the record written on closing, and the replay at start.

#include "data/ConfigFile.h"
#include "view/AppLanguage.h"
#include "view/ViewState.h"

#include <functional>

namespace vtr {

// The settings of the view as they are saved.
ConfigRecord ConfigFromState(const ViewState& state);

// The commands the replay runs for settings that need a choice of the user. Each returns
// false when cancelled; an empty one counts as cancelled.
struct ReplayCommands {
    std::function<bool()> complementaryColouring;
    std::function<bool()> driplines;
    std::function<bool()> theoreticalBase;
    std::function<bool()> personalBase;
};

// Takes the record's values into the view (and the language into the application), then
// replays in order: display mode (14 through its command, decay mode when cancelled),
// driplines (off when cancelled), theoretical base (evaluated base when cancelled), personal
// base (evaluated base when cancelled). m_bRestoring is set while it runs.
void ReplaySettings(ViewState& state, AppLanguage& app, const ConfigRecord& record,
                    const ReplayCommands& commands);

}  // namespace vtr
