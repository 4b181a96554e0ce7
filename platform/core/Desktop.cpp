/*
 * Holds the process-wide desktop pointer, which ScopedDesktop saves and puts back, so nested
 * scopes must end in reverse order.
 */
#include "platform/core/Desktop.h"

#include "platform/core/RecordingDesktop.h"

namespace vtr {

namespace {

Desktop* g_installed = nullptr;

Desktop& BuiltInDesktop()
{
    // Built on first use, whatever the start-up order.
    static RecordingDesktop silent;
    return silent;
}

}  // namespace

Desktop& TheDesktop()
{
    return g_installed ? *g_installed : BuiltInDesktop();
}

void InstallDesktop(Desktop* desktop)
{
    g_installed = desktop;
}

ScopedDesktop::ScopedDesktop(Desktop& desktop) : m_previous(g_installed)
{
    g_installed = &desktop;
}

ScopedDesktop::~ScopedDesktop()
{
    g_installed = m_previous;
}

}  // namespace vtr
