#pragma once
// The application object: starts in English, installs the desktop seam and shows the main frame
// on the program folder.

#include "view/AppLanguage.h"

#include <wx/app.h>

#include <memory>

namespace vtr {

class Desktop;

class CVantrelApp : public wxApp, public AppLanguage {
public:
    CVantrelApp();
    ~CVantrelApp() override;

    // Opens the display with GDK's OpenGL set-up left out (see the .cpp).
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    // English and French are written left to right, whatever the system's language.
    wxLayoutDirection GetLayoutDirection() const override;
    int OnExit() override;

private:
    std::unique_ptr<Desktop> m_desktop;
};

}  // namespace vtr
