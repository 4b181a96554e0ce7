#include "dialogs/CSautExDlg.h"

#include "platform/core/Desktop.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <initializer_list>

namespace vtr {

namespace {

// Template rows (dialog units): the top of each mode's radio button.
constexpr int kRow1 = 27;
constexpr int kRow2 = 67;
constexpr int kRow3 = 107;

}  // namespace

CSautExDlg::CSautExDlg(wxWindow* parent, const AdvancedSelectionInput& input)
    : VtrDialog(parent, input.english, AdvancedSelectionCaption(input.selectNuclide, true),
                AdvancedSelectionCaption(input.selectNuclide, false), wxSize(291, 180)),
      m_folder(input.programFolder)
{
    new wxStaticBox(this, kModeGroupId, Text("Search Mode", "Mode de recherche"), DU(7, 7),
                    DUSize(277, 128));

    // GTK always checks one button of a radio group: a hidden first button holds the check,
    // so that the dialog opens with no mode chosen.
    auto* noMode = new wxRadioButton(this, wxID_ANY, wxString(), DU(0, 0), wxDefaultSize, wxRB_GROUP);
    noMode->SetValue(true);
    noMode->Hide();

    auto radio = [this](int id, std::string_view en, std::string_view fr, int y) {
        return new wxRadioButton(this, id, Text(en, fr), DU(16, y), DUSize(88, 12));
    };
    // Digits only, three at most: the numbers read are 0..999.
    auto numberEdit = [this](int id, int x, int y) {
        wxTextCtrl* edit = AddEdit(id, x, y - 1, 30, 14);
        edit->SetValidator(wxTextValidator(wxFILTER_DIGITS));
        edit->SetMaxLength(kAdvancedEditChars);
        return edit;
    };

    radio(kProtonsNeutronsRadioId, "Protons / Neutrons", "Protons / Neutrons", kRow1);
    AddLabel("Protons :", "Protons :", 110, kRow1 + 2, 40, 10);
    m_protons1 = numberEdit(kProtons1EditId, 150, kRow1);
    AddLabel("Neutrons :", "Neutrons :", 188, kRow1 + 2, 44, 10);
    m_neutrons1 = numberEdit(kNeutrons1EditId, 232, kRow1);

    radio(kMassProtonsRadioId, "Mass / Protons", "Masse / Protons", kRow2);
    new wxStaticText(this, kMassLabelId, Text("Mass :", "Masse :"), DU(110, kRow2 + 2), DUSize(40, 10));
    m_mass2 = numberEdit(kMass2EditId, 150, kRow2);
    AddLabel("Protons :", "Protons :", 188, kRow2 + 2, 44, 10);
    m_protons2 = numberEdit(kProtons2EditId, 232, kRow2);

    radio(kSymbolRadioId, "Symbol", "Symbole", kRow3);
    new wxStaticText(this, kSymbolLabelId, Text("Symbol :", "Symbole :"), DU(110, kRow3 + 2),
                     DUSize(40, 10));
    m_symbol = AddEdit(kSymbolEditId, 150, kRow3 - 1, 30, 14);
    m_symbol->SetMaxLength(kAdvancedEditChars);
    AddLabel("Isotope :", "Isotope :", 188, kRow3 + 2, 44, 10);
    m_isotopes = new wxChoice(this, kIsotopeListId, DU(232, kRow3 - 1), DUSize(44, 14));

    m_ok = AddButton(wxID_OK, "OK", "OK", 84, 148, 50, 14);
    AddButton(wxID_CANCEL, "Cancel", "Annuler", 157, 148, 50, 14);
    m_ok->SetDefault();

    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnMode(AdvancedSearchMode::ProtonsNeutrons); },
         kProtonsNeutronsRadioId);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnMode(AdvancedSearchMode::MassProtons); },
         kMassProtonsRadioId);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnMode(AdvancedSearchMode::Symbol); }, kSymbolRadioId);
    m_symbol->Bind(wxEVT_KILL_FOCUS, &CSautExDlg::OnSymbolKillFocus, this);
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateOk(); }, kSymbolEditId);
    Bind(wxEVT_BUTTON, &CSautExDlg::OnOK, this, wxID_OK);

    // No mode yet: every input is disabled.
    for (wxWindow* input : std::initializer_list<wxWindow*>{m_protons1, m_neutrons1, m_mass2, m_protons2,
                                                            m_symbol, m_isotopes})
        input->Disable();
}

void CSautExDlg::OnMode(AdvancedSearchMode mode)
{
    m_mode = mode;
    m_symbolState = AfterModeChange(m_symbolState, mode);
    const bool mode1 = mode == AdvancedSearchMode::ProtonsNeutrons;
    const bool mode2 = mode == AdvancedSearchMode::MassProtons;
    const bool mode3 = mode == AdvancedSearchMode::Symbol;
    m_protons1->Enable(mode1);
    m_neutrons1->Enable(mode1);
    m_mass2->Enable(mode2);
    m_protons2->Enable(mode2);
    m_symbol->Enable(mode3);
    m_isotopes->Enable(mode3);
    if (!mode3)
        FillIsotopeList();
    UpdateOk();
}

void CSautExDlg::OnSymbolKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // The lookup may show a message box: never inside the focus change itself.
    CallAfter(&CSautExDlg::LookUpSymbolIfDue);
}

void CSautExDlg::LookUpSymbolIfDue()
{
    // A symbol whose isotopes the list already shows is not looked up again, so that leaving
    // the edit keeps the isotope chosen; nor once another mode was chosen meanwhile.
    if (m_bMessageUp || m_mode != AdvancedSearchMode::Symbol ||
        !SymbolLookupDue(m_symbolState, ToCp1252(m_symbol->GetValue())))
        return;
    RunSymbolLookup();
}

bool CSautExDlg::RunSymbolLookup()
{
    if (m_bMessageUp)
        return true;
    const SymbolLookup lookup = LookUpSymbol(m_folder, ToCp1252(m_symbol->GetValue()));
    // Without the element-name file nothing happens: the symbol typed is not at fault.
    if (lookup.status == SymbolLookupStatus::NamesUnreadable)
        return false;
    if (lookup.status == SymbolLookupStatus::Empty)
        return true;
    m_symbolState = AfterLookup(m_symbolState, lookup);
    if (lookup.status == SymbolLookupStatus::NotFound) {
        ShowMessage(SymbolDoesNotExistMessage(lookup.symbol, English()));
        Empty(m_symbol);
    }
    FillIsotopeList();
    UpdateOk();
    return true;
}

void CSautExDlg::OnOK(wxCommandEvent&)
{
    // A disabled OK does nothing, however its event arrives.
    if (!m_ok->IsEnabled())
        return;
    AdvancedEntries entries;
    entries.mode = m_mode;
    entries.protons1 = ToCp1252(m_protons1->GetValue());
    entries.neutrons1 = ToCp1252(m_neutrons1->GetValue());
    entries.mass2 = ToCp1252(m_mass2->GetValue());
    entries.protons2 = ToCp1252(m_protons2->GetValue());
    entries.symbol3 = ToCp1252(m_symbol->GetValue());
    if (const int chosen = m_isotopes->GetSelection(); chosen != wxNOT_FOUND)
        entries.isotopeIndex = static_cast<std::size_t>(chosen);

    // The table is read afresh for every OK.
    const AdvancedOkOutcome outcome = ResolveAdvancedOk(m_folder, entries, m_symbolState);
    switch (outcome.status) {
    case AdvancedOkStatus::Selected:
        m_result.nuclide = outcome.nuclide;
        SetReturnCode(wxID_OK);
        EndDialog(wxID_OK);
        return;
    case AdvancedOkStatus::NoMode:
        ShowMessage(NoSearchModeMessage(English()));
        return;
    case AdvancedOkStatus::NotFound:
        ShowMessage(NuclideDoesNotExistMessage(English()));
        // The second edit first, so that the focus ends in the first.
        if (m_mode == AdvancedSearchMode::ProtonsNeutrons) {
            Empty(m_neutrons1);
            Empty(m_protons1);
        } else {
            Empty(m_protons2);
            Empty(m_mass2);
        }
        return;
    case AdvancedOkStatus::TableUnreadable:
        return;
    case AdvancedOkStatus::NoIsotope:
        ShowMessage(NoIsotopeSelectedMessage(English()));
        return;
    case AdvancedOkStatus::SymbolChanged:
        // The symbol was typed but not yet looked up (Enter in its edit): list its isotopes.
        // When they cannot be looked up, none is chosen.
        if (!RunSymbolLookup())
            ShowMessage(NoIsotopeSelectedMessage(English()));
        return;
    }
}

void CSautExDlg::ShowMessage(const std::string& text)
{
    m_bMessageUp = true;
    TheDesktop().ShowMessage(text, kAdvancedMessageCaption, MessageButtons::Ok, MessageIcon::Warning);
    m_bMessageUp = false;
}

void CSautExDlg::FillIsotopeList()
{
    m_isotopes->Clear();
    if (!m_symbolState.isotopes)
        return;
    // The mass numbers come in increasing order: the list's order is the texts' sorted order.
    wxArrayString texts;
    for (const int a : m_symbolState.isotopes->massNumbers)
        texts.Add(FromCp1252(IsotopeText(a)));
    m_isotopes->Append(texts);
    m_isotopes->SetSelection(wxNOT_FOUND);
}

void CSautExDlg::UpdateOk()
{
    m_ok->Enable(AdvancedOkEnabled(m_mode, m_symbolState, ToCp1252(m_symbol->GetValue())));
}

void CSautExDlg::Empty(wxTextCtrl* edit)
{
    edit->SetFocus();
    edit->SelectAll();
    edit->ShowPosition(edit->GetInsertionPoint());
    edit->Clear();
}

}  // namespace vtr
