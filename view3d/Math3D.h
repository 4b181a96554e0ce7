#pragma once
// Small 3D maths on glm types with the conventions of the relief's world: left-handed, y up,
// row-vector matrices as the original rotation helpers wrote them. The view state keeps plain
// Vec3f/Quatf; the conversions below are the one place where they become glm values.

#include "view/ViewTypes.h"

#include <array>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vtr {

// A plane a x + b y + c z + d = 0; a point is on the inside when the value is >= 0.
struct Plane3D { float a = 0, b = 0, c = 0, d = 0; };

// n = normalize(cross(p1 - p0, p2 - p0)), d = -dot(n, p0). Three points on one line give the
// zero plane (0, 0, 0, 0), which every point satisfies with value 0.
Plane3D PlaneFromPoints(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2);
float PlaneDotCoord(const Plane3D& p, const glm::vec3& v);
float PlaneDotNormal(const Plane3D& p, const glm::vec3& v);

// The point where the line through v1 and v2 (not only the segment) meets the plane; nothing
// when the line is parallel to it.
std::optional<glm::vec3> PlaneIntersectLine(const Plane3D& p, const glm::vec3& v1, const glm::vec3& v2);

// (m * (v, 1)).xyz divided by w.
glm::vec3 TransformCoord(const glm::mat4& m, const glm::vec3& v);

// Rotation by angle (radians) about the axis, the axis normalised first; a zero axis gives no
// rotation.
glm::quat QuaternionRotationAxis(const glm::vec3& axis, float angle);
// The rotation a followed by the rotation b (the Hamilton product b * a).
glm::quat QuaternionThen(const glm::quat& a, const glm::quat& b);
// The rows of the row-vector rotation matrix of q: row 0 is where q takes +X (the right axis),
// row 1 +Y, row 2 +Z (the view direction).
std::array<glm::vec3, 3> RotationRows(const glm::quat& q);

glm::vec3 ToGlm(const Vec3f& v);
Vec3f ToVec3f(const glm::vec3& v);
glm::quat ToGlm(const Quatf& q);
Quatf ToQuatf(const glm::quat& q);

}  // namespace vtr
