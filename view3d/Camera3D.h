#pragma once
// The flying camera of the relief: one update per frame turns, moves and yields the transforms.

#include "view3d/Frustum3D.h"

#include <glm/glm.hpp>

namespace vtr {

class ViewState;

inline constexpr float kCameraFieldOfView3D = 1.0471976f;  // pi / 3, vertical
inline constexpr float kCameraNear3D = 1.0f;
inline constexpr float kCameraFar3D = 10000.0f;

struct CameraFrame3D { glm::mat4 view; glm::mat4 projection; FrustumInfo3D frustum; };

// One camera update on the view state's camera members (m_vEye3D, m_vDir3D, m_vRight3D, m_vUp3D,
// m_qOrient3D, m_fVelocity3D): yaw/pitch steps in radians. aspect = client width / height, > 0.
CameraFrame3D UpdateCamera3D(ViewState& state, float yawStep, float pitchStep, float aspect);

}  // namespace vtr
