#pragma once
// A program folder for the input tests: element names up to Z = 30 (iron, cobalt, manganese by
// their names) and a small nuclide table around iron-56, with a view state built on it.

#include "tests/fixtures/TempDir.h"
#include "view/ViewState.h"

#include <memory>

namespace vtr::testing {

// Decay classes in the table, so tests can tell which record a lookup found.
inline constexpr int kFe56Decay = 8;
inline constexpr int kFe56Parity = 1;
inline constexpr int kCo56Decay = 1;
// Record index of iron-56's ground state (its isomer follows it).
inline constexpr std::size_t kFe56Index = 7;

class InputFixture {
public:
    InputFixture();

    // A fresh view state on the folder, in the regional chart at iron-56 with 48-pixel cells.
    std::unique_ptr<ViewState> RegionalAtIron() const;
    std::unique_ptr<ViewState> NewState() const;

    const std::filesystem::path& Folder() const { return m_dir.path(); }

private:
    fixtures::TempDir m_dir;
};

}  // namespace vtr::testing
