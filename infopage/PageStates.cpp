#include "infopage/PageStates.h"

#include "data/NuclideTable.h"
#include "view/ViewState.h"

namespace vtr {

std::optional<NuclideTextOffsets> FindPageStates(const ViewState& view)
{
    if (!view.m_pNuclide)
        return std::nullopt;
    const NuclideId id = *view.m_pNuclide;
    const std::filesystem::path table = view.DataPath(kNuclideTablePath);
    Result<std::optional<NuclideTextOffsets>> offsets =
        FindNuclideTextOffsets(table, view.DataPath(kNuclideTextPointerPath), id.z, id.n);
    if (offsets)
        return *offsets;
    // The pointer file cannot be read: the table alone says whether the nuclide is there.
    Result<std::optional<FoundNuclideRecord>> found = SearchNuclideRecord(table, id.z, id.n);
    if (!found || !found->has_value())
        return std::nullopt;
    return NuclideTextOffsets{};
}

NuclideTextRecord PageRecordAt(const ViewState& view, std::uint32_t offset)
{
    // Offset 0 is "no record" (the sample's text file keeps an empty record there); a foreign
    // file's first record is never shown as another nuclide's.
    if (offset == 0)
        return NuclideTextRecord{};
    Result<NuclideTextRecord> record = ReadNuclideTextRecord(view.DataPath(kNuclideTextPath), offset);
    return record ? *record : NuclideTextRecord{};
}

}  // namespace vtr
