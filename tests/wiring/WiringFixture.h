#pragma once
// The real main frame on a small program folder around iron-56 (element names to zinc, a nuclide
// table, the version date), with helpers that deliver events as wx does for a user: menu and
// tool events with wx item ids, keys routed through the frame's accelerators first, then the
// view's key-down and character handlers, mouse events on the view.

#include "tests/app/ShellFixture.h"

#include "platform/core/Geometry.h"
#include "platform/core/Colour.h"

#include <wx/event.h>

class wxDialog;

#include <ostream>
#include <string>
#include <vector>

namespace vtr::test {

// Decay and half-life classes of iron-56's ground state, as the fixture's table holds them.
inline constexpr int kFe56DecayClass = 8;     // stable: black
inline constexpr int kFe56HalfLifeClass = 4;
inline constexpr int kFixtureGroundStates = 12;

class WiringTest : public ShellTest {
protected:
    WiringTest();

    // Opens the frame and paints it once, so the chart has its cell size.
    void Open();
    // Copies the sample installation's data folders into the program folder, then opens the
    // frame at this client size and paints it once (only where the sample installation is built).
    void OpenOnSample(wxSize size = wxSize(1000, 740));

    // A menu (or tool) event of a command, as wx sends it: with the wx item id; then the
    // pending events, as the event loop runs them once the event is over.
    void MenuCommand(int command);
    // A key as wxGTK delivers it: the frame's accelerator table first; when no accelerator
    // takes it, key-down on the view; when that is not handled, the character event. Returns
    // whether something handled it. The pending events run after it, as for MenuCommand.
    bool PressKey(int keyCode, int modifiers = wxMOD_NONE, int character = 0);
    void MouseEvent(wxEventType type, Point p, int wheelRotation = 0);
    void Hover(Point p) { MouseEvent(wxEVT_MOTION, p); }
    void LeftClick(Point p);
    // Processes the pending paints (only the damaged area is refreshed).
    void ProcessPaints();

    // The global chart's cell of {z, n}, one pixel in from its top-left corner (clear of the dot).
    Point GlobalCell(int z, int n) const;
    // Hover iron-56 in the global chart and click it: the regional chart at iron-56.
    void OpenRegionalAtIron();

    std::string Pane(int pane) const;
    std::vector<std::string> MenuTitlesShown() const;
    std::vector<int> ToolIdsShown() const;
    // The command the frame's accelerator table gives a key; -1 for none.
    int AcceleratorCommand(int keyCode, int modifiers = wxMOD_NONE) const;
    Rgb ShownPixel(Point p) const;
    Rgb Palette(int index) const;
    Rgb ClassColour(int colourClass) const;

private:
    bool DeliverKey(int keyCode, int modifiers, int character);
};

bool SameColour(Rgb a, Rgb b);

// A click on a dialog's button, as the button sends it.
void ClickInDialog(wxDialog& dialog, int id);

}  // namespace vtr::test

namespace vtr {
void PrintTo(const Rgb& c, std::ostream* os);
}  // namespace vtr
