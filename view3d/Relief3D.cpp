#include "view3d/Relief3D.h"

#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "data/ReliefFile.h"
#include "view/ViewState.h"
#include "view3d/Frustum3D.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace vtr {

namespace {

// Palette entries whose columns are dark: their labels are drawn light.
constexpr int kPaletteBlack = 12;
constexpr int kPaletteDarkLabel = 7;

// Records read between two calls of the caller's step.
constexpr std::size_t kRecordsPerStep = 256;

// 0x00BBGGRR as the tables hold it to the opaque 0xFFRRGGBB of the columns.
std::uint32_t OpaqueArgb(ColorRef c)
{
    const std::uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return 0xFF000000u | r << 16 | g << 8 | b;
}

int ReliefMode(int mode)
{
    return mode >= 0 && mode < kReliefModes ? mode : 0;
}

}  // namespace

NuclideBox3D MakeNuclideColumn3D(int z, int n, float height)
{
    NuclideBox3D box;
    box.z = z;
    box.n = n;
    box.height = height;

    const float x0 = kColumnSide3D * static_cast<float>(n), x1 = x0 + kColumnSide3D;
    const float z0 = kColumnSide3D * static_cast<float>(z), z1 = z0 + kColumnSide3D;
    // A negative height hangs below the plane: the box spans h..0, its bottom corners at h, so
    // the planes still face inwards.
    const BoxBounds3D bounds = MakeBoxBounds3D(glm::vec3(x0, std::min(height, 0.0f), z0),
                                               glm::vec3(x1, std::max(height, 0.0f), z1));
    box.corners = bounds.corners;
    box.planes = bounds.planes;
    box.mesh = CreateNuclideBox3D(kColumnSide3D, height, kColumnSide3D, x0, height / 2.0f, z0);
    return box;
}

ReliefSource3D ReliefSourceOf(const ViewState& state)
{
    ReliefSource3D source;
    source.folder = state.m_strFolder;
    source.relief = ReliefMode(state.m_nRelief);
    source.dataType = state.m_nDataType;
    if (state.m_nDataType == kDisplayModeComplementary) {
        source.complementaryClasses.reserve(state.m_pCompEntries.size());
        for (const ComplementaryEntry& entry : state.m_pCompEntries)
            source.complementaryClasses.push_back(entry.legendClass);
    }
    for (int cls = 1; cls <= 9; ++cls) {
        const auto k = static_cast<std::size_t>(cls - 1);
        source.classColours[k] = state.ClassColour(cls);
        source.paletteIndexes[k] = state.ColourMap()[k];
    }
    source.width = state.m_n3DWidth;
    source.height = state.m_n3DHeight;
    return source;
}

ReliefModel3D LoadRelief3D(const ViewState& state, const std::function<void()>& step)
{
    ReliefModel3D model;

    // No relief file: every column is flat.
    Result<ReliefGrid> relief = ReadReliefFile(state.m_strFolder, ReliefMode(state.m_nRelief));
    const ReliefGrid grid = relief ? std::move(*relief) : ReliefGrid{};

    // No table: no columns, and the label arrays hold only entry 0.
    Result<SharedNuclideTable> table = ReadNuclideTableCached(state.DataPath(kNuclideTablePath));
    const std::vector<NuclideRecord> noRecords;

    // A record whose Z has no place in the height grid or no symbol (a damaged table) neither
    // gets a column nor widens the label arrays.
    const int zLimit = std::min(kReliefGridSide, static_cast<int>(state.m_symbols.size()));
    const ComplementaryEntries* comp = &state.m_pCompEntries;
    const std::vector<NuclideRecord>& records = table ? **table : noRecords;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (step && i > 0 && i % kRecordsPerStep == 0)
            step();
        const NuclideRecord& r = records[i];
        const int z = r.Z(), n = r.N();
        if (z < 0 || z >= zLimit || n < 0 || n >= kReliefGridSide)
            continue;
        // Labels run to the heaviest record; a table out of A order still labels every column.
        model.maxA = std::max(model.maxA, z + n);
        model.maxZ = std::max(model.maxZ, z);
        if (IsLeftOutOfGlobalChart(r))
            continue;

        // Class 0 (no value, or a class the legend does not have) draws no cell in 2D and no
        // column here.
        const int cls = NuclideColourClass(r, i, state.m_nDataType, comp);
        const std::optional<ColorRef> colour = state.ClassColour(cls);
        if (!colour)
            continue;

        NuclideBox3D box = MakeNuclideColumn3D(z, n, grid.At(z, n));
        box.colour = OpaqueArgb(*colour);
        const int paletteIndex = state.ColourMap()[static_cast<std::size_t>(cls - 1)];
        box.darkLabel = (paletteIndex == kPaletteBlack || paletteIndex == kPaletteDarkLabel) ? 0 : 1;
        model.boxes.push_back(std::move(box));
    }

    model.symbols.reserve(static_cast<std::size_t>(model.maxZ) + 1);
    for (int z = 0; z <= model.maxZ; ++z)
        model.symbols.push_back(state.SymbolText(z));
    return model;
}

}  // namespace vtr
