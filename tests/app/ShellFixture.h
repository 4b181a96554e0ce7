#pragma once
// A program folder in a temporary folder, the user's configuration folder beside it, a
// recording desktop, and the real main frame and view built on them.

#include "app/CMainFrame.h"
#include "app/CVantrelView.h"
#include "app/ModalDialogs.h"
#include "data/ConfigFile.h"
#include "platform/core/RecordingDesktop.h"
#include "tests/fixtures/TempDir.h"
#include "tests/support/ToolkitMessages.h"
#include "view/AppLanguage.h"

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace vtr::test {

// Ref.if1 with the date "d mon yyyy" at offset 59, the year closed by the byte readers drop.
std::string RefFileBytes(const std::string& day, const std::string& month, const std::string& year);

void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& path);

// Runs wx events until `done` holds or the time is up; returns `done()`.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
void Pump(int rounds = 5);

class ShellTest : public ::testing::Test {
protected:
    ShellTest();
    ~ShellTest() override;

    std::filesystem::path ProgramFolder() const { return m_dir / "prog"; }
    std::filesystem::path UserFolder() const { return UserConfigFolder(ProgramFolder()); }

    // Builds and shows the frame on the program folder (as the program does at start).
    CMainFrame& OpenFrame();
    // Closes the frame as the user would; true when it is gone.
    bool CloseFrame();
    // Paints the view now and waits for the paint.
    void PaintNow();

    // wx's own messages go where the program sends them (standard error there, a file here).
    CapturedToolkitLog m_toolkitLog;
    fixtures::TempDir m_dir;
    RecordingDesktop m_desktop;
    // Every modal dialog the view opens is cancelled at once, as a user pressing Cancel would,
    // unless a test puts its own runner in place.
    ScopedModalRunner m_modal{[](wxDialog&) { return static_cast<int>(wxID_CANCEL); }};
    AppLanguage m_app;
    CMainFrame* m_frame = nullptr;
    CVantrelView* m_view = nullptr;

private:
    ScopedDesktop m_scoped{m_desktop};
    std::string m_oldXdg;
    bool m_hadXdg = false;
};

}  // namespace vtr::test
