// The theoretical-mass base on the view state: the comparison table, the deviation scale, the
// driplines, the shape contour and the table of one nuclide's masses in every theory.
#include "control/TheoryCommands.h"

#include "control/MenuTables.h"
#include "tests/control/InputFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vtr {
namespace {

using testing::InputFixture;

// Four theories; iron-56 (Z 26, N 30) has masses in every one but theory 3; cobalt-56 has
// none in theory 2. Records of A 55, 56 and 57.
TheoryTable FourTheories()
{
    // Masses are stored as a tenth of the keV figure shown later: -6060 comes back as -60600. A
    // stored 0 means the theory gives no mass. The records must stay in ascending order of A,
    // because the scan for one nuclide gives up at the first larger A.
    TheoryTable t;
    t.theories = {{"Alpha", "Zeta, A.", "First model"},
                  {"beta", "alpha, b.", "Second"},
                  {"Gamma", "Beta, C.", "Third"},
                  {"Delta", "", "Fourth"}};
    t.records = {{25, 30, {-5770, -5760, -5780, -5700}},
                 {26, 30, {-6060, -6000, -6060, 0}},
                 {27, 29, {-5650, -5650, 0, -5600}},
                 {27, 30, {-5950, -1234, -5900, -5900}}};
    return t;
}

// Both files are needed: the first holds the theory names, the second the masses. The index of a
// name in `theories` is also the index of its mass in each record. An ASSERT that fails here ends
// this helper but not the test that called it.
void WriteBase(const std::filesystem::path& folder, const TheoryTable& table)
{
    std::filesystem::create_directories(folder / "KelbrinW");
    ASSERT_TRUE(WriteTheoryFile(folder / kTheoryFilePath, table));
    ASSERT_TRUE(WriteTheoryFat(folder / kTheoryFatFilePath, table));
}

// Each value tells where it came from: 2199 is theory 2, row 199. The second table holds the same
// number negated, so a swapped table, row or column shows up in the checks.
void WriteDrip(const std::filesystem::path& folder)
{
    DripTables d;
    for (int row = 0; row < kDripRows; ++row)
        for (int t = 0; t < kDripTheories; ++t) {
            SetDripValue(d.first, row, t, 1000 * t + row);
            SetDripValue(d.second, row, t, -(1000 * t + row));
        }
    std::filesystem::create_directories(folder / "KelbrinW");
    ASSERT_TRUE(WriteDripFile(folder / kDripFilePath, d));
}

// Searches by both numbers, so the tests do not depend on where a nuclide is placed in the table.
// The result points into the state's own cells, so look it up again after another load; null means
// that no cell has this Z and N.
const TheoryDeviationEntry* Cell(const ViewState& s, int z, int n)
{
    for (const TheoryDeviationEntry& e : s.m_cells)
        if (e.z == z && e.n == n)
            return &e;
    return nullptr;
}

// The names repeat those of FourTheories in the same order. Both indexes must be 0 to 3, as
// nothing checks them here.
TheoryPair Pair(int first, int second)
{
    static const char* names[] = {"Alpha", "beta", "Gamma", "Delta"};
    return {first, second, names[first], names[second]};
}

// Each scale doubles the edges of the one before, so scale n is scale 1 times 2^(n-1). Eight edges
// make nine classes.
TEST(TheoryCommands, DeviationEdgesAndClassesOfEachScale)
{
    ASSERT_TRUE(DeviationEdges(1));
    EXPECT_EQ(*DeviationEdges(1), (std::array<std::int32_t, 8>{-80, -40, -20, -10, 10, 20, 40, 80}));
    // Scale 4 multiplies by 8: the outer edge 80 becomes 640 and the inner edge 10 becomes 80.
    EXPECT_EQ(*DeviationEdges(4), (std::array<std::int32_t, 8>{-640, -320, -160, -80, 80, 160, 320, 640}));
    EXPECT_FALSE(DeviationEdges(0));
    EXPECT_FALSE(DeviationEdges(7));
    // The factor is 32 here, so the edges are -2560, -1280, -640, -320, 320, 640, 1280 and 2560.
    const auto six = *DeviationEdges(6);
    const struct {
        std::int64_t deviation;
        int bin;
    } cases[] = {{-2560, 1}, {-2559, 2}, {-1, 5}, {0, 5}, {320, 5}, {321, 6}, {2560, 8}, {2561, 9}, {-99999, 1}};
    // The class is 1 plus the number of edges strictly below the deviation, so an edge belongs to
    // the class under it. For 320 four edges are lower, which gives 5; for 321 there are five,
    // which gives 6.
    for (const auto& c : cases)
        EXPECT_EQ(DeviationBin(c.deviation, six), c.bin) << c.deviation;
}

TEST(TheoryCommands, TheBaseLoadsThePairInEitherOrder)
{
    InputFixture folder;
    WriteBase(folder.Folder(), FourTheories());
    const struct {
        int first, second;
        std::int32_t fe1, fe2;
    } cases[] = {{0, 2, -60600, -60600}, {2, 0, -60600, -60600}, {1, 0, -60000, -60600}, {1, 1, -60000, -60000}};
    // The pair 1, 0 has two different iron masses, -60000 and -60600, so it shows that mass1
    // follows the first index and mass2 the second. The pair 1, 1 shows that a theory may be
    // compared with itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
        // A new state for each pair, so that cells, scale or legend left by the last one cannot
        // satisfy the checks.
        auto s = folder.NewState();
        const TheoryPair pair = Pair(c.first, c.second);
        const TheoryOutcome out = ApplyTheoreticalBase(*s, &pair);
        EXPECT_FALSE(out.message);
        EXPECT_EQ(s->m_nBase, kTheoreticalBase);
        EXPECT_EQ(s->m_nTheory1, c.first);
        EXPECT_EQ(s->m_nTheory2, c.second);
        EXPECT_EQ(s->m_strTheory2, pair.secondName);
        // The table's size is a constant and does not follow the number of records in the base,
        // which is four here.
        ASSERT_EQ(s->m_cells.size(), static_cast<std::size_t>(kTheoryCells));
        const TheoryDeviationEntry* fe = Cell(*s, 26, 30);
        ASSERT_NE(fe, nullptr);
        EXPECT_EQ(fe->mass1, c.fe1);
        EXPECT_EQ(fe->mass2, c.fe2);
        // The scale starts at 4 with the deviation colours and its legend.
        EXPECT_EQ(s->m_nScale, 4);
        EXPECT_EQ(s->m_nDevEdges, *DeviationEdges(4));
        EXPECT_EQ(s->m_pColourMap, ColourTableId::Deviation);
        EXPECT_EQ(s->m_pLegend.legend, LegendId::Deviation4);
        ASSERT_TRUE(out.command.menuAndToolBar);
        EXPECT_EQ(out.command.menuAndToolBar->menu, kMenuGlobalTheoryEn);
        EXPECT_EQ(out.command.menuAndToolBar->toolbar, kToolBarGlobalTheory);
        EXPECT_TRUE(out.command.invalidate);
    }
}

// The deviation is the first mass minus the second, so a theory set against itself gives 0 for
// each nuclide it has a mass for, and 0 falls in class 5.
TEST(TheoryCommands, EqualTheoriesPutEveryDrawnNuclideInTheMiddleClass)
{
    InputFixture folder;
    WriteBase(folder.Folder(), FourTheories());
    auto s = folder.NewState();
    const TheoryPair same = Pair(2, 2);
    ApplyTheoreticalBase(*s, &same);
    EXPECT_EQ(s->LookUpNuclideClass({26, 30}), (NuclideClassLookup{NuclideClassStatus::Found, 5}));
    EXPECT_EQ(s->LookUpNuclideClass({27, 30}), (NuclideClassLookup{NuclideClassStatus::Found, 5}));
    // No mass in one of the two theories: not drawn.
    EXPECT_FALSE(s->LookUpNuclideClass({27, 29}).Found());

    const TheoryPair pair = Pair(0, 1);  // iron: -60600 - -60000 = -600 keV
    ApplyTheoryChange(*s, &pair);
    EXPECT_EQ(s->LookUpNuclideClass({26, 30}).colourClass, 2);  // -640 < -600 <= -320
    // The lowest edge of scale 1 is -80, far above -600, so the same pair moves from class 2 to
    // class 1 without being chosen again.
    ApplyDeviationScale(*s, 1);
    EXPECT_EQ(s->LookUpNuclideClass({26, 30}).colourClass, 1);
    EXPECT_EQ(s->m_pLegend.legend, LegendId::Deviation1);
}

TEST(TheoryCommands, AMissingOrDamagedTableIsReportedAndTheBaseDoesNotSwitch)
{
    InputFixture folder;
    auto s = folder.NewState();
    s->m_bEnglish = false;
    // A planted entry, so that the check below can tell a table emptied by the failed load from
    // one that was never filled.
    s->m_cells[0] = TheoryDeviationEntry{30, 26, 1, 2};
    const TheoryPair pair = Pair(0, 3);
    TheoryOutcome out = ApplyTheoreticalBase(*s, &pair);
    EXPECT_EQ(s->m_nBase, kEvaluatedBase);
    EXPECT_EQ(Cell(*s, 26, 30), nullptr);  // stale entries gone
    ASSERT_TRUE(out.message);
    EXPECT_NE(out.message->text.find("Theo.bin : le fichier est absent."), std::string::npos) << out.message->text;
    EXPECT_FALSE(out.command.menuAndToolBar);

    // A Theofat.bin cut short names that file, in English.
    WriteBase(folder.Folder(), FourTheories());
    // Six bytes are too few for the masses, while the file of names stays whole. The message must
    // therefore name the second file, not the first.
    std::filesystem::resize_file(folder.Folder() / kTheoryFatFilePath, 6);
    s->m_bEnglish = true;
    out = ApplyTheoreticalBase(*s, &pair);
    EXPECT_EQ(s->m_nBase, kEvaluatedBase);
    ASSERT_TRUE(out.message);
    EXPECT_NE(out.message->text.find("Theofat.bin: the file is damaged ("), std::string::npos) << out.message->text;

    // During the replay a failed load leaves the evaluated base.
    s->m_nBase = kTheoreticalBase;
    // The base was set to theoretical just above so that the fall back can be seen; with the
    // evaluated base already in place the check would prove nothing.
    s->m_bRestoring = true;
    ApplyTheoreticalBase(*s, &pair);
    EXPECT_EQ(s->m_nBase, kEvaluatedBase);
}

TEST(TheoryCommands, TheoryIndexesAreCheckedAgainstTheFile)
{
    InputFixture folder;
    WriteBase(folder.Folder(), FourTheories());
    // Four theories have the indexes 0 to 3, so 4 is the first one refused. Either index of the
    // pair can cause the refusal: here it is the second, on the next line the first.
    EXPECT_FALSE(LoadTheoryCells(folder.Folder(), 0, 4));
    EXPECT_FALSE(LoadTheoryCells(folder.Folder(), -1, 0));
    EXPECT_TRUE(LoadTheoryCells(folder.Folder(), 3, 0));
}

TEST(TheoryCommands, AtMostTenThousandNuclidesAreRead)
{
    InputFixture folder;
    TheoryTable t;
    t.theories = {{"One", "", ""}};
    // Fills the table in ascending A, five records past the limit. Mass number A gives A + 1
    // records, so 9869 exist after A 139 and the loop ends inside A 140. The bounds of 256 guard
    // the casts to one byte and are not reached. The mass is A itself, which is never 0.
    for (int a = 1; t.records.size() < 10005; ++a)
        for (int z = 0; z <= a && z < 256 && a - z < 256 && t.records.size() < 10005; ++z)
            t.records.push_back({static_cast<std::uint8_t>(z), static_cast<std::uint8_t>(a - z), {a}});
    WriteBase(folder.Folder(), t);
    auto cells = LoadTheoryCells(folder.Folder(), 0, 0);
    ASSERT_TRUE(cells) << cells.error().Message();
    ASSERT_EQ(cells->size(), 10000u);
    // The last cell must be the 10000th record, so the surplus is dropped from the end. That
    // record is number 130 within A 140, counting from 0: Z 130, N 10.
    EXPECT_EQ(cells->back().z, t.records[9999].z);
    EXPECT_EQ(cells->back().n, t.records[9999].n);
}

TEST(TheoryCommands, TheBaseCommandOpensItsDialogOnceAndCancelKeepsTheBase)
{
    InputFixture folder;
    WriteBase(folder.Folder(), FourTheories());
    auto s = folder.NewState();
    EXPECT_FALSE(TheoreticalBaseAlreadyShown(*s));
    const TheoryPair pair = Pair(0, 3);
    ApplyTheoreticalBase(*s, &pair);
    // Cleared by hand, because the next call has to set it again: asking for a base already on
    // screen opens no dialog but still wants a redraw.
    s->m_bRedraw = false;
    EXPECT_TRUE(TheoreticalBaseAlreadyShown(*s));
    EXPECT_TRUE(s->m_bRedraw);
    s->m_bRestoring = true;
    EXPECT_FALSE(TheoreticalBaseAlreadyShown(*s));  // the replay always asks

    s->m_bRestoring = false;
    s->m_nBase = kEducationalBase;
    // A null pair stands for a cancelled dialog. Outside the replay it leaves whatever base was
    // there; the educational base is used because no failure path sets it.
    ApplyTheoreticalBase(*s, nullptr);
    EXPECT_EQ(s->m_nBase, kEducationalBase);
    s->m_nBase = kTheoreticalBase;
    s->m_bRestoring = true;
    // In the replay a cancel cannot keep the theoretical base, so the state falls back to the
    // evaluated one, as it does after a failed load.
    ApplyTheoreticalBase(*s, nullptr);
    EXPECT_EQ(s->m_nBase, kEvaluatedBase);

    // A scale dialog cancelled changes nothing but asks for a redraw.
    s->m_nScale = 3;
    s->m_bRedraw = false;
    const CommandOutcome none = ApplyDeviationScale(*s, std::nullopt);
    EXPECT_FALSE(none.invalidate);
    EXPECT_TRUE(s->m_bRedraw);
    EXPECT_EQ(s->m_nScale, 3);
    EXPECT_EQ(ScaleForDialog(*s), 3);
    // Scale 0 has no edges, so the dialog opens on 1 instead of on a scale that does not exist.
    s->m_nScale = 0;
    EXPECT_EQ(ScaleForDialog(*s), 1);
}

TEST(TheoryCommands, InitialPairKeepsWhatTheUserLeft)
{
    // Without a usable request the pair is the first theory and the fourth, or the last one if
    // there are fewer: a count of 2 gives 0 and 1. One bad index drops the whole request, so 7 and
    // 1 out of 5 give 0 and 3, not 0 and 1. No theories, no pair.
    const struct {
        std::optional<TheoryPairSelection> requested;
        int count;
        std::optional<std::pair<int, int>> expected;
    } cases[] = {
        {std::nullopt, 5, std::pair{0, 3}},
        {TheoryPairSelection{2, 4}, 5, std::pair{2, 4}},
        {TheoryPairSelection{0, 4}, 5, std::pair{0, 4}},
        {TheoryPairSelection{7, 1}, 5, std::pair{0, 3}},
        {std::nullopt, 2, std::pair{0, 1}},
        {std::nullopt, 1, std::pair{0, 0}},
        {std::nullopt, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = InitialTheoryPair(c.requested, c.count);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->first, c.expected->first);
            EXPECT_EQ(got->second, c.expected->second);
        }
    }
}

TEST(TheoryCommands, DriplinesTakeTheTheorysColumnAndNeedTheirFile)
{
    InputFixture folder;
    auto s = folder.NewState();
    // The index, the number of theories in the file, and the name that becomes the caption.
    TheoryPick pick{2, 4, "Gamma"};

    // No Drip.bin: reported, not turned on.
    TheoryOutcome out = ApplyDriplines(*s, &pick);
    EXPECT_FALSE(s->m_bShowDriplines);
    ASSERT_TRUE(out.message);
    EXPECT_NE(out.message->text.find("driplines"), std::string::npos);

    WriteDrip(folder.Folder());
    out = ApplyDriplines(*s, &pick);
    EXPECT_FALSE(out.message);
    EXPECT_TRUE(s->m_bShowDriplines);
    EXPECT_EQ(s->m_strDripCaption, "Gamma");
    // Column 2, row 0: 1000 * 2 + 0 from the first table and its negative from the second.
    EXPECT_EQ(s->m_dripPoints[0], (std::array<std::int32_t, 2>{2000, -2000}));
    EXPECT_EQ(s->m_dripPoints[199], (std::array<std::int32_t, 2>{2199, -2199}));

    // A theory beyond the file's theories or the 30 columns is refused; the pairs stay.
    for (const TheoryPick& bad : {TheoryPick{4, 4, "x"}, TheoryPick{30, 40, "y"}}) {
        // The index 4 equals the count of 4, so it is one too far. The index 30 is within its
        // count of 40 but has no column in the table. Both must be refused before anything in the
        // state changes.
        out = ApplyDriplines(*s, &bad);
        EXPECT_TRUE(out.message);
        EXPECT_EQ(s->m_strDripCaption, "Gamma");
        EXPECT_EQ(s->m_dripPoints[0][0], 2000);
    }

    // On: 281 turns them off without a dialog; not during the replay.
    CommandOutcome off;
    // True means that the command is finished. False means that nothing was switched off and the
    // dialog has to follow, which is why the second call returns false.
    EXPECT_TRUE(SwitchDriplinesOff(*s, off));
    EXPECT_FALSE(s->m_bShowDriplines);
    EXPECT_FALSE(SwitchDriplinesOff(*s, off));
    s->m_bShowDriplines = true;
    s->m_bRestoring = true;
    EXPECT_FALSE(SwitchDriplinesOff(*s, off));
    // The flag restored from the last session has no points behind it yet, so a cancel during the
    // replay has to clear it.
    ApplyDriplines(*s, nullptr);  // cancelled at start
    EXPECT_FALSE(s->m_bShowDriplines);
}

TEST(TheoryCommands, ShapeSwitchesAndTakesTheContourNumber)
{
    InputFixture folder;
    auto s = folder.NewState();
    CommandOutcome off;
    EXPECT_FALSE(SwitchShapeOff(*s, off));
    const TheoryPick pick{4, 14, "FRDM95"};
    // The contour number is the index of the pick. No data file is written in this test, so unlike
    // the driplines the shape does not depend on one being there.
    ApplyShape(*s, &pick);
    EXPECT_TRUE(s->m_bShowShape);
    EXPECT_EQ(s->m_nContour, 4);
    // A cancelled dialog outside the replay leaves the shape as it was, still shown.
    ApplyShape(*s, nullptr);
    EXPECT_TRUE(s->m_bShowShape);
    EXPECT_TRUE(SwitchShapeOff(*s, off));
    EXPECT_FALSE(s->m_bShowShape);
}

std::vector<std::string> Names(const std::vector<TheoryDataRow>& rows)
{
    std::vector<std::string> names;
    for (const TheoryDataRow& r : rows)
        names.push_back(r.name);
    return names;
}

TEST(TheoryCommands, OneNuclidesMassesInEveryTheory)
{
    InputFixture folder;
    // With no base in the folder there are not even names, so the list is empty rather than four
    // rows without masses.
    EXPECT_TRUE(LoadTheoryDataRows(folder.Folder(), {26, 30}).empty());
    WriteBase(folder.Folder(), FourTheories());

    std::vector<TheoryDataRow> rows = LoadTheoryDataRows(folder.Folder(), {27, 30});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(TheoryMassText(rows[1], true), "-12340");
    rows = LoadTheoryDataRows(folder.Folder(), {26, 30});
    EXPECT_EQ(TheoryMassText(rows[0], true), "-60600");
    // Delta stores 0 for iron-56. The record exists, so the row says so in words and sorts as 0; a
    // nuclide without any record gives an empty text instead, as checked further down.
    EXPECT_EQ(TheoryMassText(rows[3], true), "No Mass");
    EXPECT_EQ(TheoryMassText(rows[3], false), "Pas de masse");
    EXPECT_EQ(TheoryMassSortValue(rows[3]), 0);

    // No record (the scan meets a larger A, or the end of the file): names, no masses.
    for (const NuclideId absent : {NuclideId{26, 29}, NuclideId{28, 30}, NuclideId{90, 150}}) {
        // A 55 stops at the first record of A 56; A 58 and A 240 run to the end of the file.
        rows = LoadTheoryDataRows(folder.Folder(), absent);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[2].name, "Gamma");
        EXPECT_EQ(TheoryMassText(rows[0], true), "");
    }
    // A damaged Theofat.bin: names only.
    std::ofstream(folder.Folder() / kTheoryFatFilePath, std::ios::binary) << std::string(8, '\x7f');
    rows = LoadTheoryDataRows(folder.Folder(), {26, 30});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[0].mass);
    EXPECT_EQ(TheoryDataCaption("56Fe", true), "Theoretical data for 56Fe");
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the next letter is an "e".
    EXPECT_EQ(TheoryDataCaption("56Fe", false), "Donn\xE9" "es th\xE9oriques pour 56Fe");
}

TEST(TheoryCommands, HeaderClicksSortAscendingThenDescending)
{
    InputFixture folder;
    WriteBase(folder.Folder(), FourTheories());
    std::vector<TheoryDataRow> rows = LoadTheoryDataRows(folder.Folder(), {26, 30});
    // Remembers the last click, so the same object must serve all the clicks on one list. Its
    // state is the column plus 1, negative when descending: column 2 gives 3, then -3.
    TheoryDataSort sort;
    // Masses: Alpha -60600, beta -60000, Gamma -60600, Delta none (0).
    sort.Click(2, rows);
    EXPECT_EQ(sort.State(), 3);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Alpha", "Gamma", "beta", "Delta"}));
    sort.Click(2, rows);
    EXPECT_EQ(sort.State(), -3);
    // Descending is the exact reverse of ascending, ties included: Alpha and Gamma, both at
    // -60600, change places. The next ascending sort keeps them in that new order.
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Delta", "beta", "Gamma", "Alpha"}));
    sort.Click(2, rows);
    EXPECT_EQ(sort.State(), 3);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Gamma", "Alpha", "beta", "Delta"}));  // ties keep their order
    // Names after masses: ascending, upper case first.
    sort.Click(0, rows);
    EXPECT_EQ(sort.State(), 1);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Alpha", "Delta", "Gamma", "beta"}));
    // Authors: "", "Beta, C.", "Zeta, A.", "alpha, b.".
    sort.Click(1, rows);
    // Names and authors compare byte by byte, so an empty author comes first and "alpha, b." comes
    // after "Zeta, A.".
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Delta", "Gamma", "Alpha", "beta"}));
    sort.Click(1, rows);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"beta", "Alpha", "Gamma", "Delta"}));
    // Each row keeps its theory, whatever the order.
    for (const TheoryDataRow& r : rows)
        EXPECT_EQ(r.name, FourTheories().theories[static_cast<std::size_t>(r.theory)].name);
}

}  // namespace
}  // namespace vtr
