#pragma once
// One tool's part of the sample installation, put in whole or not at all. The tools share the
// installation folder (and its TamrixW/, IFilesW/, KelbrinW/ folders), so none can swap the whole
// folder: each writes its files into a staging folder beside the installation, laid out like it,
// and moves them in only once all of them are written. When a file cannot be moved in, every
// file moved before it is put back as it was.

#include <filesystem>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace vtr::sample {

class StagedInstallation {
public:
    // Creates the staging folder "<parent>/.<installation name>.<tool>.XXXXXX" beside
    // `installation` (the installation's parents created when missing).
    static Result<StagedInstallation> Begin(const std::filesystem::path& installation, std::string_view tool);

    StagedInstallation(StagedInstallation&& other) noexcept;
    StagedInstallation& operator=(StagedInstallation&&) = delete;
    StagedInstallation(const StagedInstallation&) = delete;
    StagedInstallation& operator=(const StagedInstallation&) = delete;
    // Removes the staging folder with whatever is still in it.
    ~StagedInstallation();

    // The folder the writers write into, as they would into the installation.
    const std::filesystem::path& Folder() const { return m_new; }

    // Moves every file written under Folder() to the same place in the installation, in the order
    // of their paths: folders are created as needed, each component found as the program finds it
    // (without regard to case), and a file replaced keeps its permissions. A folder or anything
    // else that is not a file where a file goes is an error. On an error the installation is left
    // as it was before the call (files put back, folders made for it removed). Either way the
    // staging folder is gone afterwards.
    Status Commit();

private:
    StagedInstallation(std::filesystem::path installation, std::filesystem::path staging,
                       std::vector<std::filesystem::path> createdFolders);
    void RemoveStaging();

    std::filesystem::path m_installation;
    std::filesystem::path m_staging;  // holds new/ (the files to move in) and old/ (replaced ones)
    std::filesystem::path m_new;
    std::vector<std::filesystem::path> m_createdFolders;  // made by Begin, removed again on failure
};

}  // namespace vtr::sample
