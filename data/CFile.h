#pragma once
// A C-style buffered file that closes itself.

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

// fopen(path, mode); empty when the file cannot be opened (errno tells why).
inline CFile OpenCFile(const std::filesystem::path& path, const char* mode)
{
    return CFile(std::fopen(path.c_str(), mode));
}

// The error of an OpenCFile that failed, naming the file and errno's reason.
inline DataError OpenFailure(const std::filesystem::path& path)
{
    return DataError{path.string(), "", std::string("cannot open: ") + std::strerror(errno)};
}

}  // namespace vtr
