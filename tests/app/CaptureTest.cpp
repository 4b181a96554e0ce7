// Paint dispatch, the kept picture, screen captures in every format, and printing.

#include "tests/app/ShellFixture.h"

#include "app/CVantrelPrintout.h"
#include "app/ScreenCapture.h"
#include "view/CommandIds.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/print.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vtr::test {

namespace {

constexpr Rgb kRed{220, 20, 30};
constexpr Rgb kBlue{20, 40, 210};
constexpr Rgb kGreen{30, 200, 40};
constexpr Rgb kYellow{240, 230, 20};

// Four coloured quadrants over the whole surface; counts its paints.
ChartDrawing Quadrants(int* paints = nullptr)
{
    return [paints](CVantrelView&, ChartPaint& paint) {
        if (paints != nullptr)
            ++*paints;
        const Size s = paint.canvas.SurfaceSize();
        const int mx = s.width / 2;
        const int my = s.height / 2;
        paint.canvas.FillRect(Rect{0, 0, mx, my}, kRed);
        paint.canvas.FillRect(Rect{mx, 0, s.width, my}, kBlue);
        paint.canvas.FillRect(Rect{0, my, mx, s.height}, kGreen);
        paint.canvas.FillRect(Rect{mx, my, s.width, s.height}, kYellow);
    };
}

ChartDrawing Solid(Rgb colour, bool copyBack, int* paints)
{
    return [=](CVantrelView&, ChartPaint& paint) {
        ++*paints;
        const Size s = paint.canvas.SurfaceSize();
        paint.canvas.FillRect(Rect{0, 0, s.width, s.height}, colour);
        paint.copyBack = copyBack;
    };
}

bool Near(const wxImage& image, int x, int y, Rgb c, int tolerance)
{
    return std::abs(image.GetRed(x, y) - c.r) <= tolerance &&
           std::abs(image.GetGreen(x, y) - c.g) <= tolerance &&
           std::abs(image.GetBlue(x, y) - c.b) <= tolerance;
}

::testing::AssertionResult HasQuadrants(const wxImage& image, int tolerance)
{
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const struct {
        int x, y;
        Rgb c;
    } probes[] = {{w / 4, h / 4, kRed}, {3 * w / 4, h / 4, kBlue}, {w / 4, 3 * h / 4, kGreen},
                  {3 * w / 4, 3 * h / 4, kYellow}, {1, 1, kRed}, {w - 2, h - 2, kYellow}};
    for (const auto& p : probes) {
        if (!Near(image, p.x, p.y, p.c, tolerance))
            return ::testing::AssertionFailure()
                   << "pixel (" << p.x << ", " << p.y << ") is " << int(image.GetRed(p.x, p.y)) << ","
                   << int(image.GetGreen(p.x, p.y)) << "," << int(image.GetBlue(p.x, p.y));
    }
    return ::testing::AssertionSuccess();
}

// The format a file holds, by its signature.
std::string Signature(const std::string& bytes)
{
    auto starts = [&](std::string_view magic) { return bytes.compare(0, magic.size(), magic) == 0; };
    if (starts("BM"))
        return "bmp";
    if (starts("GIF8"))
        return "gif";
    if (starts("\xFF\xD8\xFF"))
        return "jpeg";
    if (starts("\x89PNG"))
        return "png";
    if (starts(std::string_view("II*\0", 4)) || starts(std::string_view("MM\0*", 4)))
        return "tiff";
    return "?";
}

class CaptureTest : public ShellTest {
protected:
    void SetUp() override
    {
        OpenFrame();
        m_view->SetChartDrawing(0, Quadrants());
        PaintNow();
    }

    // Runs command 177 with the chooser answering `chosen` and waits for the paint that saves.
    void Capture(const std::filesystem::path& chosen)
    {
        m_desktop.QueueFileChoice(chosen);
        m_view->RunCommand(ID_SCREEN_CAPTURE);
        if (m_view->m_bCapture) {
            m_view->Update();
            ASSERT_TRUE(PumpUntil([&] { return !m_view->m_bCapture; }));
        }
        Pump(2);
    }
};

}  // namespace

TEST_F(CaptureTest, EveryFormatDecodesAsItsTypeWithThePaintedPixels)
{
    struct Case {
        const char* name;
        const char* type;
        int tolerance;
    };
    const Case cases[] = {
        {"chart.bmp", "bmp", 0},     {"chart.gif", "gif", 8},    {"chart.jpg", "jpeg", 40},
        {"chart.png", "png", 0},     {"chart.tiff", "tiff", 0},  {"UPPER.PNG", "png", 0},
        {"other.jpeg", "jpeg", 40},  {"other.tif", "tiff", 0},   {"Mixed.Bmp", "bmp", 0},
    };
    const wxSize client = m_view->GetClientSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = m_dir / c.name;
        Capture(path);
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(Signature(ReadBytes(path)), c.type);
        wxImage image;
        ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(path.string())));
        EXPECT_EQ(image.GetSize(), client);
        EXPECT_TRUE(HasQuadrants(image, c.tolerance));
    }
    EXPECT_TRUE(m_desktop.CallsOf(DesktopCall::Kind::Message).empty());
    // The dialog is the bilingual save chooser with .bmp first.
    auto choosers = m_desktop.CallsOf(DesktopCall::Kind::ChooseSave);
    ASSERT_FALSE(choosers.empty());
    EXPECT_EQ(choosers[0].choice.defaultExtension, "bmp");
    EXPECT_EQ(choosers[0].choice.defaultName, "*.bmp");
    EXPECT_EQ(choosers[0].choice.filter.rfind("Bitmap Pictures (*.bmp)|*.bmp|GIF", 0), 0u);
}

TEST_F(CaptureTest, FrenchDialogAndDefaultExtension)
{
    m_view->m_bEnglish = false;
    Capture(m_dir / "sans_extension");
    auto choosers = m_desktop.CallsOf(DesktopCall::Kind::ChooseSave);
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].choice.filter.rfind("Images Bitmap (*.bmp)|*.bmp|Images GIF", 0), 0u);
    EXPECT_EQ(Signature(ReadBytes(m_dir / "sans_extension.bmp")), "bmp");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "sans_extension"));
}

// An unknown ending used to save nothing and say nothing.
TEST_F(CaptureTest, UnknownEndingIsToldAndNothingIsSaved)
{
    Capture(m_dir / "chart.txt");
    EXPECT_FALSE(m_view->m_bCapture);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "chart.txt"));
    auto boxes = m_desktop.CallsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Unknown picture format"), std::string::npos);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Warning);
}

TEST_F(CaptureTest, CancelSavesNothingButAsksForAFullRedraw)
{
    m_view->m_bRedraw = false;
    m_desktop.QueueFileChoice(std::nullopt);
    m_view->RunCommand(ID_SCREEN_CAPTURE);
    EXPECT_FALSE(m_view->m_bCapture);
    EXPECT_TRUE(m_view->m_bRedraw);
    EXPECT_TRUE(m_desktop.CallsOf(DesktopCall::Kind::Message).empty());
}

// An existing file used to be replaced without a question.
TEST_F(CaptureTest, ExistingFileIsReplacedOnlyAfterConfirmation)
{
    const std::filesystem::path path = m_dir / "keep.png";
    WriteBytes(path, "precious");
    m_desktop.QueueMessageAnswer(MessageAnswer::No);
    Capture(path);
    EXPECT_EQ(ReadBytes(path), "precious");
    auto boxes = m_desktop.CallsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("already exists"), std::string::npos);
    EXPECT_EQ(boxes[0].buttons, MessageButtons::YesNo);

    m_desktop.QueueMessageAnswer(MessageAnswer::Yes);
    Capture(path);
    EXPECT_EQ(Signature(ReadBytes(path)), "png");
}

// A failed save used to go unnoticed.
TEST_F(CaptureTest, SaveErrorIsReportedAfterThePaint)
{
    Capture(m_dir / "no" / "such" / "folder" / "chart.png");
    ASSERT_TRUE(PumpUntil([&] { return !m_desktop.CallsOf(DesktopCall::Kind::Message).empty(); }));
    auto boxes = m_desktop.CallsOf(DesktopCall::Kind::Message);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Cannot save the screen capture"), std::string::npos);
    EXPECT_NE(boxes[0].text.find("chart.png"), std::string::npos);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Error);
}

TEST_F(CaptureTest, ADrawingThatClearsCopyBackLeavesThePreviousPicture)
{
    // In the regional chart: the global chart's hover repaints only part of the window into the
    // kept picture, and a part of an expose coming late would take that path.
    int paints = 0;
    m_view->m_nChartKind = 1;
    m_view->SetChartDrawing(1, Solid(kBlue, true, &paints));
    PaintNow();
    ASSERT_TRUE(PumpUntil([&] { return paints > 0; }));
    ASSERT_TRUE(Near(m_view->ShownPicture().ConvertToImage(), 5, 5, kBlue, 0));

    const int before = paints;
    m_view->SetChartDrawing(1, Solid(kRed, false, &paints));
    PaintNow();
    ASSERT_TRUE(PumpUntil([&] { return paints > before; }));
    EXPECT_TRUE(Near(m_view->ShownPicture().ConvertToImage(), 5, 5, kBlue, 0));

    // The next ordinary paint shows its own picture again.
    m_view->SetChartDrawing(1, Solid(kGreen, true, &paints));
    const int again = paints;
    PaintNow();
    ASSERT_TRUE(PumpUntil([&] { return paints > again; }));
    EXPECT_TRUE(Near(m_view->ShownPicture().ConvertToImage(), 5, 5, kGreen, 0));
}

TEST_F(CaptureTest, ChartKindWithoutDrawingPaintsTheBackgroundOnly)
{
    for (int kind : {1, 2, 3, 7, -1}) {
        SCOPED_TRACE(kind);
        m_view->m_nChartKind = kind;
        Capture(m_dir / ("kind" + std::to_string(kind + 1) + ".png"));
        wxImage image;
        ASSERT_TRUE(image.LoadFile(wxString::FromUTF8((m_dir / ("kind" + std::to_string(kind + 1) + ".png")).string())));
        const wxSize s = image.GetSize();
        for (wxPoint p : {wxPoint(0, 0), wxPoint(s.x / 2, s.y / 2), wxPoint(s.x - 1, s.y - 1)})
            EXPECT_TRUE(Near(image, p.x, p.y, kWhite, 0));
    }
    EXPECT_EQ(m_view->GetBackgroundStyle(), wxBG_STYLE_PAINT);  // never erased first
}

TEST(PrintMapping, FitsTheClientIsotropicallyWithinTheMargin)
{
    struct Case {
        wxSize client, page;
        double scale;
    };
    const Case cases[] = {
        {{800, 600}, {2400, 3400}, 2.5},     // width limits: 2000 / 800
        {{400, 1000}, {2400, 3400}, 3.0},    // height limits: 3000 / 1000
        {{100, 100}, {400, 900}, 0.0},       // no room inside the margin
        {{0, 100}, {2400, 3400}, 0.0},       // nothing to print
    };
    for (const Case& c : cases) {
        PrintMapping m = FitClientOnPage(c.client, c.page);
        EXPECT_DOUBLE_EQ(m.scale, c.scale);
        EXPECT_EQ(m.origin, wxPoint(200, 200));
    }
}

// The printer draws on a DC the size of the page; the preview on a smaller one (here half the
// page), where the scale and the margin shrink with it.
TEST_F(CaptureTest, PrintedPageFitsTheMarginKeepingTheAspect)
{
    m_frame->SetSize(wxSize(800, 600));
    // A window manager may refuse the exact size: wait for it a while, then take what is there.
    PumpUntil([&] { return m_frame->GetSize() == wxSize(800, 600); }, std::chrono::seconds(2));
    Pump(3);
    const wxSize client = m_view->GetClientSize();
    ASSERT_GT(client.x, 100);
    ASSERT_GT(client.y, 100);

    const wxSize page(1700, 2300);
    const double fit = std::min(1300.0 / client.x, 1900.0 / client.y);  // page units per pixel
    for (int divisor : {1, 2}) {
        SCOPED_TRACE("DC of 1/" + std::to_string(divisor) + " of the page");
        const wxSize size(page.x / divisor, page.y / divisor);
        wxBitmap bitmap(size);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(128, 128, 128)));
        dc.Clear();
        CVantrelPrintout printout(*m_view);
        printout.SetDC(&dc);
        printout.SetPageSizePixels(page.x, page.y);
        printout.SetPageSizeMM(210, 297);
        printout.SetPaperRectPixels(wxRect(0, 0, page.x, page.y));
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(96, 96);
        ASSERT_TRUE(printout.OnPrintPage(1));
        dc.SelectObject(wxNullBitmap);
        wxImage image = bitmap.ConvertToImage();

        // In the DC's pixels: the margin and the picture scaled down with the page.
        const int margin = 200 / divisor;
        const int right = margin + static_cast<int>(client.x * fit / divisor);
        const int bottom = margin + static_cast<int>(client.y * fit / divisor);
        EXPECT_LE(right, size.x - margin + 1);
        EXPECT_LE(bottom, size.y - margin + 1);
        const Rgb grey{128, 128, 128};
        // The margin is untouched.
        EXPECT_TRUE(Near(image, margin - 3, margin - 3, grey, 0));
        EXPECT_TRUE(Near(image, right + 3, (margin + bottom) / 2, grey, 0));
        EXPECT_TRUE(Near(image, (margin + right) / 2, bottom + 3, grey, 0));
        // The picture's corners sit at the margin and at the isotropic fit.
        EXPECT_TRUE(Near(image, margin + 2, margin + 2, kRed, 0));
        EXPECT_TRUE(Near(image, right - 3, margin + 2, kBlue, 0));
        EXPECT_TRUE(Near(image, margin + 2, bottom - 3, kGreen, 0));
        EXPECT_TRUE(Near(image, right - 3, bottom - 3, kYellow, 0));
    }
}

// Regression: the preview's Close and Print buttons (small ids like our commands) were greyed by
// the main frame's command gate, so the preview could not be closed from its own bar.
TEST_F(CaptureTest, PrintPreviewKeepsItsOwnButtons)
{
    ASSERT_TRUE(m_view->RunCommand(ID_FILE_PRINT_PREVIEW));
    wxPreviewFrame* preview = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* p = dynamic_cast<wxPreviewFrame*>(w))
                preview = p;
        return preview != nullptr;
    }));
    wxPreviewControlBar* bar = preview->GetControlBar();
    ASSERT_NE(bar, nullptr);
    wxWindow* close = bar->FindWindow(wxID_PREVIEW_CLOSE);
    ASSERT_NE(close, nullptr);
    bar->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    Pump();
    EXPECT_TRUE(close->IsEnabled());

    wxCommandEvent click(wxEVT_BUTTON, wxID_PREVIEW_CLOSE);
    click.SetEventObject(close);
    close->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(PumpUntil([&] {
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<wxPreviewFrame*>(w) && !w->IsBeingDeleted())
                return false;
        return true;
    }));
}

}  // namespace vtr::test
