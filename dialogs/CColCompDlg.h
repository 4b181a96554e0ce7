#pragma once
// The complementary colouring choice: Browse picks a .bin file in the personal folder, which is
// read and checked at once (control/ComplementaryChoice.h); the dialog shows its path and its
// six description lines. A file that cannot be used is reported in a message box and the dialog
// keeps what it had. On OK the result carries the file's colouring for the view.

#include <filesystem>
#include <optional>

#include "control/ComplementaryChoice.h"
#include "dialogs/VtrDialog.h"

class wxCommandEvent;
class wxTextCtrl;

namespace vtr {

struct ComplementaryDialogInput {
    std::filesystem::path programFolder;  // holds PersonalW and TamrixW/col2w.if1
    bool english = false;
};

struct ComplementaryDialogResult {
    bool accepted = false;  // OK was pressed
    // The file read, when OK was pressed after a successful browse; nothing otherwise, and the
    // view's display stays as it was.
    std::optional<ComplementaryChoice> choice;
};

class CColCompDlg : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kFileGroupId = 1075;
    static constexpr int kFileId = 1050;
    static constexpr int kBrowseId = 1033;
    static constexpr int kDescriptionGroupId = 1074;
    static constexpr int kDescriptionId = 1073;

    explicit CColCompDlg(const ComplementaryDialogInput& input, wxWindow* parent = nullptr);

    ComplementaryDialogResult Result() const { return m_result; }

private:
    void OnBrowse(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void ShowState();
    void Finish(bool accepted);

    std::filesystem::path m_programFolder;
    ComplementaryChoiceState m_state;
    wxTextCtrl* m_file = nullptr;
    wxTextCtrl* m_description = nullptr;
    ComplementaryDialogResult m_result;
};

}  // namespace vtr
