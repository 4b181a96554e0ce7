#pragma once
// What the dialog tests share: letting the display settle, and a picture of a dialog's client
// area as the user sees it, saved for a look by eye.

#include <string>

class wxDialog;

namespace vtr::testing {

// Runs the event loop a few rounds so a shown dialog is drawn.
void SettleDisplay();

// Shows the dialog, saves its client area as <shot folder>/<name>.png and hides it again.
void SaveShot(wxDialog& dialog, const std::string& name);

}  // namespace vtr::testing
