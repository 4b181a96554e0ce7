#include "data/LeadingInteger.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "data/Ascii.h"

namespace vtr {

std::optional<int> ParseLeadingInt(std::string_view text, IntOutOfRange rule)
{
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The digits as an unsigned number: from_chars takes no sign for it, so a second sign is
    // not a digit and nothing is converted, as in C.
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), magnitude);
    (void)end;
    if (ec == std::errc::invalid_argument)
        return std::nullopt;

    constexpr long long kMin = std::numeric_limits<int>::min();
    constexpr long long kMax = std::numeric_limits<int>::max();
    // Anything above this magnitude is out of int's range whatever its sign.
    constexpr std::uint64_t kLargest = static_cast<std::uint64_t>(kMax) + 1;
    long long value = 0;
    if (ec == std::errc::result_out_of_range || magnitude > kLargest)
        value = negative ? kMin - 1 : kMax + 1;
    else
        value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);

    if (value >= kMin && value <= kMax)
        return static_cast<int>(value);
    if (rule == IntOutOfRange::Refuse)
        return std::nullopt;
    return static_cast<int>(value < kMin ? kMin : kMax);
}

}  // namespace vtr
