#pragma once
// The masses of one nuclide in every theory of the theoretical base: a table of the theories'
// names, authors and masses, the two theories the view compares in red. A click on a column
// header sorts the table by that column (a second click on the same column reverses it). Only
// an OK button; the dialog gives nothing back.

#include <filesystem>
#include <string>
#include <vector>

#include "control/TheoryCommands.h"
#include "dialogs/VtrDialog.h"
#include "view/ViewTypes.h"

class wxCommandEvent;
class wxListCtrl;
class wxListEvent;

namespace vtr {

struct TheoryDataInput {
    std::filesystem::path programFolder;  // holds KelbrinW/Theo.bin and Theofat.bin
    bool english = false;
    int theory1 = 0;  // the view's compared theories, shown in red
    int theory2 = 0;
    NuclideId nuclide;
    std::string nuclideLabel;  // for the caption, e.g. "133Cs"
};

class CTheoData : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kListId = 1081;
    // The columns of the table.
    static constexpr int kNameColumn = 0;
    static constexpr int kAuthorsColumn = 1;
    static constexpr int kMassColumn = 2;

    explicit CTheoData(const TheoryDataInput& input, wxWindow* parent = nullptr);

    wxListCtrl* List() const { return m_list; }
    // The rows in the order the table shows them.
    const std::vector<TheoryDataRow>& Rows() const { return m_rows; }

private:
    void OnColumnClick(wxListEvent& event);
    void OnOk(wxCommandEvent& event);
    void Fill();

    int m_nTheory1;
    int m_nTheory2;
    std::vector<TheoryDataRow> m_rows;
    TheoryDataSort m_sort;
    wxListCtrl* m_list = nullptr;
};

}  // namespace vtr
