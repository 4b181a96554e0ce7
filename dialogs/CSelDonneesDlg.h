#pragma once
// The data-selection dialog: one button per display mode, grouped by theme; a click ends the
// dialog with the button's selection code (0..10), Cancel, Escape and the close box with -1.
// The opener runs the display command of the code (CommandOfDataSelection). One construction
// serves both languages; CSelDonneesDlg is the French dialog, CSelDonneesENDlg the English one.

#include "dialogs/VtrDialog.h"

#include <array>

class wxCommandEvent;
class wxCloseEvent;

namespace vtr {

// The dialog's answer: the selection code of the button clicked, -1 when cancelled.
struct DataSelectionResult {
    int code = -1;
};

// A data button of the dialog: its control id and the selection code it returns.
struct DataSelectionButton {
    int id;
    int code;
};

// The eleven data buttons.
inline constexpr std::array<DataSelectionButton, 11> kDataSelectionButtons{{
    {1049, 0},  // spin and parity
    {1039, 1},  // spin
    {1040, 2},  // parity
    {1045, 3},  // mass excess
    {1048, 4},  // extrapolated mass
    {1046, 5},  // mass precision
    {1041, 6},  // year of discovery
    {1042, 7},  // decay modes
    {1043, 8},  // half-life
    {1044, 9},  // binding energy
    {1047, 10}, // complementary and personal data
}};
// The atomic-mass button: shown greyed, never returns a code.
inline constexpr int kDataSelectionAtomicMassId = 1033;

// The common construction of both language classes.
class CSelDonneesBaseDlg : public VtrDialog {
public:
    DataSelectionResult Result() const { return m_result; }

protected:
    CSelDonneesBaseDlg(wxWindow* parent, bool english);

private:
    void OnData(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // Records the code and ends the dialog (hides it when it was not shown modally).
    void Finish(int code);

    DataSelectionResult m_result;
};

// French texts.
class CSelDonneesDlg : public CSelDonneesBaseDlg {
public:
    explicit CSelDonneesDlg(wxWindow* parent = nullptr);
};

// English texts.
class CSelDonneesENDlg : public CSelDonneesBaseDlg {
public:
    explicit CSelDonneesENDlg(wxWindow* parent = nullptr);
};

}  // namespace vtr
