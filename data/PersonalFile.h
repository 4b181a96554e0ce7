#pragma once
// A personal file (.per): the user's own notes per nuclide, code page 1252 text with CR LF line
// ends. An entry is a header line "$(" A " " SYMBOL ")" (for example "$(56 FE)") followed by its
// text lines, up to the next line that begins with "$(" or the end of the file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Result.h"

namespace vtr {

// Where the user's files are kept, relative to the program folder.
inline constexpr std::string_view kPersonalFolder = "PersonalW";

// Personal files are read whole; a larger file is refused rather than loaded.
inline constexpr std::size_t kPersonalFileMaxBytes = std::size_t{256} << 20;

class PersonalFile {
public:
    struct Line {
        std::size_t offset = 0;  // of the line's first byte in the file
        std::size_t length = 0;  // line end included
    };

    // Reads the file whole. A missing, unreadable or too large file is an error.
    static Result<PersonalFile> Read(const std::filesystem::path& file);
    static PersonalFile FromBytes(std::string bytes);

    const std::string& Bytes() const { return m_bytes; }
    // Lines as the file holds them: each ends after its line feed; a last line without one is a
    // line too. A line is never split, whatever its length.
    const std::vector<Line>& Lines() const { return m_lines; }
    std::string_view LineText(std::size_t i) const;

    // The text of the first entry whose header line begins with "$(" key ")" (key as made by
    // PersonalEntryKey; case and blanks must match exactly): the following lines whole, line
    // ends included. Nothing when the file has no such header.
    std::optional<std::string> FindEntry(std::string_view key) const;

private:
    std::string m_bytes;
    std::vector<Line> m_lines;
};

// The key of a nuclide's entry: A, one blank, the symbol in upper case ("56 FE", "1 H").
std::string PersonalEntryKey(int a, std::string_view symbol);

}  // namespace vtr
