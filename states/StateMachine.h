#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "states/State.h"

namespace Korvane::Tools::States {

// A component that forwards every moment of its object to its current state. It never starts
// or stops a state by itself: subclasses pick the first state, and states switch the machine.
//
// The machine takes part in the frame loop always and in the physics and late loops only while
// its current state has steps there (State::Loops), which halves its cost for the usual state
// with just an OnUpdate. It reads the state's loops at every change and at every moment, so a
// state assigned to `currentState` directly is followed from the machine's next moment on (its
// next frame step at the latest); such an assignment calls no OnStop or OnStart, and the state
// it replaces is not kept alive through a running operation of its own. Change states through
// ChangeState, and keep behaviour in the states: the frame moments are final.
class StateMachine : public platform::Component {
 public:
  StateMachine();

  std::shared_ptr<State> currentState;
  std::shared_ptr<State> previousState;

  // Makes `newState` current: the old state's OnStop runs while it is still current, then
  // the new state's OnStart runs with the machine already reporting it. Passing the state
  // that is already current (or empty while empty) does nothing at all.
  void ChangeState(std::shared_ptr<State> newState);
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
  // Takes part in the loops the current state has steps in.
  void FollowCurrentState();

  // Calls `call` on the current state, if any. A state that switches the machine from inside
  // one of its operations must outlive that operation even when neither field refers to it
  // any more, so states dropped by a switch are kept until the next moment begins.
  template <class Call>
  void Forward(Call&& call);
  void Retire(std::shared_ptr<State> state);

  std::vector<std::shared_ptr<State>> retired_;
  std::uint8_t followedLoops_ = platform::kFrameMoment;
  int forwarding_ = 0;
};

}  // namespace Korvane::Tools::States
