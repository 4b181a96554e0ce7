#pragma once
// The educational layout of the information page (educational base): the nuclide's label as a
// title, eight plain-language lines from the evaluated base's text fields, and on the right a
// free text about the nuclide from the educational base (GruvelW/<symbol>.<A>), in the view's
// language.

#include "platform/core/Canvas.h"

#include <string>
#include <vector>

namespace vtr {

class ViewState;
struct NuclideTextRecord;

// The eight data lines (protons, neutrons, half-life, spin and parity, atomic mass, year of
// discovery, main and secondary decay mode) in the view's language; the secondary line only
// when field 16 has a second entry.
std::vector<std::string> EducationalDataLines(const NuclideTextRecord& record, int z, int n, bool english);

// Draws the page of view.m_pNuclide on the whole canvas; false, with nothing drawn, when the
// nuclide is not in the nuclide table (or the table cannot be read).
bool DrawEducationalPage(Canvas& canvas, const ViewState& view);

}  // namespace vtr
