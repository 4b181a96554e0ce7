/*
 * Turns the NUBASE table and the table of first 2+ energies into the three relief texts and writes
 * them to disk. WriteReliefFiles drives the work: mass and binding lines both come from
 * GroundStateMasses, so they cover the same nuclides in the same order, while the 2+ lines come
 * from levels the caller has parsed beforehand. The lines are built before a folder or file is
 * touched, so a bad mass excess leaves the disk as it was. Nothing is kept between calls.
 */
#include "tools/sampledata/Relief3D.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "data/DataPath.h"
#include "tools/sampledata/NubaseClasses.h"
#include "tools/sampledata/NuclideBinning.h"
#include "tools/sampledata/SourceFile.h"

namespace vtr::sample {

namespace {

// e2plus.txt is about 15 kB; anything far larger is not that table.
constexpr std::size_t kMaxE2PlusFileSize = 4u << 20;

// The side is an exclusive bound: with the range 0..255 named in the messages below, 256 is
// already outside.
bool InGrid(int v) { return v >= 0 && v < kReliefGridSide; }

// Ground states of the relief grid with their mass excess in keV; nothing for a state without
// a mass.
Result<std::vector<std::pair<const NubaseState*, double>>> GroundStateMasses(const std::vector<NubaseState>& table)
{
    // The pointers refer to elements of `table`, so the result may be used only while the caller's
    // vector lives and is not resized.
    std::vector<std::pair<const NubaseState*, double>> out;
    for (const NubaseState& s : table) {
        // These tests come before the parsing, so a malformed mass excess on an isomer or on a
        // state outside the grid is passed over, not reported.
        if (s.index != 0 || s.massExcess.empty() || !InGrid(s.z) || !InGrid(s.n))
            continue;
        const std::optional<double> keV = ParseNumber(s.massExcess);
        // A value that parses but is infinite or NaN is refused here, before the callers divide it
        // or round it to an int.
        if (!keV || !std::isfinite(*keV))
            return SourceLineError("", s.line, "mass excess \"" + s.massExcess + "\" is not a number");
        out.emplace_back(&s, *keV);
    }
    return out;
}

// The fields are views into `line` and live no longer than its text. Runs of separators count as
// one, and '\r' is a separator, so "6\t8  14 7012\r" gives four fields.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // Trailing separators bring i to the end with nothing after them. Without this test a line
        // of blanks would give one empty field, and the parser's front().front() would read from
        // an empty view.
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::optional<int> WholeInteger(std::string_view text)
{
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use: "12.5" gives 12 with `end` at the
    // point, so only the comparison with the end of the text rejects it. Overflow shows up in
    // `ec`.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

}  // namespace

Result<std::vector<ReliefRealLine>> MassReliefLines(const std::vector<NubaseState>& table)
{
    auto masses = GroundStateMasses(table);
    if (!masses)
        return masses.error();
    std::vector<ReliefRealLine> lines;
    lines.reserve(masses->size());
    // A mass excess of -40000 keV becomes -1000 in units of 40 keV.
    for (const auto& [s, keV] : *masses)
        lines.push_back(ReliefRealLine{s->z, s->n, keV / kReliefMassUnitKeV});
    return lines;
}

Result<std::vector<ReliefIntegerLine>> BindingReliefLines(const std::vector<NubaseState>& table)
{
    auto masses = GroundStateMasses(table);
    if (!masses)
        return masses.error();
    std::vector<ReliefIntegerLine> lines;
    lines.reserve(masses->size());
    for (const auto& entry : *masses) {
        const NubaseState* s = entry.first;
        // A nuclide for which no binding energy comes back keeps its line with the value 0, so the
        // binding lines stay level with the mass lines.
        const double perA = BindingEnergyPerNucleon(s->z, s->n, s->massExcess).value_or(0.0);
        // lround takes halves away from zero: 8790 keV / 20 = 439.5 is written as 440.
        lines.push_back(ReliefIntegerLine{s->z, s->n, static_cast<int>(std::lround(perA / kReliefBindingUnitKeV))});
    }
    return lines;
}

Result<std::vector<E2PlusLevel>> ParseE2PlusTable(std::string_view text, const std::string& fileName)
{
    std::vector<E2PlusLevel> levels;
    std::set<std::pair<int, int>> seen;
    std::size_t pos = 0;
    int lineNumber = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        const std::string_view line = text.substr(pos, end - pos);
        // A final line without a line feed ends the loop, and a line feed at the very end adds no
        // empty line after it.
        pos = lf == std::string_view::npos ? text.size() : lf + 1;
        // Counted before comments and blank lines are skipped, so the number matches what an
        // editor shows.
        ++lineNumber;
        const std::vector<std::string_view> f = Fields(line);
        // '#' marks a comment only at the start of the first field. After data it counts as
        // further fields, so "6 8 14 7012 # x" fails with 6 fields.
        if (f.empty() || f.front().front() == '#')
            continue;
        if (f.size() != 4)
            return SourceLineError(fileName, lineNumber, "expected Z, N, A and an energy, found " +
                                                       std::to_string(f.size()) + " fields");
        const std::optional<int> z = WholeInteger(f[0]);
        const std::optional<int> n = WholeInteger(f[1]);
        const std::optional<int> a = WholeInteger(f[2]);
        const std::optional<double> energy = ParseNumber(f[3]);
        if (!z || !n || !a || !energy || !std::isfinite(*energy))
            return SourceLineError(fileName, lineNumber, "a field is not a number");
        // Checked before the sum below, which therefore is at most 510 and cannot overflow.
        if (!InGrid(*z) || !InGrid(*n))
            return SourceLineError(fileName, lineNumber, "Z or N outside 0..255");
        if (*a != *z + *n)
            return SourceLineError(fileName, lineNumber, "A is not Z + N");
        if (*energy <= 0)
            return SourceLineError(fileName, lineNumber, "the energy is not positive");
        // emplace reports false when the pair (Z, N) is already in the set, so the second listing
        // is the one named in the error.
        if (!seen.emplace(*z, *n).second)
            return SourceLineError(fileName, lineNumber, "nuclide listed twice");
        levels.push_back(E2PlusLevel{lineNumber, *z, *n, *a, *energy});
    }
    return levels;
}

Result<std::vector<E2PlusLevel>> ReadE2PlusTable(const std::filesystem::path& file)
{
    auto bytes = ReadSourceFile(file, kMaxE2PlusFileSize);
    if (!bytes)
        return bytes.error();
    return ParseE2PlusTable(*bytes, file.string());
}

std::vector<ReliefE2Line> E2ReliefLines(const std::vector<E2PlusLevel>& levels)
{
    std::vector<ReliefE2Line> lines;
    lines.reserve(levels.size());
    // This relief puts A before Z and carries no N, unlike the other two: 14C at 7012 keV becomes
    // A 14, Z 6, value 3506.
    for (const E2PlusLevel& l : levels)
        lines.push_back(ReliefE2Line{l.a, l.z, l.energyKeV / kReliefE2UnitKeV});
    return lines;
}

Result<ReliefSummary> WriteReliefFiles(const std::filesystem::path& folder, const std::vector<NubaseState>& table,
                                       const std::vector<E2PlusLevel>& levels)
{
    auto mass = MassReliefLines(table);
    if (!mass)
        return mass.error();
    auto binding = BindingReliefLines(table);
    if (!binding)
        return binding.error();
    const std::vector<ReliefE2Line> e2 = E2ReliefLines(levels);

    std::error_code ec;
    // A folder that already exists sets no error, so a repeated run passes here.
    std::filesystem::create_directories(folder / "TamrixW", ec);
    if (ec)
        return DataError{(folder / "TamrixW").string(), "", "cannot create the folder: " + ec.message()};
    // The number is the mode from which ReliefFilePath gives the file's path, so each text must
    // stay beside its own mode. All three texts are encoded before the first one is written.
    const std::pair<int, std::string> files[] = {
        {0, EncodeReliefMassText(*mass)},
        {1, EncodeReliefBindingText(*binding)},
        {2, EncodeReliefE2Text(e2)},
    };
    // The first failure ends the loop; files written before it stay in place.
    for (const auto& [mode, text] : files)
        if (Status s = WriteReliefText(ResolveDataPath(folder, ReliefFilePath(mode)), text); !s)
            return s.error();
    return ReliefSummary{static_cast<int>(mass->size()), static_cast<int>(binding->size()),
                         static_cast<int>(e2.size())};
}

}  // namespace vtr::sample
