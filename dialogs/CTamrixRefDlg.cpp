/*
 * Shows a nuclide's comments and references as a notebook inside a notebook. CTamrixRefDlg loads
 * the states while it is being built and gives each one a CEtatIsoPage, whose inner notebook holds
 * a comments page followed by one page per reference. The texts pass through Shown on their way
 * into the controls and are never read back, so the dialog has no result and OK merely closes it.
 */
#include "dialogs/CTamrixRefDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "data/Cp1252.h"
#include "dialogs/CStaticLink.h"

namespace vtr {

namespace {

constexpr int kDialogWidth = 372;
constexpr int kDialogHeight = 289;
// The templates' margin around a sheet and inside a page, in dialog units.
constexpr int kMargin = 7;

// A text of the program (code page 1252, lines joined by CR LF) as a control shows it: a
// multi-line edit takes one line feed per line break.
wxString Shown(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size());
    // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR stays.
    // The length test comes before text[i + 1], so a CR at the very end reads nothing past the
    // text.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lines += text[i];
    const std::string utf8 = Cp1252ToUtf8(lines);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

// Dialog units depend on the window's font, so the margin is computed per window. The horizontal
// measure serves all four sides.
int Margin(wxWindow* window) { return window->ConvertDialogToPixels(wxSize(kMargin, 0)).x; }

// Initial sizes from the templates, so that no control is ever laid out at no size (GTK
// complains of a notebook or a scroll bar allocated less than its own borders).
wxSize Du(wxWindow* window, int w, int h) { return window->ConvertDialogToPixels(wxSize(w, h)); }

constexpr long kReadOnlyText = wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP;

}  // namespace

// The two boxes have the same proportion, so they share the extra height of the page equally.
CIsoRefCommPage::CIsoRefCommPage(wxWindow* parent, const StateReferences& state, bool english)
    : wxPanel(parent, wxID_ANY)
{
    const int margin = Margin(this);
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* comments = new wxStaticBoxSizer(
        new wxStaticBox(this, kCommentsGroupId, Shown(CommentsGroupTitle(english))), wxVERTICAL);
    // The controls of a group are children of its static box, not of the page, so the box is
    // fetched before they are created.
    m_commentsGroup = comments->GetStaticBox();
    m_comments = new wxTextCtrl(m_commentsGroup, kCommentsId, Shown(state.comments), wxDefaultPosition,
                                Du(this, 312, 70), kReadOnlyText);
    comments->Add(m_comments, 1, wxEXPAND | wxALL, margin / 2);
    column->Add(comments, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin);

    auto* references = new wxStaticBoxSizer(
        new wxStaticBox(this, kReferencesGroupId, Shown(ReferencesGroupTitle(english))), wxVERTICAL);
    m_referencesGroup = references->GetStaticBox();
    // The text shown and the address opened are separate fields of the state. A click tries the
    // target first and falls back to the shown text.
    m_link = new CStaticLink(m_referencesGroup, kEnsdfId, Shown(state.ensdfText), wxDefaultPosition, wxDefaultSize,
                             state.ensdfTarget);
    // Proportion 0 keeps the link at its own height; the updates edit below takes the rest of the
    // box.
    references->Add(m_link, 0, wxLEFT | wxRIGHT | wxTOP, margin / 2);
    m_updates = new wxTextCtrl(m_referencesGroup, kUpdatesId, Shown(state.updates), wxDefaultPosition,
                               Du(this, 312, 56), kReadOnlyText);
    references->Add(m_updates, 1, wxEXPAND | wxALL, margin / 2);
    column->Add(references, 1, wxEXPAND | wxALL, margin);

    // The page takes ownership of the column and, through it, of the nested sizers.
    SetSizer(column);
}

// The key is kept in m_strKey, and the caller also uses it as the tab name; the page itself
// displays only the citation.
CReferencePage::CReferencePage(wxWindow* parent, const ReferenceTab& reference, bool english)
    : wxPanel(parent, wxID_ANY), m_strKey(reference.key)
{
    const int margin = Margin(this);
    auto* group = new wxStaticBoxSizer(new wxStaticBox(this, kGroupId, Shown(ReferenceGroupTitle(english))),
                                       wxVERTICAL);
    m_group = group->GetStaticBox();
    m_citation = new wxTextCtrl(m_group, kCitationId, Shown(reference.citation), wxDefaultPosition,
                                Du(this, 312, 170), kReadOnlyText);
    group->Add(m_citation, 1, wxEXPAND | wxALL, margin / 2);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(group, 1, wxEXPAND | wxALL, margin);
    SetSizer(column);
}

CEtatIsoPage::CEtatIsoPage(wxWindow* parent, const StateReferences& state, bool english)
    : wxPanel(parent, wxID_ANY), m_strLabel(state.label)
{
    // The notebook has to exist first because it is the parent of its pages. Tabs appear in the
    // order of the AddPage calls, so the comments come before the references.
    m_sheet = new wxNotebook(this, wxID_ANY, wxDefaultPosition, Du(this, 344, 224));
    m_commentsPage = new CIsoRefCommPage(m_sheet, state, english);
    m_sheet->AddPage(m_commentsPage, Shown(CommentsTabName(english)));
    for (const ReferenceTab& reference : state.references) {
        auto* page = new CReferencePage(m_sheet, reference, english);
        m_sheet->AddPage(page, Shown(reference.key));
        // The notebook owns the page and destroys it; m_refPages merely points to it. A state
        // without references leaves the comments tab alone.
        m_refPages.push_back(page);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_sheet, 1, wxEXPAND | wxALL, Margin(this));
    SetSizer(column);
}

CTamrixRefDlg::CTamrixRefDlg(const TamrixRefInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, ReferencesCaption(true), ReferencesCaption(false),
                wxSize(kDialogWidth, kDialogHeight))
{
    // Read before the sizer work below, this is the size that the base class gave the dialog from
    // the template; it serves as the lower bound when the final size is set.
    const wxSize clientSize = GetClientSize();
    m_sheet = new wxNotebook(this, wxID_ANY, wxDefaultPosition, Du(this, 358, 254));
    // The pages put the texts into their own controls, so the loaded list is not kept after the
    // loop. If it is empty, the dialog still opens, with a notebook that has no tabs.
    for (const StateReferences& state :
         LoadNuclideReferences(input.programFolder, input.z, input.n, input.nuclideLabel, English())) {
        auto* page = new CEtatIsoPage(m_sheet, state, English());
        m_sheet->AddPage(page, Shown(state.tabName));
        m_statePages.push_back(page);
    }

    // The position 0, 0 is provisional: the column places the button under the notebook.
    wxButton* ok = AddButton(wxID_OK, "OK", "OK", 0, 0, 50, 14);
    ok->SetDefault();
    // The template's width, and the height this desktop's buttons need.
    ok->SetMinSize(wxSize(std::max(ok->GetSize().x, ok->GetBestSize().x), std::max(ok->GetSize().y, ok->GetBestSize().y)));

    const int margin = Margin(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_sheet, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin);
    column->Add(ok, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, margin);
    SetSizer(column);
    // The template's size, or more where the texts of this desktop need it.
    SetMinClientSize(column->GetMinSize());
    // Each direction takes the larger value: a template size of 560 x 470 with a minimum of 600 x
    // 400 gives 600 x 470.
    SetClientSize(wxSize(std::max(clientSize.x, column->GetMinSize().x), std::max(clientSize.y, column->GetMinSize().y)));
    // Setting a size equal to the current one may send no size event, so the layout is run
    // explicitly.
    Layout();

    Bind(wxEVT_BUTTON, &CTamrixRefDlg::OnOk, this, wxID_OK);
}

void CTamrixRefDlg::OnOk(wxCommandEvent&)
{
    // EndModal may be called only during a modal run; otherwise the window is hidden, not
    // destroyed, and its owner must still delete it.
    if (IsModal())
        EndModal(wxID_OK);
    else
        Hide();
}

}  // namespace vtr
