/*
 * Builds planes and tests points and lines against them, makes and combines rotations, and
 * converts between glm and the plain view types. The functions share no state; PlaneIntersectLine
 * combines the two plane products.
 */
#include "view3d/Math3D.h"

#include <cmath>

namespace vtr {

Plane3D PlaneFromPoints(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2)
{
    const glm::vec3 cross = glm::cross(p1 - p0, p2 - p0);
    const float length = glm::length(cross);
    // A degenerate triangle (a column of height 0 has flat side faces) has no normal: the zero
    // plane keeps every later test finite instead of spreading NaNs.
    if (!(length > 0.0f))
        return {};
    const glm::vec3 n = cross / length;
    // Choosing d this way gives p0 the value 0: (0,2,0), (0,2,1), (1,2,0) yield the plane (0, 1,
    // 0, -2).
    return {n.x, n.y, n.z, -glm::dot(n, p0)};
}

float PlaneDotCoord(const Plane3D& p, const glm::vec3& v)
{
    return p.a * v.x + p.b * v.y + p.c * v.z + p.d;
}

float PlaneDotNormal(const Plane3D& p, const glm::vec3& v)
{
    // Leaves d out because a direction has no position.
    return p.a * v.x + p.b * v.y + p.c * v.z;
}

std::optional<glm::vec3> PlaneIntersectLine(const Plane3D& p, const glm::vec3& v1, const glm::vec3& v2)
{
    const glm::vec3 direction = v2 - v1;
    const float along = PlaneDotNormal(p, direction);
    if (along == 0.0f)
        return std::nullopt;
    // For the plane y = 2 and a line from y = 5 to y = 4, t is 3 / -1 = -3, and v1 + 3 * direction
    // lands on y = 2, beyond v2.
    const float t = PlaneDotCoord(p, v1) / along;
    return v1 - t * direction;
}

glm::vec3 TransformCoord(const glm::mat4& m, const glm::vec3& v)
{
    const glm::vec4 r = m * glm::vec4(v, 1.0f);
    return glm::vec3(r) / r.w;
}

glm::quat QuaternionRotationAxis(const glm::vec3& axis, float angle)
{
    const float length = glm::length(axis);
    // Written as a negation so that a NaN length also gives the identity.
    if (!(length > 0.0f))
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 unit = axis / length;
    const float s = std::sin(angle / 2.0f);
    return glm::quat(std::cos(angle / 2.0f), unit.x * s, unit.y * s, unit.z * s);
}

glm::quat QuaternionThen(const glm::quat& a, const glm::quat& b)
{
    return b * a;
}

std::array<glm::vec3, 3> RotationRows(const glm::quat& q)
{
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // Expects a unit quaternion. A quarter turn about +Y (y = w = 0.7071) gives row 0 = (0, 0, -1)
    // and row 2 = (1, 0, 0).
    return {glm::vec3(1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + z * w), 2.0f * (x * z - y * w)),
            glm::vec3(2.0f * (x * y - z * w), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + x * w)),
            glm::vec3(2.0f * (x * z + y * w), 2.0f * (y * z - x * w), 1.0f - 2.0f * (x * x + y * y))};
}

glm::vec3 ToGlm(const Vec3f& v)
{
    return {v.x, v.y, v.z};
}

Vec3f ToVec3f(const glm::vec3& v)
{
    return {v.x, v.y, v.z};
}

glm::quat ToGlm(const Quatf& q)
{
    // This glm constructor takes w first, while Quatf is filled with w last.
    return glm::quat(q.w, q.x, q.y, q.z);
}

Quatf ToQuatf(const glm::quat& q)
{
    return {q.x, q.y, q.z, q.w};
}

}  // namespace vtr
