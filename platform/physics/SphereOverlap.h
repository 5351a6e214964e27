#pragma once

#include <btBulletCollisionCommon.h>

#include "platform/math/Math.h"

namespace platform {

// Whether a sphere touches (or lies inside) a box, sphere or capsule shape at `pose`; exact,
// with no margins. Other shape types never touch.
bool SphereTouches(const btCollisionShape& shape, const btTransform& pose, Vec3 center,
                   float radius);

}  // namespace platform
