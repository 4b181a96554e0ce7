/*
 * Checks what a ViewState holds after construction from a program folder and how it answers
 * lookups afterwards. The folder supplies element names and nuclide classes, while legends and
 * colours work without it. Two inputs steer the view separately: SelectDisplayMode picks the
 * colour table and legend, whereas the class lookups follow m_nDataType, m_nBase and, for the
 * current nuclide, m_pNuclide. Tests therefore write the files first, build the view, set these
 * members directly and compare the results. Throughout, class 0 means a nuclide was found without
 * a class, and -1 means there is no answer.
 */
#include "tests/fixtures/ElementNamesFixture.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace vtr {
namespace {

using fixtures::NuclideRow;
using fixtures::TempDir;

// A program folder holding the element names (neutron to neon) and a small nuclide table.
class ViewStateTest : public testing::Test {
protected:
    // Runs before the test body, so the files exist by the time MakeView reads the folder. The
    // braces zero the classes not set here, which makes them class 0. The row order matters too:
    // the row's position is the record index that complementary colouring uses, and the two Li-8
    // rows have different decay classes so that mixing them up shows.
    void SetUp() override
    {
        fixtures::WriteElementNameFixture(m_dir.path());
        NuclideClasses he4{};
        he4.decay = 8;
        he4.halfLife = 9;
        he4.parity = 1;
        NuclideClasses li8{};
        li8.decay = 2;
        li8.halfLife = 2;
        NuclideClasses li8m{};
        li8m.decay = 4;
        fixtures::WriteNuclideTableFixture(m_dir.path(), std::vector<NuclideRow>{
            {1, 0, 0, {}},      // H-1: no class in any mode
            {2, 2, 0, he4},     // He-4
            {3, 5, 0, li8},     // Li-8 ground state
            {3, 5, 1, li8m},    // Li-8 first isomer
        });
    }

    // Builds a new view from the folder at each call, so changes one test makes to its view do not
    // reach another.
    std::unique_ptr<ViewState> MakeView() const
    {
        return std::make_unique<ViewState>(m_dir.path());
    }

    // Created with the fixture object, before SetUp writes into it, and it outlives the views held
    // in a test body. gtest makes a new fixture for each test, so no files carry over.
    TempDir m_dir;
};

TEST_F(ViewStateTest, FreshViewHasTheStartingDefaults)
{
    const auto view = MakeView();
    const ViewState& v = *view;
    EXPECT_EQ(v.m_strFolder, m_dir.path());
    EXPECT_FALSE(v.m_bRestoring);
    EXPECT_EQ(v.m_nChartKind, 0);
    EXPECT_FALSE(v.m_pNuclide.has_value());
    EXPECT_EQ(v.m_nNuclideClass, -1);
    EXPECT_EQ(v.m_nBase, 0);
    EXPECT_EQ(v.m_nDataType, 0);
    EXPECT_EQ(v.m_pColourMap, ColourTableId::Decay);
    // The flag in a LegendRef is the language, true for English, and agrees with m_bEnglish below.
    EXPECT_EQ(v.m_pLegend, (LegendRef{LegendId::Decay, true}));
    EXPECT_EQ(v.LegendText(0), "DECAY MODES");
    EXPECT_EQ(v.m_nParity, 0);
    EXPECT_TRUE(v.m_bGrid);
    EXPECT_TRUE(v.m_bMagic);
    EXPECT_TRUE(v.m_bDots);
    EXPECT_TRUE(v.m_bLegend);
    EXPECT_TRUE(v.m_bRedraw);
    EXPECT_EQ(v.m_nLegendWidth, 240);
    EXPECT_EQ(v.m_nLegendHeight, 240);
    EXPECT_TRUE(v.m_bEnglish);
    EXPECT_EQ(v.m_nCellWidth, 1);
    EXPECT_EQ(v.m_nCellHeight, 1);
    for (bool visible : v.m_bBinVisible)
        EXPECT_TRUE(visible);
    EXPECT_TRUE(v.m_pCompEntries.empty());
    EXPECT_EQ(v.m_nScale, 0);
    EXPECT_FALSE(v.m_bShowShape);
    EXPECT_FALSE(v.m_bShowDriplines);
    EXPECT_FALSE(v.m_bChainShown);
    EXPECT_EQ(v.m_nGenerations, 0);
    EXPECT_FALSE(v.m_bCapture);
    EXPECT_EQ(v.m_colours.entries, StandardChartColours().entries);

    EXPECT_FALSE(v.m_b3D);
    EXPECT_FALSE(v.m_b3DLoaded);
    EXPECT_EQ(v.m_n3DWidth, 640);
    EXPECT_EQ(v.m_n3DHeight, 480);
    EXPECT_FLOAT_EQ(v.m_f3DSpeed, 10.0f);
    EXPECT_EQ(v.m_nRelief, 0);
    EXPECT_TRUE(v.m_b3DSymbols);
    EXPECT_TRUE(v.m_b3DBoxes);
    EXPECT_TRUE(v.m_b3DReticle);
    EXPECT_FALSE(v.m_bModal);
    EXPECT_EQ(v.m_vEye3D, (Vec3f{32.0f, 122.0f, 36.0f}));
    EXPECT_EQ(v.m_vDir3D, (Vec3f{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(v.m_vRight3D, (Vec3f{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(v.m_vUp3D, (Vec3f{0.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(v.m_fVelocity3D, 0.0f);
    EXPECT_EQ(v.m_ptLastMouse, (MousePoint{0, 0}));
}

TEST_F(ViewStateTest, CameraStartsTurnedAboutTheUpAxis)
{
    const Quatf q = MakeView()->m_qOrient3D;
    EXPECT_FLOAT_EQ(q.x, 0.0f);
    EXPECT_FLOAT_EQ(q.z, 0.0f);
    // A turn by an angle t about the Y axis has y = sin(t/2) and w = cos(t/2), so twice the arc
    // tangent gives the angle back: 0.6283 radians, or 36 degrees. With x and z zero and unit
    // length, no other turn is mixed in.
    EXPECT_NEAR(2.0f * std::atan2(q.y, q.w), 0.62831855f, 1e-6f);
    EXPECT_NEAR(q.y * q.y + q.w * q.w, 1.0f, 1e-6f);
}

// These members had no starting value and were read before anything set them.
TEST_F(ViewStateTest, MembersWithoutADefaultStartAtZero)
{
    const auto view = MakeView();
    EXPECT_EQ(view->m_lastShownNuclide, std::nullopt);  // no regional paint yet
    for (const auto& pair : view->m_dripPoints)
        EXPECT_TRUE(pair[0] == 0 && pair[1] == 0);
    for (int edge : view->m_nDevEdges)
        EXPECT_EQ(edge, 0);
    EXPECT_EQ(view->m_nDisplayed, 0);
    // The size is asserted first, since the loop below would pass without checking anything on an
    // empty table.
    ASSERT_EQ(view->m_cells.size(), 10000u);
    for (const TheoryDeviationEntry& c : view->m_cells)
        ASSERT_TRUE(c.mass1 == 0 && c.mass2 == 0 && c.z == 0 && c.n == 0);
}

TEST_F(ViewStateTest, SelectDisplayModeSetsTableAndLegendInTheViewsLanguage)
{
    struct Row {
        int mode;
        ColourTableId colours;
        LegendId legend;
        const char* english;
        const char* french;
    };
    using C = ColourTableId;
    using L = LegendId;
    // Several modes share the Mass colour table and differ just in their legend, so both have to
    // be compared. Some French texts are split into two literals because a hex escape takes in
    // every hex digit after it: written in one piece, the C of CROISSANCES would become part of
    // \xC9.
    const Row rows[] = {
        {0, C::Decay, L::Decay, "DECAY MODES", "D\xC9" "CROISSANCES"},
        {1, C::HalfLife, L::HalfLife, "HALF LIFE T\xBD", "DEMI VIE T\xBD"},
        {2, C::SpinParity, L::SpinParity, "SPIN and PARITY  J\xF1", "SPIN et PARIT\xC9  J\xF1"},
        {3, C::Spin, L::Spin, "SPIN J", "SPIN J"},
        {4, C::Parity, L::Parity, "PARITY", "PARIT\xC9"},
        {5, C::Mass, L::Precision, "MASS ACCURACY (keV)", "PR\xC9" "CISION sur la MASSE (keV)"},
        {10, C::Mass, L::Extrapolated, "EXTRAPOLATED MASS (keV)", "MASSE EXTRAPOL\xC9" "E (keV)"},
        {11, C::Binding, L::Binding, "BINDING ENERGY per A", "\xC9NERGIE de LIAISON par A"},
        {12, C::Mass, L::Year, "YEAR OF DISCOVERY", "ANN\xC9" "E DE D\xC9" "COUVERTE"},
        {13, C::Mass, L::MassExcess, "MASS EXCESS (keV)", "EXC\xC8S de MASSE (keV)"},
        {14, C::Complementary, L::Complementary, "", ""},
    };
    auto view = MakeView();
    for (bool english : {true, false}) {
        // Set before the mode is selected, because the LegendRef that the selection stores carries
        // the language with it.
        view->m_bEnglish = english;
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "mode " << row.mode << (english ? " EN" : " FR"));
            // Gives mode 0 when the row is mode 1 and mode 1 otherwise, so the table and legend
            // differ beforehand and a selection that did nothing would be noticed.
            view->SelectDisplayMode(1 - (row.mode == 1));  // start from another table
            EXPECT_TRUE(view->SelectDisplayMode(row.mode));
            EXPECT_EQ(view->m_pColourMap, row.colours);
            EXPECT_EQ(view->m_pLegend, (LegendRef{row.legend, english}));
            EXPECT_EQ(view->LegendText(0), english ? row.english : row.french);
            // A caller that changes the mode has to set m_nDataType as well, or the colours and
            // legend would belong to one mode and the nuclide classes to another.
            EXPECT_EQ(view->m_nDataType, 0) << "the display mode is the caller's to set";
        }
    }
}

TEST_F(ViewStateTest, DisplayModesWithoutTablesChangeNothing)
{
    auto view = MakeView();
    // Mode 12 leaves Mass and Year in place, which differ from the starting Decay pair, so a reset
    // to the defaults would also be caught.
    view->SelectDisplayMode(12);
    for (int mode : {6, 7, 8, 9, -1, 15}) {
        EXPECT_FALSE(view->SelectDisplayMode(mode)) << mode;
        EXPECT_EQ(view->m_pColourMap, ColourTableId::Mass);
        EXPECT_EQ(view->m_pLegend.legend, LegendId::Year);
    }
}

TEST_F(ViewStateTest, LegendTextsByBin)
{
    auto view = MakeView();
    view->m_bEnglish = false;
    view->SelectDisplayMode(1);
    // Text 0 is the title and the bins count from 1, so with 9 bins the last text is number 9, and
    // number 10 is empty rather than an error.
    EXPECT_EQ(view->LegendBins(), 9);
    EXPECT_EQ(view->LegendText(5), "1  h \xEE T < 1  j");
    EXPECT_EQ(view->LegendText(9), "Demi-vie inconnue");
    EXPECT_EQ(view->LegendText(10), "");

    view->SelectDisplayMode(4);
    EXPECT_EQ(view->LegendBins(), 3);
    EXPECT_EQ(view->LegendText(3), "Parit\xE9 inconnue");
    EXPECT_EQ(view->LegendText(4), "");
}

TEST_F(ViewStateTest, ClassColourGoesThroughTheCurrentTable)
{
    auto view = MakeView();
    // Decay bin 8 (stable) -> palette 12, black.
    EXPECT_EQ(view->ClassColour(8), std::optional<ColorRef>(0x000000));
    EXPECT_EQ(view->ClassColour(1), std::optional<ColorRef>(0x0098FF));
    // The same class gives another colour once the table changes: bin 1 goes from 0x0098FF under
    // Decay to white under Binding.
    view->SelectDisplayMode(11);
    EXPECT_EQ(view->ClassColour(1), std::optional<ColorRef>(0xFFFFFF));
    // Colours exist for bins 1 to 9. Class 0 and the -1 of a failed lookup are on the outside, so
    // both give no colour.
    for (int cls : {-1, 0, 10, 15})
        EXPECT_FALSE(view->ClassColour(cls).has_value()) << cls;
}

TEST_F(ViewStateTest, ElementNamesAndSymbolsComeFromTheNameFiles)
{
    const auto view = MakeView();
    EXPECT_EQ(view->SymbolOf(0), (ElementSymbol{'n', 0}));
    EXPECT_EQ(view->SymbolOf(1), (ElementSymbol{'H', 0}));  // one letter: second byte 0
    EXPECT_EQ(view->SymbolOf(2), (ElementSymbol{'H', 'e'}));
    EXPECT_EQ(view->SymbolText(10), "Ne");
    EXPECT_EQ(view->ElementName(1, false), "Hydrog\xE8ne");
    EXPECT_EQ(view->ElementName(1, true), "Hydrogen");
    EXPECT_EQ(view->ElementName(8), "Oxygen");  // the view's language
    // The entry after the last line read ends the table.
    EXPECT_EQ(view->m_symbols[11], (ElementSymbol{0, 0}));
}

TEST_F(ViewStateTest, LookupsOutsideTheTableAreEmpty)
{
    const auto view = MakeView();
    // The fixture's lines end with neon at 10, so 11 is the first empty entry. 129 is the last
    // index a full file can fill, 130 holds the end mark, and the others lie beyond the table.
    for (int z : {-1, 11, 129, 130, 131, 1000}) {
        SCOPED_TRACE(z);
        EXPECT_EQ(view->SymbolOf(z), (ElementSymbol{0, 0}));
        EXPECT_EQ(view->SymbolText(z), "");
        EXPECT_EQ(view->ElementName(z, true), "");
        EXPECT_EQ(view->ElementName(z, false), "");
    }
}

TEST(ViewStateNames, MissingNameFilesLeaveNamesAndSymbolsEmpty)
{
    TempDir dir;
    // Construction has to succeed without the files; the names are then empty, and the legend text
    // checked at the end does not depend on them.
    const ViewState view(dir.path());
    for (int z = 0; z < 131; ++z) {
        ASSERT_EQ(view.SymbolOf(z), (ElementSymbol{0, 0})) << z;
        ASSERT_EQ(view.ElementName(z, true), "") << z;
        ASSERT_EQ(view.ElementName(z, false), "") << z;
    }
    EXPECT_EQ(view.LegendText(0), "DECAY MODES");
}

TEST(ViewStateNames, NameFilesAreFoundWithoutRegardToCase)
{
    TempDir dir;
    fixtures::WriteRawFile(dir / "ifilesw/NAMFRA.IF0", "H  001 Hydrog\xE8ne\r\n");
    fixtures::WriteRawFile(dir / "ifilesw/NamEng.if0", "H  001 Hydrogen\r\n");
    const ViewState view(dir.path());
    // Hydrogen is at index 0 here because it is on the first line: the position decides, not the
    // symbol.
    EXPECT_EQ(view.ElementName(0, false), "Hydrog\xE8ne");
    EXPECT_EQ(view.ElementName(0, true), "Hydrogen");
}

// With all 130 lines (and more) the end mark used to be written one entry past the table.
TEST(ViewStateNames, A135LineFileFillsTheTableAndNothingPastIt)
{
    TempDir dir;
    std::vector<ElementNameEntry> fr, en;
    for (int z = 0; z < 135; ++z) {
        ElementNameEntry e;
        // The second letter runs through the alphabet so that neighbouring lines differ. For 129
        // the remainder by 26 is 25, which gives z and the symbol Xz expected below.
        e.symbol = {'X', static_cast<char>('a' + z % 26)};
        e.massNumber = 2 * z;
        e.name = "Nom " + std::to_string(z);
        fr.push_back(e);
        e.name = "Name " + std::to_string(z);
        en.push_back(e);
    }
    fixtures::WriteRawFile(dir / "IFilesW/namfra.if0", fixtures::ElementNameFileText(fr));
    fixtures::WriteRawFile(dir / "IFilesW/nameng.if0", fixtures::ElementNameFileText(en));
    const ViewState view(dir.path());
    EXPECT_EQ(view.ElementName(129, false), "Nom 129");
    EXPECT_EQ(view.ElementName(129, true), "Name 129");
    EXPECT_EQ(view.SymbolText(129), "Xz");
    EXPECT_EQ(view.m_symbols[130], (ElementSymbol{0, 0}));
    EXPECT_EQ(view.ElementName(130, true), "");
}

TEST_F(ViewStateTest, CurrentNuclideClassFromTheNuclideTable)
{
    struct Row {
        const char* what;
        std::optional<NuclideId> nuclide;
        int mode;
        int expected;
    };
    // The -1 rows are those where no record answers: no nuclide chosen, or one that the table
    // lacks. The 0 rows do find a record but get no class from it, either because its class is 0,
    // because the mode has no class of its own, or because no complementary entries are loaded.
    const Row rows[] = {
        {"no current nuclide", std::nullopt, 0, -1},
        {"stable He-4 in decay mode", NuclideId{2, 2}, 0, 8},
        {"He-4 half-life", NuclideId{2, 2}, 1, 9},
        {"He-4 parity", NuclideId{2, 2}, 4, 1},
        {"Li-8 is its ground state, not the isomer", NuclideId{3, 5}, 0, 2},
        {"found with class 0", NuclideId{1, 0}, 0, 0},
        {"not in the table", NuclideId{2, 3}, 0, -1},
        {"heavier than the whole table", NuclideId{50, 70}, 0, -1},
        {"unused display mode", NuclideId{2, 2}, 7, 0},
        {"complementary without a file loaded", NuclideId{2, 2}, 14, 0},
    };
    auto view = MakeView();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // SelectDisplayMode is not called here, since the class depends on m_nDataType and not on
        // the colour table in use.
        view->m_pNuclide = row.nuclide;
        view->m_nDataType = row.mode;
        EXPECT_EQ(view->CurrentNuclideClass(), row.expected);
    }
}

TEST_F(ViewStateTest, ComplementaryClassComesFromTheEntryOfTheRecordIndex)
{
    auto view = MakeView();
    // One entry for each of the fixture's four records, because the entry is picked by the
    // record's index in the nuclide table. The isomer gets a different class so that taking its
    // entry would give 3.
    view->m_pCompEntries = ComplementaryEntries(4);
    view->m_pCompEntries[2].legendClass = 6;  // record 2 is Li-8's ground state
    view->m_pCompEntries[3].legendClass = 3;  // its isomer
    view->m_nDataType = 14;
    view->m_pNuclide = NuclideId{3, 5};
    EXPECT_EQ(view->CurrentNuclideClass(), 6);
}

// Within one mass number the nuclides may come in any order: each one's class is that of its own
// record, and in complementary colouring that of the entry of its own record index.
TEST(ViewStateTable, ClassesInATableWithZDescendingWithinA)
{
    TempDir dir;
    // Hydrogen stands before the neutron at A = 1, and Rb before Kr at A = 101. A search that gave
    // up on passing a larger Z, or that counted on Z rising, would miss the second of each pair.
    fixtures::WriteNuclideTableFixture(dir.path(), std::vector<NuclideRow>{
        {1, 0, 0, {.decay = 8}},   // 0: H-1
        {0, 1, 0, {.decay = 2}},   // 1: the neutron
        {37, 64, 0, {.decay = 2}}, // 2: Rb-101
        {37, 64, 1, {.decay = 4}}, // 3: Rb-101, first isomer
        {36, 65, 0, {.decay = 7}}, // 4: Kr-101
    });
    ViewState view(dir.path());
    view.m_pCompEntries = ComplementaryEntries(5);
    // Entry i gets class i + 1, so the class shows which record was used: Kr-101 is record 4 and
    // has to give 5. The isomer at index 3 takes up the 4, which no row expects.
    for (std::size_t i = 0; i < 5; ++i)
        view.m_pCompEntries[i].legendClass = static_cast<std::uint8_t>(i + 1);
    struct Row {
        NuclideId nuclide;
        int decay, complementary;
    };
    // The last row has A = 101 like the Rb and Kr records but is not in the table, so a match on
    // mass number alone would fail. It gives -1 in complementary mode too, as there is no record
    // index to use.
    for (const Row& row : {Row{{1, 0}, 8, 1}, Row{{0, 1}, 2, 2}, Row{{37, 64}, 2, 3}, Row{{36, 65}, 7, 5},
                           Row{{38, 63}, -1, -1}}) {
        SCOPED_TRACE(std::to_string(row.nuclide.z) + ", " + std::to_string(row.nuclide.n));
        view.m_pNuclide = row.nuclide;
        view.m_nDataType = 0;
        EXPECT_EQ(view.CurrentNuclideClass(), row.decay);
        view.m_nDataType = 14;
        EXPECT_EQ(view.CurrentNuclideClass(), row.complementary);
    }
}

TEST(ViewStateTable, MissingNuclideTableGivesNoClass)
{
    TempDir dir;
    ViewState view(dir.path());
    view.m_pNuclide = NuclideId{2, 2};
    EXPECT_EQ(view.CurrentNuclideClass(), -1);
    // The lookup tells an unreadable table from an absent nuclide, a difference that
    // CurrentNuclideClass drops by returning -1 for both.
    EXPECT_EQ(view.LookUpNuclideClass(NuclideId{2, 2}),
              (NuclideClassLookup{NuclideClassStatus::Unreadable, -1}));
}

TEST_F(ViewStateTest, LookUpInTheTableTellsFoundFromAbsent)
{
    auto view = MakeView();
    view->m_nDataType = 1;
    EXPECT_EQ(view->LookUpNuclideClass(NuclideId{2, 2}),
              (NuclideClassLookup{NuclideClassStatus::Found, 9}));
    // Found with class 0 is a proper answer, so callers have to test the status and not whether
    // the class is zero.
    EXPECT_EQ(view->LookUpNuclideClass(NuclideId{1, 0}),
              (NuclideClassLookup{NuclideClassStatus::Found, 0}));
    EXPECT_EQ(view->LookUpNuclideClass(NuclideId{2, 3}),
              (NuclideClassLookup{NuclideClassStatus::Absent, -1}));
}

// The theoretical base classes by deviation bin from the comparison table, never from the
// nuclide table (He-4 has decay class 8 there), and needs no table file.
TEST_F(ViewStateTest, TheoreticalBaseClassIsTheDeviationBin)
{
    auto view = MakeView();
    view->m_nBase = kTheoreticalBase;
    // Mode 4 would give He-4 its parity class 1 from the nuclide table, so the expected 5 shows
    // that the base takes precedence over the mode.
    view->m_nDataType = 4;
    // Eight ascending edges make nine bins, counted from 1. A deviation of 5 lies above the four
    // edges up to -10 and below 10, which is bin 5; -100 lies below the first edge, which is bin
    // 1.
    view->m_nDevEdges = {-80, -40, -20, -10, 10, 20, 40, 80};
    // The deviation is the third value minus the fourth, and a mass of 0 means that theory has
    // none, so that nuclide counts as absent. The entries have to be in ascending A: the A = 7
    // entry comes after one with A = 10 and is not found.
    view->m_cells[0] = TheoryDeviationEntry{2, 2, 1000, 995};   // He-4: 5 keV, bin 5
    view->m_cells[1] = TheoryDeviationEntry{2, 3, 1000, 0};     // no mass in one theory
    view->m_cells[2] = TheoryDeviationEntry{5, 5, 1000, 1100};  // A = 10: -100 keV, bin 1
    view->m_cells[3] = TheoryDeviationEntry{3, 4, 1000, 900};   // after a heavier entry

    struct Row { const char* what; NuclideId id; NuclideClassLookup expected; };
    const Row rows[] = {
        {"He-4", {2, 2}, {NuclideClassStatus::Found, 5}},
        {"B-10", {5, 5}, {NuclideClassStatus::Found, 1}},
        {"one mass missing", {2, 3}, {NuclideClassStatus::Absent, -1}},
        {"in the nuclide table only", {3, 5}, {NuclideClassStatus::Absent, -1}},
        {"after a heavier entry (sorted by A)", {3, 4}, {NuclideClassStatus::Absent, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(view->LookUpNuclideClass(row.id), row.expected);
    }
    view->m_pNuclide = NuclideId{2, 2};
    EXPECT_EQ(view->CurrentNuclideClass(), 5);

    // With the folder deleted the lookup still answers, so the theoretical base works from m_cells
    // and m_nDevEdges in memory.
    std::filesystem::remove_all(m_dir.path() / "TamrixW");
    EXPECT_EQ(view->LookUpNuclideClass(NuclideId{2, 2}).status, NuclideClassStatus::Found);
}

// The current table and legend are identifiers, so a copy (a dialog's) reads its own tables.
TEST_F(ViewStateTest, CopiesKeepTheirOwnComplementaryTables)
{
    auto view = MakeView();
    // The complementary legend's title is empty until set. It is given a text before the copy is
    // made, so both views start with Original and the later change to one would show up in the
    // other if they shared the table.
    view->m_tables.ComplementaryLegend().SetText(0, true, "Original");
    view->SelectDisplayMode(14);
    ViewState copy = *view;
    copy.m_tables.ComplementaryLegend().SetText(0, true, "Copy");
    EXPECT_EQ(view->LegendText(0), "Original");
    EXPECT_EQ(copy.LegendText(0), "Copy");
}

}  // namespace
}  // namespace vtr
