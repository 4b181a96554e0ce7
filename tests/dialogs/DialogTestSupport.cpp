/*
 * Gives the dialog tests their text conversion, their clicks, the deleter for dialogs shown
 * without a modal loop, and pictures of the drawn dialog.
 */
#include "tests/dialogs/DialogTestSupport.h"

#include "data/Cp1252.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/utils.h>

#include <filesystem>

namespace vtr::testing {

wxString Cp(std::string_view text)
{
    const std::string utf8 = Cp1252ToUtf8(text);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

void Click(wxWindow* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    // The event is sent to the button itself and travels up to the dialog from there, as a command
    // event does.
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->HandleWindowEvent(event);
}

void DialogCloser::operator()(wxDialog* dialog) const
{
    // Destroy puts off the deletion until pending events are handled, which a plain delete would
    // not.
    dialog->Destroy();
}

void SettleDisplay()
{
    for (int i = 0; i < 10; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
}

void SaveShot(wxDialog& dialog, const std::string& name)
{
#ifdef VANTREL_SHOT_FOLDER
    const std::filesystem::path folder(VANTREL_SHOT_FOLDER);
    std::filesystem::create_directories(folder);
    dialog.Show();
    SettleDisplay();
    dialog.Update();
    const wxSize size = dialog.GetClientSize();
    wxBitmap bitmap(size);
    {
        // Both DCs must be gone before SaveFile, which needs the bitmap released from the memory
        // DC.
        wxClientDC source(&dialog);
        wxMemoryDC target(bitmap);
        target.Blit(0, 0, size.x, size.y, &source, 0, 0);
    }
    EXPECT_TRUE(bitmap.SaveFile((folder / (name + ".png")).string(), wxBITMAP_TYPE_PNG));
    dialog.Hide();
#else
    (void)dialog;
    (void)name;
#endif
}

}  // namespace vtr::testing
