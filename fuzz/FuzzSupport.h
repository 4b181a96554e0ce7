#pragma once
// Shared by the fuzz targets: an input that stands for several files, and scratch files of this
// process for the readers that take a path.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vtr::fuzz {

// Separates the files of an input that stands for several files (fuzz/seeds.sh writes such seeds).
inline constexpr std::string_view kPartSeparator = "\n--vantrel-fuzz-part--\n";

// The first `count` parts of an input; parts it lacks are empty, the last one takes the rest.
inline std::vector<std::string_view> SplitParts(std::string_view bytes, std::size_t count)
{
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t at = bytes.find(kPartSeparator);
        if (at == std::string_view::npos)
            break;
        parts.push_back(bytes.substr(0, at));
        bytes.remove_prefix(at + kPartSeparator.size());
    }
    parts.push_back(bytes);
    parts.resize(count);
    return parts;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Where the scratch folders go: $TMPDIR when set, else the memory file system when there is one
// (a disk file system may write a truncated and rewritten file through at every close, which makes
// the runs a hundred times slower), else the temporary folder.
inline std::filesystem::path ScratchRoot()
{
    std::error_code ec;
    const char* tmpdir = std::getenv("TMPDIR");
    if ((tmpdir == nullptr || *tmpdir == '\0') && std::filesystem::is_directory("/dev/shm", ec) &&
        ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// A folder of this process, emptied at the first call and removed when the process ends normally.
// The path is never freed, so that the removal at exit can still use it.
inline const std::filesystem::path& ScratchFolder()
{
    static const std::filesystem::path* folder = [] {
        auto* path = new std::filesystem::path(ScratchRoot() / ("vantrel-fuzz-" + std::to_string(::getpid())));
        std::error_code ec;
        std::filesystem::remove_all(*path, ec);
        std::filesystem::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return path;
    }();
    return *folder;
}

// Writes the whole file, folders created. A scratch file that cannot be written stops the run:
// the readers would be tested on nothing.
inline void WriteScratchFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        __builtin_trap();
}

inline void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

}  // namespace vtr::fuzz
