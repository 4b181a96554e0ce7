/*
 * Offers the loaded theory headers in one list and returns the theory picked; the driplines flag
 * changes only the caption. The list side holds the current selection, and OK is enabled only
 * while it has one. OK and Cancel both close through Finish, which rebuilds m_result first.
 */
#include "dialogs/CDriplineDlg.h"

#include <wx/button.h>
#include <wx/listbox.h>

namespace vtr {

namespace {
constexpr int kDialogWidth = 247;
constexpr int kDialogHeight = 174;
}  // namespace

CDriplineDlg::CDriplineDlg(const TheoryPickInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, input.driplines ? "Theorical driplines" : "Shape",
                input.driplines ? "Driplines th\xE9oriques" : "Contour", wxSize(kDialogWidth, kDialogHeight)),
      m_headers(LoadTheoryHeaders(input.programFolder))
{
    m_side.emplace(*this,
                   TheorySideTemplate{kListId, kGroupId, kAuthorsLabelId, kAuthorsId, kDescriptionLabelId,
                                      kDescriptionId, "First Theory", "Premi\xE8re Th\xE9orie", "Description :", 7,
                                      233},
                   m_headers);

    m_ok = AddButton(wxID_OK, "OK", "OK", 133, 151, 50, 16);
    m_ok->SetDefault();
    AddButton(wxID_CANCEL, "Cancel", "Annuler", 190, 151, 50, 16);

    m_side->Select(0);
    m_ok->Enable(m_side->Selected().has_value());
    m_side->List()->SetFocus();

    Bind(wxEVT_LISTBOX, &CDriplineDlg::OnSelect, this, kListId);
    Bind(wxEVT_BUTTON, &CDriplineDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CDriplineDlg::OnCancel, this, wxID_CANCEL);
}

void CDriplineDlg::OnSelect(wxCommandEvent&)
{
    // The side must take over the list's new selection before Selected is asked, or OK would
    // follow the previous one.
    m_side->TakeListSelection();
    m_ok->Enable(m_side->Selected().has_value());
}

void CDriplineDlg::OnOk(wxCommandEvent&)
{
    // OK is disabled without a theory; a click that arrives all the same does nothing.
    if (!m_side->Selected())
        return;
    Finish(true);
}

void CDriplineDlg::OnCancel(wxCommandEvent&) { Finish(false); }

void CDriplineDlg::Finish(bool accepted)
{
    m_result = TheoryPickResult{};
    m_result.accepted = accepted;
    if (accepted) {
        // Reading the optional is valid because only OnOk passes true, after checking Selected.
        const int theory = *m_side->Selected();
        // The index counts from 0: with 8 headers and Selected() at 2, the pick is 2, 8 and the
        // name in m_headers[2].
        m_result.pick = TheoryPick{theory, static_cast<int>(m_headers.size()),
                                   m_headers[static_cast<std::size_t>(theory)].name};
    }
    if (IsModal())
        EndModal(accepted ? wxID_OK : wxID_CANCEL);
    else
        Hide();
}

}  // namespace vtr
