#include "dialogs/CVtr3DDlg.h"

#include <optional>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "platform/core/Desktop.h"

namespace vtr {

namespace {
constexpr int kDialogWidth = 270;
constexpr int kDialogHeight = 233;
// The arrows' own position never reaches an end: every click is refused after it is applied
// to the edit, so the position stays here.
constexpr int kSpinMiddle = 50;
}  // namespace

CVtr3DDlg::CVtr3DDlg(const Options3DInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, "Vantrel 3D", "Vantrel 3D", wxSize(kDialogWidth, kDialogHeight)),
      m_programFolder(input.programFolder),
      m_nRelief(ReliefRadioOfMode(input.relief) != kNoRadio ? input.relief : 0),
      m_nSpeed(ClampSpeed3D(input.speed)),
      m_nWidth(IsOffered3DSize(input.width, input.height) ? input.width : 640),
      m_nHeight(IsOffered3DSize(input.width, input.height) ? input.height : 480)
{
    m_initial = Options3DResult{false, m_nRelief, m_nSpeed, m_nWidth, m_nHeight};
    m_result = m_initial;

    // A radio group of GTK always has one button on: a hidden first button is the one on when
    // the opener's value is not one the dialog offers, so that none of the visible ones is.
    const auto radioGroup = [this](int checkedId) {
        auto* none = new wxRadioButton(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
        none->Hide();
        none->SetValue(checkedId == kNoRadio);
    };
    const auto radio = [this](int id, std::string_view en, std::string_view fr, int x, int y, int w, int checkedId) {
        auto* button = new wxRadioButton(this, id, Text(en, fr), DU(x, y), DUSize(w, 11));
        if (id == checkedId)
            button->SetValue(true);
    };

    new wxStaticBox(this, kReliefCaptionId, Text("Please choose the relief", "Choisissez le relief"), DU(7, 4),
                    DUSize(256, 50));
    const int reliefRadio = ReliefRadioOfMode(input.relief);
    radioGroup(reliefRadio);
    radio(kReliefMassId, "Mass", "Masse", 16, 16, 230, reliefRadio);
    radio(kReliefBindingId, "Binding Energy per A", "Energie de Liaison par A", 16, 28, 230, reliefRadio);
    radio(kReliefE2Id, "E2+", "E2+", 16, 40, 230, reliefRadio);

    new wxStaticBox(this, kResolutionCaptionId, Text("Screen Resolution", "R\xE9solution de l'\xE9" "cran"), DU(7, 58),
                    DUSize(256, 58));
    const int sizeRadio = IsOffered3DSize(input.width, input.height) ? SizeRadioOfWidth(input.width) : kNoRadio;
    radioGroup(sizeRadio);
    radio(kSize640Id, "640x480", "640x480", 16, 71, 64, sizeRadio);
    radio(kSize800Id, "800x600", "800x600", 96, 71, 64, sizeRadio);
    radio(kSize1024Id, "1024x768", "1024x768", 176, 71, 70, sizeRadio);
    AddNote(kResolutionNoteId, "A larger resolution improves graphics quality but it may results in a loss of performances",
            "Une plus grande r\xE9solution am\xE9liore la qualit\xE9 graphique mais peut entrainer des baisses de "
            "performances",
            16, 86, 238, 22);

    new wxStaticBox(this, kSpeedCaptionId, Text("Speed", "Vitesse"), DU(7, 120), DUSize(256, 62));
    m_speedEdit = AddEdit(kSpeedEditId, 16, 134, 28, 14);
    // Digits only as typed; pasted text is read by its leading number all the same.
    m_speedEdit->SetValidator(wxTextValidator(wxFILTER_DIGITS));
    // GTK draws the arrows as a "-" and "+" pair of its own size: they get the size they ask for.
    auto* spin = new wxSpinButton(this, kSpeedSpinId, DU(48, 133), wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    spin->SetSize(spin->GetBestSize());
    spin->SetRange(0, 2 * kSpinMiddle);
    spin->SetValue(kSpinMiddle);
    AddNote(kSpeedNoteId, "You can set the movement speed in function of your hardware capabilities",
            "Vous pouvez r\xE9gler la vitesse de d\xE9placement en fonction des capacit\xE9s de votre mat\xE9riel", 16,
            154, 238, 22);

    AddButton(kBrowseId, "Browse...", "Parcourir...", 7, 188, 58, 16);
    m_fileEdit = AddEdit(kFileId, 70, 189, 193, 14, wxTE_READONLY);

    wxButton* ok = AddButton(wxID_OK, "OK", "OK", 157, 211, 50, 16);
    ok->SetDefault();
    AddButton(wxID_CANCEL, "Cancel", "Annuler", 213, 211, 50, 16);

    ShowSpeed();

    for (const int id : {kReliefMassId, kReliefBindingId, kReliefE2Id})
        Bind(wxEVT_RADIOBUTTON, &CVtr3DDlg::OnBnClickedRelief, this, id);
    for (const int id : {kSize640Id, kSize800Id, kSize1024Id})
        Bind(wxEVT_RADIOBUTTON, &CVtr3DDlg::OnBnClickedSize, this, id);
    Bind(wxEVT_SPIN_UP, &CVtr3DDlg::OnSpeedUp, this, kSpeedSpinId);
    Bind(wxEVT_SPIN_DOWN, &CVtr3DDlg::OnSpeedDown, this, kSpeedSpinId);
    Bind(wxEVT_BUTTON, &CVtr3DDlg::OnBnClickedBrowse, this, kBrowseId);
    Bind(wxEVT_BUTTON, &CVtr3DDlg::OnBnClickedOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CVtr3DDlg::OnCancel, this, wxID_CANCEL);
}

void CVtr3DDlg::AddNote(int id, std::string_view english, std::string_view french, int x, int y, int w, int h)
{
    auto* note = new wxStaticText(this, id, Text(english, french), DU(x, y), DUSize(w, h), wxST_NO_AUTORESIZE);
    note->Wrap(DUSize(w, h).x);
}

void CVtr3DDlg::ShowSpeed()
{
    // ChangeValue: the program's own update, not a user's edit.
    m_speedEdit->ChangeValue(FromCp1252(FormatSpeed3D(m_nSpeed)));
}

void CVtr3DDlg::OnBnClickedRelief(wxCommandEvent& event)
{
    m_nRelief = ReliefModeOfRadio(event.GetId());
}

void CVtr3DDlg::OnBnClickedSize(wxCommandEvent& event)
{
    const BackBufferSize3D size = SizeOfRadio(event.GetId());
    m_nWidth = size.width;
    m_nHeight = size.height;
}

void CVtr3DDlg::StepSpeed(int delta, wxSpinEvent& event)
{
    // The arrows act on the speed the user sees, typed or not.
    m_nSpeed = StepSpeed3D(Speed3DFromText(ToCp1252(m_speedEdit->GetValue())), delta);
    ShowSpeed();
    event.Veto();
}

// The up arrow counts as a change of -1, as the speed's step expects.
void CVtr3DDlg::OnSpeedUp(wxSpinEvent& event) { StepSpeed(-1, event); }
void CVtr3DDlg::OnSpeedDown(wxSpinEvent& event) { StepSpeed(+1, event); }

void CVtr3DDlg::OnBnClickedBrowse(wxCommandEvent&)
{
    // The chooser is given its folder; the process's current directory is never changed.
    const std::optional<std::filesystem::path> chosen =
        TheDesktop().ChooseFileToOpen(Options3DFileRequest(m_programFolder, English()));
    if (!chosen)
        return;
    m_fileEdit->ChangeValue(wxString(chosen->c_str(), *wxConvFileName));
    // The end of a long path, where the file's name is, stays in view.
    m_fileEdit->SetInsertionPointEnd();
}

void CVtr3DDlg::OnBnClickedOk(wxCommandEvent&)
{
    m_nSpeed = Speed3DFromText(ToCp1252(m_speedEdit->GetValue()));
    Finish(true);
}

void CVtr3DDlg::OnCancel(wxCommandEvent&) { Finish(false); }

void CVtr3DDlg::Finish(bool accepted)
{
    m_result = accepted ? Options3DResult{true, m_nRelief, m_nSpeed, m_nWidth, m_nHeight} : m_initial;
    if (IsModal())
        EndModal(accepted ? wxID_OK : wxID_CANCEL);
    else
        Hide();
}

}  // namespace vtr
