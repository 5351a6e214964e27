/*
 * Casts the sampled ray, compares the collider it finds and the pressed state with what the
 * previous call left in over_, pressed_ and wasDown_, and calls the matching component methods
 * through Send. A handler may destroy a collider midway, so targets are held as Ref and looked up
 * again for each moment.
 */
#include "platform/physics/PointerTracker.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PointerRaySource.h"

namespace platform {

void PointerTracker::Update(const PointerSample& sample, PhysicsWorld& physics, Logger& log) {
  VolumeCollider* under = nullptr;
  if (sample.present) {
    if (const std::optional<RayHit> hit =
            physics.CastRay(sample.ray, kUnbounded, {.layers = layers})) {
      under = hit->collider;
    }
  }
  // A pointer that vanishes counts as released: the next branch sends a release, but no click,
  // since over_ is empty by then.
  const bool down = sample.present && sample.pressed;

  if (over_.Get() != under) {
    const Ref<VolumeCollider> left = over_;
    over_ = Ref<VolumeCollider>(under);
    Send(left, &Component::OnPointerExit, "OnPointerExit", log);
    Send(over_, &Component::OnPointerEnter, "OnPointerEnter", log);
  }
  Send(over_, &Component::OnPointerOver, "OnPointerOver", log);

  if (down && !wasDown_) {
    // A press on empty space leaves pressed_ empty, so the later drags and release reach nobody,
    // even if the pointer moves onto a collider.
    pressed_ = over_;
    Send(pressed_, &Component::OnPointerPress, "OnPointerPress", log);
  } else if (down) {
    Send(pressed_, &Component::OnPointerDrag, "OnPointerDrag", log);
  } else if (wasDown_) {
    const Ref<VolumeCollider> released = pressed_;
    pressed_.Reset();
    Send(released, &Component::OnPointerRelease, "OnPointerRelease", log);
    if (released.IsAlive() && released.Get() == over_.Get()) {
      Send(released, &Component::OnPointerClick, "OnPointerClick", log);
    }
  }
  wasDown_ = down;
}

void PointerTracker::Send(const Ref<VolumeCollider>& target, void (Component::*moment)(),
                          const char* name, Logger& log) {
  VolumeCollider* collider = target.Get();
  if (collider == nullptr) {
    return;
  }
  collider->Receivers().ForEachRunning(collider->Owner(), [&](Component& component) {
    // An earlier component's handler may have destroyed the collider, so this is checked before
    // each call.
    if (!target.IsAlive()) {
      return false;
    }
    // Caught here so that one failing handler does not cut Update short before wasDown_ is stored.
    try {
      (component.*moment)();
    } catch (const std::exception& error) {
      log.Error("{} on '{}': {}", name, component.Owner().name, error.what());
    } catch (...) {
      log.Error("{} on '{}': unknown error", name, component.Owner().name);
    }
    return true;
  });
}

}  // namespace platform
