/*
 * Decides whether the bytes of a nuclide table and of its index are sound, and names the first
 * thing wrong with them. ReadCheckedTables drives the work: it reads and checks the table, decodes
 * its records, then reads the index and checks it against those records, so the table has to pass
 * first. CheckNuclideTable looks at each record alone through RecordProblem and then against its
 * predecessor through OrderProblem. A caller gets either both tables or one TableProblem.
 */
#include "data/TableCheck.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <span>
#include <system_error>

#include "data/BinaryIo.h"
#include "data/ReadFileBounded.h"

namespace vtr {

namespace {

TableProblem Problem(TableProblem::Table table, TableProblem::Kind kind, const std::string& file,
                     std::string where, std::string why)
{
    return TableProblem{table, kind, DataError{file, std::move(where), std::move(why)}};
}

TableProblem Damaged(TableProblem::Table table, const std::string& file, std::string where,
                     std::string why)
{
    return Problem(table, TableProblem::Kind::Damaged, file, std::move(where), std::move(why));
}

std::string Nuclide(const NuclideRecord& r)
{
    return "Z = " + std::to_string(r.Z()) + ", N = " + std::to_string(r.N());
}

// What is wrong with record r, or nothing.
std::optional<std::string> RecordProblem(const NuclideRecord& r)
{
    // Z is tested before the order of the records is looked at, because it later serves as a
    // position in a bitset of kHighestTableNumber + 1 bits, where a value outside the range would
    // make test or set throw.
    if (r.Z() < 0 || r.Z() > kHighestTableNumber)
        return "proton number Z = " + std::to_string(r.Z()) + " is out of range (0 to " +
               std::to_string(kHighestTableNumber) + ")";
    if (r.A() < 1)
        return "Z = 0 and N = 0 is no nuclide";
    if (r.State() > 2)
        return "state " + std::to_string(r.State()) + " of " + Nuclide(r) +
               " is neither a ground state (0) nor an isomer (1 or 2)";
    return std::nullopt;
}

// What is wrong with record r coming right after record p, or nothing. seenInA holds the
// proton numbers of the nuclides met so far within p's mass number: the order of Z within one
// mass number is free, but the records of one nuclide must follow each other.
std::optional<std::string> OrderProblem(const NuclideRecord& p, const NuclideRecord& r,
                                        const std::bitset<kHighestTableNumber + 1>& seenInA)
{
    if (r.A() < p.A())
        return "mass number " + std::to_string(r.A()) + " comes after mass number " +
               std::to_string(p.A()) + ": the records are not sorted by A";
    const bool sameNuclide = r.Z() == p.Z() && r.N() == p.N();
    // Within one A the proton number fixes N, so a bit per Z is enough to recognise a nuclide met
    // before.
    if (r.A() == p.A() && !sameNuclide && seenInA.test(static_cast<std::size_t>(r.Z())))
        return "the records of " + Nuclide(r) + " do not follow each other";
    // The tests on the same nuclide narrow down step by step: state 0 again, then the same isomer,
    // then a lower one, then a gap. After state 0 only state 1 passes; state 2 there is reported
    // as coming without isomer 1.
    if (sameNuclide && r.State() == 0)
        return "a second ground state of " + Nuclide(r);
    const std::string isomer = "isomer " + std::to_string(r.State()) + " of " + Nuclide(r);
    if (sameNuclide && r.State() == p.State())
        return isomer + " is given twice";
    if (sameNuclide && r.State() < p.State())
        return isomer + " comes after isomer " + std::to_string(p.State()) +
               ": the states of a nuclide are not in order";
    if (sameNuclide && r.State() > p.State() + 1)
        return isomer + " comes without isomer " + std::to_string(r.State() - 1);
    if (!sameNuclide && r.State() != 0)
        return isomer + " does not follow its ground state";
    return std::nullopt;
}

// The caller keeps i below the number of whole records, as the span is laid over the bytes at i *
// kNuclideRecordSize without a length test.
NuclideRecord RecordAt(std::string_view bytes, std::size_t i)
{
    return DecodeNuclideRecord(
        std::span<const char, kNuclideRecordSize>(bytes.data() + i * kNuclideRecordSize, kNuclideRecordSize));
}

// Reads a file of at most maxBytes; a larger file is damaged, one that cannot be read unreadable.
std::variant<std::string, TableProblem> ReadTableFile(TableProblem::Table table,
                                                      const std::filesystem::path& file,
                                                      std::size_t maxBytes, std::string_view what)
{
    Result<std::string> bytes = ReadFileBounded(file, maxBytes);
    if (bytes)
        return std::move(*bytes);
    // The read has failed, and the size is asked for only to tell the reasons apart: over the
    // limit means Damaged; anything else, a size that cannot be had included, means Unreadable
    // with the reader's own where and why. The error_code overload reports a failure through ec
    // instead of throwing.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > maxBytes)
        return Damaged(table, file.string(), "",
                       "its size, " + std::to_string(size) + " bytes, is larger than any " +
                           std::string(what) + " (at most " + std::to_string(maxBytes) + " bytes)");
    return Problem(table, TableProblem::Kind::Unreadable, file.string(), bytes.error().where,
                   bytes.error().why);
}

}  // namespace

std::optional<TableProblem> CheckNuclideTable(std::string_view bytes, const std::string& file)
{
    constexpr auto kTable = TableProblem::Table::NuclideTable;
    // Bytes after the last whole record are not a record: readers stop before them.
    const std::size_t count = bytes.size() / kNuclideRecordSize;
    if (count == 0)
        return Damaged(kTable, file, "",
                       bytes.empty() ? std::string("the file is empty: it holds no nuclide")
                                     : "its size, " + std::to_string(bytes.size()) +
                                           " bytes, holds no whole " +
                                           std::to_string(kNuclideRecordSize) +
                                           "-byte record: it holds no nuclide");
    std::bitset<kHighestTableNumber + 1> seenInA;
    for (std::size_t i = 0; i < count; ++i) {
        const NuclideRecord r = RecordAt(bytes, i);
        std::optional<std::string> why = RecordProblem(r);
        // The first record has no predecessor for OrderProblem to compare with, so the rule that a
        // nuclide opens with its ground state is applied here.
        if (!why && i == 0 && r.State() != 0)
            why = "isomer " + std::to_string(r.State()) + " of " + Nuclide(r) +
                  " does not follow its ground state";
        if (!why && i > 0) {
            const NuclideRecord p = RecordAt(bytes, i - 1);
            // seenInA must be up to date before OrderProblem runs. p joins it while the mass
            // number stays the same, and a new mass number starts with an empty set. With A = 10
            // and Z = 4, 5, 4 in turn, the third record finds bit 4 set and is refused, because
            // that nuclide was left and taken up again. p passed RecordProblem one turn earlier,
            // so its Z fits the set.
            if (r.A() != p.A())
                seenInA.reset();
            else
                seenInA.set(static_cast<std::size_t>(p.Z()));
            why = OrderProblem(p, r, seenInA);
        }
        if (why)
            return Damaged(kTable, file, "record " + std::to_string(i), std::move(*why));
    }
    return std::nullopt;
}

std::optional<TableProblem> CheckFatIndex(std::string_view bytes,
                                          const std::vector<NuclideRecord>& records,
                                          const std::string& file)
{
    constexpr auto kIndex = TableProblem::Table::FatIndex;
    if (bytes.empty())
        return Damaged(kIndex, file, "", "the file is empty: it holds no entry");
    if (bytes.size() % 2 != 0)
        return Damaged(kIndex, file, "",
                       "its size, " + std::to_string(bytes.size()) +
                           " bytes, is not a whole number of 2-byte entries");
    const std::size_t count = std::min(bytes.size() / 2, kFatIndexMaxEntries);
    // first: the index of the first record of mass number a or more (records.size() when none).
    std::size_t first = 0;
    long previous = 0;
    for (std::size_t a = 0; a < count; ++a) {
        // Read as signed 16 bits, so the bytes FF FF give -1 and fail the range test below.
        const long entry = static_cast<std::int16_t>(LoadLe16(bytes.data() + 2 * a));
        // first only moves forward, as the records are sorted by A, so the whole check passes over
        // them once.
        while (first < records.size() && records[first].A() < static_cast<long>(a))
            ++first;
        const std::string where = "entry for A = " + std::to_string(a);
        // An entry equal to the record count is allowed: it fits a mass number above all those in
        // the table.
        if (entry < 0 || static_cast<std::size_t>(entry) > records.size())
            return Damaged(kIndex, file, where,
                           "record index " + std::to_string(entry) +
                               " is outside the nuclide table (0 to " +
                               std::to_string(records.size()) + ")");
        if (entry < previous)
            return Damaged(kIndex, file, where,
                           "record index " + std::to_string(entry) +
                               " is smaller than the entry before it (" + std::to_string(previous) +
                               "): the entries are not ascending");
        // An entry before first only makes a search start early; one after it would skip records.
        // With mass numbers 1, 1, 2 the first record for A = 2 is record 2, so entry 1 passes and
        // entry 3 is refused.
        if (static_cast<std::size_t>(entry) > first)
            return Damaged(kIndex, file, where,
                           "record index " + std::to_string(entry) +
                               " lies past record " + std::to_string(first) +
                               ", the first of mass number " + std::to_string(a) +
                               " or more: the index does not belong to this nuclide table");
        previous = entry;
    }
    return std::nullopt;
}

std::variant<CheckedTables, TableProblem> ReadCheckedTables(const std::filesystem::path& tableFile,
                                                            const std::filesystem::path& fatFile)
{
    auto table = ReadTableFile(TableProblem::Table::NuclideTable, tableFile, kNuclideTableMaxBytes,
                               "nuclide table");
    if (auto* problem = std::get_if<TableProblem>(&table))
        return std::move(*problem);
    const std::string& tableBytes = std::get<std::string>(table);
    if (auto problem = CheckNuclideTable(tableBytes, tableFile.string()))
        return std::move(*problem);

    CheckedTables out;
    out.records.reserve(tableBytes.size() / kNuclideRecordSize);
    // Decoded only now that every whole record has passed. The integer division leaves trailing
    // bytes out, so 30 bytes at 12 a record give 2 records.
    for (std::size_t i = 0; i < tableBytes.size() / kNuclideRecordSize; ++i)
        out.records.push_back(RecordAt(tableBytes, i));

    auto fat = ReadTableFile(TableProblem::Table::FatIndex, fatFile, kFatIndexMaxBytes,
                             "index of the nuclide table");
    if (auto* problem = std::get_if<TableProblem>(&fat))
        return std::move(*problem);
    const std::string& fatBytes = std::get<std::string>(fat);
    if (auto problem = CheckFatIndex(fatBytes, out.records, fatFile.string()))
        return std::move(*problem);
    out.fat = DecodeFatIndex(fatBytes);
    return out;
}

}  // namespace vtr
