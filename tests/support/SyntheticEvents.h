#pragma once
// The wx events a user's action produces, made as wxGTK delivers them to the real windows: for
// the tests and the benchmarks that drive the program's frame and view.

#include <wx/event.h>

namespace vtr::test {

// A mouse event at client point (x, y) of `source`; a wheel event turns the vertical wheel by
// `wheelRotation` (one notch: 120).
inline wxMouseEvent MouseEventAt(wxEventType type, int x, int y, wxObject* source, int wheelRotation = 0)
{
    wxMouseEvent event(type);
    event.m_x = x;
    event.m_y = y;
    if (type == wxEVT_MOUSEWHEEL) {
        event.m_wheelRotation = wheelRotation;
        event.m_wheelDelta = 120;
        event.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    }
    event.SetEventObject(source);
    return event;
}

}  // namespace vtr::test
