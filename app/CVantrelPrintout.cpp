#include "app/CVantrelPrintout.h"

#include "app/CVantrelView.h"

#include <wx/dc.h>

#include <algorithm>

namespace vtr {

PrintMapping FitClientOnPage(wxSize client, wxSize page)
{
    PrintMapping m;
    const int width = page.x - 2 * kPrintMargin;
    const int height = page.y - 2 * kPrintMargin;
    if (client.x <= 0 || client.y <= 0 || width <= 0 || height <= 0) {
        m.scale = 0.0;  // nothing fits: nothing is drawn
        return m;
    }
    m.scale = std::min(static_cast<double>(width) / client.x, static_cast<double>(height) / client.y);
    return m;
}

CVantrelPrintout::CVantrelPrintout(CVantrelView& view) : wxPrintout("Vantrel"), m_view(view) {}

void CVantrelPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

bool CVantrelPrintout::OnPrintPage(int)
{
    wxDC* dc = GetDC();
    if (dc == nullptr)
        return false;
    int pageWidth = 0;
    int pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    // One logical unit = one device unit of the page, whatever DC draws it (the preview draws
    // on a smaller one).
    FitThisSizeToPage(wxSize(pageWidth, pageHeight));
    const wxSize client = m_view.GetClientSize();
    PrintMapping m = FitClientOnPage(client, wxSize(pageWidth, pageHeight));
    if (m.scale <= 0.0)
        return true;
    double sx = 1.0;
    double sy = 1.0;
    dc->GetUserScale(&sx, &sy);
    wxPoint deviceOrigin = dc->GetDeviceOrigin();
    dc->SetDeviceOrigin(deviceOrigin.x + static_cast<wxCoord>(m.origin.x * sx),
                        deviceOrigin.y + static_cast<wxCoord>(m.origin.y * sy));
    dc->SetUserScale(sx * m.scale, sy * m.scale);
    // The page shows what the window shows: lines that run past the chart (the driplines, the
    // shape) stop at its edge instead of reaching into the margin.
    wxDCClipper clip(*dc, wxRect(wxPoint(0, 0), client));
    m_view.OnDraw(*dc);
    return true;
}

}  // namespace vtr
