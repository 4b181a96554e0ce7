#pragma once
// The isotope choice of the educational selection: the ground states of one element, listed by
// their three-digit mass numbers in increasing order, the first one chosen at opening. OK gives
// the element's Z and the chosen isotope's N; OK is disabled when the element has no ground
// state in the nuclide table.

#include "dialogs/VtrDialog.h"
#include "view/ViewTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class wxButton;
class wxCommandEvent;
class wxListBox;

namespace vtr {

struct IsotopeInput {
    std::filesystem::path programFolder;  // holds the nuclide table
    bool english = false;
    int z = 0;                // the element
    std::string elementName;  // as shown, code page 1252
};

struct IsotopeResult {
    std::optional<NuclideId> nuclide;  // set when the dialog ended with OK
};

class CIsotopeDlg : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kPromptId = 1017;
    static constexpr int kElementId = 1088;
    static constexpr int kIsotopeListId = 1082;

    explicit CIsotopeDlg(const IsotopeInput& input, wxWindow* parent = nullptr);

    IsotopeResult Result() const { return m_result; }

    // The mass numbers in the order of the list.
    const std::vector<int>& MassNumbers() const { return m_anMass; }
    // The isotope OK would return now: Z and the selected mass number less Z.
    std::optional<NuclideId> CurrentChoice() const;

private:
    void OnSelect(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void Finish(bool accepted);

    int m_nZ;
    int m_nSelected = -1;  // index in m_anMass; -1 when the list is empty
    std::vector<int> m_anMass;
    wxListBox* m_list = nullptr;
    wxButton* m_ok = nullptr;
    IsotopeResult m_result;
};

}  // namespace vtr
