#include "chart/RegionalChart.h"

#include "app/state/ViewState.h"
#include "chart/LegendDrawing.h"
#include "chart/RegionalPainter.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"

#include <cstdio>

namespace vtr {

namespace {

// m_lastShownNuclide may be held as a plain pair, where {0, 0} (no nuclide has A = 0) stands for
// "never set", or as an optional.
[[maybe_unused]] std::optional<NuclideId> LastShown(const NuclideId& id)
{
    return id == NuclideId{} ? std::nullopt : std::optional<NuclideId>(id);
}
[[maybe_unused]] std::optional<NuclideId> LastShown(const std::optional<NuclideId>& id) { return id; }

// Colour class of the restored current nuclide, as the display commands compute it: from its
// ground-state record, -1 when the table does not hold it.
int RegionalNuclideClass(const ViewState& view)
{
    const std::optional<FoundNuclideRecord> found =
        FindNuclideRecordWithIndex(ResolveDataPath(view.m_strFolder, kNuclideTablePath),
                                   view.m_pNuclide->z, view.m_pNuclide->n);
    if (!found)
        return -1;
    const ComplementaryEntries* comp = view.m_pCompEntries.empty() ? nullptr : &view.m_pCompEntries;
    return NuclideColourClass(found->record, found->index, view.m_nDataType, comp);
}

}  // namespace

bool RegionalParityPasses(int parityFilter, int z, int n)
{
    const bool zEven = z % 2 == 0;
    const bool nEven = n % 2 == 0;
    switch (parityFilter) {
    case 1: return zEven && nEven;
    case 2: return zEven && !nEven;
    case 3: return !zEven && nEven;
    case 4: return !zEven && !nEven;
    default: return true;
    }
}

std::string RegionalCountText(int displayed, bool english)
{
    char buffer[96];
    const int n = std::snprintf(buffer, sizeof buffer,
                                english ? "Number of displayed nuclides/isomers : %d"
                                        : "Nombre de nucl\xE9ides/isom\xE8res affich\xE9s : %d",
                                displayed);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

RegionalChartResult DrawRegionalChart(Canvas& canvas, ViewState& view, Desktop& desktop)
{
    RegionalChartResult result;
    if (!view.m_pNuclide)
        return result;
    view.m_nDisplayed = 0;
    const Size size = canvas.SurfaceSize();
    RegionalPainter painter(canvas, view, Rect{0, 0, size.width, size.height});
    const int inWindow = painter.Paint();
    if (inWindow == 0) {
        if (const std::optional<NuclideId> last = LastShown(view.m_lastShownNuclide)) {
            view.m_pNuclide = *last;
            view.m_nNuclideClass = RegionalNuclideClass(view);
            result.positionRestored = true;
        }
        result.copyBack = false;
        desktop.Beep(440, 100);
    } else {
        view.m_lastShownNuclide = *view.m_pNuclide;
        result.countText = RegionalCountText(view.m_nDisplayed, view.m_bEnglish);
    }
    // Also for an empty window, into the picture that is not shown.
    if (view.m_bLegend)
        DrawLegendAndCaptions(canvas, view);
    return result;
}

}  // namespace vtr
