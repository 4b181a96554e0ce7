#include "app/ReplayHooks.h"

#include "app/CVantrelView.h"

namespace vtr {

// Not built yet: each takes the cancel path.
bool ReplayComplementaryColouring(CVantrelView&) { return false; }
bool ReplayDriplines(CVantrelView&) { return false; }
bool ReplayTheoreticalBase(CVantrelView&) { return false; }
bool ReplayPersonalBase(CVantrelView&) { return false; }

}  // namespace vtr
