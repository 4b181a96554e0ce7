/*
 * Builds a small program folder on disk, so that chart tests can run against files rather than
 * mocks. Sample rows pair a nuclide's table entry with its text record; the folder's constructor
 * writes the element names and then hands the rows to the table writer, which splits them into a
 * table and a parallel list of texts. Views are then made on the same temporary directory, so the
 * files are in place before a view is created.
 */
#include "tests/regional/RegionalFixture.h"

#include "tests/fixtures/ElementNamesFixture.h"

#include <stdexcept>

namespace vtr::fixtures {

NuclideTextRecord MakeTextRecord(std::initializer_list<std::pair<int, std::string>> fields)
{
    NuclideTextRecord r;
    for (const auto& [k, text] : fields)
        r.SetField(k, text);
    return r;
}

NuclideClasses DecayClass(int decayClass)
{
    NuclideClasses c;
    // The class is stored in one byte, so an argument outside 0 to 255 would wrap: 256 becomes 0.
    c.decay = static_cast<std::uint8_t>(decayClass);
    return c;
}

std::vector<RegionalStateRow> StandardRegionalRows()
{
    // State number 0 marks a ground state; the isomer helper below takes the number as an
    // argument.
    auto ground = [](int z, int n, int cls, NuclideTextRecord text) {
        return RegionalStateRow{NuclideRow{z, n, 0, DecayClass(cls)}, std::move(text)};
    };
    auto isomer = [](int z, int n, int state, int cls, NuclideTextRecord text) {
        return RegionalStateRow{NuclideRow{z, n, state, DecayClass(cls)}, std::move(text)};
    };
    // Rows run by Z, then N, then state. The second 18F isomer has "non-exist" in field 4 and no
    // field 5, the pair that RegionalExcitationLine prints without "Eex".
    return {
        ground(7, 7, 8, MakeTextRecord({{2, "2863"}, {3, "0"}, {6, "STABLE"}, {9, "1+"}, {16, "Abundance 99.6"}})),
        ground(7, 8, 8, MakeTextRecord({{2, "101"}, {3, "0"}, {6, "STABLE"}, {9, "1/2-"}})),
        ground(8, 8, 8, MakeTextRecord({{2, "-4737"}, {3, "0"}, {6, "STABLE"}, {9, "0+"},
                                        {13, "1919"}, {16, "Abundance 99.76"}, {19, "7976"}})),
        ground(8, 9, 2, MakeTextRecord({{2, "-809"}, {3, "1"}, {6, "26.9"}, {7, "s"}, {9, "5/2+"},
                                        {13, "1925"}, {16, "B- 100/N 0.2"}, {19, "7750"}})),
        ground(9, 9, 1, MakeTextRecord({{2, "873"}, {3, "1"}, {6, "109.7"}, {7, "m"}, {9, "1+"},
                                        {14, "*"}, {16, "EC 100/B+ 96.9/A?"}})),
        isomer(9, 9, 1, 4, MakeTextRecord({{4, "1121"}, {5, "1"}, {6, "162"}, {7, "ns"}, {9, "5+"},
                                           {16, "IT 100"}})),
        isomer(9, 9, 2, 4, MakeTextRecord({{4, "non-exist"}, {6, "1.1"}, {7, "us"}, {9, "(0-)"},
                                           {14, "*&"}, {16, "IT?"}})),
        ground(10, 9, 1, MakeTextRecord({{2, "1752"}, {3, "1"}, {6, "17.2"}, {7, "s"}, {9, "1/2+"},
                                         {16, "B+ 100"}})),
        isomer(10, 9, 1, 4, MakeTextRecord({{4, "238"}, {5, "2"}, {6, "18"}, {7, "ns"}, {9, "5/2+"},
                                            {16, "IT 100"}})),
    };
}

RegionalProgramFolder::RegionalProgramFolder(std::vector<RegionalStateRow> rows)
{
    WriteElementNameFixture(m_dir.path());
    WriteTables(rows);
}

void RegionalProgramFolder::WriteTables(const std::vector<RegionalStateRow>& rows)
{
    std::vector<NuclideRow> table;
    std::vector<std::optional<NuclideTextRecord>> texts;
    for (const RegionalStateRow& r : rows) {
        table.push_back(r.row);
        // Pushed even when the row has no text, so that entry i of both lists belongs to the same
        // state.
        texts.push_back(r.text);
    }
    WriteNuclideTableFixture(m_dir.path(), table);
    Status st = WriteNuclideTextFiles(m_dir / kNuclideTextPath, m_dir / kNuclideTextPointerPath, texts);
    // A failed write throws, which ends the test at its setup instead of letting it draw from
    // incomplete files.
    if (!st)
        throw std::runtime_error(st.error().Message());
}

std::unique_ptr<ViewState> RegionalProgramFolder::MakeView(int z, int n, int cellWidth) const
{
    auto view = std::make_unique<ViewState>(m_dir.path());
    view->m_nChartKind = 1;
    view->m_pNuclide = NuclideId{z, n};
    view->m_nCellWidth = cellWidth;
    // Cells are square, which is why the pixel tests pass the same number twice to RegionalLayout.
    view->m_nCellHeight = cellWidth;
    return view;
}

}  // namespace vtr::fixtures
