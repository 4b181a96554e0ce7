// Paint of the global chart and the hover step at 1920 x 1080 on the sample installation (the
// program folder, where this executable is built), as the view paints them: through WxCanvas on
// a bitmap with the view's kept pictures (text cache and the chart's layer), and through
// RecordingCanvas.
// Run under a display: xvfb-run -a bin/vantrel_bench_global_chart
#include "chart/GlobalChart.h"
#include "chart/GlobalChartCache.h"
#include "chart/GlobalChartGeometry.h"
#include "control/MouseInput.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "platform/WxCanvas.h"
#include "platform/WxCanvasCache.h"
#include "platform/core/RecordingCanvas.h"
#include "view/ViewState.h"

#include "bench/WxBenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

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

// The view's back buffer and what its paints keep: text pictures and the chart's layer.
struct ViewPaints {
    wxBitmap backBuffer{kWidth, kHeight};
    vtr::WxCanvasCache texts;
    vtr::GlobalChartCache chart;

    // One whole paint: the background, then the chart from its kept picture (drawn again only
    // when the state changed).
    std::string Paint(vtr::ViewState& view)
    {
        wxMemoryDC dc(backBuffer);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(0, 0, kWidth, kHeight);
        vtr::WxCanvas canvas(dc, vtr::Size{kWidth, kHeight}, &texts);
        return chart.Paint(canvas, view, true);
    }
};

void BM_GlobalChartPaintWxCanvas(benchmark::State& st)
{
    const auto sample = SampleView(st);
    if (!sample)
        return;
    vtr::ViewState& view = *sample;
    ViewPaints paints;
    paints.Paint(view);  // the first paint draws the layer
    for (auto _ : st) {
        auto count = paints.Paint(view);
        benchmark::DoNotOptimize(count);
    }
    st.counters["nuclides"] = view.m_nDisplayed;
    st.counters["cacheMiB"] =
        static_cast<double>(paints.chart.MemoryBytes() + paints.texts.TextPictureBytes()) / (1 << 20);
}

// The first paint after a view change: the layer drawn again. The parity filter alternates
// between all and even-even, so every paint finds its kept picture out of date.
void BM_GlobalChartFirstPaint(benchmark::State& st)
{
    const auto sample = SampleView(st);
    if (!sample)
        return;
    vtr::ViewState& view = *sample;
    ViewPaints paints;
    paints.Paint(view);
    view.m_nParity = 1;
    paints.Paint(view);  // both legends' texts measured once
    for (auto _ : st) {
        view.m_nParity = 1 - view.m_nParity;
        auto count = paints.Paint(view);
        benchmark::DoNotOptimize(count);
    }
    st.counters["layerDrawings"] = paints.chart.LayerDrawings();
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
// (HandleMouseMove reads the nuclide table), the caption strip that the move damaged is painted
// into the shown picture from the kept layer with the new caption box, and that strip is copied
// to the window. The pointer alternates between two nuclides so every step changes the caption.
void BM_GlobalChartHover(benchmark::State& st)
{
    const auto sample = SampleView(st);
    if (!sample)
        return;
    vtr::ViewState& view = *sample;
    ViewPaints paints;
    paints.Paint(view);  // the first whole paint: cell size, layer
    wxBitmap window(kWidth, kHeight);
    wxMemoryDC shown(window);
    const vtr::Size client{kWidth, kHeight};
    const vtr::Point points[2] = {
        {30 * view.m_nCellWidth + 1, (120 - 26) * view.m_nCellHeight + 1},   // iron-56
        {126 * view.m_nCellWidth + 1, (120 - 82) * view.m_nCellHeight + 1},  // lead-208
    };
    int k = 0;
    for (auto _ : st) {
        const vtr::InputOutcome out = vtr::HandleMouseMove(view, points[k], client);
        k = 1 - k;
        if (!out.redrawArea) {
            st.SkipWithError("the hover asked for a whole repaint");
            break;
        }
        const vtr::Rect& r = *out.redrawArea;
        wxMemoryDC back(paints.backBuffer);
        {
            vtr::WxCanvas canvas(back, client, &paints.texts);
            auto count = paints.chart.Paint(canvas, view, true, r);
            benchmark::DoNotOptimize(count);
        }
        shown.Blit(r.left, r.top, r.Width(), r.Height(), &back, r.left, r.top);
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
BENCHMARK(BM_GlobalChartFirstPaint)
    ->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlobalChartPaintRecording)
    ->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlobalChartHover)
    ->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlobalChartHoverLookup)
    ->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return vtr::bench::RunWxBenchmarks(argc, argv);
}
