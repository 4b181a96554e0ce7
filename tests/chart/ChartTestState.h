#pragma once
// A program folder in a temporary directory with the element names written, and a view state
// over it, for the chart drawing tests.

#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"
#include "view/ViewState.h"

#include <memory>
#include <string>
#include <vector>

namespace vtr::testing {

class ChartTestFolder {
public:
    ChartTestFolder();

    const std::filesystem::path& Path() const { return m_dir.path(); }
    ViewState& State() { return *m_state; }

    void WriteTable(const std::vector<fixtures::NuclideRow>& rows) const;
    // TamrixW/Ref.if1 with the date tokens after its 59-byte header ("01 jan 2022X ").
    void WriteVersionFile(const std::string& dateTokens) const;
    void WriteRaw(const std::string& relative, const std::string& bytes) const;

private:
    fixtures::TempDir m_dir;
    std::unique_ptr<ViewState> m_state;
};

// A ground state with one class in every display mode.
fixtures::NuclideRow GroundState(int z, int n, int cls);

}  // namespace vtr::testing
