#pragma once
// The common frame of the sample tools' main(): whatever the tool's body lets escape (a library
// exception, an allocation failure) is reported on stderr under the tool's name and ends the tool
// with status 1, as its own errors do, instead of aborting it.

namespace vtr::sample {

int RunSampleTool(const char* tool, int (*body)(int argc, char** argv), int argc, char** argv);

}  // namespace vtr::sample
