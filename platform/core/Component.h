#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The world calls the moments below; a component
// overrides the ones it needs. Only components whose class overrides OnFrame, OnPhysicsStep or
// OnLateFrame are visited by those loops, so an idle component costs nothing per frame.
//
// Moments: OnCreate when the object is first active (for a built scene or a template copy,
// after the whole hierarchy exists, in creation order); OnEnable/OnDisable whenever the
// component starts or stops running; OnStart once, at the start of the first frame it runs
// in; OnDestroy when it is destroyed after having been created. An exception thrown from a
// moment aborts that call only: the world logs it as an error and carries on.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& Owner() const { return *owner_; }
  World& GetWorld() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, created, on an object active in its hierarchy, and not destroyed.
  bool IsRunning() const;
  bool HasStarted() const { return started_; }

  // Starts a routine owned by this component; its first step runs inside this call. It stops
  // when it ends, when stopped, when this component is destroyed or its object deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // --- lifecycle moments
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // --- per-frame moments
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnLateFrame() {}

  // --- contacts, delivered after each physics step to the components of both objects
  virtual void OnTriggerBegin(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerEnd(Collider& /*other*/) {}
  virtual void OnCollisionBegin(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionEnd(const Collision& /*collision*/) {}

  // --- pointer moments on the object's collider
  virtual void OnPointerPress() {}
  virtual void OnPointerDrag() {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerOver() {}
  virtual void OnPointerRelease() {}
  virtual void OnPointerClick() {}

  // --- object pool notifications (the first creation counts as a spawn)
  virtual void OnSpawned() {}
  virtual void OnReturned() {}

 protected:
  // Narrows the per-frame loops this component takes part in to `mask` (MomentBit values),
  // within those its class overrides. For components whose needs change while they run (a
  // state machine needs the late loop only while its state has a late step).
  void SetMomentMask(std::uint8_t mask);

 private:
  friend class World;
  friend class SceneObject;
  friend class RoutineScheduler;
  friend class MomentList;

  SceneObject* owner_ = nullptr;
  std::uint8_t classMomentMask_ = 0;   // the moments the class overrides
  std::uint8_t requestedMask_ = 0xFF;  // what SetMomentMask asked for, even before attaching
  std::uint8_t momentMask_ = 0;        // the loops it takes part in: both of the above
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool running_ = false;  // OnEnable delivered and OnDisable not yet
  std::int32_t listSlots_[3] = {-1, -1, -1};
  std::uint32_t routineCount_ = 0;
};

}  // namespace platform
