#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/VolumeCollider.h"

namespace platform {

class Logger;
class PhysicsWorld;
struct PointerSample;

// Turns the pointer's ray and pressed state, frame by frame, into pointer moments on the
// nearest collider under it. Each frame, in this order:
// - exit from the collider it was over, if it is no longer over it (or there is no pointer);
// - enter on the collider it is now over, when that is new; then over, every frame it is over
//   one;
// - press on the collider under it when the pointer goes down; drag on that pressed collider
//   every later frame it stays down, wherever the pointer is; release on it when the pointer
//   goes up, followed by click when the pointer is still over that same collider.
// Moments go to the running components of the collider's object; a collider destroyed in
// between gets nothing more.
class PointerTracker {
 public:
  void Update(const PointerSample& sample, PhysicsWorld& physics, Logger& log);

  // The layers the pointer's ray sees.
  LayerMask layers = kAllLayers;

 private:
  void Send(const Ref<VolumeCollider>& target, void (Component::*moment)(), const char* name,
            Logger& log);

  Ref<VolumeCollider> over_;
  Ref<VolumeCollider> pressed_;
  bool wasDown_ = false;
};

}  // namespace platform
