// Printed and previewed pages: the legend and caption boxes hold their texts whole at every
// scale of the page's device, in both languages.

#include "tests/wiring/WiringFixture.h"

#include "app/CVantrelPrintout.h"
#include "chart/LegendGeometry.h"
#include "platform/WxCanvas.h"
#include "view/ChartPalette.h"
#include "view/CommandIds.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/print.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace vtr::test {

namespace {

// The printout, keeping what it drew: the page's picture and the mapping of the view's client
// pixels onto it.
class RecordedPrintout : public CVantrelPrintout {
public:
    using CVantrelPrintout::CVantrelPrintout;
    bool OnPrintPage(int page) override
    {
        const bool done = CVantrelPrintout::OnPrintPage(page);
        wxDC* dc = GetDC();
        double scaleY = 0.0;
        dc->GetUserScale(&scale, &scaleY);
        origin = dc->GetDeviceOrigin();
        if (auto* memory = dynamic_cast<wxMemoryDC*>(dc))
            picture = memory->GetSelectedBitmap().ConvertToImage();
        return done;
    }
    wxImage picture;
    double scale = 0.0;
    wxPoint origin;
};

struct Page {
    wxImage picture;
    double scale = 0.0;  // device pixels per client pixel
    wxPoint origin;      // where the client area's corner lands

    // The device pixels of a rectangle of client pixels.
    Rect Device(const Rect& r) const
    {
        return Rect{origin.x + static_cast<int>(std::lround(r.left * scale)),
                    origin.y + static_cast<int>(std::lround(r.top * scale)),
                    origin.x + static_cast<int>(std::lround(r.right * scale)),
                    origin.y + static_cast<int>(std::lround(r.bottom * scale))};
    }
};

Rgb PixelOf(const wxImage& image, int x, int y)
{
    return Rgb{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

int Distance(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Ink of a text over its box's fill, column by column: the coverage of each pixel (0 for the
// fill, 1 for the text colour) summed down the column.
struct InkProfile {
    std::vector<double> columns;
    double total = 0.0;
    int first = -1;  // first and last column with ink
    int last = -1;
};

InkProfile ProfileOf(const wxImage& image, const Rect& area, Rgb fill, Rgb text)
{
    InkProfile p;
    const double full = std::max(1, Distance(fill, text));
    for (int x = area.left; x < area.right; ++x) {
        double sum = 0.0;
        for (int y = area.top; y < area.bottom; ++y)
            sum += std::min(1.0, Distance(PixelOf(image, x, y), fill) / full);
        p.columns.push_back(sum);
        p.total += sum;
        if (sum >= 0.5) {
            if (p.first < 0)
                p.first = x - area.left;
            p.last = x - area.left;
        }
    }
    return p;
}

// One text of the legend or its captions: its box in client pixels, the part of the box the
// text may use, and its colours.
struct TextBox {
    std::string name;
    Rect box;   // the framed box
    Rect area;  // where the text lies
    Rgb fill;
    Rgb text;
};

class PrintoutTest : public WiringTest {
protected:
    // The page as wxPrintPreview renders it at `zoom` percent.
    Page PreviewPage(int zoom)
    {
        wxPrintDialogData data;
        auto* printout = new RecordedPrintout(*m_view);
        wxPrintPreview preview(printout, nullptr, &data);
        auto* canvas = new wxPreviewCanvas(&preview, m_frame);
        preview.SetCanvas(canvas);
        preview.SetZoom(zoom);
        EXPECT_TRUE(preview.RenderPage(1));
        Page page{printout->picture, printout->scale, printout->origin};
        preview.SetCanvas(nullptr);
        canvas->SetPreview(nullptr);
        canvas->Destroy();
        return page;
    }

    // The page as a 600 dpi printer gets it (A4): a DC the size of the page, unscaled.
    Page PrintedPage()
    {
        const wxSize page(4961, 7016);
        wxBitmap bitmap(page, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        RecordedPrintout printout(*m_view);
        printout.SetDC(&dc);
        printout.SetPageSizePixels(page.x, page.y);
        printout.SetPageSizeMM(210, 297);
        printout.SetPaperRectPixels(wxRect(page));
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(600, 600);
        EXPECT_TRUE(printout.OnPrintPage(1));
        return Page{printout.picture, printout.scale, printout.origin};
    }

    // The texts of the legend and captions of the regional chart, where the view draws them.
    std::vector<TextBox> Texts() const
    {
        const wxSize c = m_view->GetClientSize();
        const LegendGeometry g(Size{c.x, c.y}, m_view->m_nLegendWidth, m_view->m_nLegendHeight,
                               LegendRowsShown(*m_view));
        const Rgb yellow = Palette(kPaletteYellow);
        const Rgb white{255, 255, 255};
        const Rgb black{0, 0, 0};
        const int border = 2;
        auto inner = [&](Rect r) {
            r.Inflate(-border, -border);
            return r;
        };
        std::vector<TextBox> texts{
            {"parity caption", g.CaptionBox(0), inner(g.CaptionBox(0)), yellow, black},
            {"base caption", g.CaptionBox(1), inner(g.CaptionBox(1)), yellow, black},
            // Iron-56 is stable: a black box with white text.
            {"nuclide caption", g.CaptionBox(2), inner(g.CaptionBox(2)), ClassColour(kFe56DecayClass), white},
            {"legend title", g.Box(), inner(g.TitleBand()), white, black},
        };
        for (int k = 0; k < g.Rows(); ++k) {
            const Rect square = g.SwatchRect(k);
            const Point label = g.LabelOrigin(k);
            Rect area{label.x - 2, square.top, g.Box().right - border,
                      std::min(square.top + g.RowHeight(), g.Box().bottom - border)};
            texts.push_back({"legend row " + std::to_string(k + 1), g.Box(), area, white, black});
        }
        return texts;
    }
};

// The texts of a page where they must be whole: each one's ink, window by window of about a
// glyph, is there as on the screen (shrunk or grown to the page), allowing a shift of about a
// client pixel; and no text reaches past its box's right border. Legend labels at the smallest
// zoom are a few pixels high and are held to the border only.
::testing::AssertionResult TextsAreWhole(const Page& page, const wxImage& screen,
                                         const std::vector<TextBox>& texts, bool labelsLegible)
{
    const Rgb paper = PixelOf(page.picture, 1, 1);
    for (const TextBox& t : texts) {
        const Rect d = page.Device(t.area);
        const Rect box = page.Device(t.box);
        if (d.IsEmpty() || box.right + 3 > page.picture.GetWidth())
            return ::testing::AssertionFailure() << t.name << ": off the page";
        // Nothing of the text past the box's right edge.
        for (int y = d.top; y < d.bottom; ++y)
            for (int x = box.right; x < box.right + 3; ++x)
                if (Distance(PixelOf(page.picture, x, y), paper) > 60)
                    return ::testing::AssertionFailure() << t.name << ": ink right of its box at (" << x << ", " << y << ")";

        const bool label = t.name.rfind("legend row", 0) == 0;
        if (label && !labelsLegible)
            continue;
        const wxImage reference = screen.GetSubImage(wxRect(t.area.left, t.area.top, t.area.Width(), t.area.Height()))
                                      .Scale(d.Width(), d.Height(), wxIMAGE_QUALITY_HIGH);
        const InkProfile shown = ProfileOf(page.picture, d, t.fill, t.text);
        const InkProfile wanted = ProfileOf(reference, Rect{0, 0, d.Width(), d.Height()}, t.fill, t.text);
        if (wanted.first < 0)
            return ::testing::AssertionFailure() << t.name << ": no text on the screen";
        const int glyph = std::max(2, static_cast<int>(std::lround(8 * page.scale)));
        const int shift = std::max(1, static_cast<int>(std::lround(page.scale)));
        const double meanWindow = wanted.total / (wanted.last - wanted.first + 1) * glyph;
        const int columns = static_cast<int>(shown.columns.size());
        for (int x = wanted.first; x + glyph <= wanted.last + 1; ++x) {
            double want = 0.0;
            for (int k = x; k < x + glyph; ++k)
                want += wanted.columns[static_cast<std::size_t>(k)];
            if (want < 0.5 * meanWindow)
                continue;  // a gap between words
            double have = 0.0;
            for (int k = std::max(0, x - shift); k < std::min(columns, x + glyph + shift); ++k)
                have += shown.columns[static_cast<std::size_t>(k)];
            if (have < 0.6 * want)
                return ::testing::AssertionFailure()
                       << t.name << ": ink missing at device column " << d.left + x << " (" << have << " of "
                       << want << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The page through wxPrintPreview at its zooms, and as a 600 dpi printer gets it, in both
// languages: the regional chart at iron-56 with its legend, parity, base and nuclide captions.
TEST_F(PrintoutTest, LegendAndCaptionTextsAreWholeAtEveryScaleOfThePage)
{
    Open();
    OpenRegionalAtIron();
    ASSERT_EQ(m_view->m_nChartKind, 1);
    ASSERT_TRUE(m_view->m_bLegend);
    const char* shots = std::getenv("VANTREL_PRINT_SHOTS");  // a folder to keep the pages in
    for (bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "French");
        MenuCommand(english ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_FRENCH);
        ASSERT_EQ(m_app.m_bEnglishUI, english);
        PaintNow();
        const wxImage screen = m_view->ShownPicture().ConvertToImage();
        const struct {
            const char* name;
            int zoom;  // 0: the printer's page
            bool labelsLegible;
        } cases[] = {{"30", 30, false}, {"50", 50, true}, {"80", 80, true}, {"100", 100, true},
                     {"150", 150, true}, {"print", 0, true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string("zoom ") + c.name);
            const Page page = c.zoom > 0 ? PreviewPage(c.zoom) : PrintedPage();
            ASSERT_TRUE(page.picture.IsOk());
            ASSERT_GT(page.scale, 0.0);
            if (shots != nullptr && c.zoom > 0) {
                wxLogNull quiet;
                page.picture.SaveFile(wxString::Format("%s/preview-%s-%s.png", shots, english ? "en" : "fr", c.name),
                                      wxBITMAP_TYPE_PNG);
            }
            EXPECT_TRUE(TextsAreWhole(page, screen, Texts(), c.labelsLegible));
        }
    }
}

// The driplines run past the chart's edges (protons above Z = 120, neutrons beyond N = 180):
// the window cuts them at its edge, and so does the page, previewed or printed. Outside the
// chart's place on the page there is only paper; inside it, the lines are drawn.
TEST_F(PrintoutTest, DriplinesStopAtTheChartsEdgeOnThePage)
{
    Open();
    ASSERT_EQ(m_view->m_nChartKind, kGlobalChart);
    m_view->m_bLegend = false;
    m_view->m_bShowDriplines = true;
    for (int k = 0; k < kDriplineRows; ++k) {
        // Neutron dripline of row Z = k, proton dripline of column N = k; 0 leaves a row out.
        m_view->m_dripPoints[static_cast<std::size_t>(k)] = {std::min(255, 10 + (3 * k) / 2), std::min(255, 5 + k)};
    }
    PaintNow();
    const wxSize client = m_view->GetClientSize();
    const Rgb green = Palette(kPaletteGreen);
    const Rgb blue = Palette(kPaletteBlue);
    const struct {
        const char* name;
        int zoom;  // 0: the printer's page
    } cases[] = {{"preview 50", 50}, {"preview 100", 100}, {"print", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Page page = c.zoom > 0 ? PreviewPage(c.zoom) : PrintedPage();
        ASSERT_TRUE(page.picture.IsOk());
        ASSERT_GT(page.scale, 0.0);
        if (const char* shots = std::getenv("VANTREL_PRINT_SHOTS"); shots != nullptr) {
            wxLogNull quiet;
            page.picture.SaveFile(wxString::Format("%s/driplines-%s.png", shots, c.name), wxBITMAP_TYPE_PNG);
        }
        const Rgb paper = PixelOf(page.picture, 1, 1);
        ASSERT_EQ(paper, (Rgb{255, 255, 255}));
        // The chart's place on the page, one device pixel wider on each side for rounding.
        Rect chart = page.Device(Rect{0, 0, client.x, client.y});
        chart.Inflate(1, 1);
        int inkOutside = 0;
        int linesInside = 0;
        for (int y = 0; y < page.picture.GetHeight(); ++y) {
            for (int x = 0; x < page.picture.GetWidth(); ++x) {
                const Rgb p = PixelOf(page.picture, x, y);
                const bool inside = x >= chart.left && x < chart.right && y >= chart.top && y < chart.bottom;
                if (!inside && p != paper)
                    ++inkOutside;
                if (inside && (Distance(p, green) < 30 || Distance(p, blue) < 30))
                    ++linesInside;
            }
        }
        EXPECT_EQ(inkOutside, 0);
        EXPECT_GT(linesInside, 50);
    }
}

// A text in a font with a nominal width drawn on a DC scaled by s is the text drawn at s times
// its size on an unscaled DC: the page's texts are made for the page's pixels.
TEST(ScaledCanvasText, LooksAsDrawnAtTheDeviceSize)
{
    const struct {
        double scale;
        int height;  // logical; times the scale, whole pixels
        int width;
    } cases[] = {{0.25, 40, 16}, {0.5, 30, 12}, {0.6, 25, 10}, {0.75, 24, 8}, {1.5, 16, 6}, {4.0, 6, 2}};
    const char* texts[] = {"Parity (Z,N) : all", "Parit\xE9 (Z,N) : tous", "Z : 26   N : 30", ("D\xC9" "CROISSANCES")};
    for (const auto& c : cases) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::to_string(c.scale) + " " + text);
            auto draw = [&](double scale, int height, int width, Point at) {
                wxBitmap bitmap(400, 120, 24);
                {
                    wxMemoryDC dc(bitmap);
                    dc.SetBackground(*wxWHITE_BRUSH);
                    dc.Clear();
                    dc.SetUserScale(scale, scale);
                    WxCanvas canvas(dc);
                    canvas.SetTextColour(kBlack);
                    canvas.SetFont(SizedFont(kProgramFontFace, height, width));
                    canvas.TextOut(at.x, at.y, text);
                }
                return bitmap.ConvertToImage();
            };
            const Point logical{40, 20};
            const Point device{static_cast<int>(std::lround(logical.x * c.scale)),
                               static_cast<int>(std::lround(logical.y * c.scale))};
            const wxImage scaled = draw(c.scale, c.height, c.width, logical);
            const wxImage unscaled = draw(1.0, static_cast<int>(std::lround(c.height * c.scale)),
                                          static_cast<int>(std::lround(c.width * c.scale)), device);
            int differing = 0;
            for (int y = 0; y < scaled.GetHeight(); ++y)
                for (int x = 0; x < scaled.GetWidth(); ++x)
                    if (Distance(PixelOf(scaled, x, y), PixelOf(unscaled, x, y)) > 0)
                        ++differing;
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace

}  // namespace vtr::test
