#pragma once
// The chart view: the window that shows every picture and the owner of all program state
// (ViewState). Paint goes through OnDraw, which draws into a back buffer and dispatches on the
// chart kind; commands arrive from the frame by id and pass through IsCommandEnabled.

#include "app/state/AppLanguage.h"
#include "app/ChartDrawings.h"
#include "app/state/ViewState.h"

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/window.h>

#include <filesystem>
#include <functional>
#include <map>

class wxDC;
class wxTimerEvent;
class wxUpdateUIEvent;

namespace vtr {

class CMainFrame;

class CVantrelView : public wxWindow, public ViewState {
public:
    // Builds the state from programFolder and replays the saved settings.
    CVantrelView(wxWindow* parent, AppLanguage& app, std::filesystem::path programFolder);
    ~CVantrelView() override;

    AppLanguage& App() { return m_app; }
    // The main frame when the view sits in one (tests may give another parent).
    CMainFrame* Frame() const;

    // --- paint ---
    // Draws the current picture onto dc, whose logical area is the client area: the background,
    // then the drawing of the chart kind. Returns the drawing's copy-back flag.
    bool OnDraw(wxDC& dc);
    // Plugs a drawing into the dispatch (kind 0..3); an empty one paints the background only.
    void SetChartDrawing(int chartKind, ChartDrawing drawing);
    // The picture the window shows (the last one copied back).
    const wxBitmap& ShownPicture() const { return m_picture; }

    // --- commands ---
    using CommandHandler = std::function<void()>;
    using UpdateHandler = std::function<void(wxUpdateUIEvent&)>;
    // Binds a command id to its handler and, optionally, its check/text update.
    void BindCommand(int id, CommandHandler run, UpdateHandler update = {});
    bool HasCommand(int id) const { return m_commands.count(id) != 0; }
    bool IsCommandEnabled(int id) const;
    // Runs a bound command that is enabled; false when unbound (the frame then tries its own).
    // A disabled command is swallowed: it returns true and nothing runs.
    bool RunCommand(int id);
    // Fills an update-UI event of a bound command; false when the id is not bound here.
    bool UpdateCommandUI(wxUpdateUIEvent& event);

    // Command 177: asks for a file and captures the next picture into it.
    void OnScreenCapture();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();

    wxPrintData& PrintData() { return m_printData; }

private:
    void BindShellCommands();
    void ReadSettings();
    void SaveCaptureNow(const wxBitmap& picture);
    void ReportLater(std::string english, std::string french);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnTimer(wxTimerEvent& event);

    struct CommandBinding {
        CommandHandler run;
        UpdateHandler update;
    };

    AppLanguage& m_app;
    ChartDrawingTable m_drawings;
    std::map<int, CommandBinding> m_commands;
    wxBitmap m_backBuffer;  // drawn into by each paint
    wxBitmap m_picture;     // what the window shows; kept because GTK keeps no window contents
    wxPrintData m_printData;
};

}  // namespace vtr
