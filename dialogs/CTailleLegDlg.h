#pragma once
// The legend-size dialog: the legend box's height and width, each an edit with up and down
// arrows, and Reset back to the values at opening. Every value it shows or returns stays in the
// legend range (control/LegendSize.h). An arrow starts from the last value that the arrows,
// Reset or the opener set, not from what is typed; typed values count on OK.

#include "dialogs/VtrDialog.h"

class wxCommandEvent;
class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

namespace vtr {

struct LegendSizeInput {
    bool english = false;
    int height = 240;  // the view's legend height and width, in pixels
    int width = 240;
};

struct LegendSizeResult {
    bool accepted = false;  // OK was pressed; the sizes below are then the new ones
    int height = 240;
    int width = 240;
};

class CTailleLegDlg : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kHeightEditId = 1103;
    static constexpr int kHeightSpinId = 1098;
    static constexpr int kWidthEditId = 1102;
    static constexpr int kWidthSpinId = 1099;
    static constexpr int kResetId = 1033;

    explicit CTailleLegDlg(const LegendSizeInput& input, wxWindow* parent = nullptr);

    LegendSizeResult Result() const { return m_result; }

private:
    void OnHeightUp(wxSpinEvent& event);
    void OnHeightDown(wxSpinEvent& event);
    void OnWidthUp(wxSpinEvent& event);
    void OnWidthDown(wxSpinEvent& event);
    void OnReset(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    // One arrow click on a side: from its value, shown in its edit over any typed text.
    void Step(wxTextCtrl* edit, int& value, int delta, wxSpinEvent& event);
    void ShowValue(wxTextCtrl* edit, int value);
    void Finish(bool accepted);

    int m_nHeight;
    int m_nWidth;
    int m_nInitialHeight;
    int m_nInitialWidth;
    wxTextCtrl* m_heightEdit = nullptr;
    wxTextCtrl* m_widthEdit = nullptr;
    LegendSizeResult m_result;
};

}  // namespace vtr
