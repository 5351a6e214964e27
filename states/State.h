#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/MomentMask.h"

namespace platform {
class Collider;
struct Collision;
}  // namespace platform

namespace Korvane::Tools::States {

// Behaviour of one state of a StateMachine. A state is a plain object, created afresh for
// each transition by whoever changes the state; the machine forwards the engine's moments
// of its object to the current state.
//
// The machine takes part in the physics and late loops only while its state has steps there.
// The state finds that out by itself, whatever type it is handed over as: the empty default of
// OnFixedUpdate or OnLateUpdate runs only for a class that does not override it, and notes
// that the step is unused, so the machine leaves that loop after a single call. An override
// has nothing to gain from calling the default, and one that does is taken for an empty step.
class State {
 public:
  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  virtual ~State() = default;

  // The concrete class's own name ("Idle", "Move", ...); other code compares it as text.
  virtual std::string_view Name() const = 0;

  virtual void OnStart() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnStop() = 0;
  virtual void OnFixedUpdate() { loops_ &= ~platform::kPhysicsStepMoment; }
  virtual void OnLateUpdate() { loops_ &= ~platform::kLateFrameMoment; }
  virtual void OnOverlapEnter(platform::Collider& /*other*/) {}
  virtual void OnOverlapStay(platform::Collider& /*other*/) {}
  virtual void OnOverlapExit(platform::Collider& /*other*/) {}
  virtual void OnContactEnter(const platform::Collision& /*collision*/) {}
  virtual void OnContactStay(const platform::Collision& /*collision*/) {}
  virtual void OnContactExit(const platform::Collision& /*collision*/) {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnPressDown() {}
  virtual void OnPressDrag() {}
  virtual void OnHoverEnter() {}
  virtual void OnHoverExit() {}
  virtual void OnHoverStay() {}
  virtual void OnPressUp() {}
  virtual void OnPressClick() {}

  // The per-frame loops this state has steps in (platform::MomentBit values): the frame loop
  // always, the physics and late loops until their first call shows them unused.
  std::uint8_t Loops() const { return loops_; }

 private:
  std::uint8_t loops_ =
      platform::kFrameMoment | platform::kPhysicsStepMoment | platform::kLateFrameMoment;
};

}  // namespace Korvane::Tools::States
