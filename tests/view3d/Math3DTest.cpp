#include "view3d/Math3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vtr {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTol = 1e-5f;

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tol = kTol)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// The rotation helpers follow the left-handed conventions of the original maths library: a turn
// by +a about +Y takes +Z towards +X (its Y rotation matrix has third row (sin a, 0, cos a)),
// about +X takes +Z towards -Y.
TEST(RotationTest, RowsAreTheTurnedAxesAsTheRowVectorMatrixHasThem)
{
    struct Case {
        const char* what;
        glm::vec3 axis;
        float angle;
        glm::vec3 right, up, dir;
    } cases[] = {
        {"no turn", {0, 1, 0}, 0.0f, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"yaw a quarter: +Z becomes +X", {0, 1, 0}, kPi / 2, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
        {"yaw half", {0, 1, 0}, kPi, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {"pitch a quarter: +Z becomes -Y", {1, 0, 0}, kPi / 2, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"roll a quarter: +X becomes +Y", {0, 0, 1}, kPi / 2, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {"axis not of unit length is normalised", {0, 5, 0}, kPi / 2, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = RotationRows(QuaternionRotationAxis(c.axis, c.angle));
        ExpectVec(rows[0], c.right);
        ExpectVec(rows[1], c.up);
        ExpectVec(rows[2], c.dir);
    }
}

TEST(RotationTest, YawMatchesTheRowVectorYRotationMatrix)
{
    const float a = 0.62831855f;
    const auto rows = RotationRows(QuaternionRotationAxis({0, 1, 0}, a));
    ExpectVec(rows[0], {std::cos(a), 0, -std::sin(a)});
    ExpectVec(rows[2], {std::sin(a), 0, std::cos(a)});
}

TEST(RotationTest, ThenAppliesTheFirstRotationFirst)
{
    const glm::quat yaw = QuaternionRotationAxis({0, 1, 0}, kPi / 2);
    const glm::quat pitch = QuaternionRotationAxis({1, 0, 0}, kPi / 2);
    // Yaw first: +Z goes to +X, which the pitch about X keeps.
    ExpectVec(RotationRows(QuaternionThen(yaw, pitch))[2], {1, 0, 0});
    // Pitch first: +Z goes to -Y, which the yaw about Y keeps.
    ExpectVec(RotationRows(QuaternionThen(pitch, yaw))[2], {0, -1, 0});
}

TEST(RotationTest, ZeroAxisTurnsNothing)
{
    const glm::quat q = QuaternionRotationAxis({0, 0, 0}, 1.0f);
    EXPECT_EQ(q.w, 1.0f);
    ExpectVec(RotationRows(q)[2], {0, 0, 1});
}

TEST(PlaneTest, FromPointsFollowsTheCrossProductOfTheEdges)
{
    // cross(+X, +Z) = -Y: the plane y = 2 with its normal down.
    const Plane3D p = PlaneFromPoints({0, 2, 0}, {1, 2, 0}, {0, 2, 1});
    EXPECT_NEAR(p.a, 0.0f, kTol);
    EXPECT_NEAR(p.b, -1.0f, kTol);
    EXPECT_NEAR(p.c, 0.0f, kTol);
    EXPECT_NEAR(p.d, 2.0f, kTol);
    EXPECT_GT(PlaneDotCoord(p, {0, 1, 0}), 0.0f);
    EXPECT_LT(PlaneDotCoord(p, {0, 3, 0}), 0.0f);
    EXPECT_NEAR(PlaneDotNormal(p, {5, 3, 7}), -3.0f, kTol);
}

TEST(PlaneTest, PointsOnOneLineGiveTheZeroPlaneNotNaN)
{
    // The side faces of a column of height 0.
    const Plane3D p = PlaneFromPoints({0, 0, 0}, {8, 0, 0}, {0, 0, 0});
    EXPECT_EQ(p.a, 0.0f);
    EXPECT_EQ(p.b, 0.0f);
    EXPECT_EQ(p.c, 0.0f);
    EXPECT_EQ(p.d, 0.0f);
    EXPECT_EQ(PlaneDotCoord(p, {1, 2, 3}), 0.0f);
    EXPECT_FALSE(PlaneIntersectLine(p, {0, -1, 0}, {0, 1, 0}));
}

TEST(PlaneTest, IntersectLineUsesTheWholeLine)
{
    const Plane3D ground{0, 1, 0, 0};
    struct Case {
        glm::vec3 a, b;
        std::optional<glm::vec3> hit;
    } cases[] = {
        {{1, -1, 2}, {1, 1, 2}, glm::vec3(1, 0, 2)},
        {{0, 2, 0}, {2, 4, 0}, glm::vec3(-2, 0, 0)},  // beyond the segment, on the line
        {{0, 1, 0}, {5, 1, 3}, std::nullopt},          // parallel
    };
    for (const Case& c : cases) {
        const auto hit = PlaneIntersectLine(ground, c.a, c.b);
        ASSERT_EQ(hit.has_value(), c.hit.has_value());
        if (hit) {
            ExpectVec(*hit, *c.hit);
        }
    }
}

TEST(ConversionTest, ViewStateValuesRoundTrip)
{
    const Quatf q{0.1f, 0.2f, 0.3f, 0.9f};
    EXPECT_EQ(ToQuatf(ToGlm(q)), q);
    EXPECT_EQ(ToGlm(q).w, 0.9f);
    const Vec3f v{1.5f, -2.0f, 3.25f};
    EXPECT_EQ(ToVec3f(ToGlm(v)), v);
}

TEST(ConversionTest, TransformCoordDividesByW)
{
    glm::mat4 m(1.0f);
    m[3][3] = 2.0f;
    ExpectVec(TransformCoord(m, {2, 4, 6}), {1, 2, 3});
}

}  // namespace
}  // namespace vtr
