#include "platform/render/ViewFrustum.h"

#include <cmath>

namespace platform {

ViewFrustum::ViewFrustum(const Mat4& viewProjection) {
  // A clip-space point is inside when -w <= x, y, z <= w: each bound is a row of the matrix
  // added to or taken from its last row.
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool ViewFrustum::MayShow(const Bounds& box) const {
  const Vec3 center = box.center;
  const Vec3 extents = box.Extents();
  for (const Vec4& plane : planes_) {
    const Vec3 normal{plane};
    // The box's corner farthest along the plane's normal.
    const float reach = std::abs(normal.x) * extents.x + std::abs(normal.y) * extents.y +
                        std::abs(normal.z) * extents.z;
    if (glm::dot(normal, center) + plane.w + reach < 0.0f) {
      return false;
    }
  }
  return true;
}

}  // namespace platform
