#pragma once
// The main frame's status bar. A pane's new text is drawn with the window's next paint, with the
// chart it goes with: wx's own bar paints itself at once on every change of text, which cost a
// hover or a click a paint of the bar before the chart's, and a chart's paint that sets a pane a
// second paint inside its own.

#include <wx/statusbr.h>

namespace vtr {

class FrameStatusBar : public wxStatusBar {
public:
    FrameStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name);

protected:
    void DoUpdateStatusText(int number) override;
};

}  // namespace vtr
