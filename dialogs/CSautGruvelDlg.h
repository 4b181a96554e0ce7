#pragma once
// The educational selection: a nuclide picked by its element's name. A list of initial letters
// puts the names beginning with the chosen letter on up to sixteen name buttons (sixteen
// common elements stand there at opening and after Samples); a name button opens the isotope
// choice of that element (CIsotopeDlg), and its OK ends this dialog with the chosen nuclide.
// The dialog has no OK button of its own.

#include "dialogs/CIsotopeDlg.h"
#include "dialogs/VtrDialog.h"
#include "view/ViewTypes.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class wxButton;
class wxChoice;
class wxCommandEvent;
class wxStaticText;

namespace vtr {

struct EducationalSelectionInput {
    std::filesystem::path programFolder;  // holds the element-name files and the nuclide table
    bool english = false;
    bool selectNuclide = true;  // caption "Select Nuclide"; false: "Decay Modes"
};

struct EducationalSelectionResult {
    std::optional<NuclideId> nuclide;  // set when an isotope was chosen; a nuclide of the table
};

class CSautGruvelDlg : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kLetterLabelId = 1090;
    static constexpr int kLetterListId = 1086;
    static constexpr int kSamplesId = 1085;
    static constexpr int kGroupId = 1089;
    static constexpr int kMessageId = 1087;
    // Name buttons 1 to 16, four rows of four, left to right and top to bottom.
    static constexpr std::array<int, 16> kNameButtonIds = {1033, 1039, 1040, 1041, 1042, 1043,
                                                           1044, 1045, 1046, 1047, 1048, 1034,
                                                           1049, 1082, 1083, 1084};

    // Runs the isotope choice of an element and gives the chosen nuclide, or nothing when it
    // was cancelled. The default one shows CIsotopeDlg modally; tests put their own.
    using IsotopeRunner = std::function<std::optional<NuclideId>(const IsotopeInput&)>;

    explicit CSautGruvelDlg(const EducationalSelectionInput& input, wxWindow* parent = nullptr);

    EducationalSelectionResult Result() const { return m_result; }

    void SetIsotopeRunner(IsotopeRunner runner) { m_runIsotope = std::move(runner); }

    // The isotope choice of a name (code page 1252), as a name button runs it after its click:
    // the name's element from the name file of the dialog's language, then the isotope choice;
    // its OK ends this dialog. A name that no line of the file holds does nothing.
    void ChooseIsotope(const std::string& name);

    // The name on a button (0..15), code page 1252.
    const std::string& ButtonName(int index) const { return m_names[static_cast<std::size_t>(index)]; }

private:
    void OnLetter(wxCommandEvent& event);
    void OnSamples(wxCommandEvent& event);
    void OnNameButton(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    void ShowSamples();
    void ShowNames(const std::vector<std::string>& names);
    std::optional<NuclideId> RunIsotopeDialog(const IsotopeInput& input);

    std::filesystem::path m_folder;
    std::array<wxButton*, 16> m_pNameButtons{};
    std::array<std::string, 16> m_names;
    wxChoice* m_letters = nullptr;
    wxStaticText* m_message = nullptr;
    IsotopeRunner m_runIsotope;
    bool m_isotopePending = false;  // a name was clicked and its isotope choice is not over
    EducationalSelectionResult m_result;
};

}  // namespace vtr
