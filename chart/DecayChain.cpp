/*
 * Turns the current nuclide into its decay chain, paints it on a canvas and writes the script that
 * unfolds it. LoadDecayChain reads the tables and builds the members, then the main line, which
 * the drawing and the script both take as given. For each paint a ChainPainter computes the frame
 * once and places nuclides through its Cell and Square. Later drawing covers earlier drawing, so
 * the order in Draw matters: background, legend, stable outlines, magic lines, main line,
 * branches. The number of steps revealed is the only animation state, and each call paints the
 * picture again from the background up.
 */
#include "chart/DecayChain.h"

#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "data/WavFile.h"
#include "platform/core/CanvasStateGuard.h"
#include "view/ChartPalette.h"
#include "view/ViewState.h"

#include <algorithm>
#include <array>

namespace vtr {

namespace {

constexpr std::string_view kDecayTableFile = "TamrixW/atofil.if1";
// Compared with a nuclide record's DecayClass() to choose the squares that StableOutlines draws.
constexpr int kStableClass = 8;
// Both magic lists serve the two axes: a value gives a vertical line as a neutron number and a
// horizontal one as a proton number.
constexpr std::array<int, 7> kDashedMagic{2, 8, 20, 40, 70, 112, 168};
constexpr std::array<int, 7> kSolidMagic{6, 14, 28, 50, 82, 126, 184};

// Mass number and proton number identify a nuclide; the decay codes and class take no part, so
// records that differ only in those count as the same.
bool SameNuclide(const DecayRecord& a, const DecayRecord& b) { return a.a == b.a && a.z == b.z; }

bool Contains(const std::vector<DecayRecord>& list, const DecayRecord& r)
{
    return std::any_of(list.begin(), list.end(), [&](const DecayRecord& m) { return SameNuclide(m, r); });
}

// codes[0] drives the main line and keeps a branch within its generation; codes[1] opens a branch
// or leads to the next generation. 0 means no such decay.
int FirstCode(const DecayRecord& r) { return r.codes[0]; }
int SecondCode(const DecayRecord& r) { return r.codes[1]; }

bool EndsChain(int code) { return code == kDecayCodeFission || code == kDecayCodeStable; }

// A member's daughter by a code that is a member of the chain too; a code without a daughter
// of its own (an internal transition) gives the member itself.
std::optional<DecayRecord> ChainDaughter(const DecayChain& chain, const DecayRecord& parent, int code)
{
    // Tested before the table lookup: no code and the two ending codes have no daughter to draw.
    if (code == 0 || EndsChain(code))
        return std::nullopt;
    std::optional<DecayRecord> d = DaughterOf(chain.table, parent, code);
    // The table may hold a daughter that the chain does not; the frame was sized from the members,
    // so only those are joined.
    if (!d || !Contains(chain.members, *d))
        return std::nullopt;
    return d;
}

std::string SoundName(std::string_view stem, bool english)
{
    // The name is appended to "Sons/", so a leading backslash is dropped first: "\nec" in English
    // becomes "nece.wav", in French "necf.wav".
    if (!stem.empty() && stem.front() == '\\')
        stem.remove_prefix(1);
    return std::string(stem) + (english ? "e.wav" : "f.wav");
}

// The whole drawing of one paint, in the order of the picture.
class ChainPainter {
public:
    // Needs view.m_pNuclide to be set, since it is dereferenced here; DrawDecayChain checks that
    // first. The legend column is taken off the width before the frame is computed, and both sizes
    // are held at 1 or more for a tiny or collapsed window.
    ChainPainter(Canvas& canvas, const ViewState& view, const DecayChain& chain)
        : c(canvas), v(view), chain(chain), client(canvas.SurfaceSize()),
          decayColours(view.m_tables.Colours(ColourTableId::Decay))
    {
        const int areaWidth = view.m_bLegend ? client.width - view.m_nLegendWidth : client.width;
        const NuclideId id = *view.m_pNuclide;
        f = ComputeChainFrame(chain.members, id.z, id.n, std::max(1, areaWidth), std::max(1, client.height));
    }

    Rgb Colour(int index) const { return PaletteColour(v, index); }
    Rgb ClassColour(int decayClass) const
    {
        // Classes count from 1 while the colour table counts from 0. A class outside the legend
        // takes the background colour, so its square is filled but does not show.
        if (decayClass < 1 || decayClass > kLegendBins)
            return Colour(kPaletteBackground);
        return Colour(decayColours[static_cast<std::size_t>(decayClass - 1)]);
    }
    Rect Square(const DecayRecord& r) const { return f.Square(r.z, r.a - r.z); }

    // Draws with the pen already selected, as Outline does; the caller sets the colour before each
    // call.
    void Join(const DecayRecord& parent, const DecayRecord& daughter)
    {
        const auto [from, to] = ChainConnection(Square(parent), parent.z, parent.a - parent.z, Square(daughter),
                                                daughter.z, daughter.a - daughter.z);
        c.Line(from, to);
    }

    void Outline(const Rect& r)
    {
        // Five points, the first repeated to close the figure. Only the border is drawn, so a
        // square filled earlier keeps its colour.
        c.Polyline({Point{r.left, r.top}, Point{r.right, r.top}, Point{r.right, r.bottom}, Point{r.left, r.bottom},
                    Point{r.left, r.top}});
    }

    void Background()
    {
        c.FillRect(Rect{0, 0, client.width, client.height}, Colour(kPaletteBackground));
    }

    void Legend()
    {
        const int lw = v.m_nLegendWidth;
        const int lh = v.m_nLegendHeight;
        const int left = client.width - lw;
        c.FillRect(Rect{left, 0, client.width, client.height}, Colour(kPaletteBackground));
        c.SetTextColour(kBlack);
        // The top tenth holds the title and the rest is split into nine rows: a height of 600
        // gives a title of 60 and rows of 60. The floor of 1 keeps the font size valid when the
        // legend is very small.
        const int rowH = std::max(1, (lh - lh / 10) / 9);
        const int fontWidth = std::max(1, (lw - rowH / 2 - 10) / 27);
        const LegendTable& legend = v.m_tables.Legend(LegendId::Decay);
        const bool en = v.m_bEnglish;
        c.SetFont(SizedFont(kProgramFontFace, rowH, fontWidth));
        c.DrawText(legend.Title(en), Rect{left, 0, client.width, lh / 10},
                   DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        c.SetFont(SizedFont(kProgramFontFace, std::max(1, (2 * rowH) / 3), fontWidth));
        const int side = rowH / 2;
        for (int k = 0; k < kLegendBins; ++k) {
            const int y = lh / 10 + k * rowH;
            // Colour squares are half a row high, and the text beside each uses the same top and
            // bottom, which centres it on the square.
            c.FillRect(Rect{left + 10, y, left + 10 + side, y + side}, ClassColour(k + 1));
            c.DrawText(legend.Text(k + 1, en), Rect{left + 20 + side, y, client.width, y + side},
                       DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        }
        // A sample of stable nuclides: three outlined squares rising to the right.
        const int innerLeft = left + lw / 8;
        const int w3 = lw - 2 * (lw / 8);
        // y0 is the bottom of the lowest sample square; the others rise from it by subtracting, as
        // y grows downwards.
        const int y0 = lh / 10 + 9 * rowH + rowH / 2 + (4 * w3) / 3;
        const int k = (lw - rowH / 2 - 10) / 21;
        // The caption is centred by estimate: k approximates a character's width, and the start
        // lies 6 or 7 of them left of the middle. The accented letter is a single Latin-1 byte.
        c.TextOut(innerLeft + w3 / 2 - (en ? 6 : 7) * k, y0 + w3 / 12, en ? "Stable Nuclides" : "Nucl\xE9ides stables");
        c.SetPen(Pen{kBlack, 1, PenStyle::Solid});
        const int s = w3 / 3;
        // Each square starts where the previous one ends, one side higher, so neighbours touch at
        // a corner.
        for (int i = 0; i < 3; ++i)
            Outline(Rect{innerLeft + i * s, y0 - (i + 1) * s, innerLeft + (i + 1) * s, y0 - i * s});
    }

    void StableOutlines()
    {
        c.SetPen(Pen{kBlack, 1, PenStyle::Solid});
        for (const NuclideRecord& r : chain.nuclides) {
            const int z = r.Z();
            const int n = r.N();
            // The nuclide table reaches far beyond the chain; without the range test, outlines
            // would land outside the frame. A whole cell is outlined here, not the smaller square
            // of a chain member.
            if (r.DecayClass() == kStableClass && z >= f.zMin && z <= f.zMax && n >= f.nMin && n <= f.nMax)
                Outline(f.Cell(z, n));
        }
    }

    void MagicLines()
    {
        auto draw = [&](const auto& values, PenStyle style) {
            c.SetPen(Pen{kWhite, 2, style, true});
            for (int m : values) {
                if (m >= f.nMin && m <= f.nMax) {
                    // The line runs through the middle of the column. With ox 40, nMin 70 and
                    // cells of 20, the value 82 gives 40 + 12 * 20 + 10 = 290.
                    const int x = f.ox + (m - f.nMin) * f.cell + f.cell / 2;
                    c.Line(Point{x, f.h / 20}, Point{x, f.h});
                }
                if (m >= f.zMin && m <= f.zMax) {
                    const int y = f.oy - (m - f.zMin) * f.cell - f.cell / 2;
                    c.Line(Point{f.ox, y}, Point{f.w, y});
                }
            }
        };
        draw(kDashedMagic, PenStyle::Dash);
        draw(kSolidMagic, PenStyle::Solid);
    }

    // The bands of the axis numbers are cleared at every step; the numbers in them only count
    // on the last step drawn (the next step's clearing hides the earlier ones), so only that
    // one writes them.
    void AxisNumbers(bool writeNumbers = true)
    {
        c.FillRect(Rect{f.ox, 0, f.w / 10, f.h}, Colour(kPaletteBackground));
        c.FillRect(Rect{0, 0, f.w, f.h / 10}, Colour(kPaletteBackground));
        if (!writeNumbers)
            return;
        c.SetTextColour(kWhite);
        c.SetFont(FontSpec{});
        // Thins the numbers as the frame grows: a span of 10 labels every 2nd value, a span of 30
        // every 4th.
        const int step = f.span / 10 + 1;
        for (int z = f.zMin; z <= f.zMax; z += step)
            c.TextOut(f.ox, f.oy - f.cell / 2 - (z - f.zMin) * f.cell, std::to_string(z));
        for (int n = f.nMin; n <= f.nMax; n += step)
            c.TextOut(f.ox + f.cell / 2 + (n - f.nMin) * f.cell, f.h / 20, std::to_string(n));
    }

    // One step of the main line: its square, its branch start, the axes and the captions.
    void MainLineMember(const MainLineStep& step, bool first, bool last, std::vector<DecayRecord>& generation)
    {
        const DecayRecord& m = step.member;
        const Rect square = Square(m);
        c.FillRect(square, ClassColour(m.decayClass));
        // The second code's daughter starts the first branch generation. It is collected even when
        // no generations are asked for; only its outline and join depend on that setting, and
        // Branches then stops at once.
        if (!step.endOfChain && SecondCode(m) != 0) {
            if (std::optional<DecayRecord> d = ChainDaughter(chain, m, SecondCode(m))) {
                generation.push_back(*d);
                if (v.m_nGenerations > 0) {
                    c.SetPen(Pen{Colour(15), 2, PenStyle::Solid});
                    Outline(square);
                    Join(m, *d);
                }
            }
        }
        // Must come before the captions below, because clearing the top band would wipe out
        // "NEUTRONS".
        AxisNumbers(last);
        c.SetFont(PointFont(kProgramFontFace, std::max(1, client.height / 6)));
        c.SetTextColour(ClassColour(m.decayClass));
        const std::string symbol = v.SymbolText(m.z);
        // The large symbol stands at the left edge, level with the member's square, and follows
        // the line up or down from step to step.
        c.TextOut(0, square.top + f.cell / 3, symbol);
        if (first) {
            c.SetTextColour(kBlack);
            c.TextOut(square.right, square.top - square.Width(), std::to_string(m.a) + symbol);
        }
        c.SetTextColour(kWhite);
        Rect captions{0, client.height / 50, client.width, client.height};
        c.DrawText("P\nR\nO\nT\nO\nN\nS", captions, DT_LEFT | DT_NOCLIP);
        c.TextOut(client.height / 50, 0, "NEUTRONS");
    }

    // Takes both lists by value because it uses them up: `current` is the generation being drawn,
    // `drawn` what earlier generations and the main line have covered. First-code daughters join
    // the same generation, second-code daughters form the next.
    int Branches(std::vector<DecayRecord> current, std::vector<DecayRecord> drawn)
    {
        int g = 0;
        for (; g < v.m_nGenerations && !current.empty(); ++g) {
            // Each generation goes one palette entry down from 15, the entry MainLineMember uses
            // for the branch starts. With eight generations the outlines use 15 to 8.
            const Pen generationPen{Colour(15 - g), 2, PenStyle::Solid};
            const Pen nextPen{Colour(14 - g), 2, PenStyle::Solid};
            const bool nextShown = g + 1 < v.m_nGenerations;
            std::vector<DecayRecord> next;
            std::vector<DecayRecord> parents;
            // `current` grows inside this loop, so it is walked by index and the record is copied:
            // push_back may move the elements. It still ends, as only members not yet in the list
            // are appended.
            for (std::size_t i = 0; i < current.size(); ++i) {
                const DecayRecord x = current[i];
                c.SetPen(generationPen);
                Outline(Square(x));
                for (const bool second : {true, false}) {
                    const int code = second ? SecondCode(x) : FirstCode(x);
                    if (second && code == 0)
                        continue;
                    std::optional<DecayRecord> d = ChainDaughter(chain, x, code);
                    // An internal transition gives the nuclide itself, which would draw a line
                    // from a square to itself.
                    if (!d || SameNuclide(*d, x))
                        continue;
                    const bool seen = Contains(drawn, *d);
                    if (Contains(current, *d)) {
                        // A daughter already waiting in this generation is not queued again, only
                        // joined.
                        if (!seen && (!second || nextShown)) {
                            c.SetPen(second ? nextPen : generationPen);
                            Join(x, *d);
                        }
                    } else if (!second) {
                        if (!seen) {
                            current.push_back(*d);
                            parents.push_back(x);
                        }
                        // Joined even when the daughter was drawn earlier, so a branch that runs
                        // back into the main line visibly meets it.
                        c.SetPen(generationPen);
                        Join(x, *d);
                    } else {
                        if (!seen) {
                            next.push_back(*d);
                            parents.push_back(x);
                        }
                        // Without this test the last generation would have lines leading to
                        // squares that are never outlined.
                        if (nextShown) {
                            c.SetPen(nextPen);
                            Join(x, *d);
                        }
                    }
                }
            }
            // Added only after the whole generation, so `seen` refers to earlier generations and
            // the main line, not to this one.
            drawn.insert(drawn.end(), current.begin(), current.end());
            drawn.insert(drawn.end(), parents.begin(), parents.end());
            current = std::move(next);
        }
        // May be less than asked for: with five requested and branches that run out after two, the
        // result is 2.
        return g;
    }

    int Draw(std::optional<std::size_t> revealed)
    {
        Background();
        if (v.m_bLegend)
            Legend();
        StableOutlines();
        MagicLines();
        const std::size_t shown = std::min(revealed.value_or(chain.mainLine.size()), chain.mainLine.size());
        // Writes the numbers here only when no step follows to write them, as before the first
        // step or with an empty line.
        AxisNumbers(shown == 0);
        std::vector<DecayRecord> generation;
        std::vector<DecayRecord> drawn;
        for (std::size_t i = 0; i < shown; ++i) {
            const MainLineStep& step = chain.mainLine[i];
            MainLineMember(step, i == 0, i + 1 == shown, generation);
            // The first member is left out, so Branches does not count it as drawn.
            if (i > 0)
                drawn.push_back(step.member);
            // The join to the next member comes after the step is shown, with the next step.
            if (i + 1 < shown) {
                c.SetPen(Pen{kBlack, 1, PenStyle::Solid});
                Join(step.member, chain.mainLine[i + 1].member);
            }
        }
        // The branches come with the whole picture, after the main line's last step.
        if (revealed && *revealed < chain.mainLine.size())
            return v.m_nGenerations;
        // Also reached when `revealed` equals the line's length, so the last animation step shows
        // the finished picture. Before that, the early return hands back the requested count
        // unchanged, so a partial picture does not lower it.
        return Branches(std::move(generation), std::move(drawn));
    }

private:
    // The references, decayColours into the view's tables included, must outlive the painter,
    // which lives for a single paint.
    Canvas& c;
    const ViewState& v;
    const DecayChain& chain;
    Size client;
    const ColourIndexTable& decayColours;
    ChainFrame f;
};

}  // namespace

Rect ChainFrame::Cell(int z, int n) const
{
    // oy is the bottom edge and z rises upwards. With ox 40, oy 570, cells of 20, zMin 50 and nMin
    // 70, the cell of z 52, n 73 is left 100, top 510, right 120, bottom 530.
    return Rect{ox + (n - nMin) * cell, oy - (z - zMin + 1) * cell, ox + (n - nMin + 1) * cell, oy - (z - zMin) * cell};
}

Rect ChainFrame::Square(int z, int n) const
{
    Rect r = Cell(z, n);
    // Cells under 4 pixels are not shrunk, since the division gives 0.
    r.Inflate(-(cell / 4), -(cell / 4));
    return r;
}

ChainFrame ComputeChainFrame(const std::vector<DecayRecord>& members, int currentZ, int currentN,
                             int width, int height)
{
    // Starting from the current nuclide gives a valid frame even with no members.
    int zLow = currentZ, zHigh = currentZ, nLow = currentN, nHigh = currentN;
    for (const DecayRecord& m : members) {
        zLow = std::min(zLow, m.z);
        zHigh = std::max(zHigh, m.z);
        nLow = std::min(nLow, m.a - m.z);
        nHigh = std::max(nHigh, m.a - m.z);
    }
    ChainFrame f;
    f.w = width;
    f.h = height;
    const int spanZ = zHigh - zLow;
    const int spanN = nHigh - nLow;
    // Goes to the next ten even from an exact one: 9 gives 10, but 10 gives 20. It is never below
    // 10, so dividing by it is sound.
    f.span = ((std::max(spanZ, spanN) + 10) / 10) * 10;
    // Never a cell of 0: every later division is by it.
    f.cell = std::max(1, (height < width ? height - height / 5 : width - width / 5) / f.span);
    // Centres the range on the chain. For 800 x 600 and a span of 20 the cell is 480 / 20 = 24;
    // with z from 80 to 92, zMax is 80 + 6 + 10 = 96 and zMin 96 - 20 = 76. The longer side gets
    // more cells, not larger ones.
    f.zMax = zLow + spanZ / 2 + (height - height / 5) / (2 * f.cell);
    f.zMin = f.zMax - (height - height / 5) / f.cell;
    f.nMax = nLow + spanN / 2 + (width - width / 5) / (2 * f.cell);
    f.nMin = f.nMax - (width - width / 5) / f.cell;
    f.ox = width / 20;
    f.oy = height - height / 20;
    return f;
}

std::pair<Point, Point> ChainConnection(const Rect& p, int pz, int pn, const Rect& q, int qz, int qn)
{
    const Point pMidBottom{(p.left + p.right) / 2, p.bottom};
    const Point pMidTop{(p.left + p.right) / 2, p.top};
    const Point qMidTop{(q.left + q.right) / 2, q.top};
    const Point qMidBottom{(q.left + q.right) / 2, q.bottom};
    const int pMidY = (p.top + p.bottom) / 2;
    // Diagonal neighbours are joined corner to corner, straight ones edge to edge. An alpha decay
    // (z and n both down 2) runs from the parent's bottom left to the daughter's top right, a
    // beta-minus decay (z up, n down) from top left to bottom right.
    if (qz > pz) {
        if (qn > pn)
            return {Point{p.right, p.top}, Point{q.left, q.bottom}};
        if (qn < pn)
            return {Point{p.left, p.top}, Point{q.right, q.bottom}};
        return {pMidTop, qMidBottom};
    }
    if (qz == pz) {
        if (qn >= pn)
            return {Point{p.right, pMidY}, Point{q.left, pMidY}};
        return {Point{p.left, pMidY}, Point{q.right, pMidY}};
    }
    if (qn > pn)
        return {Point{p.right, p.bottom}, Point{q.left, q.top}};
    if (qn < pn)
        return {Point{p.left, p.bottom}, Point{q.right, q.top}};
    return {pMidBottom, qMidTop};
}

std::vector<MainLineStep> BuildMainLine(const std::vector<DecayRecord>& table,
                                        const std::vector<DecayRecord>& members)
{
    std::vector<MainLineStep> line;
    if (members.empty())
        return line;
    DecayRecord m = members.front();
    std::vector<DecayRecord> visited;
    while (true) {
        const int code = FirstCode(m);
        if (code == 0)
            break;  // a member without a decay mode ends the line before it is drawn
        // Added before its daughter is looked up, so a member whose descent stops here is still
        // drawn.
        line.push_back(MainLineStep{m, EndsChain(code)});
        visited.push_back(m);
        if (EndsChain(code))
            break;
        std::optional<DecayRecord> d = DaughterOf(table, m, code);
        // The visited list guarantees an end: no nuclide enters the line twice, even if the data
        // loops.
        if (!d || !Contains(members, *d) || Contains(visited, *d))
            break;
        m = *d;
    }
    return line;
}

DecayChain LoadDecayChain(const ViewState& view)
{
    DecayChain chain;
    if (!view.m_pNuclide)
        return chain;
    const NuclideId id = *view.m_pNuclide;
    if (Result<std::vector<DecayRecord>> table = ReadDecayTable(view.DataPath(kDecayTableFile)); table)
        chain.table = std::move(*table);
    // The lookup takes the mass number first, then z, whereas the view's id holds z and n.
    if (std::optional<DecayRecord> start = FindDecayRecord(chain.table, id.z + id.n, id.z)) {
        chain.members = BuildDecayChain(chain.table, *start);
        chain.mainLine = BuildMainLine(chain.table, chain.members);
    }
    // Read whether or not the chain was found, so the stable outlines appear even without one. The
    // shared table is copied into the chain.
    if (Result<SharedNuclideTable> nuclides = ReadNuclideTableCached(view.DataPath(kNuclideTablePath)); nuclides)
        chain.nuclides = **nuclides;
    return chain;
}

std::optional<int> DrawDecayChain(Canvas& canvas, const ViewState& view, const DecayChain& chain,
                                  std::optional<std::size_t> revealed)
{
    if (!view.m_pNuclide)
        return std::nullopt;
    // Declared before the painter, so it is destroyed after the painting is over.
    CanvasStateGuard restore(canvas);
    ChainPainter painter(canvas, view, chain);
    return painter.Draw(revealed);
}

std::vector<ChainAnimationAction> ChainAnimationScript(const std::vector<MainLineStep>& line,
                                                       const std::filesystem::path& folder, bool english)
{
    std::vector<ChainAnimationAction> script;
    auto sound = [&](std::string_view stem) {
        ChainAnimationAction a;
        a.kind = ChainAnimationAction::Kind::Sound;
        a.sound = ResolveDataPath(folder, "Sons/" + SoundName(stem, english));
        // An unreadable length counts as 0, so the script is still complete when a sound is
        // missing.
        a.milliseconds = WavFileDurationMs(a.sound).value_or(0);
        script.push_back(a);
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const DecayRecord& m = line[i].member;
        ChainAnimationAction show;
        show.kind = ChainAnimationAction::Kind::Show;
        // A count, not an index: it is the value DrawDecayChain takes as `revealed`, and so starts
        // at 1.
        show.step = i + 1;
        script.push_back(show);
        // A chain that ends at once (a stable nuclide, fission) has only its end sound.
        if (i == 0 && !line[i].endOfChain)
            sound(FirstCode(m) == kDecayCodeElectronCapture ? "nec" : "nemis");
        const DecayCodeEffect& effect = EffectOfDecayCode(FirstCode(m));
        // An ending step has no pause. A line of one decay and a stable daughter gives: show 1,
        // opening sound, pause, decay sound, show 2, end sound.
        if (line[i].endOfChain) {
            sound(effect.sound);
            continue;
        }
        ChainAnimationAction pause;
        pause.kind = ChainAnimationAction::Kind::Pause;
        pause.milliseconds = kChainStepPauseMs;
        script.push_back(pause);
        sound(effect.sound);
    }
    return script;
}

}  // namespace vtr
