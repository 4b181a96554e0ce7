#pragma once
// The personal base values of one nuclide: the text of its entry in the chosen personal file
// (control/PersonalEntry.h) in a read-only multi-line edit, and OK. The dialog only shows;
// "No data" when the file has no such entry, with the reason when the file cannot be read.

#include <filesystem>
#include <string>

#include "dialogs/VtrDialog.h"

class wxCommandEvent;
class wxTextCtrl;

namespace vtr {

struct PersonalBaseInput {
    std::filesystem::path file;  // the view's chosen personal file
    bool english = false;
    std::string key;             // the entry key: A, a blank, the symbol in upper case ("56 FE")
};

class CBasePersoDlg : public VtrDialog {
public:
    // Control id of the template's edit.
    static constexpr int kTextId = 1050;

    explicit CBasePersoDlg(const PersonalBaseInput& input, wxWindow* parent = nullptr);

    // The text shown (code page 1252, line ends as in the file).
    const std::string& ShownText() const { return m_strText; }

private:
    void OnOk(wxCommandEvent& event);

    std::string m_strText;
    wxTextCtrl* m_text = nullptr;
};

}  // namespace vtr
