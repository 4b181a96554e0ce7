/*
 * Loads the theory headers once and builds two list-and-text sides over that one vector, so an
 * index means the same theory on either side. A click in a list makes its side store the index and
 * refresh its texts, then EnableOk decides whether OK can be pressed. Finish turns the two stored
 * indices into the result before the dialog closes. The sides keep a reference to the vector, so
 * it must be filled before they are built and stay unchanged while they exist.
 */
#include "dialogs/CKelbrinDlg.h"

#include <string>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "data/Cp1252.h"

namespace vtr {

namespace {

// Dialog units. Vertically the group ends at 4 + 142 = 146, and a button 16 high at 151 ends at
// 167, 7 above the bottom edge.
constexpr int kDialogWidth = 496;
constexpr int kDialogHeight = 174;
constexpr int kGroupTop = 4;
constexpr int kGroupHeight = 142;
constexpr int kButtonTop = 151;

wxString FromCp(std::string_view text)
{
    const std::string utf8 = Cp1252ToUtf8(text);
    // The length is that of the converted string, not of the input: an accented letter is one byte
    // in code page 1252 but at least two in UTF-8.
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

// A description is one line of the file; a CR before its line feed is not shown.
wxString DescriptionText(const std::string& description)
{
    std::string_view text = description;
    // The empty test comes first because back() on an empty view is undefined.
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return FromCp(text);
}

}  // namespace

// Leaves the side with nothing selected and empty texts until Select or TakeListSelection runs.
// The dialog, as parent window, owns the controls; the side only points to them.
TheoryChoiceSide::TheoryChoiceSide(VtrDialog& dialog, const TheorySideTemplate& layout,
                                   const std::vector<TheoryHeader>& headers)
    : m_headers(headers)
{
    const auto at = [&dialog](int x, int y) { return dialog.ConvertDialogToPixels(wxPoint(x, y)); };
    const auto size = [&dialog](int w, int h) { return dialog.ConvertDialogToPixels(wxSize(w, h)); };
    const bool english = dialog.English();
    const int x = layout.x;
    // The list on the left of the group, the texts of the selected theory on its right.
    constexpr int kListWidth = 76;
    // For the first side, x = 7 and width 237: the texts start at 7 + 7 + 76 + 6 = 96 and are 237
    // - 89 - 7 = 141 wide, ending 7 units inside the group.
    const int textX = x + 7 + kListWidth + 6;
    const int textWidth = layout.width - (textX - x) - 7;

    new wxStaticBox(&dialog, layout.groupId, FromCp(english ? layout.groupEnglish : layout.groupFrench),
                    at(x, kGroupTop), size(layout.width, kGroupHeight));
    m_list = new wxListBox(&dialog, layout.listId, at(x + 7, 16), size(kListWidth, 124));
    // Row i must stay m_headers[i], since rows are used directly as indices; a sorting list style
    // would break this.
    for (const TheoryHeader& h : m_headers)
        m_list->Append(FromCp(h.name));

    new wxStaticText(&dialog, layout.authorsLabelId, FromCp(english ? "Author(s)" : "Auteur(s)"), at(textX, 16),
                     size(textWidth, 10));
    m_authors = new wxTextCtrl(&dialog, layout.authorsId, wxString(), at(textX, 27), size(textWidth, 14),
                               wxTE_READONLY);
    new wxStaticText(&dialog, layout.descriptionLabelId, FromCp(layout.descriptionLabel), at(textX, 46),
                     size(textWidth, 10));
    m_description = new wxTextCtrl(&dialog, layout.descriptionId, wxString(), at(textX, 57), size(textWidth, 83),
                                   wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP | wxVSCROLL);
}

void TheoryChoiceSide::Select(int theory)
{
    if (theory < 0 || static_cast<std::size_t>(theory) >= m_headers.size())
        return;
    m_selected = theory;
    m_list->SetSelection(theory);
    // SetSelection sends no selection event, so the texts are refreshed here.
    Show();
}

void TheoryChoiceSide::TakeListSelection()
{
    const int selected = m_list->GetSelection();
    // With no usable row the earlier choice stays, so a side that has a theory never loses it.
    if (selected == wxNOT_FOUND || static_cast<std::size_t>(selected) >= m_headers.size())
        return;
    m_selected = selected;
    Show();
}

void TheoryChoiceSide::Show()
{
    // Needs m_selected set and in range; both callers check the index and store it first.
    const TheoryHeader& h = m_headers[static_cast<std::size_t>(*m_selected)];
    // ChangeValue: the program's own update, not a user's edit.
    m_authors->ChangeValue(FromCp(h.authors));
    m_description->ChangeValue(DescriptionText(h.description));
    m_description->SetInsertionPoint(0);
}

CKelbrinDlg::CKelbrinDlg(const TheoryPairInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, "Theory Comparison", "Comparaison de th\xE9ories",
                wxSize(kDialogWidth, kDialogHeight)),
      m_headers(LoadTheoryHeaders(input.programFolder))
{
    m_first.emplace(*this,
                    TheorySideTemplate{kFirstListId, kFirstGroupId, kFirstAuthorsLabelId, kFirstAuthorsId,
                                       kFirstDescriptionLabelId, kFirstDescriptionId, "First Theory",
                                       "Premi\xE8re Th\xE9orie", "Description :", 7, 237},
                    m_headers);
    m_second.emplace(*this,
                     TheorySideTemplate{kSecondListId, kSecondGroupId, kSecondAuthorsLabelId, kSecondAuthorsId,
                                        kSecondDescriptionLabelId, kSecondDescriptionId, "Second Theory",
                                        "Seconde Th\xE9orie", "Description", 252, 237},
                     m_headers);

    m_ok = AddButton(wxID_OK, "OK", "OK", 382, kButtonTop, 50, 16);
    m_ok->SetDefault();
    AddButton(wxID_CANCEL, "Cancel", "Annuler", 439, kButtonTop, 50, 16);

    // Without a pair neither side gets a selection, and OK stays disabled.
    if (const std::optional<TheoryPairSelection> pair =
            InitialTheoryPair(input.initial, static_cast<int>(m_headers.size()))) {
        m_first->Select(pair->first);
        m_second->Select(pair->second);
    }
    EnableOk();
    m_first->List()->SetFocus();

    Bind(wxEVT_LISTBOX, &CKelbrinDlg::OnSelectFirst, this, kFirstListId);
    Bind(wxEVT_LISTBOX, &CKelbrinDlg::OnSelectSecond, this, kSecondListId);
    Bind(wxEVT_BUTTON, &CKelbrinDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CKelbrinDlg::OnCancel, this, wxID_CANCEL);
}

void CKelbrinDlg::OnSelectFirst(wxCommandEvent&)
{
    m_first->TakeListSelection();
    EnableOk();
}

void CKelbrinDlg::OnSelectSecond(wxCommandEvent&)
{
    m_second->TakeListSelection();
    EnableOk();
}

void CKelbrinDlg::EnableOk()
{
    // Only the presence of both choices counts: the same theory on both sides is accepted.
    m_ok->Enable(m_first->Selected() && m_second->Selected());
}

void CKelbrinDlg::OnOk(wxCommandEvent&)
{
    // OK is disabled without a pair; a click that arrives all the same does nothing.
    if (!m_first->Selected() || !m_second->Selected())
        return;
    Finish(true);
}

void CKelbrinDlg::OnCancel(wxCommandEvent&) { Finish(false); }

void CKelbrinDlg::Finish(bool accepted)
{
    // Starting from a default result keeps a cancelled dialog from carrying a pair.
    m_result = TheoryPairResult{};
    m_result.accepted = accepted;
    if (accepted) {
        // Dereferencing is valid because OnOk has checked both sides before passing true.
        const int first = *m_first->Selected();
        const int second = *m_second->Selected();
        m_result.pair = TheoryPair{first, second, m_headers[static_cast<std::size_t>(first)].name,
                                   m_headers[static_cast<std::size_t>(second)].name};
    }
    // EndModal is allowed only while the dialog runs modally. The result is already complete here,
    // ready for the caller once ShowModal returns.
    if (IsModal())
        EndModal(accepted ? wxID_OK : wxID_CANCEL);
    else
        Hide();
}

}  // namespace vtr
