// Files that could block or swamp a reader: a FIFO or a folder where a data file should be, and a
// nuclide table grown far past any real one (a sparse file). Every reader refuses them at once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "data/ConfigFile.h"
#include "data/ContourFile.h"
#include "data/DecayTable.h"
#include "data/ElementNames.h"
#include "data/FatIndex.h"
#include "data/HelpTexts.h"
#include "data/NuclideTable.h"
#include "data/NuclideTextFile.h"
#include "data/PersonalFile.h"
#include "data/ReadFileBounded.h"
#include "data/ReferenceFiles.h"
#include "data/TheoryFiles.h"
#include "data/VersionDate.h"
#include "data/WavFile.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/RefusedAtOnce.h"
#include "tests/fixtures/TempDir.h"

namespace vtr {
namespace {

using fixtures::RefusedAtOnce;
using fixtures::TempDir;

// Gives file readers things that are no ordinary data files and checks that they fail instead of
// blocking or filling memory. The first test runs a list of readers against one FIFO and one
// folder. The second grows a valid nuclide table with resize_file and probes both sides of its
// size limit. The third takes the cached reader through an unchanged, a rewritten, a removed and a
// restored file; its steps build on each other and must stay in order.
TEST(HostileFiles, AFifoOrAFolderIsRefusedAtOnceByEveryReader)
{
    TempDir dir;
    const std::filesystem::path fifo = dir / "fifo";
    // Opening a FIFO for reading normally waits until someone opens it for writing, and this test
    // body never does. A reader that opens first and checks afterwards would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(dir / "folder");
    struct Reader {
        const char* name;
        std::function<bool(const std::filesystem::path&)> read;  // true when it read something
    };
    // The readers return different result types, so each lambda reduces its own to one bool and a
    // single loop can run them all.
    const std::vector<Reader> readers{
        {"nuclide table", [](const auto& p) { return bool(ReadNuclideTable(p)); }},
        {"nuclide table, cached", [](const auto& p) { return bool(ReadNuclideTableCached(p)); }},
        {"nuclide search", [](const auto& p) { return bool(SearchNuclideRecord(p, 26, 30)); }},
        {"Fat index", [](const auto& p) { return bool(ReadFatIndex(p)); }},
        {"bounded file", [](const auto& p) { return bool(ReadFileBounded(p, 1000)); }},
        {"file prefix", [](const auto& p) { return bool(ReadFilePrefix(p, 1000)); }},
        {"settings", [](const auto& p) { return bool(ReadConfigFile(p)); }},
        {"version date", [](const auto& p) { return bool(ReadVersionDate(p)); }},
        {"contour", [](const auto& p) { return bool(ReadContourShape(p, 0)); }},
        {"theories", [](const auto& p) { return bool(ReadTheoryFile(p)); }},
        {"driplines", [](const auto& p) { return bool(ReadDripFile(p)); }},
        {"element names", [](const auto& p) { return bool(ReadElementNameFile(p)); }},
        {"decay table", [](const auto& p) { return bool(ReadDecayTable(p)); }},
        {"text pointers", [](const auto& p) { return bool(ReadNuclideTextPointers(p)); }},
        {"text record", [](const auto& p) { return bool(ReadNuclideTextRecord(p, 0)); }},
        {"personal file", [](const auto& p) { return bool(PersonalFile::Read(p)); }},
        {"help text", [](const auto& p) { return bool(ReadHelpTextFile(p)); }},
        {"references", [](const auto& p) { return bool(ReadReferenceFile(p)); }},
        {"sound", [](const auto& p) { return WavFileDurationMs(p).has_value(); }},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(RefusedAtOnce([&] { return r.read(fifo); }, fifo));
        EXPECT_TRUE(RefusedAtOnce([&] { return r.read(dir / "folder"); }, fifo));
    }
    // The message says why.
    Result<std::vector<NuclideRecord>> table = ReadNuclideTable(fifo);
    // The error may be read only after a failure, hence ASSERT. The text is compared whole, so
    // rewording the message breaks this test.
    ASSERT_FALSE(table);
    EXPECT_EQ(table.error().why, "cannot open: not a regular file");
}

TEST(HostileFiles, ANuclideTableOverItsCeilingIsRefusedUnread)
{
    TempDir dir;
    const std::filesystem::path table = dir / "col2w.if1";
    const std::vector<NuclideRecord> records = fixtures::MakeNuclideRecords({{1, 0, 0, {}}, {2, 2, 0, {}}});
    ASSERT_TRUE(WriteNuclideTable(table, records));
    // 3 GiB, nearly all of it a hole: reading it would take minutes and gigabytes.
    std::filesystem::resize_file(table, 3ull << 30);
    // 3 GiB is 3221225472 bytes, exactly 268435456 records of 12 bytes, so a partial last record
    // cannot be the reason for the refusal.
    Result<std::vector<NuclideRecord>> read = ReadNuclideTable(table);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().why.find("file too large"), std::string::npos) << read.error().Message();
    Result<SharedNuclideTable> cached = ReadNuclideTableCached(table);
    ASSERT_FALSE(cached);
    EXPECT_EQ(cached.error().why, read.error().why);
    // The outer result fails when the file is refused; the inner optional is empty when the
    // nuclide is absent. Testing the outer one makes sure that a refused table is not reported as
    // a missing nuclide.
    Result<std::optional<FoundNuclideRecord>> search = SearchNuclideRecord(table, 100, 200);
    EXPECT_FALSE(search);

    // At the ceiling the table reads; one record more is refused.
    std::filesystem::resize_file(table, kNuclideTableMaxBytes);
    Result<std::vector<NuclideRecord>> full = ReadNuclideTable(table);
    ASSERT_TRUE(full) << full.error().Message();
    // Shrinking kept the two records at the front, with zero bytes behind them. Those count as
    // records too, so the size is the whole ceiling divided by the record size.
    EXPECT_EQ(full->size(), kNuclideTableMaxBytes / kNuclideRecordSize);
    std::filesystem::resize_file(table, kNuclideTableMaxBytes + kNuclideRecordSize);
    EXPECT_FALSE(ReadNuclideTable(table));
}

TEST(HostileFiles, TheCachedNuclideTableIsReadAgainOnlyWhenTheFileChanges)
{
    TempDir dir;
    const std::filesystem::path table = dir / "col2w.if1";
    ASSERT_TRUE(WriteNuclideTable(table, fixtures::MakeNuclideRecords({{1, 0, 0, {}}})));
    Result<SharedNuclideTable> first = ReadNuclideTableCached(table);
    Result<SharedNuclideTable> again = ReadNuclideTableCached(table);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->get(), again->get());  // the same table, not read again

    // Rewritten (a new file in its place, another size): read again.
    ASSERT_TRUE(WriteNuclideTable(table, fixtures::MakeNuclideRecords({{1, 0, 0, {}}, {2, 2, 0, {}}})));
    Result<SharedNuclideTable> changed = ReadNuclideTableCached(table);
    ASSERT_TRUE(changed);
    // Different addresses prove a new table only while the old one is alive, as freed memory can
    // be handed out again; first must stay in scope up to here.
    EXPECT_NE(changed->get(), first->get());
    EXPECT_EQ((*changed)->size(), 2u);

    // Gone: an error, and back: read again.
    std::filesystem::remove(table);
    EXPECT_FALSE(ReadNuclideTableCached(table));
    ASSERT_TRUE(WriteNuclideTable(table, fixtures::MakeNuclideRecords({{1, 0, 0, {}}})));
    Result<SharedNuclideTable> back = ReadNuclideTableCached(table);
    ASSERT_TRUE(back);
    // The last table read held two records, so a size of 1 shows that the cache did not return
    // that one.
    EXPECT_EQ((*back)->size(), 1u);
}

}  // namespace
}  // namespace vtr
