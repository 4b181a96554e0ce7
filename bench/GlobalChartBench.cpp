// Paint of the global chart and the hover step at 1920 x 1080 on the sample installation (the program folder, where
// this executable is built), through WxCanvas on a bitmap and through RecordingCanvas.
// Run under a display: xvfb-run -a bin/vantrel_bench_global_chart
#include "chart/GlobalChart.h"
#include "chart/GlobalChartGeometry.h"
#include "control/MouseInput.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "platform/WxCanvas.h"
#include "platform/core/RecordingCanvas.h"
#include "view/ViewState.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRepetitions = 15;

// The view on the sample installation, or nothing (the benchmark skipped with the reason) when
// the installation is not built.
std::unique_ptr<vtr::ViewState> SampleView(benchmark::State& st)
{
    const std::filesystem::path folder = vtr::ProgramFolder();
    if (!std::filesystem::exists(vtr::ResolveDataPath(folder, vtr::kNuclideTablePath))) {
        const std::string why = "no sample installation in " + folder.string() +
                                " (build the vantrel_sample_installation target)";
        st.SkipWithError(why.c_str());
        return nullptr;
    }
    return std::make_unique<vtr::ViewState>(folder);
}

void BM_GlobalChartPaintWxCanvas(benchmark::State& st)
{
    const auto sample = SampleView(st);
    if (!sample)
        return;
    vtr::ViewState& view = *sample;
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
    const auto sample = SampleView(st);
    if (!sample)
        return;
    vtr::ViewState& view = *sample;
    vtr::RecordingCanvas canvas(vtr::Size{kWidth, kHeight});
    for (auto _ : st) {
        canvas.Clear();
        auto count = vtr::DrawGlobalChart(canvas, view, true);
        benchmark::DoNotOptimize(count);
    }
    st.counters["nuclides"] = view.m_nDisplayed;
    st.counters["ops"] = static_cast<double>(canvas.Ops().size());
}

// Hover over the global chart, as the view does it: the nuclide under the pointer is looked up
// (HandleMouseMove reads the nuclide table), the back buffer is rendered whole (cells included,
// so the picture is never without them), and only the caption strip above the legend is copied
// to the window. The pointer alternates between two nuclides so every step changes the caption.
void BM_GlobalChartHover(benchmark::State& st)
{
    const auto sample = SampleView(st);
    if (!sample)
        return;
    vtr::ViewState& view = *sample;
    wxBitmap backBuffer(kWidth, kHeight, 24);
    wxBitmap window(kWidth, kHeight, 24);
    wxMemoryDC back(backBuffer);
    wxMemoryDC shown(window);
    vtr::WxCanvas canvas(back);
    const vtr::Size client{kWidth, kHeight};
    vtr::DrawGlobalChart(canvas, view, true);  // the first full paint: cell size, no redraw due
    const vtr::Point points[2] = {
        {30 * view.m_nCellWidth + 1, (120 - 26) * view.m_nCellHeight + 1},   // iron-56
        {126 * view.m_nCellWidth + 1, (120 - 82) * view.m_nCellHeight + 1},  // lead-208
    };
    int k = 0;
    for (auto _ : st) {
        const vtr::InputOutcome out = vtr::HandleMouseMove(view, points[k], client);
        k = 1 - k;
        auto count = vtr::DrawGlobalChart(canvas, view, true);
        benchmark::DoNotOptimize(count);
        if (out.redrawArea) {
            const vtr::Rect& r = *out.redrawArea;
            shown.Blit(r.left, r.top, r.Width(), r.Height(), &back, r.left, r.top);
        }
    }
    if (!view.m_pNuclide)
        st.SkipWithError("the hovered points hold no nuclide");
}

// The lookup alone: the nuclide under the pointer found in the nuclide table.
void BM_GlobalChartHoverLookup(benchmark::State& st)
{
    const auto sample = SampleView(st);
    if (!sample)
        return;
    vtr::ViewState& view = *sample;
    view.m_bRedraw = false;
    const vtr::Size client{kWidth, kHeight};
    const vtr::GlobalChartGeometry g = vtr::GlobalChartGeometry::ForSurface(client);
    view.m_nCellWidth = g.CellWidth();
    view.m_nCellHeight = g.CellHeight();
    const vtr::Point points[2] = {
        {30 * g.CellWidth() + 1, (120 - 26) * g.CellHeight() + 1},
        {126 * g.CellWidth() + 1, (120 - 82) * g.CellHeight() + 1},
    };
    int k = 0;
    for (auto _ : st) {
        const vtr::InputOutcome out = vtr::HandleMouseMove(view, points[k], client);
        k = 1 - k;
        benchmark::DoNotOptimize(out);
    }
}

BENCHMARK(BM_GlobalChartPaintWxCanvas)
    ->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlobalChartPaintRecording)
    ->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlobalChartHover)
    ->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlobalChartHoverLookup)
    ->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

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
