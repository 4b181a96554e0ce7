#pragma once
// The legend box (title and colour bins of the display mode) in the lower right corner, and the
// caption boxes stacked on it: parity filter, data base (with the dripline theory), current
// nuclide. Texts are code page 1252.

#include "platform/core/Canvas.h"

#include <string>

namespace vtr {

class ViewState;

struct LegendCaptionOptions {
    // The global chart's variant: the dripline caption shares the parity box, the base caption
    // sits at the top of the base box and the version line at its bottom.
    bool globalChart = false;
    // Global chart only: the data-version line; empty when there is none (no Ref.if1).
    std::string versionLine;
    // Whether the current nuclide's box is drawn with the rest; DrawNuclideCaption draws it
    // alone, over a picture kept without it.
    bool nuclideBox = true;
};

// Draws the legend and caption boxes of `state` on the canvas, whose surface is the client
// area. The caller decides whether the legend is shown (m_bLegend). Canvas state is restored.
void DrawLegendAndCaptions(Canvas& canvas, const ViewState& state,
                           const LegendCaptionOptions& options = {});

// The current nuclide's caption box alone, exactly as DrawLegendAndCaptions draws it last (the
// legend shown, a current nuclide with a class); nothing otherwise.
void DrawNuclideCaption(Canvas& canvas, const ViewState& state,
                        const LegendCaptionOptions& options = {});

// "Parity (Z,N) : all" ... by parity filter 0..4; empty for any other value.
std::string ParityCaption(int parity, bool english);
// "Base : TAMRIX", "Base : GRUVEL", "Base : TH : " + theories; empty for other bases.
std::string BaseCaption(const ViewState& state);
// "Driplines : " + the dripline theory's caption.
std::string DriplineCaption(const ViewState& state);

}  // namespace vtr
