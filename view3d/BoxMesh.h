#pragma once
// The mesh of one relief column: the helper library's box (24 vertices, 12 triangles) with the
// column's label texture coordinates and the split into sides and top.
// Triangles are clockwise seen from outside in the left-handed world (cross(v1 - v0, v2 - v0)
// points out of the box), so a renderer culls the counter-clockwise ones.

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace vtr {

struct BoxVertex { glm::vec3 position; glm::vec3 normal; glm::vec2 uv; };

struct BoxMesh {
    std::array<BoxVertex, 24> vertices;      // faces -X, +Y, +X, -Y, +Z, -Z, four vertices each
    std::array<std::uint16_t, 36> indices;   // 12 triangles; triangles 2 and 3 are the top (+Y) face
    std::array<std::uint8_t, 12> attributes; // 1 for the two top-face triangles, 0 otherwise
};

inline constexpr int kBoxTopTriangleFirst = 2;
inline constexpr int kBoxTopTriangleSecond = 3;

// A box width x height x depth made centred on the origin, then moved by (x + width/2, y,
// z + depth/2); uv from the fixed 24-entry table. Negative sizes count by their magnitude, so
// the box always spans y - |height|/2 .. y + |height|/2 with its faces turned outwards.
BoxMesh CreateNuclideBox3D(float width, float height, float depth, float x, float y, float z);

}  // namespace vtr
