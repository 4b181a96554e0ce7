/*
 * Turns one state of the table into the small bin numbers that colour the chart.
 * ClassifyNubaseState drives it: it parses the decay column first, the one step that can fail,
 * then works out each bin from the state's own text columns, independently of the other bins.
 * Texts become numbers through Number, so a missing or unreadable value travels on as an empty
 * optional and ends in a bin instead of an error.
 */
#include "tools/sampledata/NubaseClasses.h"

#include <charconv>
#include <cstdint>

#include "tools/sampledata/NuclideBinning.h"

namespace vtr::sample {

namespace {

// substr shortens to what is there, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

int DecayClassOfMode(std::string_view mode)
{
    // Prefix tests let a beta decay with delayed emission count as its beta: "B+SF" gives 1 here
    // and "B-n" gives 2 below. The double betas start with a digit and need their own comparison.
    if (StartsWith(mode, "B+") || StartsWith(mode, "EC") || mode == "e+" || mode == "2B+")
        return 1;
    if (StartsWith(mode, "B-") || mode == "2B-")
        return 2;
    if (mode == "A")
        return 3;
    if (mode == "IT")
        return 4;
    if (mode == "SF")
        return 5;
    if (mode == "p" || mode == "2p" || mode == "3p")
        return 6;
    if (mode == "n" || mode == "2n" || mode == "3n")
        return 7;
    return 9;  // clusters, light ions, an unspecified beta decay
}

// A value as the table writes it; the '#' of a value from systematics does not change it.
std::optional<double> Number(std::string_view t)
{
    if (!t.empty() && t.back() == '#')
        t.remove_suffix(1);
    return ParseNumber(t);
}

}  // namespace

int NubaseDecayClass(const NubaseDecayModes& modes, bool stable)
{
    if (stable)
        return 8;
    // A mode of unknown intensity sorts behind the known ones, so it decides the bin only when no
    // mode has a value. In "B-n ?;B-=100" the B- leads and the bin is 2.
    const std::vector<NubaseDecay> byIntensity = DecaysByIntensity(modes.decays);
    return byIntensity.empty() ? 9 : DecayClassOfMode(byIntensity.front().mode);
}

std::optional<double> HalfLifeSeconds(std::string_view value, std::string_view unit)
{
    while (!value.empty() && (value.front() == '<' || value.front() == '>' || value.front() == '~'))
        value.remove_prefix(1);
    const std::optional<double> v = Number(value);
    if (!v)
        return std::nullopt;
    struct UnitScale {
        std::string_view unit;
        double seconds;
    };
    // Units match whole and by case: "m" is a minute, "ms" a millisecond, "My" a million years.
    // "5#" with "ms" gives 5 * 1e-3 = 0.005 s.
    static constexpr UnitScale kUnits[] = {
        {"ys", 1e-24}, {"zs", 1e-21}, {"as", 1e-18}, {"fs", 1e-15}, {"ps", 1e-12}, {"ns", 1e-9},
        {"us", 1e-6}, {"ms", 1e-3}, {"s", 1.0}, {"m", 60.0}, {"h", 3600.0}, {"d", 86400.0},
        {"y", kSecondsPerYear}, {"ky", 1e3 * kSecondsPerYear}, {"My", 1e6 * kSecondsPerYear},
        {"Gy", 1e9 * kSecondsPerYear}, {"Ty", 1e12 * kSecondsPerYear}, {"Py", 1e15 * kSecondsPerYear},
        {"Ey", 1e18 * kSecondsPerYear}, {"Zy", 1e21 * kSecondsPerYear}, {"Yy", 1e24 * kSecondsPerYear},
    };
    for (const UnitScale& u : kUnits)
        if (u.unit == unit)
            return *v * u.seconds;
    // A number without a known unit has no usable length, so it counts as no half-life.
    return std::nullopt;
}

std::optional<double> NubaseHalfLifeSeconds(const NubaseState& s)
{
    const std::optional<NubaseHalfLife> written = WrittenHalfLife(s);
    return written ? HalfLifeSeconds(written->value, written->unit) : std::nullopt;
}

int NubaseHalfLifeClass(const NubaseState& s)
{
    // These two states carry a word where the number would stand, so they must be settled before
    // the conversion to seconds.
    if (s.IsStable())
        return 8;
    if (s.IsParticleUnstable())
        return 1;
    return HalfLifeClass(NubaseHalfLifeSeconds(s), false);
}

SpinParity NubaseSpinParity(std::string_view jpi)
{
    std::string clean;
    for (std::size_t i = 0; i < jpi.size(); ++i) {
        const std::string_view rest = jpi.substr(i);
        // Everything from the first of these markers on is dropped, so the 3 of "3+ T=3" cannot be
        // taken for part of the spin.
        if (StartsWith(rest, "T=") || StartsWith(rest, "frg"))
            break;
        if (jpi[i] != '#' && jpi[i] != '*')
            clean += jpi[i];
    }
    return ParseSpinParity(clean);
}

int NubaseMassPrecisionClass(const NubaseState& s)
{
    const std::optional<double> u = Number(s.massExcessUncertainty);
    if (!Number(s.massExcess) || !u)
        return 9;
    // Tested after the check for numbers: a mass from systematics without an uncertainty is 9, not
    // 8.
    if (s.massFromSystematics)
        return 8;
    // The bounds are exclusive: an uncertainty of exactly 2 keV passes over 1 and 2, stops at 4
    // and gives bin 3.
    const double edges[] = {1, 2, 4, 12, 60, 200};
    for (std::size_t i = 0; i < std::size(edges); ++i)
        if (*u < edges[i])
            return static_cast<int>(i) + 1;
    return 7;
}

int ExtrapolatedMassClass(const NubaseState& s)
{
    const std::optional<double> u = Number(s.massExcessUncertainty);
    // The counterpart of the accuracy bins: only masses from systematics are spread over 1 to 8,
    // and a measured one lands in 9 with the unknown ones.
    if (!s.massFromSystematics || !Number(s.massExcess) || !u)
        return 9;
    const double edges[] = {200, 300, 400, 500, 600, 700, 800};
    for (std::size_t i = 0; i < std::size(edges); ++i)
        if (*u < edges[i])
            return static_cast<int>(i) + 1;
    return 8;
}

std::optional<double> BindingEnergyPerNucleon(int z, int n, std::string_view massExcess)
{
    const std::optional<double> m = Number(massExcess);
    if (!m || z + n <= 0)
        return std::nullopt;
    // Mass excesses can stand in for masses because the mass numbers cancel, and hydrogen atoms
    // bring the Z electrons that the atomic mass includes. For Z = 26, N = 30 and -60607.16 keV
    // this is 492259.95 / 56, about 8790.36 keV.
    return (z * kHydrogenMassExcess + n * kNeutronMassExcess - *m) / (z + n);
}

int DiscoveryYearClass(std::string_view year)
{
    int y = 0;
    auto [end, ec] = std::from_chars(year.data(), year.data() + year.size(), y);
    // The whole text must be consumed, so a year with anything behind its digits counts as no
    // year.
    if (year.empty() || ec != std::errc() || end != year.data() + year.size())
        return 9;
    // Here the bounds are inclusive, unlike those of the mass bins: 1948 gives 2 and 1949 gives 3.
    const int lastYears[] = {1940, 1948, 1958, 1968, 1978, 1988, 1994};
    for (std::size_t i = 0; i < std::size(lastYears); ++i)
        if (y <= lastYears[i])
            return static_cast<int>(i) + 1;
    return 8;
}

Result<NuclideClasses> ClassifyNubaseState(const NubaseState& s)
{
    Result<NubaseDecayModes> modes = ParseNubaseDecayModes(s.decayModes);
    // The error names the state's line; the file name stays empty because a state does not carry
    // it.
    if (!modes)
        return DataError{"", "line " + std::to_string(s.line), modes.error().why};
    const SpinParity jp = NubaseSpinParity(s.spinParity);
    auto u8 = [](int c) { return static_cast<std::uint8_t>(c); };
    NuclideClasses c;
    c.decay = u8(NubaseDecayClass(*modes, s.IsStable()));
    c.halfLife = u8(NubaseHalfLifeClass(s));
    c.spinParity = u8(SpinParityClass(jp));
    c.spin = u8(SpinClass(jp));
    c.parity = u8(ParityClass(jp));
    c.massPrecision = u8(NubaseMassPrecisionClass(s));
    c.extrapolatedMass = u8(ExtrapolatedMassClass(s));
    c.bindingPerA = u8(BindingPerAClass(BindingEnergyPerNucleon(s.z, s.n, s.massExcess)));
    c.discoveryYear = u8(DiscoveryYearClass(s.discoveryYear));
    c.massExcess = u8(MassExcessClass(Number(s.massExcess)));
    return c;
}

}  // namespace vtr::sample
