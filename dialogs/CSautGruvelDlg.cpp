#include "dialogs/CSautGruvelDlg.h"

#include "control/ElementNameSelection.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace vtr {

namespace {
constexpr int kDialogWidth = 376;
constexpr int kDialogHeight = 180;

// Name buttons in the group box: four columns and four rows, in dialog units.
constexpr int kButtonLeft = 16;
constexpr int kButtonTop = 42;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 20;
constexpr int kColumnStep = 88;
constexpr int kRowStep = 32;
}  // namespace

CSautGruvelDlg::CSautGruvelDlg(const EducationalSelectionInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english,
                input.selectNuclide ? "Select Nuclide" : "Decay Modes",
                input.selectNuclide ? "S\xE9lectionner Noyau" : "D\xE9" "croissances",
                wxSize(kDialogWidth, kDialogHeight)),
      m_folder(input.programFolder)
{
    new wxStaticText(this, kLetterLabelId, Text("Alphabetic list :", "Liste alphab\xE9tique :"), DU(8, 9),
                     DUSize(70, 10));
    m_letters = new wxChoice(this, kLetterListId, DU(80, 6), DUSize(64, 14));
    for (const std::string& entry : LetterListEntries(English()))
        m_letters->Append(FromCp1252(entry));
    m_letters->SetSelection(wxNOT_FOUND);
    AddButton(kSamplesId, "Samples", "Exemples", 156, 6, 56, 14);
    AddButton(wxID_CANCEL, "Cancel", "Annuler", 312, 6, 56, 14);

    // The group box first, so that the buttons drawn over it stay on top.
    new wxStaticBox(this, kGroupId, Text("Nuclides", "Noyaux"), DU(8, 26), DUSize(360, 148));
    for (int i = 0; i < kNameButtonCount; ++i) {
        const int x = kButtonLeft + (i % 4) * kColumnStep;
        const int y = kButtonTop + (i / 4) * kRowStep;
        m_pNameButtons[static_cast<std::size_t>(i)] =
            new wxButton(this, kNameButtonIds[static_cast<std::size_t>(i)], wxString(), DU(x, y),
                         DUSize(kButtonWidth, kButtonHeight));
    }
    // In the middle of the group box; empty while names are shown.
    m_message = new wxStaticText(this, kMessageId, wxString(), DU(12, 96), DUSize(352, 10),
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);

    ShowSamples();

    Bind(wxEVT_CHOICE, &CSautGruvelDlg::OnLetter, this, kLetterListId);
    Bind(wxEVT_BUTTON, &CSautGruvelDlg::OnSamples, this, kSamplesId);
    Bind(wxEVT_BUTTON, &CSautGruvelDlg::OnCancel, this, wxID_CANCEL);
    for (int id : kNameButtonIds)
        Bind(wxEVT_BUTTON, &CSautGruvelDlg::OnNameButton, this, id);
}

void CSautGruvelDlg::ShowSamples()
{
    const auto& samples = SampleElementNames(English());
    ShowNames(std::vector<std::string>(samples.begin(), samples.end()));
    m_message->SetLabel(wxString());
}

void CSautGruvelDlg::ShowNames(const std::vector<std::string>& names)
{
    // At most one name per button; the buttons after the last name are hidden.
    for (std::size_t i = 0; i < m_pNameButtons.size(); ++i) {
        wxButton* button = m_pNameButtons[i];
        if (i < names.size()) {
            m_names[i] = names[i];
            button->SetLabel(wxControl::EscapeMnemonics(FromCp1252(names[i])));
            button->Show();
        } else {
            button->Hide();
        }
    }
}

void CSautGruvelDlg::OnLetter(wxCommandEvent&)
{
    // A name file that cannot be read leaves the buttons as they are.
    const std::optional<LetterFill> fill = FillForLetter(m_folder, English(), m_letters->GetSelection());
    if (!fill)
        return;
    ShowNames(fill->names);
    m_message->SetLabel(FromCp1252(fill->message));
}

void CSautGruvelDlg::OnSamples(wxCommandEvent&) { ShowSamples(); }

void CSautGruvelDlg::OnNameButton(wxCommandEvent& event)
{
    const auto found = std::find(kNameButtonIds.begin(), kNameButtonIds.end(), event.GetId());
    if (found == kNameButtonIds.end() || m_isotopePending)
        return;
    const std::string name = m_names[static_cast<std::size_t>(found - kNameButtonIds.begin())];
    // The isotope dialog is modal: open it after the click has been handled, not inside it.
    m_isotopePending = true;
    CallAfter([this, name] {
        ChooseIsotope(name);
        m_isotopePending = false;
    });
}

void CSautGruvelDlg::ChooseIsotope(const std::string& name)
{
    const std::optional<int> z = LookUpElementZ(m_folder, English(), name);
    if (!z)
        return;
    const IsotopeInput input{m_folder, English(), *z, name};
    const std::optional<NuclideId> chosen = m_runIsotope ? m_runIsotope(input) : RunIsotopeDialog(input);
    // Cancelled: this dialog stays open as it was.
    if (!chosen)
        return;
    m_result.nuclide = chosen;
    if (IsModal())
        EndModal(wxID_OK);
    else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

std::optional<NuclideId> CSautGruvelDlg::RunIsotopeDialog(const IsotopeInput& input)
{
    CIsotopeDlg dialog(input, this);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.Result().nuclide;
}

void CSautGruvelDlg::OnCancel(wxCommandEvent&)
{
    m_result.nuclide.reset();
    if (IsModal())
        EndModal(wxID_CANCEL);
    else {
        SetReturnCode(wxID_CANCEL);
        Hide();
    }
}

}  // namespace vtr
