#include "app/ToolBarIcons.h"

#include "control/MenuTables.h"
#include "view/CommandIds.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

namespace vtr {

namespace {

constexpr int S = kToolButtonSize;
// Background colour, masked out; no picture uses it. Near the toolbar's own grey, so the
// anti-aliased edges of text and circles blend in rather than fringe.
const wxColour kMaskColour(241, 240, 239);
const wxColour kInk(0, 0, 0);
const wxColour kBlue(0, 60, 200);
const wxColour kRed(220, 40, 40);

void Letters(wxDC& dc, const wxString& text, const wxColour& colour = kInk)
{
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, 11)).Family(wxFONTFAMILY_SWISS).Bold()));
    dc.SetTextForeground(colour);
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, (S - extent.x) / 2, (S - extent.y) / 2);
}

void Grid(wxDC& dc)
{
    dc.SetPen(wxPen(kInk));
    for (int k = 1; k < S; k += 4) {
        dc.DrawLine(k, 1, k, S - 1);
        dc.DrawLine(1, k, S - 1, k);
    }
}

void MagicLines(wxDC& dc)
{
    dc.SetPen(wxPen(kRed, 2));
    dc.DrawLine(5, 0, 5, S);
    dc.DrawLine(10, 0, 10, S);
    dc.DrawLine(0, 7, S, 7);
}

void Dots(wxDC& dc)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kInk));
    for (int y = 2; y < S; y += 5)
        for (int x = 2; x < S; x += 5)
            dc.DrawRectangle(x, y, 2, 2);
}

void Legend(wxDC& dc)
{
    dc.SetPen(wxPen(kInk));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, S, S);
    const wxColour rows[] = {kRed, wxColour(0, 160, 0), kBlue};
    for (int k = 0; k < 3; ++k) {
        dc.SetBrush(wxBrush(rows[k]));
        dc.DrawRectangle(2, 2 + 4 * k, 3, 3);
        dc.DrawLine(7, 3 + 4 * k, 13, 3 + 4 * k);
    }
}

void Printer(wxDC& dc)
{
    dc.SetPen(wxPen(kInk));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(4, 1, 7, 5);
    dc.SetBrush(wxBrush(wxColour(160, 160, 160)));
    dc.DrawRectangle(1, 6, 13, 6);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(4, 10, 7, 5);
}

void Scale(wxDC& dc)
{
    const wxColour bins[] = {kRed, wxColour(255, 152, 0), wxColour(252, 200, 0), wxColour(0, 224, 0),
                             kBlue};
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int k = 0; k < 5; ++k) {
        dc.SetBrush(wxBrush(bins[k]));
        dc.DrawRectangle(k * 3, 2, 3, S - 4);
    }
}

void Theories(wxDC& dc)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(kBlue, 2));
    dc.DrawCircle(5, 7, 4);
    dc.SetPen(wxPen(kRed, 2));
    dc.DrawCircle(10, 7, 4);
}

void Magnifier(wxDC& dc, bool plus)
{
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(wxPen(kInk));
    dc.DrawCircle(6, 6, 5);
    dc.DrawLine(3, 6, 10, 6);
    if (plus)
        dc.DrawLine(6, 3, 6, 10);
    dc.SetPen(wxPen(kInk, 2));
    dc.DrawLine(10, 10, 14, 14);
}

void Reticle(wxDC& dc)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(kInk));
    dc.DrawCircle(7, 7, 5);
    dc.DrawLine(7, 0, 7, S);
    dc.DrawLine(0, 7, S, 7);
}

void Keys(wxDC& dc)
{
    dc.SetPen(wxPen(kInk));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(5, 2, 5, 5);
    dc.DrawRectangle(0, 8, 5, 5);
    dc.DrawRectangle(5, 8, 5, 5);
    dc.DrawRectangle(10, 8, 5, 5);
}

void Frame(wxDC& dc)
{
    dc.SetPen(wxPen(kInk));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(1, 1, S - 2, S - 2);
}

void Draw(wxDC& dc, int id)
{
    switch (id) {
    case ID_GRID: Grid(dc); break;
    case ID_MAGIC: MagicLines(dc); break;
    case ID_DOTS: Dots(dc); break;
    case ID_LEGEND: Legend(dc); break;
    case ID_NEXT_PARITY: Letters(dc, "P"); break;
    case ID_APP_ABOUT: Letters(dc, "?", kBlue); break;
    case ID_FILE_PRINT: Printer(dc); break;
    case ID_HELP_MANUAL: Letters(dc, "F1", kBlue); break;
    case ID_3D_TOGGLE: Letters(dc, "3D"); break;
    case ID_THEORY_SCALE: Scale(dc); break;
    case ID_THEORY_CHANGE: Theories(dc); break;
    case ID_ZOOM_IN: Magnifier(dc, true); break;
    case ID_ZOOM_OUT: Magnifier(dc, false); break;
    case ID_REF_COMM: Letters(dc, "R"); break;
    case ID_INFO_BASE: Letters(dc, "i", kBlue); break;
    case ID_HELP_BASE: Letters(dc, "H", kBlue); break;
    case ID_CHAIN_MORE: Letters(dc, "+", kRed); break;
    case ID_CHAIN_LESS: Letters(dc, "-", kRed); break;
    case ID_3D_RETICLE: Reticle(dc); break;
    case ID_3D_SYMBOLS: Letters(dc, "Fe"); break;
    case ID_3D_CONTROLS: Keys(dc); break;
    default: Frame(dc); break;
    }
}

}  // namespace

wxBitmap ToolBarIcon(int commandId)
{
    wxBitmap bitmap(S, S, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kMaskColour));
        dc.Clear();
        Draw(dc, commandId);
    }
    bitmap.SetMask(new wxMask(bitmap, kMaskColour));
    return bitmap;
}

}  // namespace vtr
