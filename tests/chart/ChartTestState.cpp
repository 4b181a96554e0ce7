/*
 * Prepares a temporary program folder for chart tests and writes data files into it on request.
 * The element names go in before the ViewState is built on that folder; tables and version files
 * follow when a test asks.
 */
#include "tests/chart/ChartTestState.h"

#include "tests/fixtures/ElementNamesFixture.h"


namespace vtr::testing {

ChartTestFolder::ChartTestFolder()
{
    fixtures::WriteElementNameFixture(m_dir.path());
    m_state = std::make_unique<ViewState>(m_dir.path());
}

void ChartTestFolder::WriteTable(const std::vector<fixtures::NuclideRow>& rows) const
{
    fixtures::WriteNuclideTableFixture(m_dir.path(), rows);
}

void ChartTestFolder::WriteVersionFile(const std::string& dateTokens) const
{
    WriteRaw("TamrixW/Ref.if1", std::string(59, 'h') + dateTokens);
}

void ChartTestFolder::WriteRaw(const std::string& relative, const std::string& bytes) const
{
    fixtures::WriteRawFile(m_dir.path() / relative, bytes);
}

fixtures::NuclideRow GroundState(int z, int n, int cls)
{
    // Narrowed to one byte, so only 0 to 255 survive unchanged.
    const auto c = static_cast<std::uint8_t>(cls);
    return {z, n, 0, NuclideClasses{c, c, c, c, c, c, c, c, c, c}};
}

}  // namespace vtr::testing
