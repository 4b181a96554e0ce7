/*
 * Reads a file through C stdio into a string, either whole under a ceiling or only its first
 * bytes. Both functions test ferror before they accept a short count as the end of the file, and
 * report a failure as a DataError.
 */
#include "data/ReadFileBounded.h"

#include <cerrno>
#include <cstring>

#include "data/CFile.h"

namespace vtr {

Result<std::string> ReadFileBounded(const std::filesystem::path& file, std::size_t maxBytes)
{
    CFile f = OpenCFile(file, "rb");
    if (!f)
        return OpenFailure(file);
    constexpr std::size_t kChunk = 65536;
    std::string bytes;
    for (;;) {
        // One byte past the ceiling is enough to know the file is too large.
        const std::size_t room = maxBytes - bytes.size();
        // With maxBytes 100 the first request is for 101 bytes: getting all of them proves the
        // file too large, getting fewer ends the loop. The size check below keeps the subtraction
        // for room from wrapping.
        const std::size_t want = room >= kChunk ? kChunk : room + 1;
        const std::size_t before = bytes.size();
        bytes.resize(before + want);
        // fread need not set errno, so a stale value could otherwise be reported as the cause.
        errno = 0;
        const std::size_t got = std::fread(bytes.data() + before, 1, want, f.get());
        bytes.resize(before + got);
        if (std::ferror(f.get())) {
            const int err = errno;
            return DataError{file.string(), "byte " + std::to_string(bytes.size()),
                             std::string("read failed: ") + (err != 0 ? std::strerror(err) : "read error")};
        }
        if (bytes.size() > maxBytes)
            return DataError{file.string(), "", "file too large (more than " +
                                                    std::to_string(maxBytes) + " bytes)"};
        if (got < want)
            break;
    }
    return bytes;
}

Result<std::string> ReadFilePrefix(const std::filesystem::path& file, std::size_t maxBytes)
{
    CFile f = OpenCFile(file, "rb");
    if (!f)
        return OpenFailure(file);
    // The full maxBytes is allocated up front, however small the file.
    std::string bytes(maxBytes, '\0');
    errno = 0;
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f.get());
    if (std::ferror(f.get())) {
        const int err = errno;
        return DataError{file.string(), "byte " + std::to_string(got),
                         std::string("read failed: ") + (err != 0 ? std::strerror(err) : "read error")};
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace vtr
