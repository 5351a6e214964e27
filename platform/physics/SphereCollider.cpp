/*
 * Sets up a sphere shape and changes its radius through SetShape, so that a collider in the
 * simulation is reshaped too.
 */
#include "platform/physics/SphereCollider.h"

namespace platform {

SphereCollider::SphereCollider() : SphereCollider(Def{}) {}

SphereCollider::SphereCollider(const Def& def)
    : VolumeCollider({.kind = VolumeKind::Sphere, .radius = def.radius}, def.center, def.trigger) {}

void SphereCollider::SetRadius(float radius) {
  VolumeShape shape = Shape();
  shape.radius = radius;
  SetShape(shape);
}

}  // namespace platform
