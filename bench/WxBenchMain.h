#pragma once
// The main of the benchmarks that paint through wx: a GUI application object, so that wx
// initialises GTK for the bitmaps and fonts, then the benchmarks. They need a display: run
// them under xvfb-run -a.

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

namespace vtr::bench {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// `beforeCleanUp`, when given, runs after the benchmarks while wx is still initialised (to close
// the windows they opened).
inline int RunWxBenchmarks(int argc, char** argv, void (*beforeCleanUp)() = nullptr)
{
    benchmark::Initialize(&argc, argv);
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fprintf(stderr, "The paint benchmarks need a display: run under xvfb-run -a\n");
        return 1;
    }
    wxApp::SetInstance(new BenchApp);
    wxInitializer init(argc, argv);
    if (!init.IsOk()) {
        std::fprintf(stderr, "wxWidgets failed to initialise\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    if (beforeCleanUp != nullptr)
        beforeCleanUp();
    benchmark::Shutdown();
    return 0;
}

}  // namespace vtr::bench
