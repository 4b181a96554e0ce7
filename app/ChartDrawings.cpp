#include "app/ChartDrawings.h"

#include "app/CVantrelView.h"

namespace vtr {

ChartDrawingTable DefaultChartDrawings()
{
    ChartDrawingTable table;
    // table[0]: global chart
    // table[1]: regional chart
    // table[2]: information page
    // table[3]: decay chain
    return table;
}

}  // namespace vtr
