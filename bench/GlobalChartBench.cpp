// Paint of the global chart at 1920 x 1080 on the sample installation (the program folder, where
// this executable is built), through WxCanvas on a bitmap and through RecordingCanvas.
// Run under a display: xvfb-run -a bin/vantrel_bench_global_chart
#include "app/state/ViewState.h"
#include "chart/GlobalChart.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "platform/WxCanvas.h"
#include "platform/core/RecordingCanvas.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRepetitions = 15;

// The sample installation's folder, or empty (with the reason in `why`) when it is not built.
std::filesystem::path SampleFolder(std::string& why)
{
    const std::filesystem::path folder = vtr::ProgramFolder();
    if (!std::filesystem::exists(vtr::ResolveDataPath(folder, vtr::kNuclideTablePath))) {
        why = "no sample installation in " + folder.string() +
              " (build the vantrel_sample_installation target)";
        return {};
    }
    return folder;
}

void BM_GlobalChartPaintWxCanvas(benchmark::State& st)
{
    std::string why;
    const std::filesystem::path folder = SampleFolder(why);
    if (folder.empty()) {
        st.SkipWithError(why.c_str());
        return;
    }
    vtr::ViewState view(folder);
    wxBitmap bitmap(kWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    vtr::WxCanvas canvas(dc);
    for (auto _ : st) {
        auto count = vtr::DrawGlobalChart(canvas, view, true);
        benchmark::DoNotOptimize(count);
    }
    st.counters["nuclides"] = view.m_nDisplayed;
}

void BM_GlobalChartPaintRecording(benchmark::State& st)
{
    std::string why;
    const std::filesystem::path folder = SampleFolder(why);
    if (folder.empty()) {
        st.SkipWithError(why.c_str());
        return;
    }
    vtr::ViewState view(folder);
    vtr::RecordingCanvas canvas(vtr::Size{kWidth, kHeight});
    for (auto _ : st) {
        canvas.Clear();
        auto count = vtr::DrawGlobalChart(canvas, view, true);
        benchmark::DoNotOptimize(count);
    }
    st.counters["nuclides"] = view.m_nDisplayed;
    st.counters["ops"] = static_cast<double>(canvas.Ops().size());
}

// Hover over the global chart: nuclide lookup under the pointer plus the repaint of the caption
// strip. The mouse handling that performs it comes with the keyboard and mouse work.
void BM_GlobalChartHover(benchmark::State& st)
{
    st.SkipWithError("hover step not measured yet: it needs the view's mouse handler");
    for (auto _ : st) {
    }
}

BENCHMARK(BM_GlobalChartPaintWxCanvas)
    ->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlobalChartPaintRecording)
    ->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlobalChartHover);

// A GUI application object, so that wx initialises GTK for the bitmaps and fonts.
class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv)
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
    benchmark::Shutdown();
    return 0;
}
