/*
 * Reads, caches, searches and writes the nuclide table, and turns a record into its colour class.
 * Whole-table reads collect records into a vector; the cached variant shares the last result
 * between callers through statics under a mutex. Lookups stream through the file instead and stop
 * early, which relies on the records being sorted by mass number. FindNuclideRecord and
 * FindNuclideRecordWithIndex both end in SearchNuclideRecord and drop its error.
 */
#include "data/NuclideTable.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "data/AtomicFile.h"
#include "data/CFile.h"

namespace vtr {

namespace {

// Reads the next whole record; a short read is the end of the table.
bool ReadRecord(std::FILE* f, NuclideRecord& record)
{
    std::array<unsigned char, kNuclideRecordSize> bytes;
    // A fault also gives a short read, so a caller that must tell it from the end of the table has
    // to ask ferror afterwards.
    if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size())
        return false;
    record = DecodeNuclideRecord(bytes);
    return true;
}

DataError TableTooLarge(const std::filesystem::path& file)
{
    return DataError{file.string(), "",
                     "file too large (more than " + std::to_string(kNuclideTableMaxBytes) + " bytes)"};
}

}  // namespace

Result<std::vector<NuclideRecord>> ReadNuclideTable(const std::filesystem::path& file)
{
    CFile f = OpenCFile(file, "rb");
    if (!f)
        return OpenFailure(file);
    // 1048576 / 12 gives 87381 whole records.
    constexpr std::size_t kMaxRecords = kNuclideTableMaxBytes / kNuclideRecordSize;
    struct stat st {};
    // fstat looks at the file already open, so the size belongs to the bytes about to be read even
    // if the path is replaced meanwhile. When fstat fails, the record count below is the only
    // limit.
    if (::fstat(::fileno(f.get()), &st) == 0 && static_cast<std::uintmax_t>(st.st_size) > kNuclideTableMaxBytes)
        return TableTooLarge(file);
    std::vector<NuclideRecord> records;
    NuclideRecord r;
    // The size can grow while the file is read: the count of records is the bound that holds.
    while (ReadRecord(f.get(), r)) {
        // Tested before the append, so a table of exactly 87381 records is accepted and one more
        // whole record is refused.
        if (records.size() == kMaxRecords)
            return TableTooLarge(file);
        records.push_back(r);
    }
    // The loop ends the same way on a fault as at the end of the file. Without this test a partly
    // read table would pass for a complete one.
    if (std::ferror(f.get()))
        return DataError{file.string(), "record " + std::to_string(records.size()), "read failed"};
    return records;
}

Result<SharedNuclideTable> ReadNuclideTableCached(const std::filesystem::path& file)
{
    // Identifies one state of one file. A size of -1 means stat failed, and such a key is never
    // answered from the cache.
    struct Key {
        std::filesystem::path path;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        std::int64_t modifiedNs = 0;
        bool operator==(const Key&) const = default;
    };
    // One entry serves all callers, so asking for two paths in turn reads a file at every call.
    static std::mutex mutex;
    static std::optional<Key> cachedKey;
    static std::optional<Result<SharedNuclideTable>> cached;

    Key key{file};
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        key.device = st.st_dev;
        key.inode = st.st_ino;
        key.size = st.st_size;
        key.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    }
    // Held during the read as well: threads that ask at the same time wait, then find the fresh
    // entry instead of reading the file again.
    std::lock_guard lock(mutex);
    // A file that cannot be looked at is tried again at every call: it may come back.
    if (key.size >= 0 && cachedKey == key && cached)
        return *cached;
    // The key was taken before this read. If the file changes in between, the entry is stored
    // under the older size and time, so the next call sees a different key and reads again.
    Result<std::vector<NuclideRecord>> read = ReadNuclideTable(file);
    // The vector is moved into a shared constant table, so later calls hand out the same records.
    // A caller still holding an older table keeps it alive after the entry is replaced.
    Result<SharedNuclideTable> result =
        read ? Result<SharedNuclideTable>(std::make_shared<const std::vector<NuclideRecord>>(std::move(*read)))
             : Result<SharedNuclideTable>(read.error());
    cachedKey = key;
    cached = result;
    return result;
}

Result<std::size_t> CountNuclideRecords(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return DataError{file.string(), "", "not a readable file"};
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec)
        return DataError{file.string(), "", "cannot read its size: " + ec.message()};
    // The division drops a partial record at the end: 1000 bytes count as 83 records.
    return static_cast<std::size_t>(size / kNuclideRecordSize);
}

Status WriteNuclideTable(const std::filesystem::path& file, const std::vector<NuclideRecord>& records)
{
    std::string bytes;
    bytes.reserve(records.size() * kNuclideRecordSize);
    for (const NuclideRecord& r : records) {
        auto b = EncodeNuclideRecord(r);
        bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return WriteFileAtomically(file, bytes);
}

Result<std::optional<FoundNuclideRecord>> SearchNuclideRecord(const std::filesystem::path& file,
                                                              int z, int n)
{
    CFile f = OpenCFile(file, "rb");
    if (!f)
        return OpenFailure(file);
    // The table is sorted by A with each ground state before its isomers: the first match is
    // the ground state, and a heavier record means the nuclide is not there.
    const long long wantedA = static_cast<long long>(z) + n;
    NuclideRecord r;
    for (std::size_t i = 0; ReadRecord(f.get(), r); ++i) {
        // i counts the records before this one, so the search gives up at the same record as
        // ReadNuclideTable.
        if (i == kNuclideTableMaxBytes / kNuclideRecordSize)
            return TableTooLarge(file);
        // The index returned counts isomers too, as NuclideColourClass needs for its complementary
        // entries.
        if (r.Z() == z && r.N() == n)
            return std::optional<FoundNuclideRecord>(FoundNuclideRecord{r, i});
        // Only a strictly heavier record ends the search, since nuclides of equal A stand
        // together: for Z = 26, N = 30, other records with A = 56 may come first. The sum is taken
        // in 64 bits because Z can be any 32-bit value.
        if (static_cast<long long>(r.z) + r.N() > wantedA)
            break;
    }
    return std::optional<FoundNuclideRecord>();
}

std::optional<FoundNuclideRecord> FindNuclideRecordWithIndex(const std::filesystem::path& file,
                                                             int z, int n)
{
    Result<std::optional<FoundNuclideRecord>> found = SearchNuclideRecord(file, z, n);
    // A file that cannot be read and a nuclide that is absent both come out as nothing here.
    return found ? *found : std::nullopt;
}

std::optional<NuclideRecord> FindNuclideRecord(const std::filesystem::path& file, int z, int n)
{
    if (auto found = FindNuclideRecordWithIndex(file, z, n))
        return found->record;
    return std::nullopt;
}

int NuclideColourClass(const NuclideRecord& record, std::size_t recordIndex, int displayMode,
                       const ComplementaryEntries* comp)
{
    int cls = 0;
    switch (displayMode) {
    case 0: cls = record.DecayClass(); break;
    case 1: cls = record.HalfLifeClass(); break;
    case 2: cls = record.SpinParityClass(); break;
    case 3: cls = record.SpinClass(); break;
    case 4: cls = record.ParityClass(); break;
    case 5: cls = record.MassPrecisionClass(); break;
    case 10: cls = record.ExtrapolatedMassClass(); break;
    case 11: cls = record.BindingPerAClass(); break;
    case 12: cls = record.DiscoveryYearClass(); break;
    case 13: cls = record.MassExcessClass(); break;
    // The only mode whose class is not in the record: entry recordIndex of comp belongs to the
    // record at that table position, so the index must count every state.
    case kDisplayModeComplementary:
        if (comp == nullptr || recordIndex >= comp->size())
            return 0;
        // The class byte is signed in the file's readers; a negative byte is no class.
        cls = static_cast<std::int8_t>((*comp)[recordIndex].legendClass);
        break;
    default: return 0;
    }
    // Classes 1..9 are legend bins; anything else is never used as an index.
    return (cls >= 1 && cls <= 9) ? cls : 0;
}

bool IsLeftOutOfGlobalChart(const NuclideRecord& record)
{
    return record.State() != 0 || (record.Z() == 116 && (record.N() == 187 || record.N() == 188));
}

}  // namespace vtr
