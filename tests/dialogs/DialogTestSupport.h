#pragma once
// What the dialog tests share: letting the display settle, and a picture of a dialog's client
// area as the user sees it, saved for a look by eye.

#include <string>
#include <string_view>

#include <wx/string.h>

class wxDialog;
class wxWindow;

namespace vtr::testing {

// Runs the event loop a few rounds so a shown dialog is drawn.
void SettleDisplay();

// A code page 1252 text as the controls hold it.
wxString Cp(std::string_view text);

// Dialogs the tests build without running them modally go through wx's own destruction.
struct DialogCloser {
    void operator()(wxDialog* dialog) const;
};

// A click on a dialog's button, as the button sends it.
void Click(wxWindow* dialog, int id);

// Shows the dialog, saves its client area as <shot folder>/<name>.png and hides it again.
void SaveShot(wxDialog& dialog, const std::string& name);

}  // namespace vtr::testing
