/*
 * Draws the legend and its caption boxes on an 800 x 600 recording canvas and compares the
 * recorded rectangles and texts with fixed pixel values. The legend sits in the bottom right
 * corner, with the parity, base and current nuclide boxes stacked above it. The tests rely on the
 * drawing order: rectangle 0 is the legend box, the coloured squares follow, then the caption
 * boxes, the nuclide box last if a nuclide is set. The view state decides rows, colours and texts,
 * and an optional third argument selects the global chart's layout.
 */
#include "chart/LegendDrawing.h"

#include "platform/core/RecordingCanvas.h"
#include "tests/chart/ChartTestState.h"

#include <gtest/gtest.h>

namespace vtr {
namespace {

using Kind = CanvasOp::Kind;

Rgb Colour(const ViewState& s, int index)
{
    return RgbFromColorRef(s.m_colours[index]);
}

class LegendDrawingTest : public ::testing::Test {
protected:
    // Has to come before s, which refers to the state held through it.
    testing::ChartTestFolder folder;
    ViewState& s = folder.State();
    RecordingCanvas canvas{Size{800, 600}};

    std::vector<CanvasOp> Rectangles() const { return canvas.OpsOf(Kind::Rectangle); }
    // Throws rather than returning null, so a missing text fails the running test by name and
    // callers can use the result without a check.
    const CanvasOp& Text(std::string_view text) const
    {
        const CanvasOp* op = canvas.FindText(text);
        if (op == nullptr)
            throw std::runtime_error("no text " + std::string(text));
        return *op;
    }
};

TEST_F(LegendDrawingTest, DecayLegendWithNineRowsAndTwoCaptionBoxes)
{
    DrawLegendAndCaptions(canvas, s);
    const auto rects = Rectangles();
    // Legend box, nine squares, parity box, base box; no current nuclide.
    ASSERT_EQ(rects.size(), 12u);
    EXPECT_EQ(rects[0].rect, (Rect{560, 360, 800, 600}));
    EXPECT_EQ(rects[0].brush, Brush::Solid(kWhite));
    EXPECT_EQ(rects[0].pen, (Pen{kBlack, 2, PenStyle::Solid}));
    // Squares of 2 * 24 / 3 = 16 pixels, 10 right of the box, one per 24-pixel row below the
    // 24-pixel title band.
    const Rect squares[9] = {
        {570, 384, 586, 400}, {570, 408, 586, 424}, {570, 432, 586, 448},
        {570, 456, 586, 472}, {570, 480, 586, 496}, {570, 504, 586, 520},
        {570, 528, 586, 544}, {570, 552, 586, 568}, {570, 576, 586, 592},
    };
    const ColourIndexTable& map = s.ColourMap();
    // Square k stands for bin k + 1 and takes its colour through the map; the offset of 1 skips
    // the legend box.
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(rects[1 + k].rect, squares[k]) << k;
        EXPECT_EQ(rects[1 + k].brush, Brush::Solid(Colour(s, map[k]))) << k;
    }
    // Caption boxes are two 24-pixel rows high and stack upwards from the legend's top: 360 - 48 =
    // 312, then 312 - 48 = 264.
    EXPECT_EQ(rects[10].rect, (Rect{560, 312, 800, 360}));
    EXPECT_EQ(rects[10].brush, Brush::Solid(Colour(s, 14)));
    EXPECT_EQ(rects[11].rect, (Rect{560, 264, 800, 312}));

    const CanvasOp& title = Text("DECAY MODES");
    EXPECT_EQ(title.rect, (Rect{560, 360, 800, 384}));
    EXPECT_EQ(title.flags, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    EXPECT_EQ(title.font, SizedFont(kProgramFontFace, 24, 8));
    const CanvasOp& stable = Text("Stable nuclide");
    EXPECT_EQ(stable.kind, Kind::TextOut);
    EXPECT_EQ(stable.points.at(0), (Point{596, 552}));  // row 8: square top 552, right 586 + 10
    EXPECT_EQ(stable.font, SizedFont(kProgramFontFace, 16, 8));

    const CanvasOp& parity = Text("Parity (Z,N) : all");
    EXPECT_EQ(parity.rect, (Rect{560, 312, 800, 360}));
    EXPECT_EQ(parity.flags, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    EXPECT_EQ(parity.font, SizedFont(kProgramFontFace, 24, 8));
    EXPECT_EQ(Text("Base : TAMRIX").flags, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
}

TEST_F(LegendDrawingTest, ParityLegendHasThreeRows)
{
    s.m_nDataType = 4;
    ASSERT_TRUE(s.SelectDisplayMode(4));
    DrawLegendAndCaptions(canvas, s);
    EXPECT_EQ(Rectangles().size(), 1u + 3u + 2u);
    EXPECT_EQ(canvas.OpsOf(Kind::TextOut).size(), 3u);
    // Third row below the title band: 384 + 2 * 24 = 432. With three bins the row height stays at
    // 24, so the rest of the legend box is empty.
    EXPECT_EQ(Text("Unknown parity").points.at(0), (Point{596, 432}));
}

// The deviation legend of the theoretical base has nine bins; the display mode left at parity
// (three bins) used to cut it to three rows.
TEST_F(LegendDrawingTest, TheoreticalBaseInParityModeDrawsNineSwatches)
{
    s.m_nDataType = 4;
    ASSERT_TRUE(s.SelectDisplayMode(4));
    // Base, colour map and legend are set directly and no other mode is selected, so mode 4 with
    // its three bins is still in force when the nine rows are drawn.
    s.m_nBase = kTheoreticalBase;
    s.m_pColourMap = ColourTableId::Deviation;
    s.m_pLegend = LegendRef{LegendId::Deviation1, true};
    DrawLegendAndCaptions(canvas, s);
    const auto rects = Rectangles();
    ASSERT_EQ(rects.size(), 1u + 9u + 2u);
    // Row 8 starts at 384 + 8 * 24 = 576, and the square is 16 high.
    EXPECT_EQ(rects[9].rect, (Rect{570, 576, 586, 592}));  // the ninth square
    EXPECT_EQ(rects[9].brush, Brush::Solid(Colour(s, s.ColourMap()[8])));
    EXPECT_EQ(canvas.OpsOf(Kind::TextOut).size(), 9u);
}

TEST_F(LegendDrawingTest, HiddenBinShowsTheBackgroundColourWithItsLabel)
{
    // Index 2 is the third bin, which is rectangle 3 after the legend box. Hiding it changes the
    // brush to palette colour 0 and leaves the row in place.
    s.m_bBinVisible[2] = false;
    DrawLegendAndCaptions(canvas, s);
    EXPECT_EQ(Rectangles()[3].brush, Brush::Solid(Colour(s, 0)));
    EXPECT_NE(canvas.FindText("\xED"), nullptr);  // alpha: the label of bin 3 stays
}

TEST_F(LegendDrawingTest, CaptionTextsInBothLanguages)
{
    struct Case { int parity; const char* en; const char* fr; };
    const Case cases[] = {
        {0, "Parity (Z,N) : all", "Parit\xE9 (Z,N) : tous"},
        {1, "Parity (Z,N) : e-e", "Parit\xE9 (Z,N) : p-p"},
        {2, "Parity (Z,N) : e-o", "Parit\xE9 (Z,N) : p-i"},
        {3, "Parity (Z,N) : o-e", "Parit\xE9 (Z,N) : i-p"},
        {4, "Parity (Z,N) : o-o", "Parit\xE9 (Z,N) : i-i"},
        {5, "", ""},  // a damaged setting: no text rather than a read past the table
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParityCaption(c.parity, true), c.en);
        EXPECT_EQ(ParityCaption(c.parity, false), c.fr);
    }

    s.m_bEnglish = false;
    s.m_nParity = 3;
    s.m_nBase = 1;
    DrawLegendAndCaptions(canvas, s);
    EXPECT_NE(canvas.FindText("Parit\xE9 (Z,N) : i-p"), nullptr);
    EXPECT_NE(canvas.FindText("Base : GRUVEL"), nullptr);

    // The theoretical base has no fixed name: its caption joins the two theory names held in the
    // state.
    s.m_nBase = 2;
    s.m_strTheory1 = "FRDM";
    s.m_strTheory2 = "HFB";
    EXPECT_EQ(BaseCaption(s), "Base : TH : FRDM/HFB");
}

TEST_F(LegendDrawingTest, PersonalBaseWithDriplinesSharesTheBaseBox)
{
    s.m_nBase = 4;
    s.m_bShowDriplines = true;
    s.m_strDripCaption = "FRDM";
    DrawLegendAndCaptions(canvas, s);
    const Rect baseBox{560, 264, 800, 312};
    // The personal base has an empty caption: the dripline caption is the box's only text.
    std::vector<std::string> inBaseBox;
    // Collecting the texts drawn in this box, instead of looking one up, also reveals an empty
    // base caption, which would appear as a second entry.
    for (const CanvasOp& op : canvas.OpsOf(Kind::DrawText)) {
        if (op.rect == baseBox)
            inBaseBox.push_back(op.text);
    }
    EXPECT_EQ(inBaseBox, std::vector<std::string>{"Driplines : FRDM"});
    const CanvasOp& drip = Text("Driplines : FRDM");
    EXPECT_EQ(drip.rect, baseBox);
    EXPECT_EQ(drip.flags, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP);
}

TEST_F(LegendDrawingTest, GlobalChartPutsDriplinesInTheParityBoxAndTheVersionInTheBaseBox)
{
    s.m_bShowDriplines = true;
    s.m_strDripCaption = "HFB";
    s.m_pNuclide = NuclideId{2, 2};
    s.m_nNuclideClass = 8;
    DrawLegendAndCaptions(canvas, s, {true, "Version :  January 1st, 2022"});

    const CanvasOp& parity = Text("Parity (Z,N) : all");
    EXPECT_EQ(parity.rect, (Rect{560, 312, 800, 360}));
    // Without DT_VCENTER the text sits at the top of the box, which leaves the bottom edge free
    // for the dripline caption; the other layout centres it. The base box is shared with the
    // version line in the same way.
    EXPECT_EQ(parity.flags, DT_CENTER | DT_NOCLIP);
    EXPECT_EQ(Text("Driplines : HFB").rect, (Rect{560, 312, 800, 360}));
    const CanvasOp& base = Text("Base : TAMRIX");
    EXPECT_EQ(base.rect, (Rect{560, 264, 800, 312}));
    EXPECT_EQ(base.flags, DT_CENTER | DT_NOCLIP);
    const CanvasOp& version = Text("Version :  January 1st, 2022");
    EXPECT_EQ(version.rect, (Rect{560, 264, 800, 312}));
    EXPECT_EQ(version.flags, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP);
    const FontSpec versionFont = SizedFont(kProgramFontFace, 24, 5);  // (240 − 12 − 10) / 40
    EXPECT_EQ(version.font, versionFont);
    // The nuclide's texts take the version line's font.
    EXPECT_EQ(Text("4 Helium").font, versionFont);

    canvas.Clear();
    // An empty version line counts as none, so the nuclide's texts go back to the font of width 8.
    DrawLegendAndCaptions(canvas, s, {true, ""});
    EXPECT_EQ(Text("4 Helium").font, SizedFont(kProgramFontFace, 24, 8));
}

TEST_F(LegendDrawingTest, CurrentNuclideBoxOfIron56)
{
    s.m_strNameEn[26] = "Iron";
    s.m_strNameFr[26] = "Fer";
    s.m_pNuclide = NuclideId{26, 30};
    s.m_nNuclideClass = 8;  // stable: palette 12, black
    DrawLegendAndCaptions(canvas, s);
    const auto rects = Rectangles();
    ASSERT_EQ(rects.size(), 13u);
    // The fourth box of the stack: 264 - 48 = 216. Its two texts share this rectangle, one at the
    // top edge and one at the bottom; the number in the upper one is Z + N = 26 + 30 = 56.
    EXPECT_EQ(rects.back().rect, (Rect{560, 216, 800, 264}));
    EXPECT_EQ(rects.back().brush, Brush::Solid(Colour(s, 12)));
    const CanvasOp& top = Text("56 Iron");
    EXPECT_EQ(top.rect, (Rect{560, 216, 800, 264}));
    EXPECT_EQ(top.flags, DT_CENTER | DT_SINGLELINE | DT_NOCLIP);
    EXPECT_EQ(top.colour, Colour(s, 15));  // white on black
    const CanvasOp& bottom = Text("Z : 26   N : 30");
    EXPECT_EQ(bottom.flags, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP);

    s.m_bEnglish = false;
    s.m_nNuclideClass = 1;  // palette 2: black text
    canvas.Clear();
    DrawLegendAndCaptions(canvas, s);
    // The text colour depends on the box colour: palette 15 on the black of class 8, palette 12 on
    // the colour 2 of class 1.
    EXPECT_EQ(Text("56 Fer").colour, Colour(s, 12));
    EXPECT_EQ(Rectangles().back().brush, Brush::Solid(Colour(s, 2)));
}

TEST_F(LegendDrawingTest, NuclideWithoutClassShowsTheBackgroundColour)
{
    s.m_pNuclide = NuclideId{1, 0};
    // Classes run from 1 to 9, so 0 and 10 are the nearest values outside. The box is still drawn,
    // which keeps the count at 13, but in palette colour 0 with black text.
    for (int cls : {0, 10, 15, -7}) {
        s.m_nNuclideClass = cls;
        canvas.Clear();
        DrawLegendAndCaptions(canvas, s);
        ASSERT_EQ(Rectangles().size(), 13u) << cls;
        EXPECT_EQ(Rectangles().back().brush, Brush::Solid(Colour(s, 0))) << cls;
        EXPECT_EQ(Text("1 Hydrogen").colour, Colour(s, 12)) << cls;
    }
    // A nuclide beyond the name table gets no name and no read past it.
    s.m_pNuclide = NuclideId{500, 3};
    // A valid class leaves the name as the one thing out of range. 500 + 3 = 503 and the name is
    // empty, so the text ends with the separating space.
    s.m_nNuclideClass = 1;
    canvas.Clear();
    DrawLegendAndCaptions(canvas, s);
    EXPECT_NE(canvas.FindText("503 "), nullptr);
}

TEST_F(LegendDrawingTest, RestoresTheCanvasState)
{
    // Neither value matches the legend's own black solid pen or its text colours, so anything the
    // drawing left behind would show.
    const Pen pen{Rgb{1, 2, 3}, 3, PenStyle::Dash};
    canvas.SetPen(pen);
    canvas.SetTextColour(Rgb{9, 9, 9});
    DrawLegendAndCaptions(canvas, s);
    EXPECT_EQ(canvas.CurrentPen(), pen);
    EXPECT_EQ(canvas.TextColour(), (Rgb{9, 9, 9}));
    // No font was set before the call, so the default one has to be back.
    EXPECT_EQ(canvas.CurrentFont(), FontSpec{});
}

}  // namespace
}  // namespace vtr
