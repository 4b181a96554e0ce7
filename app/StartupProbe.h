#pragma once
// The start-up benchmark's signal (bench/startup.sh). When the environment variable
// VANTREL_FIRST_PAINT_FILE names a file, the moment the main window's first paint has reached the
// display is written to it once, in microseconds since the epoch; without it nothing happens.

class wxWindow;

namespace vtr {

inline constexpr const char* kFirstPaintFileVariable = "VANTREL_FIRST_PAINT_FILE";

// Called at the end of each paint of the chart view that drew a picture; acts on the first one
// made while the variable is set, once in the process.
void NoteFirstPaintDone(wxWindow& view);

}  // namespace vtr
