#pragma once
// The one-theory choice of the theoretical base, for the driplines or for the shape contour:
// the list of the theories of KelbrinW/Theo.bin with the selected theory's authors and
// description (the first side of the pair choice, CKelbrinDlg). It opens on the first theory;
// without a theory only Cancel is possible. On OK the result carries the theory, its name and
// the number of theories read.

#include <filesystem>
#include <optional>
#include <vector>

#include "control/TheoryCommands.h"
#include "data/TheoryFiles.h"
#include "dialogs/CKelbrinDlg.h"
#include "dialogs/VtrDialog.h"

class wxButton;
class wxCommandEvent;

namespace vtr {

struct TheoryPickInput {
    std::filesystem::path programFolder;  // holds KelbrinW/Theo.bin
    bool english = false;
    bool driplines = true;  // the driplines' caption, else the shape's
};

struct TheoryPickResult {
    bool accepted = false;  // OK was pressed
    TheoryPick pick;        // filled only when accepted
};

class CDriplineDlg : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kListId = CKelbrinDlg::kFirstListId;
    static constexpr int kGroupId = CKelbrinDlg::kFirstGroupId;
    static constexpr int kAuthorsLabelId = CKelbrinDlg::kFirstAuthorsLabelId;
    static constexpr int kAuthorsId = CKelbrinDlg::kFirstAuthorsId;
    static constexpr int kDescriptionLabelId = CKelbrinDlg::kFirstDescriptionLabelId;
    static constexpr int kDescriptionId = CKelbrinDlg::kFirstDescriptionId;

    explicit CDriplineDlg(const TheoryPickInput& input, wxWindow* parent = nullptr);

    TheoryPickResult Result() const { return m_result; }

private:
    void OnSelect(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void Finish(bool accepted);

    std::vector<TheoryHeader> m_headers;  // before the side, which refers to it
    std::optional<TheoryChoiceSide> m_side;
    wxButton* m_ok = nullptr;
    TheoryPickResult m_result;
};

}  // namespace vtr
