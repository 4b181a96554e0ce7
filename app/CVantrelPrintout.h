#pragma once
// Printing and print preview of the view's picture: the client area drawn onto the page with
// the same OnDraw, scaled isotropically to fit the page less a 200-unit margin on every side,
// and clipped to the client area as the window clips it.

#include <wx/gdicmn.h>
#include <wx/print.h>

namespace vtr {

class CVantrelView;

inline constexpr int kPrintMargin = 200;

// Scale and origin that fit a client area of `client` pixels onto a page of `page` device
// units, keeping the aspect ratio, with its top-left corner at the margin.
struct PrintMapping {
    double scale = 1.0;
    wxPoint origin{kPrintMargin, kPrintMargin};
};
PrintMapping FitClientOnPage(wxSize client, wxSize page);

class CVantrelPrintout : public wxPrintout {
public:
    explicit CVantrelPrintout(CVantrelView& view);

    bool OnPrintPage(int page) override;
    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

private:
    CVantrelView& m_view;
};

}  // namespace vtr
