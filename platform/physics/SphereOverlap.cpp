/*
 * Moves the sphere's center into the shape's own space, finds the nearest point there and compares
 * squared distances, with exact contact counting as touching.
 */
#include "platform/physics/SphereOverlap.h"

#include <glm/gtx/norm.hpp>

#include "platform/physics/BulletConvert.h"

namespace platform {

bool SphereTouches(const btCollisionShape& shape, const btTransform& pose, Vec3 center,
                   float radius) {
  const Vec3 local = FromBullet(pose.invXform(ToBullet(center)));
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      // Bullet keeps a box's extents reduced by its margin; this call adds the margin back to give
      // the full size.
      const Vec3 half =
          FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
      const Vec3 nearest = glm::clamp(local, -half, half);
      return glm::length2(local - nearest) <= radius * radius;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const float reach = static_cast<const btSphereShape&>(shape).getRadius() + radius;
      return glm::length2(local) <= reach * reach;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const int axis = capsule.getUpAxis();
      Vec3 nearest(0.0f);
      // The half height leaves out the round caps: with half height 1, radius 0.5 and a center 3
      // up the axis, touching starts at radius 1.5.
      nearest[axis] = glm::clamp(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
      const float reach = capsule.getRadius() + radius;
      return glm::length2(local - nearest) <= reach * reach;
    }
    default:
      return false;
  }
}

}  // namespace platform
