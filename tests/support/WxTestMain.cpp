// Test entry point for GUI tests: wx is initialised once for the whole run, on a real display
// (Xvfb in CI), and GoogleTest runs on the GUI thread.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/image.h>

#include <cstdio>
#include <cstdlib>

namespace {
// A wx assertion would open a modal dialog and hang the run: make it a test failure instead.
void FailOnWxAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                    const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assertion failed in " << func.utf8_str().data() << ": " << cond.utf8_str().data()
        << " " << msg.utf8_str().data();
}

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};
}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fprintf(stderr, "GUI tests need a display: run them under xvfb-run -a\n");
        return 1;
    }
    wxApp::SetInstance(new TestApp);
    wxInitializer init(argc, argv);
    if (!init.IsOk()) {
        std::fprintf(stderr, "wxWidgets failed to initialise\n");
        return 1;
    }
    wxSetAssertHandler(FailOnWxAssert);
    wxInitAllImageHandlers();
    return RUN_ALL_TESTS();
}
