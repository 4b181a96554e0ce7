/*
 * Finds, reads and writes the text records of nuclear states. The nuclide table and the pointer
 * file run in parallel, one 32-bit offset per table record, and that offset leads to a run of
 * terminated fields in the text file. A lookup therefore takes two steps: FindNuclideTextOffsets,
 * then ReadNuclideTextRecord with one of its offsets. Reading from a file and from memory share
 * ParseFields, and WriteNuclideTextFiles builds both files together so that their positions agree.
 */
#include "data/NuclideTextFile.h"

#include <cstdio>
#include <sys/types.h>
#include <limits>

#include "data/AtomicFile.h"
#include "data/BinaryIo.h"
#include "data/CFile.h"
#include "data/NuclideRecord.h"
#include "data/ReadFileBounded.h"

namespace vtr {

namespace {

const std::string& EmptyText()
{
    // Static so that Field can return a reference that stays valid even when the field number is
    // out of range.
    static const std::string empty;
    return empty;
}

// Reads the 19 fields from `next`, which yields the following byte or nothing at the end of the
// file. The end of the file ends the field being read, which keeps its bytes; every later field
// stays empty.
template <class NextByte>
NuclideTextRecord ParseFields(NextByte next)
{
    NuclideTextRecord record;
    for (std::string& field : record.fields) {
        for (;;) {
            // The bytes 'a', 0x05, 'b' and then the end give "a" in the first field, "b" in the
            // second and nothing in the others.
            std::optional<char> c = next();
            if (!c)
                return record;
            if (*c == kNuclideTextTerminator)
                break;
            field += *c;
        }
    }
    return record;
}

}  // namespace

const std::string& NuclideTextRecord::Field(int k) const
{
    // Field numbers start at 1, so field 14 is fields[13].
    if (k < 1 || k > kNuclideTextFieldCount)
        return EmptyText();
    return fields[static_cast<std::size_t>(k - 1)];
}

void NuclideTextRecord::SetField(int k, std::string text)
{
    if (k >= 1 && k <= kNuclideTextFieldCount)
        fields[static_cast<std::size_t>(k - 1)] = std::move(text);
}

Result<std::optional<NuclideTextOffsets>> FindNuclideTextOffsets(
    const std::filesystem::path& nuclideTable, const std::filesystem::path& pointerFile, int z, int n)
{
    CFile table = OpenCFile(nuclideTable, "rb");
    if (!table)
        return OpenFailure(nuclideTable);
    CFile pointers = OpenCFile(pointerFile, "rb");
    if (!pointers)
        return OpenFailure(pointerFile);

    const long long wantedA = static_cast<long long>(z) + n;
    std::optional<NuclideTextOffsets> found;
    // An offset of 0 is a possible value, so it cannot show that a slot is still free. These flags
    // make the first record of a state win over a later duplicate.
    bool seen[3] = {false, false, false};
    std::array<unsigned char, kNuclideRecordSize> bytes;
    bool pointersLeft = true;
    while (std::fread(bytes.data(), 1, bytes.size(), table.get()) == bytes.size()) {
        // Both files advance together; where the pointer file ends early the offset is 0.
        std::uint32_t offset = 0;
        // The pointer is read before the record is examined, because records that do not match use
        // up their four bytes too. Skipping one would pair the later records with the wrong
        // offsets. A last pointer of one to three bytes counts as the end.
        if (pointersLeft) {
            unsigned char p[4];
            if (std::fread(p, 1, sizeof p, pointers.get()) == sizeof p)
                offset = LoadLe32(p);
            else
                pointersLeft = false;
        }
        NuclideRecord r = DecodeNuclideRecord(bytes);
        if (r.Z() == z && r.N() == n) {
            // Set on any match, so a nuclide that has only states above 2 still counts as found.
            if (!found)
                found = NuclideTextOffsets{};
            int state = r.State();
            // The state field has three bits and can reach 7, but only 0 to 2 have a slot. The
            // range test must come first, as it guards the index into seen.
            if (state <= 2 && !seen[state]) {
                seen[state] = true;
                std::uint32_t* slot[3] = {&found->ground, &found->firstIsomer, &found->secondIsomer};
                *slot[state] = offset;
            }
        }
        // Isomers share the mass number of their ground state, so the scan goes on through equal A
        // and stops only at a heavier record.
        if (static_cast<long long>(r.z) + r.N() > wantedA)
            break;
    }
    // A fault ends the loop just as the end of the table does, so it is ruled out before found is
    // returned.
    if (std::ferror(table.get()))
        return DataError{nuclideTable.string(), "", "read failed"};
    if (std::ferror(pointers.get()))
        return DataError{pointerFile.string(), "", "read failed"};
    return found;
}

Result<NuclideTextRecord> ReadNuclideTextRecord(const std::filesystem::path& textFile,
                                                std::uint64_t offset)
{
    CFile f = OpenCFile(textFile, "rb");
    if (!f)
        return OpenFailure(textFile);
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(textFile, ec);
    if (ec)
        return DataError{textFile.string(), "", "cannot read its size: " + ec.message()};
    // An offset at or past the end is not an error: the caller gets a record with empty fields.
    if (offset >= size)
        return NuclideTextRecord{};
    // off_t is signed, so the offset is compared with its maximum before the cast, which could
    // otherwise make it negative.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) ||
        ::fseeko(f.get(), static_cast<off_t>(offset), SEEK_SET) != 0)
        return DataError{textFile.string(), "byte " + std::to_string(offset), "cannot seek"};
    // ParseFields sees a fault only as the end of the bytes. The flag carries the difference out
    // of the lambda, and a record cut short by a fault is dropped.
    bool failed = false;
    NuclideTextRecord record = ParseFields([&]() -> std::optional<char> {
        // Kept as an int until EOF is ruled out; as a char, the byte 0xFF could be taken for the
        // end of the file.
        int c = std::getc(f.get());
        if (c == EOF) {
            failed = std::ferror(f.get()) != 0;
            return std::nullopt;
        }
        return static_cast<char>(c);
    });
    if (failed)
        return DataError{textFile.string(), "byte " + std::to_string(offset), "read failed"};
    return record;
}

NuclideTextRecord ParseNuclideTextRecord(std::string_view fileBytes, std::uint64_t offset)
{
    if (offset >= fileBytes.size())
        return NuclideTextRecord{};
    // The narrowing loses nothing, since the offset was just found to be below the size of the
    // view.
    std::size_t pos = static_cast<std::size_t>(offset);
    return ParseFields([&]() -> std::optional<char> {
        if (pos >= fileBytes.size())
            return std::nullopt;
        return fileBytes[pos++];
    });
}

Result<std::string> EncodeNuclideTextRecord(const NuclideTextRecord& record)
{
    std::string bytes;
    for (int k = 1; k <= kNuclideTextFieldCount; ++k) {
        const std::string& field = record.Field(k);
        // A terminator inside a field would end it early on reading and push the remaining text
        // into the fields after it.
        if (field.find(kNuclideTextTerminator) != std::string::npos)
            return DataError{"", "field " + std::to_string(k), "holds the field terminator 0x05"};
        bytes += field;
        bytes += kNuclideTextTerminator;
    }
    return bytes;
}

Status WriteNuclideTextFiles(const std::filesystem::path& textFile,
                             const std::filesystem::path& pointerFile,
                             const std::vector<std::optional<NuclideTextRecord>>& texts)
{
    // Offset 0 means "no record"; an empty record there keeps unchecked readers on empty texts.
    std::string textBytes = *EncodeNuclideTextRecord(NuclideTextRecord{});
    std::string pointerBytes;
    pointerBytes.reserve(texts.size() * 4);
    // A state without a text still writes four zero bytes, which keeps pointer i beside record i
    // of the nuclide table.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::uint32_t offset = 0;
        if (texts[i]) {
            Result<std::string> encoded = EncodeNuclideTextRecord(*texts[i]);
            if (!encoded) {
                // The encoder knows neither file nor record, so both are added here, giving a
                // place such as "record 5, field 3".
                DataError e = encoded.error();
                return DataError{textFile.string(), "record " + std::to_string(i) + ", " + e.where,
                                 e.why};
            }
            // Only the start of a record has to fit 32 bits; the last one may run past that limit.
            if (textBytes.size() > std::numeric_limits<std::uint32_t>::max())
                return DataError{textFile.string(), "record " + std::to_string(i),
                                 "the file outgrows 32-bit offsets"};
            // A record starts where the bytes so far end. The first one lands at 19, behind the 19
            // terminators of the empty record, so no written text has offset 0.
            offset = static_cast<std::uint32_t>(textBytes.size());
            textBytes += *encoded;
        }
        unsigned char p[4];
        StoreLe32(p, offset);
        pointerBytes.append(reinterpret_cast<const char*>(p), sizeof p);
    }
    // Nothing reaches the disk until every record has been encoded. If the text file cannot be
    // written, the pointer file is left untouched.
    if (Status s = WriteFileAtomically(textFile, textBytes); !s)
        return s;
    return WriteFileAtomically(pointerFile, pointerBytes);
}

Result<std::vector<std::uint32_t>> ReadNuclideTextPointers(const std::filesystem::path& pointerFile)
{
    // Four bytes for each of at most a few hundred thousand states.
    constexpr std::size_t kMaxPointerBytes = 16u << 20;
    Result<std::string> bytes = ReadFileBounded(pointerFile, kMaxPointerBytes);
    if (!bytes)
        return bytes.error();
    std::vector<std::uint32_t> offsets;
    offsets.reserve(bytes->size() / 4);
    // Trailing bytes that make no whole pointer are ignored: 10 bytes give two offsets.
    for (std::size_t i = 0; i + 4 <= bytes->size(); i += 4)
        offsets.push_back(LoadLe32(bytes->data() + i));
    return offsets;
}

}  // namespace vtr
