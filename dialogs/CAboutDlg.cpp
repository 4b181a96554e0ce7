/*
 * Builds the about box: painted pictures, titles and two notebooks, one of credits pages and one
 * of laboratory pages. The dialog constructor creates everything once, and each page then lays
 * itself out again whenever its notebook resizes it. The concrete page classes only pick an entry
 * of CreditsPages() or LaboratoryPages(); the two base classes do the building and the layout.
 * Content texts are converted from code page 1252 before they reach a control, and the laboratory
 * buttons open their targets through the desktop's shell.
 */
#include "dialogs/CAboutDlg.h"

#include "control/AboutContent.h"
#include "control/LinkTarget.h"
#include "data/Cp1252.h"
#include "dialogs/CStaticLink.h"
#include "platform/core/Desktop.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <numbers>

namespace vtr {
namespace {

wxString Cp(std::string_view text)
{
    // The text goes through UTF-8 with an explicit length, because a string_view need not end in a
    // zero byte.
    const std::string utf8 = Cp1252ToUtf8(text);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

wxString Cp(const AboutText& text, bool english) { return Cp(text.Of(english)); }

// Wrapped as a plain function so that the button handlers can pass it to OpenLinkTarget.
bool ShellOpen(const std::string& target) { return TheDesktop().ShellOpen(target); }

// A rectangle of a page given in dialog units, in pixels.
wxRect DURect(wxWindow& window, int x, int y, int w, int h)
{
    return wxRect(window.ConvertDialogToPixels(wxPoint(x, y)), window.ConvertDialogToPixels(wxSize(w, h)));
}

// The picture bits: a strip of the chart of nuclides (cells around the valley of stability,
// proton-rich above in orange, stable in dark grey, neutron-rich below in blue) and an atom.
void DrawChartMotif(wxGraphicsContext& gc, double left, double top, double width, double height)
{
    constexpr int kColumns = 9;
    constexpr int kRows = 7;
    // The smaller of the two ratios keeps the cells square and the whole grid inside the
    // rectangle; x0 and y0 then centre it along the axis with room to spare.
    const double cell = std::min(width / kColumns, height / kRows);
    const double x0 = left + (width - cell * kColumns) / 2;
    const double y0 = top + (height - cell * kRows) / 2;
    const wxColour protonRich(232, 116, 59), stable(50, 50, 60), neutronRich(59, 125, 216);
    gc.SetPen(wxPen(*wxWHITE, 1));
    for (int n = 0; n < kColumns; ++n) {
        // Integer division makes the diagonal a staircase from row 0 to row 6: column 1 gives 6 /
        // 8 = 0, column 4 gives 24 / 8 = 3 and column 8 gives 6.
        const int valley = n * (kRows - 1) / (kColumns - 1);  // the stable row of this column
        // Up to two cells are drawn on either side of the stable one, clipped to the grid. Column
        // 4 draws rows 1 to 5, column 0 only rows 0 to 2.
        for (int z = std::max(0, valley - 2); z <= std::min(kRows - 1, valley + 2); ++z) {
            gc.SetBrush(wxBrush(z > valley ? protonRich : z == valley ? stable : neutronRich));
            // Row 0 belongs at the bottom while y grows downwards, so the row is flipped.
            gc.DrawRectangle(x0 + n * cell, y0 + (kRows - 1 - z) * cell, cell, cell);
        }
    }
}

void DrawAtom(wxGraphicsContext& gc, double cx, double cy, double radius)
{
    const wxColour orbit(20, 69, 122);
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The line grows with the picture but never falls below one pixel, so a small atom still shows
    // its orbits.
    gc.SetPen(wxPen(orbit, std::max(1, static_cast<int>(radius / 14))));
    for (int i = 0; i < 3; ++i) {
        gc.PushState();
        // Moving the origin before rotating makes each ellipse turn about the atom's centre, by 0,
        // 60 and 120 degrees. The saved state is restored on each pass; otherwise the moves and
        // turns would add up.
        gc.Translate(cx, cy);
        gc.Rotate(i * std::numbers::pi / 3);
        gc.DrawEllipse(-radius, -radius * 0.36, 2 * radius, 0.72 * radius);
        gc.PopState();
    }
    const double r = radius * 0.13;
    const wxColour proton(214, 69, 65), neutron(120, 130, 145);
    // Offsets are in units of the ball radius r, so the balls overlap into a cluster. Order
    // matters: later balls cover earlier ones, and the centre ball comes last, on top.
    const double offsets[][2] = {{-0.8, -0.5}, {0.8, -0.5}, {0, 0.9}, {0.8, 0.5}, {-0.8, 0.5}, {0, -0.9}, {0, 0}};
    for (std::size_t i = 0; i < std::size(offsets); ++i) {
        gc.SetPen(wxPen(*wxWHITE, 1));
        // Even indices take the first colour, which gives four balls of it and three of the other.
        gc.SetBrush(wxBrush(i % 2 == 0 ? proton : neutron));
        gc.DrawEllipse(cx + offsets[i][0] * r - r, cy + offsets[i][1] * r - r, 2 * r, 2 * r);
    }
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(orbit));
    const double e = std::max(2.0, radius * 0.08);
    gc.DrawEllipse(cx + radius - e, cy - e, 2 * e, 2 * e);
    // The two dots sit on tips of the orbits: one at the right end of the flat ellipse, this one
    // at the end of a tilted ellipse, where 0.5 and 0.866 are the cosine and sine of 60 degrees.
    gc.DrawEllipse(cx - radius * 0.5 - e, cy - radius * 0.866 - e, 2 * e, 2 * e);
}

enum class Picture { Icon, DataCentreLogo, LaboratoryLogo };

// Paints one picture at the exact pixel size asked for, so nothing has to be scaled later. All
// measures inside are fractions of that size.
wxBitmap DrawPicture(Picture picture, wxSize size, const wxColour& background)
{
    // The bitmap has 24 bits and no transparency, so the area outside the rounded corners must be
    // filled with the colour of the window behind it.
    wxBitmap bitmap(size, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    // Declared after the memory DC, so it is destroyed before the DC it draws on.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    // Without a graphics context the caller still gets a valid bitmap, filled with the background
    // only.
    if (!gc)
        return bitmap;
    const double w = size.x;
    const double h = size.y;
    if (picture == Picture::Icon) {
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(wxColour(236, 242, 250)));
        gc->DrawRoundedRectangle(0, 0, w - 1, h - 1, w / 6);
        DrawChartMotif(*gc, w * 0.08, h * 0.08, w * 0.84, h * 0.84);
        return bitmap;
    }
    // The logos: a white card with a thin border, the motif on the left.
    gc->SetPen(wxPen(wxColour(20, 69, 122), 1));
    gc->SetBrush(*wxWHITE_BRUSH);
    // The half-pixel origin centres the one-pixel border on a pixel instead of spreading it over
    // two.
    gc->DrawRoundedRectangle(0.5, 0.5, w - 2, h - 2, std::min(w, h) / 8);
    if (picture == Picture::DataCentreLogo)
        DrawChartMotif(*gc, w * 0.06, h * 0.12, w * 0.88, h * 0.76);
    else
        DrawAtom(*gc, w / 2, h / 2, h * 0.4);
    return bitmap;
}

// A static text whose width is its text's, at most the room it has.
void PlaceText(wxWindow* text, const wxRect& room, bool fitToText)
{
    wxRect rect = room;
    // Used for the link, so that its window ends with the name and does not take in the blank room
    // beside it.
    if (fitToText)
        rect.width = std::min(room.width, text->GetBestSize().x);
    // The height may exceed the room given: a font taller than the template expects is not cut
    // off.
    rect.height = std::max(room.height, text->GetBestSize().y);
    text->SetSize(rect);
}

}  // namespace

// ---- Credits pages ------------------------------------------------------------------------

CCreditsPage::CCreditsPage(wxWindow* parent, const CreditsPageContent& content,
                           const std::filesystem::path& programFolder, bool english)
    : wxPanel(parent, wxID_ANY)
{
    // The boxes and the names are all children of the page, not of each other, so LayOut places
    // every one in page coordinates. The window hierarchy owns them, and the stored pointers are
    // only for the layout.
    m_programmingBox = new wxStaticBox(this, content.programmingGroupId, Cp(about::kProgrammingGroup, english));
    m_supervisionBox = new wxStaticBox(this, content.supervisionGroupId, Cp(about::kSupervisionGroup, english));
    for (std::size_t i = 0; i < content.programmers.size(); ++i) {
        const wxString name = Cp(content.programmers[i]);
        // Only the first programmer can be a link. It joins m_programmers like the plain names, so
        // the layout treats it as one more row.
        if (i == 0 && content.hasLink) {
            m_link = new CStaticLink(this, kLinkId, name, wxDefaultPosition, wxDefaultSize,
                                     MakersPageTarget(programFolder));
            m_programmers.push_back(m_link);
        } else {
            m_programmers.push_back(new wxStaticText(this, wxID_ANY, name));
        }
    }
    for (std::string_view name : content.supervisors)
        m_supervisors.push_back(new wxStaticText(this, wxID_ANY, Cp(name)));
    const std::string text = ReadCreditsText(CreditsFilePath(programFolder, content, english));
    m_text = new wxTextCtrl(this, kTextId, Cp(text), wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    // The template's page size until the notebook gives the page its own.
    SetClientSize(ConvertDialogToPixels(wxSize(280, 180)));
    // Called directly because the size handler is not bound yet. Binding it last means that OnSize
    // cannot run before m_text and the name lists exist.
    LayOut();
    Bind(wxEVT_SIZE, &CCreditsPage::OnSize, this);
}

void CCreditsPage::OnSize(wxSizeEvent& event)
{
    LayOut();
    // Skipping lets the panel's own size handling run as well.
    event.Skip();
}

// Two groups of names side by side at the top, the text below filling the rest.
void CCreditsPage::LayOut()
{
    // The layout is computed in dialog units and converted by DURect, so it follows the font size.
    const wxSize page = ConvertPixelsToDialog(GetClientSize());
    // The 18 units are three margins of 6: left, middle and right. A page 280 wide gives groups of
    // 131 at x = 6 and x = 143, the second ending at 274.
    const int groupWidth = std::max(40, (page.x - 18) / 2);
    // Both boxes take the height of the longer list, so their lower edges line up even when one
    // list is short or empty.
    const std::size_t nameRows = std::max(m_programmers.size(), m_supervisors.size());
    // Two names give 20 + 26 = 46 units: the rows start at 18 and 31, and the last ends at 41,
    // inside a box that ends at 50.
    const int groupHeight = 20 + 13 * static_cast<int>(nameRows);
    struct Group {
        wxStaticBox* box;
        const std::vector<wxWindow*>* names;
        int x;
    };
    const Group groups[] = {{m_programmingBox, &m_programmers, 6}, {m_supervisionBox, &m_supervisors, 12 + groupWidth}};
    for (const Group& group : groups) {
        group.box->SetSize(DURect(*this, group.x, 4, groupWidth, groupHeight));
        for (std::size_t i = 0; i < group.names->size(); ++i) {
            const int y = 18 + 13 * static_cast<int>(i);
            wxWindow* name = (*group.names)[i];
            PlaceText(name, DURect(*this, group.x + 8, y, groupWidth - 16, 10), name == m_link);
        }
    }
    const int textTop = 4 + groupHeight + 6;
    // With two rows of names the text starts at 56 and, on a page 180 high, gets 118 units. The
    // minimum of 20 keeps the height positive on a very low page, where the text may then run past
    // the bottom.
    m_text->SetSize(DURect(*this, 6, textTop, page.x - 12, std::max(20, page.y - textTop - 6)));
}

// The fixed index ties each page class to its entry in CreditsPages(). CAboutDlg labels the tabs
// by the same positions, so a reordered table needs both places changed.
CVantrelPage::CVantrelPage(wxWindow* parent, const std::filesystem::path& programFolder, bool english)
    : CCreditsPage(parent, CreditsPages()[0], programFolder, english) {}
CTamrixPage::CTamrixPage(wxWindow* parent, const std::filesystem::path& programFolder, bool english)
    : CCreditsPage(parent, CreditsPages()[1], programFolder, english) {}
CGrdPublicPage::CGrdPublicPage(wxWindow* parent, const std::filesystem::path& programFolder, bool english)
    : CCreditsPage(parent, CreditsPages()[2], programFolder, english) {}
CKelbrinPage::CKelbrinPage(wxWindow* parent, const std::filesystem::path& programFolder, bool english)
    : CCreditsPage(parent, CreditsPages()[3], programFolder, english) {}
CPersoPage::CPersoPage(wxWindow* parent, const std::filesystem::path& programFolder, bool english)
    : CCreditsPage(parent, CreditsPages()[4], programFolder, english) {}

// ---- Laboratory pages ---------------------------------------------------------------------

CLaboratoryPage::CLaboratoryPage(wxWindow* parent, const LaboratoryPageContent& content, bool english)
    : wxPanel(parent, wxID_ANY), m_content(content)
{
    m_addressBox = new wxStaticBox(this, kAddressGroupId, Cp(about::kAddressGroup, english));
    m_address = new wxTextCtrl(this, kAddressId, Cp(content.address), wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    m_internetBox = new wxStaticBox(this, kInternetGroupId, Cp(about::kInternetGroup, english));
    m_websiteLabel = new wxStaticText(this, kWebsiteLabelId, Cp(about::kWebsiteLabel, english));
    // An empty target means that the site does not exist yet: the button then shows a notice
    // instead of the tab's name, is disabled and gets no handler.
    const bool hasSite = !content.webTarget.empty();
    m_webButton = new wxButton(this, content.webButtonId,
                               hasSite ? Cp(content.tab) : Cp(about::kWebNotYetAvailable, english));
    if (hasSite)
        m_webButton->Bind(wxEVT_BUTTON, &CLaboratoryPage::OnBnClickedWebSite, this);
    else
        m_webButton->Disable();
    // A contact button id of 0 marks a laboratory without a contact row. LayOut finds out by
    // testing m_contactButton.
    if (content.contactButtonId != 0) {
        m_contactLabel = new wxStaticText(this, wxID_ANY, Cp(about::kContactLabel, english));
        m_contactButton = new wxButton(this, content.contactButtonId, Cp(content.contactText));
        m_contactButton->Bind(wxEVT_BUTTON, &CLaboratoryPage::OnBnClickedContact, this);
    }
    // A starting size from the template, replaced once the notebook sizes the page.
    SetClientSize(ConvertDialogToPixels(wxSize(202, 180)));
    LayOut();
    Bind(wxEVT_SIZE, &CLaboratoryPage::OnSize, this);
}

void CLaboratoryPage::OnBnClickedWebSite(wxCommandEvent&)
{
    // Reached only with a non-empty target, since the button is bound in that case alone.
    OpenLinkTarget(std::string(m_content.webTarget), ShellOpen);
}

void CLaboratoryPage::OnBnClickedContact(wxCommandEvent&)
{
    OpenLinkTarget(std::string(m_content.contactTarget), ShellOpen);
}

void CLaboratoryPage::OnSize(wxSizeEvent& event)
{
    LayOut();
    event.Skip();
}

// The address group takes the height that the web group leaves; in the web group each label
// stands above its button, which spans the group so that the longer texts fit. Buttons are as
// tall as the desktop's buttons need.
void CLaboratoryPage::LayOut()
{
    // This layout works in pixels, because it compares template measures with the best sizes of
    // controls, which are in pixels.
    const wxSize client = GetClientSize();
    const auto px = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    const int left = px(6, 0).x;
    const int width = client.x - 2 * left;
    const int inner = px(12, 0).x;
    const int innerWidth = client.x - 2 * inner;
    // The taller of the template height and the control's own need wins, here and for the buttons,
    // so a theme with large buttons pushes the rows apart instead of clipping them.
    const int labelHeight = std::max(px(0, 10).y, m_websiteLabel->GetBestSize().y);
    const int buttonHeight = std::max(px(0, 14).y, m_webButton->GetBestSize().y);
    const int rowHeight = labelHeight + px(0, 1).y + buttonHeight;
    const int rows = m_contactButton != nullptr ? 2 : 1;
    // 13 units above the rows for the box title, 6 between two rows and 7 below. At template
    // heights a row is 10 + 1 + 14 = 25, so two rows need 76 units and one row 45.
    const int internetHeight = px(0, 13).y + rows * rowHeight + (rows - 1) * px(0, 6).y + px(0, 7).y;
    // The web group is anchored 6 units above the bottom: on a page 180 high, 76 units of group
    // start at 98. The floor of 60 keeps room for the address; on a lower page the web group runs
    // past the bottom instead.
    const int internetTop = std::max(px(0, 60).y, client.y - px(0, 6).y - internetHeight);

    const int top = px(0, 4).y;
    m_addressBox->SetSize(left, top, width, internetTop - px(0, 6).y - top);
    // With the web group at 98 the address box spans 4 to 92 and the edit 16 to 86, leaving 6
    // units inside the lower frame.
    m_address->SetSize(inner, px(0, 16).y, innerWidth, internetTop - px(0, 12).y - px(0, 16).y);
    m_internetBox->SetSize(left, internetTop, width, internetHeight);
    int y = internetTop + px(0, 13).y;
    m_websiteLabel->SetSize(inner, y, innerWidth, labelHeight);
    m_webButton->SetSize(inner, y + labelHeight + px(0, 1).y, innerWidth, buttonHeight);
    if (m_contactButton != nullptr) {
        // Steps over the first row and the same gap that internetHeight counted; the two must
        // change together.
        y += rowHeight + px(0, 6).y;
        m_contactLabel->SetSize(inner, y, innerWidth, labelHeight);
        m_contactButton->SetSize(inner, y + labelHeight + px(0, 1).y, innerWidth, buttonHeight);
    }
}

// As with the credits pages, these indices must agree with the tab order used in CAboutDlg.
CKVORNPage::CKVORNPage(wxWindow* parent, bool english) : CLaboratoryPage(parent, LaboratoryPages()[0], english) {}
CDostranePage::CDostranePage(wxWindow* parent, bool english) : CLaboratoryPage(parent, LaboratoryPages()[1], english) {}
CZURPage::CZURPage(wxWindow* parent, bool english) : CLaboratoryPage(parent, LaboratoryPages()[2], english) {}
CGruvelPage::CGruvelPage(wxWindow* parent, bool english) : CLaboratoryPage(parent, LaboratoryPages()[3], english) {}

// ---- The box ------------------------------------------------------------------------------

CAboutDlg::CAboutDlg(const AboutInput& input, wxWindow* parent)
    : VtrDialog(parent, input.english, about::kCaption.english, about::kCaption.french, wxSize(580, 322))
{
    const bool english = input.english;
    // Handed to DrawPicture so that the corners of the pictures blend into the dialog.
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);

    // Horizontal and vertical dialog units have different pixel sizes, so both sides use the
    // vertical one to keep the icon square.
    const wxSize iconSize(DUSize(24, 24).y, DUSize(24, 24).y);
    new wxStaticBitmap(this, wxID_ANY, DrawPicture(Picture::Icon, iconSize, background), DU(60, 18), iconSize);

    auto* title = new wxStaticText(this, kTitleId, Text(about::kTitle.english, about::kTitle.french), DU(90, 14),
                                   DUSize(232, 16));
    wxFont titleFont = title->GetFont();
    // Integer arithmetic: a 9-point font becomes 27 / 2 = 13 points.
    titleFont.SetPointSize(titleFont.GetPointSize() * 3 / 2);
    titleFont.SetWeight(wxFONTWEIGHT_BOLD);
    title->SetFont(titleFont);
    new wxStaticText(this, kSubtitleId, Text(about::kSubtitle.english, about::kSubtitle.french), DU(90, 34),
                     DUSize(234, 10));
    // Without the no-autoresize style the control could shrink to its text, and centring in the
    // 240 units would be lost.
    new wxStaticText(this, kProducerId, Text(about::kProducer.english, about::kProducer.french), DU(330, 6),
                     DUSize(240, 10), wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);

    const wxSize logoSize = DUSize(100, 40);
    m_dataCentreLogo = new CBitmapLink(this, kDataCentreLogoId,
                                       DrawPicture(Picture::DataCentreLogo, logoSize, background), DU(344, 20),
                                       logoSize, std::string(about::kDataCentreHome));
    m_laboratoryLogo = new CBitmapLink(this, kLaboratoryLogoId,
                                       DrawPicture(Picture::LaboratoryLogo, logoSize, background), DU(456, 20),
                                       logoSize, std::string(about::kLaboratoryHome));
    // The tooltips show where a click on each picture leads.
    m_dataCentreLogo->SetToolTip(Cp(about::kDataCentreHome));
    m_laboratoryLogo->SetToolTip(Cp(about::kLaboratoryHome));

    // Each notebook sits in its group box, its top-left corner 7 pixels left of and above the
    // frame of the template, filling the box to a small margin.
    auto placeNotebook = [this](wxPoint frame, wxRect box) {
        // The rectangles carry dialog units, while the shift of 7 is in pixels and so is applied
        // after the conversion. For the modules the corner is (24, 82) less 7 pixels and the
        // opposite corner is (310, 277), as GetRight() is 14 + 304 - 1 = 317 and GetBottom() is
        // 283.
        const wxPoint topLeft = DU(frame.x, frame.y) - wxPoint(7, 7);
        const wxPoint bottomRight = DU(box.GetRight() - 7, box.GetBottom() - 6);
        return wxRect(topLeft, bottomRight);
    };
    new wxStaticBox(this, wxID_ANY, Text(about::kModulesGroup.english, about::kModulesGroup.french), DU(14, 65),
                    DUSize(304, 219));
    // The second rectangle repeats the numbers of the group box just created; move one and the
    // other must follow.
    const wxRect modulesRect = placeNotebook(wxPoint(24, 82), wxRect(14, 65, 304, 219));
    m_modules = new wxNotebook(this, wxID_ANY, modulesRect.GetPosition(), modulesRect.GetSize());
    const std::filesystem::path& folder = input.programFolder;
    // Pages are created with the notebook as parent, as wxNotebook requires of the windows added
    // to it.
    m_vantrelPage = new CVantrelPage(m_modules, folder, english);
    m_tamrixPage = new CTamrixPage(m_modules, folder, english);
    m_grdPublicPage = new CGrdPublicPage(m_modules, folder, english);
    m_kelbrinPage = new CKelbrinPage(m_modules, folder, english);
    m_persoPage = new CPersoPage(m_modules, folder, english);
    // Must follow the order of CreditsPages(), because the loop takes tab i from entry i while
    // each page has already chosen its content by a fixed index. A swap here would put a title
    // over another page's text.
    CCreditsPage* modulePages[] = {m_vantrelPage, m_tamrixPage, m_grdPublicPage, m_kelbrinPage, m_persoPage};
    for (std::size_t i = 0; i < std::size(modulePages); ++i)
        m_modules->AddPage(modulePages[i], Cp(CreditsPages()[i].tab, english));

    new wxStaticBox(this, wxID_ANY, Text(about::kLaboratoriesGroup.english, about::kLaboratoriesGroup.french),
                    DU(330, 66), DUSize(240, 219));
    const wxRect laboratoriesRect = placeNotebook(wxPoint(342, 81), wxRect(330, 66, 240, 219));
    m_laboratories = new wxNotebook(this, wxID_ANY, laboratoriesRect.GetPosition(), laboratoriesRect.GetSize());
    m_kvornPage = new CKVORNPage(m_laboratories, english);
    m_dostranePage = new CDostranePage(m_laboratories, english);
    m_zurPage = new CZURPage(m_laboratories, english);
    m_gruvelPage = new CGruvelPage(m_laboratories, english);
    CLaboratoryPage* laboratoryPages[] = {m_kvornPage, m_dostranePage, m_zurPage, m_gruvelPage};
    // Laboratory tabs have one text for both languages, so no language is passed, unlike the
    // module tabs.
    for (std::size_t i = 0; i < std::size(laboratoryPages); ++i)
        m_laboratories->AddPage(laboratoryPages[i], Cp(LaboratoryPages()[i].tab));

    wxButton* ok = AddButton(wxID_OK, about::kOk.english, about::kOk.french, 256, 293, 50, 14);
    // Keeps the template's width but lets the height grow to what the desktop's buttons need.
    ok->SetSize(wxSize(ok->GetSize().x, std::max(ok->GetSize().y, ok->GetBestSize().y)));
    ok->SetDefault();
    SetAffirmativeId(wxID_OK);
    // Escape and the close box end the dialog as OK does, since there is no choice to cancel.
    SetEscapeId(wxID_OK);
}

}  // namespace vtr
