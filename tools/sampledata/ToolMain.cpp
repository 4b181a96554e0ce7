/*
 * Runs a tool's body and passes its status through; an exception that escapes becomes one line on
 * stderr and status 1.
 */
#include "tools/sampledata/ToolMain.h"

#include <cstdio>
#include <exception>

namespace vtr::sample {

int RunSampleTool(const char* tool, int (*body)(int argc, char** argv), int argc, char** argv)
{
    try {
        return body(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", tool, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: stopped by an unexpected error\n", tool);
    }
    return 1;
}

}  // namespace vtr::sample
