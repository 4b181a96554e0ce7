#pragma once
// The dialogs that the information page opens for the theoretical base (the theoretical data
// of one nuclide) and the personal base (the nuclide's values in the personal file), after the
// paint that asked for them.

namespace vtr {

class CVantrelView;

void OpenTheoreticalDataDialog(CVantrelView& view);
void OpenPersonalBaseValuesDialog(CVantrelView& view);

}  // namespace vtr
