// One paint of the information page at 1920 x 1080 on the sample installation, as the view
// paints it (WxCanvas on a bitmap with the view's kept fonts and texts), for the scientific
// layout of uranium-238 (two states, every Q value, a full ladder) and the educational layout
// of carbon-14. Run under a display: xvfb-run -a bin/vantrel_bench_info_page
#include "infopage/InformationPage.h"
#include "platform/WxCanvas.h"
#include "platform/WxCanvasCache.h"
#include "view/ViewState.h"

#include "bench/WxBenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <filesystem>

namespace {

void PaintPage(benchmark::State& st, int base, vtr::NuclideId nuclide)
{
    vtr::ViewState view{std::filesystem::path(VANTREL_SAMPLE_FOLDER)};
    if (!std::filesystem::exists(view.m_strFolder / "TamrixW" / "col2w.if1")) {
        st.SkipWithError("no sample installation: build vantrel_sample_installation");
        return;
    }
    view.m_nChartKind = vtr::kInformationPage;
    view.m_nBase = base;
    view.m_pNuclide = nuclide;
    wxBitmap bitmap(1920, 1080, 24);
    vtr::WxCanvasCache texts;
    for (auto _ : st) {
        wxMemoryDC dc(bitmap);
        vtr::WxCanvas canvas(dc, &texts);
        const vtr::InformationPageResult result = vtr::DrawNuclideInfo(canvas, view);
        if (!result.copyBack) {
            st.SkipWithError("the page was not drawn");
            break;
        }
    }
}

void BM_InfoPageScientific(benchmark::State& st) { PaintPage(st, vtr::kEvaluatedBase, {92, 146}); }
void BM_InfoPageEducational(benchmark::State& st) { PaintPage(st, vtr::kEducationalBase, {6, 8}); }

BENCHMARK(BM_InfoPageScientific)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_InfoPageEducational)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return vtr::bench::RunWxBenchmarks(argc, argv);
}
