#include "tests/view3dgl/GlTestContext.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <chrono>
#include <thread>

namespace vtr::testing {

namespace {

// PlatformDefaults asks for a direct context: without it wx asks GLX for an indirect one, which
// X servers refuse (BadValue from glXCreateContext, fatal through GDK's X error handler).
wxGLContextAttrs CoreAttributes()
{
    wxGLContextAttrs attrs;
    attrs.PlatformDefaults().CoreProfile().OGLVersion(3, 3).EndList();
    return attrs;
}

}  // namespace

GlTestContext* GlTestContext::Current()
{
    static GlTestContext* context = [] {
        auto* made = new GlTestContext;
        if (!made->Make()) {
            delete made;
            return static_cast<GlTestContext*>(nullptr);
        }
        return made;
    }();
    if (context != nullptr)
        context->MakeCurrent();
    return context;
}

bool GlTestContext::Make()
{
    wxGLAttributes display;
    display.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    m_frame = new wxFrame(nullptr, wxID_ANY, "GL test", wxDefaultPosition, wxDefaultSize);
    m_canvas = new wxGLCanvas(m_frame, display, wxID_ANY, wxDefaultPosition, wxSize(kCanvasWidth, kCanvasHeight));
    m_frame->SetClientSize(kCanvasWidth, kCanvasHeight);
    m_frame->Show();
    // The canvas gets its X window once GTK has realised it.
    for (int i = 0; i < 200 && !m_canvas->IsShownOnScreen(); ++i) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (int i = 0; i < 20; ++i)
        wxYield();
    const wxGLContextAttrs attrs = CoreAttributes();
    m_context = std::make_unique<wxGLContext>(m_canvas, nullptr, &attrs);
    return m_context->IsOK() && m_canvas->SetCurrent(*m_context);
}

wxGLContext& GlTestContext::OtherContext()
{
    if (!m_other) {
        const wxGLContextAttrs attrs = CoreAttributes();
        m_other = std::make_unique<wxGLContext>(m_canvas, nullptr, &attrs);
    }
    return *m_other;
}

}  // namespace vtr::testing
