// End-to-end latency of the user's interactions on the real main frame and view, on the sample
// installation, the view at 1920 x 1080: from the delivery of the input event to the end of the
// paint that shows its result.
//
// The input is the wx event the user's action produces, delivered to the real window as wxGTK
// delivers it (mouse events to the view, a menu command with its wx item id to the frame), not
// synthesised through the X server: wxUIActionSimulator has no wheel, a menu opened under Xvfb
// without a window manager is unreliable, and the X round trip is not the program's time. From
// there the GTK main loop runs as in the program (the handlers' invalidations, GTK's frame clock,
// the paint, the calls posted after the event) until the view's paint counter moves; the clock
// stops when the loop iteration that ran the paint returns, so GTK's end of frame is included.
// Between two samples the loop idles for longer than a frame, so that GTK's 60 Hz frame pacing
// never delays a paint the way it would not for a person.
//
// Each interaction is timed kSamples times after a warm-up; the time is input to paint end, the
// counter settled_ms input to the window being idle again (the paint done and the calls posted
// after the event run: menu, toolbar and accelerator swaps), and cpu_ms the processor time the
// program spent from input to paint end (steadier than the clock on a busy machine; the X
// server's share is not in it). Aggregates: mean, median, p95, max.
// Run under a display at least 1920 x 1200, e.g.
//   xvfb-run -a -s "-screen 0 1920x1200x24" bin/vantrel_bench_interaction_latency
#include "bench/WxBenchMain.h"

#include "app/CMainFrame.h"
#include "app/CVantrelView.h"
#include "chart/GlobalChartGeometry.h"
#include "chart/RegionalGeometry.h"
#include "control/MenuTables.h"
#include "platform/core/RecordingDesktop.h"
#include "tests/support/SyntheticEvents.h"
#include "view/AppLanguage.h"
#include "view/CommandIds.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;
constexpr int kSamples = 50;
constexpr int kWarmUps = 3;
// Longer than a frame of GTK's frame clock (16.7 ms): the next input finds the clock idle.
constexpr auto kQuietGap = std::chrono::milliseconds(40);
constexpr auto kPaintTimeout = std::chrono::seconds(5);
constexpr int kRegionalCell = 48;  // the cell size the regional chart opens with

struct Sample {
    double toPaint = 0;    // seconds
    double toSettled = 0;  // seconds
    double cpuToPaint = 0; // seconds of the process's processor time, input to paint end
};

// The processor time of the whole process (the GUI thread and the toolkit's own threads): the
// program's own work, without the X server's and without waiting.
double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The program's main loop runs GTK's sources (input, timers, the frame clock and its paint)
// before the calls wx has posted (CallAfter: menu, toolbar and accelerator swaps), which wxGTK
// runs from an idle source of low priority, once nothing else is ready. The benchmark's loop
// keeps that order: GTK's sources alone, then the posted calls when GTK has nothing to do.
class MainLoop {
public:
    // GTK's sources that are ready, without wx's posted calls.
    void RunSources() { m_loop.YieldFor(wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_THREAD); }
    // One whole iteration: GTK's sources, then the posted calls.
    void RunOnce()
    {
        RunSources();
        wxTheApp->ProcessPendingEvents();
    }

private:
    wxGUIEventLoop m_loop;
    wxEventLoopActivator m_active{&m_loop};
};

class Session;
std::unique_ptr<Session> g_session;
std::string g_sessionFailure;

class Session {
public:
    // The session, opened by the first benchmark; null (and the benchmark skipped) when it
    // cannot open.
    static Session* Get(benchmark::State& st);
    // Closes the frame while wx is still there.
    static void Close() { g_session.reset(); }

    Session() = default;
    ~Session()
    {
        if (m_frame != nullptr)
            m_frame->Destroy();
        Idle(std::chrono::milliseconds(50));
        if (m_hadXdg)
            ::setenv("XDG_CONFIG_HOME", m_oldXdg.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_configHome, ec);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    vtr::CVantrelView& View() { return *m_view; }
    vtr::CMainFrame& Frame() { return *m_frame; }

    // Runs the loop for a while, as a window waiting for its user does.
    void Idle(Clock::duration how_long)
    {
        const auto end = Clock::now() + how_long;
        while (Clock::now() < end) {
            m_loop.RunOnce();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Runs the loop until a paint has ended and nothing is pending; then idles past a frame.
    bool Settle()
    {
        const auto limit = Clock::now() + kPaintTimeout;
        do {
            m_loop.RunOnce();
        } while (wxTheApp->HasPendingEvents() && Clock::now() < limit);
        Idle(kQuietGap);
        m_desktop.ClearCalls();
        return !wxTheApp->HasPendingEvents();
    }

    // Delivers an input and times it to the end of the next paint of the view, then to the
    // window's being idle again.
    Sample Time(const std::function<void()>& deliver)
    {
        const std::uint64_t paints = m_view->PaintsEnded();
        const double cpuStart = ProcessCpuSeconds();
        const auto start = Clock::now();
        deliver();
        const auto limit = start + kPaintTimeout;
        while (m_view->PaintsEnded() == paints && Clock::now() < limit) {
            m_loop.RunSources();
            // GTK has nothing ready: wx's idle source runs the posted calls.
            if (m_view->PaintsEnded() == paints)
                wxTheApp->ProcessPendingEvents();
        }
        const auto painted = Clock::now();
        const double cpuPainted = ProcessCpuSeconds();
        while (wxTheApp->HasPendingEvents() && Clock::now() < limit)
            m_loop.RunOnce();
        const auto settled = Clock::now();
        Sample s;
        s.toPaint = std::chrono::duration<double>(painted - start).count();
        s.toSettled = std::chrono::duration<double>(settled - start).count();
        s.cpuToPaint = cpuPainted - cpuStart;
        if (m_view->PaintsEnded() == paints)
            s.toPaint = s.toSettled = -1;  // no paint: the caller reports it
        Idle(kQuietGap);
        m_desktop.ClearCalls();
        return s;
    }

    // --- the events, as wxGTK delivers them ---
    void Mouse(wxEventType type, vtr::Point p, int wheelRotation = 0)
    {
        wxMouseEvent event = vtr::test::MouseEventAt(type, p.x, p.y, m_view, wheelRotation);
        m_view->HandleWindowEvent(event);
    }
    void Click(wxEventType down, wxEventType up, vtr::Point p)
    {
        Mouse(down, p);
        Mouse(up, p);
    }
    void Menu(int command)
    {
        wxCommandEvent event(wxEVT_MENU, vtr::WxItemId(command));
        event.SetEventObject(m_frame);
        m_frame->HandleWindowEvent(event);
    }

    // --- places on the charts ---
    vtr::Point GlobalCell(int z, int n) const
    {
        const vtr::Rect cell = vtr::GlobalChartGeometry(m_view->m_nCellWidth, m_view->m_nCellHeight).Cell(z, n);
        return vtr::Point{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }
    // The centre of the regional chart's cell dn columns right of the current one.
    vtr::Point RegionalCell(int dn) const
    {
        const wxSize client = m_view->GetClientSize();
        const vtr::RegionalLayout layout(vtr::Rect{0, 0, client.x, client.y}, m_view->m_nCellWidth,
                                         m_view->m_nCellHeight, 0, 0);
        const vtr::Rect current = layout.CurrentCell();
        return vtr::Point{(current.left + current.right) / 2 + dn * layout.CellWidth(),
                          (current.top + current.bottom) / 2};
    }

    // --- the states the interactions start from, reached through the program's own commands ---
    // The global chart in English, coloured by decay mode, iron-56 current.
    bool ToGlobalChart()
    {
        if (m_view->m_nChartKind != vtr::kGlobalChart)
            Menu(vtr::ID_GLOBAL_CHART);
        Settle();
        if (!m_view->m_bEnglish)
            Menu(vtr::ID_LANGUAGE_ENGLISH);
        if (m_view->m_nDataType != 0)
            Menu(vtr::ID_DATA_DECAY);
        Settle();
        Mouse(wxEVT_MOTION, GlobalCell(26, 30));
        Settle();
        return m_view->m_nChartKind == vtr::kGlobalChart && m_view->m_pNuclide &&
               *m_view->m_pNuclide == vtr::NuclideId{26, 30};
    }
    // Whether the regional chart shows {z, n} as its current nuclide; if not, opens it there.
    bool AtRegional(int z, int n)
    {
        const bool there = m_view->m_nChartKind == vtr::kRegionalChart && m_view->m_pNuclide &&
                           *m_view->m_pNuclide == vtr::NuclideId{z, n};
        return there || ToRegionalChart(z, n);
    }
    // The regional chart at {z, n} with its opening cell size.
    bool ToRegionalChart(int z, int n)
    {
        if (!ToGlobalChart())
            return false;
        Mouse(wxEVT_MOTION, GlobalCell(z, n));
        Click(wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, GlobalCell(z, n));
        Settle();
        return m_view->m_nChartKind == vtr::kRegionalChart && m_view->m_pNuclide &&
               *m_view->m_pNuclide == vtr::NuclideId{z, n};
    }

private:
    std::string Open()
    {
        const std::filesystem::path folder(VANTREL_SAMPLE_FOLDER);
        if (!std::filesystem::exists(folder / "TamrixW" / "atofil.if1"))
            return "no sample installation: build vantrel_sample_installation";
        // The settings are the program's defaults: none from the user's folder.
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) {
            m_hadXdg = true;
            m_oldXdg = xdg;
        }
        m_configHome = std::filesystem::temp_directory_path() /
                       ("vantrel-latency-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_configHome);
        ::setenv("XDG_CONFIG_HOME", m_configHome.c_str(), 1);

        m_app.m_bEnglishUI = true;
        m_frame = new vtr::CMainFrame(m_app, folder);
        m_view = m_frame->GetActiveView();
        m_frame->SetClientSize(wxSize(kViewWidth, kViewHeight));
        m_frame->Show();
        const auto limit = Clock::now() + kPaintTimeout;
        while (!(m_view->IsShownOnScreen() && m_view->PaintsEnded() > 0) && Clock::now() < limit)
            m_loop.RunOnce();
        Settle();
        const wxSize client = m_view->GetClientSize();
        if (client != wxSize(kViewWidth, kViewHeight))
            return "the view is " + std::to_string(client.x) + " x " + std::to_string(client.y) +
                   ", not 1920 x 1080: run on a screen of at least 1920 x 1200";
        if (!ToGlobalChart())
            return "the global chart did not open on iron-56";
        return {};
    }

    MainLoop m_loop;
    vtr::RecordingDesktop m_desktop;
    vtr::ScopedDesktop m_scoped{m_desktop};
    vtr::AppLanguage m_app;
    vtr::CMainFrame* m_frame = nullptr;
    vtr::CVantrelView* m_view = nullptr;
    std::filesystem::path m_configHome;
    std::string m_oldXdg;
    bool m_hadXdg = false;
};

Session* Session::Get(benchmark::State& st)
{
    if (!g_session && g_sessionFailure.empty()) {
        auto made = std::make_unique<Session>();
        g_sessionFailure = made->Open();
        if (g_sessionFailure.empty())
            g_session = std::move(made);
    }
    if (!g_session)
        st.SkipWithError(g_sessionFailure.c_str());
    return g_session.get();
}

// Times `interaction` (which alternates between two inputs by the sample's parity), after
// `prepare` has brought the window to its starting state, untimed.
// `sample` counts the benchmark's samples (its repetitions): the warm-up runs before the first.
void Measure(benchmark::State& st, int& sample, const std::function<bool(Session&)>& prepare,
             const std::function<void(Session&, int)>& interaction,
             const std::function<void(Session&)>& undo = {})
{
    Session* session = Session::Get(st);
    if (session == nullptr)
        return;
    auto once = [&](int k) -> Sample {
        if (!prepare(*session))
            return Sample{-1, -1, -1};
        const Sample s = session->Time([&] { interaction(*session, k); });
        if (undo) {
            undo(*session);
            session->Settle();
        }
        return s;
    };
    if (sample == 0) {
        for (int k = 0; k < kWarmUps; ++k)
            once(k);
    }
    for (auto _ : st) {
        const Sample s = once(sample++);
        if (s.toPaint < 0) {
            st.SkipWithError("the interaction painted nothing");
            return;
        }
        st.SetIterationTime(s.toPaint);
        st.counters["settled_ms"] = s.toSettled * 1e3;
        st.counters["cpu_ms"] = s.cpuToPaint * 1e3;
    }
}

// ---------------------------------------------------------------------------------------------
// The interactions

// The pointer moves onto another nuclide of the global chart: its caption box follows.
void BM_GlobalChartHover(benchmark::State& st)
{
    static int sample = 0;
    Measure(
        st, sample, [](Session& s) { return s.View().m_nChartKind == vtr::kGlobalChart || s.ToGlobalChart(); },
        [](Session& s, int k) {
            s.Mouse(wxEVT_MOTION, k % 2 == 0 ? s.GlobalCell(82, 126) : s.GlobalCell(26, 30));
        });
}

// A click on a nuclide of the global chart opens the regional chart there.
void BM_GlobalChartClickIntoRegional(benchmark::State& st)
{
    static int sample = 0;
    Measure(
        st, sample,
        [](Session& s) {
            if (!s.ToGlobalChart())
                return false;
            s.Mouse(wxEVT_MOTION, s.GlobalCell(50, 70));
            s.Settle();
            return true;
        },
        [](Session& s, int) { s.Click(wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, s.GlobalCell(50, 70)); });
}

// A click on a neighbour in the regional chart makes it current.
void BM_RegionalChartClick(benchmark::State& st)
{
    static int sample = 0;
    Measure(
        st, sample,
        [](Session& s) {
            return s.View().m_nChartKind == vtr::kRegionalChart || s.ToRegionalChart(50, 70);
        },
        [](Session& s, int k) {
            s.Click(wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, s.RegionalCell(k % 2 == 0 ? 1 : -1));
        });
}

// One step of the wheel in the regional chart: zoom in from the opening cell size, or out to it.
void BM_RegionalChartWheelZoom(benchmark::State& st)
{
    static int sample = 0;
    Measure(
        st, sample,
        [](Session& s) {
            if (s.View().m_nChartKind != vtr::kRegionalChart && !s.ToRegionalChart(50, 70))
                return false;
            s.View().m_nCellWidth = s.View().m_nCellHeight = kRegionalCell;
            return true;
        },
        [](Session& s, int k) { s.Mouse(wxEVT_MOUSEWHEEL, s.RegionalCell(0), k % 2 == 0 ? 120 : -120); });
}

// A menu command that alternates between two entries (commandA, then commandB, and so on), in
// the global or the regional chart.
void MenuPair(benchmark::State& st, int& sample, bool global, int commandA, int commandB)
{
    Measure(
        st, sample,
        [global](Session& s) {
            const int kind = global ? vtr::kGlobalChart : vtr::kRegionalChart;
            return s.View().m_nChartKind == kind || (global ? s.ToGlobalChart() : s.ToRegionalChart(50, 70));
        },
        [commandA, commandB](Session& s, int k) { s.Menu(k % 2 == 0 ? commandA : commandB); });
}

// The Data menu's colourings: half-life and decay mode in turn.
void BM_GlobalChartColouringChange(benchmark::State& st)
{
    static int sample = 0;
    MenuPair(st, sample, true, vtr::ID_DATA_HALF_LIFE, vtr::ID_DATA_DECAY);
}
void BM_RegionalChartColouringChange(benchmark::State& st)
{
    static int sample = 0;
    MenuPair(st, sample, false, vtr::ID_DATA_HALF_LIFE, vtr::ID_DATA_DECAY);
}

// A click on the current nuclide of the regional chart opens its information page; a click on
// the page goes back (untimed).
void BM_OpenInformationPage(benchmark::State& st)
{
    static int sample = 0;
    Measure(
        st, sample, [](Session& s) { return s.AtRegional(26, 30); },
        [](Session& s, int) { s.Click(wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, s.RegionalCell(0)); },
        [](Session& s) { s.Click(wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, s.RegionalCell(0)); });
}

// The middle button on uranium-238 in the regional chart opens its decay chain: the paint that
// shows the chain's frame, its first step to come. A click goes back (untimed).
void BM_OpenDecayChain(benchmark::State& st)
{
    static int sample = 0;
    Measure(
        st, sample, [](Session& s) { return s.AtRegional(92, 146); },
        [](Session& s, int) { s.Mouse(wxEVT_MIDDLE_DOWN, s.RegionalCell(0)); },
        [](Session& s) {
            s.Settle();
            s.Click(wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, s.RegionalCell(0));
        });
}

// The Language menu: French and English in turn.
void BM_GlobalChartLanguageSwitch(benchmark::State& st)
{
    static int sample = 0;
    MenuPair(st, sample, true, vtr::ID_LANGUAGE_FRENCH, vtr::ID_LANGUAGE_ENGLISH);
}
void BM_RegionalChartLanguageSwitch(benchmark::State& st)
{
    static int sample = 0;
    MenuPair(st, sample, false, vtr::ID_LANGUAGE_FRENCH, vtr::ID_LANGUAGE_ENGLISH);
}

double Max(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

double P95(const std::vector<double>& v)
{
    if (v.empty())
        return 0.0;
    std::vector<double> sorted(v);
    std::sort(sorted.begin(), sorted.end());
    const std::size_t rank = (95 * sorted.size() + 99) / 100;  // nearest rank
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

void Latency(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()
        ->Iterations(1)
        ->Repetitions(kSamples)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("p95", P95)
        ->ComputeStatistics("max", Max)
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GlobalChartHover)->Apply(Latency);
BENCHMARK(BM_GlobalChartClickIntoRegional)->Apply(Latency);
BENCHMARK(BM_RegionalChartClick)->Apply(Latency);
BENCHMARK(BM_RegionalChartWheelZoom)->Apply(Latency);
BENCHMARK(BM_GlobalChartColouringChange)->Apply(Latency);
BENCHMARK(BM_RegionalChartColouringChange)->Apply(Latency);
BENCHMARK(BM_OpenInformationPage)->Apply(Latency);
BENCHMARK(BM_OpenDecayChain)->Apply(Latency);
BENCHMARK(BM_GlobalChartLanguageSwitch)->Apply(Latency);
BENCHMARK(BM_RegionalChartLanguageSwitch)->Apply(Latency);

}  // namespace

int main(int argc, char** argv)
{
    return vtr::bench::RunWxBenchmarks(argc, argv, &Session::Close);
}
