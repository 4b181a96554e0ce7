// The reference files comref.dat, comm.dat, tamref.dat and coden.dat: the input read from disk is
// taken as each of them. Lines hold no line end, a labelled line formatted again splits the same,
// and every lookup finds the first line it should.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ReferenceFiles.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

namespace {

std::string_view Cut(std::string_view s, std::size_t count) { return s.substr(0, count); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = vtr::fuzz::ScratchFolder() / "comref.dat";
    vtr::fuzz::WriteScratchFile(file, vtr::fuzz::AsText(data, size));
    auto read = vtr::ReadReferenceFile(file);
    Check(read && *read == vtr::fuzz::AsText(data, size));
    const std::string_view bytes = *read;

    const std::vector<std::string_view> lines = vtr::SplitReferenceFileLines(bytes);
    std::size_t total = 0;
    for (std::string_view line : lines) {
        Check(line.find_first_of("\r\n") == std::string_view::npos);
        total += line.size();
    }
    Check(total <= bytes.size() && lines.size() <= bytes.size());

    // Eight lines: the first four and four picked by the input's first bytes (every lookup below
    // reads the whole file).
    std::vector<std::string_view> picked(lines.begin(), lines.begin() + std::min<std::ptrdiff_t>(lines.size(), 4));
    for (std::size_t i = 0; i < 4 && i < size && !lines.empty(); ++i)
        picked.push_back(lines[(data[i] * 131u + i * 977u) % lines.size()]);
    for (std::string_view line : picked) {
        auto entry = vtr::SplitLabelledLine(line);
        Check(entry.has_value() == (line.find(':') != std::string_view::npos));
        if (entry) {
            Check(entry->label.find_first_of(" \t:") == std::string_view::npos);
            // A comment line made from the parts splits into the same parts.
            auto formatted = vtr::FormatCommentLine(entry->label, entry->afterColon, entry->z);
            if (formatted) {
                std::string_view again(*formatted);
                Check(again.ends_with("\r\n"));
                again.remove_suffix(2);
                auto split = vtr::SplitLabelledLine(again);
                Check(split && split->label == entry->label && split->z == entry->z &&
                      split->afterColon == entry->afterColon);
            }
            // The state this line names sees its comment and, with a value, its reference.
            const int z = entry->z.value_or(0);
            const std::vector<std::string> comments = vtr::FindComments(bytes, entry->label, z);
            bool listed = false;
            for (const std::string& c : comments)
                listed = listed || c == entry->afterColon;
            Check(listed);
            for (const vtr::UpdateReference& r : vtr::FindUpdateReferences(bytes, entry->label, z))
                Check(!r.key.empty() && r.key.size() <= vtr::kReferenceKeyLength &&
                      r.key.find_first_of(" \t") == std::string::npos &&
                      (r.codes.empty() || r.key.size() == vtr::kReferenceKeyLength));
        }

        // tamref.dat and coden.dat: the first line with the key or code is the one found.
        const std::string_view key = Cut(line, vtr::kReferenceKeyLength);
        auto reference = vtr::FindReferenceEntry(bytes, key);
        Check(reference.has_value() == !key.empty());
        if (reference) {
            Check(reference->key == key && reference->publicationCode.size() <= vtr::kPublicationCodeLength);
            auto formatted = vtr::FormatReferenceEntryLine(reference->key, reference->publicationCode, reference->rest);
            if (formatted)
                Check(vtr::FindReferenceEntry(*formatted, key) == reference);
        }
        const std::string_view code = Cut(line, vtr::kPublicationCodeLength);
        auto name = vtr::FindPublicationName(bytes, code);
        Check(name.has_value() == !code.empty());
    }
    return 0;
}
