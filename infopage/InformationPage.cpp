/*
 * Decides from the view's data base whether a paint draws a page, asks for a dialog or gives the
 * page up. The two dialog bases and each lookup that fails go through one helper, which switches
 * the chart kind and tells the caller to keep the old picture.
 */
#include "infopage/InformationPage.h"

#include "data/Ascii.h"
#include "infopage/EducationalPage.h"
#include "infopage/ScientificPage.h"
#include "view/ViewState.h"

namespace vtr {

namespace {

InformationPageResult LeaveForRegionalChart(ViewState& view)
{
    view.m_nChartKind = kRegionalChart;
    InformationPageResult result;
    result.copyBack = false;
    result.leftPage = true;
    return result;
}

}  // namespace

std::string NuclideLabel(const ViewState& view, int z, int n)
{
    return std::to_string(z + n) + view.SymbolText(z);
}

std::string PersonalBaseKey(const ViewState& view, int z, int n)
{
    return std::to_string(z + n) + " " + AsciiUpperCased(view.SymbolText(z));
}

InformationPageResult DrawNuclideInfo(Canvas& canvas, ViewState& view)
{
    if (view.m_nBase == kTheoreticalBase || view.m_nBase == kPersonalBase) {
        InformationPageResult result = LeaveForRegionalChart(view);
        // Without a nuclide the dialog stays None: the page is still left, but nothing opens.
        if (view.m_pNuclide)
            result.dialog = view.m_nBase == kTheoreticalBase ? InformationPageResult::Dialog::TheoreticalData
                                                              : InformationPageResult::Dialog::PersonalBaseValues;
        return result;
    }
    if (!view.m_pNuclide)
        return LeaveForRegionalChart(view);
    // Stays true for a base that neither branch handles: the default result goes back with nothing
    // drawn.
    bool found = true;
    if (view.m_nBase == kEvaluatedBase)
        found = DrawScientificPage(canvas, view);
    else if (view.m_nBase == kEducationalBase)
        found = DrawEducationalPage(canvas, view);
    return found ? InformationPageResult{} : LeaveForRegionalChart(view);
}

}  // namespace vtr
