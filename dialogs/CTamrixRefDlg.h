#pragma once
// The references and comments of one nuclide of the evaluated base. A notebook holds a page per
// nuclear state that has a text record (ground state, first isomer, second isomer); each state's
// page holds a notebook of its own: first "Comments" (the ENSDF year as a link to the
// mass number's evaluated-data page, the updates, the free comments), then one tab per reference
// key named in the updates, showing that reference's citation. Only an OK button; the dialog
// gives nothing back. The texts come from control/NuclideReferences.h.

#include <filesystem>
#include <string>
#include <vector>

#include <wx/panel.h>

#include "control/NuclideReferences.h"
#include "dialogs/VtrDialog.h"

class wxCommandEvent;
class wxNotebook;
class wxStaticBox;
class wxTextCtrl;

namespace vtr {

class CStaticLink;

struct TamrixRefInput {
    std::filesystem::path programFolder;  // holds TamrixW
    bool english = false;
    int z = 0;
    int n = 0;
    std::string nuclideLabel;  // the ground state's label, e.g. "133Cs"
};

// The first tab of a state: the comments, then the references (ENSDF link and updates).
class CIsoRefCommPage : public wxPanel {
public:
    static constexpr int kUpdatesId = 1056;
    static constexpr int kCommentsId = 1057;
    static constexpr int kEnsdfId = 1058;
    static constexpr int kReferencesGroupId = 1069;
    static constexpr int kCommentsGroupId = 1070;

    CIsoRefCommPage(wxWindow* parent, const StateReferences& state, bool english);

    CStaticLink* Link() const { return m_link; }
    wxTextCtrl* Updates() const { return m_updates; }
    wxTextCtrl* Comments() const { return m_comments; }
    wxStaticBox* ReferencesGroup() const { return m_referencesGroup; }
    wxStaticBox* CommentsGroup() const { return m_commentsGroup; }

private:
    CStaticLink* m_link = nullptr;
    wxTextCtrl* m_updates = nullptr;
    wxTextCtrl* m_comments = nullptr;
    wxStaticBox* m_referencesGroup = nullptr;
    wxStaticBox* m_commentsGroup = nullptr;
};

// One reference key's citation.
class CReferencePage : public wxPanel {
public:
    static constexpr int kCitationId = 1050;
    static constexpr int kGroupId = 1069;

    CReferencePage(wxWindow* parent, const ReferenceTab& reference, bool english);

    const std::string& Key() const { return m_strKey; }
    wxTextCtrl* Citation() const { return m_citation; }
    wxStaticBox* Group() const { return m_group; }

private:
    std::string m_strKey;
    wxTextCtrl* m_citation = nullptr;
    wxStaticBox* m_group = nullptr;
};

// One nuclear state: its inner notebook of the comments tab and the reference tabs.
class CEtatIsoPage : public wxPanel {
public:
    CEtatIsoPage(wxWindow* parent, const StateReferences& state, bool english);

    const std::string& Label() const { return m_strLabel; }
    wxNotebook* Sheet() const { return m_sheet; }
    CIsoRefCommPage* CommentsPage() const { return m_commentsPage; }
    const std::vector<CReferencePage*>& ReferencePages() const { return m_refPages; }

private:
    std::string m_strLabel;
    wxNotebook* m_sheet = nullptr;
    CIsoRefCommPage* m_commentsPage = nullptr;
    std::vector<CReferencePage*> m_refPages;  // owned by m_sheet
};

class CTamrixRefDlg : public VtrDialog {
public:
    explicit CTamrixRefDlg(const TamrixRefInput& input, wxWindow* parent = nullptr);

    wxNotebook* Sheet() const { return m_sheet; }
    // The state pages in tab order.
    const std::vector<CEtatIsoPage*>& StatePages() const { return m_statePages; }

private:
    void OnOk(wxCommandEvent& event);

    wxNotebook* m_sheet = nullptr;
    std::vector<CEtatIsoPage*> m_statePages;  // owned by m_sheet
};

}  // namespace vtr
