#include "view3d/Pick3D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vtr {
namespace {

TEST(IntersectTriangleTest, DistanceAlongTheRayEitherSide)
{
    const glm::vec3 v0(0, 0, 0), v1(0, 0, 8), v2(8, 0, 0);
    struct Case {
        const char* what;
        glm::vec3 origin, dir;
        std::optional<float> distance;
    } cases[] = {
        {"from above", {2, 10, 2}, {0, -1, 0}, 10.0f},
        {"from below (back side)", {2, -4, 2}, {0, 1, 0}, 4.0f},
        {"in units of the direction's length", {2, 10, 2}, {0, -2, 0}, 5.0f},
        {"pointing away", {2, 10, 2}, {0, 1, 0}, std::nullopt},
        {"beside the triangle", {7, 10, 7}, {0, -1, 0}, std::nullopt},
        {"parallel to it", {2, 0, -5}, {0, 0, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<float> d = IntersectTriangle3D(c.origin, c.dir, v0, v1, v2);
        ASSERT_EQ(d.has_value(), c.distance.has_value());
        if (d) {
            EXPECT_NEAR(*d, *c.distance, 1e-4f);
        }
    }
}

// The ray of the examples below: from high over the row Z = 0, down at 45 degrees towards +N.
// Its height at x is 100 - x.
const glm::vec3 kEye(0, 100, 4);
const glm::vec3 kDown = glm::normalize(glm::vec3(1, -1, 0));

NuclideBox3D Column(int n, float height)
{
    return MakeNuclideColumn3D(0, n, height);
}

TEST(PickColumnTest, NearestTopFaceWins)
{
    // N = 5 (x 40..48), 55 high: the ray meets its top at x = 45. N = 10 (x 80..88), 15 high:
    // the ray passes over its near side (y 20 at x = 80) and meets its top at x = 85.
    const NuclideBox3D nearTop = Column(5, 55);
    const NuclideBox3D farTop = Column(10, 15);
    for (const auto& boxes : {std::vector<NuclideBox3D>{nearTop, farTop}, std::vector<NuclideBox3D>{farTop, nearTop}}) {
        const auto picked = PickColumn3D(boxes, kEye, kDown);
        ASSERT_TRUE(picked);
        EXPECT_EQ(*picked, (NuclideId{0, 5}));
    }
    EXPECT_EQ(PickColumn3D({farTop}, kEye, kDown), (NuclideId{0, 10}));
}

TEST(PickColumnTest, ASideHitIsIgnored)
{
    // N = 9 (x 72..80), 50 high: the ray meets its near side at y = 28, below its top.
    const NuclideBox3D wall = Column(9, 50);
    EXPECT_FALSE(PickColumn3D({wall}, kEye, kDown));
    // The column behind it is picked through it: only top faces count.
    EXPECT_EQ(PickColumn3D({wall, Column(10, 15)}, kEye, kDown), (NuclideId{0, 10}));
    // Looking up through a column: the ray enters by the side and leaves by the top; the side
    // is the hit of that column, so it is not picked.
    EXPECT_FALSE(PickColumn3D({Column(3, 40)}, glm::vec3(0, 10, 4), glm::normalize(glm::vec3(1, 1, 0))));
    // Flying level into a column.
    EXPECT_FALSE(PickColumn3D({Column(3, 50)}, glm::vec3(0, 10, 4), glm::vec3(1, 0, 0)));
}

TEST(PickColumnTest, MissAndRangeGiveNothing)
{
    const std::vector<NuclideBox3D> boxes = {Column(0, 10), Column(1, 12)};
    EXPECT_FALSE(PickColumn3D(boxes, kEye, glm::vec3(0, 1, 0)));     // looking up
    EXPECT_FALSE(PickColumn3D(boxes, kEye, glm::vec3(0, 0, -1)));    // looking away
    EXPECT_FALSE(PickColumn3D({}, kEye, kDown));
    // Straight down onto the first column's top, from near and from beyond the pick's range.
    EXPECT_EQ(PickColumn3D(boxes, glm::vec3(4, 50000, 4), glm::vec3(0, -1, 0)), (NuclideId{0, 0}));
    EXPECT_FALSE(PickColumn3D(boxes, glm::vec3(4, 150000, 4), glm::vec3(0, -1, 0)));
}

TEST(PickColumnTest, TopsBelowTheGroundArePickedToo)
{
    // A negative height: the top face is the plane y = 0.
    const NuclideBox3D sunk = MakeNuclideColumn3D(3, 2, -20);
    EXPECT_EQ(PickColumn3D({sunk}, glm::vec3(20, 30, 28), glm::vec3(0, -1, 0)), (NuclideId{3, 2}));
}

}  // namespace
}  // namespace vtr
