/*
 * Turns a fixed relative path into a path that matches what is on disk, whatever the casing. The
 * relative path is split into components, and each is looked up in the folder resolved so far, so
 * the casing chosen at one level decides where the next is searched. No state is kept; each call
 * asks the file system again.
 */
#include "data/DataPath.h"

#include <string>
#include <system_error>
#include <vector>

#include "data/Ascii.h"

namespace vtr {

namespace {

std::vector<std::string_view> SplitComponents(std::string_view relative)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= relative.size(); ++i) {
        // The index runs one past the end so the last component is closed like the others. Empty
        // ones are dropped: "a//b\c" gives a, b and c, and a leading slash cannot make the join
        // discard the folder.
        if (i == relative.size() || relative[i] == '/' || relative[i] == '\\') {
            if (i > start)
                parts.push_back(relative.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The entry of folder whose name equals name under ASCII case folding. When several do (a
// case-sensitive file system may hold both), the smallest name wins so the choice is stable.
std::string FindFolded(const std::filesystem::path& folder, std::string_view name)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    std::string best;
    // A folder that cannot be opened sets ec and skips the loop, so the result is the empty string
    // that means no match.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (EqualIgnoringAsciiCase(entry, name) && (best.empty() || entry < best))
            best = std::move(entry);
    }
    return best;
}

}  // namespace

std::filesystem::path ProgramFolder()
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    return exe.parent_path();
}

std::filesystem::path ResolveDataPath(const std::filesystem::path& folder, std::string_view relative)
{
    std::vector<std::string_view> parts = SplitComponents(relative);
    std::filesystem::path result = folder;
    std::size_t i = 0;
    for (; i < parts.size(); ++i) {
        std::filesystem::path exact = result / std::string(parts[i]);
        std::error_code ec;
        if (std::filesystem::exists(exact, ec)) {
            result = std::move(exact);
            continue;
        }
        std::string folded = FindFolded(result, parts[i]);
        if (folded.empty())
            break;
        result /= folded;
    }
    // i still stands at the component that matched nothing, so that one is appended too.
    for (; i < parts.size(); ++i)
        result /= std::string(parts[i]);
    return result;
}

}  // namespace vtr
