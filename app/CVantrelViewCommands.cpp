// The view's data commands: bases, nuclide selections, decay-chain depth, data selection,
// legend size, complementary colouring, personal base and manual. Each runs its dialog (through
// RunModalDialog, so tests can play the user) and hands the result to the control layer.
#include "app/CVantrelView.h"

#include "app/ModalDialogs.h"
#include "control/BaseCommands.h"
#include "data/Cp1252.h"
#include "dialogs/CBasePersoDlg.h"
#include "dialogs/CColCompDlg.h"
#include "dialogs/CSautExDlg.h"
#include "dialogs/CSautGruvelDlg.h"
#include "dialogs/CSautStdDlg.h"
#include "dialogs/CSelDonneesDlg.h"
#include "dialogs/CTailleLegDlg.h"
#include "infopage/InformationPage.h"
#include "platform/core/Desktop.h"
#include "view/CommandIds.h"

namespace vtr {

namespace {

// RunNuclideSelection takes these as plain ints and tests only for the first two: its last branch
// serves any other value, so a new enumerator needs a branch of its own.
enum SelectionDialog { kStandardSelection, kAdvancedSelection, kEducationalSelection };

}  // namespace

// Commands that need no dialog call a control-layer function on the state and hand its outcome
// straight to ApplyOutcome; the others go to a member that runs a dialog first.
void CVantrelView::BindDataCommands()
{
    BindCommand(ID_BASE_TAMRIX, [this] { ApplyOutcome(SelectDataBase(*this, kEvaluatedBase)); });
    BindCommand(ID_BASE_GRUVEL, [this] { ApplyOutcome(SelectDataBase(*this, kEducationalBase)); });
    BindCommand(ID_BASE_PERSO, [this] { RunPersonalBaseCommand(); });
    // The second argument tells what becomes of the nuclide picked: false selects it, true shows
    // its decay chain. The three dialogs serve both uses.
    BindCommand(ID_SELECT_STANDARD, [this] { RunNuclideSelection(kStandardSelection, false); });
    BindCommand(ID_SELECT_ADVANCED, [this] { RunNuclideSelection(kAdvancedSelection, false); });
    BindCommand(ID_SELECT_EDUCATIONAL, [this] { RunNuclideSelection(kEducationalSelection, false); });
    BindCommand(ID_CHAIN_STANDARD, [this] { RunNuclideSelection(kStandardSelection, true); });
    BindCommand(ID_CHAIN_ADVANCED, [this] { RunNuclideSelection(kAdvancedSelection, true); });
    // Opens the same educational dialog as ID_SELECT_EDUCATIONAL; only the use of the nuclide
    // differs.
    BindCommand(ID_CHAIN_SEARCH, [this] { RunNuclideSelection(kEducationalSelection, true); });
    BindCommand(ID_CHAIN_CURRENT, [this] { ApplyOutcome(ShowCurrentDecayChain(*this)); });
    BindCommand(ID_CHAIN_MORE, [this] { ApplyOutcome(ChangeChainDepth(*this, +1)); });
    BindCommand(ID_CHAIN_LESS, [this] { ApplyOutcome(ChangeChainDepth(*this, -1)); });
    BindCommand(ID_DATA_SELECT, [this] { RunDataSelection(); });
    BindCommand(ID_DATA_COMPLEMENTARY, [this] { RunComplementaryCommand(); });
    BindCommand(ID_LEGEND_SIZE, [this] { RunLegendSize(); });
    BindCommand(ID_HELP_MANUAL, [this] { OpenManual(); });
    // Chained here, so whoever binds the data commands gets the theoretical-base ones as well.
    BindTheoryCommands();
}

// Each branch copies the nuclide out before its dialog is destroyed, so the outcome is applied
// with no dialog left. The optional stays empty when the dialog gives no nuclide, and the
// selection is then left alone.
void CVantrelView::RunNuclideSelection(int dialog, bool decayChain)
{
    std::optional<NuclideId> chosen;
    if (dialog == kStandardSelection) {
        // The last field picks the caption: true for a selection, false for a decay chain.
        CSautStdDlg dlg(this, StandardSelectionInput{m_strFolder, m_bEnglish, !decayChain});
        RunModalDialog(dlg);
        chosen = dlg.Result().nuclide;
    } else if (dialog == kAdvancedSelection) {
        CSautExDlg dlg(this, AdvancedSelectionInput{m_strFolder, m_bEnglish, !decayChain});
        RunModalDialog(dlg);
        chosen = dlg.Result().nuclide;
    } else {
        // Both of its commands show it under the selection's caption.
        CSautGruvelDlg dlg(EducationalSelectionInput{m_strFolder, m_bEnglish, true}, this);
        RunModalDialog(dlg);
        chosen = dlg.Result().nuclide;
    }
    // Set before the result is looked at, so that a dialog closed without a choice also leads to a
    // full redraw.
    m_bRedraw = true;
    if (chosen)
        ApplyOutcome(ApplyNuclideSelection(*this, *chosen, decayChain));
}

void CVantrelView::RunDataSelection()
{
    int code = -1;
    // One class per language, as the two dialog templates are.
    if (m_bEnglish) {
        CSelDonneesENDlg dlg(this);
        RunModalDialog(dlg);
        code = dlg.Result().code;
    } else {
        CSelDonneesDlg dlg(this);
        RunModalDialog(dlg);
        code = dlg.Result().code;
    }
    // The dialog gives only a code, which is mapped to a command id. Going through RunCommand
    // keeps the usual gate: a disabled command is swallowed here as it is from the menu. The
    // dialog has already gone out of scope, so one opened by the command is not nested in it.
    if (std::optional<int> command = CommandOfDataSelection(code))
        RunCommand(*command);
}

void CVantrelView::RunLegendSize()
{
    CTailleLegDlg dlg(LegendSizeInput{m_bEnglish, m_nLegendHeight, m_nLegendWidth}, this);
    RunModalDialog(dlg);
    // Asked for even when the new size is refused; only an accepted result reaches
    // ApplyLegendSize.
    m_bRedraw = true;
    const LegendSizeResult result = dlg.Result();
    if (result.accepted)
        ApplyOutcome(ApplyLegendSize(*this, result.height, result.width));
}

bool CVantrelView::RunComplementaryCommand()
{
    if (m_b3D)
        m_bModal = true;
    CColCompDlg dlg(ComplementaryDialogInput{m_strFolder, m_bEnglish}, this);
    RunModalDialog(dlg);
    const ComplementaryDialogResult result = dlg.Result();
    // Points into the local result, which must therefore outlive the ApplyOutcome call below. Null
    // covers both a cancelled dialog and an accepted one that carries no choice, and it is passed
    // on all the same.
    const ComplementaryChoice* choice = result.accepted && result.choice ? &*result.choice : nullptr;
    ApplyOutcome(ApplyComplementaryColouring(*this, choice));
    if (m_b3D)
        m_bModal = false;
    // An accepted choice with no entries has been handed on above, yet counts as no colouring
    // chosen for the caller.
    return choice != nullptr && !choice->entries.empty();
}

bool CVantrelView::RunPersonalBaseCommand()
{
    FileChoice request;
    // Pairs of description and pattern separated by bars, with a double bar closing the list.
    request.filter = m_bEnglish ? "Personal base files (*.per)|*.per||"
                                : "Fichiers de bases personnelles (*.per)|*.per||";
    request.defaultName = "*.per";
    request.defaultExtension = "per";
    request.folder = DataPath("PersonalW");
    const std::optional<std::filesystem::path> chosen = TheDesktop().ChooseFileToOpen(request);
    // Called for a cancelled file dialog too, with an empty optional. The value returned tells
    // only whether a file was picked.
    ApplyOutcome(ApplyPersonalBase(*this, chosen));
    return chosen.has_value();
}

void CVantrelView::ShowPersonalBaseValues()
{
    // The key below is built from the nuclide's z and n, so without a current nuclide there is
    // nothing to look up.
    if (!m_pNuclide)
        return;
    CBasePersoDlg dlg(PersonalBaseInput{m_strPersoFile, m_bEnglish, PersonalBaseKey(*this, m_pNuclide->z, m_pNuclide->n)},
                      this);
    RunModalDialog(dlg);
}

void CVantrelView::OpenManual()
{
    // Two different failures fall through to the message: no manual found, or one found that
    // ShellOpen could not open. Whether the path is set tells them apart below.
    const std::optional<std::filesystem::path> manual = ManualPath(m_strFolder, m_bEnglish);
    if (manual && TheDesktop().ShellOpen(manual->string()))
        return;
    std::string text;
    if (manual) {
        // The file is there: what is missing is a program that shows it.
        const std::string file = Utf8ToCp1252(manual->string());
        text = m_bEnglish ? "No program on this computer can open the manual " + file + "."
                          : "Aucun programme de cet ordinateur ne sait ouvrir le manuel " + file + ".";
    } else {
        // Message texts are in code page 1252, as the \xEA and \xE9 bytes show, so the path is
        // converted before it is joined to them.
        const std::string where = Utf8ToCp1252(DataPath("IFilesW").string());
        text = m_bEnglish ? "The manual cannot be opened (looked for in " + where + ")."
                          : "Le manuel ne peut pas \xEAtre ouvert (cherch\xE9 dans " + where + ").";
    }
    TheDesktop().ShowMessage(text, "Vantrel", MessageButtons::Ok, MessageIcon::Error);
}

}  // namespace vtr
