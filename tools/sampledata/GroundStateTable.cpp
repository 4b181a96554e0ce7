/*
 * Turns the comma-separated text of a ground-state table into one GroundState per data row.
 * ReadGroundStateTable loads the whole file and hands it to ParseGroundStateTable, which takes the
 * first non-blank line as the header, finds its columns by name and uses those positions for the
 * rows below. Columns may therefore stand in any order, and further ones are ignored. The first
 * error ends the parse, and no rows are returned with it.
 */
#include "tools/sampledata/GroundStateTable.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

namespace vtr::sample {

namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // The carriage return is dropped only at the back, where a line ending in CR LF leaves it once
    // the text is split at the line feed.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// One line split at commas; a cell in double quotes may hold commas and doubled quotes.
std::vector<std::string> SplitCells(std::string_view line)
{
    // For example a,"b,""c""",d gives the three cells a then b,"c" then d. Blanks at the ends of a
    // cell are trimmed even when they stood inside the quotes.
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.push_back(std::string(Trim(cell)));
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell has no comma after it. Even an empty line gives one cell, and a trailing comma
    // gives an empty last one.
    cells.push_back(std::string(Trim(cell)));
    return cells;
}

std::optional<int> ParseSmallInt(std::string_view s)
{
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole cell must be the number: "12" passes, while an empty cell, "12a", "+5" and "256"
    // are refused.
    if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > 255)
        return std::nullopt;
    return v;
}

DataError LineError(const std::string& file, int line, std::string why)
{
    return DataError{file, "line " + std::to_string(line), std::move(why)};
}

}  // namespace

Result<std::vector<GroundState>> ParseGroundStateTable(std::string_view text,
                                                       const std::string& fileName)
{
    // Pairs a header name with the text field it fills, so a further text column needs only a new
    // entry in the list below.
    struct Column {
        const char* name;
        std::string GroundState::*field;
    };
    const Column columns[] = {
        {"symbol", &GroundState::symbol},
        {"abundance", &GroundState::abundance},
        {"jp", &GroundState::jp},
        {"half_life", &GroundState::halfLife},
        {"operator_hl", &GroundState::halfLifeOperator},
        {"unc_hl", &GroundState::halfLifeUncertainty},
        {"unit_hl", &GroundState::halfLifeUnit},
        {"half_life_sec", &GroundState::halfLifeSeconds},
        {"binding", &GroundState::binding},
        {"atomic_mass", &GroundState::atomicMass},
        {"unc_am", &GroundState::atomicMassUncertainty},
        {"massexcess", &GroundState::massExcess},
        {"unc_me", &GroundState::massExcessUncertainty},
        {"ENSDFpublicationcut-off", &GroundState::ensdfCutOff},
    };

    std::vector<GroundState> rows;
    std::vector<std::string> header;
    // Filled in the order of `columns`; the copy loop at the end of each row relies on both having
    // the same order and length.
    std::vector<std::size_t> where;  // cell index of each entry of `columns`
    std::size_t zCol = 0, nCol = 0, decayCol[3] = {}, percentCol[3] = {};

    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // For a last line without a line feed this goes one past the size, which ends the loop.
        pos = end + 1;
        // Counted before blank lines are skipped, so error messages give the line's true place in
        // the file.
        ++lineNo;
        if (Trim(line).empty())
            continue;
        std::vector<std::string> cells = SplitCells(line);

        // An empty header means none has been read yet; SplitCells returns at least one cell, so
        // this branch runs once.
        if (header.empty()) {
            header = std::move(cells);
            auto find = [&](std::string_view name) -> std::optional<std::size_t> {
                // The first match wins when a name occurs twice in the header. The comparison is
                // exact, case included.
                for (std::size_t i = 0; i < header.size(); ++i)
                    if (header[i] == name)
                        return i;
                return std::nullopt;
            };
            // Missing names are gathered so that one error lists them all, instead of stopping at
            // the first.
            std::string missing;
            auto require = [&](std::string_view name, std::size_t& out) {
                if (auto i = find(name))
                    out = *i;
                else
                    missing += (missing.empty() ? "" : ", ") + std::string(name);
            };
            require("z", zCol);
            require("n", nCol);
            for (int k = 0; k < 3; ++k) {
                require("decay_" + std::to_string(k + 1), decayCol[k]);
                require("decay_" + std::to_string(k + 1) + "_%", percentCol[k]);
            }
            for (const Column& c : columns) {
                // Stays 0 for a missing column, but that position is never used, because the parse
                // returns below when a name is missing.
                std::size_t i = 0;
                require(c.name, i);
                where.push_back(i);
            }
            if (!missing.empty())
                return LineError(fileName, lineNo, "the header lacks the column(s) " + missing);
            continue;
        }

        // Column positions come from the header, so equal lengths keep each cell access below
        // within range.
        if (cells.size() != header.size())
            return LineError(fileName, lineNo,
                             "the row has " + std::to_string(cells.size()) + " cells, the header " +
                                 std::to_string(header.size()));
        GroundState row;
        row.line = lineNo;
        auto z = ParseSmallInt(cells[zCol]);
        auto n = ParseSmallInt(cells[nCol]);
        if (!z || !n)
            return LineError(fileName, lineNo, "Z and N must be whole numbers from 0 to 255");
        row.z = *z;
        row.n = *n;
        for (int k = 0; k < 3; ++k) {
            row.decay[k] = cells[decayCol[k]];
            row.decayPercent[k] = cells[percentCol[k]];
        }
        // Cells are copied as text, empty ones included; only Z and N are converted to numbers
        // here.
        for (std::size_t c = 0; c < std::size(columns); ++c)
            row.*(columns[c].field) = cells[where[c]];
        rows.push_back(std::move(row));
    }
    // Reached with no header when the text is empty or holds nothing but blank lines. A header
    // without rows is accepted and gives an empty list.
    if (header.empty())
        return DataError{fileName, "", "the file is empty"};
    return rows;
}

Result<std::vector<GroundState>> ReadGroundStateTable(const std::filesystem::path& path)
{
    // Binary mode leaves the line ends as stored, and Trim then removes any carriage return.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return DataError{path.string(), "", "cannot open the file"};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return DataError{path.string(), "", "read failed"};
    return ParseGroundStateTable(text, path.string());
}

}  // namespace vtr::sample
