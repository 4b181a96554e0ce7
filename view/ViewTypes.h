#pragma once
// Plain value types held by the chart view's state.

#include <cstdint>

namespace vtr {

// Chart kinds (m_nChartKind).
inline constexpr int kGlobalChart = 0;
inline constexpr int kRegionalChart = 1;
inline constexpr int kInformationPage = 2;
inline constexpr int kDecayChain = 3;
// The cell size (pixels) of a regional chart or decay chain opened from a selection, a click
// or a pick in 3D.
inline constexpr int kSelectionCellSize = 171;

// Data bases (m_nBase). 3 is not a base.
inline constexpr int kEvaluatedBase = 0;
inline constexpr int kEducationalBase = 1;
inline constexpr int kTheoreticalBase = 2;
inline constexpr int kPersonalBase = 4;

// A nuclide by proton and neutron number; A = Z + N.
struct NuclideId {
    std::int32_t z = 0;
    std::int32_t n = 0;

    int A() const { return z + n; }
    bool operator==(const NuclideId&) const = default;
};

// The colour class of a nuclide looked up in the current base: Unreadable when the nuclide
// table cannot be opened, Absent when the nuclide is not there (or has no deviation).
enum class NuclideClassStatus { Found, Absent, Unreadable };
struct NuclideClassLookup {
    NuclideClassStatus status = NuclideClassStatus::Absent;
    int colourClass = -1;  // when found: its class in the display mode or its deviation bin

    bool Found() const { return status == NuclideClassStatus::Found; }
    bool operator==(const NuclideClassLookup&) const = default;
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
