#pragma once
// The 3D relief view's window: an OpenGL 3.3 core canvas laid over the chart view while 3D is on.
// It owns the GL context, the renderer and the relief's columns (the Space pick reads them), and
// draws one frame per paint from the view's state; its keys and mouse events go to the view.

#include "view3d/GlRenderer.h"
#include "view3d/Relief3D.h"

#include <wx/glcanvas.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vtr {

class CVantrelView;

class Relief3DCanvas : public wxGLCanvas {
public:
    explicit Relief3DCanvas(CVantrelView& view);
    ~Relief3DCanvas() override;

    // Makes the device for the view's back-buffer size and loads the relief of its settings;
    // false, with nothing kept, when the device cannot be made: BuildFailure() then says why in
    // the view's language, for the caller to show once the splash is gone. `pump` is called every
    // few milliseconds of the work (the splash's events).
    bool Build(const std::function<void()>& pump = {});
    const std::string& BuildFailure() const { return m_failure; }
    // Releases the device and the relief (the context stays).
    void Free();

    // The relief was made from `source` and is still there.
    bool MadeFrom(const ReliefSource3D& source) const { return m_renderer.IsReady() && m_source == source; }
    const std::vector<NuclideBox3D>& Boxes() const { return m_model.boxes; }
    const ReliefRenderer& Renderer() const { return m_renderer; }
    // The last frame drawn (the back buffer read back), for tests; empty before a frame.
    RgbImage ReadLastFrame();
    // Tests: the next Build fails as a device that cannot be made.
    void InjectDeviceFailure(bool fail) { m_injectFailure = fail; }
    int FramesDrawn() const { return m_frames; }

private:
    void OnPaint(wxPaintEvent& event);
    void Forward(wxEvent& event);
    bool MakeCurrent();

    CVantrelView& m_view;
    std::unique_ptr<wxGLContext> m_context;
    ReliefRenderer m_renderer;
    ReliefModel3D m_model;
    ReliefSource3D m_source;
    std::string m_failure;
    bool m_injectFailure = false;
    int m_frames = 0;
};

}  // namespace vtr
