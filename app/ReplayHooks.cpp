#include "app/ReplayHooks.h"

#include "app/CVantrelView.h"

namespace vtr {

// Not built yet: each takes the cancel path.
bool ReplayComplementaryColouring(CVantrelView& view) { return view.RunComplementaryCommand(); }
bool ReplayDriplines(CVantrelView&) { return false; }
bool ReplayTheoreticalBase(CVantrelView&) { return false; }
bool ReplayPersonalBase(CVantrelView& view) { return view.RunPersonalBaseCommand(); }

}  // namespace vtr
