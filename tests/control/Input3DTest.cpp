// The 3D view's keys, mouse and commands on the view state.
#include "control/Input3D.h"

#include "control/MenuTables.h"
#include "tests/control/InputFixture.h"
#include "view/CommandIds.h"

#include <gtest/gtest.h>

namespace vtr {
namespace {

using testing::InputFixture;

// A state already in the 3D view, with its scene marked as loaded, looking along +z. The amounts
// expected below for keys and mouse hold for the speed of 10 set here.
std::unique_ptr<ViewState> In3D(const InputFixture& folder)
{
    auto s = folder.NewState();
    s->m_b3D = true;
    s->m_b3DLoaded = true;
    s->m_f3DSpeed = 10.0f;
    s->m_vDir3D = Vec3f{0.0f, 0.0f, 1.0f};
    return s;
}

// Keys are virtual key numbers: 33 and 34 are Page Up and Page Down, 35 and 36 End and Home, 37 to
// 40 the arrows, 8 Backspace. Turning keys only record a drag and Up and Down only a velocity, so
// the eye stays put in those rows. Home, End and the letter keys move the eye directly: from z =
// 36, Home gives 236 and End -164.
TEST(Input3D, CameraKeysMoveAndTurnBySpeed)
{
    InputFixture folder;
    const std::vector<NuclideBox3D> none;
    const struct {
        int key;
        float dragX, dragY, velocity;
        Vec3f eye;
    } cases[] = {
        {8, 3.14159274f, 0, 0, kStartEye3D},
        {33, 0, 0.05f, 0, kStartEye3D},
        {34, 0, -0.05f, 0, kStartEye3D},
        {37, -0.05f, 0, 0, kStartEye3D},
        {39, 0.05f, 0, 0, kStartEye3D},
        {38, 0, 0, 0.1f, kStartEye3D},
        {40, 0, 0, -0.1f, kStartEye3D},
        {36, 0, 0, 0, {32, 122, 236}},   // Home: 200 along the direction
        {35, 0, 0, 0, {32, 122, -164}},  // End: 200 back
        {'A', 0, 0, 0, {32, 120, 36}},
        {'Q', 0, 0, 0, {32, 124, 36}},
        {'B', 0, 0, 0, {34, 122, 36}},   // up x dir = (0,1,0) x (0,0,1) = (1,0,0)
        {'V', 0, 0, 0, {30, 122, 36}},
        {87, 0, 0, 0, kStartEye3D},      // beyond 'V': nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A new state for each key, since drag and velocity would otherwise carry over into the
        // next row.
        auto s = In3D(folder);
        s->m_vEye3D = kStartEye3D;
        const InputOutcome out = HandleKeyDown3D(*s, c.key, none);
        EXPECT_FALSE(out.redraw);  // the 3D timer repaints
        EXPECT_FLOAT_EQ(s->m_fDragX3D, c.dragX);
        EXPECT_FLOAT_EQ(s->m_fDragY3D, c.dragY);
        EXPECT_FLOAT_EQ(s->m_fVelocity3D, c.velocity);
        EXPECT_NEAR(s->m_vEye3D.x, c.eye.x, 1e-4);
        EXPECT_NEAR(s->m_vEye3D.y, c.eye.y, 1e-4);
        EXPECT_NEAR(s->m_vEye3D.z, c.eye.z, 1e-4);
    }
}

// The state starts with an odd eye, orientation, velocity and drag, so a key that leaves its own
// part alone is noticed. F resets the orientation, Enter (13) the eye and S the velocity.
TEST(Input3D, ResetStopAndBackspaceWhateverTheStateWas)
{
    InputFixture folder;
    auto s = In3D(folder);
    const std::vector<NuclideBox3D> none;
    s->m_vEye3D = Vec3f{1, 2, 3};
    s->m_qOrient3D = Quatf{0.5f, 0.5f, 0.5f, 0.5f};
    s->m_fVelocity3D = 4.0f;
    s->m_fDragX3D = 1.0f;
    HandleKeyDown3D(*s, 'F', none);
    EXPECT_EQ(s->m_qOrient3D, StartOrientation3D());
    EXPECT_EQ(s->m_vEye3D, (Vec3f{1, 2, 3}));  // F keeps the eye
    HandleKeyDown3D(*s, 13, none);
    EXPECT_EQ(s->m_vEye3D, kStartEye3D);
    // A quaternion stores the sine of half the angle. The start orientation is a turn of 0.6283
    // (36 degrees) about the y axis, so its y part is sin(0.3142), about 0.309.
    EXPECT_NEAR(StartOrientation3D().y, std::sin(0.62831855f / 2), 1e-6);
    HandleKeyDown3D(*s, 'S', none);
    EXPECT_EQ(s->m_fVelocity3D, 0.0f);
    HandleKeyDown3D(*s, 8, none);
    EXPECT_FLOAT_EQ(s->m_fDragX3D, 3.14159274f);
}

TEST(Input3D, SpacePicksTheTopFaceUnderTheReticleIntoItsDecayChain)
{
    InputFixture folder;
    // Two columns in a row along +z; the eye above, looking down at the nearer one.
    std::vector<NuclideBox3D> boxes = {MakeNuclideColumn3D(26, 30, 40.0f), MakeNuclideColumn3D(27, 30, 80.0f)};
    auto s = In3D(folder);
    s->m_nChartKind = kRegionalChart;
    // A cell is 8 units wide, with N along x and Z along z, and the 4 puts the eye over its
    // centre. For Z = 26 and N = 30 that is x = 244 and z = 212.
    s->m_vEye3D = Vec3f{8 * 30 + 4, 200, 8 * 26 + 4};
    s->m_vDir3D = Vec3f{0, -1, 0};
    // A hit does more than select: it leaves the 3D view, turns to the decay chain of the nuclide
    // found, sets the cell size for that view and asks for other menus, even though the chart was
    // the regional one before.
    InputOutcome out = HandleKeyDown3D(*s, 32, boxes);
    EXPECT_TRUE(out.left3D);
    EXPECT_TRUE(out.swapMenus);
    EXPECT_FALSE(s->m_b3D);
    EXPECT_EQ(s->m_nChartKind, kDecayChain);
    EXPECT_EQ(s->m_pNuclide, (NuclideId{26, 30}));
    EXPECT_EQ(s->m_nCellWidth, 171);
    EXPECT_EQ(s->m_nCellHeight, 171);

    // Over no column, and a ray that meets only a side face: nothing happens.
    for (const auto& [eye, dir] : {std::pair{Vec3f{0, 200, 0}, Vec3f{0, -1, 0}},
                                   std::pair{Vec3f{8 * 30 + 4, 20, 0}, Vec3f{0, 0, 1}}}) {
        // A fresh state, as the pick above has already left 3D and set a nuclide.
        auto t = In3D(folder);
        t->m_vEye3D = eye;
        t->m_vDir3D = dir;
        out = HandleKeyDown3D(*t, 32, boxes);
        EXPECT_FALSE(out.left3D);
        EXPECT_TRUE(t->m_b3D);
        EXPECT_FALSE(t->m_pNuclide);
    }
}

TEST(Input3D, DragTurnsAfterTheFirstEventAndTheMiddleButtonLifts)
{
    InputFixture folder;
    auto s = In3D(folder);
    // The first event has no earlier position to measure from. Turning at once would make the view
    // jump by the distance from a meaningless point.
    HandleMouseMove3D(*s, Point{100, 100}, true, false);  // first event: only recorded
    EXPECT_EQ(s->m_fDragX3D, 0.0f);
    EXPECT_EQ(s->m_ptLastMouse, (MousePoint{100, 100}));
    // The drag is the distance from the last event times 0.01: 50 pixels to the right give 0.5, 20
    // pixels up give -0.2.
    HandleMouseMove3D(*s, Point{150, 80}, true, false);
    EXPECT_FLOAT_EQ(s->m_fDragX3D, 0.5f);
    EXPECT_FLOAT_EQ(s->m_fDragY3D, -0.2f);
    const float y = s->m_vEye3D.y;
    // With the middle button the eye moves by a step of 0.5 whose sign depends on the pointer.
    // From y = 80 to 90 it rises; the next event, at 90 again, lowers it, so an event without any
    // movement also counts as the downward case.
    HandleMouseMove3D(*s, Point{150, 90}, false, true);
    EXPECT_FLOAT_EQ(s->m_vEye3D.y, y + 0.5f);
    HandleMouseMove3D(*s, Point{150, 90}, false, true);
    EXPECT_FLOAT_EQ(s->m_vEye3D.y, y);
    HandleMouseMove3D(*s, Point{10, 10}, false, false);  // no button: only recorded
    EXPECT_EQ(s->m_ptLastMouse, (MousePoint{10, 10}));
    // One wheel notch is 120 and changes the velocity by 0.1. The notches add up: 0.1 + 0.1 - 0.1
    // leaves 0.1.
    HandleMouseWheel3D(*s, 120);
    HandleMouseWheel3D(*s, 120);
    HandleMouseWheel3D(*s, -120);
    EXPECT_FLOAT_EQ(s->m_fVelocity3D, 0.1f);
}

// Entering puts the same 3D menus whatever the chart was. The chart kind stays in the state
// meanwhile, and leaving uses it to choose the menus to restore; the decay chain shares those of
// the regional chart.
TEST(Input3D, SwitchingInAndOutPutsTheMenusOfEachView)
{
    InputFixture folder;
    for (const int kind : {kGlobalChart, kRegionalChart, kDecayChain}) {
        SCOPED_TRACE(kind);
        auto s = folder.NewState();
        s->m_nChartKind = kind;
        CommandOutcome out = Enter3D(*s);
        EXPECT_TRUE(s->m_b3D);
        ASSERT_TRUE(out.menuAndToolBar);
        EXPECT_EQ(out.menuAndToolBar->menu, kMenu3DEn);
        EXPECT_EQ(out.menuAndToolBar->toolbar, kToolBar3D);
        EXPECT_FALSE(out.menuAndToolBar->toolbarEnabled);
        EXPECT_EQ(out.accelerators, kAccel3D);

        // Both flags are set to the opposite of what is expected, so the checks below show that
        // Leave3D changes them.
        s->m_b3DLoaded = true;
        s->m_bRedraw = false;
        out = Leave3D(*s);
        EXPECT_FALSE(s->m_b3D);
        EXPECT_FALSE(s->m_b3DLoaded);  // reloaded next time
        EXPECT_TRUE(s->m_bRedraw);
        EXPECT_TRUE(out.invalidate);
        EXPECT_EQ(out.menuAndToolBar->menu, kind == kGlobalChart ? kMenuGlobalEn : kMenuRegionalEn);
        EXPECT_EQ(out.menuAndToolBar->toolbar, kind == kGlobalChart ? kToolBarGlobal : kToolBarRegional);
        EXPECT_EQ(out.accelerators, kAccelCharts);
    }
}

TEST(Input3D, SwitchesAndOptions)
{
    InputFixture folder;
    auto s = In3D(folder);
    // Each command is paired with a pointer to the member it flips, so one loop covers the three
    // switches. Toggle3DSwitch asks for no repaint of its own.
    for (const auto& [id, flag] : {std::pair{ID_3D_SYMBOLS, &ViewState::m_b3DSymbols},
                                   std::pair{ID_3D_BOXES, &ViewState::m_b3DBoxes},
                                   std::pair{ID_3D_RETICLE, &ViewState::m_b3DReticle}}) {
        const bool before = (*s).*flag;
        const CommandOutcome out = Toggle3DSwitch(*s, id);
        EXPECT_TRUE(out.handled);
        EXPECT_FALSE(out.invalidate);
        EXPECT_NE((*s).*flag, before);
    }
    // Values out of range are handled in two ways. Speed is clamped to 1 to 99, so 150 becomes 99
    // and -5 becomes 1. A relief of 3 or -1 falls back to 0, not to the nearest valid value. Width
    // and height are judged as a pair: 800 is fine with 600, but 800 by 480 falls back to 640 by
    // 480.
    const struct {
        int relief, speed, width, height;
        int wantRelief;
        float wantSpeed;
        int wantWidth, wantHeight;
    } cases[] = {
        {2, 50, 800, 600, 2, 50, 800, 600},
        {1, 0, 1024, 768, 1, 1, 1024, 768},
        {3, 150, 1280, 1024, 0, 99, 640, 480},
        {-1, -5, 800, 480, 0, 1, 640, 480},
    };
    for (const auto& c : cases) {
        // Set again for each row, because applying the options must mark the scene for reloading
        // every time.
        s->m_b3DLoaded = true;
        ApplyOptions3D(*s, c.relief, c.speed, c.width, c.height);
        EXPECT_EQ(s->m_nRelief, c.wantRelief);
        EXPECT_EQ(s->m_f3DSpeed, c.wantSpeed);
        EXPECT_EQ(s->m_n3DWidth, c.wantWidth);
        EXPECT_EQ(s->m_n3DHeight, c.wantHeight);
        EXPECT_FALSE(s->m_b3DLoaded);
    }
    // The speed is cut to a whole number, 10.7 to 10, and then kept within 1 to 99, so the dialog
    // gets a valid value even from a state that holds none.
    for (const auto& [speed, shown] : {std::pair{10.7f, 10}, std::pair{0.0f, 1}, std::pair{250.0f, 99}}) {
        s->m_f3DSpeed = speed;
        EXPECT_EQ(Speed3DForDialog(*s), shown);
    }
}

}  // namespace
}  // namespace vtr
