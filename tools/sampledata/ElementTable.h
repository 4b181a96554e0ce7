#pragma once
// The elements from the neutron (Z = 0) to oganesson (Z = 118): symbol and names in English and
// French, written here once for the sample installation's name files.

#include <array>
#include <string_view>

namespace vtr::sample {

struct ElementInfo {
    std::string_view symbol;
    std::string_view english;  // UTF-8
    std::string_view french;   // UTF-8
};

inline constexpr int kLastElementZ = 118;

// Entry z describes Z = z.
extern const std::array<ElementInfo, kLastElementZ + 1> kElements;

}  // namespace vtr::sample
