#include "data/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vtr {

namespace {

DataError Fail(const std::filesystem::path& path, const std::string& why)
{
    return DataError{path.string(), "", why};
}

// Creates a new file beside the target, named ".<target>.<random>". It is opened with mode 0666,
// so the system applies the umask as it does for any new file; O_EXCL never reuses a name.
int CreateTemporary(const std::filesystem::path& folder, const std::filesystem::path& target,
                    std::string& name)
{
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Names need only differ between the writers of one folder: time, process and a counter.
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32),
                       static_cast<unsigned>(::getpid()), counter++};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kDigits) - 2);
    int fd = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Built step by step: GCC 12 warns falsely (-Wrestrict) on a chained concatenation.
        std::string file(".");
        file += target.filename().string();
        file += '.';
        for (int i = 0; i < 8; ++i)
            file += kDigits[pick(random)];
        name = (folder / file).string();
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return fd;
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

    std::string tmp;
    int fd = CreateTemporary(folder, path, tmp);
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
            ::unlink(tmp.c_str());
            return Fail(path, std::string("write failed: ") + std::strerror(err));
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // A file replaced keeps its permissions; a new one has those the umask gives (see above).
    // Best effort: some file systems refuse permission changes, and the data matter more.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        (void)::fchmod(fd, old.st_mode & 07777);

    // The descriptor is closed whatever fsync says; the first failure is the one reported.
    int err = 0;
    if (::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err != 0) {
        ::unlink(tmp.c_str());
        return Fail(path, std::string("write failed: ") + std::strerror(err));
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return Fail(path, std::string("cannot replace the file: ") + std::strerror(err));
    }
    return Success();
}

}  // namespace vtr
