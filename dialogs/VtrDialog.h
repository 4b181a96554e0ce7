#pragma once
// The base of the program's dialogs: built in code from their templates in dialog units, in
// the language the opener gives (English or French), exchanging a plain struct with the caller.
// A dialog takes its input struct in its constructor and gives its result struct after
// ShowModal; the caller applies it.

#include <string>
#include <string_view>

#include <wx/dialog.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;

namespace vtr {

class VtrDialog : public wxDialog {
public:
    // size: the template's size in dialog units. english: the opener's language flag.
    VtrDialog(wxWindow* parent, bool english, std::string_view titleEnglish, std::string_view titleFrench,
              wxSize sizeInDialogUnits);

    bool English() const { return m_bEnglish; }

protected:
    // A template position or size in dialog units, in pixels.
    wxPoint DU(int x, int y);
    wxSize DUSize(int w, int h);
    // The text of the dialog's language; texts are code page 1252 bytes, as everywhere.
    wxString Text(std::string_view english, std::string_view french) const;
    static wxString FromCp1252(std::string_view text);
    // A text for a multi-line edit control, which takes line feeds: CR LF becomes LF.
    static std::string WithLineFeeds(std::string_view text);
    static std::string ToCp1252(const wxString& text);

    // Controls placed at template coordinates (dialog units).
    wxStaticText* AddLabel(std::string_view english, std::string_view french, int x, int y, int w, int h);
    wxButton* AddButton(int id, std::string_view english, std::string_view french, int x, int y, int w, int h);
    wxTextCtrl* AddEdit(int id, int x, int y, int w, int h, long style = 0);

private:
    bool m_bEnglish;
};

}  // namespace vtr
