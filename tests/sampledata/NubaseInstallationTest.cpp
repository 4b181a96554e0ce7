// The sample installation built from the whole NUBASE2020 table: no state lost, the order the
// program relies on, the same bytes on every build, and the files read back by the program's
// own readers.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/ElementNames.h"
#include "data/FatIndex.h"
#include "data/NuclideTable.h"
#include "data/NuclideTextFile.h"
#include "data/VersionDate.h"
#include "tests/fixtures/TempDir.h"
#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/SampleInstallation.h"

namespace vtr::sample {
namespace {

// Both the fixture and the rebuild test read this one table, so the two builds compared below
// start from the same input.
const std::filesystem::path kTable = std::filesystem::path(VANTREL_SAMPLEDATA_DIR) / "nubase_4.mas20.txt";

// Binary mode keeps line-end bytes untranslated, so the comparison sees exactly what is on disk. A
// file that can't be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Paths relative to the installation folder. Only files listed here are compared between the two
// builds, so a newly written file needs its own entry.
constexpr const char* kInstalledFiles[] = {
    "TamrixW/col2w.if1",  "TamrixW/Fat.if1",    "TamrixW/pointerw.if1", "TamrixW/atomesw.if1",
    "TamrixW/atofil.if1", "TamrixW/qbin.dat",   "TamrixW/qbinw.dat",    "TamrixW/fqbin.dat",
    "TamrixW/fqbinw.dat", "TamrixW/Ref.if1",    "IFilesW/nameng.if0",   "IFilesW/namfra.if0"};

// The parsed table and the installation built from it are made once and shared by the tests, which
// only read them; a test that changed either would affect those after it.
class NubaseInstallationTest : public ::testing::Test {
protected:
    // A failed ASSERT here merely returns from this function and leaves `sample` null, whether
    // reading or building went wrong. SetUp turns that null into a failure of its own, and its
    // fatal ASSERT keeps the test body from dereferencing the pointer.
    static void SetUpTestSuite()
    {
        auto read = ReadNubaseTable(kTable);
        ASSERT_TRUE(read) << read.error().Message();
        table = new std::vector<NubaseState>(std::move(*read));
        auto built = BuildSampleInstallation(*table);
        ASSERT_TRUE(built) << built.error().Message();
        sample = new SampleInstallation(std::move(*built));
    }
    // Deleting null is harmless, so this also works after a setup that stopped halfway. The reset
    // to null keeps SetUp's check meaningful if the suite is run again in the same process.
    static void TearDownTestSuite()
    {
        delete sample;
        delete table;
        sample = nullptr;
        table = nullptr;
    }
    void SetUp() override { ASSERT_NE(sample, nullptr) << "cannot build from " << kTable; }

    static inline std::vector<NubaseState>* table = nullptr;
    static inline SampleInstallation* sample = nullptr;
};

TEST_F(NubaseInstallationTest, NoStateLostAndTheOrderTheProgramNeeds)
{
    int lines[10] = {};
    for (const NubaseState& s : *table)
        ++lines[s.index];
    int records[3] = {};
    for (std::size_t i = 0; i < sample->records.size(); ++i) {
        const NuclideRecord& r = sample->records[i];
        // Must stay fatal and come before the count: a state above 2 would index past the end of
        // `records`.
        ASSERT_LE(r.State(), 2);
        ++records[r.State()];
        if (i > 0) {
            const NuclideRecord& p = sample->records[i - 1];
            ASSERT_LE(p.A(), r.A()) << "record " << i;
            // Each isomer follows its nuclide's ground state or first isomer.
            if (r.State() > 0) {
                // With the state check this forces an unbroken run: 178Hf must appear as states 0,
                // 1, 2 in neighbouring records of equal Z and N.
                ASSERT_EQ(p.Z(), r.Z()) << "record " << i;
                ASSERT_EQ(p.N(), r.N()) << "record " << i;
                ASSERT_EQ(p.State(), r.State() - 1) << "record " << i;
            }
        }
    }
    EXPECT_EQ(records[0], lines[0]);
    // Isomers are compared as a sum because a record's state is its position in the run, which
    // need not equal the table's index: a lone index 2 would have to become state 1.
    EXPECT_EQ(records[1] + records[2], lines[1] + lines[2]);
    // The counts above both derive from the same parsed table, so lines dropped by the parser
    // would go unnoticed there; this fixed number catches them.
    EXPECT_EQ(records[0], 3558);
    EXPECT_EQ(sample->texts.size(), sample->records.size());
    EXPECT_EQ(sample->decays.size(), sample->records.size());
    // The three vectors run in parallel: entry i of each belongs to the same state.
    for (std::size_t i = 0; i < sample->records.size(); ++i) {
        EXPECT_TRUE(sample->texts[i].has_value());
        EXPECT_EQ(sample->decays[i].a, sample->records[i].A());
        EXPECT_EQ(sample->decays[i].z, sample->records[i].Z());
        EXPECT_EQ(sample->decays[i].decayClass, sample->records[i].DecayClass());
    }
}

TEST_F(NubaseInstallationTest, EveryColouringShowsStates)
{
    // Each display mode has ground states in several bins: no colouring of the chart is empty.
    const ClassCounts counts = CountClasses(sample->records, true);
    for (std::size_t mode = 0; mode < counts.size(); ++mode) {
        int binsUsed = 0;
        for (std::size_t c = 1; c <= 9; ++c)
            binsUsed += counts[mode][c] > 0;
        EXPECT_GE(binsUsed, mode == 4 ? 3 : 7) << "display mode index " << mode;
    }
}

TEST_F(NubaseInstallationTest, SameBytesOnEveryBuildAndReadBack)
{
    fixtures::TempDir first, second;
    ASSERT_TRUE(WriteSampleInstallation(first.path(), *sample));
    // Reads the table from disk again instead of reusing the shared one, so parsing is covered by
    // the repeatability check too.
    auto again = BuildSampleInstallation(*ReadNubaseTable(kTable));
    ASSERT_TRUE(again);
    ASSERT_TRUE(WriteSampleInstallation(second.path(), *again));
    for (const char* file : kInstalledFiles) {
        SCOPED_TRACE(file);
        const std::string a = ReadAll(first / file);
        // Without this, a file missing from both folders would pass as two equal empty strings.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, ReadAll(second / file));
    }

    auto records = ReadNuclideTable(first / "TamrixW/col2w.if1");
    ASSERT_TRUE(records);
    EXPECT_EQ(*records, sample->records);

    // Hafnium-178 with both isomers: three offsets, three records.
    auto offsets = FindNuclideTextOffsets(first / "TamrixW/col2w.if1", first / "TamrixW/pointerw.if1", 72, 106);
    // Two levels are checked: the lookup must succeed, and it must also have found the nuclide (Z
    // 72, N 106).
    ASSERT_TRUE(offsets && offsets->has_value());
    EXPECT_NE((*offsets)->ground, 0u);
    EXPECT_NE((*offsets)->firstIsomer, 0u);
    EXPECT_NE((*offsets)->secondIsomer, 0u);
    EXPECT_EQ(ReadNuclideTextRecord(first / "TamrixW/atomesw.if1", (*offsets)->secondIsomer)->Field(1), "178Hf");

    auto fat = ReadFatIndex(first / "TamrixW/Fat.if1");
    ASSERT_TRUE(fat);
    auto start = fat->StartOf(60, records->size());
    ASSERT_TRUE(start);
    EXPECT_EQ((*records)[*start].A(), 60);
    // Records ascend by mass number, so a 59 just before the start proves it is the first record
    // of mass 60, not one inside the group.
    EXPECT_EQ((*records)[*start - 1].A(), 59);

    auto english = ReadElementNameFile(first / "IFilesW/nameng.if0");
    auto french = ReadElementNameFile(first / "IFilesW/namfra.if0");
    ASSERT_TRUE(english && french);
    // Entries run from Z = 0, the neutron, to Z = 118, hence 119.
    EXPECT_EQ(english->Count(), 119);
    EXPECT_EQ(english->Symbol(0), "n");
    EXPECT_EQ(english->MassNumber(26), 56);   // the most abundant isotope
    EXPECT_EQ(english->MassNumber(92), 238);
    EXPECT_EQ(english->MassNumber(43), 97);   // no natural isotope: the longest-lived
    EXPECT_EQ(english->Name(26), "Iron");
    // The name is held in a single-byte encoding, where \xC9 is a capital E with acute accent; a
    // UTF-8 file would fail here.
    EXPECT_EQ(french->Name(50), "\xC9tain");

    auto date = ReadVersionDate(first / "TamrixW/Ref.if1");
    ASSERT_TRUE(date);
    EXPECT_EQ(*date, (VersionDate{"1", "mar", "2021"}));
}

}  // namespace
}  // namespace vtr::sample
