#include "dialogs/CTailleLegDlg.h"

#include "control/LegendSize.h"

#include <wx/button.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace vtr {

namespace {
constexpr int kDialogWidth = 172;
constexpr int kDialogHeight = 118;
// The arrows' own position never reaches an end: every click is refused after it is applied
// to the edit, so the position stays here.
constexpr int kSpinMiddle = 50;
}  // namespace

CTailleLegDlg::CTailleLegDlg(const LegendSizeInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, "Legend Size", "Taille de la l\xE9gende", wxSize(kDialogWidth, kDialogHeight)),
      m_nHeight(ClampLegendSize(input.height)),
      m_nWidth(ClampLegendSize(input.width)),
      m_nInitialHeight(m_nHeight),
      m_nInitialWidth(m_nWidth)
{
    new wxStaticBox(this, 1104, Text("Please set legend size :", "Veuillez entrer la taille de l\xE9gende"),
                    DU(7, 4), DUSize(158, 82));

    const auto side = [this](std::string_view en, std::string_view fr, int y, int editId, int spinId) {
        AddLabel(en, fr, 16, y + 4, 50, 10);
        wxTextCtrl* edit = AddEdit(editId, 70, y + 1, 50, 14);
        // Digits only as typed; pasted text is read by its leading number all the same.
        edit->SetValidator(wxTextValidator(wxFILTER_DIGITS));
        // GTK draws the arrows as a "-" and "+" pair of its own size: the template's narrow
        // column would clip them, so they get the size they ask for.
        auto* spin = new wxSpinButton(this, spinId, DU(124, y), wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
        spin->SetSize(spin->GetBestSize());
        spin->SetRange(0, 2 * kSpinMiddle);
        spin->SetValue(kSpinMiddle);
        return edit;
    };
    m_heightEdit = side("Height :", "Hauteur :", 22, kHeightEditId, kHeightSpinId);
    m_widthEdit = side("Width :", "Largeur :", 52, kWidthEditId, kWidthSpinId);

    wxButton* ok = AddButton(wxID_OK, "OK", "OK", 7, 94, 48, 16);
    ok->SetDefault();
    AddButton(wxID_CANCEL, "Cancel", "Annuler", 59, 94, 48, 16);
    AddButton(kResetId, "Reset", "R\xE9initialiser", 111, 94, 54, 16);

    ShowValue(m_heightEdit, m_nHeight);
    ShowValue(m_widthEdit, m_nWidth);

    Bind(wxEVT_SPIN_UP, &CTailleLegDlg::OnHeightUp, this, kHeightSpinId);
    Bind(wxEVT_SPIN_DOWN, &CTailleLegDlg::OnHeightDown, this, kHeightSpinId);
    Bind(wxEVT_SPIN_UP, &CTailleLegDlg::OnWidthUp, this, kWidthSpinId);
    Bind(wxEVT_SPIN_DOWN, &CTailleLegDlg::OnWidthDown, this, kWidthSpinId);
    Bind(wxEVT_BUTTON, &CTailleLegDlg::OnReset, this, kResetId);
    Bind(wxEVT_BUTTON, &CTailleLegDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CTailleLegDlg::OnCancel, this, wxID_CANCEL);
}

void CTailleLegDlg::ShowValue(wxTextCtrl* edit, int value)
{
    // ChangeValue: the program's own update, not a user's edit.
    edit->ChangeValue(FromCp1252(FormatLegendSize(value)));
}

void CTailleLegDlg::Step(wxTextCtrl* edit, int& value, int delta, wxSpinEvent& event)
{
    // From the last value the arrows, Reset or the opener set; typed text counts only on OK,
    // and the step's result replaces it.
    value = StepLegendSize(value, delta);
    ShowValue(edit, value);
    event.Veto();
}

void CTailleLegDlg::OnHeightUp(wxSpinEvent& event) { Step(m_heightEdit, m_nHeight, +1, event); }
void CTailleLegDlg::OnHeightDown(wxSpinEvent& event) { Step(m_heightEdit, m_nHeight, -1, event); }
void CTailleLegDlg::OnWidthUp(wxSpinEvent& event) { Step(m_widthEdit, m_nWidth, +1, event); }
void CTailleLegDlg::OnWidthDown(wxSpinEvent& event) { Step(m_widthEdit, m_nWidth, -1, event); }

void CTailleLegDlg::OnReset(wxCommandEvent&)
{
    m_nHeight = m_nInitialHeight;
    m_nWidth = m_nInitialWidth;
    ShowValue(m_heightEdit, m_nHeight);
    ShowValue(m_widthEdit, m_nWidth);
}

void CTailleLegDlg::OnOk(wxCommandEvent&)
{
    m_nHeight = LegendSizeFromText(ToCp1252(m_heightEdit->GetValue()), m_nHeight);
    m_nWidth = LegendSizeFromText(ToCp1252(m_widthEdit->GetValue()), m_nWidth);
    Finish(true);
}

void CTailleLegDlg::OnCancel(wxCommandEvent&) { Finish(false); }

void CTailleLegDlg::Finish(bool accepted)
{
    m_result.accepted = accepted;
    m_result.height = accepted ? m_nHeight : m_nInitialHeight;
    m_result.width = accepted ? m_nWidth : m_nInitialWidth;
    if (IsModal())
        EndModal(accepted ? wxID_OK : wxID_CANCEL);
    else
        Hide();
}

}  // namespace vtr
