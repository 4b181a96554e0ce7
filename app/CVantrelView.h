#pragma once
// The chart view: the window that shows every picture and the owner of all program state
// (ViewState). Paint goes through OnDraw, which draws into a back buffer and dispatches on the
// chart kind; commands arrive from the frame by id and pass through IsCommandEnabled.

#include "app/ChartDrawings.h"
#include "chart/DecayChain.h"
#include "chart/GlobalChartCache.h"
#include "infopage/InformationPage.h"
#include "platform/WxCanvasCache.h"
#include "control/MenuTables.h"
#include "control/TheoryCommands.h"
#include "view/AppLanguage.h"
#include "view/ViewState.h"

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

class wxDC;
class wxImage;
class wxSizeEvent;
class wxFrame;
class wxKeyEvent;
class wxMouseEvent;
class wxTimerEvent;
class wxUpdateUIEvent;

namespace vtr {

class CMainFrame;
class Relief3DCanvas;
struct CommandOutcome;
struct InputOutcome;

class CVantrelView : public wxWindow, public ViewState {
public:
    // Builds the state from programFolder and replays the saved settings.
    CVantrelView(wxWindow* parent, AppLanguage& app, std::filesystem::path programFolder);
    ~CVantrelView() override;

    AppLanguage& App() { return m_app; }
    // The main frame when the view sits in one (tests may give another parent).
    CMainFrame* Frame() const;
    // The frame around the view, whatever its class; null when there is none.
    wxFrame* HostFrame() const;
    // A status-bar pane of the frame, from code page 1252; nothing without a frame or pane.
    void SetStatusPane(int pane, const std::string& cp1252);

    // --- paint ---
    // Draws the current picture onto dc, whose logical area is the client area: the background,
    // then the drawing of the chart kind. Returns the drawing's copy-back flag. This draws
    // afresh, keeping nothing (printing); the window's own paints go through the kept pictures.
    bool OnDraw(wxDC& dc);
    // Plugs a drawing into the dispatch (kind 0..3); an empty one paints the background only.
    void SetChartDrawing(int chartKind, ChartDrawing drawing);
    // The picture the window shows (the last one copied back).
    const wxBitmap& ShownPicture() const { return m_picture; }
    // What the window's paints keep between them: fonts and text pictures, and the global
    // chart's picture.
    WxCanvasCache& CanvasCache() { return m_canvasCache; }
    GlobalChartCache& GlobalChartPicture() { return m_globalChart; }
    // How many paints of the window have ended, whole or of a part: what benchmarks and tests
    // wait on to know that the picture on screen follows an event.
    std::uint64_t PaintsEnded() const { return m_nPaintsEnded; }

    // --- commands ---
    using CommandHandler = std::function<void()>;
    // Binds a command id (view/CommandIds.h, not the wx item id) to its handler.
    void BindCommand(int id, CommandHandler run);
    bool HasCommand(int id) const { return m_commands.count(id) != 0; }
    // The one gate: the state's rule, given whether a handler is bound.
    bool IsCommandEnabled(int id) const;
    // The check mark of a command's entry; nothing for a command without one.
    std::optional<bool> IsCommandChecked(int id) const;
    // Runs a bound command that is enabled; false when unbound (the frame then tries its own).
    // A disabled command is swallowed: it returns true and nothing runs.
    bool RunCommand(int id);
    // Fills an update-UI event of a command: enabled by the gate, checked by the state when
    // `checkable` (only check items and toggle tools may be checked).
    void UpdateCommandUI(int id, wxUpdateUIEvent& event, bool checkable);

    // Puts on the frame, now, the menu, toolbar and accelerators of the state as it now is, in
    // the view's language (and drops any swap still waiting from a command).
    void PutMenusOnFrame();
    // The accelerator table the view last loaded into the frame: the keys the view handles
    // itself (numeric pad, typed characters) follow the same table.
    int AcceleratorTableInForce() const { return m_nAcceleratorTable; }
    // What a command or an input event asks of the window. A command's menu, toolbar and
    // accelerator swap is applied once the command's event is over: the command may come from
    // a tool of the very toolbar it replaces.
    void ApplyOutcome(const CommandOutcome& outcome);
    void ApplyInput(const InputOutcome& outcome);

    // The information page went back to the regional chart during a paint: once the paint is
    // over, the regional menus go up, the base's dialog (if any) opens, and the view repaints.
    void AfterLeavingInformationPage(InformationPageResult::Dialog dialog);

    // --- decay-chain animation ---
    // Plays a chain's first showing, step by step, once the paint that started it is over:
    // each step shown, its sounds played through the desktop, its pauses waited for on a timer,
    // so that the window answers keys and clicks all along. Leaving the chain stops it.
    void StartChainAnimation(std::vector<ChainAnimationAction> script);
    // The main-line steps shown so far while the animation runs; nothing otherwise.
    std::optional<std::size_t> ChainStepsRevealed() const;
    // What the animation's timer does: runs the script up to its next wait.
    void AdvanceChainAnimation();
    bool ChainAnimationRunning() const { return m_chainRun.has_value(); }
    // Whether the running animation is the chain of this nuclide.
    bool ChainAnimationShows(const std::optional<NuclideId>& nuclide) const;
    void StopChainAnimation();

    // --- data commands (CVantrelViewCommands.cpp) ---
    // The complementary-colouring and personal-base commands, as the menu runs them and as
    // the settings replay runs them at start; true when a choice was applied.
    bool RunComplementaryCommand();
    bool RunPersonalBaseCommand();
    // The personal-base values of the current nuclide (the information page of base 4).
    void ShowPersonalBaseValues();

    // --- theoretical-base commands (CVantrelTheoryCommands.cpp) ---
    // Command 134 as the menu and the settings replay run it; true when the base is then the
    // theoretical one.
    bool RunTheoreticalBaseCommand();
    // Commands 281 (change = false) and 282; true when the driplines are then shown.
    bool RunDriplinesCommand(bool change);
    // The masses of the current nuclide in every theory (the information page of base 2).
    void ShowTheoreticalData();

    // --- 3D relief view (CVantrelView3D.cpp) ---
    // Makes the 3D device and the relief again (the splash shown meanwhile) after a setting
    // changed, once the paint that found it out of date is over; on failure 3D is left.
    void Rebuild3D();
    // The relief is loaded and made for what the view would show now. A relief made for other
    // settings (a colouring or a base changed after a Space pick left 3D with the relief kept)
    // clears the loaded flag, so it is made again.
    bool Relief3DCurrent();
    // A 3D frame captured for the pending capture, saved as the 2D captures are.
    void SaveCapture3D(const wxImage& frame);
    // The 3D window; null until 3D was first turned on.
    Relief3DCanvas* Canvas3D() const { return m_canvas3D; }
    bool Timer3DRunning() const { return m_timer3D.IsRunning(); }
    // Tests: the 3D device cannot be made from now on (or again can).
    void InjectDeviceFailure3D(bool fail);

    // Command 177: asks for a file and captures the next picture into it.
    void OnScreenCapture();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();

    wxPrintData& PrintData() { return m_printData; }

private:
    // What waits to go on the frame; each part is the latest one asked for.
    struct FrameSwap {
        std::optional<int> menu;
        std::optional<int> toolbar;  // swapped only together with a menu
        bool toolbarEnabled = true;
        std::optional<int> accelerators;
    };
    void ScheduleFrameSwap();
    void PutFrameSwapOnFrame();

    void BindShellCommands();
    void BindDisplayCommands();
    void BindDataCommands();
    void BindTheoryCommands();
    void BindView3DCommands();
    void BindTextCommands();
    void RunAbout();
    // Stops the 3D frame timer (pause) or starts it again.
    void PauseTimer3D(bool pause);
    void Toggle3D();
    bool Build3D();
    void Leave3DView(const CommandOutcome& outcome);
    void RunOptions3D();
    void OnSize(wxSizeEvent& event);
    void RunTheoryChange();
    void RunScaleCommand();
    void RunShapeCommand(bool change);
    void ShowTheoryMessage(const std::optional<TheoryMessage>& message);
    void RunNuclideSelection(int dialog, bool decayChain);
    void RunDataSelection();
    void RunLegendSize();
    void OpenManual();
    void ReadSettings();
    void SaveCaptureNow(const wxBitmap& picture);
    void ReportLater(std::string english, std::string french);

    bool DrawPicture(wxDC& dc, bool screen, std::optional<Rect> area);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMiddleDown(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

    AppLanguage& m_app;
    ChartDrawingTable m_drawings;
    std::map<int, CommandHandler> m_commands;
    wxBitmap m_backBuffer;  // drawn into by each paint
    wxBitmap m_picture;     // what the window shows; kept because GTK keeps no window contents
    // Chart kind of m_picture when a whole paint drew it (-1: none, or a 3D or empty paint):
    // a later paint of part of the window may draw into it.
    int m_nPictureKind = -1;
    std::uint64_t m_nPaintsEnded = 0;
    WxCanvasCache m_canvasCache;
    GlobalChartCache m_globalChart;
    struct ChainRun {
        std::vector<ChainAnimationAction> script;
        std::size_t next = 0;
        std::size_t revealed = 0;
        NuclideId nuclide;
    };
    std::optional<ChainRun> m_chainRun;
    wxTimer m_chainTimer;
    wxTimer m_timer3D;
    Relief3DCanvas* m_canvas3D = nullptr;  // a child window
    bool m_bFail3D = false;
    bool m_bRebuild3DPending = false;
    wxPrintData m_printData;
    FrameSwap m_pendingSwap;
    bool m_bSwapScheduled = false;
    int m_nAcceleratorTable = kAccelCharts;  // the table of the state a view starts in
};

}  // namespace vtr
