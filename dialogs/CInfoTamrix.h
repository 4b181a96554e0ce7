#pragma once
// The information text of the evaluated base (TamrixW/infobe.doc in English, infobf.doc in
// French) in a read-only edit, and OK. A missing or unreadable file leaves the edit empty.

#include <filesystem>

#include "dialogs/VtrDialog.h"

namespace vtr {

struct InfoTamrixInput {
    std::filesystem::path programFolder;  // holds TamrixW/
    bool english = false;
};

class CInfoTamrix : public VtrDialog {
public:
    // Control id of the template.
    static constexpr int kTextId = 1050;

    explicit CInfoTamrix(const InfoTamrixInput& input, wxWindow* parent = nullptr);
};

}  // namespace vtr
