#pragma once
// The advanced nuclide selection: three modes chosen by radio buttons, protons and neutrons,
// mass number and protons, or a chemical symbol followed by a choice among the element's
// isotopes. It serves both the nuclide selection and the start of a decay chain; only the
// caption differs. The reading of the edits and the lookups are control/AdvancedSelection's.

#include "control/AdvancedSelection.h"
#include "dialogs/VtrDialog.h"

#include <filesystem>
#include <string>

class wxButton;
class wxChoice;
class wxCommandEvent;
class wxFocusEvent;
class wxRadioButton;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

namespace vtr {

class CSautExDlg : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kModeGroupId = 1072;
    static constexpr int kProtonsNeutronsRadioId = 1005;
    static constexpr int kMassProtonsRadioId = 1006;
    static constexpr int kSymbolRadioId = 1014;
    static constexpr int kProtons1EditId = 1007;
    static constexpr int kNeutrons1EditId = 1008;
    static constexpr int kMass2EditId = 1009;
    static constexpr int kProtons2EditId = 1010;
    static constexpr int kSymbolEditId = 1012;
    static constexpr int kIsotopeListId = 1013;
    static constexpr int kSymbolLabelId = 1052;
    static constexpr int kMassLabelId = 1053;

    // parent: none for the view's commands (nullptr).
    CSautExDlg(wxWindow* parent, const AdvancedSelectionInput& input);

    // After the dialog closed: the chosen nuclide, or nothing when cancelled.
    const AdvancedSelectionResult& Result() const { return m_result; }

    AdvancedSearchMode SearchMode() const { return m_mode; }
    // The symbol mode's looked-up element and the isotopes its list shows.
    const SymbolModeState& SymbolState() const { return m_symbolState; }

private:
    void OnMode(AdvancedSearchMode mode);
    void OnSymbolKillFocus(wxFocusEvent& event);
    void LookUpSymbolIfDue();
    // The lookup of the symbol typed; false when the element-name file cannot be read (then
    // nothing changes).
    bool RunSymbolLookup();
    void OnOK(wxCommandEvent& event);
    void ShowMessage(const std::string& text);
    void FillIsotopeList();
    void UpdateOk();
    // Empties an edit as the user would: focus, select all, replace by nothing.
    static void Empty(wxTextCtrl* edit);

    std::filesystem::path m_folder;
    AdvancedSearchMode m_mode = AdvancedSearchMode::None;
    SymbolModeState m_symbolState;
    AdvancedSelectionResult m_result;
    // A message box is up: a lookup posted meanwhile (the edit loses the focus to the box)
    // does nothing.
    bool m_bMessageUp = false;

    wxTextCtrl* m_protons1 = nullptr;
    wxTextCtrl* m_neutrons1 = nullptr;
    wxTextCtrl* m_mass2 = nullptr;
    wxTextCtrl* m_protons2 = nullptr;
    wxTextCtrl* m_symbol = nullptr;
    wxChoice* m_isotopes = nullptr;
    wxButton* m_ok = nullptr;
};

}  // namespace vtr
