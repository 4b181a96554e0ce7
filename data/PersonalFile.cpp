#include "data/PersonalFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vtr {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

Result<PersonalFile> PersonalFile::Read(const std::filesystem::path& file)
{
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> f(std::fopen(file.c_str(), "rb"));
    if (!f)
        return DataError{file.string(), "", std::string("cannot open: ") + std::strerror(errno)};
    std::string bytes;
    std::string chunk(65536, '\0');
    for (;;) {
        std::size_t got = std::fread(chunk.data(), 1, chunk.size(), f.get());
        if (bytes.size() + got > kPersonalFileMaxBytes)
            return DataError{file.string(), "", "file too large (more than " +
                                                    std::to_string(kPersonalFileMaxBytes) + " bytes)"};
        bytes.append(chunk.data(), got);
        if (got < chunk.size())
            break;
    }
    if (std::ferror(f.get()))
        return DataError{file.string(), "byte " + std::to_string(bytes.size()), "read failed"};
    return FromBytes(std::move(bytes));
}

PersonalFile PersonalFile::FromBytes(std::string bytes)
{
    PersonalFile file;
    file.m_bytes = std::move(bytes);
    std::size_t start = 0;
    const std::string& b = file.m_bytes;
    while (start < b.size()) {
        std::size_t lf = b.find('\n', start);
        std::size_t end = (lf == std::string::npos) ? b.size() : lf + 1;
        file.m_lines.push_back({start, end - start});
        start = end;
    }
    return file;
}

std::string_view PersonalFile::LineText(std::size_t i) const
{
    if (i >= m_lines.size())
        return {};
    return std::string_view(m_bytes).substr(m_lines[i].offset, m_lines[i].length);
}

std::optional<std::string> PersonalFile::FindEntry(std::string_view key) const
{
    std::string header = "$(" + std::string(key) + ")";
    std::size_t i = 0;
    while (i < m_lines.size() && !StartsWith(LineText(i), header))
        ++i;
    if (i == m_lines.size())
        return std::nullopt;
    std::string text;
    for (++i; i < m_lines.size() && !StartsWith(LineText(i), "$("); ++i)
        text += LineText(i);
    return text;
}

std::string PersonalEntryKey(int a, std::string_view symbol)
{
    std::string key = std::to_string(a) + " ";
    for (char c : symbol)
        key += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return key;
}

}  // namespace vtr
