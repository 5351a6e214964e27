/*
 * Parks a segment below its parent at start and brings it up on request. FixPosition casts from
 * the parked position, so OnStart has to run first; it then moves to the surface found, dips,
 * turns the renderers on and eases along local y.
 */
#include "level_objects/GroundController.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/VolumeCollider.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane {

void GroundController::OnStart() {
  Owner().transform.SetLocalPosition({0.0f, kWaitingY, 0.0f});
}

void GroundController::FixPosition() {
  platform::Transform& transform = Owner().transform;
  if (auto* physics = GetWorld().FindService<platform::PhysicsWorld>()) {
    const platform::Vec3 up = transform.Up();
    const platform::Ray ray{transform.Position(), up};
    if (const auto hit = physics->CastRay(ray, platform::kUnbounded, {.layers = layermask})) {
      // A surface 4.2 units away moves the segment 4.2 along its up axis; without a hit it stays
      // put.
      transform.SetPosition(transform.Position() + up * hit->distance);
    }
  } else {
    GetWorld().Log().Warning("Ground segment '{}' finds no physics to settle on", Owner().name);
  }
  // Read before the dip, so kDip does not enter the tween's end value.
  const float a = transform.LocalPosition().y;
  transform.SetLocalPosition(transform.LocalPosition() - platform::Vec3(0.0f, kDip, 0.0f));
  for (const auto& entry : mesh) {
    if (platform::MeshRenderer* renderer = entry.Get()) {
      renderer->SetEnabled(true);
      renderer->Owner().tag = "Collectable";
    }
  }
  platform::TweenEngine::Of(GetWorld())
      .MoveLocalAxis(Owner(), platform::Axis::Y, -a,
                     {.duration = kSettleSeconds, .ease = platform::Ease::OutQuad});
}

}  // namespace Korvane
