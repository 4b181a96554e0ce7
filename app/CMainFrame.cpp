#include "app/CMainFrame.h"

#include "app/CVantrelView.h"
#include "app/state/CommandIds.h"
#include "app/SettingsReplay.h"
#include "data/ConfigFile.h"
#include "data/Cp1252.h"
#include "data/VersionDate.h"
#include "platform/core/Desktop.h"

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

namespace vtr {

namespace {

wxString FromCp1252(const std::string& text) { return wxString::FromUTF8(Cp1252ToUtf8(text)); }

// A small toolbar picture with a few letters on it.
wxBitmap GlyphBitmap(const wxString& text)
{
    wxBitmap bitmap(16, 16);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(wxFont(wxSize(0, 11), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    dc.SetTextForeground(*wxBLACK);
    wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, (16 - extent.x) / 2, (16 - extent.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxBitmap ArtBitmap(const wxArtID& id, const wxString& fallback)
{
    wxBitmap art = wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(16, 16));
    return art.IsOk() ? art : GlyphBitmap(fallback);
}

bool IsOwnCommandId(int id)
{
    return (id > 0 && id < wxID_LOWEST) || (id >= ID_FILE_NEW && id <= ID_APP_EXIT);
}

}  // namespace

CMainFrame::CMainFrame(AppLanguage& app, const std::filesystem::path& programFolder)
    : wxFrame(nullptr, wxID_ANY, kFrameTitle, wxDefaultPosition, wxSize(1000, 740)), m_app(app)
{
    // The view first: its constructor loads the tables and replays the settings, which set
    // the language the frame's texts follow.
    m_view = new CVantrelView(this, m_app, programFolder);
    CreateBars();
    SetTitle(kFrameTitle);
    SetMinSize(wxSize(kFrameMinSize, kFrameMinSize));

    SetPaneText(0, m_app.m_bEnglishUI ? "Ready" : "Pr\xEAt");
    ShowVersionDate(m_app.m_bEnglishUI);
    SizeStatusPanes(GetClientSize().x);

    Bind(wxEVT_SIZE, &CMainFrame::OnSize, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_MENU, &CMainFrame::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
}

void CMainFrame::CreateBars()
{
    wxToolBar* bar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
    bar->SetToolBitmapSize(wxSize(16, 16));
    bar->AddTool(ID_GRID, "", GlyphBitmap("#"));
    bar->AddTool(ID_MAGIC, "", GlyphBitmap("M"));
    bar->AddTool(ID_DOTS, "", GlyphBitmap(".:"));
    bar->AddTool(ID_LEGEND, "", GlyphBitmap("L"));
    bar->AddTool(ID_NEXT_PARITY, "", GlyphBitmap("P"));
    bar->AddSeparator();
    bar->AddTool(ID_APP_ABOUT, "", ArtBitmap(wxART_INFORMATION, "?"));
    bar->AddTool(ID_FILE_PRINT, "", ArtBitmap(wxART_PRINT, "Pr"));
    bar->AddTool(ID_HELP_MANUAL, "", ArtBitmap(wxART_HELP, "H"));
    bar->AddSeparator();
    bar->AddTool(ID_3D_TOGGLE, "", GlyphBitmap("3D"));
    bar->Realize();

    wxStatusBar* status = CreateStatusBar(kStatusPanes);
    // The last pane keeps the width of its indicator text.
    m_indicatorWidth = status->GetTextExtent("SCRL").x + 16;
}

void CMainFrame::SizeStatusPanes(int width)
{
    wxStatusBar* status = GetStatusBar();
    if (status == nullptr)
        return;
    const int third = width / 3;
    const int widths[kStatusPanes] = {third, third, third, m_indicatorWidth};
    status->SetStatusWidths(kStatusPanes, widths);
}

void CMainFrame::SetPaneText(int pane, const std::string& cp1252)
{
    if (GetStatusBar() != nullptr && pane >= 0 && pane < kStatusPanes)
        SetStatusText(FromCp1252(cp1252), pane);
}

void CMainFrame::ShowVersionDate(bool english)
{
    if (m_view == nullptr)
        return;
    Result<VersionDate> date = ReadVersionDate(m_view->DataPath("TamrixW/Ref.if1"));
    SetPaneText(kVersionPane, date ? FormatVersionText(*date, english) : std::string());
}

void CMainFrame::OnSize(wxSizeEvent& event)
{
    SizeStatusPanes(GetClientSize().x);
    event.Skip();  // the frame lays out its bars and the view
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    if (!event.CanVeto() || m_view == nullptr) {
        Destroy();
        return;
    }
    CVantrelView& view = *m_view;
    view.m_bModal = true;  // the 3D frame stops rendering while the box is up
    const bool english = m_app.m_bEnglishUI;
    MessageAnswer answer = TheDesktop().ShowMessage(
        english ? "Save current configuration ?" : "Sauvegarder la configuration actuelle?",
        english ? "Save and Quit" : "Sauvegarder et Quitter", MessageButtons::YesNoCancel,
        MessageIcon::Question);

    if (answer == MessageAnswer::Yes) {
        auto saved = SaveConfig(view.m_strFolder, UserConfigFolder(), ConfigFromState(view));
        if (!saved) {
            // Settings are never lost without a word: say why and stay open.
            const std::string why = Utf8ToCp1252(saved.error().Message());
            TheDesktop().ShowMessage(
                english ? "The configuration could not be saved:\n" + why
                        : "La configuration n'a pas pu \xEAtre sauvegard\xE9" "e :\n" + why,
                english ? "Save and Quit" : "Sauvegarder et Quitter", MessageButtons::Ok,
                MessageIcon::Error);
            answer = MessageAnswer::Cancel;
        }
    }
    if (answer == MessageAnswer::Cancel) {
        view.m_bModal = false;
        view.m_bRedraw = true;
        view.Refresh();
        event.Veto();
        return;
    }
    Destroy();
}

void CMainFrame::OnCommand(wxCommandEvent& event)
{
    if (m_view != nullptr && m_view->RunCommand(event.GetId()))
        return;
    if (event.GetId() == ID_APP_EXIT) {
        Close();  // through the closing question
        return;
    }
    event.Skip();  // on to the application
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    if (m_view == nullptr || m_view->UpdateCommandUI(event))
        return;
    if (IsOwnCommandId(event.GetId()))
        event.Enable(m_view->IsCommandEnabled(event.GetId()));
    else
        event.Skip();
}

}  // namespace vtr
