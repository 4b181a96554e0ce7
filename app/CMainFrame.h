#pragma once
// The main frame: title, toolbar, four-pane status bar (status text, two indicators, the data
// version date), the chart view filling the rest, and the closing question that saves the
// settings. Commands from menus, toolbar and accelerators go to the view first.

#include "app/CVantrelDoc.h"
#include "app/OpenMenus.h"
#include "view/AppLanguage.h"

#include <wx/frame.h>

#include <filesystem>
#include <memory>

namespace vtr {

class CVantrelView;
class LockKeysPane;

inline constexpr const char* kFrameTitle = "Vantrel-Win version 2.1";
inline constexpr int kFrameMinSize = 300;
inline constexpr int kStatusPanes = 4;
inline constexpr int kVersionPane = 2;

class CMainFrame : public wxFrame {
public:
    // Creates the view on programFolder (which reads the settings), then the bars and texts.
    CMainFrame(AppLanguage& app, const std::filesystem::path& programFolder);
    ~CMainFrame() override;

    CVantrelView* GetActiveView() const { return m_view; }
    CVantrelDoc& GetDocument() { return m_document; }
    AppLanguage& App() { return m_app; }

    // Pane 2: the version date of the evaluated base in the given language; empty when
    // Ref.if1 is missing or unreadable. Panes are written through the view (SetStatusPane).
    void ShowVersionDate(bool english);
    // Says in both languages which folder was looked in and what is missing when the nuclide
    // table cannot be read; the program stays open. Run once the frame is shown.
    void WarnIfDataMissing();

protected:
    // The frame's status bar is a FrameStatusBar.
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;

private:
    void CreateBars();
    void SizeStatusPanes(int width);

    void OnSize(wxSizeEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);

    AppLanguage& m_app;
    CVantrelDoc m_document;
    CVantrelView* m_view = nullptr;  // a child window: wx destroys it with the frame
    int m_indicatorWidth = 0;
    OpenMenus m_openMenus{*this};
    std::unique_ptr<LockKeysPane> m_lockKeys;  // the last pane
};

}  // namespace vtr
