/*
 * Sorts half-life, spin, parity, mass excess and binding energy into numbered legend bins. The
 * three numeric scales share one search over ascending upper edges; spin and parity are chosen
 * case by case from twice J, which keeps half-integer spins whole. Missing values are settled
 * before a search starts.
 */
#include "tools/sampledata/NuclideBinning.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace vtr::sample {

namespace {

// Bin of `value` among ascending upper edges: the first edge it is below gives bins 1, 2, ...
template <std::size_t K>
int BinBelow(double value, const double (&edges)[K])
{
    // Upper edges are exclusive: a half-life of exactly 3.0 s is not below 3.0, so it lands in bin
    // 3. A value below none of the K edges gets K + 1.
    for (std::size_t i = 0; i < K; ++i)
        if (value < edges[i])
            return static_cast<int>(i) + 1;
    return static_cast<int>(K) + 1;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text)
{
    // std::from_chars takes a leading minus but no plus, so the plus has to go first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses trailing text: "12#" would otherwise read as 12.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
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
    // Tested before the parity, or a J = 0 without parity would fall to 9.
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
        // 9/2 has k = 4 and gives 3; from 13/2 up the bin stays 1.
        return k >= 6 ? 1 : 7 - k;
    }
    int j = jp.twiceJ / 2;
    return j >= 7 ? 1 : 8 - j;
}

int ParityClass(const SpinParity& jp)
{
    return jp.parity > 0 ? 1 : jp.parity < 0 ? 2 : 3;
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
    // Must precede the search, which would put 9000 and up in bin 9.
    if (*keV >= 9000)
        return 0;
    const double edges[] = {5000, 6600, 7600, 8200, 8400, 8520, 8600, 8700};
    return BinBelow(*keV, edges);
}

}  // namespace vtr::sample
