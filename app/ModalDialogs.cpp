/*
 * Sends each dialog to the installed runner, or to ShowModal when none is set.
 */
#include "app/ModalDialogs.h"

#include <wx/dialog.h>

#include <utility>

namespace vtr {

namespace {

ModalRunner& Runner()
{
    static ModalRunner runner;
    return runner;
}

}  // namespace

int RunModalDialog(wxDialog& dialog)
{
    if (Runner())
        return Runner()(dialog);
    return dialog.ShowModal();
}

// Nested scopes must end in reverse order, because each puts back the runner it replaced.
ScopedModalRunner::ScopedModalRunner(ModalRunner runner) : m_previous(std::exchange(Runner(), std::move(runner))) {}

ScopedModalRunner::~ScopedModalRunner()
{
    Runner() = std::move(m_previous);
}

}  // namespace vtr
