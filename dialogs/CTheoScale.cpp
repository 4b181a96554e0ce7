#include "dialogs/CTheoScale.h"

#include <array>
#include <string_view>

#include <wx/button.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace vtr {

namespace {

constexpr int kDialogWidth = 130;
constexpr int kDialogHeight = 102;

struct RangeText {
    std::string_view english;
    std::string_view french;
};

// The deviation range of scales 1..6 (8 x 10 keV x 2^(scale - 1) either side).
constexpr std::array<RangeText, CTheoScale::kMaxScale> kRanges = {{
    {"From -80 to 80", "De -80 \xE0 80"},
    {"From -160 to 160", "De -160 \xE0 160"},
    {"From -320 to 320", "De -320 \xE0 320"},
    {"From -640 to 640", "De -640 \xE0 640"},
    {"From -1280 to 1280", "De -1280 \xE0 1280"},
    {"From -2560 to 2560", "De -2560 \xE0 2560"},
}};

bool InRange(int scale) { return scale >= CTheoScale::kMinScale && scale <= CTheoScale::kMaxScale; }

}  // namespace

CTheoScale::CTheoScale(const TheoryScaleInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, "Adjust Scale", "Ajuster l'\xE9" "chelle", wxSize(kDialogWidth, kDialogHeight)),
      m_nInitialScale(input.scale),
      m_nScale(input.scale)
{
    // A scale the slider cannot show puts it at its top with no range written.
    m_slider = new wxSlider(this, kSliderId, InRange(input.scale) ? input.scale : kMinScale, kMinScale, kMaxScale,
                            DU(7, 7), DUSize(26, 87), wxSL_VERTICAL | wxSL_AUTOTICKS);
    m_slider->SetTickFreq(1);
    m_range = AddEdit(kRangeId, 38, 12, 85, 14, wxTE_READONLY);

    // The buttons one above the other at the bottom right: side by side they would not get
    // the toolkit's button width.
    wxButton* ok = AddButton(wxID_OK, "OK", "OK", 73, 57, 50, 16);
    ok->SetDefault();
    AddButton(wxID_CANCEL, "Cancel", "Annuler", 73, 78, 50, 16);

    ShowRange();
    m_slider->SetFocus();

    // Every kind of slider move (arrow keys, page keys, drag, click) updates the range at once.
    for (const wxEventTypeTag<wxScrollEvent>& type :
         {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
          wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        Bind(type, &CTheoScale::OnScroll, this, kSliderId);
    Bind(wxEVT_SLIDER, &CTheoScale::OnSlider, this, kSliderId);
    Bind(wxEVT_BUTTON, &CTheoScale::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CTheoScale::OnCancel, this, wxID_CANCEL);
}

void CTheoScale::OnScroll(wxScrollEvent& event)
{
    TakeSlider();
    event.Skip();
}

void CTheoScale::OnSlider(wxCommandEvent&) { TakeSlider(); }

void CTheoScale::TakeSlider()
{
    const int position = m_slider->GetValue();
    if (!InRange(position))
        return;
    m_nScale = position;
    ShowRange();
}

void CTheoScale::ShowRange()
{
    // ChangeValue: the program's own update, not a user's edit.
    if (InRange(m_nScale)) {
        const RangeText& text = kRanges[static_cast<std::size_t>(m_nScale - kMinScale)];
        m_range->ChangeValue(Text(text.english, text.french));
    } else {
        m_range->ChangeValue(wxString());
    }
}

void CTheoScale::OnOk(wxCommandEvent&) { Finish(true); }

void CTheoScale::OnCancel(wxCommandEvent&) { Finish(false); }

void CTheoScale::Finish(bool accepted)
{
    m_result.accepted = accepted;
    m_result.scale = accepted ? m_nScale : m_nInitialScale;
    if (IsModal())
        EndModal(accepted ? wxID_OK : wxID_CANCEL);
    else
        Hide();
}

}  // namespace vtr
