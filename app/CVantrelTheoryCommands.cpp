// The view's theoretical-base commands: the base itself, the theory pair, the deviation scale,
// the driplines and the shape contour, and the masses of one nuclide in every theory. Each runs
// its dialog (through RunModalDialog, so tests can play the user) and hands the result to the
// control layer; a file that could not be used is reported once the dialog has closed.
#include "app/CVantrelView.h"

#include "app/ModalDialogs.h"
#include "app/PageDialogs.h"
#include "control/TheoryCommands.h"
#include "dialogs/CDriplineDlg.h"
#include "dialogs/CKelbrinDlg.h"
#include "dialogs/CTheoData.h"
#include "dialogs/CTheoScale.h"
#include "infopage/InformationPage.h"
#include "platform/core/Desktop.h"
#include "view/CommandIds.h"

namespace vtr {

void CVantrelView::BindTheoryCommands()
{
    BindCommand(ID_BASE_KELBRIN, [this] { RunTheoreticalBaseCommand(); });
    BindCommand(ID_THEORY_CHANGE, [this] { RunTheoryChange(); });
    BindCommand(ID_THEORY_SCALE, [this] { RunScaleCommand(); });
    BindCommand(ID_DRIPLINES, [this] { RunDriplinesCommand(false); });
    BindCommand(ID_DRIPLINES_CHANGE, [this] { RunDriplinesCommand(true); });
    BindCommand(ID_SHAPE, [this] { RunShapeCommand(false); });
    BindCommand(ID_SHAPE_CHANGE, [this] { RunShapeCommand(true); });
}

void CVantrelView::ShowTheoryMessage(const std::optional<TheoryMessage>& message)
{
    if (message)
        TheDesktop().ShowMessage(message->text, message->caption, MessageButtons::Ok, MessageIcon::Warning);
}

bool CVantrelView::RunTheoreticalBaseCommand()
{
    if (TheoreticalBaseAlreadyShown(*this))
        return true;
    // The base command always opens on the default pair.
    CKelbrinDlg dlg(TheoryPairInput{m_strFolder, m_bEnglish, std::nullopt}, this);
    RunModalDialog(dlg);
    const TheoryPairResult result = dlg.Result();
    const TheoryOutcome outcome = ApplyTheoreticalBase(*this, result.accepted ? &result.pair : nullptr);
    ApplyOutcome(outcome.command);
    ShowTheoryMessage(outcome.message);
    return m_nBase == kTheoreticalBase;
}

void CVantrelView::RunTheoryChange()
{
    CKelbrinDlg dlg(TheoryPairInput{m_strFolder, m_bEnglish, TheoryPairSelection{m_nTheory1, m_nTheory2}}, this);
    RunModalDialog(dlg);
    const TheoryPairResult result = dlg.Result();
    const TheoryOutcome outcome = ApplyTheoryChange(*this, result.accepted ? &result.pair : nullptr);
    ApplyOutcome(outcome.command);
    ShowTheoryMessage(outcome.message);
}

void CVantrelView::RunScaleCommand()
{
    CTheoScale dlg(TheoryScaleInput{m_bEnglish, ScaleForDialog(*this)}, this);
    RunModalDialog(dlg);
    const TheoryScaleResult result = dlg.Result();
    ApplyOutcome(ApplyDeviationScale(*this, result.accepted ? std::optional<int>(result.scale) : std::nullopt));
}

bool CVantrelView::RunDriplinesCommand(bool change)
{
    CommandOutcome off;
    if (!change && SwitchDriplinesOff(*this, off)) {
        ApplyOutcome(off);
        return false;
    }
    CDriplineDlg dlg(TheoryPickInput{m_strFolder, m_bEnglish, true}, this);
    RunModalDialog(dlg);
    const TheoryPickResult result = dlg.Result();
    const TheoryOutcome outcome = ApplyDriplines(*this, result.accepted ? &result.pick : nullptr);
    ApplyOutcome(outcome.command);
    ShowTheoryMessage(outcome.message);
    return m_bShowDriplines;
}

void CVantrelView::RunShapeCommand(bool change)
{
    CommandOutcome off;
    if (!change && SwitchShapeOff(*this, off)) {
        ApplyOutcome(off);
        return;
    }
    CDriplineDlg dlg(TheoryPickInput{m_strFolder, m_bEnglish, false}, this);
    RunModalDialog(dlg);
    const TheoryPickResult result = dlg.Result();
    ApplyOutcome(ApplyShape(*this, result.accepted ? &result.pick : nullptr));
}

void CVantrelView::ShowTheoreticalData()
{
    if (!m_pNuclide)
        return;
    CTheoData dlg(TheoryDataInput{m_strFolder, m_bEnglish, m_nTheory1, m_nTheory2, *m_pNuclide,
                                  NuclideLabel(*this, m_pNuclide->z, m_pNuclide->n)},
                  this);
    RunModalDialog(dlg);
}

}  // namespace vtr
