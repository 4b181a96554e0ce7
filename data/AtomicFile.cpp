#include "data/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vtr {

namespace {

DataError Fail(const std::filesystem::path& path, const std::string& why)
{
    return DataError{path.string(), "", why};
}

// Names beside the target, ".<target>.<8 random characters>". Names need only differ between
// the writers of one folder: time, process and a counter seed them.
class TemporaryNames {
public:
    TemporaryNames(const std::filesystem::path& folder, const std::filesystem::path& target)
        : m_folder(folder), m_target(target.filename().string())
    {
        static std::atomic<unsigned> counter{0};
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        std::seed_seq seed{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32),
                           static_cast<unsigned>(::getpid()), counter++};
        m_random.seed(seed);
    }

    std::string Next()
    {
        static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
        std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kDigits) - 2);
        // Built step by step: GCC 12 warns falsely (-Wrestrict) on a chained concatenation.
        std::string file(".");
        file += m_target;
        file += '.';
        for (int i = 0; i < 8; ++i)
            file += kDigits[pick(m_random)];
        return (m_folder / file).string();
    }

private:
    std::filesystem::path m_folder;
    std::string m_target;
    std::mt19937 m_random;
};

// Creates a new named file beside the target. It is opened with mode 0666, so the system
// applies the umask as it does for any new file; O_EXCL never reuses a name.
int CreateTemporary(const std::filesystem::path& folder, const std::filesystem::path& target,
                    std::string& name)
{
    TemporaryNames names(folder, target);
    int fd = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = names.Next();
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return fd;
}

// Gives an unnamed file (its /proc/self/fd entry) a temporary name beside the target.
bool LinkTemporary(const std::string& self, const std::filesystem::path& folder,
                   const std::filesystem::path& target, std::string& name)
{
    TemporaryNames names(folder, target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = names.Next();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Whether a name is one of our temporaries of target: "." + target + "." + 8 of kDigits.
bool IsTemporaryOf(const std::string& name, const std::string& target)
{
    const std::size_t stem = target.size() + 2;
    if (name.size() != stem + 8 || name[0] != '.' || name.compare(1, target.size(), target) != 0 ||
        name[stem - 1] != '.')
        return false;
    for (std::size_t i = stem; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// A write killed between its temporary and the rename leaves the temporary behind. Those of
// this target that no writer holds (each writer keeps a lock on its own while it writes) and
// that are a few seconds old are removed, so they never pile up.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::filesystem::path& target)
{
    const std::string targetName = target.filename().string();
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec)
            return;
        const std::filesystem::path path = it->path();
        if (!IsTemporaryOf(path.filename().string(), targetName) || !it->is_regular_file(ec))
            continue;
        const auto written = std::filesystem::last_write_time(path, ec);
        if (ec || now - written < std::chrono::seconds(5))
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
}

// After a rename the new name is made durable too: without a sync of the folder, a power cut
// may bring the old file back.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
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

    RemoveStaleTemporaries(folder, path);
    // An unnamed file first, where the system has them: a process killed while it writes leaves
    // nothing behind. It gets its temporary name only once complete, just before the rename.
    std::string tmp;
    // Naming it goes through /proc/self/fd.
    int fd = ::access("/proc/self/fd", X_OK) == 0
                 ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                 : -1;
    bool named = fd < 0;
    if (named) {
        fd = CreateTemporary(folder, path, tmp);
        if (fd < 0)
            return Fail(path, std::string("cannot create a temporary file: ") + std::strerror(errno));
    }
    // Held until the descriptor closes, after the rename: marks the temporary as being written.
    (void)::flock(fd, LOCK_EX);
    const auto abandon = [&](const std::string& why) {
        ::close(fd);
        if (named)
            ::unlink(tmp.c_str());
        return Fail(path, why);
    };

    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return abandon(std::string("write failed: ") + std::strerror(errno));
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // A file replaced keeps its permissions; a new one has those the umask gives (see above).
    // Best effort: some file systems refuse permission changes, and the data matter more.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        (void)::fchmod(fd, old.st_mode & 07777);
    if (::fsync(fd) != 0)
        return abandon(std::string("write failed: ") + std::strerror(errno));

    if (!named) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (!LinkTemporary(self, folder, path, tmp))
            return abandon(std::string("cannot name the temporary file: ") + std::strerror(errno));
        named = true;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0)
        return abandon(std::string("cannot replace the file: ") + std::strerror(errno));
    ::close(fd);  // its data were synced above
    SyncFolder(folder);
    return Success();
}

}  // namespace vtr
