#include "view3d/BoxMesh.h"

#include <cmath>
#include <cstddef>

namespace vtr {

namespace {

// The unit box centred on the origin, four vertices per face in the order -X, +Y, +X, -Y, +Z, -Z.
constexpr std::array<std::array<float, 3>, 24> kUnitBox = {{
    {-0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f},
    {-0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, -0.5f},
    {0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, -0.5f},
    {-0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f},
    {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f},
    {-0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, -0.5f, -0.5f},
}};

constexpr std::array<std::array<float, 3>, 6> kFaceNormals = {{
    {-1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f},
    {0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f},
}};

// Label texture coordinates by vertex; on the top face they put the label upright when Z grows
// away from the viewer.
constexpr std::array<std::array<float, 2>, 24> kUv = {{
    {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {1, 0}, {1, 1}, {1, 0}, {1, 1},
    {0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1},
}};

}  // namespace

BoxMesh CreateNuclideBox3D(float width, float height, float depth, float x, float y, float z)
{
    // A negative size would turn the box inside out (normals in, faces wound the other way).
    const glm::vec3 size(std::fabs(width), std::fabs(height), std::fabs(depth));
    const glm::vec3 offset(x + size.x / 2.0f, y, z + size.z / 2.0f);

    BoxMesh mesh{};
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto& p = kUnitBox[i];
        const auto& n = kFaceNormals[i / 4];
        BoxVertex& v = mesh.vertices[i];
        v.position = glm::vec3(p[0], p[1], p[2]) * size + offset;
        v.normal = glm::vec3(n[0], n[1], n[2]);
        v.uv = glm::vec2(kUv[i][0], kUv[i][1]);
    }
    // Each face (q, q+1, q+2, q+3) is split into (q, q+1, q+2) and (q+2, q+3, q).
    for (std::size_t face = 0; face < 6; ++face) {
        const auto q = static_cast<std::uint16_t>(face * 4);
        const std::array<std::uint16_t, 6> six = {q, static_cast<std::uint16_t>(q + 1),
                                                  static_cast<std::uint16_t>(q + 2),
                                                  static_cast<std::uint16_t>(q + 2),
                                                  static_cast<std::uint16_t>(q + 3), q};
        for (std::size_t k = 0; k < 6; ++k)
            mesh.indices[face * 6 + k] = six[k];
    }
    // Subset 1 is the top face: the triangles whose vertex 2t faces straight up.
    for (std::size_t t = 0; t < mesh.attributes.size(); ++t)
        mesh.attributes[t] = mesh.vertices[2 * t].normal.y == 1.0f ? 1 : 0;
    return mesh;
}

}  // namespace vtr
