#include "dialogs/CSautStdDlg.h"

#include "platform/core/Desktop.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vtr {

CSautStdDlg::CSautStdDlg(wxWindow* parent, const StandardSelectionInput& input)
    : VtrDialog(parent, input.english, StandardSelectionCaption(true, input.selectNuclide),
                StandardSelectionCaption(false, input.selectNuclide), wxSize(186, 66)),
      m_folder(input.folder),
      m_bSelectNuclide(input.selectNuclide),
      m_strPrompt(StandardSelectionPrompt(input.english))
{
    // The prompt is two lines high: the second phase asks on two lines.
    m_prompt = new wxStaticText(this, kPromptId, wxString(), DU(7, 5), DUSize(172, 20),
                                wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    // Enter in the line runs the entry like the OK button.
    m_entry = AddEdit(kEntryId, 7, 27, 172, 14, wxTE_PROCESS_ENTER);
    wxButton* ok = AddButton(wxID_OK, "OK", "OK", 38, 46, 50, 14);
    m_cancel = AddButton(wxID_CANCEL, StandardSelectionCancelText(true), StandardSelectionCancelText(false),
                         98, 46, 50, 14);
    ok->SetDefault();

    Bind(wxEVT_BUTTON, &CSautStdDlg::OnOK, this, wxID_OK);
    Bind(wxEVT_TEXT_ENTER, &CSautStdDlg::OnOK, this, kEntryId);

    TransferDataToWindow();
    m_entry->SetFocus();
}

bool CSautStdDlg::TransferDataToWindow()
{
    m_entry->ChangeValue(FromCp1252(m_strInput));
    m_prompt->SetLabelText(FromCp1252(m_strPrompt));
    return true;
}

bool CSautStdDlg::TransferDataFromWindow()
{
    m_strInput = ToCp1252(m_entry->GetValue());
    return true;
}

void CSautStdDlg::OnOK(wxCommandEvent&)
{
    TransferDataFromWindow();
    // The files are read afresh for every entry.
    const StandardEntryOutcome outcome = InterpretStandardEntry(m_strInput, m_state, English(), m_folder);
    m_state = outcome.next;

    switch (outcome.step) {
    case StandardStep::Found:
        m_result.nuclide = outcome.nuclide;
        SetReturnCode(wxID_OK);
        EndDialog(wxID_OK);
        return;
    case StandardStep::AskProtons:
        m_strPrompt = outcome.prompt;
        break;
    case StandardStep::Message:
        // A button or Enter handler, not a focus handler: the box may open here.
        TheDesktop().ShowMessage(outcome.message, StandardSelectionMessageCaption(), MessageButtons::Ok,
                                 MessageIcon::Warning);
        break;
    case StandardStep::Cleared:
        break;
    }
    // The dialog stays open with its entry line cleared.
    m_strInput.clear();
    TransferDataToWindow();
    m_entry->SetFocus();
}

}  // namespace vtr
