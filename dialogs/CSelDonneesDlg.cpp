/*
 * Lays out the data buttons in themed boxes and turns a click into a selection code. The
 * constructor binds each id of kDataSelectionButtons to OnData, which looks up the code in that
 * same table, while Cancel and the close box supply -1. All these paths end in Finish, which
 * stores the code before the dialog ends, so the opener can read Result() afterwards.
 */
#include "dialogs/CSelDonneesDlg.h"

#include <wx/button.h>
#include <wx/statbox.h>

namespace vtr {

namespace {
constexpr int kDialogWidth = 267;
constexpr int kDialogHeight = 306;
}  // namespace

// A literal is split after a hex escape when the next letter is itself a hex digit: unsplit, \xE9
// followed by "es" would be read as the single escape \xE9e, which does not fit in a char.
CSelDonneesBaseDlg::CSelDonneesBaseDlg(wxWindow* parent, bool english)
    : VtrDialog(parent, english, "Data", "Donn\xE9" "es", wxSize(kDialogWidth, kDialogHeight))
{
    // Group boxes first, so the buttons lie above them.
    const auto group = [this](std::string_view en, std::string_view fr, int x, int y, int w, int h) {
        new wxStaticBox(this, wxID_ANY, Text(en, fr), DU(x, y), DUSize(w, h));
    };
    group("Mass", "Masse", 7, 4, 253, 112);
    group("Value", "Valeur", 14, 16, 118, 94);
    group("Precision ", "Pr\xE9" "cision ", 135, 16, 118, 94);
    group("Spin / Parity", "Spin / Parit\xE9", 7, 124, 253, 46);
    group("Misc.", "Autres", 7, 178, 253, 46);
    group("Complementary", "Compl\xE9ments", 7, 232, 253, 46);

    // Mass: value column, then precision column.
    AddButton(1045, "&Mass Excess", "Exc\xE8s de &Masse", 22, 30, 102, 18);
    wxButton* atomicMass = AddButton(kDataSelectionAtomicMassId, "Atomic Mass", "Masse Atomique", 22, 54, 102, 18);
    // OnData is not bound to this id, because kDataSelectionButtons does not list it; enabling the
    // button would need a table entry too.
    atomicMass->Disable();
    AddButton(1044, "&Binding Energy", "Energie &Liaison", 22, 78, 102, 18);
    AddButton(1046, "&Experience", "&Exp\xE9rimentale", 143, 30, 102, 18);
    AddButton(1048, "E&xtrapolation", "E&xtrapol\xE9" "e", 143, 54, 102, 18);
    // Spin and parity.
    AddButton(1049, "&Spin / Parity", "&Spin / Parit\xE9", 15, 140, 77, 18);
    AddButton(1039, "Sp&in", "Sp&in", 95, 140, 77, 18);
    AddButton(1040, "&Parity", "&Parit\xE9", 175, 140, 77, 18);
    // Other properties.
    AddButton(1043, "&T : half life", "&T : demi-vie", 15, 194, 77, 18);
    AddButton(1042, "&Decay Modes", "&D\xE9" "croissances", 95, 194, 77, 18);
    AddButton(1041, "&Year of Discovery", "&Ann\xE9" "e D\xE9" "couverte", 175, 194, 77, 18);
    // Complementary colouring.
    AddButton(1047, "&Complementary and Personal Data",
              "Donn\xE9" "es &Compl\xE9mentaires et Personnelles...", 15, 248, 237, 18);
    AddButton(wxID_CANCEL, "Cancel", "Annuler", 205, 285, 55, 16);

    // The ids given to AddButton above must match the table: a button it does not list gets no
    // handler here.
    for (const DataSelectionButton& b : kDataSelectionButtons)
        Bind(wxEVT_BUTTON, &CSelDonneesBaseDlg::OnData, this, b.id);
    // Escape and the close box come here too: the dialog's default handling clicks Cancel.
    Bind(wxEVT_BUTTON, &CSelDonneesBaseDlg::OnCancel, this, wxID_CANCEL);
    // OnClose does not skip the event, so the default close handling does not run after Finish.
    Bind(wxEVT_CLOSE_WINDOW, &CSelDonneesBaseDlg::OnClose, this);
}

void CSelDonneesBaseDlg::OnData(wxCommandEvent& event)
{
    // A click on id 1045 finds {1045, 3} and calls Finish(3). An id outside the table leaves the
    // dialog open and the result unchanged.
    for (const DataSelectionButton& b : kDataSelectionButtons) {
        if (b.id == event.GetId()) {
            Finish(b.code);
            return;
        }
    }
}

void CSelDonneesBaseDlg::OnCancel(wxCommandEvent&) { Finish(-1); }

void CSelDonneesBaseDlg::OnClose(wxCloseEvent&) { Finish(-1); }

void CSelDonneesBaseDlg::Finish(int code)
{
    m_result.code = code;
    // EndModal is valid only during a modal run. Code 0 is a real choice (spin and parity), so
    // only negative codes count as cancelled.
    if (IsModal())
        EndModal(code < 0 ? wxID_CANCEL : wxID_OK);
    else
        Hide();
}

CSelDonneesDlg::CSelDonneesDlg(wxWindow* parent) : CSelDonneesBaseDlg(parent, false) {}

CSelDonneesENDlg::CSelDonneesENDlg(wxWindow* parent) : CSelDonneesBaseDlg(parent, true) {}

}  // namespace vtr
