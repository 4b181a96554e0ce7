/*
 * Looks up one entry while the dialog is built, keeps the text as found for ShownText and puts a
 * copy with converted line ends in the edit.
 */
#include "dialogs/CBasePersoDlg.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "control/PersonalEntry.h"

namespace vtr {

namespace {
constexpr int kDialogWidth = 346;
constexpr int kDialogHeight = 233;
}  // namespace

CBasePersoDlg::CBasePersoDlg(const PersonalBaseInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, PersonalEntryCaption(true), PersonalEntryCaption(false),
                wxSize(kDialogWidth, kDialogHeight))
{
    m_strText = PersonalEntryShownText(LookUpPersonalEntry(input.file, input.key), input.file, input.english);

    m_text = AddEdit(kTextId, 7, 7, 332, 197, wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    // ChangeValue sets the text without sending a text event, which SetValue would do.
    m_text->ChangeValue(FromCp1252(WithLineFeeds(m_strText)));
    m_text->SetInsertionPoint(0);

    wxButton* ok = AddButton(wxID_OK, "OK", "OK", 148, 212, 50, 14);
    ok->SetDefault();
    ok->SetFocus();
    // Escape and the close box end it the same way.
    SetEscapeId(wxID_OK);
    Bind(wxEVT_BUTTON, &CBasePersoDlg::OnOk, this, wxID_OK);
}

void CBasePersoDlg::OnOk(wxCommandEvent&)
{
    // EndModal is valid only while ShowModal runs; a dialog opened with Show is hidden instead and
    // stays alive.
    if (IsModal())
        EndModal(wxID_OK);
    else
        Hide();
}

}  // namespace vtr
