/*
 * Forwards each request to the view's own method, so callers need no view header.
 */
#include "app/PageDialogs.h"

#include "app/CVantrelView.h"

namespace vtr {

void OpenTheoreticalDataDialog(CVantrelView& view)
{
    view.ShowTheoreticalData();
}

void OpenPersonalBaseValuesDialog(CVantrelView& view)
{
    view.ShowPersonalBaseValues();
}

}  // namespace vtr
