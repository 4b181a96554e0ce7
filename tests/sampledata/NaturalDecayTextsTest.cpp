// The decay texts of three nuclides found in nature, read from the installed evaluated base:
// 238U, 40K and 54Fe, whose decay-mode field begins with the natural abundance. Each place that
// shows the field cuts it its own way: the regional chart's cells at '/' (and the value line at
// the first blank or '/'), the educational page at '/' with the abundance's line unlabelled, the
// scientific page at the abundance's ','. The expected texts are written out by hand from the
// NUBASE2020 lines of the three nuclides.
#include "chart/RegionalChart.h"
#include "chart/RegionalTextBuilders.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "data/NuclideTextFile.h"
#include "infopage/EducationalPage.h"
#include "infopage/ScientificPage.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/RecordingDesktop.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {
namespace {

const std::filesystem::path kSample = VANTREL_SAMPLE_FOLDER;

struct NaturalNuclide {
    const char* name;
    int z;
    int n;
    const char* field16;        // as installed
    const char* cellFirst;      // regional chart, cells of more than 170 pixels
    const char* cellSecond;
    const char* valueLine;      // regional chart, cells of 74 to 170 pixels, decay mode
    const char* mainLine;       // educational page, in both languages
    const char* secondaryMode;  // educational page, after its label; nullptr: no line
    const char* abundanceRow;   // scientific page, ground state's row 4
    const char* decayRow;       // scientific page, the row below, after the label
};

const NaturalNuclide kNuclides[] = {
    // 238U: IS=99.2742 10;A=100;SF=5.44e-5 7;2B-=2.2e-10 3
    {"238U", 92, 146, "Abundance=99.2742,\xED=100/SF=5.44e-5/2\xE5\xE3=2.2e-10", "Abundance=99.2742,\xED=100%",
     "SF=5.44e-5%...", "Abundance=99.2742,\xED=100%", "Abundance=99.2742,\xED=100%", "SF=5.44e-5%",
     "Abundance=99.2742", "\xED=100%, SF=5.44e-5%, 2\xE5\xE3=2.2e-10%"},
    // 40K: IS=0.0117 1;B-=89.28 13;B+=10.72 13
    {"40K", 19, 21, "Abundance=0.0117,\xE5\xE3=89.28/\xE5\xE4=10.72", "Abundance=0.0117,\xE5\xE3=89.28%",
     "\xE5\xE4=10.72%", "Abundance=0.0117,\xE5\xE3=89.28%", "Abundance=0.0117,\xE5\xE3=89.28%", "\xE5\xE4=10.72%",
     "Abundance=0.0117", "\xE5\xE3=89.28%, \xE5\xE4=10.72%"},
    // 54Fe: IS=5.845 105;2B+ ?
    {"54Fe", 26, 28, "Abundance=5.845,2\xE5\xE4?", "Abundance=5.845,2\xE5\xE4?", "", "Abundance=5.845,2\xE5\xE4?",
     "Abundance=5.845,2\xE5\xE4?", nullptr, "Abundance=5.845", "2\xE5\xE4?"},
};

NuclideTextRecord GroundRecord(int z, int n)
{
    const auto offsets = FindNuclideTextOffsets(kSample / "TamrixW" / "col2w.if1", kSample / "TamrixW" / "pointerw.if1", z, n);
    EXPECT_TRUE(offsets && *offsets);
    if (!offsets || !*offsets)
        return {};
    auto record = ReadNuclideTextRecord(kSample / "TamrixW" / "atomesw.if1", (*offsets)->ground);
    EXPECT_TRUE(record);
    return record ? *record : NuclideTextRecord{};
}

// Whether `text` was written with its top-left corner at `at`.
bool DrawnAt(const RecordingCanvas& canvas, std::string_view text, Point at)
{
    for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Kind::TextOut))
        if (op.text == text && op.points.front() == at)
            return true;
    return false;
}

TEST(NaturalDecayTexts, RegionalCellLinesAndValueLine)
{
    for (const NaturalNuclide& u : kNuclides) {
        SCOPED_TRACE(u.name);
        const NuclideTextRecord r = GroundRecord(u.z, u.n);
        ASSERT_EQ(r.Field(16), u.field16);
        const RegionalDecayLines lines = RegionalDecayModeLines(r.Field(16));
        EXPECT_EQ(lines.first, u.cellFirst);
        EXPECT_EQ(lines.second, u.cellSecond);
        EXPECT_EQ(RegionalValueLine(0, [&](int k) { return r.Field(k); }), u.valueLine);

        // The chart itself writes them: a large cell's decay lines, a medium cell's value.
        for (const int cellWidth : {200, 100}) {
            ViewState view(kSample);
            view.m_nChartKind = kRegionalChart;
            view.m_pNuclide = NuclideId{u.z, u.n};
            view.m_nCellWidth = cellWidth;
            view.m_nCellHeight = cellWidth;
            view.m_bLegend = false;
            RecordingCanvas canvas(Size{1000, 740});
            RecordingDesktop desktop;
            DrawRegionalChart(canvas, view, desktop);
            if (cellWidth > 170) {
                EXPECT_NE(canvas.FindText(u.cellFirst), nullptr) << cellWidth;
                if (*u.cellSecond != '\0') {
                    EXPECT_NE(canvas.FindText(u.cellSecond), nullptr) << cellWidth;
                }
            } else {
                EXPECT_NE(canvas.FindText(u.valueLine), nullptr) << cellWidth;
            }
        }
    }
}

TEST(NaturalDecayTexts, EducationalMainAndSecondaryLines)
{
    for (const NaturalNuclide& u : kNuclides) {
        for (const bool english : {true, false}) {
            SCOPED_TRACE(std::string(u.name) + (english ? " en" : " fr"));
            const std::vector<std::string> lines = EducationalDataLines(GroundRecord(u.z, u.n), u.z, u.n, english);
            ASSERT_EQ(lines.size(), u.secondaryMode != nullptr ? 8u : 7u);
            EXPECT_EQ(lines[6], u.mainLine);
            if (u.secondaryMode != nullptr) {
                EXPECT_EQ(lines[7], std::string(english ? "Secondary decay mode : " : "D\xE9" "croissance secondaire : ") +
                                        u.secondaryMode);
            }
        }
    }
}

TEST(NaturalDecayTexts, ScientificAbundanceRowAndDecayRowBelowIt)
{
    constexpr Size kClient{1200, 960};
    const int W = kClient.width;
    const int H = kClient.height;
    const int h = H / 36;
    const int x0 = W / 50;
    for (const NaturalNuclide& u : kNuclides) {
        for (const bool english : {true, false}) {
            SCOPED_TRACE(std::string(u.name) + (english ? " en" : " fr"));
            ViewState view(kSample);
            view.m_pNuclide = NuclideId{u.z, u.n};
            view.m_bEnglish = english;
            RecordingCanvas canvas(kClient);
            ASSERT_TRUE(DrawScientificPage(canvas, view));
            const char* label = english ? "Decay Mode(s) :   " : "D\xE9" "croissance : ";
            const char* massLabel = english ? "Mass Excess :  " : "Exc\xE8s de masse :  ";
            // Row 1 of the ground state's block holds the mass excess; row 4 is three rows lower.
            const CanvasOp* mass = canvas.FindText(massLabel);
            ASSERT_NE(mass, nullptr);
            const int row4 = mass->points.front().y + 3 * h;
            EXPECT_TRUE(DrawnAt(canvas, u.abundanceRow, Point{x0, row4}));
            EXPECT_TRUE(DrawnAt(canvas, label, Point{x0, row4 + h}));
            EXPECT_TRUE(DrawnAt(canvas, u.decayRow,
                                Point{x0 + static_cast<int>(std::string_view(label).size()) * (W / 120), row4 + h}));
        }
    }
}

}  // namespace
}  // namespace vtr
