#pragma once
// Commands the settings replay runs at start (with m_bRestoring set): each opens its dialog and
// applies the choice. Each returns false when the user cancels or the choice cannot be used,
// and the replay then takes the cancel path (decay-mode colouring, driplines off, evaluated
// base).

namespace vtr {

class CVantrelView;

bool ReplayComplementaryColouring(CVantrelView& view);
bool ReplayDriplines(CVantrelView& view);
bool ReplayTheoreticalBase(CVantrelView& view);
bool ReplayPersonalBase(CVantrelView& view);

}  // namespace vtr
