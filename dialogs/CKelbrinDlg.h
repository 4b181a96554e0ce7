#pragma once
// The theory pair choice of the theoretical base: two lists of the theories of
// KelbrinW/Theo.bin, each with the selected theory's authors and description beside it. On OK
// the result carries both theories with their names. Without a theory (Theo.bin missing or
// damaged) the lists are empty and only Cancel is possible.
//
// TheoryChoiceSide, one list with its group, is shared with the one-theory choice
// (CDriplineDlg).

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "control/TheoryCommands.h"
#include "data/TheoryFiles.h"
#include "dialogs/VtrDialog.h"

class wxButton;
class wxCommandEvent;
class wxListBox;
class wxTextCtrl;

namespace vtr {

// The template of one side: control ids, group title and placement of the group (dialog units).
struct TheorySideTemplate {
    int listId = 0;
    int groupId = 0;
    int authorsLabelId = 0;
    int authorsId = 0;
    int descriptionLabelId = 0;
    int descriptionId = 0;
    std::string_view groupEnglish;
    std::string_view groupFrench;
    std::string_view descriptionLabel;  // the same text in both languages
    int x = 0;
    int width = 0;
};

// One side of a theory choice: the list of every theory in file order (not sorted) and the
// selected theory's authors and description in read-only edits.
class TheoryChoiceSide {
public:
    TheoryChoiceSide(VtrDialog& dialog, const TheorySideTemplate& layout, const std::vector<TheoryHeader>& headers);

    // Selects the theory in the list and shows its texts; an index outside the list is ignored.
    void Select(int theory);
    // After the list's selection event: takes what the list has selected.
    void TakeListSelection();
    // The selected theory, or nothing (no theory in the file).
    std::optional<int> Selected() const { return m_selected; }
    wxListBox* List() const { return m_list; }

private:
    void Show();

    const std::vector<TheoryHeader>& m_headers;
    wxListBox* m_list = nullptr;
    wxTextCtrl* m_authors = nullptr;
    wxTextCtrl* m_description = nullptr;
    std::optional<int> m_selected;
};

struct TheoryPairInput {
    std::filesystem::path programFolder;  // holds KelbrinW/Theo.bin
    bool english = false;
    // The pair the view has, if any; the default pair when it does not fit the file.
    std::optional<TheoryPairSelection> initial;
};

struct TheoryPairResult {
    bool accepted = false;  // OK was pressed
    TheoryPair pair;        // filled only when accepted
};

class CKelbrinDlg : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kFirstListId = 1077;
    static constexpr int kFirstGroupId = 1078;
    static constexpr int kFirstAuthorsLabelId = 1079;
    static constexpr int kFirstAuthorsId = 1050;
    static constexpr int kFirstDescriptionLabelId = 1080;
    static constexpr int kFirstDescriptionId = 1073;
    static constexpr int kSecondListId = 1081;
    static constexpr int kSecondGroupId = 1082;
    static constexpr int kSecondAuthorsLabelId = 1083;
    static constexpr int kSecondAuthorsId = 1051;
    static constexpr int kSecondDescriptionLabelId = 1084;
    static constexpr int kSecondDescriptionId = 1074;

    explicit CKelbrinDlg(const TheoryPairInput& input, wxWindow* parent = nullptr);

    TheoryPairResult Result() const { return m_result; }

private:
    void OnSelectFirst(wxCommandEvent& event);
    void OnSelectSecond(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void EnableOk();
    void Finish(bool accepted);

    std::vector<TheoryHeader> m_headers;  // before the sides, which refer to it
    std::optional<TheoryChoiceSide> m_first;
    std::optional<TheoryChoiceSide> m_second;
    wxButton* m_ok = nullptr;
    TheoryPairResult m_result;
};

}  // namespace vtr
