#include "app/PageDialogs.h"

#include "app/CVantrelView.h"

namespace vtr {

void OpenTheoreticalDataDialog(CVantrelView&)
{
    // The theoretical-data dialog comes with the theoretical base.
}

void OpenPersonalBaseValuesDialog(CVantrelView& view)
{
    view.ShowPersonalBaseValues();
}

}  // namespace vtr
