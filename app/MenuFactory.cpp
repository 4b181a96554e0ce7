#include "app/MenuFactory.h"

#include "app/GtkMenuLook.h"
#include "app/ToolBarIcons.h"
#include "control/MenuTables.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vtr {

namespace {

wxString Utf8(const std::string& text) { return wxString::FromUTF8(text.data(), text.size()); }

wxMenu* BuildMenu(const std::vector<MenuEntry>& entries, bool english, int accelerators)
{
    auto* menu = new wxMenu;
    for (const MenuEntry& e : entries) {
        switch (e.kind) {
        case MenuEntryKind::Separator:
            menu->AppendSeparator();
            break;
        case MenuEntryKind::Submenu:
            menu->AppendSubMenu(BuildMenu(e.children, english, accelerators), Utf8(e.Text(english)));
            break;
        case MenuEntryKind::Command:
        case MenuEntryKind::Check:
        {
            // The frame shows an entry's help text in pane 0 while the entry is highlighted.
            const std::optional<std::string_view> prompt = MenuPrompt(e.id);
            wxMenuItem* item = menu->Append(WxItemId(e.id),
                                            Utf8(VisibleMenuText(e.Text(english), e.id, accelerators)),
                                            prompt ? Utf8(std::string(*prompt)) : wxString(),
                                            e.kind == MenuEntryKind::Check ? wxITEM_CHECK : wxITEM_NORMAL);
            if (const char key = ViewShortcutHint(e.Text(english), e.id, accelerators))
                ShowShortcutHint(*item, key);
            break;
        }
        }
    }
    return menu;
}

// A tool's 1x and 2x pictures (ToolBarPicture, or the greyed DisabledToolBarPicture), each
// drawn the first time it is asked for and kept. Another size is the nearest drawn picture
// scaled, as wx does for a bundle of bitmaps (the 2x one above the 1x size).
class DrawnToolPictures : public wxBitmapBundleImpl {
public:
    DrawnToolPictures(int commandId, bool disabled) : m_commandId(commandId), m_disabled(disabled) {}

    wxSize GetDefaultSize() const override { return wxSize(kToolButtonSize, kToolButtonSize); }
    wxSize GetPreferredBitmapSizeAtScale(double scale) const override { return DoGetPreferredSize(scale); }
    wxBitmap GetBitmap(const wxSize& size) override
    {
        const int scale = size.x > kToolButtonSize || size.y > kToolButtonSize ? 2 : 1;
        wxBitmap picture = Picture(scale);
        if (picture.GetSize() != size)
            wxBitmap::Rescale(picture, size);
        return picture;
    }

protected:
    double GetNextAvailableScale(size_t& i) const override
    {
        static constexpr std::array<double, 2> kScales{1.0, 2.0};
        return i < kScales.size() ? kScales[i++] : 0.0;
    }

private:
    const wxBitmap& Picture(int scale)
    {
        wxBitmap& kept = m_pictures[static_cast<std::size_t>(scale - 1)];
        if (!kept.IsOk())
            kept = wxBitmap(m_disabled ? DisabledToolBarPicture(m_commandId, scale) : ToolBarPicture(m_commandId, scale));
        return kept;
    }

    int m_commandId;
    bool m_disabled;
    std::array<wxBitmap, 2> m_pictures;
};

// Deleting a menu bar from inside one of its own menu events is unsafe; wx deletes it once
// the event is over.
void DiscardMenuBar(wxMenuBar* bar)
{
    if (!bar)
        return;
    if (wxTheApp)
        wxTheApp->ScheduleForDestruction(bar);
    else
        delete bar;
}

// The menu bars a frame has shown are kept, detached, once another replaces them, and put back
// when their menu comes again: building a bar and deleting one each cost milliseconds, at every
// change of chart. The bar on the frame is the frame's; the kept ones die with the frame.
struct MenuBarShelf {
    std::map<int, wxMenuBar*> detached;
    wxMenuBar* shown = nullptr;  // the bar put on the frame from here, and its menu
    int shownMenu = 0;
};

std::map<const wxFrame*, MenuBarShelf>& Shelves()
{
    static auto* const shelves = new std::map<const wxFrame*, MenuBarShelf>;
    return *shelves;
}

MenuBarShelf& ShelfOf(wxFrame* frame)
{
    auto [it, added] = Shelves().try_emplace(frame);
    if (added) {
        frame->Bind(wxEVT_DESTROY, [frame](wxWindowDestroyEvent& event) {
            event.Skip();
            const auto found = Shelves().find(frame);
            if (event.GetEventObject() != frame || found == Shelves().end())
                return;
            for (const auto& kept : found->second.detached)
                delete kept.second;
            Shelves().erase(found);
        });
    }
    return it->second;
}

bool SetMenuOn(wxFrame* frame, int menuId)
{
    if (!FindMenu(menuId))
        return false;
    MenuBarShelf& shelf = ShelfOf(frame);
    wxMenuBar* old = frame->GetMenuBar();
    const bool oldIsKept = old != nullptr && old == shelf.shown;
    if (oldIsKept && shelf.shownMenu == menuId)
        return true;
    wxMenuBar* bar = nullptr;
    if (const auto kept = shelf.detached.find(menuId); kept != shelf.detached.end()) {
        bar = kept->second;
        shelf.detached.erase(kept);
    } else {
        bar = BuildMenuBar(menuId);
    }
    frame->SetMenuBar(bar);
    if (oldIsKept)
        shelf.detached[shelf.shownMenu] = old;
    else
        DiscardMenuBar(old);  // a bar put there by other means
    shelf.shown = bar;
    shelf.shownMenu = menuId;
    return true;
}

// A tool's pictures (1x and 2x, enabled and greyed) are drawn in code, and the toolbar is
// filled again at every change of chart: each tool's bundle is made once and kept, with the
// pictures it has drawn. They are never freed: freed at exit, they would go after the toolkit.
wxBitmapBundle KeptToolBundle(int commandId, bool disabled)
{
    static auto* const kept = new std::map<std::pair<int, bool>, wxBitmapBundle>;
    auto [it, added] = kept->try_emplace(std::pair{commandId, disabled});
    if (added)
        it->second = wxBitmapBundle::FromImpl(new DrawnToolPictures(commandId, disabled));
    return it->second;
}

}  // namespace

wxMenuBar* BuildMenuBar(int menuId)
{
    const MenuDefinition* def = FindMenu(menuId);
    if (!def)
        return nullptr;
    const bool english = def->englishId == menuId;
    auto* bar = new wxMenuBar;
    for (const TopMenu& top : def->menus)
        bar->Append(BuildMenu(top.entries, english, def->accelerators), Utf8(top.Title(english)));
    LetMenuTitlesShorten(*bar);
    return bar;
}

wxBitmapBundle ToolBarBundle(int commandId) { return KeptToolBundle(commandId, false); }

wxBitmapBundle DisabledToolBarBundle(int commandId) { return KeptToolBundle(commandId, true); }

bool FillToolBar(wxToolBar& bar, int toolbarId, bool english)
{
    const std::vector<int>* buttons = ToolBarButtons(toolbarId);
    if (!buttons)
        return false;
    bar.ClearTools();
    bar.SetToolBitmapSize(wxSize(kToolButtonSize, kToolButtonSize));
    for (int id : *buttons) {
        if (id == kToolSeparator) {
            bar.AddSeparator();
            continue;
        }
        const std::optional<std::string_view> tip = ToolTipText(id, english);
        const wxString help = tip ? Utf8(std::string(*tip)) : wxString();
        // The greyed pictures are given: the toolkit's own only lightens the colours.
        bar.AddTool(WxItemId(id), wxEmptyString, ToolBarBundle(id), DisabledToolBarBundle(id),
                    IsCheckTool(id) ? wxITEM_CHECK : wxITEM_NORMAL, help);
    }
    bar.Realize();
    return true;
}

void ApplyToolTips(wxToolBar& bar, bool english)
{
    for (std::size_t k = 0; k < bar.GetToolsCount(); ++k) {
        const wxToolBarToolBase* tool = bar.GetToolByPos(static_cast<int>(k));
        if (!tool || tool->IsSeparator())
            continue;
        const std::optional<std::string_view> tip =
            ToolTipText(CommandOfWxItem(tool->GetId()), english);
        const wxString text = tip ? Utf8(std::string(*tip)) : wxString();
        bar.SetToolShortHelp(tool->GetId(), text);
        // The long help is what the frame shows in pane 0 while the pointer is on the tool.
        bar.SetToolLongHelp(tool->GetId(), text);
    }
}

wxAcceleratorTable BuildAcceleratorTable(int tableId)
{
    std::vector<wxAcceleratorEntry> entries;
    if (const std::vector<Accelerator>* table = AcceleratorTable(tableId)) {
        for (const Accelerator& a : *table) {
            if (!IsFrameAccelerator(a))
                continue;
            const int ctrl = a.ctrl ? wxACCEL_CTRL : wxACCEL_NORMAL;
            switch (a.key) {
            case ShortcutKey::Letter:
                // Without Shift only, as the table says: Shift+Q does not quit. wxGTK gives a
                // letter's upper-case key code whatever Caps Lock says, so Caps Lock keeps them.
                entries.emplace_back(ctrl, static_cast<int>(a.ch), WxItemId(a.command));
                break;
            case ShortcutKey::F1:
                entries.emplace_back(wxACCEL_NORMAL, WXK_F1, WxItemId(a.command));
                break;
            case ShortcutKey::Escape:
                entries.emplace_back(wxACCEL_NORMAL, WXK_ESCAPE, WxItemId(a.command));
                break;
            default:
                break;
            }
        }
    }
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

bool SetAccelerators(wxFrame* frame, int tableId)
{
    if (!frame || !AcceleratorTable(tableId))
        return false;
    frame->SetAcceleratorTable(BuildAcceleratorTable(tableId));
    return true;
}

bool SetMenuAndToolBar(wxFrame* frame, int menuId, int toolbarId, bool enabled)
{
    if (!frame || !FindMenu(menuId) || !ToolBarButtons(toolbarId))
        return false;
    SetMenuOn(frame, menuId);
    if (wxToolBar* bar = frame->GetToolBar()) {
        FillToolBar(*bar, toolbarId, IsEnglishMenu(menuId).value_or(true));
        ApplyToolTips(*bar, IsEnglishMenu(menuId).value_or(true));
        bar->Enable(enabled);
    }
    return true;
}

bool SetFrameMenu(wxFrame* frame, int menuId)
{
    if (!frame || !SetMenuOn(frame, menuId))
        return false;
    if (wxToolBar* bar = frame->GetToolBar())
        ApplyToolTips(*bar, IsEnglishMenu(menuId).value_or(true));
    return true;
}

}  // namespace vtr
