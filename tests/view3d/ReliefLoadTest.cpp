/*
 * Checks how a nuclide table and the relief files on disk become the model of 3D columns. A test
 * writes its input files into the fixture's temporary folder, builds a ViewState on that folder,
 * sets the mode or palette entries it needs, and passes the state to LoadRelief3D. The input must
 * be on disk before the load, since the folder is the loader's source for it. The returned boxes
 * are then compared by nuclide, height, corners, mesh and colour, and the label data by its
 * largest A, largest Z and symbols.
 */
#include "view3d/Relief3D.h"

#include "data/NuclideTable.h"
#include "tests/fixtures/ElementNamesFixture.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace vtr {
namespace {

using fixtures::NuclideRow;

// Sets just the decay class; the other class fields stay zero, so a test of another display mode
// has to fill in its own field.
NuclideRow Ground(int z, int n, int decayClass)
{
    NuclideRow row{z, n, 0, {}};
    row.classes.decay = static_cast<std::uint8_t>(decayClass);
    return row;
}

// The same record as a ground state but with state 1. The loader makes no column for it, yet it
// still takes up a place in the record index, which the complementary mode depends on.
NuclideRow Isomer(int z, int n, int decayClass)
{
    NuclideRow row = Ground(z, n, decayClass);
    row.state = 1;
    return row;
}

void WriteRelief(const fixtures::TempDir& folder, const char* file, const std::string& text)
{
    fixtures::WriteRawFile(folder / (std::string("TamrixW/") + file), text);
}

// Keeps the order of the boxes, so comparing the result with a list also checks the order in which
// the columns were loaded.
std::vector<NuclideId> Ids(const ReliefModel3D& model)
{
    std::vector<NuclideId> ids;
    for (const NuclideBox3D& b : model.boxes)
        ids.push_back({b.z, b.n});
    return ids;
}

// The reference points into the model, so the model must be held in a variable for as long as the
// box is used. A missing column throws, which fails the test instead of reading past the end.
const NuclideBox3D& BoxOf(const ReliefModel3D& model, int z, int n)
{
    const auto it = std::find_if(model.boxes.begin(), model.boxes.end(),
                                 [&](const NuclideBox3D& b) { return b.z == z && b.n == n; });
    if (it == model.boxes.end())
        throw std::runtime_error("no column " + std::to_string(z) + "/" + std::to_string(n));
    return *it;
}

// Starts far above the heights used here, so the first vertex replaces the start value. A mesh
// without vertices would return 1e30.
float MeshLow(const BoxMesh& m)
{
    float lo = 1e30f;
    for (const BoxVertex& v : m.vertices)
        lo = std::min(lo, v.position.y);
    return lo;
}

float MeshHigh(const BoxMesh& m)
{
    float hi = -1e30f;
    for (const BoxVertex& v : m.vertices)
        hi = std::max(hi, v.position.y);
    return hi;
}

// googletest makes a new fixture object for each test, so files written by one test are not seen
// by the next. The folder member is built before the constructor body runs, so the element names
// have somewhere to go.
class ReliefLoadTest : public ::testing::Test {
protected:
    ReliefLoadTest() { fixtures::WriteElementNameFixture(folder.path()); }

    // Returns a new state at each call, so a mode or colour changed for one case does not carry
    // over to the next.
    ViewState State() const { return ViewState{folder.path()}; }

    fixtures::TempDir folder;
};

TEST_F(ReliefLoadTest, OneColumnPerGroundStateButTheTwoLeftOut)
{
    fixtures::WriteNuclideTableFixture(folder.path(), {
        Ground(1, 0, 1), Ground(1, 1, 3), Isomer(1, 1, 1), Ground(2, 2, 2),
        Ground(116, 186, 1), Ground(116, 187, 1), Ground(116, 188, 1),
    });
    // Values are divided by 50: 100 gives 2, -50 gives -1 and 500 gives 10. The first line ends in
    // CR LF and the others in LF, and both must be read. 1/1 has no line, while 116/187 has one
    // and must still get no column.
    WriteRelief(folder, "vtr3dm.if1", "1 0 100.0\r\n2 2 -50\n116 186 500\n116 187 500\n");
    const ReliefModel3D model = LoadRelief3D(State());

    EXPECT_EQ(Ids(model), (std::vector<NuclideId>{{1, 0}, {1, 1}, {2, 2}, {116, 186}}));
    EXPECT_EQ(BoxOf(model, 1, 0).height, 2.0f);
    EXPECT_EQ(BoxOf(model, 1, 1).height, 0.0f) << "no relief line: flat";
    EXPECT_EQ(BoxOf(model, 2, 2).height, -1.0f);
    EXPECT_EQ(BoxOf(model, 116, 186).height, 10.0f);

    // Labels: numbers up to the last record's A, symbols up to the largest Z.
    EXPECT_EQ(model.maxA, 304);
    EXPECT_EQ(model.maxZ, 116);
    // One symbol for each Z from 0 to 116, so 117 in all.
    ASSERT_EQ(model.symbols.size(), 117u);
    EXPECT_EQ(model.symbols[0], "n");
    EXPECT_EQ(model.symbols[1], "H");
    EXPECT_EQ(model.symbols[2], "He");
    EXPECT_EQ(model.symbols[116], "");  // beyond the names read
}

TEST_F(ReliefLoadTest, ColumnStandsOnItsCellInWorldCoordinates)
{
    fixtures::WriteNuclideTableFixture(folder.path(), {Ground(3, 4, 1)});
    WriteRelief(folder, "vtr3dm.if1", "3 4 250\n");
    const ReliefModel3D model = LoadRelief3D(State());
    // Z = 3, N = 4 gives x from 4 * 8 = 32 to 40 and z from 3 * 8 = 24 to 32, with 250 / 50 = 5 as
    // the top. Corner 0 has the low end of all three axes and corner 7 the high end.
    const NuclideBox3D& box = model.boxes.at(0);
    // x along N, z along Z, 8 units each; height 250 / 50.
    EXPECT_EQ(box.corners[0], glm::vec3(32, 0, 24));
    EXPECT_EQ(box.corners[7], glm::vec3(40, 5, 32));
    EXPECT_EQ(MeshLow(box.mesh), 0.0f);
    EXPECT_EQ(MeshHigh(box.mesh), 5.0f);
    EXPECT_EQ(box.mesh.vertices[4].position, glm::vec3(32, 5, 24));
    for (const Plane3D& p : box.planes)
        EXPECT_GT(PlaneDotCoord(p, {36, 2.5f, 28}), 0.0f);
}

TEST_F(ReliefLoadTest, NegativeHeightSpansFromTheHeightUpToTheGround)
{
    fixtures::WriteNuclideTableFixture(folder.path(), {Ground(3, 4, 1)});
    WriteRelief(folder, "vtr3dm.if1", "3 4 -250\n");
    const ReliefModel3D model = LoadRelief3D(State());
    const NuclideBox3D& box = model.boxes.at(0);
    EXPECT_EQ(box.height, -5.0f);
    // Bit 1 of a corner's index chooses its y: 0, 1, 4 and 5 have it clear and lie on the lower
    // face, 2, 3, 6 and 7 have it set and lie on the upper one. With a negative height the lower
    // face is at the height and the upper one at the ground.
    for (int i : {0, 1, 4, 5})
        EXPECT_EQ(box.corners[static_cast<std::size_t>(i)].y, -5.0f) << i;
    for (int i : {2, 3, 6, 7})
        EXPECT_EQ(box.corners[static_cast<std::size_t>(i)].y, 0.0f) << i;
    EXPECT_EQ(MeshLow(box.mesh), -5.0f);
    EXPECT_EQ(MeshHigh(box.mesh), 0.0f);
    // The planes still face inwards: a box turned inside out would be culled wrongly.
    for (const Plane3D& p : box.planes)
        EXPECT_GT(PlaneDotCoord(p, {36, -2.5f, 28}), 0.0f);
}

TEST_F(ReliefLoadTest, EachReliefModeReadsItsOwnFile)
{
    fixtures::WriteNuclideTableFixture(folder.path(), {Ground(3, 4, 1)});
    WriteRelief(folder, "vtr3dm.if1", "3 4 150.0\n");
    WriteRelief(folder, "vtr3d.if1", "3 4 25\n");
    // A, Z, an unused integer, the value: the height lands at N = A - Z.
    WriteRelief(folder, "vtr3d.epp", "7 3 99 100.0\n");
    // The three files give three different heights, so reading the wrong one shows: 150 / 50 = 3
    // in mode 0, 25 / 5 = 5 in mode 1 and 100 / 50 = 2 in mode 2. In the last file A = 7 and Z = 3
    // give N = 4. Modes 3 and -1 are out of range and fall back to the file of mode 0.
    struct Case {
        int mode;
        float height;
    } cases[] = {{0, 3.0f}, {1, 5.0f}, {2, 2.0f}, {3, 3.0f}, {-1, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ViewState s = State();
        s.m_nRelief = c.mode;
        EXPECT_EQ(LoadRelief3D(s).boxes.at(0).height, c.height);
    }
}

TEST_F(ReliefLoadTest, MissingReliefFileGivesFlatColumns)
{
    fixtures::WriteNuclideTableFixture(folder.path(), {Ground(1, 0, 1), Ground(1, 1, 1)});
    // No relief file was written. That is not an error: the columns are kept, with height 0.
    const ReliefModel3D model = LoadRelief3D(State());
    ASSERT_EQ(model.boxes.size(), 2u);
    for (const NuclideBox3D& b : model.boxes) {
        EXPECT_EQ(b.height, 0.0f);
        EXPECT_EQ(MeshHigh(b.mesh), 0.0f);
    }
}

TEST_F(ReliefLoadTest, MissingTableGivesNoColumns)
{
    const ReliefModel3D model = LoadRelief3D(State());
    EXPECT_TRUE(model.boxes.empty());
    EXPECT_EQ(model.maxA, 0);
    EXPECT_EQ(model.maxZ, 0);
    // Symbols run from 0 to maxZ, so even with maxZ = 0 the entry for Z = 0 is there.
    EXPECT_EQ(model.symbols, (std::vector<std::string>{"n"}));
}

TEST_F(ReliefLoadTest, ColourIsThePaletteEntryOfTheClassMadeOpaqueRgb)
{
    fixtures::WriteNuclideTableFixture(folder.path(), {Ground(1, 0, 1), Ground(1, 1, 2), Ground(2, 1, 8)});
    ViewState s = State();
    // Decay colours: class 1 -> palette 2, class 2 -> palette 7, class 8 -> palette 12 (black).
    s.m_colours.entries[2] = 0x00AABBCC;   // 0x00BBGGRR
    s.m_colours.entries[7] = 0x00010203;
    s.m_colours.entries[12] = 0x00000000;
    const ReliefModel3D model = LoadRelief3D(s);
    // Red and blue change places and the alpha becomes FF: 0x00AABBCC has red CC, green BB and
    // blue AA, which gives 0xFFCCBBAA.
    EXPECT_EQ(BoxOf(model, 1, 0).colour, 0xFFCCBBAAu);
    EXPECT_EQ(BoxOf(model, 1, 1).colour, 0xFF030201u);
    EXPECT_EQ(BoxOf(model, 2, 1).colour, 0xFF000000u);
    // Labels are drawn light on palette entries 7 and 12.
    EXPECT_EQ(BoxOf(model, 1, 0).darkLabel, 1);
    EXPECT_EQ(BoxOf(model, 1, 1).darkLabel, 0);
    EXPECT_EQ(BoxOf(model, 2, 1).darkLabel, 0);
}

TEST_F(ReliefLoadTest, DisplayModeChoosesTheClassField)
{
    NuclideRow row = Ground(1, 0, 1);
    row.classes.halfLife = 2;  // half-life colours: class 2 -> palette 2
    fixtures::WriteNuclideTableFixture(folder.path(), {row});
    ViewState s = State();
    s.m_colours.entries[2] = 0x00445566;
    s.m_nDataType = 1;
    ASSERT_TRUE(s.SelectDisplayMode(1));
    EXPECT_EQ(LoadRelief3D(s).boxes.at(0).colour, 0xFF665544u);
}

TEST_F(ReliefLoadTest, ClassZeroOrAboveNineDrawsNoColumn)
{
    // Class 9 is the highest that still draws. 0 lies just below the range, 10 just above it and
    // 15 further out.
    fixtures::WriteNuclideTableFixture(folder.path(), {Ground(1, 0, 0), Ground(1, 1, 9), Ground(2, 1, 10),
                                                       Ground(2, 2, 15)});
    EXPECT_EQ(Ids(LoadRelief3D(State())), (std::vector<NuclideId>{{1, 1}}));
}

TEST_F(ReliefLoadTest, ComplementaryModeTakesTheEntryOfTheRecordIndexCountingIsomers)
{
    fixtures::WriteNuclideTableFixture(folder.path(), {
        Ground(1, 0, 1), Ground(1, 1, 1), Isomer(1, 1, 1), Ground(2, 1, 1), Ground(2, 2, 1),
    });
    ViewState s = State();
    s.m_nDataType = kDisplayModeComplementary;
    ASSERT_TRUE(s.SelectDisplayMode(kDisplayModeComplementary));
    // Class k takes the entry at index k - 1: class 1 gives palette 12, class 2 gives 7 and class
    // 3 gives 5. If the isomer were not counted, 2/1 would take the third entry, class 9, and so
    // palette 1.
    s.m_tables.ComplementaryColours() = {12, 7, 5, 1, 1, 1, 1, 1, 1};
    s.m_colours.entries[5] = 0x00123456;
    // Entries for four of the five records: the last has none and gets no column.
    s.m_pCompEntries = {{0, 1}, {0, 2}, {0, 9}, {0, 3}};
    const ReliefModel3D model = LoadRelief3D(s);

    EXPECT_EQ(Ids(model), (std::vector<NuclideId>{{1, 0}, {1, 1}, {2, 1}}));
    EXPECT_EQ(BoxOf(model, 1, 0).darkLabel, 0);  // class 1 -> palette 12
    EXPECT_EQ(BoxOf(model, 1, 1).darkLabel, 0);  // class 2 -> palette 7
    // Record 3 (after the isomer) has entry 3, class 3 -> palette 5.
    EXPECT_EQ(BoxOf(model, 2, 1).colour, 0xFF563412u);
    // The label is dark although the column's colour is dark too: the palette index decides, not
    // the brightness.
    EXPECT_EQ(BoxOf(model, 2, 1).darkLabel, 1);
}

TEST_F(ReliefLoadTest, RecordsOutsideTheGridOrTheSymbolTableAreSkipped)
{
    fixtures::WriteNuclideTableFixture(folder.path(), {
        Ground(-1, 2, 1), Ground(1, 0, 1), Ground(300, 5, 1), Ground(200, 100, 1), Ground(3, 4, 1),
    });
    const ReliefModel3D model = LoadRelief3D(State());
    EXPECT_EQ(Ids(model), (std::vector<NuclideId>{{1, 0}, {3, 4}}));
    // The damaged records do not widen the label arrays either.
    EXPECT_EQ(model.maxZ, 3);
    // From 3/4, A = 3 + 4 = 7; the 300 of the skipped 200/100 must not count.
    EXPECT_EQ(model.maxA, 7);
    EXPECT_EQ(model.symbols.size(), 4u);
}

TEST_F(ReliefLoadTest, LabelsCoverEveryColumnOfATableOutOfOrder)
{
    fixtures::WriteNuclideTableFixture(folder.path(), {Ground(2, 10, 1), Ground(1, 0, 1)});
    const ReliefModel3D model = LoadRelief3D(State());
    // The first record has A = 2 + 10 = 12 and the last has A = 1, so this is the maximum over the
    // table and not the last record's value.
    EXPECT_EQ(model.maxA, 12);
    EXPECT_EQ(model.maxZ, 2);
}

TEST_F(ReliefLoadTest, MoreThanFourThousandGroundStatesAllGetColumns)
{
    std::vector<NuclideRow> rows;
    for (int z = 0; z < 41; ++z)
        for (int n = 0; n < 100; ++n)
            rows.push_back(Ground(z, n, 1));
    fixtures::WriteNuclideTableFixture(folder.path(), rows);
    const ReliefModel3D model = LoadRelief3D(State());
    ASSERT_EQ(model.boxes.size(), 4100u);
    // The last record written is also the last box, so the tail of the table was neither cut off
    // nor reordered.
    EXPECT_EQ(model.boxes.back().z, 40);
    EXPECT_EQ(model.boxes.back().n, 99);
}

}  // namespace
}  // namespace vtr
