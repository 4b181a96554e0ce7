#include "view/ViewState.h"

#include "data/DataPath.h"
#include "data/NuclideTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace vtr {

namespace {

// The camera starts turned about the up axis by this angle (radians).
constexpr float kInitialCameraTurn = 0.62831855f;

const std::string& NoText()
{
    static const std::string empty;
    return empty;
}

}  // namespace

ViewState::ViewState(std::filesystem::path programFolder)
    : m_strFolder(std::move(programFolder)),
      m_cells(static_cast<std::size_t>(kTheoryCells)),
      m_colours(StandardChartColours())
{
    m_bBinVisible.fill(true);
    LoadElementNames();

    SelectDisplayMode(0);  // decay table and legend, in the language above (English)

    const float half = kInitialCameraTurn / 2.0f;
    m_qOrient3D = Quatf{0.0f, std::sin(half), 0.0f, std::cos(half)};

    // Construction ends here. The saved settings (config.cfg) are replayed next, by the owner
    // of this state, with m_bRestoring set while they run.
}

void ViewState::LoadElementNames()
{
    // The French file gives the symbols and French names, the English file the English names.
    // A missing file leaves its names (and for the French one the symbols) empty.
    if (Result<ElementNames> fr = ReadElementNameFile(DataPath(kFrenchElementNamesPath)); fr) {
        const int count = std::min(fr->Count(), kElementNameLines);
        for (int z = 0; z < count; ++z) {
            m_symbols[static_cast<std::size_t>(z)] = fr->SymbolBytes(z);
            m_strNameFr[static_cast<std::size_t>(z)] = fr->Name(z);
        }
        m_symbols[static_cast<std::size_t>(count)] = ElementSymbol{};
    }
    if (Result<ElementNames> en = ReadElementNameFile(DataPath(kEnglishElementNamesPath)); en) {
        const int count = std::min(en->Count(), kElementNameLines);
        for (int z = 0; z < count; ++z)
            m_strNameEn[static_cast<std::size_t>(z)] = en->Name(z);
    }
}

bool ViewState::SelectDisplayMode(int mode)
{
    std::optional<DisplayModeTables> tables = TablesForDisplayMode(mode);
    if (!tables)
        return false;
    m_pColourMap = tables->colours;
    m_pLegend = LegendRef{tables->legend, m_bEnglish};
    return true;
}

const std::string& ViewState::LegendText(int bin) const
{
    return CurrentLegend().Text(bin, m_pLegend.english);
}

std::optional<ColorRef> ViewState::ClassColour(int colourClass) const
{
    if (colourClass < 1 || colourClass > kLegendBins)
        return std::nullopt;
    return m_colours[ColourMap()[static_cast<std::size_t>(colourClass - 1)]];
}

NuclideClassLookup ViewState::LookUpNuclideClass(NuclideId id) const
{
    if (m_nBase == kTheoreticalBase) {
        // The comparison table is sorted by A: stop at the first entry heavier than the one
        // wanted.
        for (const TheoryDeviationEntry& e : m_cells) {
            if (e.z + e.n > id.A())
                break;
            if (e.z == id.z && e.n == id.n && e.mass1 != 0 && e.mass2 != 0) {
                const std::int64_t deviation = std::int64_t{e.mass1} - e.mass2;
                return {NuclideClassStatus::Found, DeviationBin(deviation, m_nDevEdges)};
            }
        }
        return {};
    }
    const std::filesystem::path table = DataPath(kNuclideTablePath);
    const Result<std::optional<FoundNuclideRecord>> search = SearchNuclideRecord(table, id.z, id.n);
    if (!search)
        return {NuclideClassStatus::Unreadable, -1};
    const std::optional<FoundNuclideRecord>& found = *search;
    if (!found)
        return {};
    const ComplementaryEntries* comp = m_pCompEntries.empty() ? nullptr : &m_pCompEntries;
    return {NuclideClassStatus::Found,
            NuclideColourClass(found->record, found->index, m_nDataType, comp)};
}

int ViewState::CurrentNuclideClass() const
{
    if (!m_pNuclide)
        return -1;
    const NuclideClassLookup lookup = LookUpNuclideClass(*m_pNuclide);
    return lookup.Found() ? lookup.colourClass : -1;
}

ElementSymbol ViewState::SymbolOf(int z) const
{
    if (z < 0 || z >= static_cast<int>(m_symbols.size()))
        return ElementSymbol{};
    return m_symbols[static_cast<std::size_t>(z)];
}

std::string ViewState::SymbolText(int z) const
{
    return ElementSymbolText(SymbolOf(z));
}

const std::string& ViewState::ElementName(int z, bool english) const
{
    if (z < 0 || z >= kElementNameLines)
        return NoText();
    return (english ? m_strNameEn : m_strNameFr)[static_cast<std::size_t>(z)];
}

std::filesystem::path ViewState::DataPath(std::string_view relative) const
{
    return ResolveDataPath(m_strFolder, relative);
}

}  // namespace vtr
