#pragma once
// The global chart kept between paints. Its picture, less the current nuclide's caption box, is
// drawn once into a layer and copied from there; only the box, which follows the pointer, is
// drawn on every paint. Whether the kept picture still holds is decided by what it would draw:
// each paint runs the drawing on a DigestCanvas first (no pixels, a fraction of a millisecond)
// and compares the digest with that of the drawing the layer holds, so any change of state or
// data that alters the picture (display mode, filters, legend, language, size, a reloaded file)
// redraws the layer, and nothing else does.

#include "platform/core/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vtr {

class ViewState;

class GlobalChartCache {
public:
    // Paints the global chart as DrawGlobalChart does and returns its count text. `area`: the
    // part of the canvas that needs painting, the rest of it holding the previous picture of
    // this cache; nothing paints the whole canvas. A canvas that keeps no layers is drawn on
    // directly.
    std::string Paint(Canvas& canvas, ViewState& state, bool englishUI,
                      std::optional<Rect> area = std::nullopt);

    // Forgets the kept picture.
    void Clear();

    bool HasLayer() const { return m_layer != nullptr; }
    // Memory of the kept picture, in bytes.
    std::size_t MemoryBytes() const;
    // How many times the layer was drawn.
    int LayerDrawings() const { return m_layerDrawings; }

private:
    std::unique_ptr<CanvasLayer> m_layer;
    std::optional<std::uint64_t> m_layerDigest;  // of the drawing the layer holds
    int m_layerDrawings = 0;
};

}  // namespace vtr
