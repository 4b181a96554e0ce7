/*
 * Draws the evaluated base's page: text blocks for up to three states on the left, their level
 * scheme in the middle, Q values below and the energy ladder at the right edge. The state texts
 * are composed first, then each block draws its rows and its own level. The line position passes
 * from the blocks to the Q-value rows and on to the footnotes, so these must be drawn in that
 * order. Level scheme and ladder use fixed fractions of the client instead. One helper object
 * carries the canvas, view, sizes and fonts through all the steps.
 */
#include "infopage/ScientificPage.h"

#include "data/Ascii.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "data/NuclideTextFile.h"
#include "data/QValueFile.h"
#include "infopage/EnergyLadder.h"
#include "infopage/InformationPage.h"
#include "infopage/LevelScheme.h"
#include "infopage/PageStates.h"
#include "infopage/StateTexts.h"
#include "platform/core/CanvasStateGuard.h"
#include "view/ChartPalette.h"
#include "view/ViewState.h"

#include <algorithm>
#include <optional>

namespace vtr {

namespace {

constexpr int kTitleColour = kPaletteBlack;
constexpr int kHeadingColour = kPaletteYellow;
constexpr int kLabelColour = kPaletteBlack;
constexpr int kValueColour = 7;

// The texts of one state with the block that decides its labels, its marks' column and its level
// height.
struct PageState {
    LevelBlock block;
    StateTexts texts;
};

// The page's geometry and fonts for a client of W x H.
class Page {
public:
    // Members are initialised in the order they are declared, so W and H must stay declared before
    // the sizes and fonts computed from them. The lower limit of 1 keeps font sizes from reaching
    // zero on a very small client.
    Page(Canvas& canvas, const ViewState& view)
        : c(canvas), v(view), W(canvas.SurfaceSize().width), H(canvas.SurfaceSize().height),
          h(H / 36), x0(W / 50), titleFont(SizedFont("Impact", std::max(1, H / 12), std::max(1, W / 60))),
          headingFont(SizedFont("Comic Sans MS", std::max(1, H / 24), std::max(1, W / 90))),
          textFont(SizedFont(kProgramFontFace, std::max(1, H / 36), std::max(1, W / 120)))
    {
    }

    Rgb Colour(int index) const { return PaletteColour(v, index); }
    // The page's fonts have a nominal width, which the canvas measures as the number of
    // characters times that width: the positions are the ones the character counts give.
    int Width(std::string_view text) { return c.MeasureText(text).width; }
    // Draws in the font now selected, as Width measures in it: callers set the font before either.
    void Text(int x, int y, std::string_view text, int colour)
    {
        if (text.empty())
            return;
        c.SetTextColour(Colour(colour));
        c.TextOut(x, y, text);
    }

    Canvas& c;
    const ViewState& v;
    const int W;
    const int H;
    const int h;
    const int x0;
    const FontSpec titleFont;
    const FontSpec headingFont;
    const FontSpec textFont;
};

const char* Heading(LevelBlock block, bool english)
{
    switch (block) {
    case LevelBlock::SecondIsomer: return english ? "SECOND ISOMERIC STATE" : "SECOND ISOM\xC8RE";
    case LevelBlock::FirstIsomer: return english ? "FIRST ISOMERIC STATE" : "PREMIER ISOM\xC8RE";
    case LevelBlock::Ground: break;
    }
    return english ? "GROUND STATE" : "\xC9TAT FONDAMENTAL";
}

// Where the marks stand beside a heading, in heading characters.
int MarksColumn(LevelBlock block, bool english)
{
    switch (block) {
    case LevelBlock::SecondIsomer: return english ? 30 : 20;
    case LevelBlock::FirstIsomer: return english ? 28 : 21;
    case LevelBlock::Ground: break;
    }
    return english ? 18 : 24;
}

void DrawLevelScheme(Page& p, const PageState& s)
{
    const int level = LevelHeight(s.block, p.H);
    // One text line above the level with a gap of 2: for H = 900 the ground level is at 450 and
    // its texts start at 423.
    const int textY = level - p.h - 2;
    p.c.SetFont(p.textFont);
    if (s.texts.spinParityKnown)
        p.Text(p.W / 2, textY, s.texts.spinParity, kLabelColour);
    // The ground state's energy text is its mass excess, not a height above the ground state, so
    // the scheme shows 0 for it.
    const std::string energy = s.block == LevelBlock::Ground ? std::string("0") : EnergyUpToFirstBlank(s.texts.energy);
    // The level runs from W/2 to 3W/4: the spin starts at its left end, the energy is centred on
    // its middle and the half-life ends at its right end.
    p.Text((5 * p.W) / 8 - p.Width(energy) / 2, textY, energy, kLabelColour);
    const std::string halfLife = HalfLifeWithoutUncertainty(s.texts.halfLife);
    p.Text((3 * p.W) / 4 - p.Width(halfLife), textY, halfLife, kLabelColour);

    // Shared by both passes: a once-only kind found in the decay-mode line is not drawn again for
    // the overflow.
    OnceOnlyArrows drawn;
    const std::string* passes[2] = {&s.texts.decay.line, &s.texts.decay.overflow};
    for (int pass = 1; pass <= 2; ++pass) {
        for (const std::string& token : TokenizeDecayText(*passes[pass - 1])) {
            const std::optional<DecayArrowKind> kind = ClassifyDecayToken(token, pass, s.block, drawn);
            if (!kind)
                continue;
            const int colour = ArrowColourIndex(*kind);
            const ArrowGeometry g = DecayArrowGeometry(*kind, pass, level, p.W, p.H);
            // Set for each token, since every kind has its own colour and the same index serves
            // the label.
            p.c.SetPen(Pen{p.Colour(colour), 2, PenStyle::Solid});
            for (const std::vector<Point>& line : g.polylines)
                p.c.Polyline(line);
            const int width = p.Width(token);
            const int x = g.align == LabelAlign::Left ? g.label.x
                        : g.align == LabelAlign::Right ? g.label.x - width
                                                       : g.label.x - width / 2;
            p.Text(x, g.label.y, token, colour);
        }
    }
    // Drawn after the arrows, so that the thick level covers the points where they start.
    p.c.SetPen(Pen{p.Colour(kPaletteBlack), 5, PenStyle::Solid});
    p.c.Line(Point{p.W / 2, level}, Point{(3 * p.W) / 4, level});
    p.c.SetPen(Pen{p.Colour(kPaletteBlack), 1, PenStyle::Solid});
}

// One state's block at line position y0; returns the row of its decay-mode overflow.
int DrawStateBlock(Page& p, const PageState& s, int y0)
{
    const bool en = p.v.m_bEnglish;
    p.c.SetFont(p.headingFont);
    const char* heading = Heading(s.block, en);
    p.Text(p.x0, y0, heading, kHeadingColour);
    // The signs are those the footnotes explain; the record's remark follows them.
    std::string marks;
    if (s.texts.uncertainAssignment)
        marks += "\xA7";
    if (s.texts.orderDiffers)
        marks += "&";
    marks += s.texts.remark;
    if (!marks.empty()) {
        // The marks' column, never over the heading itself.
        const int column = std::max(MarksColumn(s.block, en) * (p.W / 90), p.Width(heading) + p.W / 90);
        p.Text(p.x0 + column, y0, marks, kValueColour);
    }

    p.c.SetFont(p.textFont);
    const bool ground = s.block == LevelBlock::Ground;
    // The blanks at the end of a label are the gap before its value, because the value starts at
    // the label's measured width.
    const char* energyLabel = ground ? (en ? "Mass Excess :  " : "Exc\xE8s de masse :  ")
                              : en ? (s.block == LevelBlock::SecondIsomer ? "Excitation Energy : " : "Excitation Energy :  ")
                                   : "Energie d'excitation :";
    const char* halfLifeLabel = en ? "Half life :" : "Demi-Vie : ";
    const char* spinLabel = en && s.block == LevelBlock::SecondIsomer ? "J\xF1 :" : "J\xF1 : ";
    // The literal is split because the 'c' after the escape is a hexadecimal digit and would be
    // read as part of it.
    std::string decayLabel = en ? "Decay Mode(s) :   " : "D\xE9" "croissance : ";

    auto row = [&](int y, std::string_view label, std::string_view value) {
        p.Text(p.x0, y, label, kLabelColour);
        p.Text(p.x0 + p.Width(label), y, value, kValueColour);
    };
    // The heading font is H/24 high, so the first row starts right below it.
    int y = y0 + p.H / 24;
    row(y, energyLabel, s.texts.energy);
    y += p.h;
    row(y, halfLifeLabel, s.texts.halfLife);
    y += p.h;
    row(y, spinLabel, s.texts.spinParity);
    y += p.h;

    std::string decayLine = s.texts.decay.line;
    // For the ground state "Abundance=5%,2p=1%" becomes two rows: "Abundance=5%" alone, then the
    // decay label with "2p=1%". The extra row also moves everything placed after this block down
    // by one line. In the other cases the text stays whole and loses the decay label, which would
    // not fit it.
    if (decayLine.rfind("Abundance", 0) == 0) {
        const std::size_t comma = decayLine.find(',');
        if (ground && comma != std::string::npos) {
            p.Text(p.x0, y, std::string_view(decayLine).substr(0, comma), kValueColour);
            y += p.h;
            decayLine = decayLine.substr(comma + 1);
        } else {
            decayLabel.clear();
        }
    }
    row(y, decayLabel, decayLine);
    y += p.h;

    if (!s.texts.decay.overflow.empty()) {
        p.c.SetTextColour(p.Colour(kValueColour));
        // The rectangle has no width or height and serves only as a starting point; DT_NOCLIP is
        // what lets the text show outside it.
        p.c.DrawText(s.texts.decay.overflow, Rect{p.Width(decayLabel) / 2, y, p.Width(decayLabel) / 2, y}, DT_NOCLIP);
    }
    DrawLevelScheme(p, s);
    // The overflow's row counts even when the overflow is empty, so the rows below do not depend
    // on it.
    return y;
}

// The Q-value rows below the blocks, from line position y; returns the footnotes' line.
int DrawSeparationEnergies(Page& p, const SeparationEnergyTexts& q, int y, bool hasFirstIsomer)
{
    // Without a first isomer the ground block stands 6h + H/24 higher. This gives back all but 2h:
    // for H = 720 the block moved up by 150 and the rows come down again by 110.
    if (!hasFirstIsomer)
        y += 4 * p.h + p.H / 24;
    p.c.SetFont(p.textFont);
    const int rowYs[7] = {y + 2 * p.h, y + 3 * p.h, y + 4 * p.h, y + 5 * p.h, y + 6 * p.h, y + 7 * p.h, y + 7 * p.h + p.h};
    // Bounded by both sizes: a row beyond the seven positions is not drawn, and a shorter list
    // leaves the rest blank.
    for (std::size_t k = 0; k < q.rows.size() && k < std::size(rowYs); ++k) {
        const QValueRow& r = q.rows[k];
        p.Text(p.x0, rowYs[k], r.leftLabel, kLabelColour);
        p.Text(p.x0 + p.Width(r.leftLabel), rowYs[k], r.leftText, kValueColour);
        if (!r.rightLabel.empty()) {
            p.Text(p.W / 4, rowYs[k], r.rightLabel, kLabelColour);
            p.Text(p.W / 4 + p.Width(r.rightLabel), rowYs[k], r.rightText, kValueColour);
        }
    }
    p.c.SetTextColour(p.Colour(kValueColour));
    // Equals y + 9h, the line right after the seventh row at y + 8h.
    return rowYs[5] + 2 * p.h;
}

void DrawFootnotes(Page& p, const std::vector<PageState>& states, int y)
{
    const bool en = p.v.m_bEnglish;
    // A note appears once, however many of the states carry its sign.
    bool uncertain = false;
    bool differs = false;
    for (const PageState& s : states) {
        uncertain = uncertain || s.texts.uncertainAssignment;
        differs = differs || s.texts.orderDiffers;
    }
    p.c.SetFont(p.textFont);
    if (uncertain)
        p.Text(p.x0, y, en ? "\xA7 : Assignment to ground state or isomer uncertain"
                           : "\xA7 : Fondamental/Isom\xE8re : attributions incertaines",
               kValueColour);
    // Advances even when the first note is absent, so the second keeps its own line.
    y += p.h;
    if (differs)
        p.Text(p.x0, y, en ? "& : Relative postion of gs and isomer is different from that in ENSDF"
                           : "& : Fondamental/Isom\xE8re : attributions inverses de celles de l'ENSDF",
               kValueColour);
}

void DrawEnergyLadder(Page& p, const ShownQValues& values)
{
    p.c.SetFont(p.textFont);
    p.c.SetPen(Pen{p.Colour(kPaletteBlack), 2, PenStyle::Solid});
    // Three character widths from the right edge, as the text font is W/120 wide, and one line
    // above the zero line.
    p.Text(p.W - 3 * (p.W / 120), p.H / 2 - p.h, "0", kValueColour);
    // Starts where the ground state's level ends and at the same height, so the two join into one
    // line.
    p.c.Line(Point{(3 * p.W) / 4, p.H / 2}, Point{p.W, p.H / 2});
    for (const LadderRung& rung : LayoutEnergyLadder(values, p.W, p.H)) {
        const std::string& name = RungName(rung.index);
        // The name is set half a line lower than the value, which centres it on the rung at y + h,
        // while the value stands on top of the rung.
        p.Text((73 * p.W) / 80 - p.Width(name), rung.y + p.H / 72, name, kLabelColour);
        // Two blanks keep the right-aligned value off the client's edge.
        const std::string text = values[static_cast<std::size_t>(rung.index)].text + "  ";
        p.Text(p.W - p.Width(text), rung.y, text, kValueColour);
        p.c.Line(Point{(15 * p.W) / 16, rung.y + p.h}, Point{p.W, rung.y + p.h});
    }
}

}  // namespace

bool DrawScientificPage(Canvas& canvas, const ViewState& view)
{
    // Looked up before anything is drawn, so a false return leaves the canvas untouched. A result
    // also proves that the current nuclide is set, which the dereference below relies on.
    const std::optional<NuclideTextOffsets> offsets = FindPageStates(view);
    if (!offsets)
        return false;
    const NuclideId id = *view.m_pNuclide;
    const bool en = view.m_bEnglish;
    std::vector<PageState> states;
    const NuclideTextOffsets& o = *offsets;
    // An offset of 0 means that the nuclide has no such isomer. The ground state is added without
    // this test, so its search in the loop below cannot fail.
    if (o.secondIsomer != 0)
        states.push_back({LevelBlock::SecondIsomer, ComposeStateTexts(PageRecordAt(view, o.secondIsomer), false, en)});
    if (o.firstIsomer != 0)
        states.push_back({LevelBlock::FirstIsomer, ComposeStateTexts(PageRecordAt(view, o.firstIsomer), false, en)});
    states.push_back({LevelBlock::Ground, ComposeStateTexts(PageRecordAt(view, o.ground), true, en)});

    // Created before the first change of font, pen or colour and alive until either return below.
    CanvasStateGuard restore(canvas);
    Page p(canvas, view);
    canvas.FillRect(Rect{0, 0, p.W, p.H}, p.Colour(kPaletteBackground));

    canvas.SetFont(p.titleFont);
    const std::string label = NuclideLabel(view, id.z, id.n);
    p.Text(p.x0, 0, (en ? "TAMRIX data on " : "Donn\xE9" "es de TAMRIX pour ") + label, kTitleColour);

    // Title height plus a third of a text line: 66 for H = 720.
    int y = p.H / 12 + (p.H / 36) / 3;
    int overflowRow = y;
    bool hasFirstIsomer = false;
    for (LevelBlock block : {LevelBlock::SecondIsomer, LevelBlock::FirstIsomer, LevelBlock::Ground}) {
        const auto s = std::find_if(states.begin(), states.end(), [&](const PageState& st) { return st.block == block; });
        if (block == LevelBlock::SecondIsomer) {
            if (s != states.end())
                DrawStateBlock(p, *s, y);
            // The second isomer's space is kept even when it is missing; the first isomer's is
            // not. For H = 720 the first isomer starts at 216 and the ground state at 366, or at
            // 216 itself when there is no first isomer.
            y += p.H / 24 + 4 * p.h;
        } else if (block == LevelBlock::FirstIsomer) {
            if (s != states.end()) {
                hasFirstIsomer = true;
                y += 2 * p.h;
                DrawStateBlock(p, *s, y);
                y += p.H / 24 + 4 * p.h;
            }
        } else {
            y += 2 * p.h;
            // Only the ground block's row is kept, because the Q-value rows continue below it.
            overflowRow = DrawStateBlock(p, *s, y);
        }
    }

    // The file is searched by mass number and upper-case symbol, not by Z and N.
    const std::optional<QValueLines> lines =
        FindQValueLines(view.m_strFolder, id.z + id.n, AsciiUpperCased(view.SymbolText(id.z)));
    if (!lines)
        return true;  // no separation energies: no footnotes and no ladder
    const SeparationEnergyTexts q = BuildSeparationEnergyTexts(*lines);
    const int footnotes = DrawSeparationEnergies(p, q, overflowRow, hasFirstIsomer);
    DrawFootnotes(p, states, footnotes);
    DrawEnergyLadder(p, q.values);
    return true;
}

}  // namespace vtr
