#pragma once
// The 3D options: the relief shown, the size of the 3D back buffer and the speed of movement
// (an edit with up and down arrows), and Browse, which lets the user pick a complementary file
// (.bin) whose path is shown. Only the three offered sizes and the relief modes 0..2 go in or
// out; the speed always comes back in 1..99.

#include <filesystem>

#include "control/Options3D.h"
#include "dialogs/VtrDialog.h"

class wxCommandEvent;
class wxSpinEvent;
class wxTextCtrl;

namespace vtr {

struct Options3DInput {
    std::filesystem::path programFolder;  // holds PersonalW, where Browse starts
    bool english = false;
    int relief = 0;  // 0 mass, 1 binding energy per A, 2 E2+
    int speed = 10;  // the view's speed, truncated to an integer
    int width = 640;  // the 3D back buffer
    int height = 480;
};

struct Options3DResult {
    bool accepted = false;  // OK was pressed; the values below are then the new ones
    int relief = 0;
    int speed = 10;
    int width = 640;
    int height = 480;
};

class CVtr3DDlg : public VtrDialog {
public:
    // Control ids of the template.
    static constexpr int kReliefMassId = kReliefMassRadioId;
    static constexpr int kReliefBindingId = kReliefBindingRadioId;
    static constexpr int kReliefE2Id = kReliefE2RadioId;
    static constexpr int kSize640Id = kSize640RadioId;
    static constexpr int kSize800Id = kSize800RadioId;
    static constexpr int kSize1024Id = kSize1024RadioId;
    static constexpr int kSpeedEditId = 1073;
    static constexpr int kSpeedSpinId = 1098;
    static constexpr int kBrowseId = 1040;
    static constexpr int kFileId = 1051;
    static constexpr int kReliefCaptionId = 1096;
    static constexpr int kResolutionCaptionId = 1106;
    static constexpr int kSpeedCaptionId = 1107;
    static constexpr int kSpeedNoteId = 1108;
    static constexpr int kResolutionNoteId = 1109;

    explicit CVtr3DDlg(const Options3DInput& input, wxWindow* parent = nullptr);

    Options3DResult Result() const { return m_result; }

private:
    void OnBnClickedRelief(wxCommandEvent& event);
    void OnBnClickedSize(wxCommandEvent& event);
    void OnSpeedUp(wxSpinEvent& event);
    void OnSpeedDown(wxSpinEvent& event);
    void OnBnClickedBrowse(wxCommandEvent& event);
    void OnBnClickedOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    // One arrow click: from the speed shown, moved and shown back.
    void StepSpeed(int delta, wxSpinEvent& event);
    void ShowSpeed();
    // A static text wrapped to its template width.
    void AddNote(int id, std::string_view english, std::string_view french, int x, int y, int w, int h);
    void Finish(bool accepted);

    std::filesystem::path m_programFolder;
    int m_nRelief;
    int m_nSpeed;
    int m_nWidth;
    int m_nHeight;
    Options3DResult m_initial;
    wxTextCtrl* m_speedEdit = nullptr;
    wxTextCtrl* m_fileEdit = nullptr;
    Options3DResult m_result;
};

}  // namespace vtr
