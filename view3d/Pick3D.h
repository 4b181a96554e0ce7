#pragma once
// Picking a column with the ray from the eye along the view direction.

#include "view/ViewTypes.h"
#include "view3d/Relief3D.h"

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace vtr {

// Distance along dir (in units of |dir|) to the triangle v0 v1 v2, either side facing; nothing
// when the ray misses it or the triangle lies behind the origin.
std::optional<float> IntersectTriangle3D(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& v0,
                                         const glm::vec3& v1, const glm::vec3& v2);

// The nearest box whose hit triangle is 2 or 3 (the top face), nearer than 100000; nothing
// without a hit.
std::optional<NuclideId> PickColumn3D(const std::vector<NuclideBox3D>& boxes, const glm::vec3& eye,
                                      const glm::vec3& dir);

}  // namespace vtr
