#include "tools/sampledata/TheoryTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <system_error>

#include "tools/sampledata/SourceFile.h"

namespace vtr::sample {

namespace {

// AME2020 mass excesses of the neutron and of the hydrogen atom, MeV.
constexpr double kNeutronMeV = 8.0713181;
constexpr double kHydrogenMeV = 7.2889711;
constexpr std::size_t kMaxTheoryTableBytes = 16u << 20;

DataError Error(const std::string& file, std::string where, std::string why)
{
    return DataError{file, std::move(where), std::move(why)};
}

std::string Line(int line)
{
    return "line " + std::to_string(line);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimSpaces(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

template <class T>
bool ParseNumber(std::string_view s, T& out)
{
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits text at LF, CR LF and lone CR.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> SpaceFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

const double* Find(const MassSurface& s, int z, int n)
{
    auto it = s.find({z, n});
    return it == s.end() ? nullptr : &it->second;
}

// Walks one chain outwards from its lowest mass excess (see NeutronDripline); massAt(k) gives
// the mass at position k of the chain (N along an isotopic chain, Z along an isotonic one),
// `particle` the mass excess of the particle removed.
template <class MassAt>
int LastBound(int from, int to, MassAt massAt, double particle)
{
    int start = -1;
    double lowest = 0;
    for (int k = from; k <= to; ++k) {
        const double* m = massAt(k);
        if (m && (start < 0 || *m < lowest)) {
            start = k;
            lowest = *m;
        }
    }
    if (start < 0)
        return 0;
    int last = start;
    for (int k = start + 1;; ++k) {
        const double* m = massAt(k);
        if (!m)
            break;
        const double* twoBack = massAt(k - 2);
        if (twoBack && *twoBack + 2 * particle - *m <= 0)
            break;  // two particles go: the chain ends here
        if (*massAt(k - 1) + particle - *m > 0)
            last = k;
    }
    return last;
}

}  // namespace

const std::vector<ModelFile>& MassModelFiles()
{
    // Names as the README lists them; it names the authors of the Duflo-Zuker model only, the
    // deformations README those of FRDM95. The others' authors field is left blank.
    static const std::vector<ModelFile> files = {
        {"BR2013.txt", {"BR2013", "", "Mass model BR2013: mass excesses"}},
        {"DUZU.txt", {"DUZU", "Duflo, Zuker", "Duflo-Zuker mass model: mass excesses"}},
        {"ETFSI12.txt", {"ETFSI12", "", "Mass model ETFSI12: mass excesses"}},
        {"FRDM95.txt", {"FRDM95", "Moller, Nix, Myers, Swiatecki",
                        "Finite-range droplet model (1995): mass excesses"}},
        {"GK88.txt", {"GK88", "", "Mass model GK88: mass excesses"}},
        {"HFB14.txt", {"HFB14", "", "Mass model HFB14: mass excesses"}},
        {"HFB26.txt", {"HFB26", "", "Mass model HFB26: mass excesses"}},
        {"KTUY05.txt", {"KTUY05", "", "Mass model KTUY05: mass excesses"}},
        {"MAJA88.txt", {"MAJA88", "", "Mass model MAJA88: mass excesses"}},
        {"SVM13.txt", {"SVM13", "", "Mass model SVM13: mass excesses"}},
        {"TCSM12.txt", {"TCSM12", "", "Mass model TCSM12: mass excesses"}},
        {"TCSM13.txt", {"TCSM13", "", "Mass model TCSM13: mass excesses"}},
        {"WS32010.txt", {"WS32010", "", "Mass model WS32010: mass excesses"}},
        {"WS32011.txt", {"WS32011", "", "Mass model WS32011: mass excesses"}},
    };
    return files;
}

TheoryHeader ExperimentalTheoryHeader()
{
    return {"AME2020", "M. Wang et al.", "AME2020 measured masses (NUBASE2020 ground states)"};
}

Result<std::vector<ModelMass>> ParseMassModelTable(std::string_view text, const std::string& fileName,
                                                   int* dataLines)
{
    std::vector<ModelMass> masses;
    std::set<std::pair<int, int>> seen;
    const std::vector<std::string_view> lines = Lines(text);
    bool header = true;
    int count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        if (TrimSpaces(lines[i]).empty())
            continue;
        const std::vector<std::string_view> f = SpaceFields(lines[i]);
        if (header) {
            header = false;
            if (f.size() == 3 && f[0] == "Z" && f[1] == "N" && f[2] == "M")
                continue;
            return Error(fileName, Line(lineNumber), "the header is not \"Z N M\"");
        }
        ModelMass m;
        if (f.size() != 3 || !ParseNumber(f[0], m.z) || !ParseNumber(f[1], m.n) ||
            !ParseNumber(f[2], m.massExcessMeV) || !std::isfinite(m.massExcessMeV))
            return Error(fileName, Line(lineNumber), "not three numbers Z, N, mass excess");
        if (m.z < 0 || m.n < 0)
            return Error(fileName, Line(lineNumber), "negative Z or N");
        if (!seen.insert({m.z, m.n}).second)
            return Error(fileName, Line(lineNumber), "Z " + std::to_string(m.z) + ", N " +
                                                         std::to_string(m.n) + " is listed twice");
        masses.push_back(m);
        ++count;
    }
    if (header)
        return Error(fileName, "", "the file is empty");
    if (dataLines)
        *dataLines = count;
    return masses;
}

Result<std::vector<ModelMass>> ReadMassModelTable(const std::filesystem::path& file, int* dataLines)
{
    auto bytes = ReadSourceFile(file, kMaxTheoryTableBytes);
    if (!bytes)
        return bytes.error();
    return ParseMassModelTable(*bytes, file.string(), dataLines);
}

Result<std::vector<ModelMass>> ExperimentalMasses(const std::vector<NubaseState>& table)
{
    std::vector<ModelMass> masses;
    for (const NubaseState& s : table) {
        if (s.index != 0 || s.massFromSystematics || s.massExcess.empty())
            continue;
        double keV = 0;
        if (!ParseNumber(std::string_view(s.massExcess), keV))
            return Error("NUBASE2020", Line(s.line), "mass excess \"" + s.massExcess + "\" is not a number");
        masses.push_back({s.z, s.n, keV / 1000.0});
    }
    return masses;
}

Result<std::int32_t> MassIn10keV(double massExcessMeV)
{
    const double units = std::round(massExcessMeV * 100.0);
    if (!(std::fabs(units) <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        return Error("", "", "mass excess " + std::to_string(massExcessMeV) + " MeV does not fit");
    auto v = static_cast<std::int32_t>(units);
    if (v == 0)
        v = massExcessMeV < 0 ? -1 : 1;
    return v;
}

MassSurface SurfaceOf(const std::vector<ModelMass>& masses)
{
    MassSurface s;
    for (const ModelMass& m : masses)
        s[{m.z, m.n}] = m.massExcessMeV;
    return s;
}

int NeutronDripline(const MassSurface& surface, int z)
{
    auto lo = surface.lower_bound({z, std::numeric_limits<int>::min()});
    auto hi = surface.upper_bound({z, std::numeric_limits<int>::max()});
    if (lo == hi)
        return 0;
    const int firstN = lo->first.second;
    const int lastN = std::prev(hi)->first.second;
    return LastBound(firstN, lastN, [&](int n) { return Find(surface, z, n); }, kNeutronMeV);
}

int ProtonDripline(const MassSurface& surface, int n)
{
    int firstZ = -1, lastZ = -1;
    for (const auto& [key, mass] : surface) {
        if (key.second != n)
            continue;
        if (firstZ < 0)
            firstZ = key.first;
        lastZ = key.first;
    }
    if (firstZ < 0)
        return 0;
    return LastBound(firstZ, lastZ, [&](int z) { return Find(surface, z, n); }, kHydrogenMeV);
}

Result<TheoryTable> BuildTheoryTable(const std::vector<Theory>& theories)
{
    TheoryTable table;
    // (A, Z) -> masses of each theory.
    std::map<std::pair<int, int>, std::vector<std::int32_t>> rows;
    for (std::size_t t = 0; t < theories.size(); ++t) {
        table.theories.push_back(theories[t].header);
        for (const ModelMass& m : theories[t].masses) {
            if (m.n > kChartMaxN || m.z > kChartMaxZ)
                continue;
            auto v = MassIn10keV(m.massExcessMeV);
            if (!v)
                return Error(theories[t].header.name, "Z " + std::to_string(m.z) + ", N " + std::to_string(m.n),
                             v.error().why);
            auto& masses = rows[{m.z + m.n, m.z}];
            masses.resize(theories.size(), 0);
            masses[t] = *v;
        }
    }
    for (auto& [key, masses] : rows) {
        TheoryRecord r;
        r.z = static_cast<std::uint8_t>(key.second);
        r.n = static_cast<std::uint8_t>(key.first - key.second);
        r.masses = std::move(masses);
        table.records.push_back(std::move(r));
    }
    return table;
}

Result<DripTables> BuildDripTables(const std::vector<Theory>& theories)
{
    if (theories.size() > static_cast<std::size_t>(kDripTheories))
        return Error("Drip.bin", "", std::to_string(theories.size()) + " theories do not fit 30 columns");
    DripTables d;
    for (std::size_t t = 0; t < theories.size(); ++t) {
        const MassSurface surface = SurfaceOf(theories[t].masses);
        for (int row = 0; row < kDripRows; ++row) {
            SetDripValue(d.first, row, static_cast<int>(t), NeutronDripline(surface, row));
            SetDripValue(d.second, row, static_cast<int>(t), ProtonDripline(surface, row));
        }
    }
    return d;
}

Result<std::vector<Deformation>> ParseDeformations(std::string_view text, const std::string& fileName)
{
    std::vector<Deformation> out;
    const std::vector<std::string_view> lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const int lineNumber = static_cast<int>(i) + 1;
        if (TrimSpaces(line).empty() || line.front() == '#')
            continue;
        if (line.size() < 8)
            return Error(fileName, Line(lineNumber), "the line is too short for Z and A");
        Deformation d;
        int a = 0;
        if (!ParseNumber(TrimSpaces(line.substr(0, 4)), d.z) || !ParseNumber(TrimSpaces(line.substr(4, 4)), a))
            return Error(fileName, Line(lineNumber), "Z or A is not a number");
        d.n = a - d.z;
        if (d.z < 0 || d.n < 0)
            return Error(fileName, Line(lineNumber), "negative Z or N");
        const std::string_view beta2 = line.size() > 44 ? TrimSpaces(line.substr(44, 8)) : std::string_view();
        if (!beta2.empty()) {
            if (!ParseNumber(beta2, d.beta2))
                return Error(fileName, Line(lineNumber), "beta2 \"" + std::string(beta2) + "\" is not a number");
            d.hasBeta2 = true;
        }
        out.push_back(d);
    }
    return out;
}

Result<ContourShape> DeformedContour(const std::vector<Deformation>& deformations, double threshold,
                                     const std::set<std::pair<int, int>>& onChart)
{
    ContourShape shape;
    shape.rows.assign(kContourRows, ContourRow{});
    std::map<int, std::set<int>> deformed;  // Z -> N
    for (const Deformation& d : deformations) {
        if (!d.hasBeta2 || std::fabs(d.beta2) < threshold || d.z < kContourMinZ ||
            onChart.count({d.z, d.n}) == 0)
            continue;
        if (d.z - 1 >= kContourRows)
            continue;  // no row stands for this Z
        if (d.n < 0 || d.n >= kContourNoPoint)
            return Error("contour.bin", "Z " + std::to_string(d.z), "N " + std::to_string(d.n) + " does not fit a byte");
        deformed[d.z].insert(d.n);
    }
    for (const auto& [z, ns] : deformed) {
        int bestFirst = -1, bestLast = -1, runFirst = -1, previous = -1;
        for (int n : ns) {
            if (previous < 0 || n - previous > 2)
                runFirst = n;
            previous = n;
            if (bestFirst < 0 || n - runFirst > bestLast - bestFirst) {
                bestFirst = runFirst;
                bestLast = n;
            }
        }
        // A short run is an island, not a region: the outline would zigzag out to it.
        if (bestLast - bestFirst < kContourMinRun)
            continue;
        shape.rows[static_cast<std::size_t>(z - 1)] =
            ContourRow{static_cast<std::uint8_t>(bestFirst), static_cast<std::uint8_t>(bestLast)};
    }
    return shape;
}

Result<TheoryBaseSummary> WriteTheoryBase(const std::vector<NubaseState>& nubase,
                                          const std::filesystem::path& modelFolder,
                                          const std::filesystem::path& deformationsFile,
                                          const std::filesystem::path& installation)
{
    TheoryBaseSummary summary;
    std::vector<Theory> theories;
    auto experimental = ExperimentalMasses(nubase);
    if (!experimental)
        return experimental.error();
    summary.experimental = static_cast<int>(experimental->size());
    theories.push_back({ExperimentalTheoryHeader(), std::move(*experimental)});
    int deformedTheory = -1;
    for (const ModelFile& f : MassModelFiles()) {
        int lines = 0;
        auto masses = ReadMassModelTable(modelFolder / f.file, &lines);
        if (!masses)
            return masses.error();
        summary.modelLines += lines;
        if (f.header.name == kDeformedTheory)
            deformedTheory = static_cast<int>(theories.size());
        theories.push_back({f.header, std::move(*masses)});
    }

    auto table = BuildTheoryTable(theories);
    if (!table)
        return table.error();
    auto drip = BuildDripTables(theories);
    if (!drip)
        return drip.error();

    auto deformationText = ReadSourceFile(deformationsFile, kMaxTheoryTableBytes);
    if (!deformationText)
        return deformationText.error();
    auto deformations = ParseDeformations(*deformationText, deformationsFile.string());
    if (!deformations)
        return deformations.error();
    std::vector<ContourShape> contours(theories.size());
    for (ContourShape& c : contours)
        c.rows.assign(kContourRows, ContourRow{});
    if (deformedTheory >= 0) {
        std::set<std::pair<int, int>> onChart;
        for (const NubaseState& st : nubase)
            if (st.index == 0 && st.z <= kChartMaxZ && st.n <= kChartMaxN)
                onChart.insert({st.z, st.n});
        auto shape = DeformedContour(*deformations, kDeformedBeta2, onChart);
        if (!shape)
            return shape.error();
        contours[static_cast<std::size_t>(deformedTheory)] = std::move(*shape);
    }

    const std::filesystem::path folder = installation / "KelbrinW";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return Error(folder.string(), "", "cannot create the folder: " + ec.message());
    if (Status s = WriteTheoryFile(installation / kTheoryFilePath, *table); !s)
        return s.error();
    if (Status s = WriteTheoryFat(installation / kTheoryFatFilePath, *table); !s)
        return s.error();
    if (Status s = WriteDripFile(installation / kDripFilePath, *drip); !s)
        return s.error();
    if (Status s = WriteContourFile(installation / kContourFilePath, contours); !s)
        return s.error();
    summary.theories = static_cast<int>(theories.size());
    summary.records = static_cast<int>(table->records.size());
    return summary;
}

}  // namespace vtr::sample
