#include "control/LegendSize.h"

#include <algorithm>

#include "data/LeadingInteger.h"

namespace vtr {

int ClampLegendSize(int size) { return std::clamp(size, kLegendSizeMin, kLegendSizeMax); }

int LegendSizeFromText(std::string_view text, int fallback)
{
    // Saturating keeps a huge number huge (then the maximum) instead of wrapping around.
    const auto typed = ParseLeadingInt(text, IntOutOfRange::Saturate);
    return ClampLegendSize(typed ? *typed : fallback);
}

int StepLegendSize(int from, int delta)
{
    // The start is in the range and the step is clamped first, so the sum cannot overflow.
    const int start = ClampLegendSize(from);
    const int step = std::clamp(delta, -kLegendSizeMax, kLegendSizeMax);
    return ClampLegendSize(start + step);
}

std::string FormatLegendSize(int size) { return std::to_string(size); }

}  // namespace vtr
