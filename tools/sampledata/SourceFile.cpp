#include "tools/sampledata/SourceFile.h"

#include "data/ReadFileBounded.h"

namespace vtr::sample {

namespace {

DataError Failure(const std::filesystem::path& file, std::string where, std::string why)
{
    return DataError{file.string(), std::move(where), std::move(why)};
}

}  // namespace

Result<std::string> ReadSourceFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    // A folder opens for reading on some systems and only fails at the first read: say so first.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        return Failure(file, "", "is a folder, not a file");
    return ReadFileBounded(file, maxBytes);
}

DataError SourceLineError(const std::string& file, int line, std::string why)
{
    return DataError{file, "line " + std::to_string(line), std::move(why)};
}

}  // namespace vtr::sample
