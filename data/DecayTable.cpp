/*
 * Converts decay records between their 8-byte file form and memory, and follows decay codes from
 * one record to the next. Writing encodes and checks the whole table in a buffer before the file
 * is replaced; reading only bounds the size and widens the fields. Lookups scan the table linearly
 * and rely on it being sorted by A. The chain builder sits on top: it asks for the daughter of
 * each code, which applies that code's change of A and Z and looks the result up.
 */
#include "data/DecayTable.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "data/AtomicFile.h"
#include "data/BinaryIo.h"
#include "data/ReadFileBounded.h"

namespace vtr {

namespace {

// Must be asked before a narrowing cast, which would otherwise turn an out-of-range value into a
// different one that looks valid: 200 as s8 becomes -56.
template <class Field>
bool Fits(int value)
{
    return value >= std::numeric_limits<Field>::min() && value <= std::numeric_limits<Field>::max();
}

template <class Field>
std::string DoesNotFit(const char* field, int value)
{
    return std::string(field) + " " + std::to_string(value) + " does not fit its signed " +
           std::to_string(8 * sizeof(Field)) + "-bit field (" +
           std::to_string(std::numeric_limits<Field>::min()) + " to " +
           std::to_string(std::numeric_limits<Field>::max()) + ")";
}

std::string RecordPlace(std::size_t index, const DecayRecord& r)
{
    return "record " + std::to_string(index) + " (A=" + std::to_string(r.a) + ", Z=" +
           std::to_string(r.z) + ")";
}

}  // namespace

// Errors leave the file and place empty because neither is known here; WriteDecayTable takes only
// the reason and adds both.
Result<std::array<unsigned char, kDecayRecordSize>> EncodeDecayRecord(const DecayRecord& r)
{
    static const char* const kCodeNames[kDecayCodesPerRecord] = {"first code", "second code", "third code"};
    if (!Fits<std::int16_t>(r.a))
        return DataError{"", "", DoesNotFit<std::int16_t>("A", r.a)};
    if (!Fits<std::int16_t>(r.z))
        return DataError{"", "", DoesNotFit<std::int16_t>("Z", r.z)};
    if (!Fits<std::int8_t>(r.decayClass))
        return DataError{"", "", DoesNotFit<std::int8_t>("decay class", r.decayClass)};
    for (int i = 0; i < kDecayCodesPerRecord; ++i)
        if (!Fits<std::int8_t>(r.codes[i]))
            return DataError{"", "", DoesNotFit<std::int8_t>(kCodeNames[i], r.codes[i])};

    std::array<unsigned char, kDecayRecordSize> b{};
    // The signed cast narrows, the unsigned one keeps the bit pattern: A = -2 is stored as 0xFFFE.
    StoreLe16(b.data(), static_cast<std::uint16_t>(static_cast<std::int16_t>(r.a)));
    StoreLe16(b.data() + 2, static_cast<std::uint16_t>(static_cast<std::int16_t>(r.z)));
    b[4] = static_cast<unsigned char>(static_cast<std::int8_t>(r.decayClass));
    for (int i = 0; i < kDecayCodesPerRecord; ++i)
        b[5 + i] = static_cast<unsigned char>(static_cast<std::int8_t>(r.codes[i]));
    return b;
}

Status WriteDecayTable(const std::filesystem::path& file, const std::vector<DecayRecord>& records)
{
    // Every record is checked before anything is written, so a refusal leaves the file as it was.
    std::string bytes;
    bytes.reserve(records.size() * kDecayRecordSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const DecayRecord& r = records[i];
        Result<std::array<unsigned char, kDecayRecordSize>> encoded = EncodeDecayRecord(r);
        if (!encoded)
            return DataError{file.string(), RecordPlace(i, r), encoded.error().why};
        // Equal A is accepted, since different nuclides and isomers can share it. A drop is
        // refused because FindDecayRecord stops at the first greater A and would miss records
        // behind it.
        if (i > 0 && r.a < records[i - 1].a)
            return DataError{file.string(), RecordPlace(i, r),
                             "A " + std::to_string(r.a) + " follows A " + std::to_string(records[i - 1].a) +
                                 ": the records must be sorted by increasing A"};
        bytes.append(reinterpret_cast<const char*>(encoded->data()), encoded->size());
    }
    return WriteFileAtomically(file, bytes);
}

Result<std::vector<DecayRecord>> ReadDecayTable(const std::filesystem::path& file)
{
    Result<std::string> bytes = ReadFileBounded(file, kMaxDecayTableBytes);
    if (!bytes)
        return bytes.error();
    const std::string& b = *bytes;
    std::vector<DecayRecord> records;
    records.reserve(b.size() / kDecayRecordSize);
    // at never passes b.size(), so the unsigned subtraction cannot wrap. With 20 bytes, records
    // start at 0 and 8, and the 4 bytes left end the loop.
    for (std::size_t at = 0; b.size() - at >= kDecayRecordSize; at += kDecayRecordSize) {
        const char* p = b.data() + at;
        DecayRecord r;
        // The signed cast restores negative values: 0xFFFF becomes -1, not 65535. Neither the sort
        // order nor the range of the codes is checked while reading.
        r.a = static_cast<std::int16_t>(LoadLe16(p));
        r.z = static_cast<std::int16_t>(LoadLe16(p + 2));
        r.decayClass = static_cast<std::int8_t>(p[4]);
        for (int i = 0; i < kDecayCodesPerRecord; ++i)
            r.codes[i] = static_cast<std::int8_t>(p[5 + i]);
        records.push_back(r);
    }
    return records;
}

std::optional<DecayRecord> FindDecayRecord(const std::vector<DecayRecord>& table, int a, int z)
{
    for (const DecayRecord& r : table) {
        if (r.a > a)
            break;
        if (r.a == a && r.z == z)
            return r;
    }
    return std::nullopt;
}

std::optional<DecayRecord> DaughterOf(const std::vector<DecayRecord>& table, const DecayRecord& parent,
                                      int code)
{
    const DecayCodeEffect& effect = EffectOfDecayCode(code);
    if (!effect.hasDaughter)
        return std::nullopt;
    // Code 23 on A=238, Z=92 adds -4 and -2, so the lookup is for A=234, Z=90.
    return FindDecayRecord(table, parent.a + effect.dA, parent.z + effect.dZ);
}

std::vector<DecayRecord> BuildDecayChain(const std::vector<DecayRecord>& table, const DecayRecord& start)
{
    // Depth first with an explicit stack: each frame is a member and the next of its codes to
    // follow, so a member's later codes wait until the sub-chain of its earlier ones is done.
    struct Frame {
        DecayRecord record;
        int nextCode = 0;
    };
    // The start is a member without being looked up, and its A and Z count as reached, so a cycle
    // back to it adds nothing.
    std::vector<DecayRecord> members{start};
    std::set<std::pair<int, int>> reached{{start.a, start.z}};
    std::vector<Frame> stack{{start, 0}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.nextCode == kDecayCodesPerRecord) {
            stack.pop_back();
            continue;
        }
        // The counter moves on before any push, because push_back may reallocate the stack and
        // leave `top` dangling.
        const int code = top.record.codes[static_cast<std::size_t>(top.nextCode++)];
        const std::optional<DecayRecord> daughter = DaughterOf(table, top.record, code);
        // A code without a daughter only moves on to the member's next code. An isomeric
        // transition gives the member's own A and Z, so the insert fails and the chain does not
        // loop.
        if (!daughter || !reached.insert({daughter->a, daughter->z}).second)
            continue;
        members.push_back(*daughter);
        stack.push_back({*daughter, 0});  // `top` is not used past this point
    }
    return members;
}

}  // namespace vtr
