#include "app/ChartDrawings.h"

#include "app/CVantrelView.h"
#include "chart/GlobalChart.h"
#include "chart/GlobalChartCache.h"
#include "chart/RegionalChart.h"
#include "infopage/InformationPage.h"
#include "control/StatusTexts.h"
#include "platform/core/Desktop.h"

namespace vtr {

namespace {

void DrawGlobal(CVantrelView& view, ChartPaint& paint)
{
    const bool englishUI = view.App().m_bEnglishUI;
    // On screen the chart is painted from its kept picture; a hover repaints only the caption
    // strip of it.
    view.SetStatusPane(1, paint.screen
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

}  // namespace

ChartDrawingTable DefaultChartDrawings()
{
    ChartDrawingTable table;
    table[kGlobalChart] = DrawGlobal;
    table[kRegionalChart] = DrawRegional;
    table[kInformationPage] = DrawInformationPage;
    // The decay chain has no drawing yet: background only.
    return table;
}

}  // namespace vtr
