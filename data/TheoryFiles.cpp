/*
 * Converts theory mass tables, their offset index and the dripline tables between bytes and
 * structures, with bounded reading and atomic writing around that. A theory file is a count byte,
 * an unused byte, one header per theory and then records of equal size, so the number of theories
 * fixes the record size and the headers fix where the records start. The index holds byte offsets
 * into that file and can be checked only against it, which is why ReadTheoryBase loads the theory
 * file first. TheoryBase::FindRecord then uses both to find a nuclide.
 */
#include "data/TheoryFiles.h"

#include "data/AtomicFile.h"
#include "data/BinaryIo.h"
#include "data/ReadFileBounded.h"

#include <algorithm>
#include <limits>

namespace vtr {

namespace {

DataError TheoryError(const std::string& file, std::string where, std::string why)
{
    return DataError{file, std::move(where), std::move(why)};
}

std::string Byte(std::size_t at)
{
    return "byte " + std::to_string(at);
}

std::string TrimRight(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return std::string(s);
}

// The cast to unsigned keeps the bit pattern, so -1 is stored as FF FF FF FF and LoadS32 gives
// back -1.
void AppendLe32(std::string& bytes, std::int32_t v)
{
    char b[4];
    StoreLe32(b, static_cast<std::uint32_t>(v));
    bytes.append(b, 4);
}

std::int32_t LoadS32(const char* p)
{
    return static_cast<std::int32_t>(LoadLe32(p));
}

// Two bytes for Z and N plus four per theory: 3 theories make 14 bytes. It is at least 2, so
// callers can divide by it.
std::size_t RecordSize(std::size_t theories)
{
    return 2 + 4 * theories;
}

// The headers from byte 2; `at` ends just after the last one. With `lastMayEnd`, the last
// description may run to the end of the file without its line feed.
Result<std::vector<TheoryHeader>> DecodeHeaders(std::string_view bytes, const std::string& fileName,
                                                std::size_t& at, bool lastMayEnd)
{
    if (bytes.size() < 2)
        return TheoryError(fileName, Byte(bytes.size()), "the file ends before the theory count");
    const std::size_t count = static_cast<unsigned char>(bytes[0]);
    std::vector<TheoryHeader> theories;
    at = 2;
    for (std::size_t t = 0; t < count; ++t) {
        // The subtraction cannot wrap: at starts at 2 after the size test and is capped to the
        // size of bytes at the end of each turn.
        if (bytes.size() - at < kTheoryNameSize + kTheoryAuthorsSize)
            return TheoryError(fileName, Byte(at), "the file ends inside the header of theory " +
                                                       std::to_string(t));
        TheoryHeader h;
        h.name = TrimRight(bytes.substr(at, kTheoryNameSize));
        at += kTheoryNameSize;
        h.authors = TrimRight(bytes.substr(at, kTheoryAuthorsSize));
        at += kTheoryAuthorsSize;
        std::size_t lf = bytes.find('\n', at);
        if (lf == std::string_view::npos) {
            if (!lastMayEnd)
                return TheoryError(fileName, Byte(at), "the description of theory " + std::to_string(t) +
                                                           " has no line feed");
            // The description takes the rest of the file. If another theory should follow, the
            // next turn finds no bytes left for its header and reports that.
            lf = bytes.size();
        }
        h.description = std::string(bytes.substr(at, lf - at));
        at = std::min(lf + 1, bytes.size());
        theories.push_back(std::move(h));
    }
    return theories;
}

}  // namespace

// Accepts a last description without a line feed, since no records have to be found after it;
// DecodeTheoryFile insists on the line feed, because it marks where the records begin.
Result<std::vector<TheoryHeader>> DecodeTheoryHeaders(std::string_view bytes, const std::string& fileName)
{
    std::size_t at = 0;
    return DecodeHeaders(bytes, fileName, at, true);
}

// Computes the position at which DecodeTheoryFile finds the first record. The name and authors
// count with their padded sizes, not their trimmed lengths, and the 1 is the line feed after each
// description.
std::size_t TheoryRecordsOffset(const std::vector<TheoryHeader>& theories)
{
    std::size_t at = 2;
    for (const TheoryHeader& h : theories)
        at += kTheoryNameSize + kTheoryAuthorsSize + h.description.size() + 1;
    return at;
}

Result<std::string> EncodeTheoryFile(const TheoryTable& table, const std::string& fileName)
{
    if (table.theories.size() > static_cast<std::size_t>(kMaxTheories))
        return TheoryError(fileName, "", std::to_string(table.theories.size()) +
                                             " theories do not fit the one-byte count");
    std::string bytes;
    bytes += static_cast<char>(table.theories.size());
    bytes += static_cast<char>(table.unusedByte);
    for (std::size_t t = 0; t < table.theories.size(); ++t) {
        const TheoryHeader& h = table.theories[t];
        const std::string where = "theory " + std::to_string(t);
        if (h.name.size() > kTheoryNameSize)
            return TheoryError(fileName, where, "name \"" + h.name + "\" is longer than 9 bytes");
        if (h.authors.size() > kTheoryAuthorsSize)
            return TheoryError(fileName, where, "authors text is longer than 36 bytes");
        // The line feed ends a description, so one inside it would cut the text short and shift
        // all that follows.
        if (h.description.find('\n') != std::string::npos)
            return TheoryError(fileName, where, "description holds a line feed");
        bytes += h.name;
        bytes.append(kTheoryNameSize - h.name.size(), ' ');
        bytes += h.authors;
        bytes.append(kTheoryAuthorsSize - h.authors.size(), ' ');
        bytes += h.description;
        bytes += '\n';
    }
    int previousA = 0;
    for (std::size_t r = 0; r < table.records.size(); ++r) {
        const TheoryRecord& rec = table.records[r];
        const std::string where = "record " + std::to_string(r);
        if (rec.masses.size() != table.theories.size())
            return TheoryError(fileName, where, std::to_string(rec.masses.size()) + " masses for " +
                                                    std::to_string(table.theories.size()) + " theories");
        // Equal mass numbers may follow each other; a falling one is refused because
        // TheoryFatEntries and FindRecord walk the records in ascending order of A.
        if (rec.A() < previousA)
            return TheoryError(fileName, where, "records are not sorted by mass number");
        previousA = rec.A();
        bytes += static_cast<char>(rec.z);
        bytes += static_cast<char>(rec.n);
        for (std::int32_t m : rec.masses)
            AppendLe32(bytes, m);
    }
    return bytes;
}

Result<TheoryTable> DecodeTheoryFile(std::string_view bytes, const std::string& fileName)
{
    std::size_t at = 0;
    auto headers = DecodeHeaders(bytes, fileName, at, false);
    if (!headers)
        return headers.error();
    TheoryTable table;
    table.unusedByte = static_cast<std::uint8_t>(bytes[1]);
    table.theories = std::move(*headers);
    const std::size_t count = table.theories.size();
    const std::size_t recordSize = RecordSize(count);
    // What follows the headers must be whole records. With 3 theories and 30 bytes left, 30 % 14 =
    // 2, and the error names the byte where those 2 extra bytes begin.
    if ((bytes.size() - at) % recordSize != 0)
        return TheoryError(fileName, Byte(bytes.size() - (bytes.size() - at) % recordSize),
                           "the last record is cut short");
    table.records.reserve((bytes.size() - at) / recordSize);
    for (; at < bytes.size(); at += recordSize) {
        TheoryRecord rec;
        rec.z = static_cast<std::uint8_t>(bytes[at]);
        rec.n = static_cast<std::uint8_t>(bytes[at + 1]);
        rec.masses.reserve(count);
        for (std::size_t t = 0; t < count; ++t)
            rec.masses.push_back(LoadS32(bytes.data() + at + 2 + 4 * t));
        table.records.push_back(std::move(rec));
    }
    return table;
}

// Entry A is the byte offset of the first record with mass number A or more, so a mass number
// without records shares the offset of the next one. Records at A = 1, 1, 3, each 6 bytes and
// starting at byte 50, give 50, 50, 62, 62, 68; the last entry is the end of the file. A table
// without records gives one entry, the start. The records must be sorted by A.
std::vector<std::int32_t> TheoryFatEntries(const TheoryTable& table)
{
    const std::size_t recordSize = RecordSize(table.theories.size());
    const std::size_t start = TheoryRecordsOffset(table.theories);
    int largestA = -1;
    for (const TheoryRecord& r : table.records)
        largestA = std::max(largestA, r.A());
    std::vector<std::int32_t> entries;
    std::size_t next = 0;  // first record not yet below the current A
    for (int a = 0; a <= largestA + 1; ++a) {
        while (next < table.records.size() && table.records[next].A() < a)
            ++next;
        entries.push_back(static_cast<std::int32_t>(start + next * recordSize));
    }
    return entries;
}

std::string EncodeTheoryFat(const std::vector<std::int32_t>& entries)
{
    std::string bytes;
    bytes.reserve(entries.size() * 4);
    for (std::int32_t e : entries)
        AppendLe32(bytes, e);
    return bytes;
}

Result<std::vector<std::int32_t>> DecodeTheoryFat(std::string_view bytes, const std::string& fileName,
                                                  std::size_t theoryFileSize, std::size_t recordsOffset,
                                                  std::size_t recordSize)
{
    if (bytes.size() % 4 != 0)
        return TheoryError(fileName, Byte(bytes.size() - bytes.size() % 4), "the last entry is cut short");
    std::vector<std::int32_t> entries;
    entries.reserve(bytes.size() / 4);
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < bytes.size() / 4; ++i) {
        const std::int32_t e = LoadS32(bytes.data() + 4 * i);
        const std::string where = "entry " + std::to_string(i);
        // The end of the file itself is allowed, since the last entry TheoryFatEntries makes
        // points there. The sign is tested before the cast, which would turn a negative offset
        // into a huge one.
        if (e < 0 || static_cast<std::size_t>(e) > theoryFileSize)
            return TheoryError(fileName, where, "offset " + std::to_string(e) + " lies outside Theo.bin (" +
                                                    std::to_string(theoryFileSize) + " bytes)");
        const auto offset = static_cast<std::size_t>(e);
        // Comparing first keeps the unsigned subtraction from wrapping for an offset inside the
        // headers.
        if (offset < recordsOffset || (offset - recordsOffset) % recordSize != 0)
            return TheoryError(fileName, where, "offset " + std::to_string(e) + " is not at a record");
        if (e < previous)
            return TheoryError(fileName, where, "offset " + std::to_string(e) + " is below the one before");
        previous = e;
        entries.push_back(e);
    }
    return entries;
}

std::string EncodeDripFile(const DripTables& tables)
{
    std::string bytes;
    bytes.reserve(kDripFileSize);
    for (std::int32_t v : tables.first)
        AppendLe32(bytes, v);
    for (std::int32_t v : tables.second)
        AppendLe32(bytes, v);
    return bytes;
}

Result<DripTables> DecodeDripFile(std::string_view bytes, const std::string& fileName)
{
    if (bytes.size() != kDripFileSize)
        return TheoryError(fileName, "", "holds " + std::to_string(bytes.size()) + " bytes instead of " +
                                             std::to_string(kDripFileSize));
    DripTables tables;
    for (std::size_t i = 0; i < kDripTableEntries; ++i) {
        tables.first[i] = LoadS32(bytes.data() + 4 * i);
        // The second table starts after all kDripTableEntries values of the first, in the order
        // EncodeDripFile writes them.
        tables.second[i] = LoadS32(bytes.data() + 4 * (kDripTableEntries + i));
    }
    return tables;
}

// Collects one theory's pair from every row. theoryCount may be larger or smaller than
// kDripTheories, so the smaller of the two limits the column.
Result<std::vector<DripPair>> DripColumn(const DripTables& tables, int theory, int theoryCount,
                                         const std::string& fileName)
{
    if (theory < 0 || theory >= theoryCount || theory >= kDripTheories)
        return TheoryError(fileName, "", "theory " + std::to_string(theory) + " is outside the " +
                                             std::to_string(std::min(theoryCount, kDripTheories)) +
                                             " dripline columns");
    std::vector<DripPair> pairs;
    pairs.reserve(kDripRows);
    for (int row = 0; row < kDripRows; ++row) {
        // Rows are stored one after another, kDripTheories values each: row 2 of theory 1 is at 2
        // * kDripTheories + 1.
        const auto i = static_cast<std::size_t>(kDripTheories * row + theory);
        pairs.push_back({tables.first[i], tables.second[i]});
    }
    return pairs;
}

// Sets one cell of one table, so a pair takes a call for first and another for second. Without the
// column test, theory = kDripTheories would land in column 0 of the next row. On false the table
// is unchanged.
bool SetDripValue(std::array<std::int32_t, kDripTableEntries>& table, int row, int theory,
                  std::int32_t value)
{
    if (row < 0 || row >= kDripRows || theory < 0 || theory >= kDripTheories)
        return false;
    table[static_cast<std::size_t>(kDripTheories * row + theory)] = value;
    return true;
}

Result<TheoryTable> ReadTheoryFile(const std::filesystem::path& file)
{
    auto bytes = ReadFileBounded(file, kMaxTheoryFileSize);
    if (!bytes)
        return bytes.error();
    return DecodeTheoryFile(*bytes, file.string());
}

// The whole file is built in memory first, so a table that cannot be encoded leaves the file on
// disk untouched.
Status WriteTheoryFile(const std::filesystem::path& file, const TheoryTable& table)
{
    auto bytes = EncodeTheoryFile(table, file.string());
    if (!bytes)
        return bytes.error();
    return WriteFileAtomically(file, *bytes);
}

// Loads and checks both files though only the index is returned: its offsets can be judged only
// with the theory file's size, header lengths and record size.
Result<std::vector<std::int32_t>> ReadTheoryFat(const std::filesystem::path& fatFile,
                                                const std::filesystem::path& theoryFile)
{
    auto base = ReadTheoryBase(theoryFile, fatFile);
    if (!base)
        return base.error();
    return std::move(base->fat);
}

Status WriteTheoryFat(const std::filesystem::path& file, const TheoryTable& table)
{
    // Offsets are s32: a Theo.bin past 2 GiB could not be indexed.
    const std::size_t size = TheoryRecordsOffset(table.theories) +
                             table.records.size() * RecordSize(table.theories.size());
    // Tested before TheoryFatEntries runs, as that narrows each offset to 32 bits. No offset lies
    // past the end of the file, so one comparison covers them all.
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return TheoryError(file.string(), "", "Theo.bin would be too large for 32-bit offsets");
    return WriteFileAtomically(file, EncodeTheoryFat(TheoryFatEntries(table)));
}

// Reads the whole file but decodes only its headers, so a last record cut short does not matter
// here.
Result<std::vector<TheoryHeader>> ReadTheoryHeaders(const std::filesystem::path& file)
{
    auto bytes = ReadFileBounded(file, kMaxTheoryFileSize);
    if (!bytes)
        return bytes.error();
    return DecodeTheoryHeaders(*bytes, file.string());
}

Result<TheoryBase> ReadTheoryBase(const std::filesystem::path& theoryFile, const std::filesystem::path& fatFile)
{
    auto theoryBytes = ReadFileBounded(theoryFile, kMaxTheoryFileSize);
    if (!theoryBytes)
        return theoryBytes.error();
    auto table = DecodeTheoryFile(*theoryBytes, theoryFile.string());
    if (!table)
        return table.error();
    auto fatBytes = ReadFileBounded(fatFile, kMaxTheoryFileSize);
    if (!fatBytes)
        return fatBytes.error();
    auto fat = DecodeTheoryFat(*fatBytes, fatFile.string(), theoryBytes->size(),
                               TheoryRecordsOffset(table->theories), RecordSize(table->theories.size()));
    if (!fat)
        return fat.error();
    return TheoryBase{std::move(*table), std::move(*fat)};
}

// Returns the position in table.records, or nothing when the nuclide is absent. The index gives
// the record to start from for A = z + n, and the scan ends at the first larger mass number, which
// relies on the records being sorted by A.
std::optional<std::size_t> TheoryBase::FindRecord(int z, int n) const
{
    // Z and N come from a nuclide table's record: checked before they are added.
    if (z < 0 || n < 0 || static_cast<std::size_t>(z) >= fat.size() ||
        static_cast<std::size_t>(n) >= fat.size() - static_cast<std::size_t>(z))
        return std::nullopt;
    const int a = z + n;
    // Fat entries were checked to lie on record boundaries inside the file.
    const std::size_t offset = static_cast<std::size_t>(fat[static_cast<std::size_t>(a)]);
    // Turns the byte offset back into a record number: offset 62 with records from byte 50 and 6
    // bytes each gives 2. An offset at the end of the file gives records.size(), and the loop does
    // not run.
    const std::size_t first = (offset - TheoryRecordsOffset(table.theories)) / RecordSize(table.theories.size());
    for (std::size_t r = first; r < table.records.size(); ++r) {
        const TheoryRecord& rec = table.records[r];
        if (rec.A() > a)
            break;
        if (rec.z == z && rec.n == n)
            return r;
    }
    return std::nullopt;
}

Result<DripTables> ReadDripFile(const std::filesystem::path& file)
{
    auto bytes = ReadFileBounded(file, kDripFileSize);
    if (!bytes)
        return bytes.error();
    return DecodeDripFile(*bytes, file.string());
}

Status WriteDripFile(const std::filesystem::path& file, const DripTables& tables)
{
    return WriteFileAtomically(file, EncodeDripFile(tables));
}

Status WriteContourFile(const std::filesystem::path& file, const std::vector<ContourShape>& shapes)
{
    // Every shape is checked before anything is written, so one with too many rows leaves the file
    // as it was. Shapes with fewer rows than kContourRows pass.
    for (std::size_t c = 0; c < shapes.size(); ++c) {
        if (shapes[c].rows.size() > static_cast<std::size_t>(kContourRows))
            return TheoryError(file.string(), "contour " + std::to_string(c),
                               std::to_string(shapes[c].rows.size()) + " rows do not fit 250");
    }
    return WriteFileAtomically(file, EncodeContourFile(shapes));
}

}  // namespace vtr
