#pragma once
// Where wx's own messages go. wx reports its failures (a URL it cannot open, an OpenGL context it
// cannot create, an image it cannot read) through wxLog, whose default target on GTK is a modal
// box in English. The program sends them to standard error instead: every box the user sees is
// the program's own, in its language.

#include <cstdio>
#include <memory>

class wxLog;

namespace vtr {

// Makes a target that writes each message as a line to `out` the process-wide log target, from
// now on; returns the target it replaced (null when none was made yet).
std::unique_ptr<wxLog> InstallToolkitLog(std::FILE* out = stderr);

}  // namespace vtr
