// The information page drawn on the recording canvas over a small program folder: where the
// state blocks stand with and without isomers, the dispatch by base, a nuclide not found.
#include "infopage/InformationPage.h"

#include "infopage/EducationalPage.h"
#include "platform/core/RecordingCanvas.h"
#include "tests/regional/RegionalFixture.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <optional>

namespace vtr {
namespace {

using fixtures::MakeTextRecord;
using fixtures::RegionalProgramFolder;
using fixtures::RegionalStateRow;

constexpr Size kClient{1000, 740};

// The text is taken by value, so one record can serve several rows. The decay class is the same
// for each row, so no test here can depend on it.
RegionalStateRow State(int z, int n, int state, NuclideTextRecord text)
{
    return RegionalStateRow{fixtures::NuclideRow{z, n, state, fixtures::DecayClass(8)}, std::move(text)};
}

// Oxygen-16 without isomers, fluorine-18 with both, neon-19 with a first isomer only, and
// sodium-22 with a second isomer only.
std::vector<RegionalStateRow> PageRows()
{
    // Each pair is a field number and its text. Fields that are not listed read as empty.
    const NuclideTextRecord ground = MakeTextRecord({{2, "-4737"}, {3, "0"}, {6, "STABLE"}, {9, "0+"}, {16, "Abundance=99.76"}});
    const NuclideTextRecord isomer = MakeTextRecord({{4, "1121"}, {5, "1"}, {6, "162"}, {7, "ns"}, {9, "5+"}, {16, "IT=100"}});
    // The third argument is the state: 0 for the ground state, 1 and 2 for the isomers. All ground
    // states share one text and all isomers another, so the tests tell the blocks apart by their
    // headings.
    return {State(8, 8, 0, ground),  State(9, 9, 0, ground),  State(9, 9, 1, isomer), State(9, 9, 2, isomer),
            State(10, 9, 0, ground), State(10, 9, 1, isomer), State(11, 11, 0, ground), State(11, 11, 2, isomer)};
}

// An absent heading gives nullopt, so a single comparison checks both whether a block was drawn
// and where. The y is that of the text's first point.
std::optional<int> HeadingY(const RecordingCanvas& canvas, std::string_view heading)
{
    const CanvasOp* op = canvas.FindText(heading);
    if (op == nullptr)
        return std::nullopt;
    return op->points.front().y;
}

TEST(InformationPage, StateBlocksStandWhereTheirIsomersLeaveThem)
{
    RegionalProgramFolder folder(PageRows());
    const int H = kClient.height;
    const int h = H / 36;
    // The divisions are whole-number ones and must be done in this order. For H = 740, h is 20,
    // top is 61 + 6 = 67 and block is 30 + 80 = 110, so the three places are at 67, 217 and 367.
    const int top = H / 12 + (H / 36) / 3;
    const int block = H / 24 + 4 * h;  // a block's height before the 2h gap to the next one
    // The top place belongs to the second isomer and stays empty without one; nothing moves up
    // into it. The ground state takes the middle place unless a first isomer stands there, and
    // then goes to the bottom one.
    const struct {
        const char* what;
        int z, n;
        std::optional<int> second, first, ground;
    } cases[] = {
        {"no isomer", 8, 8, std::nullopt, std::nullopt, top + block + 2 * h},
        {"both isomers", 9, 9, top, top + block + 2 * h, top + 2 * (block + 2 * h)},
        {"first isomer only", 10, 9, std::nullopt, top + block + 2 * h, top + 2 * (block + 2 * h)},
        {"second isomer only", 11, 11, top, std::nullopt, top + block + 2 * h},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own view, since drawing can change the view's chart kind.
        auto view = folder.MakeView(c.z, c.n, 48);
        view->m_nChartKind = kInformationPage;
        RecordingCanvas canvas(kClient);
        const InformationPageResult result = DrawNuclideInfo(canvas, *view);
        EXPECT_TRUE(result.copyBack);
        EXPECT_FALSE(result.leftPage);
        EXPECT_EQ(HeadingY(canvas, "SECOND ISOMERIC STATE"), c.second);
        EXPECT_EQ(HeadingY(canvas, "FIRST ISOMERIC STATE"), c.first);
        EXPECT_EQ(HeadingY(canvas, "GROUND STATE"), c.ground);
        EXPECT_EQ(view->m_nChartKind, kInformationPage);
    }
}

TEST(InformationPage, FrenchHeadingsAndTitle)
{
    RegionalProgramFolder folder(PageRows());
    auto view = folder.MakeView(9, 9, 48);
    view->m_bEnglish = false;
    RecordingCanvas canvas(kClient);
    DrawNuclideInfo(canvas, *view);
    // The literal is split because a hex escape takes in every hex digit after it, and the "e" of
    // "es" would become part of the character. Later French texts are split before "c" for the
    // same reason.
    EXPECT_NE(canvas.FindText("Donn\xE9" "es de TAMRIX pour 18F"), nullptr);
    EXPECT_NE(canvas.FindText("\xC9TAT FONDAMENTAL"), nullptr);
    EXPECT_NE(canvas.FindText("PREMIER ISOM\xC8RE"), nullptr);
    EXPECT_NE(canvas.FindText("SECOND ISOM\xC8RE"), nullptr);
}

// Two bases draw the page and stay on it. The other two only name a dialog for the caller to open,
// put the view back on the regional chart and ask for no copy, since nothing was drawn.
TEST(InformationPage, DispatchByBase)
{
    RegionalProgramFolder folder(PageRows());
    const struct {
        int base;
        InformationPageResult::Dialog dialog;
        bool leaves;
    } cases[] = {
        {kEvaluatedBase, InformationPageResult::Dialog::None, false},
        {kEducationalBase, InformationPageResult::Dialog::None, false},
        {kTheoreticalBase, InformationPageResult::Dialog::TheoreticalData, true},
        {kPersonalBase, InformationPageResult::Dialog::PersonalBaseValues, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        auto view = folder.MakeView(8, 8, 48);
        view->m_nChartKind = kInformationPage;
        view->m_nBase = c.base;
        RecordingCanvas canvas(kClient);
        const InformationPageResult result = DrawNuclideInfo(canvas, *view);
        EXPECT_EQ(result.dialog, c.dialog);
        EXPECT_EQ(result.leftPage, c.leaves);
        EXPECT_EQ(result.copyBack, !c.leaves);
        EXPECT_EQ(view->m_nChartKind, c.leaves ? kRegionalChart : kInformationPage);
        // The dialogs' bases draw nothing: nothing is asked of a nuclide file.
        if (c.leaves) {
            EXPECT_TRUE(canvas.Ops().empty());
        }
    }
}

// Leaving works as for the dialog bases, chart kind included, but no dialog is named. Both drawing
// bases are tried, because each must find the nuclide before it draws.
TEST(InformationPage, ANuclideNotInTheTableLeavesThePage)
{
    RegionalProgramFolder folder(PageRows());
    for (int base : {kEvaluatedBase, kEducationalBase}) {
        auto view = folder.MakeView(30, 30, 48);  // zinc-60 is not in the table
        view->m_nChartKind = kInformationPage;
        view->m_nBase = base;
        RecordingCanvas canvas(kClient);
        const InformationPageResult result = DrawNuclideInfo(canvas, *view);
        EXPECT_FALSE(result.copyBack) << base;
        EXPECT_TRUE(result.leftPage) << base;
        EXPECT_EQ(result.dialog, InformationPageResult::Dialog::None) << base;
        EXPECT_EQ(view->m_nChartKind, kRegionalChart) << base;
        EXPECT_TRUE(canvas.Ops().empty()) << base;
    }
    // No current nuclide, or no nuclide table at all: the same.
    auto view = folder.MakeView(8, 8, 48);
    // The view keeps its table here and lacks only the current nuclide, which separates this case
    // from the next one.
    view->m_pNuclide.reset();
    RecordingCanvas canvas(kClient);
    EXPECT_TRUE(DrawNuclideInfo(canvas, *view).leftPage);
    // The file goes before the second view is made, so that view starts from a folder with no
    // nuclide table.
    std::filesystem::remove(folder.File("TamrixW/col2w.if1"));
    auto orphan = folder.MakeView(8, 8, 48);
    EXPECT_TRUE(DrawNuclideInfo(canvas, *orphan).leftPage);
}

// The nuclide table is still there, so the nuclide is found and the page counts as drawn. Only the
// texts are missing, and "Unknown" appears on the page.
TEST(InformationPage, WithoutItsTextFilesThePageShowsTheGroundStateEmpty)
{
    RegionalProgramFolder folder(PageRows());
    std::filesystem::remove(folder.File("TamrixW/pointerw.if1"));
    std::filesystem::remove(folder.File("TamrixW/atomesw.if1"));
    // Fluorine-18 has both isomers in the fixture, so a missing isomer block can come only from
    // the removed files.
    auto view = folder.MakeView(9, 9, 48);
    RecordingCanvas canvas(kClient);
    const InformationPageResult result = DrawNuclideInfo(canvas, *view);
    EXPECT_TRUE(result.copyBack);
    EXPECT_NE(canvas.FindText("GROUND STATE"), nullptr);
    EXPECT_EQ(canvas.FindText("FIRST ISOMERIC STATE"), nullptr);  // no offsets: no isomer block
    EXPECT_NE(canvas.FindText("Unknown"), nullptr);
}

TEST(InformationPage, LabelsAndPersonalKeys)
{
    RegionalProgramFolder folder(PageRows());
    auto view = folder.MakeView(8, 8, 48);
    // The mass number is Z + N, here 10 + 10, written directly before the symbol.
    EXPECT_EQ(NuclideLabel(*view, 10, 10), "20Ne");
    EXPECT_EQ(NuclideLabel(*view, 1, 0), "1H");
    // The key has a blank and an upper-case symbol, the form that stands between "$(" and ")" in a
    // personal file's entry header.
    EXPECT_EQ(PersonalBaseKey(*view, 10, 10), "20 NE");
    EXPECT_EQ(PersonalBaseKey(*view, 1, 0), "1 H");
    // Z outside the symbol table (the fixture's ends with neon) names no element.
    EXPECT_EQ(NuclideLabel(*view, 11, 11), "22");
    // Far above and below the symbol table only the sum is left: 500 + 10 = 510 and -3 + 10 = 7.
    EXPECT_EQ(NuclideLabel(*view, 500, 10), "510");
    EXPECT_EQ(NuclideLabel(*view, -3, 10), "7");
}

TEST(EducationalPage, DataLinesInBothLanguages)
{
    // Fields 6 and 7 make the time and its unit, 9 the spin, 13 the year of discovery, 16 the
    // decay modes separated by "/", and 17 and 18 the mass and its uncertainty.
    const NuclideTextRecord u238 = MakeTextRecord({{6, "4.463"}, {7, "Gy"}, {9, "0+"}, {13, "1896"},
                                                   {16, "Abundance=99.2742,\xED=100/SF=5.44e-5/2\xE5\xE3=2.2e-10"},
                                                   {17, "238.0507870"}, {18, "16"}});
    // The line order matters, because later checks pick lines by index: 4 is the mass, 5 the
    // discovery, 6 the main decay. A main mode that begins with the abundance is shown without a
    // label, and the third mode is not shown at all.
    EXPECT_EQ(EducationalDataLines(u238, 92, 146, true),
              (std::vector<std::string>{"Number of protons : 92", "Number of neutrons : 146",
                                        "Radioactivity time : 4.463 Gy", "Spin / Parity : 0+",
                                        "Atomic mass : 238.0507870 (16)", "Year of Discovery : 1896",
                                        "Abundance=99.2742,\xED=100%", "Secondary decay mode : SF=5.44e-5%"}));
    // Without field 13 the nuclide is reported as not yet discovered. A mode ending in "?" gets no
    // percent sign, though an empty one does, as the empty record below shows.
    const NuclideTextRecord unseen = MakeTextRecord({{16, "p?"}});
    const std::vector<std::string> fr = EducationalDataLines(unseen, 29, 26, false);
    ASSERT_EQ(fr.size(), 7u);  // one decay mode: no secondary line
    EXPECT_EQ(fr[4], "Masse atomique :  ()");
    EXPECT_EQ(fr[5], "Ce noyau n'a pas encore \xE9t\xE9 d\xE9" "couvert");
    EXPECT_EQ(fr[6], "D\xE9" "croissance Principale : p?");
    // Even a record with no texts yields the main decay line, so index 6 exists here.
    EXPECT_EQ(EducationalDataLines(NuclideTextRecord{}, 1, 0, true)[6], "Main decay mode : %");
    EXPECT_EQ(EducationalDataLines(MakeTextRecord({{13, "1932"}}), 0, 1, true)[5], "Year of Discovery : 1932");
}

}  // namespace
}  // namespace vtr
