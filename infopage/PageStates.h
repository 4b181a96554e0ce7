#pragma once
// Where the records of the current nuclide's states are, for both layouts of the information
// page. The nuclide table decides whether the nuclide is there; a missing or unreadable
// pointer file leaves every offset 0 (the page then shows the ground state with empty fields)
// instead of hiding the nuclide.

#include "data/NuclideTextFile.h"

#include <optional>

namespace vtr {

class ViewState;

// Nothing when there is no current nuclide or the nuclide table does not hold it (or cannot be
// read).
std::optional<NuclideTextOffsets> FindPageStates(const ViewState& view);

// The text record at `offset`; every field empty when the text file cannot be read.
NuclideTextRecord PageRecordAt(const ViewState& view, std::uint32_t offset);

}  // namespace vtr
