#include "app/CMainFrame.h"

#include "app/CVantrelView.h"
#include "app/FrameStatusBar.h"
#include "app/LockKeysPane.h"
#include "app/SettingsReplay.h"
#include "control/DataFolderCheck.h"
#include "control/MenuTables.h"
#include "control/StatusTexts.h"
#include "data/ConfigFile.h"
#include "data/Cp1252.h"
#include "data/VersionDate.h"
#include "platform/core/Desktop.h"
#include "view/CommandIds.h"

#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <optional>
#include <string>

namespace vtr {

namespace {

bool IsOwnCommandId(int id)
{
    return (id > 0 && id < wxID_LOWEST) || (id >= ID_FILE_NEW && id <= ID_APP_EXIT);
}

// Command and update-UI events of another top-level window (the print preview's own buttons use
// small ids too) climb to this frame; they are that window's business, never our commands.
bool ComesFromAnotherWindow(const wxEvent& event, const wxWindow* frame)
{
    // The source may be a menu, which is no window: the language's own cast asks, wx's
    // wxDynamicCast would first convert it to a window pointer.
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    return source != nullptr && wxGetTopLevelParent(source) != frame;
}

// A toolbar shown disabled as a whole (the 3D view's) shows every tool disabled too: wxGTK
// draws each tool from its own state.
bool FromDisabledToolBar(const wxUpdateUIEvent& event)
{
    const auto* bar = dynamic_cast<const wxToolBar*>(event.GetEventObject());
    return bar != nullptr && !bar->IsEnabled();
}

// Only check items and toggle tools may be given a check mark.
bool IsCheckable(const wxUpdateUIEvent& event)
{
    wxObject* source = event.GetEventObject();
    if (auto* menu = dynamic_cast<wxMenu*>(source)) {
        const wxMenuItem* item = menu->FindItem(event.GetId());
        return item != nullptr && item->IsCheckable();
    }
    if (auto* bar = dynamic_cast<wxToolBar*>(source)) {
        const wxToolBarToolBase* tool = bar->FindById(event.GetId());
        return tool != nullptr && tool->CanBeToggled();
    }
    return false;
}

}  // namespace

CMainFrame::CMainFrame(AppLanguage& app, const std::filesystem::path& programFolder)
    : wxFrame(nullptr, wxID_ANY, kFrameTitle, wxDefaultPosition, wxSize(1000, 740)), m_app(app)
{
    // The view first: its constructor loads the tables and replays the settings, which set
    // the language the frame's texts follow.
    m_view = new CVantrelView(this, m_app, programFolder);
    m_view->BindCommand(ID_APP_EXIT, [this] { Close(); });  // through the closing question
    CreateBars();
    // The menu, toolbar and accelerators of the state the settings left, in its language.
    m_view->PutMenusOnFrame();
    SetTitle(kFrameTitle);
    SetMinSize(wxSize(kFrameMinSize, kFrameMinSize));

    m_view->SetStatusPane(0, m_app.m_bEnglishUI ? "Ready" : "Pr\xEAt");
    ShowVersionDate(m_app.m_bEnglishUI);
    SizeStatusPanes(GetClientSize().x);

    Bind(wxEVT_SIZE, &CMainFrame::OnSize, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_MENU, &CMainFrame::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
    m_view->SetFocus();
}

void CMainFrame::CreateBars()
{
    // Its tools are those of the state's toolbar resource (PutMenusOnFrame).
    CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);

    wxStatusBar* status = CreateStatusBar(kStatusPanes);
    // The last pane keeps the width of its lock keys' text, and of the size grip drawn over its end.
    m_indicatorWidth = status->GetTextExtent(wxString::FromAscii(kWidestLockKeysText.data(), kWidestLockKeysText.size())).x +
                       16 + status->GetSize().y;
    m_lockKeys = std::make_unique<LockKeysPane>(*status, kStatusPanes - 1);
}

CMainFrame::~CMainFrame() = default;

wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    auto* status = new FrameStatusBar(this, id, style, name);
    status->SetFieldsCount(number);
    return status;
}

void CMainFrame::SizeStatusPanes(int width)
{
    wxStatusBar* status = GetStatusBar();
    if (status == nullptr)
        return;
    // The three text panes share what the lock keys' pane leaves, so that it stays in the window.
    const int third = std::max(width - m_indicatorWidth, 0) / 3;
    const int widths[kStatusPanes] = {third, third, third, m_indicatorWidth};
    status->SetStatusWidths(kStatusPanes, widths);
}

void CMainFrame::ShowVersionDate(bool english)
{
    if (m_view == nullptr)
        return;
    Result<VersionDate> date = ReadVersionDate(m_view->DataPath(kVersionDatePath));
    m_view->SetStatusPane(kVersionPane, date ? FormatVersionText(*date, english) : std::string());
}

void CMainFrame::WarnIfDataMissing()
{
    if (m_view == nullptr)
        return;
    if (const std::optional<std::string> problem = DataFolderProblem(m_view->m_strFolder))
        TheDesktop().ShowMessage(*problem, "Vantrel", MessageButtons::Ok, MessageIcon::Warning);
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
        auto saved = SaveConfig(view.m_strFolder, UserConfigFolder(view.m_strFolder), ConfigFromState(view));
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
    if (ComesFromAnotherWindow(event, this)) {
        event.Skip();
        return;
    }
    // While a menu is open the keys are its own: an accelerator (a command from no menu) is left
    // unhandled, so GTK gives the key back to the menu (Esc closes it and does nothing else).
    if (m_openMenus.AnyOpen() && dynamic_cast<wxMenu*>(event.GetEventObject()) == nullptr) {
        event.Skip();
        return;
    }
    // Menus, tools and accelerators carry wx item ids; the view knows our command ids.
    const int command = CommandOfWxItem(event.GetId());
    if (m_view != nullptr && m_view->RunCommand(command))
        return;
    // A command of ours that nothing handles is shown disabled: it is swallowed here, as a
    // greyed entry's accelerator would be, and never reaches the key handlers.
    if (!IsOwnCommandId(command))
        event.Skip();
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const int command = CommandOfWxItem(event.GetId());
    if (m_view == nullptr || !IsOwnCommandId(command) || ComesFromAnotherWindow(event, this)) {
        event.Skip();
        return;
    }
    if (FromDisabledToolBar(event)) {
        event.Enable(false);
        return;
    }
    m_view->UpdateCommandUI(command, event, IsCheckable(event));
}

}  // namespace vtr
