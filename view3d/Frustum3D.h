#pragma once
// The view frustum in world space and the visibility test of a box against it.

#include "view3d/Math3D.h"

#include <array>

#include <glm/glm.hpp>

namespace vtr {

// Corners 0..3 on the near plane, 4..7 on the far plane, each group (left bottom, right bottom,
// left top, right top). Planes 0 near, 1 far, 2 left, 3 right, 4 top, 5 bottom, all facing
// inwards.
struct FrustumInfo3D { std::array<glm::vec3, 8> corners; std::array<Plane3D, 6> planes; };

enum class CullState3D { InsideFast = 1, OutsideFast = 2, InsideSlow = 3, OutsideSlow = 4 };

// view and projection as glm uses them (clip = projection * view * world).
FrustumInfo3D ComputeFrustumPlanes3D(const glm::mat4& view, const glm::mat4& projection);

// Box corners numbered and box planes chosen as the frustum's (see NuclideBox3D).
CullState3D BoxInFrustum3D(const FrustumInfo3D& frustum, const std::array<glm::vec3, 8>& corners,
                           const std::array<Plane3D, 6>& planes);

// Whether the segment a-b crosses the quadrilateral face (four corners in order round it) that
// lies in the plane.
bool IntersectEdgePlane3D(const glm::vec3& a, const glm::vec3& b,
                          const std::array<glm::vec3, 4>& face, const Plane3D& plane);

// An axis-aligned box from lo to hi with the frustum's corner numbering (x, then y, then z
// varying from low to high: corner i has x = hi when bit 0 of i is set, y with bit 1, z with bit
// 2) and its six planes facing inwards, chosen from the corners as the frustum's are.
struct BoxBounds3D { std::array<glm::vec3, 8> corners; std::array<Plane3D, 6> planes; };
BoxBounds3D MakeBoxBounds3D(const glm::vec3& lo, const glm::vec3& hi);

// True for the two states that mean drawn.
inline bool IsVisible3D(CullState3D s)
{
    return s == CullState3D::InsideFast || s == CullState3D::InsideSlow;
}

}  // namespace vtr
