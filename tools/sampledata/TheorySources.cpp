#include "tools/sampledata/TheorySources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>
#include <system_error>
#include <utility>

#include "tools/sampledata/SourceFile.h"

namespace vtr::sample {

namespace {

constexpr std::size_t kMaxSourceTableBytes = 16u << 20;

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


std::string Nuclide(int z, int n)
{
    return "Z " + std::to_string(z) + ", N " + std::to_string(n);
}

// Two decimals, as the tables give masses.
std::string MeV(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Re-keys the run of lines of one chain that starts at `first`, a line whose N is not above the N
// before it, in a ZThenN table; returns the line after the run. Each line of the run keeps its
// last digit and takes, from the front, the smallest such N above the (re-keyed) one before; the
// run goes on while a line's N is not above that. From the back, each line could take the
// largest such N below the one after (the next line of the chain, which stands in order): the
// place proves the N only when both agree. With no line after it in the chain, a run proves its N
// only when it continues the chain one neutron at a time.
Result<std::size_t> RekeyRun(std::vector<ModelMass>& masses, std::size_t first, const std::string& fileName)
{
    const int z = masses[first].z;
    std::vector<int> low;
    int previous = masses[first - 1].n;
    std::size_t last = first;
    for (; last < masses.size() && masses[last].z == z && masses[last].n <= previous; ++last) {
        int n = masses[last].n;
        while (n <= previous)
            n += 10;
        low.push_back(n);
        previous = n;
    }
    const bool chainGoesOn = last < masses.size() && masses[last].z == z;
    for (std::size_t k = low.size(); k-- > 0;) {
        bool proved = true;
        if (chainGoesOn) {
            const int next = k + 1 < low.size() ? low[k + 1] : masses[last].n;
            proved = low[k] + 10 >= next;
        } else {
            const int before = k == 0 ? masses[first - 1].n : low[k - 1];
            proved = low[k] == before + 1;
        }
        if (!proved) {
            const ModelMass& m = masses[first + k];
            return Error(fileName, Line(m.line),
                         "N " + std::to_string(m.n) + " of Z " + std::to_string(z) +
                             " is out of order (not above the N of line " +
                             std::to_string(masses[first + k - 1].line) +
                             ") and its place in the chain proves no single N for it");
        }
    }
    for (std::size_t k = 0; k < low.size(); ++k)
        masses[first + k].n = low[k];
    return last;
}

// Checks the order of the lines; in ZThenN order re-keys the lines that fell out of it.
Status PutInOrder(ModelTable& table, LineOrder order, const std::string& fileName)
{
    std::vector<ModelMass>& masses = table.masses;
    std::size_t i = 1;
    while (i < masses.size()) {
        const ModelMass& before = masses[i - 1];
        const ModelMass& m = masses[i];
        const auto fail = [&](const std::string& what) {
            return Error(fileName, Line(m.line),
                         Nuclide(m.z, m.n) + " comes after " + Nuclide(before.z, before.n) + " (line " +
                             std::to_string(before.line) + "): " + what);
        };
        switch (order) {
        case LineOrder::AThenZ:
            if (std::pair{m.z + m.n, m.z} <= std::pair{before.z + before.n, before.z})
                return fail("the file lists its nuclides by A, then Z");
            ++i;
            continue;
        case LineOrder::ZChains:
            if (m.z < before.z)
                return fail("the file lists its nuclides by Z");
            ++i;
            continue;
        case LineOrder::ZThenN:
            if (m.z < before.z)
                return fail("the file lists its nuclides by Z, then N");
            if (m.z > before.z || m.n > before.n) {
                ++i;
                continue;
            }
            break;
        }
        auto next = RekeyRun(masses, i, fileName);
        if (!next)
            return next.error();
        table.rekeyed += static_cast<int>(*next - i);
        i = *next;
    }
    return Success();
}

}  // namespace

const double* MassAt(const MassSurface& s, int z, int n)
{
    auto it = s.find({z, n});
    return it == s.end() ? nullptr : &it->second;
}

const std::vector<ModelFile>& MassModelFiles()
{
    // Names as the README lists them; it names the authors of the Duflo-Zuker model only, the
    // deformations README those of FRDM95. The others' authors field is left blank.
    // DUZU lists its nuclides by A, then Z. BR2013's chains from Z = 101 on stand in the order
    // that ETFSI12's, HFB14's and KTUY05's lines would take with their lost tens of N put back,
    // but BR2013's N are right as written: its masses fit their isotopic neighbours and AME2020
    // there (252No: 82.91 MeV against 82.87), re-keyed by their place they would not. GK88 is
    // left out: its source lost the minus sign of every mass excess at or below -10 MeV and the
    // leading digits of values at or above 100 MeV, which nothing in the file gives back.
    static const std::vector<ModelFile> files = {
        {"BR2013.txt", LineOrder::ZChains, {"BR2013", "", "Mass model BR2013: mass excesses"}},
        {"DUZU.txt", LineOrder::AThenZ, {"DUZU", "Duflo, Zuker", "Duflo-Zuker mass model: mass excesses"}},
        {"ETFSI12.txt", LineOrder::ZThenN, {"ETFSI12", "", "Mass model ETFSI12: mass excesses"}},
        {"FRDM95.txt", LineOrder::ZThenN, {"FRDM95", "Moller, Nix, Myers, Swiatecki",
                                           "Finite-range droplet model (1995): mass excesses"}},
        {"HFB14.txt", LineOrder::ZThenN, {"HFB14", "", "Mass model HFB14: mass excesses"}},
        {"HFB26.txt", LineOrder::ZThenN, {"HFB26", "", "Mass model HFB26: mass excesses"}},
        {"KTUY05.txt", LineOrder::ZThenN, {"KTUY05", "", "Mass model KTUY05: mass excesses"}},
        {"MAJA88.txt", LineOrder::ZThenN, {"MAJA88", "", "Mass model MAJA88: mass excesses"}},
        {"SVM13.txt", LineOrder::ZThenN, {"SVM13", "", "Mass model SVM13: mass excesses"}},
        {"TCSM12.txt", LineOrder::ZThenN, {"TCSM12", "", "Mass model TCSM12: mass excesses"}},
        {"TCSM13.txt", LineOrder::ZThenN, {"TCSM13", "", "Mass model TCSM13: mass excesses"}},
        {"WS32010.txt", LineOrder::ZThenN, {"WS32010", "", "Mass model WS32010: mass excesses"}},
        {"WS32011.txt", LineOrder::ZThenN, {"WS32011", "", "Mass model WS32011: mass excesses"}},
    };
    return files;
}

Result<ModelTable> ParseMassModelTable(std::string_view text, const std::string& fileName, LineOrder order)
{
    ModelTable table;
    std::set<std::pair<int, int>> seen;
    const std::vector<std::string_view> lines = Lines(text);
    bool header = true;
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
        m.line = lineNumber;
        if (f.size() != 3 || !ParseNumber(f[0], m.z) || !ParseNumber(f[1], m.n) ||
            !ParseNumber(f[2], m.massExcessMeV) || !std::isfinite(m.massExcessMeV))
            return Error(fileName, Line(lineNumber), "not three numbers Z, N, mass excess");
        if (m.z < 0 || m.n < 0)
            return Error(fileName, Line(lineNumber), "negative Z or N");
        // Checked before any sum: Z + N, N + 10 and the neighbours' N +- 1 then stay far from
        // the int's limits.
        if (m.z > kMaxModelNumber || m.n > kMaxModelNumber)
            return Error(fileName, Line(lineNumber), "Z or N above " + std::to_string(kMaxModelNumber));
        if (!seen.insert({m.z, m.n}).second)
            return Error(fileName, Line(lineNumber), Nuclide(m.z, m.n) + " is listed twice");
        table.masses.push_back(m);
    }
    if (header)
        return Error(fileName, "", "the file is empty");
    table.dataLines = static_cast<int>(table.masses.size());
    if (Status s = PutInOrder(table, order, fileName); !s)
        return s.error();
    return table;
}

Result<ModelTable> ReadMassModelTable(const std::filesystem::path& file, LineOrder order)
{
    auto bytes = ReadSourceFile(file, kMaxSourceTableBytes);
    if (!bytes)
        return bytes.error();
    return ParseMassModelTable(*bytes, file.string(), order);
}

Status ValidateMassModel(const std::vector<ModelMass>& masses, const MassSurface& experimental,
                         const std::set<std::pair<int, int>>& checked, const std::string& fileName)
{
    // The median of |M - AME2020|, and the mass furthest from AME2020 to name.
    std::vector<double> deviations;
    const ModelMass* furthest = nullptr;
    double furthestDeviation = -1;
    for (const ModelMass& m : masses) {
        const double* ame = MassAt(experimental, m.z, m.n);
        if (!ame)
            continue;
        const double d = std::fabs(m.massExcessMeV - *ame);
        deviations.push_back(d);
        if (d > furthestDeviation) {
            furthest = &m;
            furthestDeviation = d;
        }
    }
    if (!furthest)
        return Error(fileName, "", "no nuclide of the table has an AME2020 mass to compare with");
    std::sort(deviations.begin(), deviations.end());
    const std::size_t half = deviations.size() / 2;
    const double median = deviations.size() % 2 ? deviations[half] : (deviations[half - 1] + deviations[half]) / 2;
    if (median > kMaxMedianDeviationMeV)
        return Error(fileName, Line(furthest->line),
                     "the median |M - AME2020| over " + std::to_string(deviations.size()) + " masses is " +
                         MeV(median) + " MeV, more than " + MeV(kMaxMedianDeviationMeV) + " MeV; the furthest, " +
                         Nuclide(furthest->z, furthest->n) + ", is " + MeV(furthest->massExcessMeV) + " MeV against " +
                         MeV(*MassAt(experimental, furthest->z, furthest->n)));

    // Each checked mass against the mean of its isotopic neighbours.
    const MassSurface surface = SurfaceOf(masses);
    const ModelMass* worst = nullptr;
    double worstDeviation = 0;
    int off = 0;
    for (const ModelMass& m : masses) {
        const double* below = MassAt(surface, m.z, m.n - 1);
        const double* above = MassAt(surface, m.z, m.n + 1);
        if (!below || !above || checked.count({m.z, m.n}) == 0)
            continue;
        const double d = std::fabs(m.massExcessMeV - (*below + *above) / 2);
        if (d <= kMaxNeighbourDeviationMeV)
            continue;
        ++off;
        if (d > worstDeviation) {
            worst = &m;
            worstDeviation = d;
        }
    }
    if (worst)
        return Error(fileName, Line(worst->line),
                     std::to_string(off) + " masses lie more than " + MeV(kMaxNeighbourDeviationMeV) +
                         " MeV off the mean of their neighbours N - 1 and N + 1; the furthest, " +
                         Nuclide(worst->z, worst->n) + " at " + MeV(worst->massExcessMeV) + " MeV, by " +
                         MeV(worstDeviation) + " MeV");
    return Success();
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

MassSurface SurfaceOf(const std::vector<ModelMass>& masses)
{
    MassSurface s;
    for (const ModelMass& m : masses)
        s[{m.z, m.n}] = m.massExcessMeV;
    return s;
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

Result<std::vector<Deformation>> ReadDeformations(const std::filesystem::path& file)
{
    auto text = ReadSourceFile(file, kMaxSourceTableBytes);
    if (!text)
        return text.error();
    return ParseDeformations(*text, file.string());
}

}  // namespace vtr::sample
