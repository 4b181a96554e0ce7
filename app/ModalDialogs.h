#pragma once
// Every modal dialog the view opens runs through here: ShowModal, unless a test has put its own
// runner in place, which plays the user's part (types, clicks) and returns the button pressed.

#include <functional>

class wxDialog;

namespace vtr {

using ModalRunner = std::function<int(wxDialog& dialog)>;

// Shows the dialog modally and returns its return code (wxID_OK, wxID_CANCEL, ...).
int RunModalDialog(wxDialog& dialog);

// Puts a runner in place for a scope (tests) and the previous one back.
class ScopedModalRunner {
public:
    explicit ScopedModalRunner(ModalRunner runner);
    ~ScopedModalRunner();
    ScopedModalRunner(const ScopedModalRunner&) = delete;
    ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

private:
    ModalRunner m_previous;
};

}  // namespace vtr
