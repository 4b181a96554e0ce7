#include "app/StartupProbe.h"

#include <wx/utils.h>
#include <wx/window.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace vtr {

namespace {

// A round trip to the X server: once it answers, it has carried out every drawing request sent
// before. libX11 is already in the process (GTK's X11 backend); its XSync is looked up rather
// than linked, as nothing else here calls Xlib.
void SyncWithDisplay()
{
    const wxDisplayInfo display = wxGetDisplayInfo();
    if (display.type != wxDisplayX11 || display.dpy == nullptr)
        return;
    using XSyncFunction = int (*)(void*, int);
    if (auto sync = reinterpret_cast<XSyncFunction>(dlsym(RTLD_DEFAULT, "XSync")))
        sync(display.dpy, 0);
}

}  // namespace

void NoteFirstPaintDone(wxWindow& view)
{
    static bool noted = false;
    if (noted)
        return;
    const char* file = std::getenv(kFirstPaintFileVariable);
    if (file == nullptr || *file == '\0')
        return;
    noted = true;
    // A paint handler draws off screen; GTK copies the frame's picture to the window when its
    // drawing cycle ends. The moment is taken once the event loop is idle again and the display
    // has caught up.
    view.CallAfter([path = std::string(file)] {
        SyncWithDisplay();
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::ofstream(path) << std::chrono::duration_cast<std::chrono::microseconds>(now).count() << '\n';
    });
}

}  // namespace vtr
