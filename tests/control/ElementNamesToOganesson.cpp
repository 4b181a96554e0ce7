/*
 * Extends the entries up to zinc with the rest of the sample installation's element table and
 * writes them as name files. The builder is handed to WriteElementNames as a function, which calls
 * it once for each language.
 */
#include "tests/control/ElementNamesToOganesson.h"

#include "data/Cp1252.h"
#include "tests/control/ElementNamesToZinc.h"
#include "tools/sampledata/ElementTable.h"

namespace vtr::testing {

namespace {

std::vector<ElementNameEntry> ElementNamesToOganesson(bool english)
{
    std::vector<ElementNameEntry> entries = ElementNamesToZinc(english);
    // An entry's place is its Z, so the count so far is the next Z: 31 entries, 0 to 30, make the
    // loop start at 31.
    for (int z = static_cast<int>(entries.size()); z <= sample::kLastElementZ; ++z) {
        const sample::ElementInfo& info = sample::kElements[static_cast<std::size_t>(z)];
        ElementNameEntry e;
        // A one-letter symbol gets a zero as its second character.
        e.symbol = {info.symbol[0], info.symbol.size() > 1 ? info.symbol[1] : char(0)};
        e.name = Utf8ToCp1252(english ? info.english : info.french);
        entries.push_back(e);
    }
    return entries;
}

}  // namespace

void WriteElementNamesToOganesson(const std::filesystem::path& programFolder)
{
    WriteElementNames(programFolder, ElementNamesToOganesson);
}

}  // namespace vtr::testing
