/*
 * Builds a box volume from its Def and resizes it by handing the base a changed copy of the shape.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

BoxCollider::BoxCollider() : BoxCollider(Def{}) {}

BoxCollider::BoxCollider(const Def& def)
    : VolumeCollider({.kind = VolumeKind::Box, .size = def.size}, def.center, def.trigger) {}

void BoxCollider::SetSize(Vec3 size) {
  VolumeShape shape = Shape();
  shape.size = size;
  SetShape(shape);
}

}  // namespace platform
