#pragma once
// The help of the evaluated base: a notebook of ten pages, page i showing section i of
// TamrixW/helpbf.doc in a read-only edit, and OK. The text is the same in both languages; the
// caption and the tab names follow the dialog's language. A missing or unreadable file leaves
// every page empty.

#include <filesystem>
#include <string_view>

#include "dialogs/VtrDialog.h"

class wxNotebook;

namespace vtr {

struct AideTamrixInput {
    std::filesystem::path programFolder;  // holds TamrixW/
    bool english = false;
};

class CAideTamrixDlg : public VtrDialog {
public:
    // Control id of the edit on every page (the page template's).
    static constexpr int kTextId = 1050;
    static constexpr int kPageCount = 10;

    // The tab name of page `page` (0..9) in a language, code page 1252; empty outside.
    static std::string_view TabName(int page, bool english);

    explicit CAideTamrixDlg(const AideTamrixInput& input, wxWindow* parent = nullptr);

    wxNotebook* Sheet() const { return m_sheet; }

private:
    wxNotebook* m_sheet = nullptr;
};

}  // namespace vtr
