/*
 * Prepares a folder with the element name files in both languages and a small nuclide table, then
 * hands out view states that work on it. The constructor writes all the files first, so NewState
 * and RegionalAtIron can rely on them. A failed write of a name file throws, and the test then
 * never starts on a half-filled folder.
 */
#include "tests/input/InputFixture.h"

#include "data/ElementNames.h"
#include "tests/fixtures/ElementNamesFixture.h"
#include "tests/fixtures/NuclideTableFixture.h"

#include <stdexcept>

namespace vtr::testing {

namespace {

// WriteNames reads the first two characters of the symbol, so it needs at least one letter; for
// "P" the second is the terminating null.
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

void WriteNames(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder / "IFilesW");
    for (bool english : {false, true}) {
        // The shared fixture names come first and the extra elements follow from Z = 11. No Z is
        // set on an added entry, so the order of kExtra must be kept.
        std::vector<ElementNameEntry> entries = fixtures::FixtureElementNames(english);
        for (const ExtraElement& x : kExtra) {
            ElementNameEntry e;
            e.symbol = {x.symbol[0], x.symbol[1]};
            e.massNumber = 0;
            e.name = english ? x.english : x.french;
            entries.push_back(e);
        }
        const auto file = folder / "IFilesW" / (english ? "nameng.if0" : "namfra.if0");
        // The name write reports failure through its status; turning it into an exception keeps it
        // from passing unnoticed.
        if (Status s = WriteElementNameFile(file, entries); !s)
            throw std::runtime_error(s.error().Message());
    }
}

// The half-life class is the same for all rows, and parity is 2 unless given, so rows differ
// mainly in position and decay. The class values are narrowed to 8 bits.
fixtures::NuclideRow Row(int z, int n, int state, int decay, int parity = 2)
{
    NuclideClasses c;
    c.decay = static_cast<std::uint8_t>(decay);
    c.parity = static_cast<std::uint8_t>(parity);
    c.halfLife = 4;
    return fixtures::NuclideRow{z, n, state, c};
}

}  // namespace

InputFixture::InputFixture()
{
    // The numbers in the comments beside the rows are their positions in the table; inserting a
    // row shifts all later ones. The two decay constants are named because tests need to compare
    // with the same values.
    WriteNames(m_dir.path());
    // Sorted by A, each ground state before its isomers.
    fixtures::WriteNuclideTableFixture(m_dir.path(), {
        Row(1, 0, 0, 8),                           // 0  H-1
        Row(2, 2, 0, 8),                           // 1  He-4
        Row(25, 29, 0, 1),                         // 2  Mn-54
        Row(26, 28, 0, 1),                         // 3  Fe-54
        Row(25, 30, 0, 8),                         // 4  Mn-55
        Row(26, 29, 0, 1),                         // 5  Fe-55
        Row(27, 28, 0, 1),                         // 6  Co-55
        Row(26, 30, 0, kFe56Decay, kFe56Parity),   // 7  Fe-56
        Row(26, 30, 1, 4),                         // 8  Fe-56 first isomer
        Row(27, 29, 0, kCo56Decay),                // 9  Co-56
        Row(26, 31, 0, 8),                         // 10 Fe-57
        Row(27, 30, 0, 1),                         // 11 Co-57
        Row(26, 35, 0, 2),                         // 12 Fe-61
    });
}

// Each call builds a new state on the same folder, so changes made to one state do not reach
// another.
std::unique_ptr<ViewState> InputFixture::NewState() const
{
    return std::make_unique<ViewState>(m_dir.path());
}

// Places the state on Fe-56 in the regional chart. The class set here must agree with the decay
// class of row 7, the Fe-56 ground state, and the square cells of 48 fix the scale.
std::unique_ptr<ViewState> InputFixture::RegionalAtIron() const
{
    auto s = NewState();
    s->m_nChartKind = 1;
    s->m_pNuclide = NuclideId{26, 30};
    s->m_nNuclideClass = kFe56Decay;
    s->m_nCellWidth = 48;
    s->m_nCellHeight = 48;
    return s;
}

}  // namespace vtr::testing
