#include "tools/sampledata/StagedInstallation.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "data/DataPath.h"

namespace vtr::sample {

namespace fs = std::filesystem;

namespace {

DataError Failure(const fs::path& file, std::string why) { return DataError{file.string(), "", std::move(why)}; }

std::string ErrnoText(int err) { return std::strerror(err); }

// Makes `folder` and its missing parents, each one made appended to `created` (outermost first).
Status MakeFolders(const fs::path& folder, std::vector<fs::path>& created)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Success();
        return Failure(folder, "is in the way of a folder: it is not a folder");
    }
    if (errno != ENOENT)
        return Failure(folder, "cannot reach the folder: " + ErrnoText(errno));
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder)
        if (Status s = MakeFolders(parent, created); !s)
            return s;
    if (::mkdir(folder.c_str(), 0777) != 0)
        return Failure(folder, "cannot create the folder: " + ErrnoText(errno));
    created.push_back(folder);
    return Success();
}

// Removes the folders a failed run made, innermost first; one that is not empty stays.
void RemoveFolders(const std::vector<fs::path>& created)
{
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        (void)::rmdir(it->c_str());
}

// The installation as an absolute path without a trailing separator, its symbolic links resolved
// so that the staging folder lands on the same file system as the files it replaces.
fs::path Normalised(const fs::path& installation)
{
    std::error_code ec;
    fs::path p = fs::weakly_canonical(installation, ec);
    if (ec) {
        p = fs::absolute(installation, ec);
        if (ec)
            p = installation;
    }
    p = p.lexically_normal();
    if (p.filename().empty() && p.has_parent_path() && p.parent_path() != p)
        p = p.parent_path();
    return p;
}

// One file being moved in: where it goes and where the file it replaces was set aside.
struct Move {
    fs::path target;
    std::optional<fs::path> backup;
    bool movedIn = false;
};

// Puts back what the moves changed, last first. What could not be put back is returned in words.
std::string Undo(const std::vector<Move>& moves)
{
    std::string problems;
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        if (it->backup) {
            if (std::rename(it->backup->c_str(), it->target.c_str()) != 0)
                problems += "; the old " + it->target.string() + " could not be put back (it is kept as " +
                            it->backup->string() + "): " + ErrnoText(errno);
        } else if (it->movedIn && ::unlink(it->target.c_str()) != 0) {
            problems += "; the new " + it->target.string() + " could not be removed: " + ErrnoText(errno);
        }
    }
    return problems;
}

}  // namespace

StagedInstallation::StagedInstallation(fs::path installation, fs::path staging, std::vector<fs::path> createdFolders)
    : m_installation(std::move(installation)),
      m_staging(std::move(staging)),
      m_new(m_staging / "new"),
      m_createdFolders(std::move(createdFolders))
{
}

StagedInstallation::StagedInstallation(StagedInstallation&& other) noexcept
    : m_installation(std::move(other.m_installation)),
      m_staging(std::move(other.m_staging)),
      m_new(std::move(other.m_new)),
      m_createdFolders(std::move(other.m_createdFolders))
{
    other.m_staging.clear();
    other.m_createdFolders.clear();
}

StagedInstallation::~StagedInstallation()
{
    RemoveStaging();
    RemoveFolders(m_createdFolders);
}

void StagedInstallation::RemoveStaging()
{
    if (m_staging.empty())
        return;
    std::error_code ec;
    fs::remove_all(m_staging, ec);
    m_staging.clear();
}

Result<StagedInstallation> StagedInstallation::Begin(const fs::path& installation, std::string_view tool)
{
    const fs::path target = Normalised(installation);
    fs::path parent = target.parent_path();
    if (parent.empty())
        parent = ".";
    std::vector<fs::path> created;
    if (Status s = MakeFolders(parent, created); !s)
        return s.error();

    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += tool;
    name += ".XXXXXX";
    std::string pattern = (parent / name).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        const int err = errno;
        RemoveFolders(created);
        return Failure(parent, "cannot create a staging folder for " + target.string() + ": " + ErrnoText(err));
    }
    StagedInstallation staged(target, fs::path(pattern), std::move(created));
    for (const char* sub : {"new", "old"}) {
        if (::mkdir((staged.m_staging / sub).c_str(), 0777) != 0)
            return Failure(staged.m_staging / sub, "cannot create the folder: " + ErrnoText(errno));
    }
    return staged;
}

Status StagedInstallation::Commit()
{
    if (m_staging.empty())
        return Failure(m_installation, "nothing staged to put in");
    // The files written, by their path inside the installation.
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(m_new, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec))
            files.push_back(it->path().lexically_relative(m_new));
    }
    if (ec) {
        const DataError e = Failure(m_new, "cannot list the files written: " + ec.message());
        RemoveStaging();
        return e;
    }
    std::sort(files.begin(), files.end());

    std::vector<fs::path> created;
    std::vector<Move> moves;
    moves.reserve(files.size());
    std::optional<DataError> failure;
    for (const fs::path& relative : files) {
        const fs::path staged = m_new / relative;
        Move move;
        move.target = ResolveDataPath(m_installation, relative.generic_string());
        if (Status s = MakeFolders(move.target.parent_path(), created); !s) {
            failure = s.error();
            break;
        }
        struct stat old {};
        if (::lstat(move.target.c_str(), &old) == 0) {
            if (S_ISDIR(old.st_mode)) {
                failure = Failure(move.target, "a folder is where the file goes");
                break;
            }
            if (!S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) {
                failure = Failure(move.target, "something that is not a file is where the file goes");
                break;
            }
            // The old file is kept under old/ until every new file is in: a second link when the
            // file system allows it (the target is never missing), else moved there.
            const fs::path backup = m_staging / "old" / std::to_string(moves.size());
            if (::link(move.target.c_str(), backup.c_str()) != 0 &&
                std::rename(move.target.c_str(), backup.c_str()) != 0) {
                failure = Failure(move.target, "cannot set the old file aside: " + ErrnoText(errno));
                break;
            }
            move.backup = backup;
            // A file replaced keeps its permissions; best effort, as the data matter more.
            if (S_ISREG(old.st_mode))
                (void)::chmod(staged.c_str(), old.st_mode & 07777);
        } else if (errno != ENOENT) {
            failure = Failure(move.target, "cannot reach the file: " + ErrnoText(errno));
            break;
        }
        moves.push_back(move);
        if (std::rename(staged.c_str(), move.target.c_str()) != 0) {
            failure = Failure(move.target, "cannot move the new file in: " + ErrnoText(errno));
            break;
        }
        moves.back().movedIn = true;
    }
    if (failure) {
        const std::string problems = Undo(moves);
        RemoveFolders(created);
        if (problems.empty())
            RemoveStaging();
        else
            m_staging.clear();  // it holds the old files that could not be put back
        failure->why += problems;
        return *failure;
    }
    RemoveStaging();
    m_createdFolders.clear();  // they hold the installation now
    return Success();
}

}  // namespace vtr::sample
