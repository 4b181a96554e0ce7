#include "data/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

namespace vtr {

namespace {
DataError Fail(const std::filesystem::path& path, const std::string& why)
{
    return DataError{path.string(), "", why};
}
}  // namespace

Status WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return Fail(path, "folder does not exist: " + folder.string());

    // Built step by step: GCC 12 warns falsely (-Wrestrict) on a chained string concatenation.
    std::string name(".");
    name += path.filename().string();
    name += ".XXXXXX";
    std::string tmpl = (folder / name).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return Fail(path, std::string("cannot create a temporary file: ") + std::strerror(errno));

    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            ::unlink(tmpl.c_str());
            return Fail(path, std::string("write failed: ") + std::strerror(err));
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Files we write are data files a user shares: plain read/write for the user, readable by all.
    ::fchmod(fd, 0644);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        return Fail(path, std::string("write failed: ") + std::strerror(err));
    }
    if (std::rename(tmpl.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        return Fail(path, std::string("cannot replace the file: ") + std::strerror(err));
    }
    return Success();
}

}  // namespace vtr
