#pragma once

#include <string_view>

namespace platform {
class Collider;
struct Collision;
}  // namespace platform

namespace Korvane::Tools::States {

// Behaviour of one state of a StateMachine. A state is a plain object, created afresh for
// each transition by whoever changes the state; the machine forwards the engine's moments
// of its object to the current state.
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
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}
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
};

}  // namespace Korvane::Tools::States
