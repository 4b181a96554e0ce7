/*
 * Creates the dialog window and gives derived constructors the helpers that place controls and
 * pick texts. Positions pass through DU and DUSize, and texts through Text, which uses the
 * language fixed at construction. The controls are children of the dialog, so wxWidgets deletes
 * them with it.
 */
#include "dialogs/VtrDialog.h"

#include "data/Cp1252.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vtr {

VtrDialog::VtrDialog(wxWindow* parent, bool english, std::string_view titleEnglish,
                     std::string_view titleFrench, wxSize sizeInDialogUnits)
    : m_bEnglish(english)
{
    Create(parent, wxID_ANY, FromCp1252(english ? titleEnglish : titleFrench), wxDefaultPosition,
           wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // The conversion depends on the dialog's font, so it comes after Create. The template size is
    // the client area; title bar and borders are added outside it.
    SetClientSize(ConvertDialogToPixels(sizeInDialogUnits));
}

wxPoint VtrDialog::DU(int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); }

wxSize VtrDialog::DUSize(int w, int h) { return ConvertDialogToPixels(wxSize(w, h)); }

wxString VtrDialog::FromCp1252(std::string_view text)
{
    const std::string utf8 = Cp1252ToUtf8(text);
    // wxString gets UTF-8 with its length, so the result doesn't depend on the locale.
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

std::string VtrDialog::WithLineFeeds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Only a CR directly before an LF is dropped: "a\r\nb\r" becomes "a\nb\r".
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
}

std::string VtrDialog::ToCp1252(const wxString& text)
{
    return Utf8ToCp1252(std::string(text.utf8_str()));
}

wxString VtrDialog::Text(std::string_view english, std::string_view french) const
{
    return FromCp1252(m_bEnglish ? english : french);
}

wxStaticText* VtrDialog::AddLabel(std::string_view english, std::string_view french, int x, int y, int w, int h)
{
    return new wxStaticText(this, wxID_ANY, Text(english, french), DU(x, y), DUSize(w, h));
}

wxButton* VtrDialog::AddButton(int id, std::string_view english, std::string_view french, int x, int y, int w, int h)
{
    return new wxButton(this, id, Text(english, french), DU(x, y), DUSize(w, h));
}

wxTextCtrl* VtrDialog::AddEdit(int id, int x, int y, int w, int h, long style)
{
    return new wxTextCtrl(this, id, wxString(), DU(x, y), DUSize(w, h), style);
}

}  // namespace vtr
