/*
 * Builds the element entries up to zinc and writes them as one French and one English name file.
 * The position of an entry is its Z, so the elements added here must follow the shared fixture's
 * without a gap. The writing is kept apart from the list: it takes the entry builder as a
 * function, so a longer list can be written the same way.
 */
#include "tests/control/ElementNamesToZinc.h"

#include "data/ElementNames.h"
#include "tests/fixtures/ElementNamesFixture.h"

#include <stdexcept>
#include <vector>

namespace vtr::testing {

namespace {

struct ExtraElement {
    const char* symbol;
    const char* french;
    const char* english;
};

// Z = 11 to 30. Manganese carries a cp1252 e-grave in French.
const ExtraElement kExtra[] = {
    {"Na", "Sodium", "Sodium"},       {"Mg", "Magn\xE9sium", "Magnesium"},
    {"Al", "Aluminium", "Aluminium"}, {"Si", "Silicium", "Silicon"},
    {"P", "Phosphore", "Phosphorus"}, {"S", "Soufre", "Sulfur"},
    {"Cl", "Chlore", "Chlorine"},     {"Ar", "Argon", "Argon"},
    {"K", "Potassium", "Potassium"},  {"Ca", "Calcium", "Calcium"},
    {"Sc", "Scandium", "Scandium"},   {"Ti", "Titane", "Titanium"},
    {"V", "Vanadium", "Vanadium"},    {"Cr", "Chrome", "Chromium"},
    {"Mn", "Mangan\xE8se", "Manganese"}, {"Fe", "Fer", "Iron"},
    {"Co", "Cobalt", "Cobalt"},       {"Ni", "Nickel", "Nickel"},
    {"Cu", "Cuivre", "Copper"},       {"Zn", "Zinc", "Zinc"},
};

}  // namespace

std::vector<ElementNameEntry> ElementNamesToZinc(bool english)
{
    std::vector<ElementNameEntry> entries = fixtures::FixtureElementNames(english);
    for (const ExtraElement& x : kExtra) {
        ElementNameEntry e;
        // Reading the second character is valid for one-letter symbols too: in "P" it is the
        // terminating zero, which marks the symbol as short.
        e.symbol = {x.symbol[0], x.symbol[1]};
        e.massNumber = 0;
        e.name = english ? x.english : x.french;
        entries.push_back(e);
    }
    return entries;
}

void WriteElementNames(const std::filesystem::path& programFolder,
                       std::vector<ElementNameEntry> (*entries)(bool english))
{
    // Does nothing when the folder is already there, so the files can be written again into the
    // same folder.
    std::filesystem::create_directories(programFolder / "IFilesW");
    for (bool english : {false, true}) {
        const auto file = programFolder / "IFilesW" / (english ? "nameng.if0" : "namfra.if0");
        // Throwing ends the test at once; otherwise it would go on and fail later with a
        // misleading lookup result.
        if (Status s = WriteElementNameFile(file, entries(english)); !s)
            throw std::runtime_error(s.error().Message());
    }
}

void WriteElementNamesToZinc(const std::filesystem::path& programFolder)
{
    WriteElementNames(programFolder, ElementNamesToZinc);
}

}  // namespace vtr::testing
