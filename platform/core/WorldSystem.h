#pragma once

#include "platform/core/Clock.h"

namespace platform {

class World;

// A subsystem of the engine (physics, tweens, input, drawing) that the frame loop calls at its
// stage. Systems are registered with World::AddSystem and called in registration order.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;

  // One physics step, after the components' OnPhysicsStep: simulate and deliver contacts.
  virtual void StepPhysics(World& /*world*/, float /*step*/) {}
  // Finger and pointer events, after the physics steps and before the per-frame steps.
  virtual void DeliverInput(World& /*world*/) {}
  // Tweens and other per-frame animation, after the routines and before the late steps.
  virtual void Animate(World& /*world*/, const Clock& /*clock*/) {}
  // After the late steps and before drawing: where everything has moved for the frame, so
  // cameras placed here see this frame's positions, with or without a drawing stage.
  virtual void AfterLateFrame(World& /*world*/, const Clock& /*clock*/) {}
  // The drawing stage (the program only).
  virtual void Draw(World& /*world*/) {}
  // Before a scene's objects are destroyed for a scene load.
  virtual void OnSceneUnloading(World& /*world*/) {}
};

}  // namespace platform
