#pragma once
// A C-style buffered file that closes itself.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "data/DataError.h"

namespace vtr {

struct CFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

using CFile = std::unique_ptr<std::FILE, CFileCloser>;

// fopen(path, mode); empty when the file cannot be opened (errno tells why). A file opened for
// reading must be a regular file: a FIFO, a device or a folder is refused at once (errno
// EINVAL, or EISDIR for a folder) instead of blocking or reading without end; it is opened
// without blocking, checked, then read as usual.
inline CFile OpenCFile(const std::filesystem::path& path, const char* mode)
{
    if (mode[0] != 'r' || std::strchr(mode, '+') != nullptr)
        return CFile(std::fopen(path.c_str(), mode));
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return CFile();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int why = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = why;
        return CFile();
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, mode);
    if (f == nullptr) {
        const int why = errno;
        ::close(fd);
        errno = why;
    }
    return CFile(f);
}

// Whether the path names a regular file (after symbolic links): what OpenCFile reads.
inline bool IsRegularFile(const std::filesystem::path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The error of an OpenCFile that failed, naming the file and errno's reason.
inline DataError OpenFailure(const std::filesystem::path& path)
{
    const int why = errno;
    struct stat st {};
    if (why != ENOENT && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return DataError{path.string(), "", "cannot open: not a regular file"};
    return DataError{path.string(), "", std::string("cannot open: ") + std::strerror(why)};
}

}  // namespace vtr
