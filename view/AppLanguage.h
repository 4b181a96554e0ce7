#pragma once
// The application's own language flag, which the frame texts and the dialogs opened by the
// application follow. CVantrelApp holds it; the frame and the view get a reference, so tests
// build the frame without the program's wxApp.

namespace vtr {

struct AppLanguage {
    bool m_bEnglishUI = false;  // false until start-up sets English
};

}  // namespace vtr
