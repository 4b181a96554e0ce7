/*
 * Sets up a temporary program folder with element names and thirteen nuclide records, and creates
 * view states that read from it. The constructor writes the files, so a state can be created right
 * away. Each state is separate, but they share the folder, so a file removed by a test is gone for
 * its later states as well.
 */
#include "tests/control/InputFixture.h"

#include "tests/control/ElementNamesToZinc.h"
#include "tests/fixtures/NuclideTableFixture.h"

namespace vtr::testing {

namespace {

// Decay and parity vary per record, while the half-life class is the same throughout. The default
// parity, 2, differs from iron-56's, so a lookup that lands on another record is noticed.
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
    // The record order below is part of the contract: kFe56Index must stay 7, with the isomer
    // right after it.
    WriteElementNamesToZinc(m_dir.path());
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

std::unique_ptr<ViewState> InputFixture::NewState() const
{
    return std::make_unique<ViewState>(m_dir.path());
}

// The class is set by hand to what the table holds for iron-56, as if a lookup had already run.
// Tests that expect it to stay unchanged rely on this.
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
