/*
 * Builds a small program folder, opens the main frame on it, and lets a test drive that frame as a
 * user would and read back what it shows. The constructor writes the data files first; Open or
 * OpenOnSample then opens and paints the frame, which the other helpers need. Input helpers build
 * wx events by hand and give them to the frame or the view, and reading helpers take text, tools
 * and pixels from the same two objects.
 */
#include "tests/wiring/WiringFixture.h"

#include "control/MenuTables.h"
#include "tests/control/ElementNamesToZinc.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/support/SyntheticEvents.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <cstdlib>
#include <filesystem>

namespace vtr::test {

namespace {

fixtures::NuclideRow Row(int z, int n, int state, int decay, int halfLife = 2)
{
    NuclideClasses c;
    c.decay = static_cast<std::uint8_t>(decay);
    c.halfLife = static_cast<std::uint8_t>(halfLife);
    c.parity = 2;
    return fixtures::NuclideRow{z, n, state, c};
}

}  // namespace

// If the dialog lacks the id, the assertion ends only this function: the failure is recorded and
// the calling test goes on.
void ClickInDialog(wxDialog& dialog, int id)
{
    wxWindow* control = dialog.FindWindow(id);
    ASSERT_NE(control, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(click);
}

// Allows a difference of 2 in each channel: 100 and 102 match, 100 and 103 do not.
bool SameColour(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// The rows must keep their order, and kFixtureGroundStates must follow them: thirteen rows less
// the one with state 1 make 12.
WiringTest::WiringTest()
{
    vtr::testing::WriteElementNamesToZinc(ProgramFolder());
    // Sorted by A, each ground state before its isomers; 12 ground states.
    fixtures::WriteNuclideTableFixture(ProgramFolder(), {
        Row(1, 0, 0, 8),
        Row(2, 2, 0, 8),
        Row(25, 29, 0, 1),
        Row(26, 28, 0, 1),
        Row(25, 30, 0, 8),
        Row(26, 29, 0, 1),
        Row(27, 28, 0, 1),
        Row(26, 30, 0, kFe56DecayClass, kFe56HalfLifeClass),
        Row(26, 30, 1, 4),
        Row(27, 29, 0, 1),
        Row(26, 31, 0, 2),
        Row(27, 30, 0, 1),
        Row(26, 35, 0, 2),
    });
    WriteBytes(ProgramFolder() / "TamrixW" / "Ref.if1", RefFileBytes("26", "avr", "2022"));
}

void WiringTest::Open()
{
    OpenFrame();
    PaintNow();
}

#ifdef VANTREL_SAMPLE_FOLDER
void WiringTest::OpenOnSample(wxSize size)
{
    // The constructor has already written files here, so the copy must be allowed to replace those
    // with the same name.
    for (const char* folder : {"TamrixW", "IFilesW", "KelbrinW"})
        std::filesystem::copy(std::filesystem::path(VANTREL_SAMPLE_FOLDER) / folder, ProgramFolder() / folder,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    OpenFrame();
    m_frame->SetClientSize(size);
    // The new size may reach the view only after some events have run, so painting waits for it.
    PumpUntil([&] { return m_view->GetClientSize() == size; });
    PaintNow();
}
#endif

void WiringTest::MenuCommand(int command)
{
    wxCommandEvent event(wxEVT_MENU, WxItemId(command));
    event.SetEventObject(m_frame);
    m_frame->HandleWindowEvent(event);
    wxTheApp->ProcessPendingEvents();  // as the event loop does once the event is over
}

bool WiringTest::PressKey(int keyCode, int modifiers, int character)
{
    const bool handled = DeliverKey(keyCode, modifiers, character);
    wxTheApp->ProcessPendingEvents();
    return handled;
}

// Tries the accelerator's menu event, then key-down, then the character event, and stops at the
// first that is handled. An accelerator whose menu event nobody handles does not end the search:
// the key still goes to the view.
bool WiringTest::DeliverKey(int keyCode, int modifiers, int character)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = keyCode;
    // A given character wins over the key code. Key code 65 alone gives 65, with character 97 it
    // gives 97, and a code from 128 up without a character gives 0.
    down.m_uniChar = static_cast<wxChar>(character != 0 ? character : (keyCode < 128 ? keyCode : 0));
    down.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
    down.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
    down.SetAltDown((modifiers & wxMOD_ALT) != 0);
    down.SetEventObject(m_view);

    const int accelerator = m_frame->GetAcceleratorTable()->GetCommand(down);
    if (accelerator != -1) {
        wxCommandEvent menu(wxEVT_MENU, accelerator);
        menu.SetEventObject(m_frame);
        if (m_frame->HandleWindowEvent(menu))
            return true;
    }
    if (m_view->HandleWindowEvent(down))
        return true;
    if (character == 0 && keyCode >= 128)
        return false;  // no character for this key
    wxKeyEvent ch(down);
    ch.SetEventType(wxEVT_CHAR);
    ch.m_keyCode = character != 0 ? character : keyCode;
    return m_view->HandleWindowEvent(ch);
}

void WiringTest::MouseEvent(wxEventType type, Point p, int wheelRotation)
{
    wxMouseEvent event = MouseEventAt(type, p.x, p.y, m_view, wheelRotation);
    m_view->HandleWindowEvent(event);
}

void WiringTest::LeftClick(Point p)
{
    MouseEvent(wxEVT_LEFT_DOWN, p);
    MouseEvent(wxEVT_LEFT_UP, p);
}

void WiringTest::ProcessPaints()
{
    m_view->Update();
    Pump(3);
}

// Z counts down from 120 at the top and N runs to the right. With cells 5 by 5, {26, 30} gives x =
// 30 * 5 + 1 = 151 and y = 94 * 5 + 1 = 471.
Point WiringTest::GlobalCell(int z, int n) const
{
    return Point{n * m_view->m_nCellWidth + 1, (120 - z) * m_view->m_nCellHeight + 1};
}

void WiringTest::OpenRegionalAtIron()
{
    Hover(GlobalCell(26, 30));
    LeftClick(GlobalCell(26, 30));
    PaintNow();
}

std::string WiringTest::Pane(int pane) const
{
    return std::string(m_frame->GetStatusBar()->GetStatusText(pane).utf8_str());
}

std::vector<std::string> WiringTest::MenuTitlesShown() const
{
    std::vector<std::string> titles;
    const wxMenuBar* bar = m_frame->GetMenuBar();
    for (std::size_t k = 0; bar != nullptr && k < bar->GetMenuCount(); ++k)
        titles.push_back(std::string(bar->GetMenuLabel(k).utf8_str()));
    return titles;
}

std::vector<int> WiringTest::ToolIdsShown() const
{
    std::vector<int> ids;
    const wxToolBar* bar = m_frame->GetToolBar();
    for (std::size_t k = 0; bar != nullptr && k < bar->GetToolsCount(); ++k) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(k));
        ids.push_back(tool->IsSeparator() ? kToolSeparator : CommandOfWxItem(tool->GetId()));
    }
    return ids;
}

int WiringTest::AcceleratorCommand(int keyCode, int modifiers) const
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = keyCode;
    key.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
    key.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
    const int id = m_frame->GetAcceleratorTable()->GetCommand(key);
    return id == -1 ? -1 : CommandOfWxItem(id);
}

// A point outside the picture, or a picture that is not valid, gives black, just as a black pixel
// does.
Rgb WiringTest::ShownPixel(Point p) const
{
    const wxImage image = m_view->ShownPicture().ConvertToImage();
    if (!image.IsOk() || p.x < 0 || p.y < 0 || p.x >= image.GetWidth() || p.y >= image.GetHeight())
        return Rgb{0, 0, 0};
    return Rgb{image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y)};
}

Rgb WiringTest::Palette(int index) const { return RgbFromColorRef(m_view->m_colours[index]); }

// Classes count from 1 but the colour map from 0: class 8 reads entry 7, and that entry is the
// index into m_colours.
Rgb WiringTest::ClassColour(int colourClass) const
{
    return RgbFromColorRef(m_view->m_colours[m_view->ColourMap()[static_cast<std::size_t>(colourClass - 1)]]);
}

}  // namespace vtr::test

namespace vtr {
// GoogleTest finds this by argument-dependent lookup, so it stands in vtr and not in vtr::test.
// The casts make the channels print as numbers.
void PrintTo(const Rgb& c, std::ostream* os)
{
    *os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
}  // namespace vtr
