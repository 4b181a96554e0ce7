// The theoretical-mass base: Theo.bin and Theofat.bin read from disk, alone and checked against
// each other. The input is Theo.bin, or Theo.bin and Theofat.bin as two parts (see
// FuzzSupport.h); without the second part the index the writer would make is used.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/TheoryFiles.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parts = vtr::fuzz::SplitParts(vtr::fuzz::AsText(data, size), 2);
    const std::string_view theoryBytes = parts[0];
    const auto folder = vtr::fuzz::ScratchFolder();
    const auto theoryFile = folder / "Theo.bin", fatFile = folder / "Theofat.bin";
    vtr::fuzz::WriteScratchFile(theoryFile, theoryBytes);

    auto headers = vtr::ReadTheoryHeaders(theoryFile);
    auto table = vtr::ReadTheoryFile(theoryFile);
    Check(static_cast<bool>(headers) == static_cast<bool>(vtr::DecodeTheoryHeaders(theoryBytes, "Theo.bin")));
    Check(static_cast<bool>(table) == static_cast<bool>(vtr::DecodeTheoryFile(theoryBytes, "Theo.bin")));
    if (!table) {
        vtr::fuzz::WriteScratchFile(fatFile, parts[1]);
        Check(!vtr::ReadTheoryBase(theoryFile, fatFile));
        return 0;
    }

    // A table that decodes has its headers, whole records of T masses, and encodes to its bytes
    // unless its records are not sorted by A, which the encoder refuses.
    Check(headers && *headers == table->theories);
    const std::size_t theories = table->theories.size();
    const std::size_t recordSize = 2 + 4 * theories;
    const std::size_t recordsAt = vtr::TheoryRecordsOffset(table->theories);
    Check(recordsAt + table->records.size() * recordSize == theoryBytes.size());
    bool sorted = true;
    for (std::size_t r = 0; r < table->records.size(); ++r) {
        Check(table->records[r].masses.size() == theories);
        sorted = sorted && (r == 0 || table->records[r - 1].A() <= table->records[r].A());
    }
    auto encoded = vtr::EncodeTheoryFile(*table, "Theo.bin");
    Check(static_cast<bool>(encoded) == sorted);
    if (encoded)
        Check(*encoded == theoryBytes);

    // The index the writer makes for the table is accepted and read back as made.
    const std::vector<std::int32_t> entries = vtr::TheoryFatEntries(*table);
    auto decodedFat = vtr::DecodeTheoryFat(vtr::EncodeTheoryFat(entries), "Theofat.bin", theoryBytes.size(),
                                           recordsAt, recordSize);
    Check(decodedFat && *decodedFat == entries);

    const bool ownFat = parts[1].empty();
    vtr::fuzz::WriteScratchFile(fatFile, ownFat ? vtr::EncodeTheoryFat(entries) : std::string(parts[1]));
    auto base = vtr::ReadTheoryBase(theoryFile, fatFile);
    if (ownFat && sorted)
        Check(base && base->fat == entries);
    if (!base)
        return 0;
    Check(base->table == *table);
    // A record found is the nuclide asked for; with the writer's index on sorted records, every
    // record's nuclide is found.
    for (std::size_t r = 0; r < table->records.size() && r < 256; ++r) {
        const vtr::TheoryRecord& rec = table->records[r];
        auto found = base->FindRecord(rec.z, rec.n);
        if (found)
            Check(*found < table->records.size() && table->records[*found].z == rec.z &&
                  table->records[*found].n == rec.n);
        else
            Check(!(ownFat && sorted));
    }
    Check(!base->FindRecord(-1, 0) && !base->FindRecord(0, -1) && !base->FindRecord(300, 300));
    return 0;
}
