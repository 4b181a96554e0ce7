/*
 * Builds a report table from rows loaded once in the constructor, and rebuilds it whole whenever
 * the order changes. Fill reads m_rows from first to last, so list item i shows m_rows[i]. A
 * header click hands m_rows to m_sort and then calls Fill again; nothing is reloaded from the
 * program folder.
 */
#include "dialogs/CTheoData.h"

#include <wx/button.h>
#include <wx/listctrl.h>

namespace vtr {

namespace {
constexpr int kDialogWidth = 375;
constexpr int kDialogHeight = 228;
}  // namespace

CTheoData::CTheoData(const TheoryDataInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, TheoryDataCaption(input.nuclideLabel, true),
                TheoryDataCaption(input.nuclideLabel, false), wxSize(kDialogWidth, kDialogHeight)),
      m_nTheory1(input.theory1),
      m_nTheory2(input.theory2),
      m_rows(LoadTheoryDataRows(input.programFolder, input.nuclide))
{
    m_list = new wxListCtrl(this, kListId, DU(7, 7), DUSize(361, 190),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    // Column widths as parts of the list's width; the rest stays free for the scroll bar.
    int width = m_list->GetClientSize().x;
    // The client width can still be zero before the control is laid out; the outer width then
    // keeps the columns from getting no width. With 400 pixels they take 80, 200 and 100, leaving
    // 20.
    if (width <= 0)
        width = m_list->GetSize().x;
    m_list->InsertColumn(kNameColumn, Text("Theory", "Th\xE9orie"), wxLIST_FORMAT_LEFT, width / 5);
    m_list->InsertColumn(kAuthorsColumn, Text("Author(s)", "Auteur(s)"), wxLIST_FORMAT_LEFT, width / 2);
    m_list->InsertColumn(kMassColumn, Text("Mass", "Masse"), wxLIST_FORMAT_LEFT, width / 4);

    wxButton* ok = AddButton(wxID_OK, "OK", "OK", 162, 204, 50, 16);
    ok->SetDefault();

    // Needs the columns inserted above, since Fill sets texts by column number.
    Fill();

    Bind(wxEVT_LIST_COL_CLICK, &CTheoData::OnColumnClick, this, kListId);
    Bind(wxEVT_BUTTON, &CTheoData::OnOk, this, wxID_OK);
}

void CTheoData::Fill()
{
    const wxColour red(255, 0, 0);
    const wxColour black(0, 0, 0);
    m_list->Freeze();
    m_list->DeleteAllItems();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const TheoryDataRow& row = m_rows[i];
        // InsertItem writes the text of column 0, so kNameColumn must stay 0.
        const long item = m_list->InsertItem(static_cast<long>(i), FromCp1252(row.name));
        m_list->SetItem(item, kAuthorsColumn, FromCp1252(row.authors));
        m_list->SetItem(item, kMassColumn, FromCp1252(TheoryMassText(row, English())));
        // The compared theories stay red wherever the sort puts them.
        const bool compared = row.theory == m_nTheory1 || row.theory == m_nTheory2;
        m_list->SetItemTextColour(item, compared ? red : black);
    }
    m_list->Thaw();
}

void CTheoData::OnColumnClick(wxListEvent& event)
{
    m_sort.Click(event.GetColumn(), m_rows);
    Fill();
}

void CTheoData::OnOk(wxCommandEvent&)
{
    // EndModal is valid only during ShowModal; a dialog opened with Show is just hidden.
    if (IsModal())
        EndModal(wxID_OK);
    else
        Hide();
}

}  // namespace vtr
