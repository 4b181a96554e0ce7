/*
 * Hands each replayed command to the view and returns its result unchanged, so the caller sees a
 * cancelled or unusable choice as false.
 */
#include "app/ReplayHooks.h"

#include "app/CVantrelView.h"

namespace vtr {

bool ReplayComplementaryColouring(CVantrelView& view) { return view.RunComplementaryCommand(); }
bool ReplayDriplines(CVantrelView& view) { return view.RunDriplinesCommand(false); }
bool ReplayTheoreticalBase(CVantrelView& view) { return view.RunTheoreticalBaseCommand(); }
bool ReplayPersonalBase(CVantrelView& view) { return view.RunPersonalBaseCommand(); }

}  // namespace vtr
