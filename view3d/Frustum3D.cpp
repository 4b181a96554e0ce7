#include "view3d/Frustum3D.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace vtr {

namespace {

// Corner pairs of the edges and corner quadruples of the faces, the same for the frustum and a
// box (both number their corners alike); face k lies in plane k.
constexpr std::array<std::pair<int, int>, 12> kEdges = {{
    {0, 1}, {2, 3}, {0, 2}, {1, 3}, {4, 5}, {6, 7}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7},
}};
constexpr std::array<std::array<int, 4>, 6> kFaces = {{
    {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}, {2, 6, 7, 3}, {0, 4, 5, 1},
}};
// Planes from corners: near, far, left, right, top, bottom.
constexpr std::array<std::array<int, 3>, 6> kPlaneCorners = {{
    {0, 1, 2}, {6, 7, 5}, {2, 6, 4}, {7, 3, 5}, {2, 3, 6}, {1, 0, 4},
}};

std::array<Plane3D, 6> PlanesOfCorners(const std::array<glm::vec3, 8>& corners)
{
    std::array<Plane3D, 6> planes;
    for (std::size_t k = 0; k < 6; ++k) {
        const auto& p = kPlaneCorners[k];
        planes[k] = PlaneFromPoints(corners[static_cast<std::size_t>(p[0])], corners[static_cast<std::size_t>(p[1])],
                                    corners[static_cast<std::size_t>(p[2])]);
    }
    return planes;
}

std::array<glm::vec3, 4> FaceCorners(const std::array<glm::vec3, 8>& corners, std::size_t face)
{
    std::array<glm::vec3, 4> quad;
    for (std::size_t k = 0; k < 4; ++k)
        quad[k] = corners[static_cast<std::size_t>(kFaces[face][k])];
    return quad;
}

// Does any edge of the first solid cross any face of the second?
bool EdgesCrossFaces(const std::array<glm::vec3, 8>& edgeCorners, const std::array<glm::vec3, 8>& faceCorners,
                     const std::array<Plane3D, 6>& facePlanes)
{
    for (const auto& [from, to] : kEdges) {
        const glm::vec3& a = edgeCorners[static_cast<std::size_t>(from)];
        const glm::vec3& b = edgeCorners[static_cast<std::size_t>(to)];
        for (std::size_t face = 0; face < kFaces.size(); ++face) {
            if (IntersectEdgePlane3D(a, b, FaceCorners(faceCorners, face), facePlanes[face]))
                return true;
        }
    }
    return false;
}

}  // namespace

FrustumInfo3D ComputeFrustumPlanes3D(const glm::mat4& view, const glm::mat4& projection)
{
    const glm::mat4 inverse = glm::inverse(projection * view);
    static constexpr std::array<std::array<float, 3>, 8> kClipCorners = {{
        {-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1},
    }};
    FrustumInfo3D f{};
    for (std::size_t i = 0; i < 8; ++i) {
        const auto& c = kClipCorners[i];
        f.corners[i] = TransformCoord(inverse, glm::vec3(c[0], c[1], c[2]));
    }
    f.planes = PlanesOfCorners(f.corners);
    return f;
}

BoxBounds3D MakeBoxBounds3D(const glm::vec3& lo, const glm::vec3& hi)
{
    BoxBounds3D b{};
    for (std::size_t i = 0; i < 8; ++i)
        b.corners[i] = glm::vec3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    b.planes = PlanesOfCorners(b.corners);
    return b;
}

CullState3D BoxInFrustum3D(const FrustumInfo3D& frustum, const std::array<glm::vec3, 8>& corners,
                           const std::array<Plane3D, 6>& planes)
{
    // Outcodes: bit k when the corner is outside frustum plane k.
    unsigned common = 0x3F;
    for (const glm::vec3& corner : corners) {
        unsigned code = 0;
        for (std::size_t k = 0; k < 6; ++k) {
            if (PlaneDotCoord(frustum.planes[k], corner) < 0.0f)
                code |= 1u << k;
        }
        if (code == 0)
            return CullState3D::InsideFast;
        common &= code;
    }
    if (common != 0)
        return CullState3D::OutsideFast;

    if (EdgesCrossFaces(frustum.corners, corners, planes))
        return CullState3D::InsideSlow;
    if (EdgesCrossFaces(corners, frustum.corners, frustum.planes))
        return CullState3D::InsideSlow;

    // No corner of either inside the other and no crossing: the frustum is either wholly inside
    // the box or apart from it.
    for (const Plane3D& plane : planes) {
        if (PlaneDotCoord(plane, frustum.corners[0]) < 0.0f)
            return CullState3D::OutsideSlow;
    }
    return CullState3D::InsideSlow;
}

bool IntersectEdgePlane3D(const glm::vec3& a, const glm::vec3& b, const std::array<glm::vec3, 4>& face,
                          const Plane3D& plane)
{
    const float da = PlaneDotCoord(plane, a);
    const float db = PlaneDotCoord(plane, b);
    if ((da > 0.0f && db > 0.0f) || (da < 0.0f && db < 0.0f))
        return false;
    const std::optional<glm::vec3> hit = PlaneIntersectLine(plane, a, b);
    if (!hit)
        return false;

    // Work in the two coordinates the face shows best: drop the one along the normal's largest
    // component.
    const float ax = std::fabs(plane.a), ay = std::fabs(plane.b), az = std::fabs(plane.c);
    int u = 1, v = 2;  // drop x
    if (!(ax >= ay && ax >= az)) {
        if (ay > az) {
            u = 0; v = 2;  // drop y
        } else {
            u = 0; v = 1;  // drop z
        }
    }
    // Inside when the point is on the same side of the four edges round the face; a point on an
    // edge counts as inside.
    bool anyPositive = false, anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3& p = face[i];
        const glm::vec3& q = face[(i + 1) % 4];
        const float eu = q[u] - p[u], ev = q[v] - p[v];
        const float wu = (*hit)[u] - p[u], wv = (*hit)[v] - p[v];
        const float cross = eu * wv - ev * wu;
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace vtr
