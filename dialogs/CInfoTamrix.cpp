#include "dialogs/CInfoTamrix.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "data/HelpTexts.h"

namespace vtr {

namespace {
constexpr int kDialogWidth = 303;
constexpr int kDialogHeight = 228;
constexpr int kOkWidth = 50;
}  // namespace

CInfoTamrix::CInfoTamrix(const InfoTamrixInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, "Info Tamrix", "Info Tamrix", wxSize(kDialogWidth, kDialogHeight))
{
    wxTextCtrl* text = AddEdit(kTextId, 7, 7, 289, 189, wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    text->ChangeValue(FromCp1252(ReadInfoText(input.programFolder, input.english)));
    text->SetInsertionPoint(0);

    wxButton* ok = AddButton(wxID_OK, "OK", "OK", (kDialogWidth - kOkWidth) / 2, 203, kOkWidth, 16);
    ok->SetDefault();
    // Escape and the close box close it like OK: there is nothing to cancel.
    SetEscapeId(wxID_OK);
}

}  // namespace vtr
