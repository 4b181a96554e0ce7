/*
 * Marks a changed pane's rectangle for the next paint; a pane with no rectangle is left alone.
 */
#include "app/FrameStatusBar.h"

namespace vtr {

FrameStatusBar::FrameStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
    : wxStatusBar(parent, id, style, name)
{
}

void FrameStatusBar::DoUpdateStatusText(int number)
{
    wxRect field;
    if (GetFieldRect(number, field))
        RefreshRect(field);
}

}  // namespace vtr
