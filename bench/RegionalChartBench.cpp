// Paint times of the regional chart around iron-56 on the sample installation, at the three
// width classes that write texts (47-73: symbol, 74-170: value line, 171 and more: lines), on the
// recording canvas (files, layout and text building) and on a wx memory bitmap with the view's
// text cache (real drawing, when a display is there: run under xvfb-run -a).
//
// The sample installation is the build folder's bin/ (built by the sample data tool); another
// folder can be given in VANTREL_SAMPLE_FOLDER.
#include "chart/RegionalChart.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/RecordingDesktop.h"
#include "view/ViewState.h"

#ifdef VANTREL_BENCH_WITH_WX
#include "platform/WxCanvas.h"
#include "platform/WxCanvasCache.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>
#endif

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

std::filesystem::path SampleFolder()
{
    if (const char* env = std::getenv("VANTREL_SAMPLE_FOLDER"))
        return env;
#ifdef VANTREL_SAMPLE_FOLDER
    return VANTREL_SAMPLE_FOLDER;
#else
    return {};
#endif
}

std::unique_ptr<vtr::ViewState> IronView(int cellWidth)
{
    auto view = std::make_unique<vtr::ViewState>(SampleFolder());
    view->m_nChartKind = 1;
    view->m_pNuclide = vtr::NuclideId{26, 30};
    view->m_nCellWidth = cellWidth;
    view->m_nCellHeight = cellWidth;
    view->m_nNuclideClass = view->CurrentNuclideClass();
    return view;
}

bool SampleReady(benchmark::State& state)
{
    if (std::filesystem::exists(SampleFolder() / "TamrixW" / "col2w.if1"))
        return true;
    state.SkipWithError("no sample installation: build vantrel_sample_installation or set VANTREL_SAMPLE_FOLDER");
    return false;
}

void BM_RegionalChartRecording(benchmark::State& state)
{
    if (!SampleReady(state))
        return;
    auto view = IronView(static_cast<int>(state.range(0)));
    vtr::RecordingDesktop desktop;
    for (auto _ : state) {
        vtr::RecordingCanvas canvas(vtr::Size{1280, 900});
        benchmark::DoNotOptimize(vtr::DrawRegionalChart(canvas, *view, desktop));
    }
    state.counters["states"] = view->m_nDisplayed;
}
BENCHMARK(BM_RegionalChartRecording)->Arg(48)->Arg(100)->Arg(171)->Unit(benchmark::kMillisecond);

#ifdef VANTREL_BENCH_WITH_WX
bool g_haveDisplay = false;

void BM_RegionalChartBitmap(benchmark::State& state)
{
    if (!g_haveDisplay) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    if (!SampleReady(state))
        return;
    auto view = IronView(static_cast<int>(state.range(0)));
    vtr::RecordingDesktop desktop;
    wxBitmap bitmap(1280, 900, 24);
    // The view's kept fonts and text pictures: each paint after the first measures nothing.
    vtr::WxCanvasCache texts;
    for (auto _ : state) {
        wxMemoryDC dc(bitmap);
        vtr::WxCanvas canvas(dc, &texts);
        benchmark::DoNotOptimize(vtr::DrawRegionalChart(canvas, *view, desktop));
    }
    state.counters["states"] = view->m_nDisplayed;
    state.counters["textMiB"] = static_cast<double>(texts.TextPictureBytes()) / (1 << 20);
}
BENCHMARK(BM_RegionalChartBitmap)->Arg(48)->Arg(100)->Arg(171)->Unit(benchmark::kMillisecond);

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};
#endif

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
#ifdef VANTREL_BENCH_WITH_WX
    std::unique_ptr<wxInitializer> wx;
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
        wxApp::SetInstance(new BenchApp);
        wx = std::make_unique<wxInitializer>(argc, argv);
        g_haveDisplay = wx->IsOk();
    }
#endif
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
