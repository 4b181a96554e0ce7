#include "app/PageDialogs.h"

namespace vtr {

void OpenTheoreticalDataDialog(CVantrelView&)
{
    // The theoretical-data dialog comes with the theoretical base.
}

void OpenPersonalBaseValuesDialog(CVantrelView&)
{
    // The personal-base values dialog comes with the personal base.
}

}  // namespace vtr
