// The view's 3D relief: switching it on (the device and the relief made behind the splash) and
// off, its display switches, its options, the 50 ms frame timer and its captures. The frames are
// drawn by Relief3DCanvas; keys and mouse go through the control layer's 3D functions.
#include "app/CVantrelView.h"

#include "app/ModalDialogs.h"
#include "app/Relief3DCanvas.h"
#include "app/SplashWindow.h"
#include "control/Input3D.h"
#include "dialogs/CVtr3DDlg.h"
#include "platform/core/Desktop.h"
#include "view/CommandIds.h"

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>

namespace vtr {

namespace {
constexpr int kFrameMilliseconds = 50;
}  // namespace

void CVantrelView::BindView3DCommands()
{
    BindCommand(ID_3D_TOGGLE, [this] { Toggle3D(); });
    for (const int id : {ID_3D_SYMBOLS, ID_3D_BOXES, ID_3D_RETICLE})
        BindCommand(id, [this, id] { ApplyOutcome(Toggle3DSwitch(*this, id)); });
    BindCommand(ID_3D_SETUP, [this] { RunOptions3D(); });
}

void CVantrelView::Toggle3D()
{
    if (m_b3D) {
        Leave3DView(Leave3D(*this));
        return;
    }
    if (!Relief3DCurrent() && !Build3D()) {
        // No device: 3D stays off and the chart is drawn again in full.
        m_bRedraw = true;
        Refresh();
        return;
    }
    ApplyOutcome(Enter3D(*this));
    m_canvas3D->SetSize(GetClientSize());
    m_canvas3D->Show();
    m_canvas3D->SetFocus();
    m_canvas3D->Refresh();
    m_timer3D.Start(kFrameMilliseconds);
}

bool CVantrelView::Build3D()
{
    bool ok = false;
    {
        // Shown while the device and the relief are made; closed when this scope ends, whatever
        // happens in it.
        SplashWindow splash(DataPath("IFilesW/vantrel3d.bmp"));
        if (m_canvas3D == nullptr) {
            m_canvas3D = new Relief3DCanvas(*this);
            m_canvas3D->InjectDeviceFailure(m_bFail3D);
        }
        ok = m_canvas3D->Build([&splash] { splash.Pump(); });
    }
    m_b3DLoaded = ok;
    // The splash is gone: the frame comes to the front, and a failure's message in front of it.
    if (wxFrame* frame = HostFrame())
        frame->Raise();
    if (!ok)
        TheDesktop().ShowMessage(m_canvas3D->BuildFailure(), "Vantrel", MessageButtons::Ok, MessageIcon::Error);
    return ok;
}

void CVantrelView::Rebuild3D()
{
    // Asked for by a paint: the splash and the device are made once the paint is over.
    if (m_bRebuild3DPending)
        return;
    m_bRebuild3DPending = true;
    CallAfter([this] {
        m_bRebuild3DPending = false;
        if (!m_b3D || Relief3DCurrent())
            return;
        if (!Build3D()) {
            Leave3DView(Leave3D(*this));
            return;
        }
        m_canvas3D->Refresh();
    });
}

bool CVantrelView::Relief3DCurrent()
{
    if (m_b3DLoaded && (m_canvas3D == nullptr || !m_canvas3D->MadeFrom(ReliefSourceOf(*this))))
        m_b3DLoaded = false;
    return m_b3DLoaded;
}

void CVantrelView::Leave3DView(const CommandOutcome& outcome)
{
    m_timer3D.Stop();
    if (m_canvas3D != nullptr)
        m_canvas3D->Hide();
    ApplyOutcome(outcome);
    SetFocus();
    Refresh();
}

void CVantrelView::PauseTimer3D(bool pause)
{
    if (pause)
        m_timer3D.Stop();
    else
        m_timer3D.Start(kFrameMilliseconds);
}

void CVantrelView::RunOptions3D()
{
    // No frame is drawn behind the dialog.
    const bool running = m_timer3D.IsRunning();
    m_timer3D.Stop();
    m_bModal = true;
    CVtr3DDlg dlg(Options3DInput{m_strFolder, m_bEnglish, m_nRelief, Speed3DForDialog(*this), m_n3DWidth, m_n3DHeight},
                  this);
    RunModalDialog(dlg);
    m_bModal = false;
    m_bRedraw = true;
    const Options3DResult result = dlg.Result();
    if (result.accepted)
        ApplyOutcome(ApplyOptions3D(*this, result.relief, result.speed, result.width, result.height));
    if (running)
        m_timer3D.Start(kFrameMilliseconds);
}

void CVantrelView::InjectDeviceFailure3D(bool fail)
{
    m_bFail3D = fail;
    if (m_canvas3D != nullptr)
        m_canvas3D->InjectDeviceFailure(fail);
}

void CVantrelView::SaveCapture3D(const wxImage& frame)
{
    SaveCaptureNow(wxBitmap(frame));
}

void CVantrelView::OnSize(wxSizeEvent& event)
{
    if (m_canvas3D != nullptr)
        m_canvas3D->SetSize(GetClientSize());
    event.Skip();
}

}  // namespace vtr
