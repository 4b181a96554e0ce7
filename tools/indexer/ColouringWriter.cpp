#include "tools/indexer/ColouringWriter.h"

namespace vtr {

std::string WithCrLfLineEnds(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            out += '\r';
        out += bytes[i];
    }
    return out;
}

std::optional<std::size_t> FindStateRecord(const std::vector<NuclideRecord>& records,
                                           const FatIndex& fat, const std::vector<bool>& used,
                                           int a, int z, int state)
{
    std::optional<std::size_t> start = fat.StartOf(a, records.size());
    if (!start)
        return std::nullopt;
    const long long n = static_cast<long long>(a) - z;
    // The search goes on past the records of mass number A, as the index is only a start.
    for (std::size_t i = *start; i < records.size(); ++i) {
        const NuclideRecord& r = records[i];
        if (r.Z() == z && r.N() == n && r.State() == state && !(i < used.size() && used[i]))
            return i;
    }
    return std::nullopt;
}

ComplementaryFileBuilder BuildComplementaryFile(const ColouringDescription& description,
                                                const std::vector<NuclideRecord>& records,
                                                const FatIndex& fat)
{
    ComplementaryFileBuilder builder(description.header, records.size());
    std::vector<bool> used(records.size(), false);
    for (const ColouringDataLine& line : description.dataLines) {
        if (line.state > 1)
            continue;
        std::optional<std::size_t> i = FindStateRecord(records, fat, used, line.a, line.z, line.state);
        if (!i)
            continue;
        // The first line that names a state uses it up, even one without text that writes
        // nothing: a later line for the same state is skipped.
        used[*i] = true;
        if (line.text.empty())
            continue;
        builder.AddState(*i, line.legendClass, line.text);
    }
    return builder;
}

}  // namespace vtr
