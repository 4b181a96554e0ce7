#include "view3d/Camera3D.h"
#include "view3d/Frustum3D.h"
#include "view3d/Relief3D.h"

#include "tests/fixtures/TempDir.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace vtr {
namespace {

// The camera at the origin looking along +Z, square picture, the relief's lens.
FrustumInfo3D StraightAheadFrustum(glm::vec3 eye = {0, 0, 0})
{
    const glm::mat4 view = glm::lookAtLH(eye, eye + glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    const glm::mat4 projection = glm::perspectiveLH_ZO(kCameraFieldOfView3D, 1.0f, kCameraNear3D, kCameraFar3D);
    return ComputeFrustumPlanes3D(view, projection);
}

const float kTan30 = std::tan(std::numbers::pi_v<float> / 6);

TEST(FrustumTest, CornersGoNearThenFarLeftToRightBottomToTop)
{
    const FrustumInfo3D f = StraightAheadFrustum();
    const float n = kTan30, r = kTan30 * 10000;
    const glm::vec3 expected[8] = {{-n, -n, 1},      {n, -n, 1},      {-n, n, 1},      {n, n, 1},
                                   {-r, -r, 10000}, {r, -r, 10000}, {-r, r, 10000}, {r, r, 10000}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // The far corners come through an inverted projection in single precision: their error
        // grows with the 10,000-unit distance (and differs between optimised and debug builds).
        const float tol = i < 4 ? 1e-4f : 10.0f;
        EXPECT_NEAR(f.corners[i].x, expected[i].x, tol);
        EXPECT_NEAR(f.corners[i].y, expected[i].y, tol);
        EXPECT_NEAR(f.corners[i].z, expected[i].z, tol);
    }
}

TEST(FrustumTest, EveryPlaneFacesInwards)
{
    const FrustumInfo3D f = StraightAheadFrustum();
    // The middle of the view is inside all six; each probe is outside exactly its own plane.
    for (const Plane3D& p : f.planes)
        EXPECT_GT(PlaneDotCoord(p, {0, 0, 100}), 0.0f);
    const struct {
        const char* plane;
        glm::vec3 probe;
    } outside[6] = {{"near", {0, 0, 0.5f}},   {"far", {0, 0, 20000}},   {"left", {-1000, 0, 100}},
                    {"right", {1000, 0, 100}}, {"top", {0, 1000, 100}}, {"bottom", {0, -1000, 100}}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(outside[k].plane);
        for (int j = 0; j < 6; ++j) {
            const float value = PlaneDotCoord(f.planes[j], outside[k].probe);
            if (j == k) {
                EXPECT_LT(value, 0.0f) << "plane " << j;
            } else {
                EXPECT_GE(value, 0.0f) << "plane " << j;
            }
        }
    }
}

TEST(FrustumTest, BoxBoundsPlanesFaceInwardsLikeTheFrustum)
{
    const BoxBounds3D b = MakeBoxBounds3D({0, -3, 0}, {8, 5, 8});
    EXPECT_EQ(b.corners[0], glm::vec3(0, -3, 0));
    EXPECT_EQ(b.corners[3], glm::vec3(8, 5, 0));
    EXPECT_EQ(b.corners[5], glm::vec3(8, -3, 8));
    for (const Plane3D& p : b.planes)
        EXPECT_GT(PlaneDotCoord(p, {4, 1, 4}), 0.0f);
    // Plane 4 is the top, 5 the bottom.
    EXPECT_LT(PlaneDotCoord(b.planes[4], {4, 6, 4}), 0.0f);
    EXPECT_LT(PlaneDotCoord(b.planes[5], {4, -4, 4}), 0.0f);
}

TEST(BoxInFrustumTest, CasesByWhereTheBoxLies)
{
    struct Case {
        const char* what;
        glm::vec3 lo, hi;
        CullState3D expected;
    } cases[] = {
        {"clearly in view", {-4, -4, 100}, {4, 4, 108}, CullState3D::InsideFast},
        {"beyond the far plane", {-4, -4, 10100}, {4, 4, 10108}, CullState3D::OutsideFast},
        {"behind the eye", {-4, -4, -50}, {4, 4, -42}, CullState3D::OutsideFast},
        {"far to the left", {-5000, -4, 100}, {-4000, 4, 108}, CullState3D::OutsideFast},
        // The eye inside a tall column: no corner in view, the frustum's edges leave through the
        // column's walls.
        {"eye inside a tall column", {-4, -100, -4}, {4, 20000, 4}, CullState3D::InsideSlow},
        // A wall across the whole view: no corner in view, the frustum's edges cross its face.
        {"wall across the view", {-50000, -50000, 500}, {50000, 50000, 508}, CullState3D::InsideSlow},
        // The whole frustum inside the box: nothing crosses, the last test finds it.
        {"box holding the whole frustum", {-20000, -20000, -20000}, {20000, 20000, 20000},
         CullState3D::InsideSlow},
        // Round the far left edge: its corners are outside the left or the far plane, never all
        // outside one, yet it misses the frustum.
        {"round the far left corner", {-8000, -100, 9500}, {-5800, 100, 12000}, CullState3D::OutsideSlow},
    };
    const FrustumInfo3D f = StraightAheadFrustum();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BoxBounds3D b = MakeBoxBounds3D(c.lo, c.hi);
        EXPECT_EQ(BoxInFrustum3D(f, b.corners, b.planes), c.expected);
    }
}

TEST(BoxInFrustumTest, RelievesColumnsFromTheStartCamera)
{
    // The camera as the view starts: eye (32, 122, 36) turned about up.
    const fixtures::TempDir folder;
    ViewState state{folder.path()};
    const CameraFrame3D frame = UpdateCamera3D(state, 0.0f, 0.0f, 4.0f / 3.0f);
    struct Case {
        const char* what;
        int z, n;
        float height;
        bool visible;
    } cases[] = {
        {"ahead, low in the picture", 60, 60, 5.0f, true},
        {"ahead but too steeply below", 20, 20, 5.0f, false},
        {"behind the eye", 0, 0, 5.0f, false},
        {"the grid's far corner, nearer than the far plane", 255, 255, 5.0f, true},
        {"tall column round the eye", 4, 4, 1000.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NuclideBox3D box = MakeNuclideColumn3D(c.z, c.n, c.height);
        EXPECT_EQ(IsVisible3D(BoxInFrustum3D(frame.frustum, box.corners, box.planes)), c.visible);
    }
}

TEST(BoxInFrustumTest, FlatColumnStaysFinite)
{
    // A column of height 0 has degenerate side faces; the test still decides.
    const FrustumInfo3D f = StraightAheadFrustum({4, 50, -200});
    const NuclideBox3D flat = MakeNuclideColumn3D(0, 0, 0.0f);
    EXPECT_EQ(BoxInFrustum3D(f, flat.corners, flat.planes), CullState3D::InsideFast);
    const NuclideBox3D behind = MakeNuclideColumn3D(0, 0, 0.0f);
    const FrustumInfo3D away = StraightAheadFrustum({4, 50, 200});
    EXPECT_FALSE(IsVisible3D(BoxInFrustum3D(away, behind.corners, behind.planes)));
}

TEST(IntersectEdgePlaneTest, SegmentAgainstASquareFace)
{
    // The face y = 0, x and z in 0..8, corners in order round it.
    const std::array<glm::vec3, 4> face = {glm::vec3(0, 0, 0), glm::vec3(0, 0, 8), glm::vec3(8, 0, 8),
                                           glm::vec3(8, 0, 0)};
    const Plane3D plane = PlaneFromPoints(face[0], face[1], face[2]);
    struct Case {
        const char* what;
        glm::vec3 a, b;
        bool crosses;
    } cases[] = {
        {"through the middle", {4, -1, 4}, {4, 1, 4}, true},
        {"slanting through", {1, -5, 1}, {7, 5, 7}, true},
        {"through the plane beside the face", {12, -1, 4}, {12, 1, 4}, false},
        {"both ends above", {4, 1, 4}, {4, 3, 4}, false},
        {"both ends below", {4, -3, 4}, {4, -1, 4}, false},
        {"lying in the plane", {1, 0, 1}, {7, 0, 7}, false},
        {"one end on the face", {4, 0, 4}, {4, 2, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IntersectEdgePlane3D(c.a, c.b, face, plane), c.crosses);
    }
}

TEST(IntersectEdgePlaneTest, WorksInTheProjectionOfEachAxis)
{
    struct Case {
        std::array<glm::vec3, 4> face;
        glm::vec3 inA, inB, outA, outB;
    } cases[] = {
        {{glm::vec3(0, 0, 0), glm::vec3(0, 8, 0), glm::vec3(0, 8, 8), glm::vec3(0, 0, 8)},
         {-1, 4, 4}, {1, 4, 4}, {-1, 9, 4}, {1, 9, 4}},
        {{glm::vec3(0, 0, 0), glm::vec3(8, 0, 0), glm::vec3(8, 8, 0), glm::vec3(0, 8, 0)},
         {4, 4, -1}, {4, 4, 1}, {4, -1, -1}, {4, -1, 1}},
    };
    for (const Case& c : cases) {
        const Plane3D plane = PlaneFromPoints(c.face[0], c.face[1], c.face[2]);
        EXPECT_TRUE(IntersectEdgePlane3D(c.inA, c.inB, c.face, plane));
        EXPECT_FALSE(IntersectEdgePlane3D(c.outA, c.outB, c.face, plane));
    }
}

}  // namespace
}  // namespace vtr
