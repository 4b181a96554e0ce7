// The decay chain of uranium-238 on the sample installation at 1920 x 1080, as the view paints
// it (WxCanvas on a bitmap with the view's kept fonts and texts): one whole paint with its
// branch generations, and what the first showing does from the command to its first step on
// screen (the chain read and built, the frame painted, then the first step painted).
// Run under a display: xvfb-run -a bin/vantrel_bench_decay_chain
#include "bench/WxBenchMain.h"
#include "chart/DecayChain.h"
#include "platform/WxCanvas.h"
#include "platform/WxCanvasCache.h"
#include "view/ViewState.h"

#include <benchmark/benchmark.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <filesystem>
#include <memory>

namespace {

std::unique_ptr<vtr::ViewState> UraniumChainView(benchmark::State& st)
{
    auto view = std::make_unique<vtr::ViewState>(std::filesystem::path(VANTREL_SAMPLE_FOLDER));
    if (!std::filesystem::exists(view->m_strFolder / "TamrixW" / "atofil.if1")) {
        st.SkipWithError("no sample installation: build vantrel_sample_installation");
        return nullptr;
    }
    view->m_nChartKind = vtr::kDecayChain;
    view->m_pNuclide = vtr::NuclideId{92, 146};
    view->m_nGenerations = 8;
    return view;
}

void Paint(wxBitmap& bitmap, vtr::WxCanvasCache& texts, const vtr::ViewState& view,
           const vtr::DecayChain& chain, std::optional<std::size_t> revealed)
{
    wxMemoryDC dc(bitmap);
    vtr::WxCanvas canvas(dc, &texts);
    benchmark::DoNotOptimize(vtr::DrawDecayChain(canvas, view, chain, revealed));
}

void BM_DecayChainPaint(benchmark::State& st)
{
    const auto view = UraniumChainView(st);
    if (!view)
        return;
    wxBitmap bitmap(1920, 1080, 24);
    vtr::WxCanvasCache texts;
    for (auto _ : st)
        Paint(bitmap, texts, *view, vtr::LoadDecayChain(*view), std::nullopt);
}

void BM_DecayChainFirstStep(benchmark::State& st)
{
    const auto view = UraniumChainView(st);
    if (!view)
        return;
    wxBitmap bitmap(1920, 1080, 24);
    vtr::WxCanvasCache texts;
    for (auto _ : st) {
        const vtr::DecayChain chain = vtr::LoadDecayChain(*view);
        Paint(bitmap, texts, *view, chain, 0);
        benchmark::DoNotOptimize(vtr::ChainAnimationScript(chain.mainLine, view->m_strFolder, true));
        Paint(bitmap, texts, *view, chain, 1);
    }
}

BENCHMARK(BM_DecayChainPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecayChainFirstStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return vtr::bench::RunWxBenchmarks(argc, argv);
}
