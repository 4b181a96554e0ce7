#include "app/ToolBarIcons.h"

#include "control/MenuTables.h"
#include "view/CommandIds.h"

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/graphics.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <numbers>

namespace vtr {

namespace {

constexpr double S = kToolButtonSize;
constexpr double kPi = std::numbers::pi;

const wxColour kInk(46, 52, 54);
const wxColour kWhite(255, 255, 255);
const wxColour kPaper(252, 252, 250);
const wxColour kBlue(32, 96, 200);
const wxColour kDeepBlue(20, 60, 140);
const wxColour kSky(196, 222, 250);
const wxColour kRed(210, 40, 40);
const wxColour kGreen(40, 150, 50);
const wxColour kOrange(245, 150, 40);
const wxColour kYellow(250, 205, 50);
const wxColour kSilver(205, 208, 212);
const wxColour kSteel(130, 136, 142);

// Draws in icon units: the picture is 15 units square at every scale, one unit being one
// pixel at 1x. Edges on whole units are crisp at 1x, edges on half units are crisp at 2x,
// where the finer strokes and extra details go (Fine()).
class Painter {
public:
    Painter(wxGraphicsContext& gc, int scale) : m_gc(gc), m_scale(scale)
    {
        m_gc.DisableOffset();
        m_gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
        m_gc.Scale(scale, scale);
    }

    bool Fine() const { return m_scale >= 2; }
    // One device pixel in icon units.
    double Px() const { return 1.0 / m_scale; }
    // A thin stroke: one pixel at 1x, a pixel and a half at 2x.
    double Thin() const { return Fine() ? 0.75 : 1.0; }

    void Rect(double x, double y, double w, double h, const wxColour& colour)
    {
        m_gc.SetPen(*wxTRANSPARENT_PEN);
        m_gc.SetBrush(wxBrush(colour));
        m_gc.DrawRectangle(x, y, w, h);
    }
    // A rectangle with an `edge` thick border of `ink` inside it and `fill` within.
    void Box(double x, double y, double w, double h, const wxColour& ink, const wxColour& fill,
             double edge = 1)
    {
        Rect(x, y, w, h, ink);
        Rect(x + edge, y + edge, w - 2 * edge, h - 2 * edge, fill);
    }
    void RoundBox(double x, double y, double w, double h, double radius, const wxColour& ink,
                  const wxColour& fill, double width)
    {
        wxGraphicsPath path = m_gc.CreatePath();
        path.AddRoundedRectangle(x + width / 2, y + width / 2, w - width, h - width, radius);
        FillAndStroke(path, fill, ink, width);
    }
    void Line(double x0, double y0, double x1, double y1, const wxColour& colour, double width,
              wxPenCap cap = wxCAP_BUTT)
    {
        m_gc.SetPen(m_gc.CreatePen(wxGraphicsPenInfo(colour, width).Cap(cap)));
        m_gc.StrokeLine(x0, y0, x1, y1);
    }
    void Disc(double cx, double cy, double r, const wxColour& fill)
    {
        wxGraphicsPath path = m_gc.CreatePath();
        path.AddCircle(cx, cy, r);
        Fill(path, fill);
    }
    void Ring(double cx, double cy, double r, const wxColour& colour, double width)
    {
        wxGraphicsPath path = m_gc.CreatePath();
        path.AddCircle(cx, cy, r);
        Stroke(path, colour, width);
    }
    void Polygon(std::initializer_list<wxPoint2DDouble> points, const wxColour& fill,
                 const wxColour& ink = wxNullColour, double width = 1)
    {
        wxGraphicsPath path = m_gc.CreatePath();
        bool first = true;
        for (const wxPoint2DDouble& p : points) {
            if (first)
                path.MoveToPoint(p);
            else
                path.AddLineToPoint(p);
            first = false;
        }
        path.CloseSubpath();
        if (ink.IsOk())
            FillAndStroke(path, fill, ink, width);
        else
            Fill(path, fill);
    }
    wxGraphicsPath Path() { return m_gc.CreatePath(); }
    wxGraphicsMatrix Matrix(double a, double d, double tx, double ty)
    {
        return m_gc.CreateMatrix(a, 0, 0, d, tx, ty);
    }
    void Fill(const wxGraphicsPath& path, const wxColour& colour)
    {
        m_gc.SetPen(*wxTRANSPARENT_PEN);
        m_gc.SetBrush(wxBrush(colour));
        m_gc.FillPath(path);
    }
    void Stroke(const wxGraphicsPath& path, const wxColour& colour, double width,
                wxPenCap cap = wxCAP_BUTT)
    {
        m_gc.SetBrush(*wxTRANSPARENT_BRUSH);
        m_gc.SetPen(m_gc.CreatePen(wxGraphicsPenInfo(colour, width).Cap(cap).Join(wxJOIN_ROUND)));
        m_gc.StrokePath(path);
    }
    void FillAndStroke(const wxGraphicsPath& path, const wxColour& fill, const wxColour& ink,
                       double width)
    {
        Fill(path, fill);
        Stroke(path, ink, width);
    }
    // Text centred on (cx, cy), `height` units tall.
    void Text(const wxString& text, double cx, double cy, double height, const wxColour& colour)
    {
        const wxFont font(wxFontInfo(wxSize(0, static_cast<int>(std::lround(height * m_scale))))
                              .Family(wxFONTFAMILY_SWISS)
                              .Bold());
        m_gc.PushState();
        m_gc.Scale(1.0 / m_scale, 1.0 / m_scale);  // the font is sized in device pixels
        m_gc.SetFont(font, colour);
        double w = 0;
        double h = 0;
        m_gc.GetTextExtent(text, &w, &h);
        m_gc.DrawText(text, cx * m_scale - w / 2, cy * m_scale - h / 2);
        m_gc.PopState();
    }

private:
    wxGraphicsContext& m_gc;
    int m_scale;
};

// --- pieces shared by several pictures ---

// A question mark centred on (cx, cy), `h` units tall.
void QuestionMark(Painter& p, double cx, double cy, double h, double width, const wxColour& colour)
{
    const double r = h * 0.24;
    const double top = cy - h / 2 + width / 2;
    wxGraphicsPath path = p.Path();
    path.AddArc(cx, top + r, r, kPi, kPi * 2.35, true);
    path.AddLineToPoint(cx, cy + h * 0.18);
    p.Stroke(path, colour, width);
    p.Disc(cx, cy + h / 2 - width * 0.6, width * 0.62, colour);
}

// A round badge with a white "i" or "?", drawn over a picture.
void Badge(Painter& p, double cx, double cy, double r, const wxColour& colour, bool question)
{
    p.Disc(cx, cy, r + (p.Fine() ? 0.75 : 0.5), kWhite);
    p.Disc(cx, cy, r, colour);
    if (question && p.Fine()) {
        QuestionMark(p, cx, cy + 0.1, r * 1.45, 1.25, kWhite);
    } else if (question) {
        // Too small for a curve: a question mark of single pixels, four wide, six high.
        const char* rows[] = {".##.", "#..#", "..#.", ".#..", "....", ".#.."};
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 4; ++col)
                if (rows[row][col] == '#')
                    p.Rect(std::floor(cx) - 2 + col, std::floor(cy) - 3 + row, 1, 1, kWhite);
    } else if (p.Fine()) {
        p.Disc(cx, cy - r * 0.5, 0.8, kWhite);
        p.Rect(cx - 0.75, cy - r * 0.15, 1.5, r * 0.85, kWhite);
    } else {
        p.Rect(cx - 1, cy - r * 0.6, 2, 1, kWhite);
        p.Rect(cx - 1, cy - r * 0.1, 2, r * 0.75, kWhite);
    }
}

// A database: a cylinder of stacked discs, left part of the picture.
void Database(Painter& p)
{
    const double left = 0.5;
    const double right = 10.5;
    const double cx = (left + right) / 2;
    const double rx = (right - left) / 2;
    const double ry = p.Fine() ? 1.75 : 2;
    const double top = 2.5;
    const double bottom = 12.5;
    const double w = p.Thin();
    // Paths drawn around a unit circle and stretched by a matrix afterwards, so that the
    // strokes keep their width.
    auto halfEllipse = [&](double cy) {
        wxGraphicsPath arc = p.Path();
        arc.AddArc(0, 0, 1, 0, kPi, true);
        arc.Transform(p.Matrix(rx, ry, cx, cy));
        return arc;
    };
    wxGraphicsPath body = p.Path();
    const double height = (bottom - top) / ry;
    body.MoveToPoint(1, -height);
    body.AddLineToPoint(1, 0);
    body.AddArc(0, 0, 1, 0, kPi, true);
    body.AddLineToPoint(-1, -height);
    body.CloseSubpath();
    body.Transform(p.Matrix(rx, ry, cx, bottom));
    p.FillAndStroke(body, kSilver, kInk, w);
    // The joints between the discs.
    const int joints = p.Fine() ? 3 : 2;
    for (int k = 1; k <= joints; ++k)
        p.Stroke(halfEllipse(top + (bottom - top) * k / (joints + 1)), kSteel, w);
    wxGraphicsPath lid = p.Path();
    lid.AddEllipse(left, top - ry, right - left, 2 * ry);
    p.FillAndStroke(lid, kWhite, kInk, w);
}

// --- the pictures ---

void Grid(Painter& p)
{
    const double inner = p.Fine() ? p.Px() : 1;
    for (int k = 1; k < kToolButtonSize; k += 4) {
        const double width = (k == 1 || k == 13) ? 1 : inner;
        p.Rect(k, 1, width, 13, kInk);
        p.Rect(1, k, 13, width, kInk);
    }
}

void MagicLines(Painter& p)
{
    const double width = p.Fine() ? 1.5 : 2;
    p.Rect(4, 0, width, S, kRed);
    p.Rect(9, 0, width, S, kRed);
    p.Rect(0, 6, S, width, kRed);
}

void Dots(Painter& p)
{
    for (int y = 2; y < kToolButtonSize; y += 5)
        for (int x = 2; x < kToolButtonSize; x += 5) {
            if (p.Fine())
                p.Disc(x + 1, y + 1, 1.35, kInk);
            else
                p.Rect(x, y, 2, 2, kInk);
        }
}

void Legend(Painter& p)
{
    p.Box(1, 0, 13, S, kInk, kWhite, p.Fine() ? 0.75 : 1);
    const wxColour rows[] = {kRed, kGreen, kBlue};
    for (int k = 0; k < 3; ++k) {
        const double y = 2 + 4 * k;
        if (p.Fine()) {
            p.Box(3, y, 3.5, 3.5, kInk, rows[k], 0.5);
            p.Rect(7.5, y + 0.5, 4.5, 1, kInk);
            p.Rect(7.5, y + 2.5, 3, 0.5, kSteel);
        } else {
            p.Rect(3, y, 3, 3, rows[k]);
            p.Rect(7, y + 1, 5, 1, kInk);
        }
    }
}

// Cells coloured by the parities of Z and N, and the arrow to the next mode.
void NextParity(Painter& p)
{
    const wxColour cells[] = {wxColour(70, 130, 220), kYellow, kGreen, kRed};
    p.Rect(0, 0, 11, 11, kInk);
    for (int k = 0; k < 4; ++k) {
        const double x = (k % 2) * 5;
        const double y = (k / 2) * 5;
        if (p.Fine())  // thinner borders: 4.5 and 5 units inside
            p.Rect(x + 0.5, y + 0.5, k % 2 ? 5 : 4.5, k / 2 ? 5 : 4.5, cells[k]);
        else
            p.Rect(x + 1, y + 1, 4, 4, cells[k]);
    }
    // The "next" arrow, ringed in white to stand off the cells.
    p.Polygon({{8.5, 6.5}, {14.5, 10.5}, {8.5, 14.5}}, kInk, kWhite, p.Fine() ? 1.5 : 1);
    p.Polygon({{8.5, 6.5}, {14.5, 10.5}, {8.5, 14.5}}, kInk);
}

void Info(Painter& p)
{
    p.Disc(7.5, 7.5, 7.25, kBlue);
    if (p.Fine()) {
        p.Ring(7.5, 7.5, 6.9, kDeepBlue, 0.7);
        p.Disc(7.5, 4.25, 1.25, kWhite);
        p.Rect(6.5, 6.5, 2, 5, kWhite);
        p.Rect(5.5, 11, 4, 1, kWhite);
        p.Rect(5.5, 6.5, 1.5, 1, kWhite);
    } else {
        p.Rect(6, 3, 3, 2, kWhite);
        p.Rect(6, 6, 3, 6, kWhite);
        p.Rect(5, 6, 1, 1, kWhite);
        p.Rect(5, 11, 5, 1, kWhite);
    }
}

void Help(Painter& p)
{
    p.Disc(7.5, 7.5, 7.25, kBlue);
    if (p.Fine())
        p.Ring(7.5, 7.5, 6.9, kDeepBlue, 0.7);
    QuestionMark(p, 7.5, 7.6, 10, p.Fine() ? 2 : 2.2, kWhite);
}

void Printer(Painter& p)
{
    if (p.Fine()) {
        p.Box(3.5, 0.5, 8, 6, kInk, kWhite, 0.75);
        p.RoundBox(0.5, 5, 14, 7, 1.5, kInk, kSilver, 0.75);
        p.Disc(12.25, 7.25, 0.75, kGreen);
        p.Rect(2, 9.5, 11, 0.5, kSteel);
        p.Box(3.5, 9, 8, 6, kInk, kWhite, 0.75);
        for (double y = 11; y < 14; y += 1.5)
            p.Rect(5, y, 5, 0.5, kSteel);
    } else {
        p.Box(4, 1, 7, 5, kInk, kWhite);
        p.Box(1, 5, 13, 7, kInk, kSilver);
        p.Rect(12, 7, 1, 1, kGreen);
        p.Box(4, 9, 7, 6, kInk, kWhite);
        p.Rect(6, 11, 3, 1, kSteel);
    }
}

// A cube, the top face split into cells as the 3D chart's floor.
void Cube(Painter& p)
{
    const wxPoint2DDouble top(7.5, 1.5), left(1.5, 4.5), centre(7.5, 7.5), right(13.5, 4.5),
        leftLow(1.5, 10.5), bottom(7.5, 13.5), rightLow(13.5, 10.5);
    const double w = p.Thin();
    p.Polygon({top, right, centre, left}, wxColour(160, 200, 245), kInk, w);
    p.Polygon({left, centre, bottom, leftLow}, wxColour(60, 125, 215), kInk, w);
    p.Polygon({centre, right, rightLow, bottom}, wxColour(30, 80, 160), kInk, w);
    if (p.Fine()) {
        p.Line(4.5, 3, 10.5, 6, kDeepBlue, p.Px());
        p.Line(10.5, 3, 4.5, 6, kDeepBlue, p.Px());
    }
}

void Scale(Painter& p)
{
    const wxColour bins[] = {kRed, wxColour(255, 152, 0), wxColour(252, 200, 0),
                             wxColour(0, 190, 0), kBlue};
    for (int k = 0; k < 5; ++k)
        p.Rect(k * 3, 2, 3, S - 4, bins[k]);
    if (p.Fine()) {
        // Tick marks between the bins.
        for (int k = 1; k < 5; ++k)
            p.Rect(k * 3 - 0.25, 0.5, 0.5, 1.5, kInk);
        p.Rect(0, 12.5, S, 0.5, kInk);
    }
}

void Theories(Painter& p)
{
    const double width = p.Fine() ? 1.5 : 2;
    p.Ring(5.25, 7.5, 4.25, kBlue, width);
    p.Ring(9.75, 7.5, 4.25, kRed, width);
}

void Magnifier(Painter& p, bool plus)
{
    const double cx = 6.5;
    const double cy = 6.5;
    p.Line(10, 10, 13.75, 13.75, kInk, p.Fine() ? 2.5 : 3, wxCAP_ROUND);
    p.Disc(cx, cy, 5.25, kSky);
    p.Ring(cx, cy, 5.25, kInk, 1.5);
    const double arm = 3.5;
    p.Rect(cx - arm, cy - 0.5, 2 * arm, 1, kInk);
    if (plus)
        p.Rect(cx - 0.5, cy - arm, 1, 2 * arm, kInk);
}

void Reticle(Painter& p)
{
    p.Ring(7.5, 7.5, 5, kInk, p.Thin());
    const double t = 1;
    p.Rect(7, 0, t, 5, kInk);
    p.Rect(7, 10, t, 5, kInk);
    p.Rect(0, 7, 5, t, kInk);
    p.Rect(10, 7, 5, t, kInk);
    if (p.Fine())
        p.Disc(7.5, 7.5, 1, kRed);
    else
        p.Rect(7, 7, 1, 1, kRed);
}

// The arrow keys: a key up, three below, each with its arrow where there is room.
void Keys(Painter& p)
{
    struct Key {
        double x, y;
        int dx, dy;  // where its arrow points
    };
    const Key keys[] = {{5, 2, 0, -1}, {0, 8, -1, 0}, {5, 8, 0, 1}, {10, 8, 1, 0}};
    for (const Key& k : keys) {
        if (p.Fine()) {
            p.RoundBox(k.x, k.y, 5, 5, 1, kInk, kWhite, 0.75);
            const double cx = k.x + 2.5;
            const double cy = k.y + 2.5;
            // Tip, then the two corners of the base.
            const wxPoint2DDouble tip(cx + 1.25 * k.dx, cy + 1.25 * k.dy);
            const wxPoint2DDouble a(cx - 0.75 * k.dx + 1.25 * k.dy, cy - 0.75 * k.dy + 1.25 * k.dx);
            const wxPoint2DDouble b(cx - 0.75 * k.dx - 1.25 * k.dy, cy - 0.75 * k.dy - 1.25 * k.dx);
            p.Polygon({tip, a, b}, kInk);
        } else {
            // No arrow fits a 3 x 3 inside: the keys' layout says it at this size.
            p.Box(k.x, k.y, 5, 5, kInk, kWhite);
        }
    }
}

// A page of text with its corner folded.
void Document(Painter& p)
{
    const double w = p.Thin();
    const double h = w / 2;
    p.Polygon({{2 + h, h}, {10 - h, h}, {13 - h, 3 + h}, {13 - h, S - h}, {2 + h, S - h}}, kPaper,
              kInk, w);
    p.Polygon({{10 - h, h}, {10 - h, 3 + h}, {13 - h, 3 + h}}, kSilver, kInk, w);
    if (p.Fine()) {
        for (double y = 5; y < 13.5; y += 1.5)
            p.Rect(4, y, y > 12 ? 4.5 : 7, 0.5, kBlue);
    } else {
        for (int y = 5; y <= 11; y += 2)
            p.Rect(4, y, y == 11 ? 4 : 7, 1, kBlue);
    }
}

void DatabaseInfo(Painter& p)
{
    Database(p);
    Badge(p, 11, 11, 4, kBlue, false);
}

void DatabaseHelp(Painter& p)
{
    Database(p);
    Badge(p, 11, 11, 4, kGreen, true);
}

// Two nuclide cells joined by a decay arrow, and a sign for one chain more or less.
void Chain(Painter& p, bool more)
{
    const double edge = p.Fine() ? 0.75 : 1;
    p.Box(0, 0, 6, 6, kInk, kOrange, edge);
    p.Box(9, 9, 6, 6, kInk, kYellow, edge);
    if (p.Fine()) {
        p.Line(5.5, 5.5, 8, 8, kInk, 1.25);
        p.Polygon({{9.25, 9.25}, {5.75, 8.5}, {8.5, 5.75}}, kInk);
    } else {
        // Shaft and head in whole pixels, the tip touching the second cell's corner.
        p.Rect(6, 6, 1, 1, kInk);
        p.Rect(7, 7, 2, 1, kInk);
        p.Rect(8, 6, 1, 3, kInk);
        p.Rect(6, 8, 2, 1, kInk);
    }
    const wxColour sign = more ? kGreen : kRed;
    const double t = p.Fine() ? 1.5 : 2;
    p.Rect(9, 2, 6, t, sign);
    if (more)
        p.Rect(11, 0, t, 6, sign);
}

// An element's tile, as the 3D chart labels its columns.
void Symbols(Painter& p)
{
    p.RoundBox(0, 1, S, 13, p.Fine() ? 2 : 1.5, kInk, wxColour(255, 236, 160), p.Thin());
    p.Text("Fe", 7.5, 7.6, p.Fine() ? 10 : 9.5, kInk);
}

void Frame(Painter& p)
{
    const double w = p.Thin();
    p.Rect(1, 1, S - 2, w, kInk);
    p.Rect(1, S - 1 - w, S - 2, w, kInk);
    p.Rect(1, 1, w, S - 2, kInk);
    p.Rect(S - 1 - w, 1, w, S - 2, kInk);
}

void Draw(Painter& p, int id)
{
    switch (id) {
    case ID_GRID: Grid(p); break;
    case ID_MAGIC: MagicLines(p); break;
    case ID_DOTS: Dots(p); break;
    case ID_LEGEND: Legend(p); break;
    case ID_NEXT_PARITY: NextParity(p); break;
    case ID_APP_ABOUT: Info(p); break;
    case ID_FILE_PRINT: Printer(p); break;
    case ID_HELP_MANUAL: Help(p); break;
    case ID_3D_TOGGLE: Cube(p); break;
    case ID_THEORY_SCALE: Scale(p); break;
    case ID_THEORY_CHANGE: Theories(p); break;
    case ID_ZOOM_IN: Magnifier(p, true); break;
    case ID_ZOOM_OUT: Magnifier(p, false); break;
    case ID_REF_COMM: Document(p); break;
    case ID_INFO_BASE: DatabaseInfo(p); break;
    case ID_HELP_BASE: DatabaseHelp(p); break;
    case ID_CHAIN_MORE: Chain(p, true); break;
    case ID_CHAIN_LESS: Chain(p, false); break;
    case ID_3D_RETICLE: Reticle(p); break;
    case ID_3D_SYMBOLS: Symbols(p); break;
    case ID_3D_CONTROLS: Keys(p); break;
    default: Frame(p); break;
    }
}

// Background of the masked 1x bitmap, near the toolbar's own grey so the anti-aliased edges
// blend in; no picture uses it as such.
const wxColour kMaskColour(241, 240, 239);

}  // namespace

wxImage ToolBarPicture(int commandId, int scale)
{
    const int size = kToolButtonSize * scale;
    wxImage image(size, size);
    image.SetAlpha();
    std::memset(image.GetAlpha(), 0, static_cast<std::size_t>(size) * size);
    {
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (gc) {
            Painter painter(*gc, scale);
            Draw(painter, commandId);
        }
    }  // the context writes the picture back into the image here
    return image;
}

wxImage DisabledToolBarPicture(int commandId, int scale)
{
    // Grey of the same lightness, lifted toward white: dark ink becomes a mid grey that still
    // reads on the toolbar, the colours go. (wxImage::ConvertToDisabled keeps the hues.)
    constexpr double kFloor = 112;
    wxImage image = ToolBarPicture(commandId, scale);
    unsigned char* rgb = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, rgb += 3) {
        const double luma = 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
        const auto grey =
            static_cast<unsigned char>(std::lround(kFloor + luma * (255 - kFloor) / 255));
        rgb[0] = rgb[1] = rgb[2] = grey;
    }
    return image;
}

wxBitmap ToolBarIcon(int commandId)
{
    wxImage image = ToolBarPicture(commandId, 1);
    const unsigned char* alpha = image.GetAlpha();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int a = alpha[y * image.GetWidth() + x];
            if (a < 64) {
                image.SetRGB(x, y, kMaskColour.Red(), kMaskColour.Green(), kMaskColour.Blue());
                continue;
            }
            auto blend = [a](int c, int back) { return (c * a + back * (255 - a)) / 255; };
            int r = blend(image.GetRed(x, y), kMaskColour.Red());
            const int g = blend(image.GetGreen(x, y), kMaskColour.Green());
            const int b = blend(image.GetBlue(x, y), kMaskColour.Blue());
            if (r == kMaskColour.Red() && g == kMaskColour.Green() && b == kMaskColour.Blue())
                --r;  // a drawn pixel never takes the mask's colour
            image.SetRGB(x, y, r, g, b);
        }
    image.ClearAlpha();
    image.SetMaskColour(kMaskColour.Red(), kMaskColour.Green(), kMaskColour.Blue());
    return wxBitmap(image);
}

}  // namespace vtr
