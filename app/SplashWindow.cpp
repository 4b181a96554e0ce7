#include "app/SplashWindow.h"

#include "platform/WxImageFile.h"

#include <chrono>
#include <memory>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/utils.h>

namespace vtr {

namespace {

// How long the constructor waits, at most, for the first paint of the window.
constexpr int kPaintWaitRounds = 50;
constexpr int kPaintWaitStepMs = 10;
// Pump yields at most this often: more often would slow the loading for nothing the eye sees.
constexpr auto kPumpInterval = std::chrono::milliseconds(15);

class SplashFrame : public wxFrame {
public:
    explicit SplashFrame(const wxBitmap& picture)
        : wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                  wxBORDER_NONE | wxFRAME_NO_TASKBAR, "VantrelSplash"),
          m_picture(picture)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        // GTK refuses a window of no size: an empty splash is one pixel.
        SetClientSize(m_picture.IsOk() ? m_picture.GetSize() : wxSize(1, 1));
        CentreOnScreen();
        Bind(wxEVT_PAINT, &SplashFrame::OnPaint, this);
        Bind(wxEVT_LEFT_DOWN, &SplashFrame::OnLeftDown, this);
        Bind(wxEVT_MOTION, &SplashFrame::OnMotion, this);
        Bind(wxEVT_LEFT_UP, &SplashFrame::OnLeftUp, this);
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
        Bind(wxEVT_CLOSE_WINDOW, &SplashFrame::OnClose, this);
    }

    void AllowClose() { m_closeAllowed = true; }
    bool Painted() const { return m_painted; }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        if (m_picture.IsOk())
            dc.DrawBitmap(m_picture, 0, 0);
        else
            dc.Clear();
        m_painted = true;
    }

    // Dragging the picture moves the window; positions are taken from the window's own
    // position, which Move updates at once.
    void OnLeftDown(wxMouseEvent& event)
    {
        m_grab = event.GetPosition();
        if (!HasCapture())
            CaptureMouse();
    }

    void OnMotion(wxMouseEvent& event)
    {
        if (HasCapture() && event.LeftIsDown())
            Move(GetPosition() + event.GetPosition() - m_grab);
    }

    void OnLeftUp(wxMouseEvent&)
    {
        if (HasCapture())
            ReleaseMouse();
    }

    // The user cannot close the splash (Alt+F4 and the like); only its owner can.
    void OnClose(wxCloseEvent& event)
    {
        if (!m_closeAllowed && event.CanVeto()) {
            event.Veto();
            return;
        }
        if (HasCapture())
            ReleaseMouse();
        Destroy();
    }

    wxBitmap m_picture;
    wxPoint m_grab;
    bool m_closeAllowed = false;
    bool m_painted = false;
};

wxBitmap LoadPicture(const std::filesystem::path& file)
{
    // A missing or damaged file, or one that is no regular file, leaves the splash empty.
    const wxImage image = LoadImageFile(file);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

// The event loop that yields: the running one, else `temporary` made for it (before the main
// loop runs, as in the tests); null when events cannot be yielded now (already yielding).
wxEventLoopBase* YieldingLoop(std::unique_ptr<wxEventLoopBase>& temporary)
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop == nullptr && wxTheApp != nullptr && wxTheApp->GetTraits() != nullptr) {
        temporary.reset(wxTheApp->GetTraits()->CreateEventLoop());
        loop = temporary.get();
    }
    return loop == nullptr || loop->IsYielding() ? nullptr : loop;
}

// Lets the window be mapped and painted: only user-interface events (paint, size, mapping)
// are handled, so no click or key reaches the program before the loading begins.
void PaintNow(SplashFrame& frame)
{
    std::unique_ptr<wxEventLoopBase> temporary;
    wxEventLoopBase* loop = YieldingLoop(temporary);
    if (loop == nullptr)
        return;
    for (int round = 0; round < kPaintWaitRounds && !frame.Painted(); ++round) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
        frame.Update();
        if (!frame.Painted())
            wxMilliSleep(kPaintWaitStepMs);
    }
}

}  // namespace

SplashWindow::SplashWindow(const std::filesystem::path& bitmapFile)
{
    const wxBitmap picture = LoadPicture(bitmapFile);
    m_pictureSize = picture.IsOk() ? picture.GetSize() : wxSize(0, 0);
    auto* frame = new SplashFrame(picture);
    m_window = frame;
    frame->Show();
    frame->Raise();
    PaintNow(*frame);
}

SplashWindow::~SplashWindow() { Close(); }

void SplashWindow::Pump()
{
    if (m_window.get() == nullptr)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastPump < kPumpInterval)
        return;
    m_lastPump = now;
    std::unique_ptr<wxEventLoopBase> temporary;
    wxEventLoopBase* loop = YieldingLoop(temporary);
    if (loop == nullptr)
        return;
    // The program's other windows take no click, key or closing until the splash goes; the
    // splash itself takes the mouse, so it can be dragged. Timers and the program's own
    // queued events wait for the loading to end.
    if (!m_othersDisabled)
        m_othersDisabled = std::make_unique<wxWindowDisabler>(m_window.get());
    loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
}

void SplashWindow::Close()
{
    m_othersDisabled.reset();
    wxWindow* window = m_window.get();
    m_window.Release();
    if (window == nullptr)
        return;
    static_cast<SplashFrame*>(window)->AllowClose();
    // Hidden first: a window destroyed while it is the only one shown stays on screen until
    // the next idle time.
    window->Hide();
    window->Close(true);
}

bool SplashWindow::IsShown() const
{
    const wxWindow* window = m_window.get();
    return window != nullptr && window->IsShown();
}

}  // namespace vtr
