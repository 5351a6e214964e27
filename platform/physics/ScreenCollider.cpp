/*
 * Ties a screen collider to the world's ScreenContacts while it is enabled and works out where it
 * lies. Shape, offset and placement changes need no notice, since the contact step reads them
 * afresh; only a trigger switch is reported. The box and circle classes just fill in and edit the
 * shared ScreenShape.
 */
#include "platform/physics/ScreenCollider.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/ScreenContacts.h"

namespace platform {

ScreenCollider::ScreenCollider(const ScreenShape& shape, Vec2 offset, bool trigger)
    : Collider(trigger), shape_(shape), offset_(offset) {}

Placement2D ScreenCollider::Placement() const {
  if (source_ != nullptr) {
    return source_->ScreenPlacement();
  }
  const Transform& transform = Owner().transform;
  const Vec3 position = transform.Position();
  // The turn is taken from the direction of the right axis: (0, 1) gives atan2(1, 0), which is 90
  // degrees.
  const Vec3 right = transform.Right();
  const Vec3 scale = transform.LossyScale();
  return {.position = {position.x, position.y},
          .degrees = glm::degrees(std::atan2(right.y, right.x)),
          .scale = {scale.x, scale.y}};
}

void ScreenCollider::OnEnable() {
  ScreenContacts* contacts = GetWorld().FindService<ScreenContacts>();
  if (contacts == nullptr) {
    GetWorld().Log().Warning("'{}' has a screen collider, but the world has no screen contacts",
                             Owner().name);
    // contacts_ stays null here, so OnDisable and TriggerSwitched do nothing for this collider.
    return;
  }
  contacts_ = contacts;
  contacts_->Add(*this);
}

void ScreenCollider::OnDisable() {
  if (contacts_ != nullptr) {
    // Removal comes while the collider is still whole, since its running contacts are ended with a
    // reference to it.
    contacts_->Remove(*this);
    contacts_ = nullptr;
  }
}

void ScreenCollider::TriggerSwitched() {
  if (contacts_ != nullptr) {
    contacts_->Reflag(*this);
  }
}

ScreenBoxCollider::ScreenBoxCollider() : ScreenBoxCollider(Def{}) {}

ScreenBoxCollider::ScreenBoxCollider(const Def& def)
    : ScreenCollider({.kind = ScreenShapeKind::Box, .size = def.size}, def.offset, def.trigger) {}

void ScreenBoxCollider::SetSize(Vec2 size) {
  // Editing a copy keeps the shape's kind and its other fields.
  ScreenShape shape = Shape();
  shape.size = size;
  SetShape(shape);
}

ScreenCircleCollider::ScreenCircleCollider() : ScreenCircleCollider(Def{}) {}

ScreenCircleCollider::ScreenCircleCollider(const Def& def)
    : ScreenCollider({.kind = ScreenShapeKind::Circle, .radius = def.radius}, def.offset,
                     def.trigger) {}

void ScreenCircleCollider::SetRadius(float radius) {
  ScreenShape shape = Shape();
  shape.radius = radius;
  SetShape(shape);
}

}  // namespace platform
