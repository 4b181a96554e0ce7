#pragma once
// A C-style buffered file that closes itself.

#include <cstdio>
#include <filesystem>
#include <memory>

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

}  // namespace vtr
