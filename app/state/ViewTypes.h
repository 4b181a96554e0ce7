#pragma once
// Plain value types held by the chart view's state.

#include <cstdint>

namespace vtr {

// A nuclide by proton and neutron number; A = Z + N.
struct NuclideId {
    std::int32_t z = 0;
    std::int32_t n = 0;

    int A() const { return z + n; }
    bool operator==(const NuclideId&) const = default;
};

// One nuclide of the theory comparison: its masses in the two chosen theories, keV
// (0 = no mass in that theory).
struct TheoryDeviationEntry {
    std::uint8_t n = 0;
    std::uint8_t z = 0;
    std::int32_t mass1 = 0;
    std::int32_t mass2 = 0;
};

// 3D camera maths stays plain here; the renderer converts to its own types.
struct Vec3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const Vec3f&) const = default;
};

struct Quatf {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    bool operator==(const Quatf&) const = default;
};

struct MousePoint {
    int x = 0;
    int y = 0;

    bool operator==(const MousePoint&) const = default;
};

}  // namespace vtr
