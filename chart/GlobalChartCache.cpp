/*
 * Each paint runs the chart through a digesting canvas, redraws the kept layer if the digest
 * differs, copies the layer out and adds the nuclide box; without a layer the chart goes straight
 * to the canvas.
 */
#include "chart/GlobalChartCache.h"

#include "chart/GlobalChart.h"
#include "platform/core/DigestCanvas.h"
#include "view/ViewState.h"

#include <utility>

namespace vtr {

std::string GlobalChartCache::Paint(Canvas& canvas, ViewState& state, bool englishUI,
                                    std::optional<Rect> area)
{
    const Size size = canvas.SurfaceSize();
    if (!m_layer || m_layer->LayerSize() != size) {
        m_layer = canvas.CreateLayer(size);
        // A new layer holds no picture yet, so an old digest that happened to match would leave it
        // undrawn.
        m_layerDigest.reset();
        if (!m_layer)
            return DrawGlobalChart(canvas, state, englishUI);
    }

    DigestCanvas digest(size);
    std::string versionLine;
    // This pass also yields the count and version line, which are needed even when the layer is
    // kept.
    std::string count = DrawGlobalChartWithoutNuclideBox(digest, state, englishUI, &versionLine);
    if (m_layerDigest != digest.Digest()) {
        m_layer->Paint([&](Canvas& layer) { DrawGlobalChartWithoutNuclideBox(layer, state, englishUI); });
        m_layerDigest = digest.Digest();
        ++m_layerDrawings;
    }

    const Rect whole{0, 0, size.width, size.height};
    canvas.DrawLayer(*m_layer, area ? area->Intersect(whole) : whole);
    DrawGlobalNuclideBox(canvas, state, versionLine);
    return count;
}

void GlobalChartCache::Clear()
{
    m_layer.reset();
    m_layerDigest.reset();
}

std::size_t GlobalChartCache::MemoryBytes() const
{
    return m_layer ? m_layer->MemoryBytes() : 0;
}

}  // namespace vtr
