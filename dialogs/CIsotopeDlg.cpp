#include "dialogs/CIsotopeDlg.h"

#include "control/ElementNameSelection.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

namespace vtr {

namespace {
constexpr int kDialogWidth = 186;
constexpr int kDialogHeight = 169;
}  // namespace

CIsotopeDlg::CIsotopeDlg(const IsotopeInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, "Isotope", "Isotope", wxSize(kDialogWidth, kDialogHeight)),
      m_nZ(input.z),
      m_anMass(ReadGroundStateMassNumbers(input.programFolder, input.z))
{
    auto* prompt = new wxStaticText(
        this, kPromptId,
        Text("Please select an isotope for the element :", "Veuillez choisir un isotope pour l'\xE9lement :"),
        DU(4, 8), DUSize(178, 20), wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    prompt->Wrap(DUSize(178, 0).x);
    new wxStaticText(this, kElementId, FromCp1252(input.elementName), DU(4, 30), DUSize(178, 10),
                     wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);

    // Filled in increasing mass number, so the list is not sorted by its texts: entry i is
    // m_anMass[i] whatever the number of digits.
    m_list = new wxListBox(this, kIsotopeListId, DU(58, 44), DUSize(70, 96));
    for (int mass : m_anMass)
        m_list->Append(FromCp1252(MassNumberText(mass)));

    // The template's button texts, the same in both languages.
    m_ok = AddButton(wxID_OK, "OK", "OK", 35, 148, 50, 14);
    m_ok->SetDefault();
    AddButton(wxID_CANCEL, "Annuler", "Annuler", 101, 148, 50, 14);

    if (!m_anMass.empty()) {
        m_nSelected = 0;
        m_list->SetSelection(0);
    } else {
        // No ground state: nothing to return.
        m_ok->Disable();
    }
    m_list->SetFocus();

    Bind(wxEVT_LISTBOX, &CIsotopeDlg::OnSelect, this, kIsotopeListId);
    Bind(wxEVT_BUTTON, &CIsotopeDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CIsotopeDlg::OnCancel, this, wxID_CANCEL);
}

std::optional<NuclideId> CIsotopeDlg::CurrentChoice() const
{
    return IsotopeAt(m_nZ, m_anMass, m_nSelected);
}

void CIsotopeDlg::OnSelect(wxCommandEvent& event)
{
    int selected = m_list->GetSelection();
    if (selected == wxNOT_FOUND)
        selected = event.GetInt();
    if (selected >= 0 && static_cast<std::size_t>(selected) < m_anMass.size())
        m_nSelected = selected;
}

void CIsotopeDlg::OnOk(wxCommandEvent&)
{
    // OK is disabled without an isotope; a click that arrives all the same does nothing.
    if (!CurrentChoice())
        return;
    Finish(true);
}

void CIsotopeDlg::OnCancel(wxCommandEvent&) { Finish(false); }

void CIsotopeDlg::Finish(bool accepted)
{
    m_result.nuclide = accepted ? CurrentChoice() : std::nullopt;
    if (IsModal())
        EndModal(accepted ? wxID_OK : wxID_CANCEL);
    else {
        SetReturnCode(accepted ? wxID_OK : wxID_CANCEL);
        Hide();
    }
}

}  // namespace vtr
