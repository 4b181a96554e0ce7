#include "view3d/Camera3D.h"

#include "view/ViewState.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vtr {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStartTurn = 0.62831855f;
constexpr float kTol = 1e-5f;

void ExpectVec(const Vec3f& actual, const glm::vec3& expected, float tol = kTol)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

bool AllFinite(const glm::mat4& m)
{
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r]))
                return false;
    return true;
}

// The view state as constructed, in an empty program folder.
ViewState FreshState()
{
    const fixtures::TempDir folder;
    return ViewState{folder.path()};
}

// A state with no turn yet: looking along +Z, right +X.
ViewState StraightState()
{
    ViewState s = FreshState();
    s.m_qOrient3D = Quatf{};
    s.m_vDir3D = {0, 0, 1};
    s.m_vRight3D = {1, 0, 0};
    return s;
}

TEST(CameraTest, FirstUpdateOfTheStartCameraLooksAlongItsTurn)
{
    ViewState s = FreshState();
    const Quatf start = s.m_qOrient3D;
    const CameraFrame3D frame = UpdateCamera3D(s, 0.0f, 0.0f, 4.0f / 3.0f);

    ExpectVec(s.m_vDir3D, {std::sin(kStartTurn), 0, std::cos(kStartTurn)});
    ExpectVec(s.m_vRight3D, {std::cos(kStartTurn), 0, -std::sin(kStartTurn)});
    EXPECT_EQ(s.m_qOrient3D, start);
    EXPECT_EQ(s.m_vEye3D, (Vec3f{32, 122, 36}));
    EXPECT_EQ(s.m_vUp3D, (Vec3f{0, 1, 0}));

    // The view puts the eye at the origin and the point ahead on +Z.
    const glm::vec3 eye(32, 122, 36);
    const glm::vec4 atEye = frame.view * glm::vec4(eye, 1);
    const glm::vec4 ahead = frame.view * glm::vec4(eye + ToGlm(s.m_vDir3D) * 10.0f, 1);
    EXPECT_NEAR(glm::length(glm::vec3(atEye)), 0.0f, 1e-3f);
    EXPECT_NEAR(ahead.x, 0.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-3f);

    // Lens: 60 degrees vertically, depth 0 at the near plane and 1 at the far one.
    const float cot30 = 1.0f / std::tan(kPi / 6);
    EXPECT_NEAR(frame.projection[1][1], cot30, 1e-4f);
    EXPECT_NEAR(frame.projection[0][0], cot30 * 3.0f / 4.0f, 1e-4f);
    const glm::vec4 nearPoint = frame.projection * glm::vec4(0, 0, 1, 1);
    const glm::vec4 farPoint = frame.projection * glm::vec4(0, 0, 10000, 1);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, 0.0f, 1e-5f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-5f);
}

TEST(CameraTest, TurnsAreTheOrientationThenThePitchThenTheYaw)
{
    struct Case {
        const char* what;
        float yaw, pitch;
        glm::vec3 dir, right;
    } cases[] = {
        {"yaw a quarter turns +Z into +X", kPi / 2, 0, {1, 0, 0}, {0, 0, -1}},
        {"yaw back a quarter", -kPi / 2, 0, {-1, 0, 0}, {0, 0, 1}},
        {"positive pitch looks down", 0, 0.5f, {0, -std::sin(0.5f), std::cos(0.5f)}, {1, 0, 0}},
        {"negative pitch looks up", 0, -0.5f, {0, std::sin(0.5f), std::cos(0.5f)}, {1, 0, 0}},
        // The pitch about the old right axis first, then the yaw about up carries both round.
        {"pitch then yaw", 1.0f, 0.5f,
         {std::cos(0.5f) * std::sin(1.0f), -std::sin(0.5f), std::cos(0.5f) * std::cos(1.0f)},
         {std::cos(1.0f), 0, -std::sin(1.0f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewState s = StraightState();
        UpdateCamera3D(s, c.yaw, c.pitch, 1.0f);
        ExpectVec(s.m_vDir3D, c.dir);
        ExpectVec(s.m_vRight3D, c.right);
        EXPECT_EQ(s.m_fYaw3D, c.yaw);
        EXPECT_EQ(s.m_fPitch3D, c.pitch);
    }
}

TEST(CameraTest, ATurnOverTheVerticalIsRefused)
{
    struct Case {
        const char* what;
        float pitch;
        bool accepted;
    } cases[] = {
        {"down a little", 1.0f, true},
        {"up a little", -1.0f, true},
        {"down past the vertical", 2.0f, false},
        {"up past the vertical", -2.0f, false},
        {"upside down", kPi, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewState s = FreshState();
        UpdateCamera3D(s, 0.0f, 0.0f, 1.0f);
        const ViewState before = s;
        UpdateCamera3D(s, 0.0f, c.pitch, 1.0f);
        if (c.accepted) {
            EXPECT_NE(s.m_qOrient3D, before.m_qOrient3D);
            EXPECT_NEAR(s.m_vDir3D.y, -std::sin(c.pitch), kTol);
        } else {
            EXPECT_EQ(s.m_qOrient3D, before.m_qOrient3D);
            EXPECT_EQ(s.m_vDir3D, before.m_vDir3D);
            EXPECT_EQ(s.m_vRight3D, before.m_vRight3D);
        }
    }
}

TEST(CameraTest, PitchAccumulatesUntilTheVerticalStopsIt)
{
    ViewState s = StraightState();
    for (int i = 0; i < 100; ++i)
        UpdateCamera3D(s, 0.0f, -0.05f, 1.0f);
    // 100 steps of 0.05 would be 5 radians; the camera stops just short of straight up.
    EXPECT_GT(s.m_vDir3D.y, 0.99f);
    EXPECT_GE(s.m_vDir3D.z, 0.0f);
    EXPECT_NEAR(s.m_vRight3D.x, 1.0f, kTol);
}

TEST(CameraTest, VelocityMovesTheEyeHorizontallyAfterTheViewIsTaken)
{
    ViewState s = StraightState();
    s.m_fVelocity3D = 10.0f;
    const CameraFrame3D frame = UpdateCamera3D(s, 0.0f, 0.5f, 1.0f);
    // Looking down at 0.5 rad: the eye goes forward by 10 cos 0.5 and keeps its height.
    ExpectVec(s.m_vEye3D, {32, 122, 36 + 10 * std::cos(0.5f)}, 1e-4f);
    const glm::vec4 oldEye = frame.view * glm::vec4(32, 122, 36, 1);
    EXPECT_NEAR(glm::length(glm::vec3(oldEye)), 0.0f, 1e-3f);
    // The velocity stays for the next update.
    EXPECT_EQ(s.m_fVelocity3D, 10.0f);
}

TEST(CameraTest, LookingStraightUpOrDownTheEyeDoesNotMove)
{
    for (float y : {1.0f, -1.0f}) {
        SCOPED_TRACE(y);
        ViewState s = FreshState();
        // An orientation past the vertical: the update refuses it and keeps the vertical
        // direction, along the up vector itself.
        const glm::quat over = QuaternionRotationAxis({1, 0, 0}, -y * (kPi / 2 + 0.2f));
        s.m_qOrient3D = ToQuatf(over);
        s.m_vDir3D = {0, y, 0};
        s.m_vRight3D = {1, 0, 0};
        s.m_fVelocity3D = 50.0f;
        const CameraFrame3D frame = UpdateCamera3D(s, 0.0f, 0.0f, 1.0f);
        EXPECT_EQ(s.m_vEye3D, (Vec3f{32, 122, 36}));
        EXPECT_EQ(s.m_vDir3D, (Vec3f{0, y, 0}));
        // The view stays a proper camera (no NaN) looking along the direction.
        ASSERT_TRUE(AllFinite(frame.view));
        const glm::vec4 ahead = frame.view * glm::vec4(32, 122 + 10 * y, 36, 1);
        EXPECT_NEAR(ahead.z, 10.0f, 1e-3f);
        EXPECT_NEAR(ahead.x, 0.0f, 1e-3f);
        EXPECT_NEAR(ahead.y, 0.0f, 1e-3f);
        for (const Plane3D& p : frame.frustum.planes)
            EXPECT_TRUE(std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c) && std::isfinite(p.d));
    }
}

TEST(CameraTest, ZeroDirectionWithARefusedTurnLooksAlongTheOrientation)
{
    ViewState s = FreshState();
    s.m_qOrient3D = ToQuatf(QuaternionRotationAxis({0, 0, 1}, kPi));  // upside down: refused
    s.m_vDir3D = {0, 0, 0};
    const CameraFrame3D frame = UpdateCamera3D(s, 0.0f, 0.0f, 1.0f);
    ExpectVec(s.m_vDir3D, {0, 0, 1});
    EXPECT_TRUE(AllFinite(frame.view));
}

TEST(CameraTest, HalfTurnFromBackspaceFacesTheOtherWay)
{
    ViewState s = FreshState();
    UpdateCamera3D(s, 0.0f, 0.0f, 1.0f);
    const Vec3f before = s.m_vDir3D;
    UpdateCamera3D(s, 3.14159274f, 0.0f, 1.0f);
    ExpectVec(s.m_vDir3D, {-before.x, -before.y, -before.z}, 1e-5f);
}

}  // namespace
}  // namespace vtr
