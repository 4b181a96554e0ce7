/*
 * Lets the user pick a complementary colouring file and hands its content back only on OK. Browse
 * passes the chosen path through LoadComplementaryChoice into m_state, and ShowState then fills
 * both edits from that state, so they follow what was kept and not what was last picked. OK and
 * Cancel both end in Finish, which fills m_result before the dialog closes.
 */
#include "dialogs/CColCompDlg.h"

#include <string>
#include <utility>

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "platform/core/Desktop.h"

namespace vtr {

namespace {
constexpr int kDialogWidth = 310;
constexpr int kDialogHeight = 138;
}  // namespace

CColCompDlg::CColCompDlg(const ComplementaryDialogInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, "Complementary data", "Donn\xE9" "es compl\xE9mentaires",
                wxSize(kDialogWidth, kDialogHeight)),
      m_programFolder(input.programFolder)
{
    new wxStaticBox(this, kFileGroupId, Text("File", "Fichier"), DU(7, 4), DUSize(296, 34));
    m_file = AddEdit(kFileId, 14, 17, 218, 14, wxTE_READONLY);
    AddButton(kBrowseId, "&Browse...", "&Parcourir...", 238, 17, 58, 14);

    new wxStaticBox(this, kDescriptionGroupId, Text("Description", "Description"), DU(7, 42),
                    DUSize(296, 72));
    m_description = AddEdit(kDescriptionId, 14, 54, 282, 54, wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);

    wxButton* ok = AddButton(wxID_OK, "OK", "OK", 196, 119, 50, 14);
    ok->SetDefault();
    AddButton(wxID_CANCEL, "Cancel", "Annuler", 253, 119, 50, 14);

    Bind(wxEVT_BUTTON, &CColCompDlg::OnBrowse, this, kBrowseId);
    Bind(wxEVT_BUTTON, &CColCompDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CColCompDlg::OnCancel, this, wxID_CANCEL);
    ShowState();
}

// Both edits get their text only here; the constructor calls it too, so the dialog opens with the
// texts of a state that holds no file yet.
void CColCompDlg::ShowState()
{
    m_file->ChangeValue(FromCp1252(m_state.PathText()));
    // The end of a long path, where the file's name is, stays in view.
    m_file->SetInsertionPointEnd();
    m_description->ChangeValue(FromCp1252(WithLineFeeds(m_state.DescriptionText())));
    m_description->SetInsertionPoint(0);
}

void CColCompDlg::OnBrowse(wxCommandEvent&)
{
    // The chooser is given its folder; the process's current directory is never changed.
    std::optional<std::filesystem::path> chosen =
        TheDesktop().ChooseFileToOpen(ComplementaryFileRequest(m_programFolder, English()));
    if (!chosen)
        return;
    // The file is read and checked before anything of it is kept; a failure keeps the
    // dialog's earlier file, if any.
    if (std::optional<ComplementaryProblem> problem =
            m_state.Take(LoadComplementaryChoice(m_programFolder, *chosen)))
        TheDesktop().ShowMessage(ComplementaryProblemMessage(*problem, English()),
                                 ComplementaryProblemCaption(English()), MessageButtons::Ok,
                                 MessageIcon::Warning);
    // Reached after a refused file as well, when it shows the kept state again; only a cancelled
    // chooser skips it.
    ShowState();
}

void CColCompDlg::OnOk(wxCommandEvent&) { Finish(true); }

void CColCompDlg::OnCancel(wxCommandEvent&) { Finish(false); }

void CColCompDlg::Finish(bool accepted)
{
    m_result.accepted = accepted;
    // Cancel drops a file already browsed. OK without a successful browse gives accepted true and
    // an empty choice, so a caller must test choice as well.
    m_result.choice = accepted ? m_state.Accepted() : std::nullopt;
    if (IsModal())
        EndModal(accepted ? wxID_OK : wxID_CANCEL);
    else
        Hide();
}

}  // namespace vtr
