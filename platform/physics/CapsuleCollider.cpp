/*
 * Builds a capsule volume and changes its radius, height or axis one at a time: each setter copies
 * the current shape, alters one field and passes the whole back, so the other dimensions carry
 * over.
 */
#include "platform/physics/CapsuleCollider.h"

namespace platform {

CapsuleCollider::CapsuleCollider() : CapsuleCollider(Def{}) {}

CapsuleCollider::CapsuleCollider(const Def& def)
    : VolumeCollider({.kind = VolumeKind::Capsule,
                      .radius = def.radius,
                      .height = def.height,
                      .axis = def.axis},
                     def.center, def.trigger) {}

void CapsuleCollider::SetRadius(float radius) {
  VolumeShape shape = Shape();
  shape.radius = radius;
  SetShape(shape);
}

void CapsuleCollider::SetHeight(float height) {
  VolumeShape shape = Shape();
  shape.height = height;
  SetShape(shape);
}

void CapsuleCollider::SetDirection(Axis axis) {
  VolumeShape shape = Shape();
  shape.axis = axis;
  SetShape(shape);
}

}  // namespace platform
