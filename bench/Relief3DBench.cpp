// The 3D relief on the sample installation (the program folder, where this executable is built):
// one frame at 640 x 480 and at 1024 x 768 from the start camera (render, present, finished by the
// GL), and the load (relief and table read, columns and label textures made).
// Run under a display: xvfb-run -a bin/vantrel_bench_relief3d
#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "view/ViewState.h"
#include "view3d/Camera3D.h"
#include "view3d/GlRenderer.h"
#include "view3d/Relief3D.h"

// epoxy's GL declarations before wx's glcanvas includes GL/gl.h.
#include <epoxy/gl.h>

#include "bench/WxBenchMain.h"
#include "platform/WxGlyphAtlas.h"

#include <benchmark/benchmark.h>

#include <wx/frame.h>
#include <wx/glcanvas.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A shown window with a direct OpenGL 3.3 core context on it, made current; made once.
class BenchWindow {
public:
    static BenchWindow* Get()
    {
        static BenchWindow* window = [] {
            auto* made = new BenchWindow;
            return made->Make() ? made : nullptr;
        }();
        if (window != nullptr)
            window->m_canvas->SetCurrent(*window->m_context);
        return window;
    }

private:
    bool Make()
    {
        wxGLAttributes display;
        display.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Relief3D bench");
        m_canvas = new wxGLCanvas(frame, display, wxID_ANY, wxDefaultPosition, wxSize(1024, 768));
        frame->SetClientSize(1024, 768);
        frame->Show();
        for (int i = 0; i < 200 && !m_canvas->IsShownOnScreen(); ++i)
            wxYield();
        wxGLContextAttrs attributes;
        attributes.PlatformDefaults().CoreProfile().OGLVersion(3, 3).EndList();
        m_context = std::make_unique<wxGLContext>(m_canvas, nullptr, &attributes);
        return m_context->IsOK() && m_canvas->SetCurrent(*m_context);
    }

    wxGLCanvas* m_canvas = nullptr;
    std::unique_ptr<wxGLContext> m_context;
};

// The view on the sample installation, or nothing (the benchmark skipped with the reason).
std::unique_ptr<vtr::ViewState> SampleView(benchmark::State& st)
{
    const std::filesystem::path folder = vtr::ProgramFolder();
    if (!std::filesystem::exists(vtr::ResolveDataPath(folder, vtr::kNuclideTablePath))) {
        const std::string why = "no sample installation in " + folder.string() +
                                " (build the vantrel_sample_installation target)";
        st.SkipWithError(why.c_str());
        return nullptr;
    }
    auto view = std::make_unique<vtr::ViewState>(folder);
    view->m_nRelief = 0;  // mass relief
    return view;
}

const vtr::GlyphAtlas& Arial16()
{
    static const vtr::GlyphAtlas atlas = [] {
        vtr::WxGlyphAtlas font("Arial", 16, 0);
        vtr::GlyphFontSource source{
            [&](float s, std::string_view t) { return font.Measure(s, t); },
            [&](float s, int w, int h, const vtr::GlyphPositions& p) { return font.Paint(s, w, h, p); }};
        return vtr::BuildGlyphAtlas(source, 2048).value_or(vtr::GlyphAtlas{});
    }();
    return atlas;
}

// The crosshair as a 64 x 64 picture: white (transparent once keyed) with a black cross.
vtr::RgbaImage Reticle()
{
    vtr::RgbaImage image{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)};
    for (int i = 0; i < 64; ++i) {
        for (int k : {(31 * 64 + i) * 4, (i * 64 + 31) * 4})
            image.pixels[static_cast<std::size_t>(k)] = image.pixels[static_cast<std::size_t>(k) + 1] =
                image.pixels[static_cast<std::size_t>(k) + 2] = 0;
    }
    return image;
}

bool InitRenderer(benchmark::State& st, vtr::ReliefRenderer& renderer, int width, int height)
{
    if (!renderer.Init(width, height, Arial16(), Reticle(), {})) {
        st.SkipWithError("the renderer could not be made");
        return false;
    }
    return true;
}

// One frame as the view draws it while 3D is on, finished by the GL.
void BM_Frame(benchmark::State& st, int width, int height)
{
    BenchWindow* window = BenchWindow::Get();
    if (window == nullptr) {
        st.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    const auto view = SampleView(st);
    if (!view)
        return;
    const vtr::ReliefModel3D model = vtr::LoadRelief3D(*view);
    const vtr::CameraFrame3D camera =
        vtr::UpdateCamera3D(*view, 0.0f, 0.0f, static_cast<float>(width) / static_cast<float>(height));
    vtr::ReliefRenderer renderer;
    if (!InitRenderer(st, renderer, width, height))
        return;
    renderer.Load(model);
    const vtr::ReliefRenderer::Options options;
    for (auto _ : st) {
        renderer.Render(camera, view->m_vEye3D.x, options);
        renderer.Present(width, height);
        glFinish();
    }
    st.counters["columns"] = static_cast<double>(model.boxes.size());
    st.counters["drawn"] = renderer.DrawnColumns();
    renderer.Free();
}

// The load of a rebuild: relief file and table read, columns uploaded, labels rendered.
void BM_Load(benchmark::State& st)
{
    if (BenchWindow::Get() == nullptr) {
        st.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    const auto view = SampleView(st);
    if (!view)
        return;
    vtr::ReliefRenderer renderer;
    if (!InitRenderer(st, renderer, 640, 480))
        return;
    std::size_t columns = 0;
    for (auto _ : st) {
        const vtr::ReliefModel3D model = vtr::LoadRelief3D(*view);
        renderer.Load(model);
        glFinish();
        columns = model.boxes.size();
    }
    st.counters["columns"] = static_cast<double>(columns);
    renderer.Free();
}

constexpr int kRepetitions = 5;

const auto* const kFrame640 = benchmark::RegisterBenchmark("Relief3D/Frame640x480", BM_Frame, 640, 480)
                                  ->Unit(benchmark::kMillisecond)
                                  ->Repetitions(kRepetitions)
                                  ->ReportAggregatesOnly(true);
const auto* const kFrame1024 = benchmark::RegisterBenchmark("Relief3D/Frame1024x768", BM_Frame, 1024, 768)
                                   ->Unit(benchmark::kMillisecond)
                                   ->Repetitions(kRepetitions)
                                   ->ReportAggregatesOnly(true);
const auto* const kLoad = benchmark::RegisterBenchmark("Relief3D/Load", BM_Load)
                              ->Unit(benchmark::kMillisecond)
                              ->Repetitions(kRepetitions)
                              ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return vtr::bench::RunWxBenchmarks(argc, argv);
}
