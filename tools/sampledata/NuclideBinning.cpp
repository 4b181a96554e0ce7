#include "tools/sampledata/NuclideBinning.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "data/Ascii.h"
#include "tools/sampledata/DecayModeText.h"

namespace vtr::sample {

namespace {

constexpr double kSecondsPerYear = 31556926.0;  // the year the table's half_life_sec uses

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Bin of `value` among ascending upper edges: the first edge it is below gives bins 1, 2, ...
template <std::size_t K>
int BinBelow(double value, const double (&edges)[K])
{
    for (std::size_t i = 0; i < K; ++i)
        if (value < edges[i])
            return static_cast<int>(i) + 1;
    return static_cast<int>(K) + 1;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

int DecayModeClass(std::string_view rawCode, bool stable)
{
    if (stable)
        return 8;
    const std::string plain = RemoveMarkup(rawCode);
    std::string_view code = plain;
    // A leading multiplicity ("2B-", "2P", "2EC") does not change the kind of decay.
    while (!code.empty() && IsAsciiDigit(code.front()))
        code.remove_prefix(1);
    if (StartsWith(code, "B-"))
        return 2;
    if (StartsWith(code, "B+") || StartsWith(code, "EC"))
        return 1;
    if (code == "A")
        return 3;
    if (code == "IT")
        return 4;
    if (StartsWith(code, "SF"))
        return 5;
    if (code == "P")
        return 6;
    if (code == "N")
        return 7;
    return 9;
}

int HalfLifeClass(std::optional<double> seconds, bool stable)
{
    if (stable)
        return 8;
    if (!seconds || *seconds < 0)
        return 9;
    const double edges[] = {0.1, 3.0, 120.0, 3600.0, 86400.0, kSecondsPerYear, 1e9 * kSecondsPerYear};
    return BinBelow(*seconds, edges);
}

int SpinParityClass(const SpinParity& jp)
{
    if (!jp.HasSpin())
        return 9;
    if (jp.twiceJ == 0)
        return 5;  // the legend's "0- or 0+" holds a J = 0 of either or unknown parity
    if (jp.parity == 0)
        return 9;
    const bool half = jp.twiceJ % 2 == 1;
    if (jp.parity > 0) {
        // 1/2+ 1+ -> 4; 3/2+ 2+ -> 3; 5/2+ 7/2+ 3+ -> 2; 9/2+ 4+ and up -> 1
        if (half)
            return jp.twiceJ == 1 ? 4 : jp.twiceJ == 3 ? 3 : jp.twiceJ <= 7 ? 2 : 1;
        int j = jp.twiceJ / 2;
        return j == 1 ? 4 : j == 2 ? 3 : j == 3 ? 2 : 1;
    }
    // 1/2- 1- -> 6; 3/2- 5/2- 2- 3- -> 7; 7/2- 4- and up -> 8
    if (half)
        return jp.twiceJ == 1 ? 6 : jp.twiceJ <= 5 ? 7 : 8;
    int j = jp.twiceJ / 2;
    return j == 1 ? 6 : j <= 3 ? 7 : 8;
}

int SpinClass(const SpinParity& jp)
{
    if (!jp.HasSpin())
        return 9;
    if (jp.twiceJ == 0)
        return 8;
    if (jp.twiceJ % 2 == 1) {
        int k = (jp.twiceJ - 1) / 2;  // 1/2 -> 0, 3/2 -> 1, ..., 13/2 -> 6
        return k >= 6 ? 1 : 7 - k;
    }
    int j = jp.twiceJ / 2;
    return j >= 7 ? 1 : 8 - j;
}

int ParityClass(const SpinParity& jp)
{
    return jp.parity > 0 ? 1 : jp.parity < 0 ? 2 : 3;
}

int MassPrecisionClass(std::string_view massExcess, std::string_view uncertainty)
{
    if (!ParseNumber(massExcess) || uncertainty.empty())
        return 9;
    // The uncertainty counts units of the value's last digit: compare it with each edge scaled
    // by 10^decimals, in integers, so an edge is never missed by rounding.
    std::size_t dot = massExcess.find('.');
    std::size_t decimals = dot == std::string_view::npos ? 0 : massExcess.size() - dot - 1;
    if (massExcess.find_first_of("eE") != std::string_view::npos || decimals > 12)
        return 9;
    std::uint64_t u = 0;
    auto [end, ec] = std::from_chars(uncertainty.data(), uncertainty.data() + uncertainty.size(), u);
    if (ec != std::errc() || end != uncertainty.data() + uncertainty.size())
        return 9;
    std::uint64_t scale = 1;
    for (std::size_t i = 0; i < decimals; ++i)
        scale *= 10;
    const std::uint64_t edges[] = {1, 2, 4, 12, 60, 200};
    for (std::size_t i = 0; i < std::size(edges); ++i)
        if (u < edges[i] * scale)
            return static_cast<int>(i) + 1;
    return 7;
}

int MassExcessClass(std::optional<double> keV)
{
    if (!keV)
        return 9;
    const double edges[] = {-89000, -86000, -75000, -63000, -49000, -21000, 20000};
    return BinBelow(*keV, edges);
}

int BindingPerAClass(std::optional<double> keV)
{
    if (!keV)
        return 1;
    if (*keV >= 9000)
        return 0;
    const double edges[] = {5000, 6600, 7600, 8200, 8400, 8520, 8600, 8700};
    return BinBelow(*keV, edges);
}

NuclideClasses ClassifyGroundState(const GroundState& row)
{
    const SpinParity jp = ParseSpinParity(row.jp);
    NuclideClasses c;
    c.decay = static_cast<std::uint8_t>(DecayModeClass(row.decay[0], row.IsStable()));
    c.halfLife = static_cast<std::uint8_t>(HalfLifeClass(ParseNumber(row.halfLifeSeconds), row.IsStable()));
    c.spinParity = static_cast<std::uint8_t>(SpinParityClass(jp));
    c.spin = static_cast<std::uint8_t>(SpinClass(jp));
    c.parity = static_cast<std::uint8_t>(ParityClass(jp));
    c.massPrecision = static_cast<std::uint8_t>(MassPrecisionClass(row.massExcess, row.massExcessUncertainty));
    c.massExcess = static_cast<std::uint8_t>(MassExcessClass(ParseNumber(row.massExcess)));
    c.bindingPerA = static_cast<std::uint8_t>(BindingPerAClass(ParseNumber(row.binding)));
    c.extrapolatedMass = 0;
    c.discoveryYear = 0;
    return c;
}

}  // namespace vtr::sample
