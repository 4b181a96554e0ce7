#include "view3d/BoxMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace vtr {
namespace {

struct Bounds {
    glm::vec3 lo{1e30f}, hi{-1e30f};
};

Bounds BoundsOf(const BoxMesh& m)
{
    Bounds b;
    for (const BoxVertex& v : m.vertices) {
        b.lo = glm::min(b.lo, v.position);
        b.hi = glm::max(b.hi, v.position);
    }
    return b;
}

TEST(BoxMeshTest, FacesComeInTheHelperLibraryOrderWithTheirNormals)
{
    const BoxMesh m = CreateNuclideBox3D(8, 10, 8, 16, 5, 24);
    const glm::vec3 normals[6] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const Bounds b = BoundsOf(m);
    for (std::size_t i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 n = normals[i / 4];
        EXPECT_EQ(m.vertices[i].normal, n);
        // Each vertex of a face lies on the box side its normal points to.
        for (int axis = 0; axis < 3; ++axis) {
            if (n[axis] > 0) {
                EXPECT_EQ(m.vertices[i].position[axis], b.hi[axis]);
            }
            if (n[axis] < 0) {
                EXPECT_EQ(m.vertices[i].position[axis], b.lo[axis]);
            }
        }
    }
    // First vertex of the -X face is the low corner; the top face starts at (-x, +y, -z).
    EXPECT_EQ(m.vertices[0].position, glm::vec3(16, 0, 24));
    EXPECT_EQ(m.vertices[4].position, glm::vec3(16, 10, 24));
    EXPECT_EQ(m.vertices[6].position, glm::vec3(24, 10, 32));
}

TEST(BoxMeshTest, SpansTheColumnFromItsCornerAndCentreHeight)
{
    struct Case {
        const char* what;
        float height, y;
        float lo, hi;
    } cases[] = {
        {"positive height", 10, 5, 0, 10},
        {"flat", 0, 0, 0, 0},
        {"negative height hangs below", -10, -5, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bounds b = BoundsOf(CreateNuclideBox3D(8, c.height, 8, 16, c.y, 24));
        EXPECT_EQ(b.lo, glm::vec3(16, c.lo, 24));
        EXPECT_EQ(b.hi, glm::vec3(24, c.hi, 32));
    }
}

TEST(BoxMeshTest, TrianglesSplitEachFaceAndAreClockwiseFromOutside)
{
    for (float height : {10.0f, -10.0f}) {
        SCOPED_TRACE(height);
        const BoxMesh m = CreateNuclideBox3D(8, height, 8, 0, height / 2, 0);
        for (std::size_t t = 0; t < 12; ++t) {
            SCOPED_TRACE(t);
            const std::size_t q = (t / 2) * 4;
            const std::size_t expected[2][3] = {{q, q + 1, q + 2}, {q + 2, q + 3, q}};
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_EQ(m.indices[3 * t + k], expected[t % 2][k]);
            // Clockwise seen from outside in a left-handed world: the plain cross product of the
            // edges points out of the box, along the face normal.
            const glm::vec3& v0 = m.vertices[m.indices[3 * t]].position;
            const glm::vec3& v1 = m.vertices[m.indices[3 * t + 1]].position;
            const glm::vec3& v2 = m.vertices[m.indices[3 * t + 2]].position;
            EXPECT_GT(glm::dot(glm::cross(v1 - v0, v2 - v0), m.vertices[m.indices[3 * t]].normal), 0.0f);
        }
    }
}

TEST(BoxMeshTest, OnlyTrianglesTwoAndThreeFormTheTopSubset)
{
    const BoxMesh m = CreateNuclideBox3D(8, 3, 8, 0, 1.5f, 0);
    for (std::size_t t = 0; t < 12; ++t)
        EXPECT_EQ(m.attributes[t], (t == 2 || t == 3) ? 1 : 0) << t;
    for (std::size_t t : {2u, 3u}) {
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(m.vertices[m.indices[3 * t + k]].position.y, 3.0f);
    }
}

TEST(BoxMeshTest, LabelCoordinatesFollowTheVertexTable)
{
    const float uv[24][2] = {{0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {1, 0}, {1, 1},
                             {1, 0}, {1, 1}, {1, 0}, {1, 1}, {0, 0}, {0, 1}, {1, 1}, {1, 0},
                             {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}};
    const BoxMesh m = CreateNuclideBox3D(8, 3, 8, 0, 1.5f, 0);
    for (std::size_t i = 0; i < 24; ++i)
        EXPECT_EQ(m.vertices[i].uv, glm::vec2(uv[i][0], uv[i][1])) << i;
    // On the top, u grows with N (x) and v with lower Z: the label reads upright with Z going up.
    EXPECT_EQ(m.vertices[4].uv, glm::vec2(0, 1));  // low x, low z
    EXPECT_EQ(m.vertices[6].uv, glm::vec2(1, 0));  // high x, high z
}

}  // namespace
}  // namespace vtr
