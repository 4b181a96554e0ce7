#pragma once
// The picture shown while the 3D relief loads. GTK has one GUI thread, so the splash lives on
// it: the constructor shows and paints it before the loading begins, the loading calls Pump now
// and then so that it keeps painting and can be dragged, and the destructor closes it, so every
// way out of the loading (including a failure or an exception) takes it down. Borderless,
// without a task-bar entry, centred on the screen at the picture's own size; the user can drag
// it but not close it.

#include <chrono>
#include <filesystem>
#include <memory>

#include <wx/gdicmn.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace vtr {

class SplashWindow {
public:
    // A picture that is missing or cannot be read gives an empty window of one pixel and a
    // picture size of 0 x 0.
    explicit SplashWindow(const std::filesystem::path& bitmapFile);
    ~SplashWindow();
    SplashWindow(const SplashWindow&) = delete;
    SplashWindow& operator=(const SplashWindow&) = delete;

    // Handles the window's pending events (paints, the mouse that drags it); the program's other
    // windows are disabled from the first call until Close. Does nothing when called again
    // within a few milliseconds, or once the splash is closed.
    void Pump();
    // Takes the window down (the other windows enabled again first); later calls do nothing.
    void Close();
    bool IsShown() const;
    // The picture's size in pixels; 0 x 0 when none was read.
    wxSize PictureSize() const { return m_pictureSize; }
    // The window until it is closed (or destroyed by someone else), then nullptr.
    wxWindow* Window() const { return m_window.get(); }

private:
    wxWeakRef<wxWindow> m_window;
    wxSize m_pictureSize;
    std::unique_ptr<wxWindowDisabler> m_othersDisabled;
    std::chrono::steady_clock::time_point m_lastPump{};
};

}  // namespace vtr
