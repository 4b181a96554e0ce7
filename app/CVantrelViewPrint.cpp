// The picture leaving the window: the screen capture (command 177) and printing, with the
// shell commands that run them.
#include "app/CVantrelView.h"

#include "app/CVantrelPrintout.h"
#include "app/ScreenCapture.h"
#include "data/Cp1252.h"
#include "platform/core/Desktop.h"
#include "view/CommandIds.h"

#include <wx/printdlg.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace vtr {

namespace {

// The message texts that paths are joined to hold code page 1252 bytes, so a path must be
// converted first or its accented letters would come out wrong.
std::string PathText(const std::filesystem::path& path) { return Utf8ToCp1252(path.string()); }

}  // namespace

void CVantrelView::BindShellCommands()
{
    BindCommand(ID_SCREEN_CAPTURE, [this] { OnScreenCapture(); });
    BindCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    BindCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    BindCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

// ---------------------------------------------------------------------------------------------
// Screen capture

void CVantrelView::OnScreenCapture()
{
    // Set before the file dialog, so a cancelled choice also leaves a full redraw asked for.
    m_bRedraw = true;
    const bool english = m_bEnglish;
    std::optional<std::filesystem::path> chosen = TheDesktop().ChooseFileToSave(CaptureFileChoice(english));
    if (!chosen)
        return;
    // The final name must be settled first: the format check, the question about replacing and the
    // save all use it.
    std::filesystem::path path = WithCaptureExtension(*chosen);
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the c
    // of "cran" would be read as part of \xE9c.
    const char* caption = english ? "Screen Capture" : "Capture d'\xE9" "cran";

    if (!CaptureFormatOf(path)) {
        std::string text = english
            ? "Unknown picture format: " + PathText(path) +
                  "\nPlease use .bmp, .gif, .jpg, .png or .tiff."
            : "Format d'image inconnu : " + PathText(path) +
                  "\nUtilisez .bmp, .gif, .jpg, .png ou .tiff.";
        TheDesktop().ShowMessage(text, caption, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // With an error code the test does not throw. A path that cannot be examined counts as absent
    // and goes on to the save, which reports its own failure.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::string text = english
            ? PathText(path) + " already exists.\nDo you want to replace it?"
            : PathText(path) + " existe d\xE9j\xE0.\nVoulez-vous le remplacer ?";
        if (TheDesktop().ShowMessage(text, caption, MessageButtons::YesNo, MessageIcon::Question) !=
            MessageAnswer::Yes)
            return;
    }
    // Nothing is saved yet. These two members leave a request for the next picture drawn, and
    // SaveCaptureNow later writes to the path kept here.
    m_strCapturePath = path;
    m_bCapture = true;
    // In 3D the frame timer brings the next picture by itself; the chart needs a paint to be asked
    // for.
    if (!m_b3D)
        Refresh();
}

void CVantrelView::SaveCaptureNow(const wxBitmap& picture)
{
    Status saved = SaveCaptureBitmap(picture, m_strCapturePath);
    if (saved)
        return;
    ReportLater("Cannot save the screen capture:\n" + Utf8ToCp1252(saved.error().Message()),
                "Impossible d'enregistrer la capture d'\xE9" "cran :\n" +
                    Utf8ToCp1252(saved.error().Message()));
}

// Takes both languages because the choice is made only when the box opens. The texts are moved
// into the lambda, which runs after this call has returned.
void CVantrelView::ReportLater(std::string english, std::string french)
{
    // Nothing modal runs inside a paint: the box comes after it.
    CallAfter([this, english = std::move(english), french = std::move(french)] {
        const bool en = m_bEnglish;
        TheDesktop().ShowMessage(en ? english : french,
                                 en ? "Screen Capture" : "Capture d'\xE9" "cran",
                                 MessageButtons::Ok, MessageIcon::Error);
    });
}

// ---------------------------------------------------------------------------------------------
// Printing

void CVantrelView::OnFilePrint()
{
    // The printout can live on the stack, since wxPrinter does not take ownership of it.
    CVantrelPrintout printout(*this);
    wxPrintDialogData data(m_printData);
    wxPrinter printer(&data);
    // The last argument shows the print dialog. Its settings are kept for next time only if
    // printing succeeds; a cancelled or failed print leaves m_printData as it was.
    if (printer.Print(this, &printout, true))
        m_printData = printer.GetPrintDialogData().GetPrintData();
    m_bRedraw = true;
}

void CVantrelView::OnFilePrintPreview()
{
    wxPrintDialogData data(m_printData);
    // The first printout draws the preview, the second prints from it. The preview owns both, so
    // deleting it on failure frees them too.
    auto* preview = new wxPrintPreview(new CVantrelPrintout(*this), new CVantrelPrintout(*this), &data);
    if (!preview->IsOk()) {
        delete preview;
        const bool en = m_bEnglish;
        TheDesktop().ShowMessage(en ? "No printer is available for the preview."
                                    : "Aucune imprimante n'est disponible pour l'aper\xE7u.",
                                 "Vantrel", MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    wxWindow* top = wxGetTopLevelParent(this);
    // This title is decoded as UTF-8, hence \xC3\xA7 where the message above has the single code
    // page 1252 byte \xE7.
    auto* frame = new wxPreviewFrame(preview, top, wxString::FromUTF8(m_bEnglish ? "Print Preview" : "Aper\xC3\xA7u avant impression"));
    // The preview's buttons are its own: their events stop at its frame.
    frame->SetExtraStyle(frame->GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    // Builds the frame's canvas and button bar, so it has to come before Show.
    frame->Initialize();
    frame->Show();
}

void CVantrelView::OnFilePrintSetup()
{
    wxPageSetupDialogData data(m_printData);
    wxPageSetupDialog dialog(this, &data);
    if (dialog.ShowModal() == wxID_OK)
        m_printData = dialog.GetPageSetupData().GetPrintData();
    // Reached on cancel as well; only OK copies the print data back, and the dialog's margins are
    // not kept.
    m_bRedraw = true;
}

}  // namespace vtr
