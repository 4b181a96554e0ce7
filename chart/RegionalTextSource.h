#pragma once
// The texts that one paint of the regional chart reads: the text offsets of pointerw.if1, the
// text records of atomesw.if1 and the complementary file's texts, loaded once per paint and
// looked up by record index. Any file missing or short gives empty texts, never the texts of
// another state.

#include "data/ComplementaryFile.h"
#include "data/NuclideTextFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vtr {

class RegionalTextSource {
public:
    RegionalTextSource() = default;

    // Reads pointerw.if1 and atomesw.if1 of the evaluated base; a file that cannot be read
    // leaves every text empty.
    void LoadNuclideTexts(const std::filesystem::path& pointerFile,
                          const std::filesystem::path& textFile);
    // Reads the complementary file for the view's loaded entries; a file that cannot be read or
    // does not match them leaves every complementary text empty.
    void LoadComplementary(const std::filesystem::path& file, const ComplementaryEntries& entries);

    // The text record of record i of the nuclide table in state `state`. Nothing when the
    // pointer file has no entry i, for a state other than 0, 1 or 2, and for an isomer whose
    // offset is 0 (no text record).
    std::optional<NuclideTextRecord> Record(std::size_t index, int state) const;

    // The complementary text of entry i as shown (a lone blank is empty).
    std::string ComplementaryText(std::size_t index) const;

    std::size_t PointerCount() const { return m_offsets.size(); }

private:
    std::vector<std::uint32_t> m_offsets;
    std::string m_textBytes;
    bool m_haveTexts = false;
    std::optional<ComplementaryFile> m_complementary;
};

}  // namespace vtr
