/*
 * Cuts the fixed-column table into states, selects those for the chart and extracts the half-life
 * a state gives. ReadNubaseTable loads the file under a size limit and passes its text to
 * ParseNubaseTable, which checks each line and gives up at the first bad one. ChartStates then
 * filters that list and relies on its file order to tie isomers to their ground state. Values are
 * checked as numbers but stored as text, so the written decimals survive for later use.
 */
#include "tools/sampledata/NubaseTable.h"

#include <charconv>

#include "data/Ascii.h"
#include "tools/sampledata/NuclideBinning.h"
#include "tools/sampledata/SourceFile.h"

namespace vtr::sample {

namespace {

// The NUBASE2020 table is under 1 MB; a file far larger is not the table.
constexpr std::size_t kMaxTableBytes = 16u << 20;

std::string Trim(std::string_view s) { return std::string(TrimBlanks(s)); }

// Columns 1-based and inclusive, as the file's header counts them; a line that stops early has
// blanks there.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last)
{
    if (line.size() < first)
        return {};
    // A line ending inside the column yields the part that exists, since substr shortens the
    // count. Columns 5 to 7 become offset 4, length 3.
    return line.substr(first - 1, last - first + 1);
}

// Accepts only a text that is a number from end to end. `out` may already be changed when this
// returns false, as with "12a", so use it only on success.
bool ParseInt(std::string_view text, int& out)
{
    const std::string t = Trim(text);
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return !t.empty() && ec == std::errc() && end == t.data() + t.size();
}

// A value column: "#" (from systematics) taken off into the flag; blank or a number.
bool ValueColumn(std::string_view raw, std::string& value, bool& systematics)
{
    std::string t = Trim(raw);
    if (!t.empty() && t.back() == '#') {
        // The flag is raised here but not cleared, so a value and its uncertainty can share one: a
        // '#' on either marks both.
        systematics = true;
        t.pop_back();
    }
    value = t;
    // Blank passes as an unknown value; callers tell it from a number by the empty string.
    return t.empty() || ParseNumber(t).has_value();
}

}  // namespace

Result<std::vector<NubaseState>> ParseNubaseTable(std::string_view text, const std::string& fileName)
{
    std::vector<NubaseState> states;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // Without a final newline the rest of the text is the last line and all of it is consumed,
        // which ends the loop.
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        // Counted before comments and blank lines are skipped, so messages give the line an editor
        // shows.
        ++lineNumber;
        // A carriage return left in place would be read as a character of the line's last column.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#' || Trim(line).empty())
            continue;

        NubaseState s;
        s.line = lineNumber;
        if (!ParseInt(Columns(line, 1, 3), s.a) || s.a < 1)
            return SourceLineError(fileName, lineNumber, "the mass number (columns 1-3) is not a number");
        if (!ParseInt(Columns(line, 5, 7), s.z) || s.z < 0)
            return SourceLineError(fileName, lineNumber, "the proton number (columns 5-7) is not a number");
        if (!ParseInt(Columns(line, 8, 8), s.index))
            return SourceLineError(fileName, lineNumber, "the state index (column 8) is not a digit");
        // N has no column of its own. A = 56 and Z = 26 give 30; a Z larger than A shows up as a
        // negative N.
        s.n = s.a - s.z;
        if (s.n < 0 || s.n > 255)
            return SourceLineError(fileName, lineNumber, "N = A - Z = " + std::to_string(s.n) + " is outside 0..255");

        // "56Fe", "1n", "178Hf": the mass number then the symbol.
        const std::string label = Trim(Columns(line, 12, 16));
        std::size_t digits = 0;
        while (digits < label.size() && IsAsciiDigit(label[digits]))
            ++digits;
        int labelA = 0;
        // The label repeats A, which guards against shifted columns: "56Fe" splits into 56, which
        // must equal columns 1-3, and the symbol "Fe". A label of digits alone has no symbol and
        // is refused.
        if (digits == 0 || !ParseInt(std::string_view(label).substr(0, digits), labelA) || labelA != s.a ||
            digits == label.size())
            return SourceLineError(fileName, lineNumber, "the nuclide label \"" + label + "\" does not name A = " + std::to_string(s.a));
        s.symbol = label.substr(digits);
        const std::string letter = Trim(Columns(line, 17, 17));
        s.letter = letter.empty() ? ' ' : letter.front();

        if (!ValueColumn(Columns(line, 19, 31), s.massExcess, s.massFromSystematics) ||
            !ValueColumn(Columns(line, 32, 42), s.massExcessUncertainty, s.massFromSystematics))
            return SourceLineError(fileName, lineNumber, "the mass excess (columns 19-42) is not a number");
        // "non-exist": an isomer once reported and since shown not to exist; kept as written.
        if (Trim(Columns(line, 43, 65)) == kNonExistent) {
            // This word must be recognised before the number checks, which would reject the line.
            // The uncertainty stays empty.
            s.excitation = kNonExistent;
        } else if (!ValueColumn(Columns(line, 43, 54), s.excitation, s.excitationFromSystematics) ||
                   !ValueColumn(Columns(line, 55, 65), s.excitationUncertainty, s.excitationFromSystematics)) {
            return SourceLineError(fileName, lineNumber, "the excitation energy (columns 43-65) is not a number");
        }
        s.excitationOrigin = Trim(Columns(line, 66, 67));
        s.orderUncertain = Columns(line, 68, 68) == "*";
        s.orderReversed = Columns(line, 69, 69) == "&";
        // Unlike the mass columns, the half-life keeps its '#', '<' and '>' and is not checked
        // here; WrittenHalfLife and its callers interpret it.
        s.halfLife = Trim(Columns(line, 70, 78));
        s.halfLifeUnit = Trim(Columns(line, 79, 80));
        s.halfLifeUncertainty = Trim(Columns(line, 82, 88));
        s.spinParity = Trim(Columns(line, 89, 102));
        s.ensdfYear = Trim(Columns(line, 103, 104));
        s.discoveryYear = Trim(Columns(line, 115, 118));
        // Stored unparsed, so a malformed decay entry is reported only when ParseNubaseDecayModes
        // reads it.
        s.decayModes = Trim(Columns(line, 120, 209));
        // Both years may be blank, but a partly filled column is an error.
        if (!AllAsciiDigits(s.ensdfYear) || (!s.ensdfYear.empty() && s.ensdfYear.size() != 2))
            return SourceLineError(fileName, lineNumber, "the ENSDF year (columns 103-104) is not two digits");
        if (!AllAsciiDigits(s.discoveryYear) || (!s.discoveryYear.empty() && s.discoveryYear.size() != 4))
            return SourceLineError(fileName, lineNumber, "the year of discovery (columns 115-118) is not four digits");
        states.push_back(std::move(s));
    }
    // A file of nothing but comments and blank lines is an error, not an empty table.
    if (states.empty())
        return DataError{fileName, "", "no state in the table"};
    return states;
}

Result<std::vector<NubaseState>> ReadNubaseTable(const std::filesystem::path& path)
{
    auto text = ReadSourceFile(path, kMaxTableBytes);
    if (!text)
        return text.error();
    return ParseNubaseTable(*text, path.string());
}

Result<std::vector<NubaseState>> ChartStates(const std::vector<NubaseState>& all)
{
    std::vector<NubaseState> chart;
    for (const NubaseState& s : all) {
        // Higher levels are dropped before the order checks, so one standing between two chart
        // states does not break their sequence.
        if (!s.IsChartState())
            continue;
        // Comparing with the last state taken is enough: a nuclide can only enter with index 0,
        // and its index must then rise. 0 then 2 passes; 1 then 1, or an isomer at the very start,
        // fails.
        if (s.index > 0) {
            // Its ground state (and a first isomer, if any) was taken just before it.
            const bool follows = !chart.empty() && chart.back().z == s.z && chart.back().n == s.n &&
                                 chart.back().index < s.index;
            if (!follows)
                return DataError{"", "line " + std::to_string(s.line),
                                 "isomer " + std::to_string(s.index) + " of A = " + std::to_string(s.a) +
                                     ", Z = " + std::to_string(s.z) + " does not follow its ground state"};
        } else if (!chart.empty() && chart.back().a > s.a) {
            // Only ground states need this test, since an isomer has just been matched to the same
            // Z and N. Equal A is allowed, as nuclides of one mass number follow each other.
            return DataError{"", "line " + std::to_string(s.line), "the table is not sorted by mass number"};
        } else if (!chart.empty() && chart.back().z == s.z && chart.back().n == s.n) {
            return DataError{"", "line " + std::to_string(s.line), "a second ground state of A = " +
                                 std::to_string(s.a) + ", Z = " + std::to_string(s.z)};
        }
        chart.push_back(s);
    }
    return chart;
}

std::optional<NubaseHalfLife> WrittenHalfLife(const NubaseState& state)
{
    if (!state.halfLife.empty())
        return NubaseHalfLife{state.halfLife, state.halfLifeUnit};
    const std::string_view s = state.halfLifeUncertainty;
    // A plain number here is an uncertainty without a value and says nothing of the half-life;
    // only a leading sign makes it a limit or an approximation.
    if (s.empty() || (s.front() != '<' && s.front() != '>' && s.front() != '~'))
        return std::nullopt;
    // Starts behind the sign, which stays in the value: ">620ns" stops at the n and splits into
    // ">620" and "ns".
    std::size_t k = 1;
    while (k < s.size() && (IsAsciiDigit(s[k]) || s[k] == '.'))
        ++k;
    NubaseHalfLife written{std::string(s.substr(0, k)), Trim(s.substr(k))};
    // The sign is left off for the number check, which also refuses digits with a misplaced point
    // such as "1.2.3".
    if (!ParseNumber(std::string_view(written.value).substr(1)) || written.unit.empty())
        return std::nullopt;
    // Letters only, so that further text behind the unit, as in "<26 ns 5", is not taken as part
    // of it.
    for (char c : written.unit)
        if (!IsAsciiLetter(c))
            return std::nullopt;
    return written;
}

DataError StateLineError(const NubaseState& state, std::string why)
{
    return SourceLineError("", state.line, std::move(why));
}

}  // namespace vtr::sample
