#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MomentMask.h"
#include "states/State.h"

namespace Korvane::Tools::States {

// The per-frame loops a state of class T needs: every state has an OnUpdate; the physics and
// late loops only if the class overrides OnFixedUpdate or OnLateUpdate.
template <class T>
constexpr std::uint8_t StateMomentsOf() {
  using Empty = void (State::*)();
  std::uint8_t mask = platform::kFrameMoment;
  if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), Empty>) {
    mask |= platform::kPhysicsStepMoment;
  }
  if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), Empty>) {
    mask |= platform::kLateFrameMoment;
  }
  return mask;
}

// A component that forwards every moment of its object to its current state. It never starts
// or stops a state by itself: subclasses pick the first state, and states switch the machine.
//
// The machine takes part only in the per-frame loops its current state uses, which halves
// its cost for the usual state with just an OnUpdate. Change states through ChangeState (not
// by assigning the fields), and keep behaviour in the states: the frame moments are final.
class StateMachine : public platform::Component {
 public:
  StateMachine();

  std::shared_ptr<State> currentState;
  std::shared_ptr<State> previousState;

  // Makes `newState` current: the old state's OnStop runs while it is still current, then
  // the new state's OnStart runs with the machine already reporting it. Passing the state
  // that is already current (or empty while empty) does nothing at all.
  template <class T>
  void ChangeState(std::shared_ptr<T> newState) {
    static_assert(std::is_base_of_v<State, T>, "states derive from State");
    Switch(std::move(newState), StateMomentsOf<T>());
  }
  // A state whose class is not known here is forwarded every loop.
  void ChangeState(std::shared_ptr<State> newState) {
    Switch(std::move(newState), StateMomentsOf<AnyState>());
  }
  // Stops the current state and makes the previous one current again (both fields then hold
  // the same state); reverting twice stops and restarts that one state.
  void RevertState();

  // No text at all when there is no state.
  std::optional<std::string_view> StateName() const;
  // "Empty" when there is no state.
  std::string_view CurrentStateName() const;
  std::string_view PrevStateName() const;

  void OnFrame() final;
  void OnPhysicsStep() final;
  void OnLateFrame() final;
  void OnTriggerBegin(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerEnd(platform::Collider& other) override;
  void OnCollisionBegin(const platform::Collision& collision) override;
  void OnCollisionStay(const platform::Collision& collision) override;
  void OnCollisionEnd(const platform::Collision& collision) override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerPress() override;
  void OnPointerDrag() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerOver() override;
  void OnPointerRelease() override;
  void OnPointerClick() override;

 private:
  // Stands for a state of unknown class: it counts as using every loop.
  struct AnyState : State {
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}
  };

  void Switch(std::shared_ptr<State> newState, std::uint8_t moments);
  void FollowCurrentState();

  // Calls `call` on the current state, if any. A state that switches the machine from inside
  // one of its operations must outlive that operation even when neither field refers to it
  // any more, so states dropped by a switch are kept until the next moment begins.
  template <class Call>
  void Forward(Call&& call);
  void Retire(std::shared_ptr<State> state);

  std::vector<std::shared_ptr<State>> retired_;
  std::uint8_t currentMoments_ = 0;
  std::uint8_t previousMoments_ = 0;
  int forwarding_ = 0;
};

}  // namespace Korvane::Tools::States
