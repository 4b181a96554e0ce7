// The regional chart drawn on a recording canvas from a small program folder.
#include "chart/RegionalChart.h"

#include "chart/RegionalGeometry.h"
#include "data/BinaryIo.h"
#include "data/NuclideTable.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/RecordingDesktop.h"
#include "tests/fixtures/ComplementaryFixture.h"
#include "tests/regional/RegionalFixture.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace vtr {
namespace {

using fixtures::DecayClass;
using fixtures::MakeTextRecord;
using fixtures::NuclideRow;
using fixtures::RegionalProgramFolder;
using fixtures::RegionalStateRow;

// Paints the regional chart from a small generated program folder and checks what was drawn,
// counted and reported. A test builds the folder, takes a view centred on a nuclide (Z, N) with a
// cell size, changes the view or the files if needed, and calls Paint. The recording canvas then
// answers for fills, frames and texts, the recording desktop for beeps, and the result for what
// the caller is told. The view is both input and output: the chart writes the displayed count, the
// last position shown and the nuclide's class back into it, so several tests paint the same view
// twice.
const Rgb kBlue = RgbFromColorRef(0xFF6400);      // palette 7
const Rgb kDarkBlue = RgbFromColorRef(0xB40000);  // palette 11
const Rgb kGrey = RgbFromColorRef(0xD2D2D2);      // palette 0, the background
const Rgb kOrange = RgbFromColorRef(0x0098FF);    // palette 2

struct Painted {
    RecordingCanvas canvas;
    RecordingDesktop desktop;
    RegionalChartResult result;
};

// Each call gets a fresh canvas and desktop, so recorded operations never mix between paints; only
// the view carries state from one to the next. The surface size decides which cells fall into the
// window.
std::unique_ptr<Painted> Paint(ViewState& view, Size surface = {800, 600})
{
    auto p = std::make_unique<Painted>();
    p->canvas = RecordingCanvas(surface);
    p->result = DrawRegionalChart(p->canvas, view, p->desktop);
    return p;
}

// Exact equality, not overlap: a fill that is one pixel off does not count.
bool Contains(const std::vector<Rect>& rects, const Rect& r)
{
    return std::find(rects.begin(), rects.end(), r) != rects.end();
}

// Counts whole-string matches over the entire canvas. Texts that a later fill covers are still in
// the record, so a line written again for a divided cell is counted each time.
int CountText(const RecordingCanvas& c, std::string_view text)
{
    const std::vector<std::string> texts = c.Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// The points must match in number and order, so a frame drawn from another corner or left open at
// one side is not found.
std::vector<CanvasOp> PolylinesWith(const RecordingCanvas& c, const std::vector<Point>& points)
{
    std::vector<CanvasOp> found;
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Kind::Polyline))
        if (op.points == points)
            found.push_back(op);
    return found;
}

// Five points, clockwise from the top left and back to it, the order in which the chart draws a
// cell's frame.
std::vector<Point> Closed(const Rect& r)
{
    return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
}

// Eight-point polylines: the '*' double arrows.
int ArrowCount(const RecordingCanvas& c)
{
    // No other shape is told apart here: any polyline of eight points counts as an arrow.
    const auto lines = c.OpsOf(CanvasOp::Kind::Polyline);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [](const CanvasOp& op) { return op.points.size() == 8; }));
}

// 16O at 48 pixels in 800 x 600: x0 = 376, y0 = 276, inset 3.
const Rect kOxygen16{379, 279, 421, 321};
// One more neutron moves the cell one column right: 379 + 48 = 427, in the same row.
const Rect kOxygen17{427, 279, 469, 321};

TEST(RegionalChart, FillsFramesAndCountsTheStatesOfTheWindow)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 48);
    auto p = Paint(*view);
    EXPECT_TRUE(p->result.copyBack);
    EXPECT_EQ(view->m_nDisplayed, 9);  // six ground states and three isomers
    ASSERT_TRUE(p->result.countText);
    EXPECT_EQ(*p->result.countText, "Number of displayed nuclides/isomers : 9");
    EXPECT_EQ(view->m_lastShownNuclide, (NuclideId{8, 8}));
    EXPECT_TRUE(p->desktop.Calls().empty());

    EXPECT_EQ(p->canvas.Ops().front().kind, CanvasOp::Kind::FillRect);
    EXPECT_EQ(p->canvas.Ops().front().rect, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(p->canvas.Ops().front().colour, kGrey);
    EXPECT_TRUE(Contains(p->canvas.FillsOf(kBlack), kOxygen16));
    EXPECT_TRUE(Contains(p->canvas.FillsOf(kBlue), kOxygen17));
    const auto frames = PolylinesWith(p->canvas, Closed(kOxygen16));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].pen, (Pen{kBlack, 2, PenStyle::Solid, false}));

    // The current cell, not inset, framed last in red.
    const auto red = PolylinesWith(p->canvas, Closed(Rect{376, 276, 424, 324}));
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].pen.colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(red[0].pen.width, 5);

    // Two paints of the same position count the same.
    Paint(*view);
    EXPECT_EQ(view->m_nDisplayed, 9);
}

TEST(RegionalChart, CountTextFollowsTheLanguage)
{
    EXPECT_EQ(RegionalCountText(12, false), "Nombre de nucl\xE9ides/isom\xE8res affich\xE9s : 12");
    EXPECT_EQ(RegionalCountText(0, true), "Number of displayed nuclides/isomers : 0");
}

TEST(RegionalChart, StateOfAHiddenBinKeepsFrameAndTextsOnTheBackground)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 48);
    // Bins are indexed from 0 and classes from 1, so class 8 is element 7. Hiding it takes the
    // three stable nuclides from the count of 9, leaving 6.
    view->m_bBinVisible[7] = false;  // class 8, stable: 14N, 15N and 16O
    auto p = Paint(*view);
    EXPECT_EQ(view->m_nDisplayed, 6);
    EXPECT_FALSE(Contains(p->canvas.FillsOf(kBlack), kOxygen16));
    EXPECT_EQ(PolylinesWith(p->canvas, Closed(kOxygen16)).size(), 1u);
    const CanvasOp* a = p->canvas.FindText("16  ");
    ASSERT_NE(a, nullptr);
    // Black although 16O is stable: the white text of stable cells goes with their black fill,
    // which is missing here.
    EXPECT_EQ(a->colour, kBlack);
}

TEST(RegionalChart, TextIsWhiteOnFilledBlackAndBlueCells)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 48);
    auto p = Paint(*view);
    struct Case { const char* massNumber; Rgb colour; };
    // The mass number is written padded to four characters, so the search text needs its two
    // trailing blanks to match.
    for (const Case& c : {Case{"16  ", kWhite},   // stable: palette 12
                          Case{"17  ", kWhite},   // beta-: palette 7
                          Case{"18  ", kBlack}}) {  // beta+: palette 2
        const CanvasOp* op = p->canvas.FindText(c.massNumber);
        ASSERT_NE(op, nullptr) << c.massNumber;
        EXPECT_EQ(op->colour, c.colour) << c.massNumber;
    }
}

TEST(RegionalChart, ParityFilterFillsOnlyPassingNuclides)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 48);
    view->m_nParity = 3;  // odd-even: of the fixture only 15N (Z 7, N 8)
    auto p = Paint(*view);
    EXPECT_EQ(view->m_nDisplayed, 1);
    // Comparing the whole list also proves that no other cell was filled black. One proton fewer
    // is one row down: 279 + 48 = 327.
    EXPECT_EQ(p->canvas.FillsOf(kBlack), (std::vector<Rect>{Rect{379, 327, 421, 369}}));  // 15N
    EXPECT_EQ(PolylinesWith(p->canvas, Closed(kOxygen16)).size(), 1u);
    EXPECT_NE(p->canvas.FindText("16  "), nullptr);
}

TEST(RegionalChart, MagicNumberLinesCrossTheCentresOfTheirColumnAndRow)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 48);
    auto p = Paint(*view);
    // The pen grows with the cell: 48 / 20 + 1 = 3 pixels. The column for N = 8 runs through x =
    // 376 + 24 = 400 over the full height, the row for Z = 8 through y = 300 over the full width.
    const Pen dashed{kWhite, 48 / 20 + 1, PenStyle::Dash, true};
    const auto column = PolylinesWith(p->canvas, {{400, 0}, {400, 600}});
    ASSERT_EQ(column.size(), 1u);
    EXPECT_EQ(column[0].pen, dashed);
    const auto row = PolylinesWith(p->canvas, {{0, 300}, {800, 300}});
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].pen, dashed);
    // Solid 6 and 14 are in the window too; the dashed 2 is outside it (8 - 2 >= 7 rows).
    EXPECT_EQ(PolylinesWith(p->canvas, {{400 - 2 * 48, 0}, {400 - 2 * 48, 600}}).size(), 1u);

    view->m_bMagic = false;
    auto q = Paint(*view);
    EXPECT_TRUE(PolylinesWith(q->canvas, {{400, 0}, {400, 600}}).empty());
}

TEST(RegionalChart, TextsByWidthClass)
{
    RegionalProgramFolder folder;
    struct Case {
        int width;
        bool symbol;  // "O" and "17  "
        bool value;   // decay value line "B-%"
        bool lines;   // Z, N and the state's lines
    };
    // The sizes come in pairs on either side of a limit: 46 and 47 for symbol and mass number, 73
    // and 74 for the value line, 170 and 171 for the full lines. At 171 the value line goes away
    // because the state's own lines take its place.
    for (const Case& c : {Case{46, false, false, false}, Case{47, true, false, false},
                          Case{73, true, false, false}, Case{74, true, true, false},
                          Case{170, true, true, false}, Case{171, true, false, true}}) {
        auto view = folder.MakeView(8, 9, c.width);
        // The legend writes texts of its own, which would break the check below that cells under
        // 47 pixels have no text at all.
        view->m_bLegend = false;
        auto p = Paint(*view, {1400, 1000});
        const RecordingCanvas& k = p->canvas;
        EXPECT_EQ(k.FindText("O") != nullptr, c.symbol) << c.width;
        EXPECT_EQ(k.FindText("17  ") != nullptr, c.symbol) << c.width;
        EXPECT_EQ(k.FindText("B-%") != nullptr, c.value) << c.width;
        EXPECT_EQ(k.FindText("  8 ") != nullptr, c.lines) << c.width;
        EXPECT_EQ(k.FindText("  9 ") != nullptr, c.lines) << c.width;
        EXPECT_EQ(k.FindText("M -809 (1)") != nullptr, c.lines) << c.width;
        EXPECT_EQ(k.FindText("26.9 s  5/2+") != nullptr, c.lines) << c.width;
        EXPECT_EQ(k.FindText("B- 100%") != nullptr, c.lines) << c.width;
        EXPECT_EQ(k.FindText("N 0.2%") != nullptr, c.lines) << c.width;
        if (c.width < 47) {
            EXPECT_TRUE(k.Texts().empty()) << c.width;
        }
    }
}

TEST(RegionalChart, FittedTextScalesItsFontToTheBox)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 9, 100);
    auto p = Paint(*view);
    // 17O's value line box: the inset cell (424 + 4 ...) shrunk by a tenth of its width and a
    // third of the zoom height; "B-%" measures 3 at width 1, raised to 8.
    const CanvasOp* op = p->canvas.FindText("B-%");
    ASSERT_NE(op, nullptr);
    // A cell of 100 less an inset of 4 on each side is 92 wide; a tenth, 9, comes off each side
    // again, which leaves 74. The font width is then 74 / 8 = 9.
    const int w = 92 - 2 * (92 / 10);
    EXPECT_EQ(op->rect.Width(), w);
    EXPECT_EQ(op->font.face, "Vantrel-Arial");
    EXPECT_EQ(op->font.height, op->rect.Height());
    EXPECT_EQ(op->font.width, w / 8);
    EXPECT_EQ(op->flags, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP);
    const CanvasOp* symbol = p->canvas.FindText("O");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->font.face, "Impact");
}

TEST(RegionalChart, IsomerPartsAtSevenAndEightPixels)
{
    RegionalProgramFolder folder;
    for (int width : {7, 8}) {
        auto view = folder.MakeView(9, 9, width);
        auto p = Paint(*view);
        // Built from the same surface, cell size and centre as the paint, so that its rectangles
        // can be compared exactly with the recorded fills.
        const RegionalLayout layout(Rect{0, 0, 800, 600}, width, width, 9, 9);
        const Rect cell = layout.InsetCell(9, 9);
        const Rect first = RegionalFirstIsomerPart(cell, width);
        const bool parts = width >= 8;
        // 18F's first isomer: internal transition, palette 5 (green).
        EXPECT_EQ(Contains(p->canvas.FillsOf(RgbFromColorRef(0x00A000)), first), parts) << width;
        // Without parts the isomers are not counted either: 18F's two and the third one of the
        // fixture drop out, and only the six ground states remain.
        EXPECT_EQ(view->m_nDisplayed, parts ? 9 : 6) << width;
    }
}

TEST(RegionalChart, TwoIsomersAt171PixelsSplitTheBottomHalfInThree)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(9, 9, 171);
    auto p = Paint(*view, {1200, 900});
    const RegionalLayout layout(Rect{0, 0, 1200, 900}, 171, 171, 9, 9);
    const Rect cell = layout.InsetCell(9, 9);
    const RegionalThreeParts parts = RegionalSecondIsomerParts(cell, 171);
    const Rgb green = RgbFromColorRef(0x00A000);
    EXPECT_TRUE(Contains(p->canvas.FillsOf(kOrange), parts.ground));
    EXPECT_TRUE(Contains(p->canvas.FillsOf(green), parts.first));
    EXPECT_TRUE(Contains(p->canvas.FillsOf(green), parts.second));
    // The isomers' own lines, and the ground state's written alone, beside the first isomer and
    // in the right third.
    EXPECT_EQ(CountText(p->canvas, "Eex 1121 (1)"), 2);
    EXPECT_EQ(CountText(p->canvas, "162 ns 5+"), 2);
    EXPECT_EQ(CountText(p->canvas, "non-exist"), 1);
    EXPECT_EQ(CountText(p->canvas, "1.1 us (0-)"), 1);
    EXPECT_EQ(CountText(p->canvas, "IT?"), 1);
    EXPECT_EQ(CountText(p->canvas, "M 873 (1)"), 3);
    EXPECT_EQ(CountText(p->canvas, "EC 100%"), 3);
    EXPECT_EQ(CountText(p->canvas, "B+ 96.9%..."), 3);
    // The second isomer's frame: left, bottom and right edges.
    const Rect& s = parts.second;
    // Four points, not five: the top edge is left open, so this is not a Closed frame.
    EXPECT_EQ(PolylinesWith(p->canvas, {{s.left, s.top}, {s.left, s.bottom}, {s.right, s.bottom},
                                        {s.right, s.top}}).size(), 1u);
}

TEST(RegionalChart, StarArrowsFollowTheGroundStateFlag)
{
    struct Case { const char* groundFlags; const char* secondFlags; int arrows; };
    // A ground state flagged "*" gives two arrows, and a second isomer flagged "*&" adds a third.
    // Without the ground state's star the second isomer's draws nothing. "&*" also gives none: a
    // star behind another flag does not count for the ground state.
    for (const Case& c : {Case{"*", "*&", 3}, Case{"*", "&", 2}, Case{"", "*", 0}, Case{"&*", "*", 0}}) {
        auto rows = fixtures::StandardRegionalRows();
        // Rows 4, 5 and 6 are 18F's ground state and its two isomers. The flags must be set before
        // the folder is built from these rows.
        rows[4].text->SetField(14, c.groundFlags);
        rows[5].text->SetField(14, "*");  // the first isomer's own flag draws nothing
        rows[6].text->SetField(14, c.secondFlags);
        RegionalProgramFolder folder(rows);
        auto view = folder.MakeView(9, 9, 171);
        auto p = Paint(*view, {1200, 900});
        EXPECT_EQ(ArrowCount(p->canvas), c.arrows) << c.groundFlags << ' ' << c.secondFlags;
        for (const CanvasOp& op : p->canvas.OpsOf(CanvasOp::Kind::Polyline))
            if (op.points.size() == 8) {
                EXPECT_EQ(op.pen.width, 1);
                EXPECT_EQ(op.pen.colour, kBlack);  // on the orange beta+ ground state
            }
    }
}

TEST(RegionalChart, EmptyWindowGoesBackToTheLastPositionShownAndBeeps)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 48);
    // This first paint records 16O as the last position shown; the second one needs it to have
    // somewhere to return to.
    Paint(*view);
    view->m_pNuclide = NuclideId{200, 8};
    // A value no class has, so that the check below can only pass if the paint itself sets the
    // class again.
    view->m_nNuclideClass = -1;
    auto p = Paint(*view);
    EXPECT_FALSE(p->result.copyBack);
    EXPECT_FALSE(p->result.countText);
    EXPECT_TRUE(p->result.positionRestored);
    EXPECT_EQ(view->m_pNuclide, (NuclideId{8, 8}));
    EXPECT_EQ(view->m_nNuclideClass, 8);  // the class of 16O again, not the one of Z = 200
    const auto beeps = p->desktop.CallsOf(DesktopCall::Kind::Beep);
    ASSERT_EQ(beeps.size(), 1u);
    EXPECT_EQ(beeps[0].frequencyHz, 440);
    EXPECT_EQ(beeps[0].milliseconds, 100);
}

TEST(RegionalChart, EmptyWindowBeforeAnythingWasShownKeepsThePosition)
{
    RegionalProgramFolder folder;
    // The view has never been painted, so there is no last position: the beep still sounds, but
    // the nuclide stays where it is.
    auto view = folder.MakeView(200, 8, 48);
    auto p = Paint(*view);
    EXPECT_FALSE(p->result.copyBack);
    EXPECT_FALSE(p->result.positionRestored);
    EXPECT_EQ(view->m_pNuclide, (NuclideId{200, 8}));
    EXPECT_EQ(p->desktop.CallsOf(DesktopCall::Kind::Beep).size(), 1u);
}

TEST(RegionalChart, LegendIsDrawnLastAlsoForAnEmptyWindow)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 48);
    auto p = Paint(*view);
    const CanvasOp* title = p->canvas.FindText("DECAY MODES");
    ASSERT_NE(title, nullptr);
    const auto& ops = p->canvas.Ops();
    const auto red = std::find_if(ops.begin(), ops.end(), [](const CanvasOp& op) {
        return op.kind == CanvasOp::Kind::Polyline && op.pen.colour == Rgb{255, 0, 0};
    });
    // Both sides are indexes into the same list of operations, one from an iterator and one from
    // the pointer that FindText returned. The red frame must come before the legend's title.
    EXPECT_LT(red - ops.begin(), title - ops.data());

    // The empty paint puts the view back on 16O, so the paint after it, without the legend, shows
    // a filled window again.
    view->m_pNuclide = NuclideId{200, 8};
    auto empty = Paint(*view);
    EXPECT_FALSE(empty->result.copyBack);
    EXPECT_NE(empty->canvas.FindText("DECAY MODES"), nullptr);

    view->m_bLegend = false;
    auto none = Paint(*view);
    EXPECT_EQ(none->canvas.FindText("DECAY MODES"), nullptr);
}

TEST(RegionalChart, MissingNuclideTableIsAnEmptyWindow)
{
    RegionalProgramFolder folder;
    // Removed before the view is made and painted, so the chart meets a folder without the table:
    // it reports an empty window with one beep instead of failing.
    std::filesystem::remove(folder.File(kNuclideTablePath));
    auto view = folder.MakeView(8, 8, 48);
    auto p = Paint(*view);
    EXPECT_FALSE(p->result.copyBack);
    EXPECT_EQ(p->desktop.CallsOf(DesktopCall::Kind::Beep).size(), 1u);
}

TEST(RegionalChart, WithoutCurrentNuclideNothingIsDrawn)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 48);
    view->m_pNuclide.reset();
    auto p = Paint(*view);
    EXPECT_TRUE(p->canvas.Ops().empty());
    // Unlike an empty window, a missing current nuclide is reported as a finished paint, though
    // nothing was drawn and there is no count.
    EXPECT_TRUE(p->result.copyBack);
    EXPECT_FALSE(p->result.countText);
}

TEST(RegionalChart, CellSizeOfZeroIsDrawnAsOnePixel)
{
    RegionalProgramFolder folder;
    // Zero and negative sizes behave alike: the paint ends normally, and with cells this small
    // only the six ground states are counted.
    for (int size : {0, -3}) {
        auto view = folder.MakeView(8, 8, size);
        auto p = Paint(*view);
        EXPECT_TRUE(p->result.copyBack) << size;
        EXPECT_EQ(view->m_nDisplayed, 6) << size;  // no isomer parts below 8 pixels
    }
}

TEST(RegionalChart, ClassesOutsideTheLegendAreNeitherFilledNorCounted)
{
    auto rows = fixtures::StandardRegionalRows();
    // Classes 12 and 0 lie on either side of the legend's range of classes. Both nuclides leave
    // the count, 9 - 2 = 7, but 16O keeps its mass number, in black because its cell is not
    // filled.
    rows[2].row.classes = DecayClass(12);  // 16O
    rows[3].row.classes = DecayClass(0);   // 17O
    RegionalProgramFolder folder(rows);
    auto view = folder.MakeView(8, 8, 48);
    auto p = Paint(*view);
    EXPECT_EQ(view->m_nDisplayed, 7);
    EXPECT_FALSE(Contains(p->canvas.FillsOf(kBlack), kOxygen16));
    EXPECT_EQ(p->canvas.FindText("16  ")->colour, kBlack);
}

TEST(RegionalChart, IsomerAfterAnotherNuclidesGroundStateDoesNotTakeItsClassOrTexts)
{
    // 17O's ground state is missing: its isomer follows the ground state of 16O.
    auto rows = fixtures::StandardRegionalRows();
    // Replacing row 3 puts this isomer directly behind 16O's ground state in the table, where a
    // chart that merely remembered the previous row would use 16O's class and lines.
    rows[3] = RegionalStateRow{NuclideRow{8, 9, 1, DecayClass(4)},
                               MakeTextRecord({{4, "5"}, {6, "1"}, {7, "s"}})};
    RegionalProgramFolder folder(rows);
    auto view = folder.MakeView(8, 9, 171);
    auto p = Paint(*view, {1200, 900});
    const RegionalLayout layout(Rect{0, 0, 1200, 900}, 171, 171, 8, 9);
    const Rect ground = RegionalGroundPartBeside(RegionalFirstIsomerPart(layout.InsetCell(8, 9), 171));
    // The ground part of 17O's divided cell must be background grey, not the black of 16O's class.
    EXPECT_FALSE(Contains(p->canvas.FillsOf(kBlack), ground));
    EXPECT_TRUE(Contains(p->canvas.FillsOf(kGrey), ground));
    EXPECT_EQ(CountText(p->canvas, "M -4737 (0)"), 1);  // 16O's own cell only
    // Field 4 gives the energy; the uncertainty was not set, so its brackets stay empty.
    EXPECT_EQ(CountText(p->canvas, "Eex 5 ()"), 1);
}

TEST(RegionalChart, UndefinedStatesAreFramedButNeverFilledOrLabelled)
{
    for (int state : {3, 5, 7}) {
        auto rows = fixtures::StandardRegionalRows();
        // Inserted behind 18F's second isomer at row 6, so the odd state falls among the rows of
        // the same nuclide. Its class is a valid one, so only the state number can keep it out of
        // the count.
        rows.insert(rows.begin() + 7, RegionalStateRow{NuclideRow{9, 9, state, DecayClass(1)},
                                                       MakeTextRecord({{2, "FOREIGN"}, {6, "FOREIGN"}})});
        RegionalProgramFolder folder(rows);
        auto view = folder.MakeView(9, 9, 171);
        auto p = Paint(*view, {1200, 900});
        EXPECT_EQ(view->m_nDisplayed, 9) << state;
        EXPECT_EQ(p->canvas.FindTextContaining("FOREIGN"), nullptr) << state;
    }
}

TEST(RegionalChart, ShortPointerFileLeavesTheStatesBeyondItWithoutTexts)
{
    RegionalProgramFolder folder;
    // Four whole entries (14N to 17O) and two stray bytes.
    std::ifstream in(folder.File(kNuclideTextPointerPath), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Entries are four bytes each: 4 * 4 + 2 = 18. Entry 4, 18F's ground state, has only half its
    // bytes and counts as missing, as do the entries after it.
    fixtures::WriteRawFile(folder.File(kNuclideTextPointerPath), bytes.substr(0, 18));
    auto view = folder.MakeView(9, 9, 171);
    auto p = Paint(*view, {1200, 900});
    EXPECT_NE(p->canvas.FindText("M -809 (1)"), nullptr);  // 17O, entry 3
    EXPECT_EQ(p->canvas.FindTextContaining("873"), nullptr);
    EXPECT_EQ(p->canvas.FindTextContaining("1121"), nullptr);
    EXPECT_EQ(p->canvas.FindTextContaining("non-exist"), nullptr);
    // The count depends on the nuclide table alone, so missing texts leave it unchanged.
    EXPECT_EQ(view->m_nDisplayed, 9);
}

// atomesw.if1 with a record at offset 0 that belongs to nobody, so that an isomer read at
// offset 0 would show it.
void WriteTextsWithForeignRecordAtZero(const RegionalProgramFolder& folder,
                                       const std::vector<std::string>& records,
                                       const std::vector<std::uint32_t>& offsets)
{
    // The records are joined in order, so the offset of one is the total size of those before it.
    // The caller gives one offset per table row, in row order, and both files of the folder are
    // replaced.
    std::string atomes;
    for (const std::string& r : records)
        atomes += r;
    std::string pointers(4 * offsets.size(), '\0');
    for (std::size_t i = 0; i < offsets.size(); ++i)
        StoreLe32(pointers.data() + 4 * i, offsets[i]);
    fixtures::WriteRawFile(folder.File(kNuclideTextPath), atomes);
    fixtures::WriteRawFile(folder.File(kNuclideTextPointerPath), pointers);
}

TEST(RegionalChart, IsomerWithOffsetZeroHasNoTexts)
{
    // The rows carry no text of their own; both text files are written below, so that the offsets
    // are under the test's control.
    RegionalProgramFolder folder({RegionalStateRow{NuclideRow{9, 9, 0, DecayClass(1)}, std::nullopt},
                                  RegionalStateRow{NuclideRow{9, 9, 1, DecayClass(4)}, std::nullopt}});
    const std::string foreign = EncodeNuclideTextRecord(MakeTextRecord({{4, "FOREIGN"}, {6, "FOREIGN"}})).value();
    const std::string ground = EncodeNuclideTextRecord(MakeTextRecord({{2, "873"}, {3, "1"}})).value();
    WriteTextsWithForeignRecordAtZero(folder, {foreign, ground},
                                      {static_cast<std::uint32_t>(foreign.size()), 0});
    auto view = folder.MakeView(9, 9, 171);
    auto p = Paint(*view, {1200, 900});
    // Twice, because the ground state is written once alone and once more beside its isomer. Its
    // offset is the size of the foreign record before it.
    EXPECT_EQ(CountText(p->canvas, "M 873 (1)"), 2);
    EXPECT_EQ(p->canvas.FindTextContaining("FOREIGN"), nullptr);
}

// Regression: the end of the file ends the field being read, which keeps its bytes; the
// half-life cut off there was shown empty.
TEST(RegionalChart, FieldCutOffByTheEndOfTheTextFileKeepsItsBytes)
{
    // Here a ground state at offset 0 does get its texts, unlike an isomer. In the record below,
    // byte 5 ends each field: field 1 is empty, 2 is "873", 3 is "1", 4 and 5 are empty. The
    // string is split into pieces because a hex escape would otherwise take in the digits that
    // follow it.
    RegionalProgramFolder folder({RegionalStateRow{NuclideRow{9, 9, 0, DecayClass(1)}, std::nullopt}});
    // Fields 1 to 5 whole, field 6 (the half-life) cut off by the end of the file.
    WriteTextsWithForeignRecordAtZero(folder, {std::string("\x05" "873\x05" "1\x05" "\x05\x05" "109.7")},
                                      {0});
    auto view = folder.MakeView(9, 9, 171);
    auto p = Paint(*view, {1200, 900});
    EXPECT_NE(p->canvas.FindText("M 873 (1)"), nullptr);
    EXPECT_NE(p->canvas.FindTextContaining("109.7"), nullptr);
}

// A complementary colouring of the fixture: 16O "Rare" (class 1), 17O one blank (class 2),
// 18F's ground state an offset before the file, 19Ne's an offset past its end.
void LoadComplementary(ViewState& view, const RegionalProgramFolder& folder)
{
    const std::filesystem::path file = folder.File("PersonalW/test.bin");
    // Each item gives the row index, the class and the text. The last two texts, "x" and "y", are
    // there only to be looked for: their offsets are spoiled next.
    fixtures::WriteComplementaryFixture(file, 9, {{2, 1, "Rare"}, {3, 2, " "}, {4, 3, "x"}, {7, 3, "y"}});
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The offset of row i is at 309 + 8 * i, so rows 4 and 7 are patched at 341 and 365. Cast to
    // unsigned, -20 wraps to a value near 2^32, which must read as an offset before the file.
    StoreLe32(bytes.data() + 309 + 8 * 4, static_cast<std::uint32_t>(-20));
    StoreLe32(bytes.data() + 309 + 8 * 7, static_cast<std::uint32_t>(bytes.size() + 10));
    fixtures::WriteRawFile(file, bytes);
    Result<ComplementaryFile> loaded = ReadComplementaryFile(file, 9);
    // A failed ASSERT leaves only this helper; the calling test goes on with a view that was not
    // set up.
    ASSERT_TRUE(loaded) << loaded.error().Message();
    view.m_pCompEntries = loaded->entries;
    view.m_strCompFile = file;
    // One palette number for each of the nine classes, in order: class 1 takes 13, class 2 takes 4
    // and class 3 takes 15.
    view.m_tables.ComplementaryColours() = {13, 4, 15, 12, 9, 7, 2, 1, 14};
    view.m_nDataType = kDisplayModeComplementary;
    view.SelectDisplayMode(kDisplayModeComplementary);
}

TEST(RegionalChart, ComplementaryTextsInLargeCells)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 9, 171);
    LoadComplementary(*view, folder);
    auto p = Paint(*view, {1400, 1000});
    const CanvasOp* rare = p->canvas.FindText("Rare");
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->colour, kWhite);
    // One blue band: the one-blank text and the offsets outside the file show nothing.
    const auto bands = p->canvas.FillsOf(kDarkBlue);
    // The only band belongs to 16O and has the same rectangle as its text, so the band is the
    // text's own background.
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0], rare->rect);
    EXPECT_EQ(p->canvas.FindText(" "), nullptr);
    EXPECT_EQ(p->canvas.FindText("x"), nullptr);
    EXPECT_EQ(p->canvas.FindText("y"), nullptr);
    // The lines after the band are in the state's own colour (16O: class 1, palette 13, red).
    const CanvasOp* mass = p->canvas.FindText("M -4737 (0)");
    ASSERT_NE(mass, nullptr);
    EXPECT_EQ(mass->colour, kBlack);
}

TEST(RegionalChart, ComplementaryValueLineInMediumCells)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 9, 100);
    LoadComplementary(*view, folder);
    auto p = Paint(*view);
    // Between the limits of 74 and 171 pixels there is room for one line, and in this display mode
    // the complementary text takes the place of the decay value, without a band behind it.
    EXPECT_NE(p->canvas.FindText("Rare"), nullptr);
    EXPECT_EQ(p->canvas.FindText("B-%"), nullptr);
    EXPECT_EQ(p->canvas.FillsOf(kDarkBlue).size(), 0u);
}

TEST(RegionalChart, MissingComplementaryFileGivesNoTexts)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 9, 171);
    LoadComplementary(*view, folder);
    // Removed after loading, which separates the two sources: the texts are read from the file
    // during the paint, while the classes are already held in the view.
    std::filesystem::remove(view->m_strCompFile);
    auto p = Paint(*view, {1400, 1000});
    EXPECT_EQ(p->canvas.FindText("Rare"), nullptr);
    EXPECT_EQ(view->m_nDisplayed, 9);  // the classes come from the loaded entries
}

void FillTheoryCells(ViewState& view)
{
    view.m_nBase = 2;
    view.m_strTheory1 = "FRDM";
    view.m_strTheory2 = "HFB";
    // Eight edges make nine classes; the class is one more than the number of edges below the
    // deviation, first mass less second. 1000 - 995 = 5 lies above -80, -40, -20 and -10, giving
    // class 5, and so does -5; 5000 - 1000 = 4000 lies above all eight, giving class 9.
    view.m_nDevEdges = {-80, -40, -20, -10, 10, 20, 40, 80};
    view.m_pColourMap = ColourTableId::Deviation;
    view.m_cells[0] = TheoryDeviationEntry{8, 8, 1000, 995};
    view.m_cells[1] = TheoryDeviationEntry{9, 8, 995, 1000};
    view.m_cells[2] = TheoryDeviationEntry{10, 8, 0, 1000};     // no mass in one theory
    view.m_cells[3] = TheoryDeviationEntry{8, 9, 5000, 1000};   // class 9: palette 7
}

TEST(RegionalChart, TheoreticalBaseDrawsTheDeviations)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 100);
    FillTheoryCells(*view);
    auto p = Paint(*view);
    // Three of the four cells count: the one with a mass of 0 has no deviation to show.
    EXPECT_EQ(view->m_nDisplayed, 3);
    // The number is padded to two digits and the minus sign comes on top of that, hence "05" and
    // "-05".
    EXPECT_NE(p->canvas.FindText("Dev : 05 keV"), nullptr);
    EXPECT_NE(p->canvas.FindText("Dev : -05 keV"), nullptr);
    const CanvasOp* blue = p->canvas.FindText("Dev : 4000 keV");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->colour, kWhite);
    EXPECT_EQ(p->canvas.FindTextContaining("B-"), nullptr);  // the table is not drawn

    // From 171 pixels on, the cell also has room for the two masses, each under the name of its
    // theory.
    auto large = folder.MakeView(8, 8, 171);
    FillTheoryCells(*large);
    auto q = Paint(*large, {1200, 900});
    EXPECT_NE(q->canvas.FindText("FRDM : 1000 keV"), nullptr);
    EXPECT_NE(q->canvas.FindText("HFB : 995 keV"), nullptr);
}

// The restored nuclide's class used to come from the nuclide table (16O: decay class 8) even
// in the theoretical base, where the legend shows deviation bins.
TEST(RegionalChart, TheoreticalBaseRestoreGivesTheDeviationBin)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 48);
    FillTheoryCells(*view);
    view->m_nDataType = 4;  // a display mode whose table class would differ again
    Paint(*view);
    view->m_pNuclide = NuclideId{200, 8};
    view->m_nNuclideClass = -1;
    auto p = Paint(*view);
    ASSERT_TRUE(p->result.positionRestored);
    EXPECT_EQ(view->m_pNuclide, (NuclideId{8, 8}));
    EXPECT_EQ(view->m_nNuclideClass, 5);  // 1000 - 995 = 5 keV: above four of the edges
}

TEST(RegionalChart, TheoreticalBaseWithoutCellsIsAnEmptyWindow)
{
    RegionalProgramFolder folder;
    auto view = folder.MakeView(8, 8, 100);
    // The folder still holds 16O in its nuclide table, but with this base only the deviation cells
    // count, and none were filled in.
    view->m_nBase = 2;
    auto p = Paint(*view);
    EXPECT_FALSE(p->result.copyBack);
}

}  // namespace
}  // namespace vtr
