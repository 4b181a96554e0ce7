#pragma once
// The commands that choose the data base, apply a nuclide selection (to the regional chart or
// a decay chain), change the decay chain's depth, apply the legend size and the personal
// base, and find the manual: plain functions on the view state, each returning what the window
// must do next. The dialogs they follow are run by the window; these take their results. No wx
// here.

#include "control/ComplementaryChoice.h"
#include "control/DisplayCommands.h"
#include "view/ViewTypes.h"

#include <filesystem>

namespace vtr {

class ViewState;

// Commands 131 (evaluated base) and 132 (educational base): the base, the menu of the chart
// kind with the global chart's toolbar, and the current display mode selected again (the
// complementary colouring keeps its entries and reselects its table and legend).
CommandOutcome SelectDataBase(ViewState& state, int base);

// A nuclide chosen in a selection dialog: it becomes current with the widest cells and the
// regional chart (its class looked up) or its decay chain opens, animated.
CommandOutcome ApplyNuclideSelection(ViewState& state, NuclideId nuclide, bool decayChain);

// Command 198: the decay chain of the current nuclide; cell size and generations kept.
CommandOutcome ShowCurrentDecayChain(ViewState& state);

// Commands 203 (More) and 204 (Less): one branch generation more or less, within 0..8.
CommandOutcome ChangeChainDepth(ViewState& state, int delta);

// Command 302 after its dialog's OK: the legend's height and width.
CommandOutcome ApplyLegendSize(ViewState& state, int height, int width);

// Command 133 after its chooser: a chosen personal file makes the personal base current; no
// file (cancelled) leaves the base, except during the settings replay, where it falls back to
// the evaluated base.
CommandOutcome ApplyPersonalBase(ViewState& state, const std::optional<std::filesystem::path>& file);

// Command 151 after its dialog: a chosen file (validated, with entries) becomes the
// complementary colouring (display mode 14 with its own table and legend); nothing chosen
// changes nothing, except during the settings replay, where the decay-mode colouring comes
// back.
CommandOutcome ApplyComplementaryColouring(ViewState& state, const ComplementaryChoice* choice);

// The manual of a language: IFilesW/ManuEn.chm or ManuFr.chm when the installation has it,
// else the HTML manual IFilesW/ManuEn.html or ManuFr.html; nothing when neither is there.
std::optional<std::filesystem::path> ManualPath(const std::filesystem::path& programFolder, bool english);

}  // namespace vtr
