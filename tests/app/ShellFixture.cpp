/*
 * Builds the shell tests' environment and drives the wx event loop by hand, since a test body runs
 * no loop of its own. The constructor redirects the configuration folder before a frame can exist;
 * OpenFrame then creates the frame and pumps until the view has a size. Closing and teardown watch
 * a weak reference while pumping, because wx deletes top-level windows later, not inside the call.
 */
#include "tests/app/ShellFixture.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace vtr::test {

std::string RefFileBytes(const std::string& day, const std::string& month, const std::string& year)
{
    std::string header = "Tamrix evaluated nuclear data, reference file, version date:";
    // The text is 60 characters long, so this cuts its final colon and the day starts exactly at
    // offset 59.
    header.resize(59, ' ');
    return header + day + " " + month + " " + year + ". \r\n";
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // zero limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxTheApp->ProcessPendingEvents();
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void Pump(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

ShellTest::ShellTest()
{
    std::filesystem::create_directories(ProgramFolder());
    m_app.m_bEnglishUI = true;  // as the program starts
    // Copied before setenv can invalidate the pointer; the flag tells an unset variable from an
    // empty one.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) {
        m_hadXdg = true;
        m_oldXdg = xdg;
    }
    // Settings must never reach the real user's folder.
    ::setenv("XDG_CONFIG_HOME", (m_dir / "xdg").c_str(), 1);
}

ShellTest::~ShellTest()
{
    if (m_frame != nullptr) {
        wxWeakRef<wxFrame> frame(m_frame);
        m_frame->Destroy();
        // Deletion must happen here, while the fixture's members still exist.
        PumpUntil([&] { return !frame; }, std::chrono::seconds(2));
    }
    if (m_hadXdg)
        ::setenv("XDG_CONFIG_HOME", m_oldXdg.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

CMainFrame& ShellTest::OpenFrame()
{
    m_frame = new CMainFrame(m_app, ProgramFolder());
    m_view = m_frame->GetActiveView();
    m_frame->Show();
    PumpUntil([&] { return m_view->IsShownOnScreen() && m_view->GetClientSize().x > 0; });
    Pump();
    return *m_frame;
}

bool ShellTest::CloseFrame()
{
    wxWeakRef<wxFrame> frame(m_frame);
    m_frame->Close();
    // Close runs the question at once: a frame that stays is not scheduled for deletion.
    if (frame && !wxPendingDelete.Member(m_frame))
        return false;
    const bool gone = PumpUntil([&] { return !frame; }, std::chrono::seconds(2));
    // Clearing the pointers keeps the destructor from destroying the frame again; after a refused
    // close they stay set, so it still cleans up.
    if (gone) {
        m_frame = nullptr;
        m_view = nullptr;
    }
    return gone;
}

void ShellTest::PaintNow()
{
    m_view->Refresh();
    m_view->Update();
    Pump(3);
}

}  // namespace vtr::test
