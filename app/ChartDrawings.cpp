#include "app/ChartDrawings.h"

#include "app/CVantrelView.h"
#include "chart/DecayChain.h"
#include "chart/GlobalChart.h"
#include "chart/GlobalChartCache.h"
#include "chart/RegionalChart.h"
#include "control/StatusTexts.h"
#include "infopage/InformationPage.h"
#include "platform/core/Desktop.h"

#include <algorithm>

namespace vtr {

namespace {

void DrawGlobal(CVantrelView& view, ChartPaint& paint)
{
    const bool englishUI = view.App().m_bEnglishUI;
    // On screen the chart is painted from its kept picture; a hover repaints only the caption
    // strip of it. The window's very first picture is drawn directly: the kept picture, a
    // second window-sized bitmap, serves the paints after it and is made by the first of them,
    // not while the window waits to show anything.
    const bool firstPicture = !paint.area && !view.ShownPicture().IsOk();
    view.SetStatusPane(1, paint.screen && !firstPicture
                              ? view.GlobalChartPicture().Paint(paint.canvas, view, englishUI, paint.area)
                              : DrawGlobalChart(paint.canvas, view, englishUI));
}

void DrawRegional(CVantrelView& view, ChartPaint& paint)
{
    const RegionalChartResult result = DrawRegionalChart(paint.canvas, view, TheDesktop());
    paint.copyBack = result.copyBack;
    if (result.countText)
        view.SetStatusPane(1, *result.countText);
    // The position went back to the last one shown: the status bar names it again.
    if (result.positionRestored && view.m_pNuclide) {
        const NuclideId id = *view.m_pNuclide;
        view.SetStatusPane(0, view.LookUpNuclideClass(id).Found() ? NuclideStatusText(view, id.z, id.n)
                                                              : ReadyStatusText(view.m_bEnglish));
    }
}

void DrawInformationPage(CVantrelView& view, ChartPaint& paint)
{
    const InformationPageResult result = DrawNuclideInfo(paint.canvas, view);
    paint.copyBack = result.copyBack;
    // The count of displayed nuclides belongs to the charts; the dialogs' bases keep it.
    if (result.dialog == InformationPageResult::Dialog::None)
        view.SetStatusPane(1, std::string());
    if (result.leftPage)
        view.AfterLeavingInformationPage(result.dialog);
}

void DrawChain(CVantrelView& view, ChartPaint& paint)
{
    // More and Less keep the generations in 0..8; a damaged settings file must not go past.
    view.m_nGenerations = std::clamp<std::int16_t>(view.m_nGenerations, 0, kMaxChainGenerations);
    // An animation of another chain, or of one opened again, stops here.
    if (view.ChainAnimationRunning() && (!view.m_bChainShown || !view.ChainAnimationShows(view.m_pNuclide)))
        view.StopChainAnimation();
    const DecayChain chain = LoadDecayChain(view);
    std::optional<std::size_t> revealed = view.ChainStepsRevealed();
    // The first showing of a chain on screen unfolds it: this paint draws the frame, the
    // animation then shows its steps with their sounds once the paint is over.
    const bool firstShowing = paint.screen && !view.m_bChainShown && !revealed;
    if (firstShowing)
        revealed = 0;
    const std::optional<int> generations = DrawDecayChain(paint.canvas, view, chain, revealed);
    if (generations && !revealed)
        view.m_nGenerations = static_cast<std::int16_t>(*generations);
    view.SetStatusPane(1, std::string());
    if (paint.screen)
        view.m_bChainShown = true;
    if (firstShowing)
        view.StartChainAnimation(ChainAnimationScript(chain.mainLine, view.m_strFolder, view.m_bEnglish));
}

}  // namespace

ChartDrawingTable DefaultChartDrawings()
{
    ChartDrawingTable table;
    table[kGlobalChart] = DrawGlobal;
    table[kRegionalChart] = DrawRegional;
    table[kInformationPage] = DrawInformationPage;
    table[kDecayChain] = DrawChain;
    return table;
}

}  // namespace vtr
