// The 3D relief files vtr3dm.if1, vtr3d.if1 and vtr3d.epp: the text parsed in a mode, and the file
// of that mode read from a program folder giving the same grid. Heights are finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "data/ReliefFile.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

namespace {

// The program folder: the three relief files are links to one scratch file.
const std::filesystem::path& ReliefFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path f = vtr::fuzz::ScratchFolder() / "relief";
        std::filesystem::create_directories(f / "TamrixW");
        for (int mode = 0; mode < vtr::kReliefModes; ++mode) {
            std::error_code ec;
            std::filesystem::create_symlink(f / "input", f / vtr::ReliefFilePath(mode), ec);
        }
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = vtr::fuzz::AsText(data, size);
    vtr::fuzz::WriteScratchFile(ReliefFolder() / "input", text);

    // One mode per run (a grid is 256 KB): the input's size picks it; an odd size also reads the
    // file through a mode outside 0..2, which is mode 0.
    const int mode = static_cast<int>(size % vtr::kReliefModes);
    const bool outside = size % 2 != 0;
    const vtr::ReliefGrid grid = vtr::ParseReliefText(text, outside ? 0 : mode);
    Check(grid.heights.size() == static_cast<std::size_t>(vtr::kReliefGridSide * vtr::kReliefGridSide));
    for (float h : grid.heights)
        Check(std::isfinite(h));
    Check(grid.At(-1, 0) == 0.0f && grid.At(0, vtr::kReliefGridSide) == 0.0f);
    auto read = vtr::ReadReliefFile(ReliefFolder(), outside ? mode - vtr::kReliefModes : mode);
    Check(read && read->heights == grid.heights);
    return 0;
}
