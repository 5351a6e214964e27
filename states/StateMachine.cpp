/*
 * Passes a component's moments, such as frame steps, overlaps, contacts and pointer input, on to
 * one current state, and switches that state. The handlers go through Forward, which releases
 * retired states when it may, matches the moment mask to the current state and then calls it.
 * ChangeState and RevertState run OnStop, move the state pointers, update the mask and run
 * OnStart, in that order. The two paths share retired_ and forwarding_: a state dropped by a
 * switch is parked until a moment arrives while no forwarded call is running.
 */
#include "states/StateMachine.h"

namespace Korvane::Tools::States {

namespace {
constexpr std::string_view kEmpty = "Empty";

// Counts how deep the calls into states are nested. The destructor counts back down even when a
// call leaves by an exception, and a copy would count down twice, so copying is ruled out.
struct DepthScope {
  explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;
  ~DepthScope() { --depth_; }
  int& depth_;
};
}  // namespace

// FollowCurrentState sets the mask only when it differs from followedLoops_, which already starts
// at the frame loop, so the first mask has to be set here.
StateMachine::StateMachine() {
  retired_.reserve(4);
  SetMomentMask(followedLoops_);  // no state yet: the frame loop, to notice one assigned
}

void StateMachine::ChangeState(std::shared_ptr<State> newState) {
  if (newState == currentState) {
    return;
  }
  if (currentState) {
    currentState->OnStop();
  }
  // A state that switches twice within one operation is dropped here while still running, so it is
  // parked instead of released. With A previous and B current, changing to C parks A, makes B
  // previous and C current.
  Retire(std::move(previousState));
  previousState = currentState;
  currentState = std::move(newState);
  FollowCurrentState();
  if (currentState) {
    currentState->OnStart();
  }
}

void StateMachine::RevertState() {
  if (currentState) {
    currentState->OnStop();
  }
  // The move empties currentState, and previousState is then copied, not moved, so both fields
  // hold it. Without a previous state the machine ends up empty.
  Retire(std::move(currentState));
  currentState = previousState;
  FollowCurrentState();
  if (currentState) {
    currentState->OnStart();
  }
}

void StateMachine::FollowCurrentState() {
  const std::uint8_t loops =
      currentState ? currentState->Loops() : std::uint8_t{platform::kFrameMoment};
  if (loops != followedLoops_) {
    followedLoops_ = loops;
    SetMomentMask(loops);
  }
}

std::optional<std::string_view> StateMachine::StateName() const {
  if (!currentState) {
    return std::nullopt;
  }
  return currentState->Name();
}

std::string_view StateMachine::CurrentStateName() const {
  return currentState ? currentState->Name() : kEmpty;
}

std::string_view StateMachine::PrevStateName() const {
  return previousState ? previousState->Name() : kEmpty;
}

void StateMachine::Retire(std::shared_ptr<State> state) {
  if (state) {
    retired_.push_back(std::move(state));
  }
}

template <class Call>
void StateMachine::Forward(Call&& call) {
  // Above zero, this moment was raised from inside a state's operation, and clearing could destroy
  // that very state.
  if (forwarding_ == 0 && !retired_.empty()) {
    retired_.clear();  // no operation of a retired state is running any more
  }
  FollowCurrentState();
  if (!currentState) {
    return;
  }
  DepthScope depth(forwarding_);
  call(*currentState);
}

void StateMachine::OnFrame() {
  Forward([](State& s) { s.OnUpdate(); });
}
// After the step too: a state whose class leaves the step empty has just said so.
void StateMachine::OnPhysicsStep() {
  Forward([](State& s) { s.OnFixedUpdate(); });
  FollowCurrentState();
}
void StateMachine::OnLateFrame() {
  Forward([](State& s) { s.OnLateUpdate(); });
  FollowCurrentState();
}
void StateMachine::OnTriggerBegin(platform::Collider& other) {
  Forward([&other](State& s) { s.OnOverlapEnter(other); });
}
void StateMachine::OnTriggerStay(platform::Collider& other) {
  Forward([&other](State& s) { s.OnOverlapStay(other); });
}
void StateMachine::OnTriggerEnd(platform::Collider& other) {
  Forward([&other](State& s) { s.OnOverlapExit(other); });
}
void StateMachine::OnCollisionBegin(const platform::Collision& collision) {
  Forward([&collision](State& s) { s.OnContactEnter(collision); });
}
void StateMachine::OnCollisionStay(const platform::Collision& collision) {
  Forward([&collision](State& s) { s.OnContactStay(collision); });
}
void StateMachine::OnCollisionEnd(const platform::Collision& collision) {
  Forward([&collision](State& s) { s.OnContactExit(collision); });
}
void StateMachine::OnDisable() {
  Forward([](State& s) { s.OnDisabled(); });
}
void StateMachine::OnDestroy() {
  Forward([](State& s) { s.OnDestroyed(); });
}
void StateMachine::OnPointerPress() {
  Forward([](State& s) { s.OnPressDown(); });
}
void StateMachine::OnPointerDrag() {
  Forward([](State& s) { s.OnPressDrag(); });
}
void StateMachine::OnPointerEnter() {
  Forward([](State& s) { s.OnHoverEnter(); });
}
void StateMachine::OnPointerExit() {
  Forward([](State& s) { s.OnHoverExit(); });
}
void StateMachine::OnPointerOver() {
  Forward([](State& s) { s.OnHoverStay(); });
}
void StateMachine::OnPointerRelease() {
  Forward([](State& s) { s.OnPressUp(); });
}
void StateMachine::OnPointerClick() {
  Forward([](State& s) { s.OnPressClick(); });
}

}  // namespace Korvane::Tools::States
