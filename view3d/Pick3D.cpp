#include "view3d/Pick3D.h"

#include <cmath>
#include <cstddef>

namespace vtr {

namespace {

constexpr float kPickRange = 100000.0f;

// Nearest triangle of one mesh that the ray hits, as (triangle index, distance).
std::optional<std::pair<int, float>> NearestHit(const BoxMesh& mesh, const glm::vec3& eye, const glm::vec3& dir)
{
    std::optional<std::pair<int, float>> nearest;
    for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
        const glm::vec3& v0 = mesh.vertices[mesh.indices[3 * t]].position;
        const glm::vec3& v1 = mesh.vertices[mesh.indices[3 * t + 1]].position;
        const glm::vec3& v2 = mesh.vertices[mesh.indices[3 * t + 2]].position;
        const std::optional<float> d = IntersectTriangle3D(eye, dir, v0, v1, v2);
        if (d && (!nearest || *d < nearest->second))
            nearest = std::pair<int, float>(static_cast<int>(t), *d);
    }
    return nearest;
}

}  // namespace

std::optional<float> IntersectTriangle3D(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& v0,
                                         const glm::vec3& v1, const glm::vec3& v2)
{
    // Möller–Trumbore, both sides of the triangle.
    const glm::vec3 e1 = v1 - v0;
    const glm::vec3 e2 = v2 - v0;
    const glm::vec3 p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    if (det == 0.0f || !std::isfinite(det))
        return std::nullopt;
    const float inv = 1.0f / det;
    const glm::vec3 s = origin - v0;
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f)
        return std::nullopt;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(dir, q) * inv;
    if (v < 0.0f || u + v > 1.0f)
        return std::nullopt;
    const float t = glm::dot(e2, q) * inv;
    if (t < 0.0f)
        return std::nullopt;
    return t;
}

std::optional<NuclideId> PickColumn3D(const std::vector<NuclideBox3D>& boxes, const glm::vec3& eye,
                                      const glm::vec3& dir)
{
    // Each mesh reports only its nearest hit; it counts when that hit is on the top face. A ray
    // that meets a column's side first does not pick it through the side.
    std::optional<NuclideId> picked;
    float best = kPickRange;
    for (const NuclideBox3D& box : boxes) {
        const auto hit = NearestHit(box.mesh, eye, dir);
        if (!hit)
            continue;
        const bool top = hit->first == kBoxTopTriangleFirst || hit->first == kBoxTopTriangleSecond;
        if (top && hit->second < best) {
            best = hit->second;
            picked = NuclideId{box.z, box.n};
        }
    }
    return picked;
}

}  // namespace vtr
