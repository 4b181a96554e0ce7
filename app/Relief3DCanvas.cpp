#include "app/Relief3DCanvas.h"

#include "app/CVantrelView.h"
#include "app/ScreenCapture.h"
#include "data/Cp1252.h"
#include "platform/WxGlyphAtlas.h"
#include "platform/WxImageFile.h"
#include "view3d/Camera3D.h"

#include <wx/dcclient.h>
#include <wx/image.h>

namespace vtr {

namespace {

constexpr int kMaxAtlasSide = 2048;

wxGLAttributes CanvasAttributes()
{
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(16).EndList();
    return attributes;
}

// The reticle picture as the renderer takes it; an unreadable file gives no reticle.
RgbaImage LoadReticle(const std::filesystem::path& file)
{
    RgbaImage out;
    // A missing or damaged picture, or one that is no regular file, means no reticle.
    const wxImage image = LoadImageFile(file);
    if (!image.IsOk())
        return out;
    out.width = image.GetWidth();
    out.height = image.GetHeight();
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (std::size_t i = 0, count = out.pixels.size() / 4; i < count; ++i) {
        out.pixels[4 * i] = rgb[3 * i];
        out.pixels[4 * i + 1] = rgb[3 * i + 1];
        out.pixels[4 * i + 2] = rgb[3 * i + 2];
        out.pixels[4 * i + 3] = alpha != nullptr ? alpha[i] : 255;
    }
    return out;
}

GlyphAtlas MakeAtlas()
{
    WxGlyphAtlas font("Arial", 16, 0);
    GlyphFontSource source{[&](float s, std::string_view t) { return font.Measure(s, t); },
                           [&](float s, int w, int h, const GlyphPositions& p) { return font.Paint(s, w, h, p); }};
    std::optional<GlyphAtlas> atlas = BuildGlyphAtlas(source, kMaxAtlasSide);
    return atlas ? std::move(*atlas) : GlyphAtlas{};
}

}  // namespace

Relief3DCanvas::Relief3DCanvas(CVantrelView& view)
    : wxGLCanvas(&view, CanvasAttributes(), wxID_ANY, wxPoint(0, 0), view.GetClientSize(), wxWANTS_CHARS),
      m_view(view)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Hide();
    Bind(wxEVT_PAINT, &Relief3DCanvas::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    // The view handles the keys and the mouse of the 3D view as of the 2D charts.
    const auto forwardKey = [this](wxKeyEvent& event) { Forward(event); };
    const auto forwardMouse = [this](wxMouseEvent& event) { Forward(event); };
    Bind(wxEVT_KEY_DOWN, forwardKey);
    Bind(wxEVT_CHAR, forwardKey);
    for (const auto& type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_UP, wxEVT_MIDDLE_DOWN,
                             wxEVT_MOUSEWHEEL})
        Bind(type, forwardMouse);
}

Relief3DCanvas::~Relief3DCanvas()
{
    if (m_context && IsShownOnScreen())
        SetCurrent(*m_context);
    m_renderer.Free();
}

void Relief3DCanvas::Forward(wxEvent& event)
{
    // The canvas covers the view from its origin: positions are the same in both.
    m_view.GetEventHandler()->ProcessEvent(event);
}

bool Relief3DCanvas::MakeCurrent()
{
    if (!m_context) {
        wxGLContextAttrs attributes;
        // PlatformDefaults asks GLX for a direct context; without it the X server may refuse one.
        // An injected failure asks for a version no driver gives, so the toolkit fails for real.
        attributes.PlatformDefaults().CoreProfile().OGLVersion(m_injectFailure ? 99 : 3, 3).EndList();
        m_context = std::make_unique<wxGLContext>(this, nullptr, &attributes);
        if (!m_context->IsOK()) {
            m_context.reset();
            return false;
        }
    }
    return SetCurrent(*m_context);
}

bool Relief3DCanvas::Build(const std::function<void()>& pump)
{
    // A GL context needs a window that is shown.
    SetSize(m_view.GetClientSize());
    Show();
    Free();
    // The pump may paint other windows: the context is made current again after it.
    const std::function<void()> step = [&] {
        if (!pump)
            return;
        pump();
        if (m_context)
            SetCurrent(*m_context);
    };
    const bool english = m_view.m_bEnglish;
    m_failure.clear();
    if (!MakeCurrent()) {
        m_failure = english ? "Error : Cannot initialize Direct3D." : "Erreur : Impossible d'initialiser Direct3D.";
    } else {
        step();
        const GlyphAtlas atlas = MakeAtlas();
        step();
        if (!m_renderer.Init(m_view.m_n3DWidth, m_view.m_n3DHeight, atlas, LoadReticle(m_view.DataPath("IFilesW/viseur.png")),
                             [&](const std::string& en, const std::string& fr) { m_failure = english ? en : fr; }) &&
            m_failure.empty())
            m_failure = english ? "Error : Cannot display 3D in this screen mode."
                                : "Erreur : Impossible d'afficher en 3D dans ce mode d'ecran.";
    }
    if (!m_failure.empty()) {
        Hide();
        return false;
    }
    step();
    m_source = ReliefSourceOf(m_view);
    m_model = LoadRelief3D(m_view, step);
    step();
    m_renderer.Load(m_model, step);
    return true;
}

void Relief3DCanvas::Free()
{
    if (m_context && m_renderer.IsReady())
        SetCurrent(*m_context);
    m_renderer.Free();
    m_model = ReliefModel3D{};
    m_source = ReliefSource3D{};
}

RgbImage Relief3DCanvas::ReadLastFrame()
{
    if (!m_context || !m_renderer.IsReady())
        return {};
    SetCurrent(*m_context);
    return m_renderer.ReadBackBuffer();
}

void Relief3DCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    CVantrelView& v = m_view;
    if (!v.m_b3D)
        return;
    if (!v.Relief3DCurrent()) {
        // A setting changed: the device and the relief are made again after this paint.
        v.Rebuild3D();
        return;
    }
    // This frame's turn comes from the drag (or a key), once.
    const float yaw = v.m_fDragX3D;
    const float pitch = v.m_fDragY3D;
    v.m_fDragX3D = 0.0f;
    v.m_fDragY3D = 0.0f;
    if (v.m_bModal)
        return;
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0 || !m_context || !m_renderer.IsReady())
        return;
    SetCurrent(*m_context);
    const CameraFrame3D camera =
        UpdateCamera3D(v, yaw, pitch, static_cast<float>(size.x) / static_cast<float>(size.y));
    m_renderer.Render(camera, v.m_vEye3D.x, ReliefRenderer::Options{v.m_b3DSymbols, v.m_b3DBoxes, v.m_b3DReticle});
    ++m_frames;
    if (v.m_bCapture) {
        v.m_bCapture = false;
        const RgbImage frame = m_renderer.ReadBackBuffer();
        if (frame.Valid()) {
            wxImage image(frame.width, frame.height);
            std::copy(frame.pixels.begin(), frame.pixels.end(), image.GetData());
            v.SaveCapture3D(image);
        }
    }
    m_renderer.Present(size.x, size.y);
    SwapBuffers();
}

}  // namespace vtr
