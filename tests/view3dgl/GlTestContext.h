#pragma once
// The GL window of the renderer tests: a shown frame holding a wxGLCanvas with an OpenGL 3.3 core
// context, made once for the whole run (the canvas must be realised before a context can be made
// current on it).

// epoxy's GL declarations must come before wx's glcanvas pulls in GL/gl.h.
#include <epoxy/gl.h>

#include <wx/glcanvas.h>

#include <memory>

class wxFrame;

namespace vtr::testing {

class GlTestContext {
public:
    static constexpr int kCanvasWidth = 320;
    static constexpr int kCanvasHeight = 240;

    // The shared window and context, current on return; nullptr when no 3.3 core context could
    // be had (the tests then fail, they never skip).
    static GlTestContext* Current();

    wxGLCanvas& Canvas() { return *m_canvas; }
    wxGLContext& Context() { return *m_context; }
    // A second context on the same canvas, sharing nothing with the first; made on first use.
    wxGLContext& OtherContext();
    void MakeCurrent() { m_canvas->SetCurrent(*m_context); }

private:
    GlTestContext() = default;
    bool Make();

    wxFrame* m_frame = nullptr;
    wxGLCanvas* m_canvas = nullptr;
    std::unique_ptr<wxGLContext> m_context;
    std::unique_ptr<wxGLContext> m_other;
};

}  // namespace vtr::testing
