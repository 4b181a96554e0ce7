#pragma once
// The paint dispatch: one drawing per chart kind (0 global chart, 1 regional chart,
// 2 information page, 3 decay chain). A kind without a drawing paints the background only.

#include "platform/core/Canvas.h"

#include <array>
#include <functional>

namespace vtr {

class CVantrelView;

// What one paint gives a drawing and what the drawing gives back.
struct ChartPaint {
    Canvas& canvas;
    // Cleared by a drawing that wants the window to keep showing its previous picture.
    bool copyBack = true;
};

using ChartDrawing = std::function<void(CVantrelView& view, ChartPaint& paint)>;

inline constexpr int kChartKinds = 4;
using ChartDrawingTable = std::array<ChartDrawing, kChartKinds>;

// The drawings of the program, indexed by chart kind; an empty entry draws nothing.
ChartDrawingTable DefaultChartDrawings();

}  // namespace vtr
