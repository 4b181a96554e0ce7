#pragma once
// The 3D controls help: the text of the help file of the dialog's language in a read-only edit,
// and OK. A missing or unreadable file leaves the edit empty.

#include <filesystem>

#include "dialogs/VtrDialog.h"

namespace vtr {

struct Help3DInput {
    std::filesystem::path programFolder;  // holds Tesk3den.hlp and Tesk3dfr.hlp
    bool english = false;
};

class C3DHelpDlg : public VtrDialog {
public:
    // Control id of the template.
    static constexpr int kTextId = 1050;

    explicit C3DHelpDlg(const Help3DInput& input, wxWindow* parent = nullptr);
};

}  // namespace vtr
