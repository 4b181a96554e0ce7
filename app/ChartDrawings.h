#pragma once
// The paint dispatch: one drawing per chart kind (0 global chart, 1 regional chart,
// 2 information page, 3 decay chain). A kind without a drawing paints the background only.

#include "platform/core/Canvas.h"

#include <array>
#include <functional>
#include <optional>

namespace vtr {

class CVantrelView;

// What one paint gives a drawing and what the drawing gives back.
struct ChartPaint {
    Canvas& canvas;
    // The view's own back buffer, whose canvas keeps pictures between paints (not a printer
    // page): a drawing may paint from what it kept.
    bool screen = false;
    // With screen: only this part needs painting; the canvas holds the picture of the previous
    // paint of the same chart kind everywhere else. Nothing: the whole canvas.
    std::optional<Rect> area;
    // Cleared by a drawing that wants the window to keep showing its previous picture.
    bool copyBack = true;
};

using ChartDrawing = std::function<void(CVantrelView& view, ChartPaint& paint)>;

inline constexpr int kChartKinds = 4;
using ChartDrawingTable = std::array<ChartDrawing, kChartKinds>;

// The drawings of the program, indexed by chart kind; an empty entry draws nothing.
ChartDrawingTable DefaultChartDrawings();

}  // namespace vtr
