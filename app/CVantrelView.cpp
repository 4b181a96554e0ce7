/*
 * Shows the chart in a child window and routes commands, keys, mouse events and timers to
 * functions that change the ViewState it derives from. Those functions return a CommandOutcome or
 * InputOutcome, which ApplyOutcome and ApplyInput turn into status text, menu swaps and repaints.
 * Menu, toolbar and accelerator changes gather in m_pendingSwap and reach the frame in one step.
 * DrawPicture serves screen and print alike; OnPaint draws into m_backBuffer and keeps the result
 * in m_picture, which later partial paints reuse. A decay chain is revealed step by step from a
 * script that m_chainTimer resumes after each pause.
 */
#include "app/CVantrelView.h"

#include "app/CMainFrame.h"
#include "app/MenuFactory.h"
#include "app/PageDialogs.h"
#include "app/Relief3DCanvas.h"
#include "app/ReplayHooks.h"
#include "app/SettingsReplay.h"
#include "app/StartupProbe.h"
#include "app/WxKeyTranslation.h"
#include "control/CommandGate.h"
#include "control/DisplayCommands.h"
#include "control/Input3D.h"
#include "control/KeyboardInput.h"
#include "control/MenuTables.h"
#include "control/MouseInput.h"
#include "control/StatusTexts.h"
#include "data/ConfigFile.h"
#include "data/Cp1252.h"
#include "platform/WxCanvas.h"
#include "platform/core/Desktop.h"
#include "view/CommandIds.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include <utility>

namespace vtr {

namespace {

const wxColour kBackground = *wxWHITE;  // a fresh DC's background colour
constexpr int kTimer3DId = 1;      // the 3D view's frame timer
constexpr int kChainTimerId = 2;   // the decay chain's pauses

Point PointOf(const wxMouseEvent& event) { return Point{event.GetX(), event.GetY()}; }

Size ClientOf(const wxWindow& window)
{
    const wxSize client = window.GetClientSize();
    return Size{client.x, client.y};
}

}  // namespace

CVantrelView::CVantrelView(wxWindow* parent, AppLanguage& app, std::filesystem::path programFolder)
    : ViewState(std::move(programFolder)), m_app(app), m_drawings(DefaultChartDrawings())
{
    // The back buffer covers the whole client area, so the window is never erased first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The native window is made only here, once the background style is set. wxWANTS_CHARS brings
    // in keys such as Tab, Enter and the arrows; wxFULL_REPAINT_ON_RESIZE invalidates the whole
    // area, since the picture is drawn for the full client size.
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
    m_printData.SetPaperId(wxPAPER_A4);

    Bind(wxEVT_PAINT, &CVantrelView::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CVantrelView::OnEraseBackground, this);
    // Both timers send their events to this window, so the ids keep a chain pause from being taken
    // for a 3D frame.
    m_chainTimer.SetOwner(this, kChainTimerId);
    m_timer3D.SetOwner(this, kTimer3DId);
    Bind(wxEVT_SIZE, &CVantrelView::OnSize, this);
    Bind(wxEVT_TIMER, &CVantrelView::OnTimer, this, kTimer3DId);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { AdvanceChainAnimation(); }, kChainTimerId);
    Bind(wxEVT_KEY_DOWN, &CVantrelView::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CVantrelView::OnChar, this);
    Bind(wxEVT_MOTION, &CVantrelView::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CVantrelView::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CVantrelView::OnLeftUp, this);
    Bind(wxEVT_RIGHT_UP, &CVantrelView::OnRightUp, this);
    Bind(wxEVT_MIDDLE_DOWN, &CVantrelView::OnMiddleDown, this);
    Bind(wxEVT_MOUSEWHEEL, &CVantrelView::OnMouseWheel, this);
    BindShellCommands();
    BindDisplayCommands();
    BindDataCommands();
    BindView3DCommands();
    BindTextCommands();

    // CMainFrame creates its bars after the view, so a SetStatusPane call made during this replay
    // finds no status bar and does nothing.
    ReadSettings();
    // Message boxes speak the program's language, as read from the settings.
    TheDesktop().SetEnglish(m_bEnglish);
}

CVantrelView::~CVantrelView() = default;

// Null when the parent is some other window, so callers must test it. HostFrame accepts any
// wxFrame and is enough for bars and menus.
CMainFrame* CVantrelView::Frame() const { return dynamic_cast<CMainFrame*>(GetParent()); }

wxFrame* CVantrelView::HostFrame() const { return dynamic_cast<wxFrame*>(GetParent()); }

// Takes Windows-1252 bytes and ignores the call when there is no bar or the pane is out of range:
// with four panes, 0 to 3 are accepted.
void CVantrelView::SetStatusPane(int pane, const std::string& cp1252)
{
    wxFrame* frame = HostFrame();
    wxStatusBar* status = frame != nullptr ? frame->GetStatusBar() : nullptr;
    if (status == nullptr || pane < 0 || pane >= status->GetFieldsCount())
        return;
    const wxString text = wxString::FromUTF8(Cp1252ToUtf8(cp1252));
    // Unchanged text is not written again, which spares the bar a repaint when input events repeat
    // the same text.
    if (status->GetStatusText(pane) != text)
        status->SetStatusText(text, pane);
}

// The load is tested at two levels before the record is touched: the call itself may fail, or
// succeed with nothing in it. Neither case reaches ReplaySettings.
void CVantrelView::ReadSettings()
{
    auto loaded = LoadConfig(m_strFolder, UserConfigFolder(m_strFolder));
    // An unreadable file leaves the defaults, as a missing one does.
    if (!loaded || !loaded->has_value())
        return;
    ReplayCommands commands;
    commands.complementaryColouring = [this] { return ReplayComplementaryColouring(*this); };
    commands.driplines = [this] { return ReplayDriplines(*this); };
    commands.theoreticalBase = [this] { return ReplayTheoreticalBase(*this); };
    commands.personalBase = [this] { return ReplayPersonalBase(*this); };
    ReplaySettings(*this, m_app, (*loaded)->config.record, commands);
}

// ---------------------------------------------------------------------------------------------
// Paint

void CVantrelView::SetChartDrawing(int chartKind, ChartDrawing drawing)
{
    // A kind outside 0 to kChartKinds - 1 is dropped. An empty drawing is accepted: DrawPicture
    // then leaves just the background.
    if (chartKind >= 0 && chartKind < kChartKinds)
        m_drawings[static_cast<std::size_t>(chartKind)] = std::move(drawing);
}

bool CVantrelView::OnDraw(wxDC& dc)
{
    // Print path: the canvas gets no shared cache, and without an area the background is filled
    // and the whole client area drawn. The caller sets scale and origin on the DC beforehand.
    return DrawPicture(dc, false, std::nullopt);
}

// Draws the current chart on any DC and returns paint.copyBack as the drawing left it, which tells
// OnPaint whether to keep the new picture.
bool CVantrelView::DrawPicture(wxDC& dc, bool screen, std::optional<Rect> area)
{
    const wxSize client = GetClientSize();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // With an area the DC already holds the earlier picture, so clearing it here would wipe the
    // parts that are not redrawn.
    if (!area) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kBackground));
        dc.DrawRectangle(0, 0, client.x, client.y);
    }

    WxCanvas canvas(dc, Size{client.x, client.y}, screen ? &m_canvasCache : nullptr);
    ChartPaint paint{canvas, screen, area};
    if (m_b3D)
        return paint.copyBack;  // the 3D frame draws in its own window
    // Restarted for each 2D draw, prints and partial paints included; the 3D return above leaves
    // the last value.
    m_nDisplayed = 0;
    if (m_nChartKind >= 0 && m_nChartKind < kChartKinds) {
        const ChartDrawing& drawing = m_drawings[static_cast<std::size_t>(m_nChartKind)];
        if (drawing)
            drawing(*this, paint);
    }
    return paint.copyBack;
}

void CVantrelView::OnPaint(wxPaintEvent&)
{
    // wx requires a wxPaintDC in every paint handler, so it is created before the early return.
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    // In 3D the relief's window covers the view.
    if (size.x <= 0 || size.y <= 0 || m_b3D)
        return;

    // A paint of part of the global chart (a hover moves only the caption box) draws that part
    // into the picture the window shows, which a whole paint of the same chart drew.
    const wxRect damaged = GetUpdateRegion().GetBox().Intersect(wxRect(size));
    // The kept picture must be the global chart at the present size, and the damage must be a real
    // part of the window. A pending capture forces a whole paint, because it is saved from
    // m_backBuffer.
    const bool partial = m_nChartKind == kGlobalChart && m_nPictureKind == kGlobalChart && !m_b3D &&
                         !m_bCapture && m_picture.IsOk() && m_picture.GetSize() == size &&
                         !damaged.IsEmpty() && damaged != wxRect(size);
    if (partial) {
        // Drawing straight into m_picture keeps it current, so the next partial paint can build on
        // it.
        wxMemoryDC memory(m_picture);
        // wxRect::GetRight is the last pixel inside, while Rect ends one past it: x 10 and width 5
        // give GetRight 14, so the right edge passed is 15.
        DrawPicture(memory, true,
                    Rect{damaged.x, damaged.y, damaged.GetRight() + 1, damaged.GetBottom() + 1});
        dc.Blit(damaged.x, damaged.y, damaged.width, damaged.height, &memory, damaged.x, damaged.y);
        ++m_nPaintsEnded;
        return;
    }

    // The swap below hands the former picture back as the buffer, so its size can lag behind the
    // window's; it is then created anew.
    if (!m_backBuffer.IsOk() || m_backBuffer.GetSize() != size)
        m_backBuffer.Create(size);

    bool copyBack = true;
    {
        // The inner scope ends the memory DC, which releases the bitmap before it is saved,
        // swapped or drawn.
        wxMemoryDC memory(m_backBuffer);
        copyBack = DrawPicture(memory, true, std::nullopt);
    }
    // A pending capture holds what this paint drew, at the window's size.
    if (m_bCapture && !m_b3D) {
        // Cleared before saving, so a paint that ran during the save would not start a second
        // capture.
        m_bCapture = false;
        SaveCaptureNow(m_backBuffer);
    }
    // When the drawing declines the copy, the earlier picture and its kind stay, and that picture
    // is shown again. The swap moves no pixels; the old picture becomes the next buffer.
    if (copyBack) {
        std::swap(m_picture, m_backBuffer);
        m_nPictureKind = m_b3D ? -1 : m_nChartKind;
    }

    // Show the kept picture; whatever it does not cover (the window grew) is background.
    int covered = 0;
    int coveredHeight = 0;
    if (m_picture.IsOk()) {
        dc.DrawBitmap(m_picture, 0, 0);
        covered = m_picture.GetWidth();
        coveredHeight = m_picture.GetHeight();
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kBackground));
    // For an 800x600 picture in a 1000x700 window, this fills x 800 to 1000 at full height, and
    // the next test fills y 600 to 700 at full width. The corner they share is just painted twice.
    if (covered < size.x)
        dc.DrawRectangle(covered, 0, size.x - covered, size.y);
    if (coveredHeight < size.y)
        dc.DrawRectangle(0, coveredHeight, size.x, size.y - coveredHeight);
    NoteFirstPaintDone(*this);
    ++m_nPaintsEnded;
}

void CVantrelView::OnEraseBackground(wxEraseEvent&)
{
    // Nothing: the back buffer covers the whole area.
}

void CVantrelView::OnTimer(wxTimerEvent& event)
{
    // The 3D timer: one frame per tick.
    if (m_b3D && m_canvas3D != nullptr)
        m_canvas3D->Refresh();
    else
        Refresh();
    event.Skip();
}

// ---------------------------------------------------------------------------------------------
// Commands

void CVantrelView::BindCommand(int id, CommandHandler run)
{
    // Binding an id again replaces its handler. CMainFrame adds ID_APP_EXIT this way after the
    // view is built.
    m_commands[id] = std::move(run);
}

bool CVantrelView::IsCommandEnabled(int id) const
{
    // The vtr:: qualifier is needed: inside the class the plain name finds this member, not the
    // free function that holds the rules.
    return vtr::IsCommandEnabled(*this, id, HasCommand(id));
}

std::optional<bool> CVantrelView::IsCommandChecked(int id) const
{
    return vtr::IsCommandChecked(*this, id);
}

// Returns false only for an id that was never bound. A disabled command still returns true, so the
// frame treats it as handled and does not pass the event on.
bool CVantrelView::RunCommand(int id)
{
    auto it = m_commands.find(id);
    if (it == m_commands.end())
        return false;
    // wx accelerators fire even for a greyed entry: the gate stops them here.
    if (IsCommandEnabled(id) && it->second)
        it->second();
    return true;
}

void CVantrelView::UpdateCommandUI(int id, wxUpdateUIEvent& event, bool checkable)
{
    event.Enable(IsCommandEnabled(id));
    if (!checkable)
        return;
    // An empty result means the command has no check state, and the item's mark is left as it is.
    if (std::optional<bool> checked = IsCommandChecked(id))
        event.Check(*checked);
}

void CVantrelView::BindDisplayCommands()
{
    static constexpr int kDisplayCommands[] = {
        ID_DATA_DECAY, ID_DATA_HALF_LIFE, ID_DATA_SPIN_PARITY, ID_DATA_SPIN, ID_DATA_PARITY,
        ID_DATA_PRECISION, ID_DATA_EXTRAPOLATION, ID_DATA_BINDING, ID_DATA_YEAR,
        ID_DATA_MASS_EXCESS, ID_GRID, ID_MAGIC, ID_DOTS, ID_LEGEND, ID_PARITY_ALL,
        ID_PARITY_EVEN_EVEN, ID_PARITY_EVEN_ODD, ID_PARITY_ODD_EVEN, ID_PARITY_ODD_ODD,
        ID_NEXT_PARITY, ID_ZOOM_IN, ID_ZOOM_OUT, ID_GLOBAL_CHART, ID_GLOBAL_CHART_PAGE,
        ID_REGIONAL_CHART_PAGE,
    };
    // The id is captured by value, one per handler, while the client size is read when the command
    // runs, as the window may have been resized since binding.
    for (int id : kDisplayCommands) {
        BindCommand(id, [this, id] {
            const wxSize client = GetClientSize();
            ApplyOutcome(RunDisplayCommand(*this, id, ClientSize{client.x, client.y}));
        });
    }
    BindCommand(ID_LANGUAGE_FRENCH, [this] { ApplyOutcome(SwitchLanguage(*this, m_app, false)); });
    BindCommand(ID_LANGUAGE_ENGLISH, [this] { ApplyOutcome(SwitchLanguage(*this, m_app, true)); });
}

// ---------------------------------------------------------------------------------------------
// Outcomes: what a command or an input event asks of the window

void CVantrelView::PutMenusOnFrame()
{
    // Works out the full set from the state and overwrites whatever was pending, then applies it
    // at once. A swap already scheduled with CallAfter will find nothing left to do.
    const MenuState menus = MenuStateFor(m_nChartKind, m_nBase, m_b3D);
    m_pendingSwap = FrameSwap{menus.Menu(m_bEnglish), menus.toolbar, menus.toolbarEnabled,
                              menus.accelerators};
    PutFrameSwapOnFrame();
}

// Merges the outcome into m_pendingSwap: parts it does not name keep what an earlier outcome asked
// for, and menuOnly wins over the menu in menuAndToolBar.
void CVantrelView::ApplyOutcome(const CommandOutcome& outcome)
{
    if (!outcome.handled)
        return;
    if (outcome.menuAndToolBar) {
        const MenuSwitch& m = *outcome.menuAndToolBar;
        m_pendingSwap.menu = m.menu;
        m_pendingSwap.toolbar = m.toolbar;
        m_pendingSwap.toolbarEnabled = m.toolbarEnabled;
    }
    if (outcome.menuOnly)
        m_pendingSwap.menu = *outcome.menuOnly;
    if (outcome.accelerators)
        m_pendingSwap.accelerators = *outcome.accelerators;
    if (outcome.menuAndToolBar || outcome.menuOnly || outcome.accelerators)
        ScheduleFrameSwap();
    // The tooltips follow the language with the menu (SetFrameMenu); the date is text only.
    if (outcome.languageChanged) {
        if (CMainFrame* main = Frame())
            main->ShowVersionDate(m_bEnglish);
        TheDesktop().SetEnglish(m_bEnglish);
        // Pane 0 speaks the new language at once: the current nuclide's name, or "Ready".
        SetStatusPane(0, m_pNuclide && m_nNuclideClass != -1 ? NuclideStatusText(*this, m_pNuclide->z, m_pNuclide->n)
                                                            : ReadyStatusText(m_bEnglish));
    }
    // Written after the language text, so an outcome's own status text is the one left in pane 0.
    if (outcome.statusText)
        SetStatusPane(0, *outcome.statusText);
    if (outcome.invalidate)
        Refresh();
}

void CVantrelView::AfterLeavingInformationPage(InformationPageResult::Dialog dialog)
{
    // Nothing modal runs inside a paint: all of it waits for the paint to end.
    CallAfter([this, dialog] {
        // The menus match the new state before a dialog opens. With any other dialog value, just
        // this swap and the repaint take place.
        PutMenusOnFrame();
        if (dialog == InformationPageResult::Dialog::TheoreticalData)
            OpenTheoreticalDataDialog(*this);
        else if (dialog == InformationPageResult::Dialog::PersonalBaseValues)
            OpenPersonalBaseValuesDialog(*this);
        Refresh();
    });
}

void CVantrelView::StartChainAnimation(std::vector<ChainAnimationAction> script)
{
    if (!m_pNuclide)
        return;
    // Stopped first, so a pause left from an earlier run cannot advance the new one.
    m_chainTimer.Stop();
    m_chainRun = ChainRun{std::move(script), 0, 0, *m_pNuclide};
    // The first step waits for the current event to end: a Show action calls Update, which must
    // not paint from inside a paint.
    CallAfter([this] { AdvanceChainAnimation(); });
}

bool CVantrelView::ChainAnimationShows(const std::optional<NuclideId>& nuclide) const
{
    return m_chainRun && nuclide && m_chainRun->nuclide == *nuclide;
}

void CVantrelView::StopChainAnimation()
{
    m_chainTimer.Stop();
    m_chainRun.reset();
}

std::optional<std::size_t> CVantrelView::ChainStepsRevealed() const
{
    // No value means no animation is running, so the chain has no step limit; 0 means a run has
    // started but revealed nothing yet.
    if (!m_chainRun)
        return std::nullopt;
    return m_chainRun->revealed;
}

// Plays actions until one has to wait, then returns; the timer calls it again. For Show 1, Pause
// 500, Show 2, the first call reveals step 1 and returns with next at 2; the call 500 ms later
// reveals step 2 and ends the run.
void CVantrelView::AdvanceChainAnimation()
{
    if (!m_chainRun)
        return;
    // Leaving the chain, or another chain, stops this one where it is.
    if (m_nChartKind != kDecayChain || m_b3D || !m_pNuclide || *m_pNuclide != m_chainRun->nuclide ||
        !m_bChainShown) {
        StopChainAnimation();
        // Still in a chain (another one): its own paint takes over.
        if (m_nChartKind == kDecayChain)
            Refresh();
        return;
    }
    while (m_chainRun->next < m_chainRun->script.size()) {
        // next moves on before the action runs, so a return from a pause resumes with the
        // following action instead of repeating this one.
        const ChainAnimationAction a = m_chainRun->script[m_chainRun->next++];
        switch (a.kind) {
        case ChainAnimationAction::Kind::Show:
            m_chainRun->revealed = a.step;
            Refresh();
            // Refresh only marks the window; Update paints now, so the step is visible before the
            // next sound or pause.
            Update();
            break;
        case ChainAnimationAction::Kind::Sound:
            TheDesktop().PlaySound(a.sound, SoundPlay::Asynchronous);
            // The sound plays in the background, so its length has to be waited for here. With 0
            // the next action follows at once.
            if (a.milliseconds > 0) {
                m_chainTimer.StartOnce(a.milliseconds);
                return;
            }
            break;
        case ChainAnimationAction::Kind::Pause:
            // A pause of 0 or less becomes 1 ms, so the timer still gets a valid interval and the
            // event loop gets a turn.
            m_chainTimer.StartOnce(std::max(1, a.milliseconds));
            return;
        }
    }
    // The whole chain with its branches.
    m_chainRun.reset();
    Refresh();
}

void CVantrelView::ScheduleFrameSwap()
{
    // Several outcomes in one event share a single swap: the later ones just add to m_pendingSwap.
    if (m_bSwapScheduled)
        return;
    m_bSwapScheduled = true;
    // Pending calls die with the view, so `this` is alive when it runs.
    CallAfter([this] {
        // Cleared before the swap, so a request made while it runs schedules another call instead
        // of being lost.
        m_bSwapScheduled = false;
        PutFrameSwapOnFrame();
    });
}

void CVantrelView::PutFrameSwapOnFrame()
{
    // Taking the pending swap and emptying it in one step means a second call applies nothing
    // twice.
    const FrameSwap swap = std::exchange(m_pendingSwap, FrameSwap{});
    wxFrame* frame = HostFrame();
    if (swap.accelerators && AcceleratorTable(*swap.accelerators) != nullptr) {
        // Kept even without a frame, because OnKeyDown and OnChar look up their shortcuts in this
        // table. An unknown table number leaves the current one in force.
        m_nAcceleratorTable = *swap.accelerators;
        if (frame != nullptr)
            SetAccelerators(frame, *swap.accelerators);
    }
    // A toolbar is applied only together with a menu; without one, the swap ends at the
    // accelerators.
    if (frame == nullptr || !swap.menu)
        return;
    if (swap.toolbar)
        SetMenuAndToolBar(frame, *swap.menu, *swap.toolbar, swap.toolbarEnabled);
    else
        SetFrameMenu(frame, *swap.menu);
}

void CVantrelView::ApplyInput(const InputOutcome& outcome)
{
    if (outcome.statusText)
        SetStatusPane(0, *outcome.statusText);
    // Done before the command runs, so any menu change the command asks for comes after this one.
    if (outcome.swapMenus)
        PutMenusOnFrame();
    if (outcome.command)
        RunCommand(*outcome.command);
    // A full redraw makes the area needless, so redrawArea counts only when redraw is not set.
    if (outcome.redraw) {
        Refresh();
    } else if (outcome.redrawArea) {
        const Rect& r = *outcome.redrawArea;
        RefreshRect(wxRect(r.left, r.top, r.Width(), r.Height()));
    }
}

// ---------------------------------------------------------------------------------------------
// Keyboard and mouse: thin, the state functions decide

void CVantrelView::OnKeyDown(wxKeyEvent& event)
{
    // The frame's accelerators (letters, F1, Esc) have had the key first; what comes here is
    // the numeric pad's shortcuts and the keys that move the current nuclide.
    const KeyAction action = KeyDownAction(m_nAcceleratorTable, event.GetKeyCode(), event.GetModifiers());
    // Returning without Skip also keeps wx from sending the character event for this key, so
    // OnChar cannot run a second command for it.
    if (action.command) {
        RunCommand(*action.command);
        return;
    }
    if (action.virtualKey) {
        if (m_b3D) {
            // Before the 3D canvas exists there are no boxes to move between, and an empty list is
            // passed.
            const InputOutcome out = HandleKeyDown3D(*this, *action.virtualKey, m_canvas3D != nullptr ? m_canvas3D->Boxes() : std::vector<NuclideBox3D>{});
            // The view leaves 3D before out is applied. The CommandOutcome is dropped, so the
            // window's next changes follow from out alone.
            if (out.left3D) {
                CommandOutcome none;
                Leave3DView(none);
            }
            ApplyInput(out);
        } else {
            ApplyInput(HandleKeyDown(*this, *action.virtualKey, action.ctrl));
        }
    }
    event.Skip();
}

void CVantrelView::OnChar(wxKeyEvent& event)
{
    // Matches the typed character instead of the key, so a shortcut sign works wherever the
    // keyboard layout puts it.
    const KeyAction action = CharAction(m_nAcceleratorTable, static_cast<int>(event.GetUnicodeKey()), event.GetModifiers());
    if (action.command) {
        RunCommand(*action.command);
        return;
    }
    event.Skip();
}

void CVantrelView::OnMouseMove(wxMouseEvent& event)
{
    if (m_b3D) {
        const bool left = event.LeftIsDown(), middle = event.MiddleIsDown(), right = event.RightIsDown();
        // A drag counts only while exactly one button is down: with left and right held together,
        // both flags are false.
        HandleMouseMove3D(*this, PointOf(event), left && !middle && !right, middle && !left && !right);
        event.Skip();
        return;
    }
    ApplyInput(HandleMouseMove(*this, PointOf(event), ClientOf(*this)));
    event.Skip();
}

void CVantrelView::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();  // the keys follow the chart that was clicked
    event.Skip();
}

void CVantrelView::OnLeftUp(wxMouseEvent& event)
{
    ApplyInput(HandleLeftButtonUp(*this, PointOf(event), ClientOf(*this)));
    event.Skip();
}

void CVantrelView::OnRightUp(wxMouseEvent& event)
{
    ApplyInput(HandleRightButtonUp(*this, PointOf(event), ClientOf(*this)));
    event.Skip();
}

void CVantrelView::OnMiddleDown(wxMouseEvent& event)
{
    ApplyInput(HandleMiddleButtonDown(*this, PointOf(event), ClientOf(*this)));
    event.Skip();
}

void CVantrelView::OnMouseWheel(wxMouseEvent& event)
{
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL) {
        // The 3D view takes just the direction, so a rotation of 240 counts as 1 and -120 as -1;
        // the chart gets the full rotation. Horizontal wheel movement changes nothing in either.
        if (m_b3D)
            HandleMouseWheel3D(*this, event.GetWheelRotation() > 0 ? 1 : -1);
        else
            ApplyInput(HandleMouseWheel(*this, event.GetWheelRotation()));
    }
    event.Skip();
}

}  // namespace vtr
