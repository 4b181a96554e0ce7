#pragma once
// The standard nuclide selection: one entry line where the user types a nuclide ("56fe",
// "56 Fe"), a mass number and then, when asked, its protons or symbol, or a symbol alone. It
// serves both the nuclide selection and the start of a decay chain; only the caption differs.
// The parsing and the lookups are control/StandardSelection's.

#include "control/StandardSelection.h"
#include "dialogs/VtrDialog.h"

#include <filesystem>
#include <string>

class wxButton;
class wxCommandEvent;
class wxStaticText;
class wxTextCtrl;

namespace vtr {

class CSautStdDlg : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kEntryId = 1016;
    static constexpr int kPromptId = 1017;

    // parent: none for the view's commands (nullptr).
    CSautStdDlg(wxWindow* parent, const StandardSelectionInput& input);

    // After the dialog closed: the chosen nuclide, or nothing when cancelled.
    const StandardSelectionResult& Result() const { return m_result; }
    bool SelectsNuclide() const { return m_bSelectNuclide; }

    StandardPhase Phase() const { return m_state.phase; }
    int MassNumber() const { return m_state.mass; }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnOK(wxCommandEvent& event);

    std::filesystem::path m_folder;
    bool m_bSelectNuclide;
    std::string m_strInput;   // code page 1252, as the entry line shows it
    std::string m_strPrompt;  // code page 1252
    StandardSelectionState m_state;
    StandardSelectionResult m_result;

    wxTextCtrl* m_entry = nullptr;
    wxStaticText* m_prompt = nullptr;
    wxButton* m_cancel = nullptr;
};

}  // namespace vtr
