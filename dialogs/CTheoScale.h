#pragma once
// The deviation scale of the theoretical base: a vertical slider over the six scales with the
// range of the chosen one written beside it. The range follows the slider as it moves.

#include "dialogs/VtrDialog.h"

class wxCommandEvent;
class wxScrollEvent;
class wxSlider;
class wxTextCtrl;

namespace vtr {

struct TheoryScaleInput {
    bool english = false;
    int scale = 1;  // the view's scale, 1..6
};

struct TheoryScaleResult {
    bool accepted = false;  // OK was pressed
    // The scale the slider was last moved to; the opening scale when it was not moved or on
    // Cancel.
    int scale = 1;
};

class CTheoScale : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kSliderId = 1068;
    static constexpr int kRangeId = 1050;
    static constexpr int kMinScale = 1;
    static constexpr int kMaxScale = 6;

    explicit CTheoScale(const TheoryScaleInput& input, wxWindow* parent = nullptr);

    TheoryScaleResult Result() const { return m_result; }

private:
    void OnScroll(wxScrollEvent& event);
    void OnSlider(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void TakeSlider();
    void ShowRange();
    void Finish(bool accepted);

    int m_nInitialScale;
    int m_nScale;
    wxSlider* m_slider = nullptr;
    wxTextCtrl* m_range = nullptr;
    TheoryScaleResult m_result;
};

}  // namespace vtr
