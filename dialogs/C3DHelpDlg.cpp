#include "dialogs/C3DHelpDlg.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "control/Options3D.h"

namespace vtr {

namespace {
constexpr int kDialogWidth = 280;
constexpr int kDialogHeight = 200;
}  // namespace

C3DHelpDlg::C3DHelpDlg(const Help3DInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, "Controls", "Contr\xF4les", wxSize(kDialogWidth, kDialogHeight))
{
    wxTextCtrl* text = AddEdit(kTextId, 7, 7, 266, 162, wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    text->ChangeValue(FromCp1252(WithLineFeeds(ReadHelp3DText(input.programFolder, input.english))));
    text->SetInsertionPoint(0);

    wxButton* ok = AddButton(wxID_OK, "OK", "OK", 223, 176, 50, 16);
    ok->SetDefault();
    // Escape and the close box close it like OK: there is nothing to cancel.
    SetEscapeId(wxID_OK);
}

}  // namespace vtr
