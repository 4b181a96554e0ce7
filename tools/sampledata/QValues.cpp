#include "tools/sampledata/QValues.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

#include "data/Ascii.h"
#include "data/AtomicFile.h"

namespace vtr::sample {

namespace {

// Masses are kept in micro-keV, the table's finest digit, so every sum is exact; squared
// uncertainties need more than 64 bits.
__extension__ typedef unsigned __int128 Square;

constexpr std::int64_t kMicro = 1'000'000;
constexpr std::int64_t kMaxKeV = 1'000'000'000;  // bounds every sum far from overflow

struct Mass {
    std::int64_t value = 0;        // micro-keV
    std::int64_t uncertainty = 0;  // micro-keV
    bool systematics = false;
};

// "-60607.16", "2000", "0.000013": an optional '-' (values only), at least one digit, and at
// most six decimals after a '.'. Anything else, or 10^9 keV and above, is no number.
std::optional<std::int64_t> ParseMicroKeV(std::string_view text, bool signAllowed)
{
    bool negative = false;
    if (signAllowed && !text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    if (whole.empty() || whole.size() > 9 || fraction.size() > 6 ||
        (dot != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    for (std::string_view part : {whole, fraction})
        for (char c : part)
            if (!IsAsciiDigit(c))
                return std::nullopt;
    std::int64_t keV = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), keV);
    std::int64_t micro = 0;
    if (!fraction.empty())
        std::from_chars(fraction.data(), fraction.data() + fraction.size(), micro);
    for (std::size_t i = fraction.size(); i < 6; ++i)
        micro *= 10;
    if (keV >= kMaxKeV)
        return std::nullopt;
    const std::int64_t v = keV * kMicro + micro;
    return negative ? -v : v;
}

// floor(sqrt(x)), exactly.
std::uint64_t ISqrt(Square x)
{
    std::uint64_t root = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const std::uint64_t candidate = root | (std::uint64_t{1} << bit);
        if (static_cast<Square>(candidate) * candidate <= x)
            root = candidate;
    }
    return root;
}

std::int64_t Pow10(int e)
{
    std::int64_t p = 1;
    while (e-- > 0)
        p *= 10;
    return p;
}

void AppendInteger(std::string& out, std::int64_t v)
{
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, end);
}

// `magnitude` is a count of 10^-decimals keV.
void AppendFixed(std::string& out, std::int64_t magnitude, int decimals, bool negative)
{
    if (negative && magnitude != 0)
        out += '-';
    const std::int64_t scale = Pow10(decimals);
    AppendInteger(out, magnitude / scale);
    if (decimals > 0) {
        out += '.';
        std::string digits;
        AppendInteger(digits, magnitude % scale);
        out.append(static_cast<std::size_t>(decimals) - digits.size(), '0');
        out += digits;
    }
}

constexpr char kEnd = '\x05';

// One value/uncertainty pair, both with the same decimals: none when the uncertainty is 10 keV
// or more, one below, and two below 0.05 keV for values under 10 MeV. A five-digit value with
// two decimals keeps one: seven such pairs would not fit a line. Rounding is half away from
// zero; a value that rounds to zero has no sign. An uncertainty that rounds to zero is written
// as one unit of the last decimal, never as 0.0: the printed value, rounded to that digit, is
// good to that much.
void AppendPair(std::string& out, std::int64_t value, Square uncertaintySquared, bool systematics)
{
    auto below = [&](std::int64_t micro) {
        return uncertaintySquared < static_cast<Square>(micro) * static_cast<Square>(micro);
    };
    const std::int64_t absValue = value < 0 ? -value : value;
    int decimals = 0;
    if (below(10 * kMicro))
        decimals = below(kMicro / 20) && absValue < 10'000 * kMicro ? 2 : 1;
    const std::int64_t step = Pow10(6 - decimals);  // micro-keV per last digit

    AppendFixed(out, (absValue + step / 2) / step, decimals, value < 0);
    if (systematics)
        out += '#';
    out += kEnd;

    // round(sqrt(S) / step) = floor((floor(sqrt(4 S)) / step + 1) / 2), all in integers.
    const auto twiceRoot = static_cast<std::int64_t>(ISqrt(4 * uncertaintySquared));
    std::int64_t digits = (twiceRoot / step + 1) / 2;
    if (digits == 0 && uncertaintySquared > 0)
        digits = 1;
    AppendFixed(out, digits, decimals, false);
    if (systematics)
        out += '#';
    out += kEnd;
}

void AppendMissing(std::string& out)
{
    out += '*';
    out += kEnd;
    out += kEnd;
}

// One term c * M(Z, N) of a Q value; `relative` terms are offsets from the nuclide's Z and N,
// the others are the fixed masses of the neutron, the hydrogen atom and helium-4.
struct Term {
    int z;
    int n;
    int coefficient;
    bool relative;
};

constexpr Term Self{0, 0, 1, true};
constexpr Term Neutron{0, 1, 1, false};
constexpr Term Hydrogen{1, 0, 1, false};
constexpr Term Alpha{2, 2, 1, false};

constexpr Term Minus(Term t) { return Term{t.z, t.n, -t.coefficient, t.relative}; }
constexpr Term Times(int c, Term t) { return Term{t.z, t.n, c * t.coefficient, t.relative}; }
constexpr Term Rel(int dz, int dn, int c) { return Term{dz, dn, c, true}; }

struct QDefinition {
    std::array<Term, 3> terms;
    int termCount;  // 0: a pair the file does not show
    std::int64_t energy = 0;  // micro-keV added to the masses' sum, exact: no uncertainty
};

constexpr QDefinition kNotShown{{}, 0};

// Between the same two atoms, a positron emission releases 2 me c^2 = 1021.998 keV less than
// an electron capture: it creates the positron and leaves an atomic electron over.
constexpr std::int64_t kTwoElectronMasses = 1'021'998'000;

// qbin.dat
constexpr std::array<QDefinition, 7> kQbin = {{
    {{Rel(0, -1, 1), Neutron, Minus(Self)}, 3},      // Sn
    {{Rel(-1, 0, 1), Hydrogen, Minus(Self)}, 3},     // Sp
    {{Self, Rel(-2, -2, -1), Minus(Alpha)}, 3},      // Q(alpha)
    {{Self, Rel(1, -1, -1)}, 2},                     // Q(beta-)
    {{Self, Rel(1, -2, -1), Minus(Neutron)}, 3},     // Q(beta- n)
    {{Self, Rel(-2, 1, -1), Minus(Hydrogen)}, 3},    // Q(EC p)
    {{Self, Rel(-1, 1, -1)}, 2, -kTwoElectronMasses}, // Q(beta+) = Q(EC) - 2 me c^2
}};

// qbinw.dat
constexpr std::array<QDefinition, 7> kQbinw = {{
    {{Rel(0, -2, 1), Times(2, Neutron), Minus(Self)}, 3},   // S2n
    {{Rel(-2, 0, 1), Times(2, Hydrogen), Minus(Self)}, 3},  // S2p
    kNotShown,
    {{Self, Rel(2, -2, -1)}, 2},                            // Q(2beta-)
    kNotShown,
    kNotShown,
    {{Self, Rel(-2, 2, -1)}, 2, -2 * kTwoElectronMasses},   // Q(2beta+) = Q(2EC) - 4 me c^2
}};

using MassMap = std::map<std::pair<int, int>, std::optional<Mass>>;  // (Z, N); nullopt: unknown

void AppendQ(std::string& out, const QDefinition& q, const NubaseState& s, const MassMap& masses)
{
    if (q.termCount == 0) {
        AppendMissing(out);
        return;
    }
    std::int64_t value = q.energy;
    Square squares = 0;
    bool systematics = false;
    for (int i = 0; i < q.termCount; ++i) {
        const Term& t = q.terms[static_cast<std::size_t>(i)];
        const auto key = t.relative ? std::make_pair(s.z + t.z, s.n + t.n) : std::make_pair(t.z, t.n);
        const auto it = masses.find(key);
        if (it == masses.end() || !it->second) {
            AppendMissing(out);
            return;
        }
        const Mass& m = *it->second;
        value += t.coefficient * m.value;
        // 2 Mn counts as one mass known to 2 dMn.
        const auto u = static_cast<Square>(static_cast<std::uint64_t>(t.coefficient < 0 ? -t.coefficient : t.coefficient) *
                                           static_cast<std::uint64_t>(m.uncertainty));
        squares += u * u;
        systematics = systematics || m.systematics;
    }
    AppendPair(out, value, squares, systematics);
}

std::string Label(const NubaseState& s)
{
    std::string label = std::to_string(s.a) + s.symbol;
    if (s.line > 0)
        label += " (line " + std::to_string(s.line) + ")";
    return label;
}

constexpr const char* kSource = "ground-state list";

void AppendIndex(std::string& bytes, const std::vector<std::uint32_t>& index)
{
    for (std::uint32_t v : index)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((v >> shift) & 0xFFu);
}

}  // namespace

Result<QValueFiles> BuildQValueFiles(const std::vector<NubaseState>& groundStates)
{
    if (groundStates.empty())
        return DataError{kSource, "", "there are no ground states"};

    MassMap masses;
    for (std::size_t i = 0; i < groundStates.size(); ++i) {
        const NubaseState& s = groundStates[i];
        if (s.index != 0)
            return DataError{kSource, Label(s), "is not a ground state (state index " + std::to_string(s.index) + ")"};
        if (s.z < 0 || s.n < 0 || s.a != s.z + s.n || s.a < 1)
            return DataError{kSource, Label(s), "Z = " + std::to_string(s.z) + " and N = " + std::to_string(s.n) +
                                                    " do not make A = " + std::to_string(s.a)};
        if (i > 0) {
            const NubaseState& p = groundStates[i - 1];
            if (std::make_pair(s.a, s.z) <= std::make_pair(p.a, p.z))
                return DataError{kSource, Label(s),
                                 p.a == s.a && p.z == s.z ? "appears twice" : "is out of order (by A, then Z)"};
        }
        if (s.symbol.empty() || s.symbol.size() > 2 || !IsAsciiLetter(s.symbol.front()) ||
            !IsAsciiLetter(s.symbol.back()))
            return DataError{kSource, Label(s), "the element symbol \"" + s.symbol + "\" is not one or two letters"};

        std::optional<Mass> mass;
        if (!s.massExcess.empty()) {
            const auto value = ParseMicroKeV(s.massExcess, true);
            const auto uncertainty = ParseMicroKeV(s.massExcessUncertainty, false);
            if (!value || !uncertainty)
                return DataError{kSource, Label(s),
                                 "the mass excess \"" + s.massExcess + "\" +- \"" + s.massExcessUncertainty +
                                     "\" keV is not a decimal number with at most six decimals below 10^9"};
            mass = Mass{*value, *uncertainty, s.massFromSystematics};
        }
        masses.emplace(std::make_pair(s.z, s.n), mass);
    }

    QValueFiles files;
    const int highestA = groundStates.back().a;
    files.fqbin.assign(static_cast<std::size_t>(highestA) + 1, 0);
    files.fqbinw.assign(static_cast<std::size_t>(highestA) + 1, 0);
    int indexedA = 0;  // the index holds the starts of mass numbers 1..indexedA
    for (const NubaseState& s : groundStates) {
        // A mass number with no nuclide starts (and ends) where the next one starts.
        for (; indexedA < s.a; ++indexedA) {
            files.fqbin[static_cast<std::size_t>(indexedA)] = static_cast<std::uint32_t>(files.qbin.size());
            files.fqbinw[static_cast<std::size_t>(indexedA)] = static_cast<std::uint32_t>(files.qbinw.size());
        }
        const std::string key = AsciiUpperCased(s.symbol) + kEnd;
        for (auto [out, definitions, name] :
             {std::tuple{&files.qbin, &kQbin, "qbin.dat"}, std::tuple{&files.qbinw, &kQbinw, "qbinw.dat"}}) {
            std::string line = key;
            for (const QDefinition& q : *definitions)
                AppendQ(line, q, s, masses);
            line += "\r\n";
            if (line.size() > kQLineLimit)
                return DataError{name, Label(s),
                                 "the line would hold " + std::to_string(line.size()) + " characters, more than " +
                                     std::to_string(kQLineLimit)};
            if (out->size() + line.size() > std::numeric_limits<std::uint32_t>::max())
                return DataError{name, Label(s), "the file would exceed the 4 GB its index can address"};
            *out += line;
        }
    }
    files.fqbin.back() = static_cast<std::uint32_t>(files.qbin.size());
    files.fqbinw.back() = static_cast<std::uint32_t>(files.qbinw.size());
    return files;
}

Status WriteQValueFiles(const std::filesystem::path& tamrixFolder, const QValueFiles& files)
{
    const std::filesystem::path qbin = tamrixFolder / "qbin.dat";
    const std::filesystem::path qbinw = tamrixFolder / "qbinw.dat";
    const std::filesystem::path fqbin = tamrixFolder / "fqbin.dat";
    const std::filesystem::path fqbinw = tamrixFolder / "fqbinw.dat";
    for (const auto& [index, text, path] :
         {std::tuple{&files.fqbin, &files.qbin, &fqbin}, std::tuple{&files.fqbinw, &files.qbinw, &fqbinw}}) {
        if (index->empty() || index->back() != text->size())
            return DataError{path->string(), "", "the index does not end at the size of its text file"};
    }
    if (files.fqbin.size() != files.fqbinw.size())
        return DataError{fqbinw.string(), "", "the two indexes cover different mass numbers"};

    std::error_code ec;
    std::filesystem::create_directories(tamrixFolder, ec);
    if (ec)
        return DataError{tamrixFolder.string(), "", "cannot create the folder: " + ec.message()};

    std::string fqbinBytes, fqbinwBytes;
    AppendIndex(fqbinBytes, files.fqbin);
    AppendIndex(fqbinwBytes, files.fqbinw);
    if (Status s = WriteFileAtomically(qbin, files.qbin); !s)
        return s;
    if (Status s = WriteFileAtomically(qbinw, files.qbinw); !s)
        return s;
    if (Status s = WriteFileAtomically(fqbin, fqbinBytes); !s)
        return s;
    return WriteFileAtomically(fqbinw, fqbinwBytes);
}

}  // namespace vtr::sample
