#include "dialogs/CAideTamrixDlg.h"

#include <algorithm>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "data/HelpTexts.h"

namespace vtr {

namespace {
constexpr int kDialogWidth = 356;
constexpr int kDialogHeight = 294;
constexpr int kOkWidth = 50;
constexpr int kOkHeight = 16;
constexpr int kMargin = 7;  // dialog units around the sheet, the OK button and each page's edit
// The tab row, in dialog units: padding of one tab around its name, room at each end of the row,
// and the narrowest a name is given.
constexpr int kTabPadding = 16;
constexpr int kTabRowEnds = 10;
constexpr int kTabMinimumName = 16;

struct TabNames {
    std::string_view english;
    std::string_view french;
};
constexpr TabNames kTabNames[CAideTamrixDlg::kPageCount] = {
    {"General", "G\xE9n\xE9ral"},
    {"Reference", "R\xE9" "f\xE9rences"},
    {"Ref. Keys", "Cl\xE9s Ref."},
    {"Mass", "Masse"},
    {"Isomer", "Isom\xE8re"},
    {"Exc. En.", "Energie Exc."},
    {"T \xBD", "T \xBD"},
    {"Jpi", "Jpi"},
    {"Decay", "D\xE9" "croissances"},
    {"Biblio", "Biblio"},
};
// GTK draws the tabs in one row and scrolls away those that do not fit, so the sheet must be as
// wide as the whole row: each tab's name, at least a minimum width, and the tab's own padding,
// with room at both ends. In dialog units, so that the room follows the font.
int TabRowWidth(const wxNotebook& sheet, int tabPadding, int rowEnd, int minimumName)
{
    int width = 2 * rowEnd;
    for (std::size_t i = 0; i < sheet.GetPageCount(); ++i)
        width += std::max(sheet.GetTextExtent(sheet.GetPageText(i)).x, minimumName) + tabPadding;
    return width;
}
}  // namespace

std::string_view CAideTamrixDlg::TabName(int page, bool english)
{
    if (page < 0 || page >= kPageCount)
        return {};
    const TabNames& names = kTabNames[page];
    return english ? names.english : names.french;
}

CAideTamrixDlg::CAideTamrixDlg(const AideTamrixInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, "Tamrix Help", "Aide Tamrix", wxSize(kDialogWidth, kDialogHeight))
{
    const std::vector<std::string> sections = ReadHelpSections(input.programFolder);
    const int margin = DUSize(kMargin, kMargin).x;

    m_sheet = new wxNotebook(this, wxID_ANY);
    for (int i = 0; i < kPageCount; ++i) {
        auto* page = new wxPanel(m_sheet, wxID_ANY);
        // Created at the page template's size: GTK complains about a scroll bar given no room.
        auto* text = new wxTextCtrl(page, kTextId, wxString(), wxDefaultPosition, DUSize(322, 222),
                                    wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
        text->ChangeValue(FromCp1252(sections[static_cast<std::size_t>(i)]));
        text->SetInsertionPoint(0);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(text, 1, wxEXPAND | wxALL, margin);
        page->SetSizer(sizer);
        m_sheet->AddPage(page, FromCp1252(TabName(i, input.english)), i == 0);
    }
    m_sheet->ChangeSelection(0);

    // The tab row may need more than the template's width (GTK draws roomier tabs than the
    // template had): the dialog widens so that every tab shows.
    const wxSize templateClient = GetClientSize();
    const int okHeight = DUSize(kOkWidth, kOkHeight).y;
    const int tabRow = TabRowWidth(*m_sheet, DUSize(kTabPadding, 0).x, DUSize(kTabRowEnds, 0).x,
                                   DUSize(kTabMinimumName, 0).x);
    const int sheetWidth = std::max({templateClient.x - 2 * margin, m_sheet->GetBestSize().x, tabRow});
    const int sheetHeight = templateClient.y - 3 * margin - okHeight;
    SetClientSize(sheetWidth + 2 * margin, templateClient.y);
    m_sheet->SetSize(margin, margin, sheetWidth, sheetHeight);

    wxButton* ok = AddButton(wxID_OK, "OK", "OK", 0, 0, kOkWidth, kOkHeight);
    ok->Move((GetClientSize().x - ok->GetSize().x) / 2, templateClient.y - margin - okHeight);
    ok->SetDefault();
    // Escape and the close box close it like OK: there is nothing to cancel.
    SetEscapeId(wxID_OK);
}

}  // namespace vtr
