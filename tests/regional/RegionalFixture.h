#pragma once
// A program folder for the regional chart's tests: element names, a small nuclide table around
// oxygen-16 and the text fields of its states, written from readable rows.

#include "data/NuclideTextFile.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"
#include "view/ViewState.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vtr::fixtures {

// A text record from {field number, text} pairs; the other fields stay empty.
NuclideTextRecord MakeTextRecord(std::initializer_list<std::pair<int, std::string>> fields);

// Classes with only the decay class set (display mode 0).
NuclideClasses DecayClass(int decayClass);

struct RegionalStateRow {
    NuclideRow row;
    std::optional<NuclideTextRecord> text;  // nothing: offset 0
};

// The sample neighbourhood used by most tests, in table order:
//   14N, 15N ground states; 16O stable (decay class 8: black); 17O beta- (class 2: blue);
//   18F ground, first isomer '*'-marked, second isomer; 19Ne ground with a first isomer.
std::vector<RegionalStateRow> StandardRegionalRows();

class RegionalProgramFolder {
public:
    explicit RegionalProgramFolder(std::vector<RegionalStateRow> rows = StandardRegionalRows());

    const std::filesystem::path& Path() const { return m_dir.path(); }
    std::filesystem::path File(std::string_view relative) const { return m_dir / relative; }
    // Writes col2w.if1, atomesw.if1 and pointerw.if1 again from rows.
    void WriteTables(const std::vector<RegionalStateRow>& rows);

    // A view on this folder in the regional chart, centred on {z, n}.
    std::unique_ptr<ViewState> MakeView(int z, int n, int cellWidth) const;

private:
    TempDir m_dir;
};

}  // namespace vtr::fixtures
