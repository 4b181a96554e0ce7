#include "view3d/Camera3D.h"

#include "view/ViewState.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vtr {

namespace {

// The left-handed look-at along dir. A direction along the up vector leaves lookAt without a
// side axis (a matrix of NaNs); the camera's own right axis stands in for it then.
glm::mat4 LookAlong(const glm::vec3& eye, const glm::vec3& dir, const glm::vec3& up, const glm::vec3& right)
{
    const glm::vec3 side = glm::cross(up, dir);
    if (glm::dot(side, side) > 1e-12f)
        return glm::lookAtLH(eye, eye + dir, up);
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 s = right - glm::dot(right, f) * f;
    if (!(glm::dot(s, s) > 1e-12f))
        s = glm::abs(f.x) < 0.9f ? glm::cross(glm::vec3(1, 0, 0), f) : glm::cross(glm::vec3(0, 0, 1), f);
    s = glm::normalize(s);
    return glm::lookAtLH(eye, eye + f, glm::cross(f, s));
}

}  // namespace

CameraFrame3D UpdateCamera3D(ViewState& state, float yawStep, float pitchStep, float aspect)
{
    state.m_fYaw3D = yawStep;
    state.m_fPitch3D = pitchStep;

    const glm::vec3 up = ToGlm(state.m_vUp3D);
    glm::vec3 right = ToGlm(state.m_vRight3D);
    glm::vec3 dir = ToGlm(state.m_vDir3D);
    glm::quat orient = ToGlm(state.m_qOrient3D);

    // The current orientation, then the pitch about the right axis, then the yaw about up.
    const glm::quat yaw = QuaternionRotationAxis(up, yawStep);
    const glm::quat pitch = QuaternionRotationAxis(right, pitchStep);
    const glm::quat turned = QuaternionThen(QuaternionThen(orient, pitch), yaw);
    const std::array<glm::vec3, 3> rows = RotationRows(turned);
    const glm::vec3& newRight = rows[0];
    const glm::vec3& newDir = rows[2];

    // Refuse a turn that would put the camera upside down.
    if (glm::dot(up, glm::cross(newDir, newRight)) > 0.0f) {
        right = newRight;
        dir = newDir;
        orient = turned;
    }
    // A zero direction (never set, and the turn refused) cannot be normalised: look along the
    // orientation instead.
    if (!(glm::dot(dir, dir) > 0.0f))
        dir = RotationRows(orient)[2];
    dir = glm::normalize(dir);

    CameraFrame3D frame{};
    frame.view = LookAlong(ToGlm(state.m_vEye3D), dir, up, right);

    // The eye moves after the view is taken, and only horizontally.
    glm::vec3 eye = ToGlm(state.m_vEye3D);
    eye += state.m_fVelocity3D * glm::vec3(dir.x, 0.0f, dir.z);

    frame.projection = glm::perspectiveLH_ZO(kCameraFieldOfView3D, aspect, kCameraNear3D, kCameraFar3D);
    frame.frustum = ComputeFrustumPlanes3D(frame.view, frame.projection);

    state.m_vRight3D = ToVec3f(right);
    state.m_vDir3D = ToVec3f(dir);
    state.m_qOrient3D = ToQuatf(orient);
    state.m_vEye3D = ToVec3f(eye);
    return frame;
}

}  // namespace vtr
