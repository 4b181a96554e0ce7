// The sample installation built from the real ground-state table in shared/ beside the
// repository (CI checks it out there).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/ElementNames.h"
#include "data/FatIndex.h"
#include "data/NuclideTable.h"
#include "data/VersionDate.h"
#include "tests/fixtures/TempDir.h"
#include "tools/sampledata/GroundStateTable.h"
#include "tools/sampledata/SampleInstallation.h"

namespace vtr::sample {
namespace {

const std::filesystem::path kCsv =
    std::filesystem::path(VANTREL_SOURCE_DIR) / "tools" / "sampledata" / "data" / "ground_states.csv";

// Binary mode keeps the CR and code page 1252 bytes as they are on disk. A file that cannot be
// opened gives an empty string and no failure, so the caller has to check for emptiness itself.
std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reading and building run once for the whole suite, and the result is shared through the static
// pointer. Tests must leave it unchanged, or later tests would depend on the order in which they
// run.
class RealTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto rows = ReadGroundStateTable(kCsv);
        // A failed ASSERT in this static set-up only returns from the function and leaves sample
        // null. SetUp turns that into a fatal failure, after which GoogleTest skips the test body,
        // so the bodies can dereference sample without a check.
        ASSERT_TRUE(rows) << rows.error().Message();
        // The count has to be taken before the rows are moved into the builder; afterwards the
        // size of *rows means nothing.
        rowCount = rows->size();
        auto built = BuildSampleInstallation(std::move(*rows));
        ASSERT_TRUE(built) << built.error().Message();
        sample = new SampleInstallation(std::move(*built));
    }
    static void TearDownTestSuite()
    {
        delete sample;
        sample = nullptr;
    }
    void SetUp() override { ASSERT_NE(sample, nullptr) << "cannot read " << kCsv; }

    // Linear search, first match wins. A miss uses ADD_FAILURE because the ASSERT macros cannot be
    // used in a function that returns a value; the 0 lets the caller go on with an index that
    // exists in a non-empty list.
    static std::size_t IndexOf(int z, int n)
    {
        for (std::size_t i = 0; i < sample->records.size(); ++i)
            if (sample->records[i].Z() == z && sample->records[i].N() == n)
                return i;
        ADD_FAILURE() << "no record for Z=" << z << " N=" << n;
        return 0;
    }

    static inline std::size_t rowCount = 0;
    static inline SampleInstallation* sample = nullptr;
};

TEST_F(RealTableTest, EveryRowBecomesOneGroundStateRecordSortedByMass)
{
    EXPECT_EQ(rowCount, 3367u);
    ASSERT_EQ(sample->records.size(), 3367u);
    ASSERT_EQ(sample->texts.size(), 3367u);
    for (std::size_t i = 0; i < sample->records.size(); ++i) {
        const NuclideRecord& r = sample->records[i];
        EXPECT_EQ(r.State(), 0);
        EXPECT_TRUE(sample->texts[i].has_value());
        if (i > 0) {
            const NuclideRecord& p = sample->records[i - 1];
            // The comparison is strict, so it rules out duplicates as well as disorder: 60Co (A
            // 60, Z 27) may follow a record with A 60 and Z 26, but not a second one with Z 27.
            ASSERT_TRUE(p.A() < r.A() || (p.A() == r.A() && p.Z() < r.Z())) << "record " << i;
        }
        // No source for these two: never a made-up class.
        EXPECT_EQ(r.ExtrapolatedMassClass(), 0);
        EXPECT_EQ(r.DiscoveryYearClass(), 0);
        // The table has no extrapolation flag: mass precision bin 8 is never used.
        EXPECT_NE(r.MassPrecisionClass(), 8);
    }
}

TEST_F(RealTableTest, HandCheckedRows)
{
    // The classes are filled by position. For 56Fe they read decay 8, half-life 8, J-pi 5,
    // precision 1, spin 8, parity 1, extrapolated 0, B/A 9, year 0, excess 5, so reordering the
    // members of NuclideClasses would shift the expected values.
    const struct {
        const char* name;
        int z, n;
        NuclideClasses c;  // decay, half-life, J-pi, precision, spin, parity, extr., B/A, year, excess
    } cases[] = {
        // Stable, 0+, mass excess -60607.163 (0.268 keV), B/A 8790 keV.
        {"56Fe", 26, 30, {8, 8, 5, 1, 8, 1, 0, 9, 0, 5}},
        // Beta minus, 1925.28 d, 5+, -61650.437 (0.403), 8746.8.
        {"60Co", 27, 33, {2, 7, 1, 1, 3, 1, 0, 9, 0, 5}},
        // Proton emitter (p 63.4%), 80.6 ms, 11/2-, -30300 (300 keV), 7904.
        {"151Lu", 71, 80, {6, 1, 8, 7, 2, 2, 0, 4, 0, 6}},
        // Half-life "?": unknown; electron capture; 0+; -40370 (400); 8163.
        {"82Mo", 42, 40, {1, 9, 5, 7, 8, 1, 0, 4, 0, 6}},
        // Tentative (3/2+), two-proton emitter, 1.89 ms, 14408 (283), 7299.
        {"45Fe", 26, 19, {6, 1, 3, 7, 6, 1, 0, 3, 0, 7}},
        // The neutron: beta minus, 613.9 s, 1/2+, 8071.31806 (0.00044), B/A 0.
        {"1n", 0, 1, {2, 4, 4, 1, 7, 1, 0, 1, 0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NuclideRecord& r = sample->records[IndexOf(c.z, c.n)];
        EXPECT_EQ(r.DecayClass(), c.c.decay);
        EXPECT_EQ(r.HalfLifeClass(), c.c.halfLife);
        EXPECT_EQ(r.SpinParityClass(), c.c.spinParity);
        EXPECT_EQ(r.MassPrecisionClass(), c.c.massPrecision);
        EXPECT_EQ(r.SpinClass(), c.c.spin);
        EXPECT_EQ(r.ParityClass(), c.c.parity);
        EXPECT_EQ(r.BindingPerAClass(), c.c.bindingPerA);
        EXPECT_EQ(r.MassExcessClass(), c.c.massExcess);
        EXPECT_EQ(r.ExtrapolatedMassClass(), 0);
        EXPECT_EQ(r.DiscoveryYearClass(), 0);
    }
}

TEST_F(RealTableTest, TextFieldsOfOneNuclide)
{
    const NuclideTextRecord& co = *sample->texts[IndexOf(27, 33)];
    // Field numbers start at 1 and the array at 0, so Field(16) is checked against expected[15].
    // The list needs one string per field: a missing one would be a null pointer, which cannot be
    // compared with a string.
    const char* expected[kNuclideTextFieldCount] = {
        "60Co", "-61650.437", "0.403", "", "", "1925.28", "d", "14", "5+", "", "", "", "", "",
        "12", "\xE5\xE3=100", "59.933815536", "433", "8746.7692"};
    for (int k = 1; k <= kNuclideTextFieldCount; ++k)
        EXPECT_EQ(co.Field(k), expected[k - 1]) << "field " << k;

    const NuclideTextRecord& u = *sample->texts[IndexOf(92, 146)];
    EXPECT_EQ(u.Field(16), "Abundance=99.2742,\xED=100/SF=0.0000545");
    EXPECT_EQ(u.Field(7), "y");
    const NuclideTextRecord& fe = *sample->texts[IndexOf(26, 30)];
    EXPECT_EQ(fe.Field(6), "STABLE");
    EXPECT_EQ(fe.Field(7), "");
    EXPECT_EQ(fe.Field(16), "Abundance=91.754");
}

TEST_F(RealTableTest, InstallationFilesReadBackAndAreTheSameTwice)
{
    fixtures::TempDir first, second;
    ASSERT_TRUE(WriteSampleInstallation(first.path(), *sample));
    ASSERT_TRUE(WriteSampleInstallation(second.path(), *sample));

    // Determinism: the same bytes for the same table.
    for (const char* file : {"TamrixW/col2w.if1", "TamrixW/Fat.if1", "TamrixW/pointerw.if1",
                             "TamrixW/atomesw.if1", "TamrixW/Ref.if1", "IFilesW/nameng.if0",
                             "IFilesW/namfra.if0"}) {
        SCOPED_TRACE(file);
        std::string a = ReadAll(first / file);
        // Needed beside the comparison: ReadAll returns an empty string for a missing file, so two
        // files that were never written would compare equal.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, ReadAll(second / file));
    }
    // Rebuilding from a fresh read gives the same records too.
    auto again = BuildSampleInstallation(*ReadGroundStateTable(kCsv));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->records, sample->records);

    auto table = ReadNuclideTable(first / "TamrixW/col2w.if1");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 3367u);
    auto offsets = FindNuclideTextOffsets(first / "TamrixW/col2w.if1", first / "TamrixW/pointerw.if1", 27, 33);
    // Two levels of result: the outer one tells whether the lookup itself worked, the inner one
    // whether the nuclide was found. Both must hold before the ground offset is used to read the
    // text file.
    ASSERT_TRUE(offsets && offsets->has_value());
    EXPECT_EQ(ReadNuclideTextRecord(first / "TamrixW/atomesw.if1", (*offsets)->ground)->Field(1), "60Co");

    auto fat = ReadFatIndex(first / "TamrixW/Fat.if1");
    ASSERT_TRUE(fat);
    // A 60 at the returned index and A 59 just before it show that this is the first record of the
    // mass number, which relies on the table being sorted by mass.
    auto start = fat->StartOf(60, table->size());
    ASSERT_TRUE(start);
    EXPECT_EQ((*table)[*start].A(), 60);
    EXPECT_EQ((*table)[*start - 1].A(), 59);

    auto english = ReadElementNameFile(first / "IFilesW/nameng.if0");
    auto french = ReadElementNameFile(first / "IFilesW/namfra.if0");
    ASSERT_TRUE(english && french);
    EXPECT_EQ(english->Count(), 119);
    EXPECT_EQ(english->Symbol(0), "n");
    EXPECT_EQ(english->Symbol(26), "Fe");
    EXPECT_EQ(english->MassNumber(26), 56);
    EXPECT_EQ(english->Name(26), "Iron");
    EXPECT_EQ(french->Name(26), "Fer");
    EXPECT_EQ(french->Name(50), "\xC9tain");  // code page 1252
    EXPECT_EQ(english->MassNumber(92), 238);  // no stable isotope: the most abundant
    EXPECT_EQ(english->MassNumber(118), 294);
    EXPECT_EQ(english->Symbol(118), "Og");

    auto date = ReadVersionDate(first / "TamrixW/Ref.if1");
    ASSERT_TRUE(date);
    EXPECT_EQ(*date, (VersionDate{"26", "avr", "2022"}));
}

}  // namespace
}  // namespace vtr::sample
